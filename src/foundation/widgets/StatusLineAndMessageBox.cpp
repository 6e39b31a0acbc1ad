/*
 * Shows status messages and asks modal questions. showStatusMessage writes into a log view and
 * logs the view's text; without a view it logs the message and asks an OK-only box. Both askers
 * share runMessageBox, which builds a QMessageBox from the button table with captions from the
 * catalogue, tags each button for MessageBoxSeam, runs the box through the seam and maps the
 * clicked button back to its bit.
 */
#include "foundation/widgets/StatusLineAndMessageBox.h"

#include "foundation/services/LogWriter.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/ProductNames.h"
#include "foundation/vocabulary/TextFormats.h"
#include "foundation/widgets/DismissalFilter.h"
#include "foundation/widgets/MessageBoxSeam.h"
#include "foundation/widgets/NestedEvents.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>

namespace {

// One button a box may offer: its standard bit, the catalogue member that holds its caption, and
// the role the box gives it.
struct ButtonRow {
    QMessageBox::StandardButton bit;
    const QString CTranslate::*caption;
    QMessageBox::ButtonRole role;
};

// The buttons a box may offer, in the order they are added.
const ButtonRow buttonRows[] = {
    {QMessageBox::Ok, &CTranslate::buttonOk, QMessageBox::AcceptRole},
    {QMessageBox::Save, &CTranslate::buttonSave, QMessageBox::AcceptRole},
    {QMessageBox::Cancel, &CTranslate::buttonCancel, QMessageBox::RejectRole},
    {QMessageBox::Yes, &CTranslate::buttonYes, QMessageBox::YesRole},
    {QMessageBox::No, &CTranslate::buttonNo, QMessageBox::NoRole},
    {QMessageBox::YesToAll, &CTranslate::buttonYesToAll, QMessageBox::YesRole},
    {QMessageBox::NoToAll, &CTranslate::buttonNoToAll, QMessageBox::NoRole},
};

const char *const tutorialProperty = "Tutora";

} // namespace

QString formatStatusText(const QString &message, int kind)
{
    // With fewer than four "%" the placeholders %1..%4 are not all there, so the message goes out
    // as it is.
    if (kind == StatusPlain || message.count(QLatin1Char('%')) < 4)
        return message;
    const QString &colour = kind == StatusError ? htmlDarkRedFont : htmlBlueFont;
    return message.arg(htmlBoldOn, htmlBoldOff, colour, htmlFontEnd);
}

void showStatusMessage(const QString &message, QTextEdit *logView, int kind, QWidget *parent)
{
    if (!logView) {
        writeLog(message);
        const int icon = kind == StatusWarning || kind == StatusError ? QMessageBox::Warning : QMessageBox::Information;
        askMessageBox(icon, productTitle, message, QMessageBox::Ok, QMessageBox::Ok, parent);
        return;
    }
    logView->setProperty(tutorialProperty, false);
    logView->setReadOnly(true);
    logView->setHtml(formatStatusText(message, kind));
    // Events are processed as a place NestedEvents counts, so the view can repaint before a long
    // operation goes on; the log then takes the view's plain text, without its HTML.
    NestedEvents::process();
    writeLog(logView->toPlainText());
}

namespace {

int runMessageBox(int icon, const QString &title, const QString &text, int buttons, int defaultButton,
                  QWidget *parent, bool dismissible)
{
    // The box starts without buttons; every button comes from the table below, so all captions
    // come from the catalogue.
    QMessageBox box(static_cast<QMessageBox::Icon>(icon), title, text, QMessageBox::NoButton, parent);
    if (dismissible)
        new DismissalFilter(&box); // owned by the box
    box.setWindowModality(Qt::ApplicationModal);
    const CTranslate *catalogue = CTranslate::instance();
    for (const ButtonRow &row : buttonRows) {
        if (!(buttons & row.bit))
            continue;
        // The caption is read through the member pointer from the current catalogue. The tag lets
        // MessageBoxSeam map the button back to its bit. A default bit that is not among the
        // offered buttons leaves the box with no default button.
        QPushButton *button = box.addButton(catalogue->*row.caption, row.role);
        MessageBoxSeam::tagButton(button, row.bit);
        if (row.bit == defaultButton)
            box.setDefaultButton(button);
    }
    MessageBoxSeam::exec(box);
    return MessageBoxSeam::buttonBit(box.clickedButton());
}

} // namespace

int askMessageBox(int icon, const QString &title, const QString &text, int buttons, int defaultButton,
                  QWidget *parent)
{
    return runMessageBox(icon, title, text, buttons, defaultButton, parent, false);
}

int askDismissibleQuestion(int icon, const QString &title, const QString &text, int buttons, int defaultButton,
                           QWidget *parent)
{
    return runMessageBox(icon, title, text, buttons, defaultButton, parent, true);
}
