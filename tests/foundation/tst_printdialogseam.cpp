// The road by which the plug-in runs the print dialog and the print preview. A host that answers
// every modal widget itself gets both windows as they are and answers them, as it does the file
// dialogs: what it presses is the answer, and the seam's own queue is left alone.
#include "foundation/widgets/MessageBoxSeam.h"
#include "foundation/widgets/PrintDialogSeam.h"

#include <QApplication>
#include <QDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTest>
#include <QTimer>

class TestPrintDialogSeam : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void hostAnswersThePrintDialog_data();
    void hostAnswersThePrintDialog();
    void hostAnswersThePreview();
};

namespace {

// The host: it answers the first modal window that comes up, once, and notes which it was.
class AnsweringHost
{
public:
    explicit AnsweringHost(bool accept)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, accept] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || !m_seen.isEmpty())
                return;
            m_seen = QString::fromLatin1(dialog->metaObject()->className());
            accept ? dialog->accept() : dialog->reject();
        });
        m_timer.start(10);
        // Should the window wait all the same, it is closed after a while.
        QObject::connect(&m_rescue, &QTimer::timeout, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        m_rescue.start(5000);
    }

    // The class of the window the host answered; empty when none came up.
    const QString &seen() const { return m_seen; }

private:
    QTimer m_timer;
    QTimer m_rescue;
    QString m_seen;
};

} // namespace

void TestPrintDialogSeam::cleanup()
{
    qApp->setProperty(MessageBoxSeam::hostAnswersProperty, QVariant());
    MessageBoxSeam::reset();
    PrintDialogSeam::reset();
}

void TestPrintDialogSeam::hostAnswersThePrintDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("printed") << true;
    QTest::newRow("cancelled") << false;
}

void TestPrintDialogSeam::hostAnswersThePrintDialog()
{
    QFETCH(bool, accept);
    qApp->setProperty(MessageBoxSeam::hostAnswersProperty, true);
    // An answer of the seam's own queue is not what the host gave.
    PrintDialogSeam::queueCancel();
    QPrinter printer;
    QPrintDialog dialog(&printer);
    const AnsweringHost host(accept);
    QCOMPARE(PrintDialogSeam::execPrintDialog(dialog), accept);
    QCOMPARE(host.seen(), QString::fromLatin1(dialog.metaObject()->className()));
    QCOMPARE(PrintDialogSeam::pendingAnswers(), 1);
    QVERIFY(PrintDialogSeam::shown().isEmpty());
}

void TestPrintDialogSeam::hostAnswersThePreview()
{
    qApp->setProperty(MessageBoxSeam::hostAnswersProperty, true);
    QPrinter printer;
    QPrintPreviewDialog preview(&printer);
    int painted = 0;
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&painted] { ++painted; });
    const AnsweringHost host(false);
    PrintDialogSeam::execPreview(preview);
    QCOMPARE(host.seen(), QStringLiteral("QPrintPreviewDialog"));
    // Opened as the user sees it: it painted its pages itself.
    QVERIFY(painted >= 1);
    QVERIFY(PrintDialogSeam::shown().isEmpty());
}

QTEST_MAIN(TestPrintDialogSeam)
#include "tst_printdialogseam.moc"
