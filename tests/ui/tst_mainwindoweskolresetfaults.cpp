// The window's road to the analysis program for a study after "Reset Eskol project", with each
// call of the program refused or held (met by the program's death in
// tst_mainwindoweskolresetkilledfaults): the project file keeps every study, the view tells only
// what happened, and the list is the program's.

#include "support/EskolFaultRoads.h"

#include <QTest>

using namespace EskolFaultRoads;

class TestMainWindowEskolResetFaults : public QObject
{
    Q_OBJECT

private slots:
    void roadKeepsTheProjectThroughRefusals_data() { addRows({Road::ResetThenStudy}, RowFaults::Refused); }
    void roadKeepsTheProjectThroughRefusals() { runRow(); }
    void roadKeepsTheProjectThroughWaits_data() { addRows({Road::ResetThenStudy}, RowFaults::Waited); }
    void roadKeepsTheProjectThroughWaits() { runRow(); }
};

QTEST_MAIN(TestMainWindowEskolResetFaults)
#include "tst_mainwindoweskolresetfaults.moc"
