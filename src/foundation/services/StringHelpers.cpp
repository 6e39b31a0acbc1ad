#include "foundation/services/StringHelpers.h"

#include <QSet>

QString joinWithSeparator(const QString &first, const QString &second)
{
    if (second.isEmpty())
        return first;
    return second + QStringLiteral(" : ") + first;
}

QStringList subtractStringLists(const QStringList &first, const QStringList &second)
{
    QSet<QString> remaining(first.cbegin(), first.cend());
    remaining.subtract(QSet<QString>(second.cbegin(), second.cend()));
    return QStringList(remaining.cbegin(), remaining.cend());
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
