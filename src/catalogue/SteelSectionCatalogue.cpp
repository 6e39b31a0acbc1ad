#include "catalogue/SteelSectionCatalogue.h"

#include "catalogue/CatalogueLogging.h"
#include "catalogue/EskolSteelSection.h"
#include "foundation/services/FileUtilities.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/services/LogWriter.h"
#include "foundation/vocabulary/MaterialVocabulary.h"

#include <QFile>
#include <QHash>

namespace {

const QString steelMapResource = QStringLiteral(":/Main/SteelMap");
const QString steelSectionResource = QStringLiteral(":/Main/SteelSection");

// The attributes of a catalogue entry as its source gives them.
struct SectionEntry {
    QString table;
    QString uniqueId;
    QString material;
    QString library;
};

// A session loads the map and the catalogue at every study, and every window opens a session:
// each source is read at every load, but parsed only when its bytes are not those it was last
// parsed from, which take a fraction of the parse to read and compare.
template <typename Content>
struct ParsedSource {
    QByteArray bytes; // those parsed last; null before the first parse
    Content content;
};
using FamilyMapSource = ParsedSource<QMap<QString, SteelFamilyRule>>;
using SectionSource = ParsedSource<std::vector<SectionEntry>>;

// The sources parsed so far in this process, by path.
QHash<QString, FamilyMapSource> &familyMapSources()
{
    static QHash<QString, FamilyMapSource> sources;
    return sources;
}

QHash<QString, SectionSource> &sectionSources()
{
    static QHash<QString, SectionSource> sources;
    return sources;
}

enum class SourceRead { Unchanged, Changed, Failed };

void logUnread(const QString &error)
{
    qCDebug(lcCatalogue).noquote() << "loadSteelSections:" << error;
}

bool readSourceBytes(const QString &path, QByteArray &bytes)
{
    const QString problem = path.isEmpty() ? QStringLiteral("names no file") : unreadableFileReason(path);
    QFile file(path);
    if (!problem.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        logUnread(path + QLatin1Char(' ') + (problem.isEmpty() ? QStringLiteral("cannot be read") : problem));
        return false;
    }
    bytes = file.readAll();
    return true;
}

// Reads the source at `path`: Unchanged when its bytes are those of `parsed`; else Changed, with
// `document` parsed from them and `parsed` holding them; Failed when the source cannot be read or
// parsed (`parsed` then keeps the bytes of its last parse).
SourceRead readSource(const QString &path, QByteArray &parsed, XmlDocument &document)
{
    QByteArray bytes;
    if (!readSourceBytes(path, bytes))
        return SourceRead::Failed;
    if (!parsed.isNull() && bytes == parsed)
        return SourceRead::Unchanged;
    QString error;
    if (!parseXml(bytes, document, &error)) {
        logUnread(error + QStringLiteral(" of ") + path);
        return SourceRead::Failed;
    }
    parsed = bytes;
    return SourceRead::Changed;
}

QMap<QString, SteelFamilyRule> familyRules(const XmlDocument &document)
{
    QMap<QString, SteelFamilyRule> rules;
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
        rules.insert(family, rule);
    }
    return rules;
}

// The "sec" elements that carry all four attributes, in order.
std::vector<SectionEntry> sectionEntries(const XmlDocument &document)
{
    std::vector<SectionEntry> entries;
    for (XmlElement e = document.documentElement().firstChildElement(xmlSec); !e.isNull();
         e = e.nextSiblingElement(xmlSec)) {
        SectionEntry entry{e.attribute(xmlLibraryTable), e.attribute(xmlUniqueId), e.attribute(xmlSectionMaterial),
                           e.attribute(xmlLibraryName)};
        if (entry.table.isEmpty() || entry.uniqueId.isEmpty() || entry.material.isEmpty() || entry.library.isEmpty())
            continue;
        entries.push_back(std::move(entry));
    }
    return entries;
}

// The source's content, parsed again if its bytes changed; null when it cannot be read or parsed.
template <typename Content>
const Content *currentContent(ParsedSource<Content> &source, const QString &path,
                              Content (*parse)(const XmlDocument &))
{
    XmlDocument document;
    switch (readSource(path, source.bytes, document)) {
    case SourceRead::Failed:
        return nullptr;
    case SourceRead::Changed:
        source.content = parse(document);
        break;
    case SourceRead::Unchanged:
        break;
    }
    return &source.content;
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
    return loadSteelSectionMap(steelMapResource);
}

bool loadSteelSectionMap(const QString &source)
{
    QMap<QString, SteelFamilyRule> &map = steelFamilyMap();
    map.clear();
    writeLog(QStringLiteral("Lecture Liste Map Steel Section "));
    const QMap<QString, SteelFamilyRule> *rules = currentContent(familyMapSources()[source], source, &familyRules);
    if (!rules)
        return false;
    map = *rules;
    return true;
}

bool loadSteelSections(SteelSectionList &catalogue)
{
    return loadSteelSections(catalogue, steelSectionResource);
}

bool loadSteelSections(SteelSectionList &catalogue, const QString &source)
{
    writeLog(QStringLiteral("Lecture Liste Steel Section ESKOL "));
    const std::vector<SectionEntry> *entries = currentContent(sectionSources()[source], source, &sectionEntries);
    if (!entries)
        return false;
    catalogue.reserve(catalogue.size() + entries->size());
    for (const SectionEntry &e : *entries)
        catalogue.push_back(std::make_unique<EskolSteelSection>(e.table, e.uniqueId, e.material, e.library));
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
