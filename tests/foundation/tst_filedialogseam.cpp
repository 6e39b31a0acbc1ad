// The road by which the plug-in asks for a file name. A host that answers every modal widget
// itself gets Qt's own file dialog as the user would see it (its title, folder, proposed name and
// filter), whatever the platform, and what the host does in it is the answer; a test that queues
// answers still gets them first, and without a host a headless platform never waits.
#include "foundation/widgets/FileDialogSeam.h"
#include "foundation/widgets/MessageBoxSeam.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QString kFilter = QStringLiteral("ESKOL 6.0.x (*.eskol6 *.eexp6)");

bool touch(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// What the host saw of the dialog it answered.
struct SeenDialog {
    bool seen = false;
    QString title;
    QString folder;
    QString proposed;
    QString filter;
    bool save = false;
    bool native = true;
};

} // namespace

class TestFileDialogSeam : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void hostAnswersTheDialog_data();
    void hostAnswersTheDialog();
    void queuedAnswersComeFirst();
    void headlessPlatformNeverWaits();
};

void TestFileDialogSeam::cleanup()
{
    qApp->setProperty(MessageBoxSeam::hostAnswersProperty, QVariant());
    MessageBoxSeam::reset();
    FileDialogSeam::reset();
}

void TestFileDialogSeam::hostAnswersTheDialog_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("chosen"); // the file the host names, in the folder; empty: it cancels
    QTest::newRow("save: a new name") << true << QStringLiteral("Abri 2.eskol6");
    QTest::newRow("save: cancelled") << true << QString();
    QTest::newRow("open: another project") << false << QStringLiteral("Hangar.eskol6");
    QTest::newRow("open: cancelled") << false << QString();
}

void TestFileDialogSeam::hostAnswersTheDialog()
{
    QFETCH(bool, save);
    QFETCH(QString, chosen);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString start = folder.filePath(QStringLiteral("Abri.eskol6"));
    QVERIFY(touch(start));
    QVERIFY(touch(folder.filePath(QStringLiteral("Hangar.eskol6"))));
    qApp->setProperty(MessageBoxSeam::hostAnswersProperty, true);

    SeenDialog seen;
    QTimer host;
    connect(&host, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || seen.seen)
            return;
        seen = {true,
                dialog->windowTitle(),
                dialog->directory().absolutePath(),
                dialog->selectedFiles().value(0),
                dialog->selectedNameFilter(),
                dialog->acceptMode() == QFileDialog::AcceptSave,
                !dialog->testOption(QFileDialog::DontUseNativeDialog)};
        if (chosen.isEmpty()) {
            dialog->reject();
            return;
        }
        // Chosen in the list, and typed into the name field, which the dialog leaves alone while
        // it has the focus.
        dialog->selectFile(folder.filePath(chosen));
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(chosen);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    host.start(10);
    // Should the dialog wait all the same, it is closed after a while (and what it asks then).
    QTimer rescue;
    connect(&rescue, &QTimer::timeout, this, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    rescue.start(5000);

    const QString caption = save ? QStringLiteral("Save your Eskol project") : QStringLiteral("Select an Eskol project");
    const QString answer = save ? FileDialogSeam::getSaveFileName(nullptr, caption, start, kFilter)
                                : FileDialogSeam::getOpenFileName(nullptr, caption, start, kFilter);
    QVERIFY2(seen.seen, "no file dialog came up");
    QCOMPARE(seen.title, caption);
    QCOMPARE(seen.folder, QDir(folder.path()).absolutePath());
    QCOMPARE(seen.proposed, start);
    QCOMPARE(seen.filter, kFilter);
    QCOMPARE(seen.save, save);
    QVERIFY(!seen.native);
    QCOMPARE(answer, chosen.isEmpty() ? QString() : folder.filePath(chosen));
    // The host answered; the seam recorded nothing of its own.
    QVERIFY(FileDialogSeam::asked().isEmpty());
}

// A test that switches scripted mode on answers from its queue even under a host that answers
// the modal widgets: no dialog comes up.
void TestFileDialogSeam::queuedAnswersComeFirst()
{
    qApp->setProperty(MessageBoxSeam::hostAnswersProperty, true);
    MessageBoxSeam::setScripted(true);
    bool dialogSeen = false;
    QTimer host;
    connect(&host, &QTimer::timeout, this, [&dialogSeen] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            dialogSeen = true;
            dialog->reject();
        }
    });
    host.start(10);
    FileDialogSeam::queueFileName(QStringLiteral("/tmp/queued.eskol6"));
    QCOMPARE(FileDialogSeam::getSaveFileName(nullptr, QStringLiteral("Save"), QStringLiteral("/tmp/a.eskol6"), kFilter),
             QStringLiteral("/tmp/queued.eskol6"));
    QCOMPARE(FileDialogSeam::getOpenFileName(nullptr, QStringLiteral("Open"), QStringLiteral("/tmp/a.eskol6"), kFilter),
             QString());
    QVERIFY(!dialogSeen);
    QCOMPARE(FileDialogSeam::asked().size(), 2);
    QCOMPARE(FileDialogSeam::asked().at(0).answer, QStringLiteral("/tmp/queued.eskol6"));
}

void TestFileDialogSeam::headlessPlatformNeverWaits()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    QVERIFY(!MessageBoxSeam::isAnsweredByHost());
    QCOMPARE(FileDialogSeam::getOpenFileName(nullptr, QStringLiteral("Open"), QString(), kFilter), QString());
    QCOMPARE(FileDialogSeam::asked().size(), 1);
    QCOMPARE(FileDialogSeam::asked().at(0).caption, QStringLiteral("Open"));
}

QTEST_MAIN(TestFileDialogSeam)
#include "tst_filedialogseam.moc"
