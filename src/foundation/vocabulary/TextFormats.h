// HTML fragments of the messages, date and time formats, and the boolean texts.
#pragma once

#include <QString>

// Bold, colour and size fragments; the status line fills its placeholders %1..%4 with
// htmlBoldOn, htmlBoldOff, a colour start and htmlFontEnd.
extern const QString htmlBoldOn; // "<b>"
extern const QString htmlBoldOff; // "</b>"
extern const QString htmlBlueFont; // "<font COLOR=#006A95>"
extern const QString htmlDarkRedFont; // "<font COLOR=#800000>"
extern const QString htmlFontEnd; // "</font>"
extern const QString htmlSmallerFont; // "<font size=-1>"
extern const QString htmlLargerFont; // "<font size=+1>"

// Date and time formats.
extern const QString logFileDateFormat; // "yyyy_MM_dd"
extern const QString dateTimeFormat; // "yyyy/MM/dd hh:mm:ss"
extern const QString logTimeFormat; // "\t\thh:mm:ss"
extern const QString projectDateFormat; // "dd/MM/yyyy"

// The empty text; the export attribute of the parts and its "export" value.
extern const QString emptyText; // ""
extern const QString exportAttributeName; // "Export Statique"
extern const QString exportAttributeValue; // "1"

// Booleans stored as text.
extern const QString trueText; // "True"
extern const QString falseText; // "False"

// Only the exact text "True" reads as true.
bool textToBool(const QString &text);
QString boolToText(bool value);
