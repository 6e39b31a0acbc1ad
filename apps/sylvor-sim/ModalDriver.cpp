#include "ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QHash>
#include <QTextDocumentFragment>

namespace {

const int kPollMilliseconds = 50;
// The property by which the application tells the plug-in that its host answers every modal
// widget (the plug-in's message-box road reads it).
const char *const kHostAnswersProperty = "hostAnswersModalWidgets";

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

// The button of the box that the answer names: its text (without accelerator marks), or the
// name of its standard button.
QAbstractButton *buttonNamed(QMessageBox &box, const QString &answer)
{
    for (QAbstractButton *button : box.buttons()) {
        const QString text = button->text().remove(QLatin1Char('&'));
        if (text.compare(answer, Qt::CaseInsensitive) == 0
            || standardName(box.standardButton(button)).compare(answer, Qt::CaseInsensitive) == 0)
            return button;
    }
    return nullptr;
}

QString plainText(const QString &text)
{
    return QTextDocumentFragment::fromHtml(text).toPlainText().simplified();
}

} // namespace

ModalDriver::ModalDriver(const QStringList &answers, QObject *parent) : QObject(parent)
{
    for (const QString &answer : answers)
        m_answers.enqueue(answer);
    connect(&m_timer, &QTimer::timeout, this, &ModalDriver::answerActiveModal);
    m_timer.start(kPollMilliseconds);
    qApp->setProperty(kHostAnswersProperty, true);
}

ModalDriver::~ModalDriver()
{
    qApp->setProperty(kHostAnswersProperty, QVariant());
}

void ModalDriver::answerActiveModal()
{
    if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
        answer(dialog);
}

void ModalDriver::answer(QDialog *dialog)
{
    auto *box = qobject_cast<QMessageBox *>(dialog);
    if (!box) {
        // A dialog of the plug-in: accepted when told "Ok", else closed. Only "Ok" and "Cancel"
        // are answers for it; any other stays for the box it names.
        const QString next = m_answers.isEmpty() ? QString() : m_answers.head();
        const bool forDialog = next.compare(QLatin1String("Ok"), Qt::CaseInsensitive) == 0
            || next.compare(QLatin1String("Cancel"), Qt::CaseInsensitive) == 0;
        const QString wanted = forDialog ? m_answers.dequeue() : QString();
        const bool accept = wanted.compare(QLatin1String("Ok"), Qt::CaseInsensitive) == 0;
        m_answered << dialog->objectName() + QStringLiteral(" -> ") + (accept ? QStringLiteral("Ok") : QStringLiteral("Cancel"));
        accept ? dialog->accept() : dialog->reject();
        return;
    }
    if (m_answers.isEmpty())
        m_unanswered << plainText(box->text());
    const QString wanted = m_answers.isEmpty() ? QString() : m_answers.dequeue();
    QAbstractButton *button = buttonNamed(*box, wanted.isEmpty() ? QStringLiteral("Cancel") : wanted);
    m_answered << plainText(box->text()) + QStringLiteral(" -> ")
            + (button ? button->text().remove(QLatin1Char('&')) : QStringLiteral("(closed)"));
    if (button)
        button->click();
    else
        box->reject();
}
