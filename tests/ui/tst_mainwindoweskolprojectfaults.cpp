// The window's roads to the analysis program that change or name the project (the general
// hypotheses pushed from the project-data dialog, a study after "Reset Eskol project", a study in
// a project with no file yet, a project in an older format), each with one call of the program
// refused, left unanswered or met by the program's death: the project file keeps every study,
// the view tells only what happened, and the list is the program's.

#include "support/EskolFaultRoads.h"

#include <QTest>

using namespace EskolFaultRoads;

class TestMainWindowEskolProjectFaults : public QObject
{
    Q_OBJECT

private slots:
    void roadKeepsTheProject_data()
    {
        addRows({Road::Push, Road::ResetThenStudy, Road::NewProjectThenStudy, Road::OlderFormat});
    }
    void roadKeepsTheProject() { runRow(); }
};

QTEST_MAIN(TestMainWindowEskolProjectFaults)
#include "tst_mainwindoweskolprojectfaults.moc"
