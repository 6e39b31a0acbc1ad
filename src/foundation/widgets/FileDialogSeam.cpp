/*
 * Gets a file name in one of three ways: Qt's non-native dialog when the host answers modal
 * widgets, the static QFileDialog functions otherwise, or a queue of prepared answers in scripted
 * mode. The scripted flag and the host check both come from MessageBoxSeam, so its reset also ends
 * scripted mode here. The reset in this file clears only the queue and the record, which share one
 * function-local static.
 */
#include "foundation/widgets/FileDialogSeam.h"

#include "foundation/widgets/MessageBoxSeam.h"
#include "foundation/widgets/NestedEvents.h"

#include <QFileDialog>

namespace {

struct SeamState {
    QVector<QString> answers;
    QVector<FileDialogSeam::Request> asked;
};

SeamState &seamState()
{
    static SeamState state;
    return state;
}

QString scriptedAnswer(const QString &caption, const QString &startPath, const QString &filter)
{
    SeamState &state = seamState();
    // When the queue runs out, the answer is an empty name, which callers read as Cancel; the
    // request is recorded either way.
    const QString answer = state.answers.isEmpty() ? QString() : state.answers.takeFirst();
    state.asked.append({caption, startPath, filter, answer});
    return answer;
}

// The dialog as the static functions of QFileDialog build it, drawn by Qt itself.
QString runQtFileDialog(QWidget *parent, const QString &caption, const QString &startPath, const QString &filter,
                        QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, caption, startPath, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    // A save accepts a name that does not exist yet; an open accepts only an existing file.
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (NestedEvents::exec(dialog) != QDialog::Accepted)
        return QString();
    // value(0) gives an empty name if the dialog was accepted with nothing selected.
    return dialog.selectedFiles().value(0);
}

} // namespace

QString FileDialogSeam::getSaveFileName(QWidget *parent, const QString &caption,
                                        const QString &startPath, const QString &filter)
{
    // The host check comes first and holds only while the scripted flag is off, so on a headless
    // platform a host-answered dialog still shows.
    if (MessageBoxSeam::isAnsweredByHost())
        return runQtFileDialog(parent, caption, startPath, filter, QFileDialog::AcceptSave);
    if (!MessageBoxSeam::isScripted())
        return NestedEvents::run([&] { return QFileDialog::getSaveFileName(parent, caption, startPath, filter); });
    return scriptedAnswer(caption, startPath, filter);
}

QString FileDialogSeam::getOpenFileName(QWidget *parent, const QString &caption,
                                        const QString &startPath, const QString &filter)
{
    if (MessageBoxSeam::isAnsweredByHost())
        return runQtFileDialog(parent, caption, startPath, filter, QFileDialog::AcceptOpen);
    if (!MessageBoxSeam::isScripted())
        return NestedEvents::run([&] { return QFileDialog::getOpenFileName(parent, caption, startPath, filter); });
    return scriptedAnswer(caption, startPath, filter);
}

void FileDialogSeam::queueFileName(const QString &fileName)
{
    seamState().answers.append(fileName);
}

void FileDialogSeam::queueCancel()
{
    seamState().answers.append(QString());
}

int FileDialogSeam::pendingAnswers()
{
    return seamState().answers.size();
}

QVector<FileDialogSeam::Request> FileDialogSeam::asked()
{
    return seamState().asked;
}

void FileDialogSeam::reset()
{
    seamState() = SeamState();
}

#include "foundation/widgets/NestedEvents.h"
