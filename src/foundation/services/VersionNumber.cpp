/*
 * Parses, builds and compares four-part versions. Every path that sets the four numbers ends in
 * updateText(), which rebuilds both the printed text and the four-digit code from them, so text
 * and code follow the numbers only after that call.
 */
#include "foundation/services/VersionNumber.h"

#include <QStringList>

#include <tuple>

namespace {

qint32 toNumber(const QString &field)
{
    bool ok = false;
    const qint32 value = field.toInt(&ok, 10);
    // A field that is not a decimal number, such as an empty one or "7a", counts as 0.
    return ok ? value : 0;
}

} // namespace

VersionNumber::VersionNumber(const QString &text)
{
    reset();
    if (text.count(QLatin1Char('.')) != 3)
        return;
    const QStringList fields = text.split(QLatin1Char('.'));
    major = toNumber(fields.at(0));
    minor = toNumber(fields.at(1));
    patch = toNumber(fields.at(2));
    build = toNumber(fields.at(3));
    updateText();
}

VersionNumber VersionNumber::parse(const QString &text)
{
    return VersionNumber(text);
}

VersionNumber VersionNumber::fromNumbers(qint32 major, qint32 minor, qint32 patch, qint32 build)
{
    VersionNumber version;
    version.major = major;
    version.minor = minor;
    version.patch = patch;
    version.build = build;
    version.updateText();
    return version;
}

void VersionNumber::reset()
{
    major = minor = patch = build = 0;
    updateText();
}

void VersionNumber::updateText()
{
    // C++ remainder keeps the sign of the number, as the code demands.
    m_code = (major % 10) * 1000 + (minor % 10) * 100 + (patch % 10) * 10 + (build % 10);
    m_text = QString::number(major) + QLatin1Char('.') + QString::number(minor) + QLatin1Char('.')
        + QString::number(patch);
    if (build != 0)
        m_text += QLatin1Char('.') + QString::number(build);
}

bool VersionNumber::operator<(const VersionNumber &other) const
{
    return std::tie(major, minor, patch, build)
        < std::tie(other.major, other.minor, other.patch, other.build);
}

bool VersionNumber::operator>=(const VersionNumber &other) const
{
    return !(*this < other);
}

bool VersionNumber::operator>(const VersionNumber &other) const
{
    // Versions with equal numbers and equal texts are not greater than each other.
    return !(*this < other) && m_text != other.m_text;
}
