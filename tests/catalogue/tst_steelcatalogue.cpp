// The steel-section catalogue, the host profile family map, the look-up of host profile
// names and their reverse spelling.

#include "catalogue/EskolSteelSection.h"
#include "catalogue/SteelSectionIndex.h"
#include "foundation/services/Latin1XmlFile.h"
#include "support/FileContent.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <limits>

class TestSteelCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void familyMap();
    void catalogueCounts();
    void tableCounts_data();
    void tableCounts();
    void namesThePlugInUses_data();
    void namesThePlugInUses();
    void hp360SeriesIsTheEuropeanOne();
    void findSteelSection_data();
    void findSteelSection();
    void unknownFamiliesJoinTheMap_data();
    void unknownFamiliesJoinTheMap();
    void indexAnswersAsTheScan();
    void hostProfileName_data();
    void hostProfileName();
    void hostNamesFindTheirProfile();
    void loadingTwiceDoublesEntries();
    void loadingAgainCostsAFractionOfTheParse();
    void catalogueFileReadAgainOnceChanged();
    void familyMapFileReadAgainOnceChanged();

private:
    // A look-up by the scan of the catalogue or by its index.
    const EskolSteelSection *lookUp(bool indexed, const QString &name) const
    {
        // The leading :: selects the free findSteelSection overloads rather than the test slot of
        // the same name. Passing m_index or m_catalogue chooses which overload runs.
        return indexed ? ::findSteelSection(m_index, name) : ::findSteelSection(m_catalogue, name);
    }

    // Holds the embedded catalogue for the whole run. Entries are held by pointer (s->, s.get()),
    // and several tests compare look-up results by identity, not by id text.
    SteelSectionList m_catalogue;
    // Built from m_catalogue once it is filled. Its look-ups must return the very same entry
    // pointers as a scan of m_catalogue, including null for a miss.
    SteelSectionIndex m_index;
};

void TestSteelCatalogue::initTestCase()
{
    // Both loads must succeed before any test runs. The index is built last because it is
    // constructed from the already filled list.
    QVERIFY(loadSteelSectionMap());
    QVERIFY(loadSteelSections(m_catalogue));
    m_index = SteelSectionIndex(m_catalogue);
}

void TestSteelCatalogue::cleanupTestCase()
{
    m_catalogue.clear();
}

void TestSteelCatalogue::familyMap()
{
    // Reloaded so that families added to the shared map by failed look-ups in earlier tests are
    // not counted among the 40.
    QVERIFY(loadSteelSectionMap());
    const auto &map = steelFamilyMap();
    // The map is keyed by family code, so 40 distinct codes, of which 23 are exported. A family
    // that is not exported, such as T-Stahl, stays in the map, yet findSteelSection_data expects
    // its names to find nothing.
    QCOMPARE(map.size(), 40);
    int exported = 0;
    for (const SteelFamilyRule &rule : map)
        exported += rule.exported ? 1 : 0;
    QCOMPARE(exported, 23);

    const SteelFamilyRule hea = map.value(QStringLiteral("HEA"));
    QVERIFY(hea.exported);
    QCOMPARE(hea.type, QStringLiteral("EN"));
    QCOMPARE(hea.table, QStringLiteral("HEA"));
    QCOMPARE(hea.prefixe, QStringLiteral("HE"));
    QCOMPARE(hea.sufixe, QStringLiteral("A"));
    // Attributes that are absent take the family's own text.
    const SteelFamilyRule chs = map.value(QStringLiteral("CHS"));
    QCOMPARE(chs.type, QStringLiteral("BS"));
    QCOMPARE(chs.table, QStringLiteral("CHS"));
    QCOMPARE(chs.prefixe, QStringLiteral("CHS"));
    QCOMPARE(chs.sufixe, QString());
    const SteelFamilyRule uka1 = map.value(QStringLiteral("UKA1"));
    QCOMPARE(uka1.table, QStringLiteral("EQA"));
    QCOMPARE(uka1.prefixe, QStringLiteral("L"));
    // A prefix may hold a blank: IPEA maps to "IPE A", which is how the host name "IPEA 200"
    // reaches the entry "IPE A 200".
    QCOMPARE(map.value(QStringLiteral("IPEA")).prefixe, QStringLiteral("IPE A"));
    QVERIFY(!map.value(QStringLiteral("T-Stahl")).exported);
    QVERIFY(map.contains(QStringLiteral("1/2 HEB")));
    // The map keeps its keys sorted, and "1/2 HEA" comes first because '1' sorts before any
    // letter.
    QCOMPARE(map.firstKey(), QStringLiteral("1/2 HEA"));
}

void TestSteelCatalogue::catalogueCounts()
{
    // 1330 entries, of which 585 are EN and 745 are BS, all of material Steel.
    QCOMPARE(int(m_catalogue.size()), 1330);
    int en = 0, bs = 0;
    QSet<QString> names;
    for (const auto &s : m_catalogue) {
        QCOMPARE(s->sectionMaterial(), QStringLiteral("Steel"));
        en += s->libraryName() == QLatin1String("EN") ? 1 : 0;
        bs += s->libraryName() == QLatin1String("BS") ? 1 : 0;
        names.insert(s->uniqueId());
    }
    QCOMPARE(en, 585);
    QCOMPARE(bs, 745);
    // Equal set and list sizes prove that no two entries share a uniqueId, so the id alone names
    // an entry.
    QCOMPARE(names.size(), int(m_catalogue.size()));
}

void TestSteelCatalogue::tableCounts_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("library");
    // The rows sum to 1330 entries over 31 tables, which matches the distinct-table count checked
    // in tableCounts. The EN rows sum to the 585 checked in catalogueCounts.
    const struct { const char *table; int count; const char *library; } rows[] = {
        {"CHS", 166, "BS"}, {"RHS", 158, "BS"}, {"SHS", 147, "BS"}, {"LE", 122, "EN"}, {"UB", 80, "BS"},
        {"EQA", 64, "BS"}, {"LU", 61, "EN"}, {"IPE", 53, "EN"}, {"UNA", 53, "BS"}, {"CARRE", 47, "EN"},
        {"HD", 38, "EN"}, {"HP", 32, "EN"}, {"UC", 31, "BS"}, {"ROND", 29, "EN"}, {"HL", 28, "EN"},
        {"HEA", 24, "EN"}, {"HEAA", 24, "EN"}, {"HEB", 24, "EN"}, {"HEM", 24, "EN"}, {"IPN", 21, "EN"},
        {"UBP", 17, "BS"}, {"UPN", 16, "EN"}, {"PFC", 16, "BS"}, {"UPE", 14, "EN"}, {"J", 13, "BS"},
        {"UAP", 9, "EN"}, {"K", 8, "EN"}, {"HE", 5, "EN"}, {"U", 4, "EN"}, {"HEC", 1, "EN"},
        {"Generic", 1, "EN"}};
    for (const auto &row : rows)
        QTest::newRow(row.table) << row.table << row.count << row.library;
}

void TestSteelCatalogue::tableCounts()
{
    QFETCH(QString, table);
    QFETCH(int, count);
    QFETCH(QString, library);
    int found = 0;
    QSet<QString> tables;
    for (const auto &s : m_catalogue) {
        tables.insert(s->libraryTable());
        // Every entry of the row's table must also carry the row's library. The distinct-table
        // total is rechecked on every row and must be 31 each time.
        if (s->libraryTable() == table) {
            ++found;
            QCOMPARE(s->libraryName(), library);
        }
    }
    QCOMPARE(found, count);
    QCOMPARE(tables.size(), 31);
}

void TestSteelCatalogue::namesThePlugInUses_data()
{
    QTest::addColumn<QString>("uniqueId");
    QTest::addColumn<QString>("table");
    // Ids are given exactly as stored: with upper- or lower-case x, a decimal comma and a trailing
    // blank ("HD 260 x 54,1 "). "IPE A" ids live in the IPE table, not a table of their own.
    const struct { const char *uniqueId; const char *table; } rows[] = {
        {"HE 200 A", "HEA"}, {"HE 100 A", "HEA"}, {"HE 360 A", "HEA"}, {"IPN 160", "IPN"},
        {"IPE 80", "IPE"}, {"IPE 300", "IPE"}, {"IPE A 80", "IPE"}, {"IPE A 200", "IPE"},
        {"L 80 X 80 X 8", "LE"}, {"L 80 X 80 X 10", "LE"}, {"L 20 X 20 X 3", "LE"},
        {"L 80 X 40 X 6", "LU"}, {"L 100 X 50 X 8", "LU"}, {"CARRE 22X2.3", "CARRE"},
        {"CARRE 80X4", "CARRE"}, {"L 200x150x12", "UNA"}, {"L 100x100x10", "EQA"},
        {"HD 260 x 54,1 ", "HD"}, {"HP 200 x 43", "HP"}};
    for (const auto &row : rows)
        QTest::newRow(row.uniqueId) << row.uniqueId << row.table;
}

void TestSteelCatalogue::namesThePlugInUses()
{
    QFETCH(QString, uniqueId);
    QFETCH(QString, table);
    const auto it = std::find_if(m_catalogue.cbegin(), m_catalogue.cend(),
                                 [&](const auto &s) { return s->uniqueId() == uniqueId; });
    // A miss prints the id that was not found.
    QVERIFY2(it != m_catalogue.cend(), qPrintable(uniqueId));
    QCOMPARE((*it)->libraryTable(), table);
}

void TestSteelCatalogue::hp360SeriesIsTheEuropeanOne()
{
    QStringList series;
    for (const auto &s : m_catalogue) {
        // The blank after "360" keeps only ids whose size is exactly 360. Comparing with a list
        // checks both which six entries there are and their catalogue order.
        if (s->libraryTable() == QLatin1String("HP") && s->uniqueId().startsWith(QLatin1String("HP 360 ")))
            series << s->uniqueId();
    }
    QCOMPARE(series, QStringList({"HP 360 x 84", "HP 360 x 109", "HP 360 x 133", "HP 360 x 152", "HP 360 x 174",
                                  "HP 360 x 180"}));
}

void TestSteelCatalogue::findSteelSection_data()
{
    QTest::addColumn<QString>("hostName");
    QTest::addColumn<QString>("uniqueId"); // empty: no entry
    QTest::newRow("HEA") << "HEA 200" << "HE 200 A";
    QTest::newRow("HEB") << "HEB 300" << "HE 300 B";
    QTest::newRow("HEM") << "HEM 1000" << "HE 1000 M";
    QTest::newRow("IPE") << "IPE 300" << "IPE 300";
    QTest::newRow("IPE heavy") << "IPE 750x137" << "IPE 750 x 137";
    QTest::newRow("IPEA") << "IPEA 200" << "IPE A 200";
    QTest::newRow("INP") << "INP 160" << "IPN 160";
    QTest::newRow("UNP") << "UNP 200" << "UPN 200";
    QTest::newRow("UPE") << "UPE 160" << "UPE 160";
    // QRO and RO names become CARRE and ROND ids with an upper-case X, keeping the decimal point:
    // "QRO 22x2.3" finds "CARRE 22X2.3".
    QTest::newRow("QRO") << "QRO 80x4" << "CARRE 80X4";
    QTest::newRow("QRO decimal") << "QRO 22x2.3" << "CARRE 22X2.3";
    QTest::newRow("RO") << "RO 48.3x2.6" << "ROND 48.3X2.6";
    // LNP a.t expands to the equal angle "L a X a X t". LNPL a.b.t keeps both legs, so 80.40.6
    // finds "L 80 X 40 X 6".
    QTest::newRow("LNP") << "LNP 80.8" << "L 80 X 80 X 8";
    QTest::newRow("LNP lower") << "LNP 80.10" << "L 80 X 80 X 10";
    QTest::newRow("LNPL") << "LNPL 80.40.6" << "L 80 X 40 X 6";
    // UKA with one x is read as leg x thickness with equal legs: 90x12 finds the BS id "L
    // 90x90x12", in its lower-case spelling.
    QTest::newRow("UKA one x") << "UKA 90x12" << "L 90x90x12";
    // A British angle shares its key with the European angle of the same size, listed first.
    QTest::newRow("UKA two x") << "UKA 200x150x12" << "L 200 X 150 X 12";
    // 100x10 expands to 100x100x10 and returns the EN entry "L 100 X 100 X 10", although the BS id
    // "L 100x100x10" also exists in EQA.
    QTest::newRow("UKA one x, European first") << "UKA 100x10" << "L 100 X 100 X 10";
    // A UKA name with two x that matches no entry, or with no x at all, finds nothing.
    QTest::newRow("UKA two x, unknown") << "UKA 100x10x8" << "";
    QTest::newRow("UKA no x") << "UKA 100" << "";
    QTest::newRow("UKB") << "UKB 533x210x92" << "UB 533x210x92";
    QTest::newRow("UKC") << "UKC 203x203x46" << "UC 203x203x46";
    QTest::newRow("UKPFC") << "UKPFC 300x100x46" << "PFC 300x100x46";
    QTest::newRow("RSJ") << "RSJ 254x203x82" << "J 254x203x82";
    QTest::newRow("CHS") << "CHS 219.1x8" << "CHS 219.1x8";
    QTest::newRow("SHS") << "SHS 100x100x5" << "SHS 100x100x5";
    // The point in the host name still finds an id spelled with a comma and a trailing blank, so
    // matching is not on the raw id text.
    QTest::newRow("HD") << "HD 260x54.1" << "HD 260 x 54,1 ";
    // The failing rows show the rules. A blank must follow the family, and a leading blank fails.
    // "1/2" and non-exported families fail, and family codes are case-sensitive. An unknown size
    // or an empty name also finds nothing.
    QTest::newRow("no blank") << "HEA200" << "";
    QTest::newRow("blank first") << " HEA 200" << "";
    QTest::newRow("half profile") << "1/2 HEB 300" << "";
    QTest::newRow("not exported") << "T-Stahl 50" << "";
    QTest::newRow("unknown family") << "XYZ 10" << "";
    QTest::newRow("family case") << "Hea 200" << "";
    QTest::newRow("unknown size") << "HEA 210" << "";
    QTest::newRow("empty") << "" << "";
}

void TestSteelCatalogue::findSteelSection()
{
    QFETCH(QString, hostName);
    QFETCH(QString, uniqueId);
    // The scan result is checked against the expected id, and the index must return the same
    // pointer on every row, including null on the misses.
    const EskolSteelSection *section = ::findSteelSection(m_catalogue, hostName);
    QCOMPARE(section ? section->uniqueId() : QString(), uniqueId);
    QCOMPARE(::findSteelSection(m_index, hostName), section);
}

void TestSteelCatalogue::unknownFamiliesJoinTheMap_data()
{
    QTest::addColumn<bool>("indexed");
    QTest::newRow("scan") << false;
    QTest::newRow("index") << true;
}

void TestSteelCatalogue::unknownFamiliesJoinTheMap()
{
    QFETCH(bool, indexed);
    // Reloaded so that neither "XYZ" nor "1/2" is a key before the look-ups.
    QVERIFY(loadSteelSectionMap());
    QVERIFY(!steelFamilyMap().contains(QStringLiteral("XYZ")));
    // A failed look-up still changes the shared map. After these two calls both "XYZ" and "1/2"
    // are keys, the family being the text before the first blank.
    QVERIFY(!lookUp(indexed, QStringLiteral("XYZ 10")));
    QVERIFY(!lookUp(indexed, QStringLiteral("1/2 HEB 300")));
    const SteelFamilyRule added = steelFamilyMap().value(QStringLiteral("XYZ"));
    QVERIFY(steelFamilyMap().contains(QStringLiteral("XYZ")));
    QVERIFY(steelFamilyMap().contains(QStringLiteral("1/2")));
    // An added family is not exported, has type EN and has empty table and prefix, so it keeps
    // failing later look-ups.
    QVERIFY(!added.exported);
    QCOMPARE(added.type, QStringLiteral("EN"));
    QCOMPARE(added.table, QString());
    QCOMPARE(added.prefixe, QString());
    // 40 loaded families plus the two added ones.
    QCOMPARE(steelFamilyMap().size(), 42);
    // Reloading forgets them.
    QVERIFY(loadSteelSectionMap());
    QCOMPARE(steelFamilyMap().size(), 40);
}

void TestSteelCatalogue::indexAnswersAsTheScan()
{
    // Every catalogue name as it is spelled, as the host would spell it under every family
    // code, and with its family text taken for a host family.
    QStringList names;
    for (const auto &s : m_catalogue) {
        names << s->uniqueId() << s->key() << s->libraryTable() + QLatin1Char(' ') + s->uniqueId();
        // Family codes 0 to 13 include every code the hostProfileName rows use, so each id is
        // spelled every way the host could.
        for (int family = 0; family <= 13; ++family)
            names << ::hostProfileName(family, s->uniqueId());
    }
    // The map is reloaded before the index pass and again before the scan pass, so each pass
    // starts from the same 40 families. The families each pass adds are compared afterwards.
    QVERIFY(loadSteelSectionMap());
    QVector<const EskolSteelSection *> indexed;
    for (const QString &name : qAsConst(names))
        indexed.append(::findSteelSection(m_index, name));
    // Snapshot of the keys after the index pass, before the reload wipes the additions.
    const QStringList familiesByIndex = steelFamilyMap().keys();
    QVERIFY(loadSteelSectionMap());
    int found = 0;
    for (int i = 0; i < names.size(); ++i) {
        const EskolSteelSection *scanned = ::findSteelSection(m_catalogue, names.at(i));
        // Pointer equality per name, so both look-ups must also agree on which duplicate or which
        // miss they return.
        QCOMPARE(indexed.at(i), scanned);
        found += scanned ? 1 : 0;
    }
    // More than 1000 hits, so the agreement is not met merely by both returning null.
    QVERIFY(found > 1000);
    // Both look-ups add the families the map does not know, and the same ones.
    QCOMPARE(familiesByIndex, steelFamilyMap().keys());
    QVERIFY(familiesByIndex.size() > 40);
    // Restores the loaded map of 40 for the tests that follow.
    QVERIFY(loadSteelSectionMap());
}

void TestSteelCatalogue::hostProfileName_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("uniqueId");
    QTest::addColumn<QString>("hostName");
    // HD loses the blanks around x and the trailing blank but keeps the comma.
    QTest::newRow("HD with comma") << 0 << "HD 260 x 54,1 " << "HD 260x54,1";
    QTest::newRow("HD whole") << 0 << "HD 400 x 1086 " << "HD 400x1086";
    // An HE id becomes family, then letter, then size, with a trailing blank: "HE 200 A" becomes
    // "HEA 200 ".
    QTest::newRow("HEA") << 2 << "HE 200 A" << "HEA 200 ";
    QTest::newRow("HEB") << 4 << "HE 300 B" << "HEB 300 ";
    QTest::newRow("HEM") << 6 << "HE 1000 M" << "HEM 1000 ";
    QTest::newRow("IPE A") << 9 << "IPE A 80" << "IPEA 80";
    // "IPE A" becomes "IPEA". "IPE O" drops the O, and an upper-case X becomes a spaced lower-case
    // x.
    QTest::newRow("IPE O") << 9 << "IPE O 400" << "IPE 400";
    QTest::newRow("IPE heavy") << 9 << "IPE 750 X 137" << "IPE 750 x 137";
    // The inverse of findSteelSection's angle expansion. LE keeps one leg ("L 80 X 80 X 8" becomes
    // "LNP 80.8"), while LU keeps both legs in their order.
    QTest::newRow("LE") << 11 << "L 80 X 80 X 8" << "LNP 80.8";
    QTest::newRow("LE 10") << 11 << "L 80 X 80 X 10" << "LNP 80.10";
    QTest::newRow("LU") << 12 << "L 80 X 40 X 6" << "LNPL 80.40.6";
    QTest::newRow("LU reversed legs") << 12 << "L 100 X 50 X 8" << "LNPL 100.50.8";
    // Ids that do not split on their blanks as expected are returned unchanged. So are HP with
    // code 8, code 13, an id without a blank and an id with a leading blank.
    QTest::newRow("LE not three parts") << 11 << "L 80X80X8" << "L 80X80X8";
    QTest::newRow("HP unchanged") << 8 << "HP 200 x 43" << "HP 200 x 43";
    QTest::newRow("code 13") << 13 << "HE 200 A" << "HE 200 A";
    QTest::newRow("no blank") << 2 << "HE200A" << "HE200A";
    QTest::newRow("blank first") << 2 << " HE 200 A" << " HE 200 A";
}

void TestSteelCatalogue::hostProfileName()
{
    QFETCH(int, family);
    QFETCH(QString, uniqueId);
    QFETCH(QString, hostName);
    QCOMPARE(::hostProfileName(family, uniqueId), hostName);
}

void TestSteelCatalogue::hostNamesFindTheirProfile()
{
    // The host spelling of a catalogue profile leads back to that profile.
    const QMap<QString, int> families = {{QStringLiteral("HEA"), 2}, {QStringLiteral("HEB"), 4},
                                         {QStringLiteral("HEM"), 6}, {QStringLiteral("LE"), 11},
                                         {QStringLiteral("LU"), 12}};
    int checked = 0;
    for (const auto &s : m_catalogue) {
        // -1 marks entries of any table outside these five, which the loop then skips.
        const int family = families.value(s->libraryTable(), -1);
        // Ids holding a decimal point are skipped, so only point-free ids must make the round
        // trip.
        if (family < 0 || s->uniqueId().contains(QLatin1Char('.')))
            continue;
        const QString host = ::hostProfileName(family, s->uniqueId());
        // The host spelling must lead back to this very entry, not just to one with an equal id.
        QCOMPARE(::findSteelSection(m_catalogue, host), s.get());
        ++checked;
    }
    // More than 250 entries checked, so the loop cannot pass with nothing tested.
    QVERIFY(checked > 250);
}

void TestSteelCatalogue::loadingTwiceDoublesEntries()
{
    SteelSectionList twice;
    QVERIFY(loadSteelSections(twice));
    // Loading into a list that already holds entries appends to it: 2 × 1330 = 2660.
    QVERIFY(loadSteelSections(twice));
    QCOMPARE(int(twice.size()), 2660);
    const EskolSteelSection *found = ::findSteelSection(twice, QStringLiteral("HEA 200"));
    QVERIFY(found);
    QCOMPARE(found->uniqueId(), QStringLiteral("HE 200 A"));
    const auto first = std::find_if(twice.cbegin(), twice.cend(),
                                    [found](const auto &s) { return s.get() == found; });
    // The hit lies among the first 1330 entries, so a scan returns the earlier of two duplicates.
    QVERIFY(first - twice.cbegin() < 1330);
    // An index built over the doubled list must return that same first copy.
    QCOMPARE(::findSteelSection(SteelSectionIndex(twice), QStringLiteral("HEA 200")), found);
}

namespace {

// The shortest of a few runs, in microseconds: what the work costs when the machine lets it run.
qint64 shortestRun(const std::function<void()> &work)
{
    // Keeping the minimum of five runs means one run slowed by other load on the machine does not
    // count.
    constexpr int kRuns = 5;
    // Starting at the largest qint64 lets the first run always replace it.
    qint64 shortest = std::numeric_limits<qint64>::max();
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        // Integer division turns nanoseconds into whole microseconds, truncating: 2999 ns counts
        // as 2 us.
        shortest = std::min(shortest, timer.nsecsElapsed() / 1000);
    }
    return shortest;
}

QStringList uniqueIds(const SteelSectionList &catalogue)
{
    QStringList ids;
    for (const auto &s : catalogue)
        ids << s->uniqueId();
    return ids;
}

QByteArray catalogueFile(const QByteArray &sections)
{
    // Wraps the given <sec> elements in the catalogue root. Callers join several section()
    // results.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><iSteelSections>" + sections + "</iSteelSections>";
}

QByteArray section(const QByteArray &table, const QByteArray &uniqueId)
{
    // One entry with only table, id, material and library. The id is pasted in as is, so it must
    // hold no quote.
    return "<sec LibraryTable=\"" + table + "\" UniqueId=\"" + uniqueId + "\" SectionMaterial=\"Steel\" LibraryName=\"EN\"/>";
}

QByteArray familyMapFile(const QByteArray &exported, const QByteArray &prefixe)
{
    // A one-family map whose element text "QRS" is the family code, with the Export and Prefixe
    // attributes varying per test.
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><SteelSectionsMap><IdObject Type=\"EN\" Export=\"" + exported
        + "\" Prefixe=\"" + prefixe + "\">QRS</IdObject></SteelSectionsMap>";
}

} // namespace

// Every window opens a session, and every study of it loads the map and the catalogue again:
// once they were read, a load costs a fraction of parsing them.
void TestSteelCatalogue::loadingAgainCostsAFractionOfTheParse()
{
    // Baseline: parsing both embedded resources into documents, without building any entries.
    const qint64 parse = shortestRun([] {
        XmlDocument map;
        XmlDocument sections;
        QVERIFY(readXmlFile(QStringLiteral(":/Main/SteelMap"), map));
        QVERIFY(readXmlFile(QStringLiteral(":/Main/SteelSection"), sections));
    });
    // A first full load outside the timing, so the timed runs measure loading again.
    QVERIFY(loadSteelSectionMap());
    SteelSectionList first;
    QVERIFY(loadSteelSections(first));
    const qint64 load = shortestRun([] {
        SteelSectionList catalogue;
        QVERIFY(loadSteelSectionMap());
        QVERIFY(loadSteelSections(catalogue));
        QCOMPARE(int(catalogue.size()), 1330);
    });
    qInfo("parse %lld us, load again %lld us", parse, load);
    // The repeat load must take under a third of one parse. With parse 9000 us, a load of up to
    // 2999 us passes, since 2999 × 3 = 8997.
    constexpr qint64 kAtMostOneThird = 3;
    QVERIFY2(load * kAtMostOneThird < parse, qPrintable(QStringLiteral("%1 us of %2 us").arg(load).arg(parse)));
    // The catalogue loaded again is the one first loaded, in new entries.
    SteelSectionList again;
    QVERIFY(loadSteelSections(again));
    QCOMPARE(uniqueIds(again), uniqueIds(first));
    // Same ids but different objects: each load gives the caller new entries.
    QVERIFY(again.front().get() != first.front().get());
    // Repeated loads do not grow the map.
    QCOMPARE(steelFamilyMap().size(), 40);
}

// A catalogue that is a file may change between two loads: each load gives what the file holds
// then, in entries of the caller's own.
void TestSteelCatalogue::catalogueFileReadAgainOnceChanged()
{
    // The folder and the file in it go away when the test ends.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("SteelSection.xml"));
    QVERIFY(writeFileContent(path, catalogueFile(section("IPE", "IPE 100") + section("HEA", "HE 100 A"))));
    SteelSectionList first;
    QVERIFY(loadSteelSections(first, path));
    QCOMPARE(uniqueIds(first), (QStringList{"IPE 100", "HE 100 A"}));
    SteelSectionList second;
    QVERIFY(loadSteelSections(second, path));
    QCOMPARE(uniqueIds(second), uniqueIds(first));
    QVERIFY(second.front().get() != first.front().get());
    // Clearing the first list must leave the second list's entries usable.
    first.clear();
    // The key drops the blank from the id: "IPE 100" gives "IPE100".
    QCOMPARE(second.front()->key(), QStringLiteral("IPE100"));

    // The same size, another profile: the file is read again, not its size or time.
    QVERIFY(writeFileContent(path, catalogueFile(section("IPE", "IPE 200") + section("HEA", "HE 100 A"))));
    SteelSectionList changed;
    QVERIFY(loadSteelSections(changed, path));
    QCOMPARE(uniqueIds(changed), (QStringList{"IPE 200", "HE 100 A"}));
    QVERIFY(::findSteelSection(changed, QStringLiteral("IPE 200")));
    QVERIFY(!::findSteelSection(changed, QStringLiteral("IPE 100")));

    // A file no longer there, or no longer XML, is not read from what was read before: the
    // catalogue stays as it was.
    QVERIFY(writeFileContent(path, catalogueFile(section("IPE", "IPE 300")).chopped(3)));
    // A failed load leaves the list as it was; it is neither cleared nor appended to.
    QVERIFY(!loadSteelSections(changed, path));
    QCOMPARE(uniqueIds(changed), (QStringList{"IPE 200", "HE 100 A"}));
    QVERIFY(QFile::remove(path));
    QVERIFY(!loadSteelSections(changed, path));
    QCOMPARE(int(changed.size()), 2);
    // Written again as it was first, it is read as it is now.
    QVERIFY(writeFileContent(path, catalogueFile(section("IPE", "IPE 200") + section("HEA", "HE 100 A"))));
    SteelSectionList restored;
    QVERIFY(loadSteelSections(restored, path));
    QCOMPARE(uniqueIds(restored), (QStringList{"IPE 200", "HE 100 A"}));
    // The embedded catalogue is its own.
    SteelSectionList embedded;
    // Loading without a path reads the embedded catalogue, untouched by the file loads.
    QVERIFY(loadSteelSections(embedded));
    QCOMPARE(int(embedded.size()), 1330);
}

void TestSteelCatalogue::familyMapFileReadAgainOnceChanged()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("SteelMap.xml"));
    QVERIFY(writeFileContent(path, familyMapFile("True", "QR")));
    QVERIFY(loadSteelSectionMap(path));
    QCOMPARE(steelFamilyMap().keys(), QStringList{"QRS"});
    // The key is the prefix followed by the size without its blank: with prefix "QR", "QRS 10"
    // gives "QR10". A miss gives an empty optional.
    QCOMPARE(steelSectionKey(QStringLiteral("QRS 10")), std::optional<QString>(QStringLiteral("QR10")));
    // A look-up of a family the map lacks adds it; a load forgets it.
    QVERIFY(!steelSectionKey(QStringLiteral("XYZ 10")));
    // The one family from the file plus the added "XYZ".
    QCOMPARE(steelFamilyMap().size(), 2);
    QVERIFY(loadSteelSectionMap(path));
    QCOMPARE(steelFamilyMap().keys(), QStringList{"QRS"});

    QVERIFY(writeFileContent(path, familyMapFile("True", "QT")));
    QVERIFY(loadSteelSectionMap(path));
    QCOMPARE(steelSectionKey(QStringLiteral("QRS 10")), std::optional<QString>(QStringLiteral("QT10")));
    // With Export "Nein" the family is not exported, so the same name now yields no key.
    QVERIFY(writeFileContent(path, familyMapFile("Nein", "QT")));
    QVERIFY(loadSteelSectionMap(path));
    QVERIFY(!steelSectionKey(QStringLiteral("QRS 10")));

    // A file no longer there leaves the map empty.
    QVERIFY(QFile::remove(path));
    // Unlike the catalogue, a failed map load does not keep the old map.
    QVERIFY(!loadSteelSectionMap(path));
    QVERIFY(steelFamilyMap().isEmpty());
    // Restores the embedded map of 40 for any later test.
    QVERIFY(loadSteelSectionMap());
    QCOMPARE(steelFamilyMap().size(), 40);
}

QTEST_GUILESS_MAIN(TestSteelCatalogue)
#include "tst_steelcatalogue.moc"
