// The two ways the plug-in talks to the user: a status message in the main window's log view,
// and a modal question whose buttons carry the catalogue's captions.
#pragma once

#include <QString>

class QTextEdit;
class QWidget;

// Status kinds: 0 plain, 5 warning, 6 error, any other value information.
enum StatusKind { StatusPlain = 0, StatusInformation = 1, StatusWarning = 5, StatusError = 6 };

// The message with its emphasis filled in: unless the kind is plain, a message with at least four
// "%" has its %1..%4 filled with bold on, bold off, a colour start (dark red for errors, blue
// otherwise) and the font end.
QString formatStatusText(const QString &message, int kind);

// Shows an HTML message in the log view, replacing its content, and logs the view's plain text.
// The message is formatted as formatStatusText does. Pending events
// are processed so that the line shows during long operations. Without a view the message is
// logged as it is and asked in a box titled "vantrel" with the OK button alone.
void showStatusMessage(const QString &message, QTextEdit *logView, int kind, QWidget *parent = nullptr);

// Asks a modal question: icon by QMessageBox::Icon number (1 information, 2 warning, 3 critical,
// 4 question), buttons as a set of QMessageBox::StandardButton bits among OK, Save, Cancel, Yes,
// No, Yes to All and No to All (added in that order), the default as one bit. Returns the bit of
// the clicked button, or the Cancel bit when the box closed through none of them.
int askMessageBox(int icon, const QString &title, const QString &text, int buttons, int defaultButton,
                  QWidget *parent = nullptr);
// As askMessageBox, for a question that Escape or the window's close button must leave without an
// answer: both return the Cancel bit, whichever buttons the box offers (askMessageBox leaves them
// to the toolkit, which makes a lone No button answer them).
int askDismissibleQuestion(int icon, const QString &title, const QString &text, int buttons, int defaultButton,
                           QWidget *parent = nullptr);
