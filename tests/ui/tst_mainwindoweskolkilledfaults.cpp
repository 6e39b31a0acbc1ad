// The window's road to the analysis program for a new study, with each call of the program met by the
// program's death (eskol-sim killed there); the refused and unanswered calls have a table of their own
// (tst_mainwindoweskolfaults), which says what every row checks.

#include "support/EskolFaultRoads.h"

#include <QTest>

using namespace EskolFaultRoads;

class TestMainWindowEskolKilledFaults : public QObject
{
    Q_OBJECT

private slots:
    void roadKeepsTheProjectThroughDeaths_data() { addRows({Road::NewStudy}, RowFaults::Killed); }
    void roadKeepsTheProjectThroughDeaths() { runRow(); }
};

QTEST_MAIN(TestMainWindowEskolKilledFaults)
#include "tst_mainwindoweskolkilledfaults.moc"
