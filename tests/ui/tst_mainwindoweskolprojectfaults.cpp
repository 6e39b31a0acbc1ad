// The window's roads to the analysis program that change the project (the general hypotheses
// pushed from the project-data dialog, a study after "Reset Eskol project"), each with one call of
// the program refused, left unanswered, held or met by the program's death: the project file keeps
// every study, the view tells only what happened, and the list is the program's.

#include "support/EskolFaultRoads.h"

#include <QTest>

using namespace EskolFaultRoads;

class TestMainWindowEskolProjectFaults : public QObject
{
    Q_OBJECT

private slots:
    void roadKeepsTheProject_data() { addRows({Road::Push, Road::ResetThenStudy}); }
    void roadKeepsTheProject() { runRow(); }
};

QTEST_MAIN(TestMainWindowEskolProjectFaults)
#include "tst_mainwindoweskolprojectfaults.moc"
