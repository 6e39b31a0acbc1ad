// The window's road to the analysis program for a new study (the other roads have tables of their
// own beside this one), with each call of the program refused (answer 0), left unanswered or held;
// tst_mainwindoweskolkilledfaults meets each with the program's death (eskol-sim killed there).
// Once the action has ended: the project file holds every study it held before (the replaced one
// at least as the old study), every confirmation in the view is true of the file, every failure
// is told at the action that met it, once, and the studies list is that of the program's project.

#include "support/EskolFaultRoads.h"

#include "foundation/vocabulary/CTranslate.h"
#include "support/FileContent.h"
#include "ui/mainwindow/VantrelMainWindow.h"

#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace EskolFaultRoads;

class TestMainWindowEskolFaults : public QObject
{
    Q_OBJECT

private slots:
    void roadKeepsTheProjectThroughRefusals_data() { addRows({Road::NewStudy}, RowFaults::Refused); }
    void roadKeepsTheProjectThroughRefusals() { runRow(); }
    void roadKeepsTheProjectThroughWaits_data() { addRows({Road::NewStudy}, RowFaults::Waited); }
    void roadKeepsTheProjectThroughWaits() { runRow(); }
    void zoningReplyDuringReplacement();
};

// The zoning service answers while a study replaces an earlier one, and the program refuses the
// new study: the project file still holds the old study, and the view says the old one was kept.
void TestMainWindowEskolFaults::zoningReplyDuringReplacement()
{
    Window f(Road::Replacement, QByteArray(), true);
    // The program refuses the new study, not the general hypotheses.
    f.plan("{\"CreateStudy\": {\"answer\": 0, \"first\": \"WStrRafter_7_0\"}}");
    f.boxes.click(QMessageBox::Yes);
    // The reply comes in as the road lets events run, after the old study was removed.
    bool replied = false;
    QTimer reply;
    QObject::connect(&reply, &QTimer::timeout, [&] {
        if (replied || !readFileContent(f.programLog).contains("RemoveStudy"))
            return;
        replied = true;
        f.window->refreshProjectData(0);
    });
    reply.start(0);
    f.studyOfRafter(7);
    reply.stop();
    QVERIFY(replied);
    QVERIFY2(f.savedStudies().contains(kRafter),
             qPrintable(f.savedStudies().join(' ') + QLatin1Char('\n') + QString::fromUtf8(readFileContent(f.programLog))));
    const QString shown = f.status();
    QVERIFY2(shown.contains(plainStatusText(CTranslate::instance()->studyNotReplaced)),
             qPrintable(shown + QLatin1Char('\n') + QString::fromUtf8(readFileContent(f.programLog))));
    QVERIFY2(!shown.contains(plainStatusText(CTranslate::instance()->studyRemovedNewRefused)), qPrintable(shown));
}

QTEST_MAIN(TestMainWindowEskolFaults)
#include "tst_mainwindoweskolfaults.moc"
