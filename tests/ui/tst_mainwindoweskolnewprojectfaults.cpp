// The window's road to the analysis program for a study of a project with no file yet, which the
// program must name, with each call of the program refused or held (met by the program's death in
// tst_mainwindoweskolnewprojectkilledfaults): the view tells only what happened, and the list is
// the program's.

#include "support/EskolFaultRoads.h"

#include <QTest>

using namespace EskolFaultRoads;

class TestMainWindowEskolNewProjectFaults : public QObject
{
    Q_OBJECT

private slots:
    void roadKeepsTheProjectThroughRefusals_data() { addRows({Road::NewProjectThenStudy}, RowFaults::Refused); }
    void roadKeepsTheProjectThroughRefusals() { runRow(); }
    void roadKeepsTheProjectThroughWaits_data() { addRows({Road::NewProjectThenStudy}, RowFaults::Waited); }
    void roadKeepsTheProjectThroughWaits() { runRow(); }
};

QTEST_MAIN(TestMainWindowEskolNewProjectFaults)
#include "tst_mainwindoweskolnewprojectfaults.moc"
