/*
 * A 10 ms timer looks at the active modal widget: a file dialog takes the next answer queued by
 * choose() or cancel(), a message box is rejected and noted, and any other dialog is left alone.
 * The constructor switches the message-box seam from scripted boxes to host answers, and the
 * destructor clears the property and restores scripted boxes.
 */
#include "support/HostFileDialogs.h"

#include "foundation/widgets/MessageBoxSeam.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

namespace {

const int kPollMilliseconds = 10;
// The file-name field of Qt's own file dialog.
const QString kFileNameField = QStringLiteral("fileNameEdit");

} // namespace

HostFileDialogs::HostFileDialogs()
{
    MessageBoxSeam::setScripted(false);
    qApp->setProperty(MessageBoxSeam::hostAnswersProperty, true);
    connect(&m_timer, &QTimer::timeout, this, &HostFileDialogs::answerActiveModal);
    m_timer.start(kPollMilliseconds);
}

HostFileDialogs::~HostFileDialogs()
{
    qApp->setProperty(MessageBoxSeam::hostAnswersProperty, QVariant());
    MessageBoxSeam::setScripted(true);
}

HostFileDialogs &HostFileDialogs::choose(const QString &file)
{
    m_answers << file;
    return *this;
}

HostFileDialogs &HostFileDialogs::cancel()
{
    m_answers << QString();
    return *this;
}

void HostFileDialogs::answerActiveModal()
{
    // Modal widgets that are not dialogs are skipped on every tick.
    auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (!modal)
        return;
    if (auto *files = qobject_cast<QFileDialog *>(modal)) {
        answer(*files);
        return;
    }
    // The test's own dialogs are left to it; a box would wait for a user.
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        m_unanswered << QStringLiteral("a box: ") + box->text();
        box->reject();
    }
}

void HostFileDialogs::answer(QFileDialog &dialog)
{
    // Every file dialog's title is recorded, whether it is answered or not.
    m_titles << dialog.windowTitle();
    // Where the platform draws its own file dialog, a host would never see it.
    if (!dialog.testOption(QFileDialog::DontUseNativeDialog))
        m_unanswered << QStringLiteral("left to the platform: ") + dialog.windowTitle();
    if (m_answers.isEmpty()) {
        m_unanswered << QStringLiteral("no answer: ") + dialog.windowTitle();
        dialog.reject();
        return;
    }
    // A null string, as queued by cancel(), rejects the dialog, so choose() given a null QString
    // cancels too.
    const QString file = m_answers.takeFirst();
    if (file.isNull()) {
        dialog.reject();
        return;
    }
    // A relative name resolves against the folder the dialog shows, and an absolute path stays as
    // it is; the name field, when found, gets only the file name.
    const QString path = dialog.directory().absoluteFilePath(file);
    dialog.selectFile(path);
    if (auto *name = dialog.findChild<QLineEdit *>(kFileNameField))
        name->setText(QFileInfo(path).fileName());
    // Accept is queued, so it runs from the event loop after this timer slot returns instead of
    // from inside it.
    QMetaObject::invokeMethod(&dialog, "accept", Qt::QueuedConnection);
}
