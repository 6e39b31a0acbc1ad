// The places where the plug-in's code lets events in while it runs: every one of them goes through
// NestedEvents, which tells a close handled there that the code is still on the stack, and a long
// loop lets them in a few times a second only.

#include "foundation/widgets/NestedEvents.h"

#include <QAbstractEventDispatcher>
#include <QDialog>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextStream>
#include <QTimer>

namespace {

const QString kSourceRoot = QStringLiteral(VANTREL_SOURCE_DIR "/src");

// What starts a loop of its own or handles the pending events: processEvents, an exec of a
// dialog, box, menu or event loop, the static dialogs of Qt (each runs a loop), a wait that
// spins the loop.
const QRegularExpression kLetsEventsIn(QStringLiteral(
    R"(processEvents\s*\(|(\.|->)exec\s*\(|QMessageBox::(information|warning|critical|question|about)\s*\()"
    R"(|Q(File|Input|Color|Font)Dialog::get\w*\s*\(|\bqWait\s*\()"));

QString withoutComment(const QString &line)
{
    const int comment = line.indexOf(QLatin1String("//"));
    return comment < 0 ? line : line.left(comment);
}

} // namespace

class TestNestedEvents : public QObject
{
    Q_OBJECT

private slots:
    void everyPlaceGoesThroughOneClass();
    void openWhileItsPlaceRuns();
    void pacedLoopLetsEventsInAFewTimesASecond();
};

void TestNestedEvents::everyPlaceGoesThroughOneClass()
{
    QStringList places;
    int files = 0;
    QDirIterator sources(kSourceRoot, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        const QString path = sources.next();
        if (QFileInfo(path).completeBaseName() == QLatin1String("NestedEvents"))
            continue;
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(path));
        ++files;
        QTextStream in(&file);
        for (int number = 1; !in.atEnd(); ++number) {
            const QString line = withoutComment(in.readLine());
            if (line.contains(kLetsEventsIn) && !line.contains(QLatin1String("NestedEvents::")))
                places << QDir(kSourceRoot).relativeFilePath(path) + QLatin1Char(':') + QString::number(number) + QLatin1String(": ")
                        + line.trimmed();
        }
    }
    QVERIFY2(files > 100, "the sources were not found");
    QVERIFY2(places.isEmpty(), qPrintable(QStringLiteral("lets events in outside NestedEvents:\n") + places.join('\n')));
}

void TestNestedEvents::openWhileItsPlaceRuns()
{
    QVERIFY(!NestedEvents::isOpen());
    bool openInPass = false;
    QTimer::singleShot(0, [&] { openInPass = NestedEvents::isOpen(); });
    NestedEvents::process();
    QVERIFY(openInPass);

    bool openInDialog = false;
    QDialog dialog;
    QTimer::singleShot(0, &dialog, [&] {
        openInDialog = NestedEvents::isOpen();
        dialog.accept();
    });
    QCOMPARE(NestedEvents::exec(dialog), int(QDialog::Accepted));
    QVERIFY(openInDialog);
    QVERIFY(!NestedEvents::isOpen());
}

void TestNestedEvents::pacedLoopLetsEventsInAFewTimesASecond()
{
    int passes = 0;
    const QMetaObject::Connection counting = connect(QAbstractEventDispatcher::instance(),
                                                     &QAbstractEventDispatcher::awake, this, [&] { ++passes; });
    NestedEvents::Pacer events;
    QElapsedTimer loop;
    loop.start();
    int steps = 0;
    while (loop.elapsed() < 600) {
        events.pass();
        ++steps;
    }
    disconnect(counting);
    // Six tenths of a second: five or six passes, far fewer than the loop's steps.
    QVERIFY2(passes >= 3 && passes <= 7, qPrintable(QString::number(passes)));
    QVERIFY(steps > 100 * passes);
}

QTEST_MAIN(TestNestedEvents)
#include "tst_nestedevents.moc"
