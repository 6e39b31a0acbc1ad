// Texts that the requests to the zoning service share.
#pragma once

#include <QString>

// The text without any double quote (the service takes the texts so).
QString withoutDoubleQuotes(QString text);

// The SHA-512 digest, as 128 lower-case hexadecimal digits, of the UTF-8 bytes of the latitude
// text, "@", the e-mail and "@" and the longitude text: the "logo" of a request.
QString locationDigest(const QString &latitude, const QString &email, const QString &longitude);
