#include "connections/ConnectionTables.h"

#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/MaterialVocabulary.h"

#include <QStringList>
#include <QVector>


namespace {

const QVector<int> standardDiameters = {8, 10, 12, 14, 16, 18, 20, 22, 24, 27, 30};
const QStringList boltTypes = {QStringLiteral("BT_Double"), QStringLiteral("BT_Simple"), QStringLiteral("BT_Hook"),
                               QStringLiteral("BT_RoundPlate"), QStringLiteral("BT_RectPlate")};

int codeOf(const QStringList &texts, const QString &text, int fallback)
{
    const int code = texts.indexOf(text);
    return code < 0 ? fallback : code;
}

bool isStandardDiameter(int diameter) { return standardDiameters.contains(diameter); }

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
    return codeOf({QStringLiteral("T_ENDNODE"), QStringLiteral("T_INTERMEDIATENODE")}, text, 0);
}

int sectionNodeTypeCode(const QString &text) { return nodePositionCode(text); }

int organTypeCode(const QString &text)
{
    return codeOf({QStringLiteral("T_BOLTS"), QStringLiteral("T_RODS"), QStringLiteral("T_NAILS"),
                   QStringLiteral("T_BOLTS_CRAMPS_DOUBLE"), QStringLiteral("T_BOLTS_RINGS"), QStringLiteral("T_SCREWSUP"),
                   QStringLiteral("T_SCREWINF")},
                  text, 0);
}

int distributionModeCode(const QString &text)
{
    return codeOf({QStringLiteral("T_CENTER"), QStringLiteral("T_P1"), QStringLiteral("T_P2")}, text, 0);
}

int distributionTypeCode(const QString &text)
{
    return codeOf({QStringLiteral("T_DPARALLEL"), QStringLiteral("T_DCIRCLE"), QStringLiteral("T_DELLIPSE"),
                   QStringLiteral("T_DANGLES")},
                  text, 0);
}
