// The window's road to the analysis program for a project in an older format, which the program
// saves only under a new name, with each call of the program refused, left unanswered or held (met
// by the program's death in tst_mainwindoweskololderformatkilledfaults): the project file keeps
// every study, the view tells only what happened, and the list is the program's.

#include "support/EskolFaultRoads.h"

#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/FileDialogSeam.h"

#include <QFileInfo>
#include <QSet>
#include <QTest>

using namespace EskolFaultRoads;

class TestMainWindowEskolOlderFormatFaults : public QObject
{
    Q_OBJECT

private slots:
    void roadKeepsTheProjectThroughRefusals_data() { addRows({Road::OlderFormat}, RowFaults::Refused); }
    void roadKeepsTheProjectThroughRefusals() { runRow(); }
    void roadKeepsTheProjectThroughWaits_data() { addRows({Road::OlderFormat}, RowFaults::Waited); }
    void roadKeepsTheProjectThroughWaits() { runRow(); }
    void olderProjectNameCancelled();
};

// The program opens a project in an older format, which needs a new name before it is saved; the
// user cancels the question at the study's save: the study is made in the program, the view says
// the project file does not hold it, and the file is left as it was.
void TestMainWindowEskolOlderFormatFaults::olderProjectNameCancelled()
{
    FileDialogSeam::queueCancel();
    Window f(Road::OlderFormat, QByteArray(), false);
    f.studyOfRafter(7);
    QCOMPARE(FileDialogSeam::pendingAnswers(), 0);
    const QStringList before = studiesBefore(Road::OlderFormat);
    const QStringList saved = f.savedStudies();
    QCOMPARE(QSet<QString>(saved.begin(), saved.end()), QSet<QString>(before.begin(), before.end()));
    QVERIFY(!QFileInfo::exists(f.renamedFile()));
    const CTranslate *texts = CTranslate::instance();
    const QString shown = f.status();
    QVERIFY2(shown.contains(texts->studyNotSaved.arg(QStringLiteral("Chevron (7)"))), qPrintable(shown));
    QVERIFY2(!shown.contains(QStringLiteral("created in Eskol")), qPrintable(shown));
}

QTEST_MAIN(TestMainWindowEskolOlderFormatFaults)
#include "tst_mainwindoweskololderformatfaults.moc"
