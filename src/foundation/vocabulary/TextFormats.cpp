#include "foundation/vocabulary/TextFormats.h"

// Bold, colour and size fragments; the status line fills its placeholders %1..%4 with
// htmlBoldOn, htmlBoldOff, a colour start and htmlFontEnd.
const QString htmlBoldOn = QStringLiteral("<b>");
const QString htmlBoldOff = QStringLiteral("</b>");
const QString htmlBlueFont = QStringLiteral("<font COLOR=#006A95>");
const QString htmlDarkRedFont = QStringLiteral("<font COLOR=#800000>");
const QString htmlFontEnd = QStringLiteral("</font>");
const QString htmlSmallerFont = QStringLiteral("<font size=-1>");
const QString htmlLargerFont = QStringLiteral("<font size=+1>");

// Date and time formats.
const QString logFileDateFormat = QStringLiteral("yyyy_MM_dd");
const QString dateTimeFormat = QStringLiteral("yyyy/MM/dd hh:mm:ss");
const QString logTimeFormat = QStringLiteral("\t\thh:mm:ss");
const QString projectDateFormat = QStringLiteral("dd/MM/yyyy");

// The empty text; the export attribute of the parts and its "export" value.
const QString emptyText = QStringLiteral("");
const QString exportAttributeName = QStringLiteral("Export Statique");
const QString exportAttributeValue = QStringLiteral("1");

// Booleans stored as text.
const QString trueText = QStringLiteral("True");
const QString falseText = QStringLiteral("False");

bool textToBool(const QString &text)
{
    return text == trueText;
}

QString boolToText(bool value)
{
    return value ? trueText : falseText;
}
