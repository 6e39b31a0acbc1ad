// Small text helpers shared across the plug-in: joining, list differences and file-name cleaning.
#pragma once

#include <QString>
#include <QStringList>

// The second text, " : " and the first; the first text alone when the second is empty.
QString joinWithSeparator(const QString &first, const QString &second);

// The texts of the first list that are not in the second, each once, in the first list's order.
QStringList subtractStringLists(const QStringList &first, const QStringList &second);

// Replaces each of < > " : / \ | ? * & by "_"; every other character, spaces and dots included,
// stays.
QString sanitizeFileName(const QString &text);

// The text as a number, or the fallback when it is no number or no finite one ("nan", "inf",
// "1e400"): nothing read from a file or the host may carry a non-finite value further.
double finiteNumber(const QString &text, double fallback = 0.0);

// Whether the character is one XML counts as white space: space, tab, line feed, carriage return.
bool isXmlBlank(QChar c);

// The text without the XML white space before and after it (the layout of a file around a
// value); the blanks inside it stay ("\n   S 355 " gives "S 355").
QString withoutXmlBlanks(const QString &text);
