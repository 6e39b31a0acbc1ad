// The window's road to the analysis program from the project-data dialog: the general hypotheses
// pushed once the dialog is saved, with each call of the program refused, left unanswered or met
// by the program's death: the project file keeps every study, the view tells only what happened,
// and the list is the program's.

#include "support/EskolFaultRoads.h"

#include <QTest>

using namespace EskolFaultRoads;

class TestMainWindowEskolPushFaults : public QObject
{
    Q_OBJECT

private slots:
    void roadKeepsTheProjectThroughRefusals_data() { addRows({Road::Push}, RowFaults::Refused); }
    void roadKeepsTheProjectThroughRefusals() { runRow(); }
    void roadKeepsTheProjectThroughWaits_data() { addRows({Road::Push}, RowFaults::Waited); }
    void roadKeepsTheProjectThroughWaits() { runRow(); }
    void roadKeepsTheProjectThroughDeaths_data() { addRows({Road::Push}, RowFaults::Killed); }
    void roadKeepsTheProjectThroughDeaths() { runRow(); }
};

QTEST_MAIN(TestMainWindowEskolPushFaults)
#include "tst_mainwindoweskolpushfaults.moc"
