// The window's road to the analysis program for a study of a project with no file yet, with each call
// of the program met by the program's death; the refused and held calls have a table of their own
// (tst_mainwindoweskolnewprojectfaults).

#include "support/EskolFaultRoads.h"

#include <QTest>

using namespace EskolFaultRoads;

class TestMainWindowEskolNewProjectKilledFaults : public QObject
{
    Q_OBJECT

private slots:
    void roadKeepsTheProjectThroughDeaths_data() { addRows({Road::NewProjectThenStudy}, RowFaults::Killed); }
    void roadKeepsTheProjectThroughDeaths() { runRow(); }
};

QTEST_MAIN(TestMainWindowEskolNewProjectKilledFaults)
#include "tst_mainwindoweskolnewprojectkilledfaults.moc"
