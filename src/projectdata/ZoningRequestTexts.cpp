/*
 * Builds texts shared by the zoning requests: the text without quotes, and a hex SHA-512 digest of
 * the location and e-mail.
 */
#include "projectdata/ZoningRequestTexts.h"

#include <QCryptographicHash>

QString withoutDoubleQuotes(QString text)
{
    return text.remove(QLatin1Char('"'));
}

QString locationDigest(const QString &latitude, const QString &email, const QString &longitude)
{
    const QString source = latitude + QLatin1Char('@') + email + QLatin1Char('@') + longitude;
    // toHex gives lower-case ASCII digits only, so reading them as Latin-1 loses nothing.
    return QString::fromLatin1(QCryptographicHash::hash(source.toUtf8(), QCryptographicHash::Sha512).toHex());
}
