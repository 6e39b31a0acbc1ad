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
