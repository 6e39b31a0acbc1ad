#include "catalogue/SteelSectionCatalogue.h"

#include "catalogue/CatalogueLogging.h"
#include "catalogue/EskolSteelSection.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/services/LogWriter.h"
#include "foundation/vocabulary/MaterialVocabulary.h"

namespace {

const QString steelMapResource = QStringLiteral(":/Main/SteelMap");
const QString steelSectionResource = QStringLiteral(":/Main/SteelSection");

bool readDocument(const QString &path, XmlDocument &document)
{
    QString error;
    if (!readXmlFile(path, document, &error)) {
        qCDebug(lcCatalogue).noquote() << "loadSteelSections:" << error;
        return false;
    }
    return true;
}

// Doubles the first leg of an angle: "UKA 100X10" -> "UKA 100X100X10". `blank` is the position
// of the first blank, `firstX` that of the first "x" behind it.
QString withFirstLegDoubled(const QString &name, int blank, int firstX)
{
    const QString leg = name.mid(blank + 1, firstX - blank);
    return name.left(blank + 1) + leg + leg + name.mid(blank + 1 + leg.size());
}

} // namespace

QMap<QString, SteelFamilyRule> &steelFamilyMap()
{
    static QMap<QString, SteelFamilyRule> map;
    return map;
}

bool loadSteelSectionMap()
{
    QMap<QString, SteelFamilyRule> &map = steelFamilyMap();
    map.clear();
    writeLog(QStringLiteral("Lecture Liste Map Steel Section "));
    XmlDocument document;
    if (!readDocument(steelMapResource, document))
        return false;
    const QString idObject = QStringLiteral("IdObject");
    for (XmlElement e = document.documentElement().firstChildElement(idObject); !e.isNull();
         e = e.nextSiblingElement(idObject)) {
        const QString family = e.text();
        SteelFamilyRule rule;
        rule.exported = e.attribute(QStringLiteral("Export"), QStringLiteral("False")) == QLatin1String("True");
        rule.type = e.attribute(QStringLiteral("Type"), QStringLiteral("EN"));
        rule.table = e.attribute(xmlTableAttribute, family);
        rule.prefixe = e.attribute(xmlPrefixe, family);
        rule.sufixe = e.attribute(xmlSufixe);
        map.insert(family, rule);
    }
    return true;
}

bool loadSteelSections(SteelSectionList &catalogue)
{
    writeLog(QStringLiteral("Lecture Liste Steel Section ESKOL "));
    XmlDocument document;
    if (!readDocument(steelSectionResource, document))
        return false;
    for (XmlElement e = document.documentElement().firstChildElement(xmlSec); !e.isNull();
         e = e.nextSiblingElement(xmlSec)) {
        const QString table = e.attribute(xmlLibraryTable);
        const QString uniqueId = e.attribute(xmlUniqueId);
        const QString material = e.attribute(xmlSectionMaterial);
        const QString library = e.attribute(xmlLibraryName);
        if (table.isEmpty() || uniqueId.isEmpty() || material.isEmpty() || library.isEmpty())
            continue;
        catalogue.push_back(std::make_unique<EskolSteelSection>(table, uniqueId, material, library));
    }
    return true;
}

std::optional<QString> steelSectionKey(const QString &profileName)
{
    const int blank = profileName.indexOf(QLatin1Char(' '));
    if (blank <= 0)
        return std::nullopt;
    QString family = profileName.left(blank);
    const int xCount = profileName.count(QLatin1Char('x'), Qt::CaseInsensitive);
    int firstX = profileName.indexOf(QLatin1Char('x'), 0, Qt::CaseInsensitive);
    if (family == QLatin1String("UKA")) {
        if (xCount == 1)
            family = QStringLiteral("UKA1");
        else if (xCount == 2)
            family = QStringLiteral("UKA2");
    }
    QMap<QString, SteelFamilyRule> &map = steelFamilyMap();
    auto found = map.find(family);
    if (found == map.end())
        found = map.insert(family, SteelFamilyRule());
    const SteelFamilyRule rule = found.value();
    if (!rule.exported)
        return std::nullopt;

    QString t = profileName.toUpper();
    const bool angle = family == QLatin1String("LNPL") || family == QLatin1String("LNP");
    if (angle) {
        t.replace(QLatin1Char('.'), QLatin1Char('X'));
        firstX = t.indexOf(QLatin1Char('x'), 0, Qt::CaseInsensitive);
    }
    if (family == QLatin1String("UKA1") && firstX > blank) {
        t = withFirstLegDoubled(t, blank, firstX);
        t.replace(QLatin1String("UKA"), rule.prefixe);
    } else if (family == QLatin1String("UKA1") || family == QLatin1String("UKA2")) {
        t.replace(QLatin1String("UKA"), rule.prefixe);
    } else if (family == QLatin1String("LNP")) {
        if (firstX > blank)
            t = withFirstLegDoubled(t, blank, firstX);
        t.replace(QLatin1String("LNP"), rule.prefixe);
    } else {
        t.replace(family, rule.prefixe);
    }
    t += rule.sufixe;
    t.remove(QLatin1Char(' '));
    t.replace(QLatin1Char('x'), QLatin1Char('X'));
    return t;
}

EskolSteelSection *findSteelSection(const SteelSectionList &catalogue, const QString &profileName)
{
    const std::optional<QString> key = steelSectionKey(profileName);
    if (!key)
        return nullptr;
    for (const auto &section : catalogue) {
        if (section->key() == *key)
            return section.get();
    }
    return nullptr;
}

QString hostProfileName(int familyCode, const QString &uniqueId)
{
    const int blank = uniqueId.indexOf(QLatin1Char(' '));
    const int comma = uniqueId.indexOf(QLatin1Char(','));
    if (blank <= 0 || familyCode == 13)
        return uniqueId;
    QString name = uniqueId;
    switch (familyCode) {
    case 0: // HD
        name.remove(QLatin1Char(' '));
        name.replace(QLatin1String("HD"), QLatin1String("HD "));
        if (comma > 0)
            name.truncate(comma);
        return name;
    case 2: // HEA
    case 4: // HEB
    case 6: // HEM
        name.remove(QLatin1Char('A'));
        name.remove(QLatin1Char('B'));
        name.remove(QLatin1Char('M'));
        name.replace(QLatin1String("HE"), steelProfileFamilies.at(familyCode));
        return name;
    case 9: // IPE
        name.replace(QLatin1Char('X'), QLatin1Char('x'));
        name.replace(QLatin1String("IPE A"), QLatin1String("IPEA"));
        name.replace(QLatin1String("IPE O"), QLatin1String("IPE"));
        return name;
    case 11: // LE
    case 12: { // LU
        const QStringList legs = QString(name).remove(QLatin1String("L ")).split(QLatin1String(" X "));
        if (legs.size() != 3)
            return uniqueId;
        if (familyCode == 11)
            return QLatin1String("LNP ") + legs.at(0) + QLatin1Char('.') + legs.at(2);
        return QLatin1String("LNPL ") + legs.at(0) + QLatin1Char('.') + legs.at(1) + QLatin1Char('.') + legs.at(2);
    }
    default:
        return uniqueId;
    }
}
