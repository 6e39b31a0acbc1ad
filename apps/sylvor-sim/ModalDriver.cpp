#include "ModalDriver.h"

#include "ScriptedFilePath.h"

#include "syapi3d/SyAPI3DHostProperties.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>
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

// An empty text names nothing: not the empty text of a button, nor the standard name a button
// of its own text lacks.
bool sameText(const QString &a, const QString &b)
{
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

QString buttonText(const QAbstractButton *button)
{
    return button->text().remove(QLatin1Char('&'));
}

QString plainText(const QString &text)
{
    return QTextDocumentFragment::fromHtml(text).toPlainText().simplified();
}

// A button the user can press: enabled and shown.
bool isPressable(const QAbstractButton *button, const QDialog &dialog)
{
    return button->isEnabled() && button->isVisibleTo(&dialog);
}

// The buttons the user could press in the dialog; a message box's by its own list.
QList<QAbstractButton *> pressableButtons(const QDialog &dialog)
{
    const auto *box = qobject_cast<const QMessageBox *>(&dialog);
    QList<QAbstractButton *> buttons;
    for (QAbstractButton *button : box ? box->buttons() : dialog.findChildren<QAbstractButton *>()) {
        if (isPressable(button, dialog) && (box || !buttonText(button).isEmpty()))
            buttons << button;
    }
    return buttons;
}

// The role of a button in a dialog: a message box's, or the one of the button box that holds it;
// InvalidRole for a button of neither.
QMessageBox::ButtonRole roleOf(const QDialog &dialog, QAbstractButton *button)
{
    if (const auto *box = qobject_cast<const QMessageBox *>(&dialog))
        return box->buttonRole(button);
    for (const QDialogButtonBox *buttons : dialog.findChildren<QDialogButtonBox *>()) {
        const QDialogButtonBox::ButtonRole role = buttons->buttonRole(button);
        if (role != QDialogButtonBox::InvalidRole)
            return static_cast<QMessageBox::ButtonRole>(role);
    }
    return QMessageBox::InvalidRole;
}

QString standardNameOf(const QDialog &dialog, QAbstractButton *button)
{
    if (const auto *box = qobject_cast<const QMessageBox *>(&dialog))
        return standardName(box->standardButton(button));
    for (const QDialogButtonBox *buttons : dialog.findChildren<QDialogButtonBox *>()) {
        const QDialogButtonBox::StandardButton standard = buttons->standardButton(button);
        if (standard != QDialogButtonBox::NoButton)
            return standardName(static_cast<QMessageBox::StandardButton>(standard));
    }
    return QString();
}

// The button the user can press that the answer names: by its text (without accelerator marks),
// the name of its standard button, or else its role when one pressable button alone has it.
QAbstractButton *buttonNamed(const QDialog &dialog, const QString &answer)
{
    const QList<QAbstractButton *> buttons = pressableButtons(dialog);
    for (QAbstractButton *button : buttons) {
        if (sameText(buttonText(button), answer) || sameText(standardNameOf(dialog, button), answer))
            return button;
    }
    const QMessageBox::ButtonRole role = namedRole(answer);
    if (role == QMessageBox::InvalidRole)
        return nullptr;
    QAbstractButton *found = nullptr;
    for (QAbstractButton *button : buttons) {
        if (roleOf(dialog, button) != role)
            continue;
        if (found)
            return nullptr;
        found = button;
    }
    return found;
}

// What the run's report calls the box or dialog: a box by its text, a dialog by its object name
// and its title.
QString describe(const QDialog &dialog)
{
    if (const auto *box = qobject_cast<const QMessageBox *>(&dialog))
        return plainText(box->text());
    // A dialog of no name of its own goes by its class ("QPrintDialog").
    const QString name = dialog.objectName().isEmpty() ? QString::fromLatin1(dialog.metaObject()->className())
                                                       : dialog.objectName();
    const QString title = dialog.windowTitle();
    if (title.isEmpty() || title == name)
        return name;
    return name + QStringLiteral(" (") + title + QLatin1Char(')');
}

QString kindOf(const QDialog &dialog)
{
    return qobject_cast<const QMessageBox *>(&dialog) ? QStringLiteral("Box") : QStringLiteral("Dialog");
}

bool isNamed(const QDialog &dialog, const QString &name)
{
    if (name.isEmpty())
        return false;
    if (name == dialog.objectName() || name == dialog.windowTitle()
        || (dialog.objectName().isEmpty() && name == QLatin1String(dialog.metaObject()->className())))
        return true;
    const auto *box = qobject_cast<const QMessageBox *>(&dialog);
    return box && name == plainText(box->text());
}

QString buttonList(const QDialog &dialog)
{
    QStringList texts;
    for (const QAbstractButton *button : pressableButtons(dialog))
        texts << buttonText(button);
    // A dialog that is no message box closes with Escape, as its cancel.
    if (!qobject_cast<const QMessageBox *>(&dialog))
        texts << kCancelRole;
    return texts.join(QStringLiteral(", "));
}

// The user presses Escape in the dialog: what the dialog does with the key is its own.
void pressEscape(QDialog &dialog)
{
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &escape);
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
    QAbstractButton *button = buttonNamed(dialog, kCancelRole);
    noteAnswered(dialog, button ? buttonText(button) : QStringLiteral("Cancel"));
    if (button) {
        button->click();
        return;
    }
    pressEscape(dialog);
    // A dialog that keeps Escape for itself (and a box without a cancel) is closed all the same:
    // the run never waits for a user.
    if (dialog.isVisible())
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
    if (QAbstractButton *button = buttonNamed(*dialog, taken.answer)) {
        noteAnswered(*dialog, buttonText(button));
        if (!box && namedRole(taken.answer) != QMessageBox::RejectRole && roleOf(*dialog, button) != QMessageBox::RejectRole)
            emit dialogAnswered();
        button->click();
        return;
    }
    if (!box && namedRole(taken.answer) == QMessageBox::RejectRole) {
        noteAnswered(*dialog, QStringLiteral("Cancel"));
        pressEscape(*dialog);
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
    const ScriptedFilePath file(answer, dialog.directory().absolutePath());
    const ScriptedFilePath::Refusal refusal = file.refusal(dialog.acceptMode() == QFileDialog::AcceptOpen);
    if (!refusal.what.isEmpty()) {
        m_failures << QStringLiteral("Scripted answer \"%1\" %2 for dialog %3 (%4)")
                          .arg(answer, refusal.what, describe(dialog), refusal.detail);
        cancel(dialog);
        return;
    }
    noteAnswered(dialog, file.path());
    // The whole path is typed as the file name, as the user may type it: the dialog takes a typed
    // absolute path as it stands, into a folder that is not there yet too. The dialog leaves that
    // field alone while it has the focus.
    dialog.selectFile(file.path());
    if (auto *name = dialog.findChild<QLineEdit *>(kFileNameField))
        name->setText(file.path());
    // Pressed from the event loop, not from here: a question the dialog asks before it closes (to
    // replace a file that is there) is answered like any box.
    QMetaObject::invokeMethod(&dialog, "accept", Qt::QueuedConnection);
}
