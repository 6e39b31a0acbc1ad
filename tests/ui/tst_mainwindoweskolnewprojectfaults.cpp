// The window's road to the analysis program for a study of a project with no file yet, which the
// program must name, with each call of the program refused, held or met by the program's death:
// the view tells only what happened, and the list is the program's.

#include "support/EskolFaultRoads.h"

#include <QTest>

using namespace EskolFaultRoads;

class TestMainWindowEskolNewProjectFaults : public QObject
{
    Q_OBJECT

private slots:
    void roadKeepsTheProject_data() { addRows({Road::NewProjectThenStudy}); }
    void roadKeepsTheProject() { runRow(); }
};

QTEST_MAIN(TestMainWindowEskolNewProjectFaults)
#include "tst_mainwindoweskolnewprojectfaults.moc"
