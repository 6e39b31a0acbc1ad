/*
 * Holds the bolt, anchor rod and wood fastener tables the connections share, and converts between
 * their document texts, codes and diameters. Diameters are checked against one list of standard
 * sizes, so diameter texts, element names and diameter parsing agree on which sizes exist. Organ
 * types come from one table that ties each code to its text and to the element holding its
 * fastener reference. Every lookup falls back to a fixed default rather than failing.
 */
#include "connections/ConnectionTables.h"

#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/MaterialVocabulary.h"

#include <QRegularExpression>
#include <QStringList>
#include <QVector>

#include <cmath>


namespace {

// The standard bolt diameters in mm, ascending; boltDiameter scans them in this order, and the
// element names accept only these.
const QVector<int> standardDiameters = {8, 10, 12, 14, 16, 18, 20, 22, 24, 27, 30};
const QStringList boltTypes = {QStringLiteral("BT_Double"), QStringLiteral("BT_Simple"), QStringLiteral("BT_Hook"),
                               QStringLiteral("BT_RoundPlate"), QStringLiteral("BT_RectPlate")};

// The same lookup as the codec helpers: an exact text match, with the list index as the code.
int codeOf(const QStringList &texts, const QString &text, int fallback)
{
    const int code = texts.indexOf(text);
    return code < 0 ? fallback : code;
}

bool isStandardDiameter(int diameter) { return standardDiameters.contains(diameter); }

// The organ types, their texts and the element holding their fastener's reference.
struct OrganTypeEntry
{
    WoodOrganType type;
    const char *text;
    const char *referenceElement;
};

// The order matters for the fallbacks: organReferenceElement answers the first entry's element for
// a code not listed, and organTypeCode answers OrganBolts for a text not listed.
constexpr OrganTypeEntry organTypes[] = {
    {OrganBolts, "T_BOLTS", "p1_Bolt_Dref"},
    {OrganRods, "T_RODS", "p1_Rod_Ref"},
    {OrganNails, "T_NAILS", "p1_Nail_UniqueId"},
    {OrganCrampsDouble, "T_BOLTS_CRAMPS_DOUBLE", "p1_CrampDouble_UniqueId"},
    {OrganRings, "T_BOLTS_RINGS", "p1_Ring_UniqueId"},
    {OrganScrewsUp, "T_SCREWSUP", "p1_Screwsup_UniqueId"},
    {OrganScrewsDown, "T_SCREWINF", "p1_Screwinf_UniqueId"},
};

// Builds family, " M", diameter and suffix: anElementName(16) gives "AN M16-1RD-1E", while
// anrElementName(13) gives "ANR M20-2RD-3E" because 13 is not a standard diameter.
QString elementName(const QString &family, int diameter, int fallback, const QString &suffix)
{
    return family + QStringLiteral(" M") + QString::number(isStandardDiameter(diameter) ? diameter : fallback)
        + suffix;
}

} // namespace

int boltClassCode(const QString &text) { return codeOf(boltClasses, text, 5); }

QString boltClassText(int code)
{
    return code >= 0 && code < boltClasses.size() ? boltClasses.at(code) : QStringLiteral("5.6");
}

int boltDiameter(const QString &text)
{
    // Builds each standard text and compares it, so only the exact form such as "M16" is accepted;
    // "m16" or "M 16" give 18.
    for (int diameter : standardDiameters) {
        if (text == boltDiameterText(diameter))
            return diameter;
    }
    return 18;
}

QString boltDiameterText(int millimetres)
{
    return QStringLiteral("M") + QString::number(isStandardDiameter(millimetres) ? millimetres : 18);
}

int boltTypeCode(const QString &text)
{
    // An unlisted text and index 0 both come out as 1, so decoding answers only 1 to 4.
    const int code = codeOf(boltTypes, text, 1);
    return code == 0 ? 1 : code; // "BT_Double" is written but never read back
}

QString boltTypeText(int code)
{
    return code >= 0 && code < boltTypes.size() ? boltTypes.at(code) : QStringLiteral("BT_Simple");
}

QString anchorRodLabel(int code)
{
    const CTranslate *texts = CTranslate::instance();
    switch (code) {
    case 1: return texts->anchorRodSimple;
    case 2: return texts->anchorRodHook;
    case 3: return texts->anchorRodCircularWasher;
    case 4: return texts->anchorRodSquareWasher;
    default: return QString();
    }
}

QString anElementName(int diameter) { return elementName(QStringLiteral("AN"), diameter, 18, QStringLiteral("-1RD-1E")); }
QString anrElementName(int diameter) { return elementName(QStringLiteral("ANR"), diameter, 20, QStringLiteral("-2RD-3E")); }
QString ancElementName(int diameter) { return elementName(QStringLiteral("ANC"), diameter, 20, QStringLiteral("-2RD-3E")); }
QString boltElementName(int diameter) { return elementName(QStringLiteral("BL"), diameter, 18, QStringLiteral("-2RD-1E")); }

int nodePositionCode(const QString &text)
{
    // The list is built on each call; an unlisted text gives 0, "T_ENDNODE".
    return codeOf({QStringLiteral("T_ENDNODE"), QStringLiteral("T_INTERMEDIATENODE")}, text, 0);
}

// Section node types use the same two texts and codes as node positions, so they share one lookup.
int sectionNodeTypeCode(const QString &text) { return nodePositionCode(text); }

int organTypeCode(const QString &text)
{
    for (const OrganTypeEntry &entry : organTypes) {
        if (text == QLatin1String(entry.text))
            return entry.type;
    }
    return OrganBolts;
}

QString organReferenceElement(int organType)
{
    for (const OrganTypeEntry &entry : organTypes) {
        if (entry.type == organType)
            return QLatin1String(entry.referenceElement);
    }
    return QLatin1String(organTypes[0].referenceElement);
}

double rodDiameter(const QString &reference)
{
    // Optional leading spaces and letters, then the first number, whole or decimal; the lookahead
    // refuses a number followed by another digit or dot. For example, "TF 7.5.1" does not match,
    // because both "7.5" and "7" are followed by a dot, and "M-12" does not match because "-" is
    // not a digit.
    static const QRegularExpression sized(QStringLiteral("^\\s*\\p{L}*\\s*(\\d+(?:\\.\\d+)?)(?![\\d.])"));
    const QRegularExpressionMatch match = sized.match(reference);
    const double diameter = match.hasMatch() ? match.captured(1).toDouble() : 0.0;
    // A zero, non-finite or missing number falls back to boltDiameter of an empty text, which
    // gives its default of 18.
    return std::isfinite(diameter) && diameter > 0.0 ? diameter : double(boltDiameter(QString()));
}

int distributionModeCode(const QString &text)
{
    // An unlisted text gives 0, "T_CENTER".
    return codeOf({QStringLiteral("T_CENTER"), QStringLiteral("T_P1"), QStringLiteral("T_P2")}, text, 0);
}

int distributionTypeCode(const QString &text)
{
    // An unlisted text gives 0, "T_DPARALLEL".
    return codeOf({QStringLiteral("T_DPARALLEL"), QStringLiteral("T_DCIRCLE"), QStringLiteral("T_DELLIPSE"),
                   QStringLiteral("T_DANGLES")},
                  text, 0);
}
