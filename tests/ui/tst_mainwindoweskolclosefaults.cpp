// The close with the automatic save off: the user closes the window after a new study and answers
// "Save". The window closes once the project file holds the study; a save refused, left unanswered
// or met by the program's death, or the new name of an older project cancelled, keeps it open and
// is told once, and "No" then closes it with the file as it was.

#include "support/EskolFaultRoads.h"

#include <QTest>

using namespace EskolFaultRoads;

class TestMainWindowEskolCloseFaults : public QObject
{
    Q_OBJECT

private slots:
    void closeWithSave_data() { addCloseRows(); }
    void closeWithSave() { runCloseRow(); }
};

QTEST_MAIN(TestMainWindowEskolCloseFaults)
#include "tst_mainwindoweskolclosefaults.moc"
