#include "ModalDriver.h"

#include "syapi3d/SyAPI3DHostProperties.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QMessageBox>
#include <QTextDocumentFragment>

namespace {

const int kPollMilliseconds = 50;
const QString kOkRole = QStringLiteral("ok");
const QString kCancelRole = QStringLiteral("cancel");
// The file-name field of Qt's own file dialog.
const QString kFileNameField = QStringLiteral("fileNameEdit");

QString standardName(QMessageBox::StandardButton button)
{
    static const QHash<int, QString> names = {
        {QMessageBox::Ok, QStringLiteral("Ok")},         {QMessageBox::Save, QStringLiteral("Save")},
        {QMessageBox::SaveAll, QStringLiteral("SaveAll")}, {QMessageBox::Open, QStringLiteral("Open")},
        {QMessageBox::Yes, QStringLiteral("Yes")},       {QMessageBox::YesToAll, QStringLiteral("YesToAll")},
        {QMessageBox::No, QStringLiteral("No")},         {QMessageBox::NoToAll, QStringLiteral("NoToAll")},
        {QMessageBox::Abort, QStringLiteral("Abort")},   {QMessageBox::Retry, QStringLiteral("Retry")},
        {QMessageBox::Ignore, QStringLiteral("Ignore")}, {QMessageBox::Close, QStringLiteral("Close")},
        {QMessageBox::Cancel, QStringLiteral("Cancel")}, {QMessageBox::Discard, QStringLiteral("Discard")},
        {QMessageBox::Apply, QStringLiteral("Apply")},   {QMessageBox::Reset, QStringLiteral("Reset")},
    };
    return names.value(button);
}

// The role an answer names: "yes", "no", "ok" or "cancel"; InvalidRole for any other.
QMessageBox::ButtonRole namedRole(const QString &answer)
{
    static const QHash<QString, QMessageBox::ButtonRole> roles = {
        {QStringLiteral("yes"), QMessageBox::YesRole},
        {QStringLiteral("no"), QMessageBox::NoRole},
        {kOkRole, QMessageBox::AcceptRole},
        {kCancelRole, QMessageBox::RejectRole},
    };
    return roles.value(answer.toLower(), QMessageBox::InvalidRole);
}

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString buttonText(const QAbstractButton *button)
{
    return button->text().remove(QLatin1Char('&'));
}

QString plainText(const QString &text)
{
    return QTextDocumentFragment::fromHtml(text).toPlainText().simplified();
}

// The buttons the user could press in the dialog.
QList<QAbstractButton *> pressableButtons(const QDialog &dialog)
{
    if (const auto *box = qobject_cast<const QMessageBox *>(&dialog))
        return box->buttons();
    QList<QAbstractButton *> buttons;
    for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) {
        if (button->isEnabled() && button->isVisibleTo(&dialog) && !buttonText(button).isEmpty())
            buttons << button;
    }
    return buttons;
}

// The button of the box that the answer names: its text (without accelerator marks), the name of
// its standard button, or else its role when one button alone has it.
QAbstractButton *boxButtonNamed(QMessageBox &box, const QString &answer)
{
    const QList<QAbstractButton *> buttons = box.buttons();
    for (QAbstractButton *button : buttons) {
        if (sameText(buttonText(button), answer) || sameText(standardName(box.standardButton(button)), answer))
            return button;
    }
    const QMessageBox::ButtonRole role = namedRole(answer);
    QAbstractButton *found = nullptr;
    for (QAbstractButton *button : buttons) {
        if (role == QMessageBox::InvalidRole || box.buttonRole(button) != role)
            continue;
        if (found)
            return nullptr;
        found = button;
    }
    return found;
}

QAbstractButton *dialogButtonNamed(const QDialog &dialog, const QString &answer)
{
    for (QAbstractButton *button : pressableButtons(dialog)) {
        if (sameText(buttonText(button), answer))
            return button;
    }
    return nullptr;
}

// What the run's report calls the box or dialog: a box by its text, a dialog by its object name
// and its title.
QString describe(const QDialog &dialog)
{
    if (const auto *box = qobject_cast<const QMessageBox *>(&dialog))
        return plainText(box->text());
    const QString title = dialog.windowTitle();
    if (title.isEmpty() || title == dialog.objectName())
        return dialog.objectName();
    return dialog.objectName() + QStringLiteral(" (") + title + QLatin1Char(')');
}

QString kindOf(const QDialog &dialog)
{
    return qobject_cast<const QMessageBox *>(&dialog) ? QStringLiteral("Box") : QStringLiteral("Dialog");
}

bool isNamed(const QDialog &dialog, const QString &name)
{
    if (name == dialog.objectName() || name == dialog.windowTitle())
        return true;
    const auto *box = qobject_cast<const QMessageBox *>(&dialog);
    return box && name == plainText(box->text());
}

QString buttonList(const QDialog &dialog)
{
    QStringList texts;
    for (const QAbstractButton *button : pressableButtons(dialog))
        texts << buttonText(button);
    if (!qobject_cast<const QMessageBox *>(&dialog))
        texts << kOkRole << kCancelRole;
    return texts.join(QStringLiteral(", "));
}

} // namespace

ModalDriver::ModalDriver(const QVector<ScriptedAnswer> &answers, QObject *parent)
    : QObject(parent), m_answers(answers)
{
    connect(&m_timer, &QTimer::timeout, this, &ModalDriver::answerActiveModal);
    m_timer.start(kPollMilliseconds);
    qApp->setProperty(hostAnswersModalWidgetsProperty, true);
}

ModalDriver::~ModalDriver()
{
    qApp->setProperty(hostAnswersModalWidgetsProperty, QVariant());
}

QStringList ModalDriver::unusedAnswers() const
{
    QStringList unused;
    for (const ScriptedAnswer &answer : m_answers)
        unused << answer.description();
    return unused;
}

void ModalDriver::answerActiveModal()
{
    if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
        answer(dialog);
}

int ModalDriver::answerIndexFor(const QDialog &dialog) const
{
    for (int i = 0; i < m_answers.size(); ++i) {
        if (!m_answers.at(i).dialog.isEmpty() && isNamed(dialog, m_answers.at(i).dialog))
            return i;
    }
    for (int i = 0; i < m_answers.size(); ++i) {
        if (m_answers.at(i).dialog.isEmpty())
            return i;
    }
    return -1;
}

void ModalDriver::noteAnswered(const QDialog &dialog, const QString &button)
{
    m_answered << kindOf(dialog) + QStringLiteral(" answered: ") + describe(dialog) + QStringLiteral(" -> ") + button;
}

void ModalDriver::cancel(QDialog &dialog)
{
    auto *box = qobject_cast<QMessageBox *>(&dialog);
    QAbstractButton *button = box ? boxButtonNamed(*box, kCancelRole) : nullptr;
    noteAnswered(dialog, button ? buttonText(button) : QStringLiteral("Cancel"));
    if (button)
        button->click();
    else
        dialog.reject();
}

void ModalDriver::answer(QDialog *dialog)
{
    const int index = answerIndexFor(*dialog);
    if (index < 0) {
        m_failures << kindOf(*dialog) + QStringLiteral(" without a scripted answer: ") + describe(*dialog);
        cancel(*dialog);
        return;
    }
    const ScriptedAnswer taken = m_answers.takeAt(index);
    if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
        answerFileDialog(*files, taken.answer);
        return;
    }
    auto *box = qobject_cast<QMessageBox *>(dialog);
    QAbstractButton *button = box ? boxButtonNamed(*box, taken.answer) : dialogButtonNamed(*dialog, taken.answer);
    if (button) {
        noteAnswered(*dialog, buttonText(button));
        if (!box)
            emit dialogAnswered();
        button->click();
        return;
    }
    const QMessageBox::ButtonRole role = box ? QMessageBox::InvalidRole : namedRole(taken.answer);
    if (role == QMessageBox::AcceptRole || role == QMessageBox::RejectRole) {
        const bool accept = role == QMessageBox::AcceptRole;
        noteAnswered(*dialog, accept ? QStringLiteral("Ok") : QStringLiteral("Cancel"));
        if (accept)
            emit dialogAnswered();
        accept ? dialog->accept() : dialog->reject();
        return;
    }
    m_failures << QStringLiteral("Scripted answer \"%1\" names no button of %2 %3 (buttons: %4)")
                      .arg(taken.answer, kindOf(*dialog).toLower(), describe(*dialog), buttonList(*dialog));
    cancel(*dialog);
}

void ModalDriver::answerFileDialog(QFileDialog &dialog, const QString &answer)
{
    if (namedRole(answer) == QMessageBox::RejectRole) {
        noteAnswered(dialog, QStringLiteral("Cancel"));
        dialog.reject();
        return;
    }
    const QString path = QDir::cleanPath(dialog.directory().absoluteFilePath(answer));
    if (dialog.acceptMode() == QFileDialog::AcceptOpen && !QFileInfo(path).isFile()) {
        m_failures << QStringLiteral("Scripted answer \"%1\" names no file for dialog %2 (no file %3)")
                          .arg(answer, describe(dialog), path);
        cancel(dialog);
        return;
    }
    noteAnswered(dialog, path);
    // The dialog goes to the file's folder, where the name is typed into its field, as the user
    // does; the dialog leaves that field alone while it has the focus.
    dialog.selectFile(path);
    if (auto *name = dialog.findChild<QLineEdit *>(kFileNameField))
        name->setText(QFileInfo(path).fileName());
    // Pressed from the event loop, not from here: a question the dialog asks before it closes (to
    // replace a file that is there) is answered like any box.
    QMetaObject::invokeMethod(&dialog, "accept", Qt::QueuedConnection);
}
