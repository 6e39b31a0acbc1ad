// Load tables and load map sets: the built-in factors and durations, the Swiss snow factors,
// self weight, default names and shortcuts, numbering and XML.

#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/InterfaceLanguage.h"
#include "model/LoadCaseDefinition.h"
#include "model/LoadGeneral.h"
#include "model/LoadMapSet.h"
#include "model/LoadVolume.h"
#include "model/StudyScope.h"
#include "support/DomText.h"
#include "support/TestLanguage.h"

#include <QStandardPaths>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Returns the text between the first `Name="<name>">` match and the next '<', so it reads only the
// first property with that name; a name that is absent yields "<missing>", which no expected value
// in these tests equals.
QString propText(const QString &xml, const QString &name)
{
    const QString key = QStringLiteral("Name=\"%1\">").arg(name);
    const int start = xml.indexOf(key);
    if (start < 0)
        return QStringLiteral("<missing>");
    const int from = start + key.size();
    return xml.mid(from, xml.indexOf(QLatin1Char('<'), from) - from);
}

} // namespace

class TestLoads : public QObject
{
    Q_OBJECT

private slots:
    // Test mode makes QStandardPaths use test locations, so nothing these tests save reaches the
    // user's real settings or data folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Ids come from counters in StudyScope, so each test starts them fresh; generalTableXml
    // expects table id 0, and setXmlAndTables expects sets numbered 1 and 2.
    void init() { StudyScope::resetCounters(); }
    // Drops any language installed by a test, so the French names from setNamesInFrench do not
    // leak into the English expectations of later tests.
    void cleanup() { m_language.remove(); }

    // Each row is the nature and category codes, the Eurocode switch, the four factors as
    // QString::arg prints them, and the duration, category and nature texts written to XML.
    void builtInFactors_data()
    {
        QTest::addColumn<int>("nature");
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("eurocode");
        QTest::addColumn<QString>("factors"); // psi0 psi1 psi2 psiE
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("categoryText");
        QTest::addColumn<QString>("natureText");
        // Unused categories are written as "-".
        QTest::newRow("permanent") << 0 << 0 << true << "1 1 1 1" << "Permanent" << "-" << "Permanent";
        QTest::newRow("floor A") << 1 << 1 << true << "0.7 0.5 0.3 0.3" << "MediumTerm" << "CategoryA" << "Exploitation";
        QTest::newRow("floor B") << 1 << 2 << true << "0.7 0.5 0.3 0.3" << "MediumTerm" << "CategoryB" << "Exploitation";
        QTest::newRow("category G") << 1 << 7 << true << "0.7 0.5 0.3 0.3" << "MediumTerm" << "CategoryG" << "Exploitation";
        QTest::newRow("floor C") << 1 << 3 << true << "0.7 0.7 0.6 0.6" << "MediumTerm" << "CategoryC" << "Exploitation";
        QTest::newRow("floor D") << 1 << 4 << true << "0.7 0.7 0.6 0.6" << "MediumTerm" << "CategoryD" << "Exploitation";
        QTest::newRow("category F") << 1 << 6 << true << "0.7 0.7 0.6 0.6" << "MediumTerm" << "CategoryF" << "Exploitation";
        QTest::newRow("storage E") << 1 << 5 << true << "1 0.9 0.8 0.8" << "LongTerm" << "CategoryE" << "Exploitation";
        QTest::newRow("roof H") << 1 << 8 << true << "0 0 0 0" << "ShortTerm" << "CategoryH" << "Exploitation";
        QTest::newRow("exploitation without category") << 1 << 0 << true << "0 0 0 0" << "ShortTerm" << "-" << "Exploitation";
        QTest::newRow("wind") << 2 << 0 << true << "0.6 0.2 0 0" << "Instantaneous" << "-" << "Wind";
        // Switching off the Eurocode changes only wind here: psi1 goes from 0.2 to 0.5, and the
        // duration goes from Instantaneous to ShortTerm.
        QTest::newRow("wind SIA") << 2 << 0 << false << "0.6 0.5 0 0" << "ShortTerm" << "-" << "Wind";
        QTest::newRow("snow up to 1000 m") << 3 << 9 << true << "0.5 0.2 0 0" << "ShortTerm" << "SnowHLT1000" << "Snow";
        QTest::newRow("snow above 1000 m") << 3 << 10 << true << "0.7 0.5 0.2 0.2" << "MediumTerm" << "SnowHGT1000" << "Snow";
        QTest::newRow("thermal") << 4 << 0 << true << "0.6 0.5 0 0" << "ShortTerm" << "-" << "Thermique";
        QTest::newRow("seismic") << 5 << 0 << true << "0 0 0 0" << "Instantaneous" << "-" << "Seisme";
        QTest::newRow("accidental") << 6 << 0 << true << "0 0 0 0" << "Instantaneous" << "-" << "Accidental";
        // A nature code with no table of its own gets zero factors and Instantaneous, and is
        // written as Seisme with category "-".
        QTest::newRow("unknown nature") << 9 << 11 << true << "0 0 0 0" << "Instantaneous" << "-" << "Seisme";
    }
    void builtInFactors()
    {
        QFETCH(int, nature);
        QFETCH(int, category);
        QFETCH(bool, eurocode);
        QFETCH(QString, factors);
        QFETCH(QString, duration);
        QFETCH(QString, categoryText);
        QFETCH(QString, natureText);
        // The altitude of 500 m stays fixed; with the Eurocode on, the snow rows give the fixed
        // factors of categories 9 and 10.
        LoadGeneral load(nature, category, eurocode, 500.0);
        QCOMPARE(QStringLiteral("%1 %2 %3 %4")
                     .arg(load.psi0())
                     .arg(load.psi1())
                     .arg(load.psi2())
                     .arg(load.psiE()),
            factors);
        // Built-in tables always keep the whole load long-term; only a copied record changes this,
        // as copiedFromRecord shows.
        QCOMPARE(load.partLongTerm(), 1.0);
        // The factors are checked through getters, but the duration, category and nature exist
        // only as texts in the XML, so they are read back with propText.
        const QString xml = xmlOf([&](XmlDocument &d, XmlElement &p) { load.writeXml(d, p); });
        QCOMPARE(propText(xml, QStringLiteral("EC_Duration")), duration);
        QCOMPARE(propText(xml, QStringLiteral("EC_Category")), categoryText);
        QCOMPARE(propText(xml, QStringLiteral("Nature")), natureText);
    }

    void generalTableXml()
    {
        LoadGeneral load(1, 3, true, 0.0);
        const QString xml
            = xmlOf([&](XmlDocument &d, XmlElement &p) { QVERIFY(load.writeXml(d, p)); });
        // Pins the whole element, including the order of the properties and the shortest number
        // form (1, not 1.0).
        QCOMPARE(xml,
            QStringLiteral("<LoadTable Id=\"0\" Type=\"LoadGeneralProperties\">"
                           "<sProp Name=\"EC_Category\">CategoryC</sProp>"
                           "<dProp Name=\"EC_Psi0\">0.7</dProp>"
                           "<dProp Name=\"EC_Psi1\">0.7</dProp>"
                           "<dProp Name=\"EC_Psi2\">0.6</dProp>"
                           "<dProp Name=\"PsiE\">0.6</dProp>"
                           "<dProp Name=\"CB_PartLongTerm\">1</dProp>"
                           "<sProp Name=\"EC_Duration\">MediumTerm</sProp>"
                           "<sProp Name=\"Nature\">Exploitation</sProp></LoadTable>"));
    }

    // Swiss snow (nature 3, Eurocode off) takes its factors from the altitude; each row gives
    // psi0, psi1 and psi2, and the duration, which follows the category alone (9 ShortTerm, 10
    // MediumTerm), even below the sea.
    void swissSnow_data()
    {
        QTest::addColumn<double>("altitude");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("factors");
        QTest::addColumn<QString>("duration");
        QTest::newRow("1500 m") << 1500.0 << 10 << "0.96 0.83 0.33" << "MediumTerm";
        QTest::newRow("900 m") << 900.0 << 9 << "0.93 0.72 0" << "ShortTerm";
        QTest::newRow("3000 m") << 3000.0 << 10 << "0.98 0.91 0.66" << "MediumTerm";
        // At 200 m only psi0 stays positive (0.7); the other two come out as 0 rather than
        // negative.
        QTest::newRow("200 m: psi1 below zero") << 200.0 << 9 << "0.7 0 0" << "ShortTerm";
        QTest::newRow("40 m: all below zero") << 40.0 << 9 << "0 0 0" << "ShortTerm";
        QTest::newRow("sea level") << 0.0 << 9 << "0 0 0" << "ShortTerm";
        // A site below the sea counts as at altitude 0, never with factors above 1.
        QTest::newRow("below the sea") << -50.0 << 9 << "0 0 0" << "ShortTerm";
        QTest::newRow("deep below the sea") << -400.0 << 10 << "0 0 0" << "MediumTerm";
    }
    void swissSnow()
    {
        QFETCH(double, altitude);
        QFETCH(int, category);
        QFETCH(QString, factors);
        QFETCH(QString, duration);
        // Unlike builtInFactors, the altitude is varied here and is what drives the factors.
        LoadGeneral load(3, category, false, altitude);
        QCOMPARE(
            QStringLiteral("%1 %2 %3").arg(load.psi0()).arg(load.psi1()).arg(load.psi2()), factors);
        // psiE stays 0 for every Swiss snow row, while the Eurocode snow tables copy psi2 into it.
        QCOMPARE(load.psiE(), 0.0);
        const QString xml = xmlOf([&](XmlDocument &d, XmlElement &p) { load.writeXml(d, p); });
        QCOMPARE(propText(xml, QStringLiteral("EC_Duration")), duration);
        // Checks the upper bound separately, so a factor above 1 fails even if a row's expected
        // text were wrong.
        QVERIFY(load.psi0() <= 1.0 && load.psi1() <= 1.0 && load.psi2() <= 1.0);
    }

    void copiedFromRecord()
    {
        // A record sets every value directly, which lets factors and a long-term part differ from
        // the built-in tables.
        LoadCaseDefinition record;
        record.nature = 3;
        record.category = 10;
        // Duration code 1 is written as LongTerm, as the last checks show.
        record.duration = 1;
        record.psi0 = 0.65;
        record.psi1 = 0.4;
        record.psi2 = 0.15;
        record.partLongTerm = 0.5;
        LoadGeneral load(record);
        // The record has no psiE, so the table copies psi2 (0.15) into it.
        QCOMPARE(load.psiE(), 0.15);
        const QString xml = xmlOf([&](XmlDocument &d, XmlElement &p) { load.writeXml(d, p); });
        QCOMPARE(propText(xml, QStringLiteral("EC_Psi0")), QStringLiteral("0.65"));
        QCOMPARE(propText(xml, QStringLiteral("EC_Psi2")), QStringLiteral("0.15"));
        QCOMPARE(propText(xml, QStringLiteral("PsiE")), QStringLiteral("0.15"));
        QCOMPARE(propText(xml, QStringLiteral("CB_PartLongTerm")), QStringLiteral("0.5"));
        QCOMPARE(propText(xml, QStringLiteral("EC_Duration")), QStringLiteral("LongTerm"));
        // Category 10 is written as SnowHGT1000, the same text that builtInFactors expects for
        // category 10.
        QCOMPARE(propText(xml, QStringLiteral("EC_Category")), QStringLiteral("SnowHGT1000"));
    }

    // `which` picks the combination factor: 0, 1 and 2 give psi0, psi1 and psi2, and -1 keeps the
    // bare factor; `pair` is the product as written.
    void combinationTerms_data()
    {
        QTest::addColumn<int>("nature");
        QTest::addColumn<int>("category");
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("pair");
        QTest::addColumn<bool>("termZero");
        // Floor A has psi0 0.7, so 1.5 × 0.7 = 1.05; the next row gives 1.5 × 0.5 = 0.75.
        QTest::newRow("floor A psi0") << 1 << 1 << 1.5 << 0 << "1.05" << false;
        QTest::newRow("floor A psi1") << 1 << 1 << 1.5 << 1 << "0.75" << false;
        QTest::newRow("floor A psi2") << 1 << 1 << 1.0 << 2 << "0.3" << false;
        QTest::newRow("floor A bare") << 1 << 1 << 1.5 << -1 << "1.5" << false;
        // A choice outside -1..2 falls back to psi0: 1.0 × 0.7 = 0.7.
        QTest::newRow("unknown choice takes psi0") << 1 << 1 << 1.0 << 7 << "0.7" << false;
        QTest::newRow("permanent ignores psi") << 0 << 0 << 1.35 << 2 << "1.35" << false;
        QTest::newRow("wind psi2") << 2 << 0 << 1.5 << 2 << "0" << true;
        QTest::newRow("roof H psi0") << 1 << 8 << 1.5 << 0 << "0" << true;
        QTest::newRow("zero factor") << 1 << 1 << 0.0 << -1 << "0" << true;
        // 1e-6 counts as a zero term, yet writePair still writes it in full as 1e-06, so the zero
        // test and the written value differ.
        QTest::newRow("small factor keeps digits") << 1 << 1 << 1e-6 << -1 << "1e-06" << true;
    }
    void combinationTerms()
    {
        QFETCH(int, nature);
        QFETCH(int, category);
        QFETCH(double, factor);
        QFETCH(int, which);
        QFETCH(QString, pair);
        QFETCH(bool, termZero);
        const LoadGeneral load(nature, category, true, 0.0);
        // isTermZero must agree with the written product, because a caller may skip pairs it
        // reports as zero.
        QCOMPARE(load.isTermZero(factor, which), termZero);
        const QString xml = xmlOf(
            [&](XmlDocument &d, XmlElement &p) { load.writePair(d, p, 7, factor, which); });
        // The id 7 is passed through unchanged as CaseSetId.
        QCOMPARE(xml, QStringLiteral("<Pair CaseSetId=\"7\">%1</Pair>").arg(pair));
    }

    void psiZero()
    {
        const LoadGeneral wind(2, 0, true, 0.0);
        QVERIFY(!wind.isPsiZero(0));
        QVERIFY(!wind.isPsiZero(1));
        QVERIFY(wind.isPsiZero(2));
        // -1 is checked against psi0 here, not against the bare factor as in writePair.
        QVERIFY(!wind.isPsiZero(-1)); // psi0
        const LoadGeneral roof(1, 8, true, 0.0);
        // Roof H has all factors 0, so even psi0 counts as zero.
        QVERIFY(roof.isPsiZero(0));
    }

    // Each row is the study type code, the angle in radians, the dead-load switch, and the written
    // IsLoadVolume, Gx, Gy and Gz.
    void selfWeight_data()
    {
        QTest::addColumn<int>("studyType");
        QTest::addColumn<double>("angle");
        QTest::addColumn<bool>("deadLoad");
        QTest::addColumn<QString>("written"); // IsLoadVolume Gx Gy Gz
        QTest::newRow("2D, angle 0") << 16 << 0.0 << true << "True 0 0 -9.81";
        // Types 16 to 18 turn gravity in the y-z plane: Gy = -9.81·sin(angle) and Gz =
        // -9.81·cos(angle); at a quarter turn the tiny cosine remainder is written as 0.
        QTest::newRow("2D, quarter turn") << 17 << M_PI / 2 << true << "True 0 -9.81 0";
        // sin(π/6) = 0.5 gives -4.905; cos(π/6) ≈ 0.866025 gives -8.49571.
        QTest::newRow("2D, sixth turn") << 18 << M_PI / 6 << true << "True 0 -4.905 -8.49571";
        // Type 19 ignores the angle, so 1.0 still leaves gravity straight down z.
        QTest::newRow("3D") << 19 << 1.0 << true << "True 0 0 -9.81";
        // Without dead load only the flag changes, and the gravity vector is still written.
        QTest::newRow("3D without dead load") << 19 << 0.0 << false << "False 0 0 -9.81";
        // Types 5 and 20 write no self weight, with zero gravity even though dead load is on.
        QTest::newRow("express study") << 5 << 0.7 << true << "False 0 0 0";
        QTest::newRow("connection study") << 20 << 0.0 << true << "False 0 0 0";
    }
    void selfWeight()
    {
        QFETCH(int, studyType);
        QFETCH(double, angle);
        QFETCH(bool, deadLoad);
        QFETCH(QString, written);
        LoadVolume volume(studyType, angle, deadLoad);
        const QString xml
            = xmlOf([&](XmlDocument &d, XmlElement &p) { QVERIFY(volume.writeXml(d, p)); });
        // The table is the first one created after init, hence Id 0.
        QVERIFY(xml.startsWith(QStringLiteral("<LoadTable Id=\"0\" Type=\"LoadVolume\">")));
        QCOMPARE(
            QStringList(
                {propText(xml, QStringLiteral("IsLoadVolume")), propText(xml, QStringLiteral("Gx")),
                    propText(xml, QStringLiteral("Gy")), propText(xml, QStringLiteral("Gz"))})
                .join(QLatin1Char(' ')),
            written);
    }

    // An empty name makes LoadMapSet build a default name from the nature, subtype and number; the
    // shortcut is a letter with the number added only from 2 up.
    void setNamesAndShortcuts_data()
    {
        QTest::addColumn<int>("nature");
        QTest::addColumn<int>("subtype");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("permanent") << 0 << 0 << 0 << "Permanent loads" << "G";
        QTest::newRow("floor A") << 1 << 1 << 0 << "Variables loads (Floor A)" << "Q";
        QTest::newRow("floor B") << 1 << 2 << 0 << "Variables loads (Floor B)" << "Q";
        QTest::newRow("floor C") << 1 << 3 << 0 << "Variables loads (Floor C)" << "Q";
        QTest::newRow("floor D") << 1 << 4 << 0 << "Variables loads (Floor D)" << "Q";
        QTest::newRow("floor E") << 1 << 5 << 0 << "Variables loads (Floor E)" << "Q";
        QTest::newRow("category F") << 1 << 6 << 0 << "Variables loads (Cat. F)" << "Q";
        QTest::newRow("category G") << 1 << 7 << 0 << "Variables loads (Cat. G)" << "Q";
        QTest::newRow("roof") << 1 << 8 << 0 << "Variables loads (Roof H)" << "Q";
        // Subtype 0 has no floor of its own and is named as roof H.
        QTest::newRow("any other subtype is roof") << 1 << 0 << 0 << "Variables loads (Roof H)" << "Q";
        QTest::newRow("wind 1") << 2 << 0 << 1 << "Normal wind 1" << "W";
        QTest::newRow("wind 2") << 2 << 0 << 2 << "Normal wind 2" << "W2";
        // Number 0 gives "Snow " with a trailing space, and number 1 gives a redistribution name.
        QTest::newRow("snow") << 3 << 9 << 0 << "Snow " << "S";
        // Redistribution names count one lower than the set number: number 1 gives "Snow 0".
        QTest::newRow("snow 1") << 3 << 9 << 1 << "Redistribution Snow 0" << "S";
        QTest::newRow("snow redistribution 2") << 3 << 9 << 2 << "Redistribution Snow 1" << "S2";
        QTest::newRow("snow redistribution 3") << 3 << 10 << 3 << "Redistribution Snow 2" << "S3";
        QTest::newRow("thermal") << 4 << 0 << 0 << "Thermal loads" << "T";
        QTest::newRow("seismic") << 5 << 0 << 0 << "Seismic loads" << "E";
        QTest::newRow("exceptional snow") << 6 << 0 << 0 << "Exceptional snow" << "A";
        // The exceptional snow form has no space before its count.
        QTest::newRow("exceptional snow 2") << 6 << 0 << 2 << "Redistribution Exc. snow1" << "A2";
        // Nature 8 borrows the seismic name and letter, but getNature still returns 8.
        QTest::newRow("unknown nature") << 8 << 0 << 4 << "Seismic loads" << "E4";
    }
    void setNamesAndShortcuts()
    {
        QFETCH(int, nature);
        QFETCH(int, subtype);
        QFETCH(int, number);
        QFETCH(QString, name);
        QFETCH(QString, shortcut);
        // The default name and shortcut come from QString(); the second set below shows that any
        // given name is used as it is.
        const LoadMapSet set(nature, subtype, QString(), number);
        QCOMPARE(set.name(), name);
        QCOMPARE(set.shortcut(), shortcut);
        QCOMPARE(set.getNature(), nature);
        const LoadMapSet named(nature, subtype, QStringLiteral("Own name"), number);
        QCOMPARE(named.name(), QStringLiteral("Own name"));
    }

    void setNamesInFrench()
    {
        // The names are built in the installed language, so the French install must succeed before
        // any set is made.
        QVERIFY(m_language.install(QStringLiteral("fr")));
        QCOMPARE(LoadMapSet(0, 0, QString(), 0).name(), QStringLiteral("Charges Permanentes"));
        QCOMPARE(LoadMapSet(1, 1, QString(), 0).name(),
            CTranslate::instance()->loadVariable + QStringLiteral(" (Plancher A)"));
        QCOMPARE(LoadMapSet(2, 0, QString(), 2).name(), QStringLiteral("Vent normal 2"));
        QCOMPARE(LoadMapSet(3, 9, QString(), 0).name(), QStringLiteral("Neige "));
        QCOMPARE(
            LoadMapSet(6, 0, QString(), 3).name(), QStringLiteral("Redistribution Neige exc.2"));
    }

    void setXmlAndTables()
    {
        LoadMapSet permanent(0, 0, QString(), 0);
        LoadMapSet wind(2, 0, QString(), 1);
        // Sets are numbered from 1 while tables start at 0, and the two counters are separate.
        QCOMPARE(permanent.id(), 1);
        QCOMPARE(wind.id(), 2);
        // Both tables get ids 0 and 1 in creation order, and these ids appear below as IdTable.
        LoadVolume volume(19, 0.0, true);
        LoadGeneral general(0, 0, true, 0.0);
        // firstLoadGeneral returns null for an empty set, skips a LoadVolume, and returns the
        // first LoadGeneral that was added.
        QCOMPARE(permanent.firstLoadGeneral(), nullptr);
        permanent.addLoadTable(&volume);
        QCOMPARE(permanent.firstLoadGeneral(), nullptr);
        permanent.addLoadTable(&general);
        QCOMPARE(permanent.firstLoadGeneral(), &general);
        QCOMPARE(permanent.tables().size(), 2);
        const QString xml = xmlOf([&](XmlDocument &d, XmlElement &p) {
            QVERIFY(permanent.writeXml(d, p));
            QVERIFY(wind.writeXml(d, p));
        });
        // Each table id is written in the order it was added; a set with no tables still writes
        // its Map with the Null object.
        QCOMPARE(xml,
            QStringLiteral("<LoadMapSet Id=\"1\" Name=\"Permanent loads\"><Map>"
                           "<IdObject Type=\"Null\">0</IdObject>"
                           "<IdTable>0</IdTable><IdTable>1</IdTable></Map></LoadMapSet>"
                           "<LoadMapSet Id=\"2\" Name=\"Normal wind 1\"><Map>"
                           "<IdObject Type=\"Null\">0</IdObject></Map></LoadMapSet>"));
    }

    void numbering()
    {
        {
            // Pins how ids are handed out and released as objects die.
            LoadGeneral first(0, 0, true, 0.0);
            auto second = std::make_unique<LoadVolume>(19, 0.0, true);
            QCOMPARE(first.id(), 0);
            QCOMPARE(second->id(), 1);
            second.reset();
            LoadGeneral third(2, 0, true, 0.0);
            // Destroying the newest table frees its id, so the next table gets 1 again.
            QCOMPARE(third.id(), 1);
            auto set = std::make_unique<LoadMapSet>(0, 0, QString(), 0);
            QCOMPARE(set->id(), 1);
            set.reset();
            // A set created after the last one was destroyed also gets id 1.
            QCOMPARE(LoadMapSet(0, 0, QString(), 0).id(), 1);
        }
        // When every table has been destroyed the table counter is back at 0, while the set
        // counter ends at 1.
        QCOMPARE(StudyScope::loadTableCount.value(), 0);
        QCOMPARE(StudyScope::loadMapSetCount.value(), 1);
    }

private:
    // Installs a language on request; cleanup removes it after each test.
    TestLanguage m_language;
};

// QTEST_MAIN supplies main(), which creates the application object and runs every private slot in
// order, calling init and cleanup around each test.
QTEST_MAIN(TestLoads)
#include "tst_loads.moc"
