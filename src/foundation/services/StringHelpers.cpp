/*
 * Small text helpers, each working on its input alone and keeping no state.
 */
#include "foundation/services/StringHelpers.h"

#include <QSet>

#include <cmath>

QString joinWithSeparator(const QString &first, const QString &second)
{
    if (second.isEmpty())
        return first;
    // The second text comes first: ("b", "a") gives "a : b".
    return second + QStringLiteral(" : ") + first;
}

QStringList subtractStringLists(const QStringList &first, const QStringList &second)
{
    // taken drops repeats, so ["a", "b", "a", "c"] minus ["c"] gives ["a", "b"].
    const QSet<QString> excluded(second.cbegin(), second.cend());
    QSet<QString> taken;
    QStringList remaining;
    for (const QString &text : first) {
        if (excluded.contains(text) || taken.contains(text))
            continue;
        taken.insert(text);
        remaining << text;
    }
    return remaining;
}

QString sanitizeFileName(const QString &text)
{
    static const QString forbidden = QStringLiteral("<>\":/\\|?*&");
    QString result = text;
    for (QChar &c : result) {
        if (forbidden.contains(c))
            c = QLatin1Char('_');
    }
    return result;
}

double finiteNumber(const QString &text, double fallback)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : fallback;
}

bool isXmlBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

QString withoutXmlBlanks(const QString &text)
{
    int first = 0;
    int end = text.size();
    // Trims from both ends toward each other; an all-blank text leaves first equal to end and
    // gives an empty text.
    while (first < end && isXmlBlank(text.at(first)))
        ++first;
    while (end > first && isXmlBlank(text.at(end - 1)))
        --end;
    return text.mid(first, end - first);
}
