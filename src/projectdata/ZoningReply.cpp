/*
 * Reads a zoning-service reply and sorts it into a login answer, an accepted zoning, a refused
 * zoning or an unrecognised body. The constructor keeps the raw body as text for printableBody.
 * Only for a delivered transfer does it parse the JSON and run recognise, which checks every
 * present member against the "ok" or "ko" table before it sets the kind. The accessors then read
 * from the parsed object: text strips unsafe UTF-16 units, number turns non-finite values into 0,
 * and printableBody masks the token.
 */
#include "projectdata/ZoningReply.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QRegularExpression>

#include <cmath>

namespace {

// The kinds a member is checked for; Integer is a JSON number with a whole value within int
// magnitude.
enum class Member { Text, Number, Integer, Boolean };

struct MemberKind
{
    const char *name;
    Member kind;
};

// What a reply whose "Result" is "ok" may carry; other members are ignored.
const MemberKind acceptedMembers[] = {
    {"Type", Member::Integer}, {"Last_Update", Member::Text},
    {"Create_User", Member::Boolean}, {"Premiumcarto_User", Member::Boolean},
    {"Analysis3D_User", Member::Boolean}, {"Error_Message", Member::Text},
    {"Snow_Error", Member::Boolean}, {"Wind_Error", Member::Boolean}, {"Seism_Error", Member::Boolean},
    {"Project_Country_Code", Member::Text}, {"GPS_Latitude", Member::Number},
    {"GPS_Longitude", Member::Number}, {"Altitude", Member::Number}, {"Project_Name", Member::Text},
    {"Project_Client", Member::Text}, {"Project_Street", Member::Text}, {"Project_ZipCode", Member::Text},
    {"Project_City", Member::Text}, {"Project_Canton", Member::Text}, {"Project_Department", Member::Text},
    {"Project_Country", Member::Text}, {"Snow_Region", Member::Text}, {"Wind_Region", Member::Text},
    {"Snow_User_S", Member::Number}, {"Snow_User_Sa", Member::Number}, {"Snow_User_Psi2", Member::Number},
    {"Wind_User_P", Member::Number}, {"Wind_User_qp0", Member::Number},
    {"Wind_WorstGroundCategory", Member::Text}, {"Wind_WorstGroundObstacle", Member::Integer},
    {"Wind_Orography_H", Member::Number}, {"Wind_Orography_Lu", Member::Number},
    {"Wind_Orography_X", Member::Number}, {"Wind_LocalAltitude", Member::Number},
    {"Wind_Building_Hmax", Member::Number}, {"Seism_Zone", Member::Text},
    {"Seism_User_Ag_Horizontal", Member::Number},
};

// Whether a unit of a reply text is dropped: a control character other than tab, line feed and
// carriage return, or one of the non-characters U+FFFE and U+FFFF, which a reader of UTF-16 may
// take for a byte-order mark.
bool isDroppedReplyUnit(ushort unit)
{
    // Drops C0 controls except tab, line feed and carriage return, then DEL and the C1 range 0x7F
    // to 0x9F, then the two non-characters.
    return (unit < 0x20 && unit != 0x9 && unit != 0xA && unit != 0xD) || (unit >= 0x7F && unit <= 0x9F)
        || unit == 0xFFFE || unit == 0xFFFF;
}

// The text without the units dropped and without a half of a surrogate pair that stands alone
// (a reply's escapes may hold one); whole pairs stay.
QString withoutUnsafeReplyUnits(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        // A high surrogate followed by a low one is copied as a pair, and the index skips the low
        // half. A half standing alone fails the isSurrogate test below and is dropped.
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            kept += unit;
            kept += text.at(++i);
        } else if (!unit.isSurrogate() && !isDroppedReplyUnit(unit.unicode())) {
            kept += unit;
        }
    }
    return kept;
}

// What a reply whose "Result" is "ko" reads.
const MemberKind refusedMembers[] = {
    {"Type", Member::Integer}, {"Last_Update", Member::Text}, {"Create_User", Member::Boolean},
    {"Error_Message", Member::Text}, {"Premiumcarto_User", Member::Boolean},
    {"Analysis3D_User", Member::Boolean}, {"GPS_Latitude", Member::Number},
    {"GPS_Longitude", Member::Number}, {"Project_Name", Member::Text}, {"Project_Client", Member::Text},
    {"msg", Member::Text},
};

bool holds(const QJsonValue &value, Member kind)
{
    switch (kind) {
    case Member::Text: return value.isString();
    case Member::Number: return value.isDouble();
    case Member::Integer:
        // Accepts magnitudes up to 2147483647 and whole values only: 5.0 passes, 5.5 fails, and a
        // string "5" fails at isDouble.
        return value.isDouble() && std::abs(value.toDouble()) <= 2147483647.0
            && std::floor(value.toDouble()) == value.toDouble();
    case Member::Boolean: return value.isBool();
    }
    return false;
}

template<std::size_t N>
QString firstWrongMember(const QJsonObject &object, const MemberKind (&table)[N])
{
    for (const MemberKind &member : table) {
        const QString name = QString::fromLatin1(member.name);
        const auto found = object.constFind(name);
        // An absent member passes; only a present member of the wrong kind is reported, the first
        // one in table order.
        if (found != object.constEnd() && !holds(found.value(), member.kind))
            return name;
    }
    return QString();
}

} // namespace

ZoningReply::ZoningReply(const QByteArray &body, bool delivered)
    : m_body(QString::fromUtf8(body))
{
    if (!delivered)
        return;
    const QJsonDocument document = QJsonDocument::fromJson(body);
    // For an unparsable body or a JSON array, object() is empty, so recognise finds no "Result"
    // and the kind stays Unrecognised.
    m_object = document.object();
    recognise();
}

void ZoningReply::recognise()
{
    const QJsonValue type = m_object.value(QLatin1String("Type"));
    // m_type is set only when "Type" is a whole number, so a "Type" of "5" as text leaves it 0.
    if (holds(type, Member::Integer))
        m_type = type.toInt();
    const QString result = m_object.value(QLatin1String("Result")).toString();
    // A login needs both members present and Type to be the integer 5. The Result value itself is
    // not read here, so even "ok" with Type 5 counts as a login.
    if (m_object.contains(QLatin1String("Result")) && m_object.contains(QLatin1String("Type"))) {
        if (m_type == 5 && holds(type, Member::Integer)) {
            m_kind = Kind::Login;
            return;
        }
    }
    const bool accepted = result == QLatin1String("ok");
    // A missing Result, or any Result other than "ok" and "ko", leaves the kind Unrecognised with
    // an empty defect.
    if (!accepted && result != QLatin1String("ko"))
        return;
    // The table follows Result. On "ko" only the refused members are checked, so members outside
    // that table may hold anything.
    const QString wrong = wrongMember(accepted);
    if (!wrong.isEmpty()) {
        m_defect = QStringLiteral("member %1 does not hold the expected kind of value").arg(wrong);
        return;
    }
    m_kind = accepted ? Kind::Accepted : Kind::Refused;
}

QString ZoningReply::text(const QString &name) const
{
    // A missing member or one that is not a string reads as an empty text.
    return withoutUnsafeReplyUnits(m_object.value(name).toString());
}

double ZoningReply::number(const QString &name) const
{
    const double value = m_object.value(name).toDouble();
    return std::isfinite(value) ? value : 0.0;
}

QString ZoningReply::wrongMember(bool accepted) const
{
    return accepted ? firstWrongMember(m_object, acceptedMembers) : firstWrongMember(m_object, refusedMembers);
}

QString ZoningReply::printableBody() const
{
    // Matches "token", optional spaces, a colon, then a quoted string with backslash escapes,
    // ending at its closing quote or at the end of the body, so a truncated body is masked as
    // well. \1 keeps the key and the colon: {"token" : "a\"b"} becomes {"token" : "***"}.
    static const QRegularExpression token(QStringLiteral("(\"token\"\\s*:\\s*)\"(?:[^\"\\\\]|\\\\.)*(\"|$)"));
    QString body = m_body;
    body.replace(token, QStringLiteral("\\1\"***\""));
    return body;
}
