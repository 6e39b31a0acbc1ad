// Basic load cases and the combination sets: compatibility, the enumeration of combinations
// with their factors, the accidental, fire and seismic sets, names by type and language, and XML.

#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/InterfaceLanguage.h"
#include "model/BasicCase.h"
#include "model/LinearCombinationCase.h"
#include "model/LinearCombinationCaseELU_ACC.h"
#include "model/LinearCombinationCaseELU_FIRE.h"
#include "model/LinearCombinationCaseELU_SEISM.h"
#include "model/LoadCaseDefinition.h"
#include "model/LoadGeneral.h"
#include "model/LoadMapSet.h"
#include "model/LoadNatures.h"
#include "model/LoadVolume.h"
#include "model/StudyScope.h"
#include "support/DomText.h"
#include "support/TestLanguage.h"

#include <QStandardPaths>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// The load objects of a small study: one set, its tables and its basic case per call of add().
class LoadScheme
{
public:
    // The flag is handed to every BasicCase that add() builds. roofExploitation shows that it
    // decides whether roof cases combine with snow and wind.
    explicit LoadScheme(bool handWandS = false) : m_handWandS(handWandS) { }

    // Builds one set, its tables and one basic case. Basic case ids run from 0 in call order, so a
    // case's id in the combination strings equals its position among the add() calls. The fourth
    // LoadGeneral argument is the altitude, as in swissSnowFactorsAtEveryMetre, so every case here
    // sits at 1500 m.
    BasicCase *add(int nature, int category, int number = 0, bool eurocode = true)
    {
        // The set name is left empty, and the number tells cases of one nature apart, as W1 and W2
        // below.
        m_sets.push_back(std::make_unique<LoadMapSet>(nature, category, QString(), number));
        LoadMapSet *set = m_sets.back().get();
        // Only permanent cases (nature 0) get a LoadVolume table, added before the general table.
        if (nature == 0)
            addTable(set, std::make_unique<LoadVolume>(19, 0.0, true));
        addTable(set, std::make_unique<LoadGeneral>(nature, category, eurocode, 1500.0));
        m_basic.push_back(std::make_unique<BasicCase>(set, m_handWandS));
        m_cases.append(m_basic.back().get());
        return m_basic.back().get();
    }
    // Basic cases in add() order, followed by anything passed to append().
    const QVector<LoadCase *> &cases() const { return m_cases; }
    // Adds a case this object does not own, such as an earlier combination set in
    // earlierSetsAreNotCombined.
    void append(LoadCase *c) { m_cases.append(c); }

private:
    // The set receives a raw pointer while ownership stays here.
    void addTable(LoadMapSet *set, std::unique_ptr<LoadTable> table)
    {
        set->addLoadTable(table.get());
        m_tables.push_back(std::move(table));
    }

    // Declared in this order so that members are destroyed in reverse: cases go before the sets
    // they point at, and sets before the tables they hold.
    bool m_handWandS;
    std::vector<std::unique_ptr<LoadTable>> m_tables;
    std::vector<std::unique_ptr<LoadMapSet>> m_sets;
    std::vector<std::unique_ptr<BasicCase>> m_basic;
    QVector<LoadCase *> m_cases;
};

// Permanent G (0), snow S (1), wind W1 (2) and W2 (3).
void addSnowAndWind(LoadScheme &scheme)
{
    scheme.add(0, 0);
    scheme.add(3, 9);
    scheme.add(2, 0, 1);
    scheme.add(2, 0, 2);
}

// The case writes itself as the first child of a fresh root, and that child is returned. The
// document must outlive the returned element.
XmlElement written(XmlDocument &document, LoadCase &c)
{
    XmlElement root = document.createElement(QStringLiteral("root"));
    document.appendChild(root);
    c.writeXml(document, root);
    return root.firstChildElement();
}

// Each combination as "id:factor id:factor ...".
QStringList combinationsOf(LoadCase &c)
{
    XmlDocument document;
    const XmlElement set = written(document, c);
    QStringList list;
    for (XmlElement comb = set.firstChildElement(QStringLiteral("Combination")); !comb.isNull();
         comb = comb.nextSiblingElement(QStringLiteral("Combination"))) {
        QStringList pairs;
        for (XmlElement pair = comb.firstChildElement(); !pair.isNull();
             pair = pair.nextSiblingElement())
            pairs << pair.attribute(QStringLiteral("CaseSetId")) + QLatin1Char(':') + pair.text();
        list << pairs.join(QLatin1Char(' '));
    }
    return list;
}

// The header of a combination set, without its combinations.
QString headerOf(LoadCase &c)
{
    XmlDocument document;
    XmlElement set = written(document, c);
    while (!set.lastChildElement(QStringLiteral("Combination")).isNull())
        set.removeChild(set.lastChildElement(QStringLiteral("Combination")));
    return canonicalXml(set);
}

// Gives the largest number of pairs in any combination, or 0 for an empty list.
int maxPairs(const QStringList &combinations)
{
    int most = 0;
    for (const QString &c : combinations)
        most = qMax(most, int(c.split(QLatin1Char(' ')).size()));
    return most;
}

// Compares only the id before the colon, so looking for "3" does not match "13" or a factor of 3.
bool anyHolds(const QStringList &combinations, const QString &caseId)
{
    for (const QString &c : combinations) {
        for (const QString &pair : c.split(QLatin1Char(' ')))
            if (pair.section(QLatin1Char(':'), 0, 0) == caseId)
                return true;
    }
    return false;
}

} // namespace

class TestLoadCases : public QObject
{
    Q_OBJECT

private slots:
    // Redirects Qt's standard writable locations to test directories for the whole run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { StudyScope::resetCounters(); }
    // Removes any language installed by translatedNames, so later tests see the default names.
    void cleanup() { m_language.remove(); }

    void basicCaseFromSet()
    {
        LoadScheme scheme;
        scheme.add(0, 0);
        // The second case built, so its id is 1. Its name "Normal wind 2" and shortcut "W2" come
        // from nature 2 and number 2.
        BasicCase *wind = scheme.add(2, 0, 2);
        QCOMPARE(wind->getId(), 1);
        QCOMPARE(wind->getNature(), 2);
        XmlDocument document;
        QCOMPARE(canonicalXml(written(document, *wind)),
            QStringLiteral("<BasicCaseSet Id=\"1\" Name=\"Normal wind 2\" Shortcut=\"W2\" "
                           "Nature=\"2\"><IdPropMapSet>1</IdPropMapSet>"
                           "<IdBCMapSet>1</IdBCMapSet><IdLoadMapSet>2</IdLoadMapSet>"
                           "</BasicCaseSet>"));
    }

    // Every whole metre from 0 to 4000 m gives the exact hundredths of 1 - limit / altitude
    // (75 m: psi0 0.20, 1250 m: psi2 0.20), worked out here in whole numbers.
    void swissSnowFactorsAtEveryMetre()
    {
        // Limits in metres below which each factor is 0: 60 for psi0, 250 for psi1 and 1000 for
        // psi2.
        const struct { int which; int limit; } factors[] = {
            {PsiChoice::psi0, 60}, {PsiChoice::psi1, 250}, {PsiChoice::psi2, 1000}};
        QStringList wrong;
        for (int metres = 0; metres <= 4000; ++metres) {
            const LoadGeneral snow(LoadNature::snow, LoadCategory::snowUpTo1000, false, metres);
            for (const auto &factor : factors) {
                // Integer division truncates, so at 61 m psi0 is 100 * 1 / 61 = 1, that is 0.01.
                // At 0 m the test 0 > limit fails, which also keeps the division away from zero.
                const int hundredths = metres > factor.limit ? 100 * (metres - factor.limit) / metres : 0;
                // The altitude is the fourth constructor argument, so each metre builds its own
                // LoadGeneral.
                const double found = snow.termFactor(1.0, factor.which);
                // An exact comparison: termFactor must give the same double as hundredths / 100.0.
                if (found != hundredths / 100.0)
                    wrong << QStringLiteral("%1 m psi%2: %3").arg(metres).arg(factor.which).arg(found);
            }
        }
        // Mismatches are collected and compared at the end, so a failure lists every wrong metre
        // at once.
        QCOMPARE(wrong, QStringList());
    }

    void basicCaseFromRecord()
    {
        LoadMapSet set(3, 9, QStringLiteral("Neige toiture"), 0);
        LoadCaseDefinition record;
        record.caseSetId = 12;
        record.nature = 3;
        record.category = 9;
        record.shortcut = QStringLiteral("Sn");
        LoadGeneral general(record);
        set.addLoadTable(&general);
        {
            // The id and shortcut come from the record, while the name comes from the set.
            BasicCase c(&set, record);
            QCOMPARE(c.getId(), 12);
            QCOMPARE(c.name(), QStringLiteral("Neige toiture"));
            QCOMPARE(c.shortcut(), QStringLiteral("Sn"));
            QVERIFY(!c.handWandS());
            QCOMPARE(c.loadProperties(), &general);
            QCOMPARE(StudyScope::loadCaseCount.value(), 1);
        }
        QCOMPARE(StudyScope::loadCaseCount.value(), 0);
    }

    // Permanent G (0), snow S (1), wind W1 (2) and W2 (3): the fundamental set lists every
    // combination once with 1.35 and once with 1.0 on the permanent case.
    void fundamentalCombinations()
    {
        LoadScheme scheme;
        addSnowAndWind(scheme);
        LinearCombinationCase set(0, scheme.cases(), 3, false);
        // %1 stands for the permanent factor. Each variable case leads at 1.5, and its
        // accompanying cases follow. The factors 0.75 and 0.9 are 1.5 times 0.5 and 0.6, the same
        // rule that gives 1.05 for floor A with psi0 0.7 further down. W1 and W2 never appear
        // together.
        const QStringList pass = {
            QStringLiteral("0:%1"),
            QStringLiteral("0:%1 1:1.5"),
            QStringLiteral("0:%1 1:1.5 2:0.9"),
            QStringLiteral("0:%1 1:1.5 3:0.9"),
            QStringLiteral("0:%1 2:1.5"),
            QStringLiteral("0:%1 2:1.5 1:0.75"),
            QStringLiteral("0:%1 3:1.5"),
            QStringLiteral("0:%1 3:1.5 1:0.75"),
        };
        QStringList expected;
        // The whole pass is listed first with 1.35 and then again with 1.
        for (const QString &c : pass)
            expected << c.arg(QStringLiteral("1.35"));
        for (const QString &c : pass)
            expected << c.arg(QStringLiteral("1"));
        QCOMPARE(combinationsOf(set), expected);
    }

    void serviceabilityCombinations_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("instantaneous: no permanent pair")
            << 4
            << QStringList{"1:1", "1:1 2:0.6", "1:1 3:0.6", "2:1", "2:1 1:0.5", "3:1", "3:1 1:0.5"};
        QTest::newRow("final deformations")
            << 5
            << QStringList{"0:1", "0:1 1:1", "0:1 1:1 2:0.6", "0:1 1:1 3:0.6", "0:1 2:1",
                   "0:1 2:1 1:0.5", "0:1 3:1", "0:1 3:1 1:0.5"};
    }
    void serviceabilityCombinations()
    {
        QFETCH(int, type);
        QFETCH(QStringList, expected);
        LoadScheme scheme;
        addSnowAndWind(scheme);
        LinearCombinationCase set(type, scheme.cases(), 3, false);
        QCOMPARE(combinationsOf(set), expected);
    }

    void onlyPermanentCases()
    {
        LoadScheme scheme;
        scheme.add(0, 0);
        scheme.add(0, 0);
        LinearCombinationCase fundamental(0, scheme.cases(), 3, false);
        // Two permanent cases are never combined with each other: each appears alone at 1.35 and
        // then at 1.
        QCOMPARE(combinationsOf(fundamental), QStringList({"0:1.35", "1:1.35", "0:1", "1:1"}));
        // The fifth argument false selects the SIA factors. The lower permanent factor becomes
        // 0.8, as the rows of namesAndFactorsByType also show.
        LinearCombinationCase swiss(0, scheme.cases(), 3, false, false);
        QCOMPARE(combinationsOf(swiss), QStringList({"0:1.35", "1:1.35", "0:0.8", "1:0.8"}));
        LinearCombinationCase instantaneous(4, scheme.cases(), 3, false);
        // Instantaneous sets drop the permanent case, so with no variable case there is nothing to
        // write.
        QVERIFY(combinationsOf(instantaneous).isEmpty());
    }

    // Permanent, floor A (psi0 0.7, psi1 0.5, psi2 0.3), snow at 1000 m or more, wind, thermal.
    void accompanyingActions_data()
    {
        QTest::addColumn<int>("nbVariable");
        QTest::addColumn<int>("count");
        // Per permanent factor: G alone, 4 leading cases, each with 3 first accompanying cases,
        // then the pairs and the triple of the other 3 above the first in id order.
        QTest::newRow("one") << 1 << 2 * (1 + 4 + 4 * 3);
        QTest::newRow("two") << 2 << 2 * (1 + 4 + 4 * 3 + 4 * 3);
        QTest::newRow("three") << 3 << 2 * (1 + 4 + 4 * 3 + 4 * 3 + 4 * 1);
    }
    void accompanyingActions()
    {
        QFETCH(int, nbVariable);
        QFETCH(int, count);
        LoadScheme scheme;
        scheme.add(0, 0);
        scheme.add(1, 1);
        scheme.add(3, 10);
        scheme.add(2, 0, 1);
        scheme.add(4, 0);
        // nbVariable caps how many accompanying cases join a leading case.
        LinearCombinationCase set(0, scheme.cases(), nbVariable, false);
        const QStringList combinations = combinationsOf(set);
        QCOMPARE(combinations.size(), count);
        // The longest combination holds G, the leading case and nbVariable accompanying cases.
        QCOMPARE(maxPairs(combinations), 2 + nbVariable);
        QStringList distinct = combinations;
        // removeDuplicates returns how many entries it dropped, so 0 means every combination is
        // distinct.
        QCOMPARE(distinct.removeDuplicates(), 0);
        if (nbVariable == 3)
            QVERIFY(combinations.contains(QStringLiteral("0:1.35 2:1.5 1:1.05 3:0.9 4:0.9")));
    }

    void sameNatureAndCategoryNeverMeet()
    {
        LoadScheme scheme;
        scheme.add(0, 0);
        BasicCase *s1 = scheme.add(3, 9);
        BasicCase *s2 = scheme.add(3, 9, 2);
        BasicCase *s3 = scheme.add(3, 10, 3);
        BasicCase *wind = scheme.add(2, 0, 1);
        // Cases of the same nature and category are not compatible, while a different category or
        // nature is. A case is not compatible with itself or with null.
        QVERIFY(!s1->isCompatible(s2, 0));
        QVERIFY(s1->isCompatible(s3, 0));
        QVERIFY(s1->isCompatible(wind, 0));
        QVERIFY(!s1->isCompatible(s1, 0));
        QVERIFY(!s1->isCompatible(nullptr, 0));
        LinearCombinationCase set(0, scheme.cases(), 3, false);
        // Cases 1 and 2 are the two snow cases of category 9. The leading space keeps a match from
        // being a factor fragment.
        for (const QString &c : combinationsOf(set))
            QVERIFY2(!(c.contains(QStringLiteral(" 1:")) && c.contains(QStringLiteral(" 2:"))),
                qPrintable(c));
    }

    void roofExploitation_data()
    {
        QTest::addColumn<bool>("handWandS");
        QTest::addColumn<bool>("withSnow");
        QTest::newRow("HandWandS off") << false << false;
        QTest::newRow("HandWandS on") << true << true;
    }
    void roofExploitation()
    {
        QFETCH(bool, handWandS);
        QFETCH(bool, withSnow);
        LoadScheme scheme(handWandS);
        scheme.add(0, 0);
        BasicCase *roof = scheme.add(1, 8);
        BasicCase *snow = scheme.add(3, 9);
        BasicCase *wind = scheme.add(2, 0, 1);
        // Compatibility with the roof case depends only on the handWandS flag and is checked both
        // ways.
        QCOMPARE(roof->isCompatible(snow, 0), withSnow);
        QCOMPARE(snow->isCompatible(roof, 0), withSnow);
        QCOMPARE(wind->isCompatible(roof, 0), withSnow);
        LinearCombinationCase set(0, scheme.cases(), 3, false);
        const QStringList combinations = combinationsOf(set);
        // The roof leads (psi0 0 never lets it accompany).
        QVERIFY(combinations.contains(QStringLiteral("0:1.35 1:1.5")));
        // Snow accompanies the leading roof at 0.75 only when the flag allows it.
        QCOMPARE(combinations.contains(QStringLiteral("0:1.35 1:1.5 2:0.75")), withSnow);
        QCOMPARE(combinations.contains(QStringLiteral("0:1.35 1:1.5 2:0.75 3:0.9")), withSnow);
        // A roof pair with a factor starting at 0 would mean the roof accompanying with psi0 0,
        // which never happens.
        for (const QString &c : combinations)
            QVERIFY2(!c.contains(QStringLiteral(" 1:0")), qPrintable(c));
    }

    void fireCombinations()
    {
        LoadScheme scheme;
        scheme.add(0, 0);
        scheme.add(1, 3); // psi1 0.7, psi2 0.6
        scheme.add(3, 9); // psi1 0.2, psi2 0
        LinearCombinationCaseELU_FIRE fire(scheme.cases(), 3, false);
        // Fire sets report combination type 2.
        QCOMPARE(fire.combinationType(), 2);
        // The leading case takes psi1 and the accompanying cases take psi2. Snow's psi2 of 0 keeps
        // it from ever following the floor case, whereas the floor follows leading snow at 0.6.
        QCOMPARE(combinationsOf(fire),
            QStringList({"0:1", "0:1 1:0.7", "0:1 2:0.2", "0:1 2:0.2 1:0.6"}));
    }

    // A seismic case only in the seismic set, an accidental case only in the accidental set.
    void seismicAndAccidentalSets_data()
    {
        // 0 is fundamental, 1 accidental, 2 fire and 3 seismic, matching the branches in the test
        // below.
        QTest::addColumn<int>("set");
        QTest::addColumn<QStringList>("expected");
        // G 0, floor C 1, snow 2 (psi2 0.2 above 1000 m), seismic 3, exceptional snow 4.
        const QStringList fundamentalPass
            = {"0:%1", "0:%1 1:1.5", "0:%1 1:1.5 2:1.05", "0:%1 2:1.5", "0:%1 2:1.5 1:1.05"};
        QStringList fundamental;
        for (const QString &c : fundamentalPass)
            fundamental << c.arg(QStringLiteral("1.35"));
        for (const QString &c : fundamentalPass)
            fundamental << c.arg(QStringLiteral("1"));
        QTest::newRow("fundamental") << 0 << fundamental;
        // The seismic case always sits at 1 beside G, with the other cases at their psi2.
        QTest::newRow("seismic") << 3
                                 << QStringList{"0:1 3:1", "0:1 3:1 1:0.6", "0:1 3:1 1:0.6 2:0.2",
                                        "0:1 3:1 2:0.2"};
        QTest::newRow("accidental")
            << 1 << QStringList{"0:1 4:1", "0:1 4:1 1:0.6", "0:1 4:1 1:0.6 2:0.2", "0:1 4:1 2:0.2"};
        // Snow of category 10 leads fire at 0.5 here, while snow of category 9 leads at 0.2 in
        // fireCombinations.
        QTest::newRow("fire") << 2
                              << QStringList{"0:1", "0:1 1:0.7", "0:1 1:0.7 2:0.2", "0:1 2:0.5",
                                     "0:1 2:0.5 1:0.6"};
    }
    void seismicAndAccidentalSets()
    {
        QFETCH(int, set);
        QFETCH(QStringList, expected);
        LoadScheme scheme;
        scheme.add(0, 0);
        scheme.add(1, 3);
        scheme.add(3, 10);
        scheme.add(5, 0);
        scheme.add(6, 0);
        std::unique_ptr<LinearCombinationCase> combinations;
        if (set == 1)
            combinations = std::make_unique<LinearCombinationCaseELU_ACC>(scheme.cases(), 3, false);
        else if (set == 2)
            combinations
                = std::make_unique<LinearCombinationCaseELU_FIRE>(scheme.cases(), 3, false);
        else if (set == 3)
            combinations
                = std::make_unique<LinearCombinationCaseELU_SEISM>(scheme.cases(), 3, false);
        else
            combinations = std::make_unique<LinearCombinationCase>(set, scheme.cases(), 3, false);
        const QStringList written = combinationsOf(*combinations);
        QCOMPARE(written, expected);
        // The seismic case (3) appears only in the seismic set, and the exceptional snow case (4)
        // only in the accidental set.
        QCOMPARE(anyHolds(written, QStringLiteral("3")), set == 3);
        QCOMPARE(anyHolds(written, QStringLiteral("4")), set == 1);
    }

    void earlierSetsAreNotCombined()
    {
        LoadScheme scheme;
        scheme.add(0, 0);
        scheme.add(2, 0, 1);
        LinearCombinationCase first(0, scheme.cases(), 3, false);
        // The first set joins the case list, yet the second set combines only the basic cases.
        scheme.append(&first);
        LinearCombinationCase second(5, scheme.cases(), 3, false);
        QCOMPARE(combinationsOf(second), QStringList({"0:1", "0:1 1:1"}));
    }

    void header_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("eurocode");
        QTest::addColumn<int>("idUFIN");
        QTest::addColumn<bool>("autoUpdate");
        QTest::addColumn<QString>("xml");
        QTest::newRow("fundamental")
            << 0 << true << -1 << false
            << "<LinearCombinationCaseSet Id=\"2\" Name=\"ELU-STR\" Shortcut=\"LC1\">"
               "<CombinationType>ELU-STR</CombinationType><CombinationMethod>ELU_STR_A</"
               "CombinationMethod>"
               "<IdPropMapSet>1</IdPropMapSet><IdBCMapSet>1</IdBCMapSet><IdGPhase1>-1</IdGPhase1>"
               "<IdUFIN>-1</IdUFIN><IsAutoUpdateLCs>False</IsAutoUpdateLCs><AutoFire>True</"
               "AutoFire>"
               "</LinearCombinationCaseSet>";
        // Type 12 with autoUpdate writes method NONE and keeps the given IdUFIN of 7.
        QTest::newRow("left to the analysis program")
            << 12 << true << 7 << true
            << "<LinearCombinationCaseSet Id=\"2\" Name=\"ELS-QPINST-Method1\" Shortcut=\"LC5\">"
               "<CombinationType>ELS-QPINST</CombinationType><CombinationMethod>NONE</"
               "CombinationMethod>"
               "<IdPropMapSet>1</IdPropMapSet><IdBCMapSet>1</IdBCMapSet><IdGPhase1>-1</IdGPhase1>"
               "<IdUFIN>7</IdUFIN><IsAutoUpdateLCs>True</IsAutoUpdateLCs><AutoFire>True</AutoFire>"
               "</LinearCombinationCaseSet>";
        QTest::newRow("Swiss frequent final deformations")
            << 6 << false << -1 << false
            << "<LinearCombinationCaseSet Id=\"2\" Name=\"ELS-UFIN (Final deformations - Frequent "
               "cases)\" Shortcut=\"LC6\"><CombinationType>ELS-UFIN</CombinationType>"
               "<CombinationMethod>ELS_UFIN_2</CombinationMethod>"
               "<IdPropMapSet>1</IdPropMapSet><IdBCMapSet>1</IdBCMapSet><IdGPhase1>-1</IdGPhase1>"
               "<IdUFIN>-1</IdUFIN><IsAutoUpdateLCs>False</IsAutoUpdateLCs><AutoFire>True</"
               "AutoFire>"
               "</LinearCombinationCaseSet>";
    }
    void header()
    {
        QFETCH(int, type);
        QFETCH(bool, eurocode);
        QFETCH(int, idUFIN);
        QFETCH(bool, autoUpdate);
        QFETCH(QString, xml);
        LoadScheme scheme;
        scheme.add(0, 0);
        scheme.add(3, 9);
        LinearCombinationCase set(type, scheme.cases(), 3, autoUpdate, eurocode, idUFIN);
        QCOMPARE(headerOf(set), xml);
        // With autoUpdate set, no combinations are written at all.
        QCOMPARE(combinationsOf(set).isEmpty(), autoUpdate);
    }

    void namesAndFactorsByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("eurocode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("typeText");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("factors"); // gammaG gammaGInf gammaQ
        const bool ec = true;
        const bool sia = false;
        QTest::newRow("0 EC") << 0 << ec << "ELU-STR" << "LC1" << "ELU-STR" << "ELU_STR_A" << "1.35 1 1.5";
        QTest::newRow("0 SIA") << 0 << sia << "ELU-STR" << "LC1" << "ELU-STR" << "ELU_STR_A_SIA" << "1.35 0.8 1.5";
        QTest::newRow("1 EC") << 1 << ec << "ELU-Accidental" << "LC9" << "ELU-Accidental" << "ELU_ACC_2" << "1 1 1";
        QTest::newRow("1 SIA") << 1 << sia << "ELU-Accidental" << "LC12" << "ELU-Accidental" << "ELU_ACC_2" << "1 1 1";
        QTest::newRow("2 EC") << 2 << ec << "ELU-Fire" << "LC10" << "ELU-Fire" << "ELU_FIRE_1" << "1 1 1";
        QTest::newRow("2 SIA") << 2 << sia << "ELU-Fire" << "LC13" << "ELU-Fire" << "ELU_FIRE_2" << "1 1 1";
        QTest::newRow("3 EC") << 3 << ec << "ELU-Seismic" << "LC11" << "ELU-Seism" << "NONE" << "1 1 1";
        QTest::newRow("3 SIA") << 3 << sia << "ELU-Seismic" << "LC14" << "ELU-Seism" << "NONE" << "1 1 1";
        QTest::newRow("4 EC") << 4 << ec << "ELS-UINST (Instantaneous deformations)" << "LC2" << "ELS-UINST" << "ELS_UINST_1" << "0 0 1";
        QTest::newRow("4 SIA") << 4 << sia << "ELS-UINST (Instantaneous deformations)" << "LC2" << "ELS-UINST" << "ELS_UINST_2" << "0 0 1";
        QTest::newRow("5 EC") << 5 << ec << "ELS-UFIN (Final deformations)" << "LC3" << "ELS-UFIN" << "ELS_UFIN_1" << "1 1 1";
        QTest::newRow("5 SIA") << 5 << sia << "ELS-UFIN (Final deformations - Rare cases)" << "LC3" << "ELS-UFIN" << "ELS_UFIN_1" << "1 1 1";
        // For some types the Eurocode and SIA rows differ in name and shortcut, and Eurocode types
        // 6, 13 and 14 fall back to the ELU-STR name and method.
        QTest::newRow("6 EC") << 6 << ec << "ELU-STR" << "LC1" << "ELS-UFIN" << "ELU_STR_A" << "1 1 1";
        QTest::newRow("6 SIA") << 6 << sia << "ELS-UFIN (Final deformations - Frequent cases)" << "LC6" << "ELS-UFIN" << "ELS_UFIN_2" << "1 1 1";
        QTest::newRow("7 EC") << 7 << ec << "ELS-GPhase1" << "LC12" << "ELS-GPhase1" << "NONE" << "1 1 1";
        QTest::newRow("7 SIA") << 7 << sia << "ELS-GPhase1" << "LC15" << "ELS-GPhase1" << "NONE" << "1 1 1";
        QTest::newRow("8 EC") << 8 << ec << "ELU-STR" << "LC1" << "ELU-STR" << "ELU_STR_A" << "1 1 1";
        QTest::newRow("8 SIA") << 8 << sia << "ELU-STR" << "LC1" << "ELU-STR" << "ELU_STR_A_SIA" << "1 1 1";
        QTest::newRow("9 EC") << 9 << ec << "ELS-CR (Rare cases)" << "LC6" << "ELS-CR" << "NONE" << "1 1 1";
        QTest::newRow("9 SIA") << 9 << sia << "ELS-CR (Rare cases)" << "LC9" << "ELS-CR" << "NONE" << "1 1 1";
        QTest::newRow("10 EC") << 10 << ec << "ELS-FR (Frequent cases)" << "LC7" << "ELS-FR" << "NONE" << "1 1 1";
        QTest::newRow("10 SIA") << 10 << sia << "ELS-FR (Frequent cases)" << "LC10" << "ELS-FR" << "NONE" << "1 1 1";
        QTest::newRow("11 EC") << 11 << ec << "ELS-QPFIN-Method1" << "LC4" << "ELS-QPFIN" << "NONE" << "1 1 1";
        QTest::newRow("11 SIA") << 11 << sia << "ELS-QPFIN (Rare cases)" << "LC4" << "ELS-QPFIN" << "NONE" << "1 1 1";
        QTest::newRow("12 EC") << 12 << ec << "ELS-QPINST-Method1" << "LC5" << "ELS-QPINST" << "NONE" << "0 0 1";
        QTest::newRow("12 SIA") << 12 << sia << "ELS-QPINST (Rare cases)" << "LC5" << "ELS-QPINST" << "NONE" << "0 0 1";
        QTest::newRow("13 EC") << 13 << ec << "ELU-STR" << "LC1" << "ELS-QPFIN" << "ELU_STR_A" << "1 1 1";
        QTest::newRow("13 SIA") << 13 << sia << "ELS-QPFIN (Frequent cases)" << "LC7" << "ELS-QPFIN" << "NONE" << "1 1 1";
        QTest::newRow("14 EC") << 14 << ec << "ELU-STR" << "LC1" << "ELS-QPINST" << "ELU_STR_A" << "0 0 1";
        QTest::newRow("14 SIA") << 14 << sia << "ELS-QPINST (Frequent cases)" << "LC8" << "ELS-QPINST" << "NONE" << "0 0 1";
        QTest::newRow("15 EC") << 15 << ec << "ELS-QP (Quasi permanent cases)" << "LC8" << "ELS-QP" << "NONE" << "1 1 1";
        QTest::newRow("15 SIA") << 15 << sia << "ELS-QP (Quasi permanent cases)" << "LC11" << "ELS-QP" << "NONE" << "1 1 1";
        // Types outside 0 to 15, negative included, take the ELU-STR names, but the factors stay 1
        // 1 1.
        QTest::newRow("unknown type") << 16 << ec << "ELU-STR" << "LC1" << "ELU-STR" << "ELU_STR_A" << "1 1 1";
        QTest::newRow("negative type") << -1 << sia << "ELU-STR" << "LC1" << "ELU-STR" << "ELU_STR_A_SIA" << "1 1 1";
    }
    void namesAndFactorsByType()
    {
        QFETCH(int, type);
        QFETCH(bool, eurocode);
        QFETCH(QString, name);
        QFETCH(QString, shortcut);
        QFETCH(QString, typeText);
        QFETCH(QString, method);
        QFETCH(QString, factors);
        // An empty case list is enough, since only names and factors are checked.
        const LinearCombinationCase set(type, {}, 3, false, eurocode);
        QCOMPARE(set.name(), name);
        QCOMPARE(set.shortcut(), shortcut);
        QCOMPARE(LinearCombinationCase::combinationTypeText(type), typeText);
        QCOMPARE(LinearCombinationCase::combinationMethod(type, eurocode), method);
        // QString::arg on a double drops trailing zeros, so 1.0 prints as "1".
        QCOMPARE(
            QStringLiteral("%1 %2 %3").arg(set.gammaG()).arg(set.gammaGInf()).arg(set.gammaQ()),
            factors);
        QCOMPARE(set.idGPhase1(), -1);
        QVERIFY(set.autoFire());
    }

    void derivedSetsAreEurocode()
    {
        // These sets take no code flag and are always Eurocode. Their shortcuts match the Eurocode
        // rows of namesAndFactorsByType.
        const LinearCombinationCaseELU_ACC accidental({}, 2, false);
        const LinearCombinationCaseELU_FIRE fire({}, 2, false);
        const LinearCombinationCaseELU_SEISM seismic({}, 2, false);
        QCOMPARE(accidental.shortcut(), QStringLiteral("LC9"));
        QCOMPARE(fire.shortcut(), QStringLiteral("LC10"));
        QCOMPARE(seismic.shortcut(), QStringLiteral("LC11"));
        // A leading psi of -1 for the accidental and seismic sets, against 1 for fire. All three
        // use 2 for accompanying cases.
        QCOMPARE(
            QStringLiteral("%1 %2").arg(accidental.leadingPsi()).arg(accidental.accompanyingPsi()),
            QStringLiteral("-1 2"));
        QCOMPARE(QStringLiteral("%1 %2").arg(fire.leadingPsi()).arg(fire.accompanyingPsi()),
            QStringLiteral("1 2"));
        QCOMPARE(QStringLiteral("%1 %2").arg(seismic.leadingPsi()).arg(seismic.accompanyingPsi()),
            QStringLiteral("-1 2"));
        QVERIFY(accidental.isEurocode() && fire.isEurocode() && seismic.isEurocode());
        QCOMPARE(seismic.idUFIN(), -1);
    }

    void translatedNames_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("fundamental");
        QTest::addColumn<QString>("final");
        QTest::newRow("English") << "en" << "ULS-STR" << "SLS-UFIN (Final deformations)";
        QTest::newRow("French") << "fr" << "ELU-STR" << "ELS-UFIN (Flèches finales)";
    }
    void translatedNames()
    {
        QFETCH(QString, language);
        QFETCH(QString, fundamental);
        QFETCH(QString, final);
        // Installs the translation for this row. cleanup removes it again.
        QVERIFY(m_language.install(language));
        QCOMPARE(LinearCombinationCase(0, {}, 3, false).name(), fundamental);
        QCOMPARE(LinearCombinationCase(5, {}, 3, false).name(), final);
        // The Swiss sets take the second series of names.
        const QString swissFinal = LinearCombinationCase(5, {}, 3, false, false).name();
        QCOMPARE(swissFinal, CTranslate::instance()->combination2SlsFinalRare);
        QVERIFY(swissFinal != final);
        XmlDocument document;
        // The fourth argument true is autoUpdate, so no combinations are written and the first
        // child is CombinationType.
        LinearCombinationCase set(5, {}, 3, true);
        QCOMPARE(written(document, set).attribute(QStringLiteral("Name")), final);
        // The shortcut and the written type never follow the language.
        QCOMPARE(set.shortcut(), QStringLiteral("LC3"));
        XmlDocument again;
        QCOMPARE(written(again, set).firstChildElement().text(), QStringLiteral("ELS-UFIN"));
    }

    void importedSet()
    {
        LoadScheme scheme;
        scheme.add(0, 0);
        scheme.add(3, 9);
        LoadCombinationDefinition record;
        record.caseSetId = 40;
        record.name = QStringLiteral("Own set");
        record.shortcut = QStringLiteral("OS");
        record.combinationType = 5;
        record.idPropMapSet = 2;
        record.idBCMapSet = 3;
        record.idGPhase1 = 4;
        record.idUfin = 5;
        record.autoFire = false;
        record.isAutoUpdateLCs = false;
        // Explicit combinations are written as given rather than generated.
        record.combinations = {{{0, 1.35}, {1, 1.5}}, {{1, 0.123456789}}};
        LinearCombinationCase set(record, scheme.cases(), 2);
        QCOMPARE(set.getId(), 40);
        QCOMPARE(set.nbVariable(), 2);
        // gammaG is 1.35 even though type 5 built directly gives 1.
        QCOMPARE(set.gammaG(), 1.35);
        QCOMPARE(headerOf(set),
            QStringLiteral("<LinearCombinationCaseSet Id=\"40\" Name=\"Own set\" Shortcut=\"OS\">"
                           "<CombinationType>ELS-UFIN</CombinationType>"
                           "<CombinationMethod>ELS_UFIN_1</CombinationMethod>"
                           "<IdPropMapSet>2</IdPropMapSet><IdBCMapSet>3</IdBCMapSet>"
                           "<IdGPhase1>4</IdGPhase1><IdUFIN>5</IdUFIN>"
                           "<IsAutoUpdateLCs>False</IsAutoUpdateLCs><AutoFire>False</AutoFire>"
                           "</LinearCombinationCaseSet>"));
        // Factors are written to six significant digits, so 0.123456789 becomes 0.123457.
        QCOMPARE(combinationsOf(set), QStringList({"0:1.35 1:1.5", "1:0.123457"}));

        // Without explicit combinations the set generates with the fundamental factors.
        record.combinations.clear();
        // The same record without combinations generates with 1.35 and 1 on the permanent case and
        // 1.5 on the leading case.
        LinearCombinationCase generated(record, scheme.cases(), 2);
        QCOMPARE(
            combinationsOf(generated), QStringList({"0:1.35", "0:1.35 1:1.5", "0:1", "0:1 1:1.5"}));
    }

    void numbering()
    {
        LoadScheme scheme;
        scheme.add(0, 0);
        {
            LinearCombinationCase set(0, scheme.cases(), 3, false);
            // The basic case holds id 0, so the first set gets 1.
            QCOMPARE(set.getId(), 1);
        }
        LinearCombinationCaseELU_SEISM seismic(scheme.cases(), 3, false);
        // The first set is gone, so its id 1 is handed out again.
        QCOMPARE(seismic.getId(), 1);
        // Counts the basic case and the seismic set still alive.
        QCOMPARE(StudyScope::loadCaseCount.value(), 2);
    }

private:
    // Holds the language installed by translatedNames until cleanup removes it.
    TestLanguage m_language;
};

// Unlike the faces test, this one runs under a full application object.
QTEST_MAIN(TestLoadCases)
#include "tst_loadcases.moc"
