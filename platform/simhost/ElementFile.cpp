#include "simhost/ElementFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

const QString formatName = QStringLiteral("vantrel-standard-element");

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// A member that must be a non-negative number when present.
bool readSize(const QJsonObject &object, const QString &key, double *value)
{
    const QJsonValue v = object.value(key);
    if (v.isUndefined())
        return true;
    if (!v.isDouble() || v.toDouble() < 0.0)
        return false;
    *value = v.toDouble();
    return true;
}

// A member that must be a whole number from 0 to the int maximum when present; the range is
// checked before the conversion, which is undefined outside it.
bool readCount(const QJsonObject &object, const QString &key, int *value)
{
    double number = 0.0;
    if (!readSize(object, key, &number) || !(number <= std::numeric_limits<int>::max())
        || number != std::floor(number))
        return false;
    *value = static_cast<int>(number);
    return true;
}

bool readPart(const QJsonValue &value, ElementFile::Part *part)
{
    static const QStringList kinds = {QStringLiteral("shank"), QStringLiteral("head"), QStringLiteral("washer"),
                                      QStringLiteral("nut")};
    const QJsonObject object = value.toObject();
    part->kind = object.value(QStringLiteral("kind")).toString();
    return value.isObject() && kinds.contains(part->kind)
        && readSize(object, QStringLiteral("diameter"), &part->diameter)
        && readSize(object, QStringLiteral("width"), &part->width)
        && readSize(object, QStringLiteral("height"), &part->height)
        && readSize(object, QStringLiteral("thickness"), &part->thickness);
}

} // namespace

QString ElementFile::displayName(const QString &language) const
{
    return names.value(language, name);
}

double ElementFile::envelopeDiameter() const
{
    double envelope = diameter;
    for (const Part &part : parts)
        envelope = std::max({envelope, part.diameter, part.width});
    return envelope;
}

bool ElementFile::read(const QString &path, ElementFile *file, QString *error)
{
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("Element file %1 cannot be read: %2").arg(path, input.errorString()));
    QString message;
    if (!parse(input.readAll(), file, &message))
        return fail(error, QStringLiteral("Element file %1: %2").arg(path, message));
    return true;
}

bool ElementFile::parse(const QByteArray &data, ElementFile *file, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(error, QStringLiteral("not valid JSON (%1 at offset %2)")
                               .arg(parseError.errorString()).arg(parseError.offset));
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value(QStringLiteral("format")).toString() != formatName)
        return fail(error, QStringLiteral("not a standard-element file"));
    const QJsonValue version = root.value(QStringLiteral("version"));
    if (!version.isDouble() || version.toInt() < 1 || version.toInt() > formatVersion)
        return fail(error, QStringLiteral("unsupported version %1").arg(version.toVariant().toString()));

    ElementFile result;
    result.name = root.value(QStringLiteral("name")).toString();
    if (result.name.isEmpty())
        return fail(error, QStringLiteral("the element has no name"));
    result.family = root.value(QStringLiteral("family")).toString();
    const QJsonObject names = root.value(QStringLiteral("names")).toObject();
    for (auto it = names.begin(); it != names.end(); ++it)
        result.names.insert(it.key(), it.value().toString());
    if (!readSize(root, QStringLiteral("diameter"), &result.diameter) || result.diameter <= 0.0)
        return fail(error, QStringLiteral("the element has no valid diameter"));
    for (const auto &count : {std::make_pair(QStringLiteral("washers"), &result.washers),
                              std::make_pair(QStringLiteral("nuts"), &result.nuts)}) {
        if (!readCount(root, count.first, count.second))
            return fail(error, QStringLiteral("invalid number of washers or nuts: \"%1\" is not a whole number "
                                              "from 0 to %2").arg(count.first).arg(std::numeric_limits<int>::max()));
    }
    const QJsonArray parts = root.value(QStringLiteral("parts")).toArray();
    for (int i = 0; i < parts.size(); ++i) {
        Part part;
        if (!readPart(parts.at(i), &part))
            return fail(error, QStringLiteral("part %1 is invalid").arg(i + 1));
        result.parts.append(part);
    }
    *file = result;
    return true;
}
