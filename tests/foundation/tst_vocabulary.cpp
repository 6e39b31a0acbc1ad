/*
 * Checks the fixed texts and small lookup functions the program shares: registry paths, file
 * names, XML and settings keys, style strings, study-type names, text-to-bool parsing, zone and
 * load-nature tables, the ordered analysis-option keys and the contact-answer caches. Most checks
 * are table-driven: each _data slot fills named rows, and its partner slot fetches one row at a
 * time and compares. The two cache tests work on shared cache state. Each ends by clearing the
 * caches and checking that a lookup then misses.
 */
#include "foundation/host/ContactCaches.h"
#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "foundation/vocabulary/FileNames.h"
#include "foundation/vocabulary/LoadCaseVocabulary.h"
#include "foundation/vocabulary/ProductNames.h"
#include "foundation/vocabulary/ProjectDataKeys.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "foundation/vocabulary/SettingsKeys.h"
#include "foundation/vocabulary/StudyTypes.h"
#include "foundation/vocabulary/StyleConstants.h"
#include "foundation/vocabulary/SupportNames.h"
#include "foundation/vocabulary/TextFormats.h"
#include "foundation/vocabulary/UpdateVocabulary.h"
#include "foundation/vocabulary/WebAddresses.h"
#include "foundation/vocabulary/ZoneLists.h"

#include <QTest>

#include <climits>

// QTest runs each private slot as a test, and a slot named X_data feeds its rows to the slot X.
class TestVocabulary : public QObject
{
    Q_OBJECT

private slots:
    void exactTexts_data();
    void exactTexts();
    void studyTypeName_data();
    void studyTypeName();
    void everyStudyTypeInRangeHasAName();
    void textToBool_data();
    void textToBool();
    void latin1TextsCompareEqual();
    void swissZoneConversions();
    void natures_data();
    void natures();
    void analysisOptionKeysInFileOrder();
    void contactCachesShareOneEntryPerPair();
    void contactCachesKeepEveryAnswerAsTheyGrow();
};

// Each row compares a constant, or a value joined from constants, with its exact expected text, so
// a change to any prefix or suffix fails under that row's name.
void TestVocabulary::exactTexts_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");

    QTest::newRow("maker key") << registryKeyMaker << QStringLiteral("HKEY_CURRENT_USER\\Software\\Vorlen");
    QTest::newRow("settings key") << registryKeySettings
                                  << QStringLiteral("HKEY_CURRENT_USER\\Software\\Vorlen\\Vantrel\\Settings");
    QTest::newRow("zoning export key") << registryKeyEcExport
                                       << QStringLiteral("HKEY_CURRENT_USER\\Software\\Vorlen\\Vantrel\\Settings\\EC_Export");
    QTest::newRow("user settings file") << userSettingsFileName << QStringLiteral("VantrelSUser.xml");
    QTest::newRow("analysis defaults file") << analysisDefaultsFileName << QStringLiteral("VantrelAUser.xml");
    QTest::newRow("material library file") << materialLibraryFileName << QStringLiteral("MaterialEUser.xml");
    QTest::newRow("material link file") << materialLinkFileName << QStringLiteral("LinkSEUser.xml");
    QTest::newRow("update check file") << updateCheckFile << QStringLiteral("Vantrel_Update.xml");
    QTest::newRow("update setup file") << updateSetupFile << QStringLiteral("Vantrel_Setup.exe");
    // Checked against the site constant plus its suffix rather than a full literal, so only the
    // suffix and the joining are fixed here.
    QTest::newRow("download page") << downloadPageAddress << makerWebSite + QStringLiteral("/vantrel-ddl-soft/?lang=");
    QTest::newRow("object reference") << xmlId + xmlObject << QStringLiteral("IdObject");
    QTest::newRow("table reference") << xmlId + xmlTable << QStringLiteral("IdTable");
    QTest::newRow("load category property") << ecPrefix + xmlCategory << QStringLiteral("EC_Category");
    QTest::newRow("long-term part property") << cbPrefix + xmlPartLongTerm << QStringLiteral("CB_PartLongTerm");
    // The attribute is the prefix, the key and the link suffix, joined in that order.
    QTest::newRow("project-data link attribute")
        << projectDataAttributePrefix + pdAltitude + projectDataLinkSuffix << QStringLiteral("VX_Altitude_LINK");
    QTest::newRow("declaration") << xmlDeclarationData << QStringLiteral("version=\"1.0\" encoding=\"iso-8859-1\"");
    QTest::newRow("log time") << logTimeFormat << QString(QLatin1String("\t\thh:mm:ss"));
    QTest::newRow("font family") << styleFontFamily << QString(QLatin1String("\"Lato\""));
    QTest::newRow("background") << styleBackgroundColor << QStringLiteral("rgb(212, 208, 200)");
    QTest::newRow("load table") << xmlLoadTable << QStringLiteral("LoadTable");
    QTest::newRow("frame map entry") << xmlMap << QStringLiteral("Map");
    QTest::newRow("connection map entry") << xmlMapLowerCase << QStringLiteral("map");
    QTest::newRow("eskol filter") << eskolProjectFilter << QStringLiteral("ESKOL 6.0.x (*.eskol6 *.eexp6)");
    QTest::newRow("property map set") << propMapSetName << QStringLiteral("P - 1");
    // The same name that studyTypeName returns for numbers outside the named range, as the next
    // table shows.
    QTest::newRow("study type 0 name") << studyTypeUnknown << QStringLiteral("UnKnown");
    QTest::newRow("start key") << registryKeySylvorStart << QStringLiteral("HKEY_CURRENT_USER\\Software\\Sylvor\\Sylvor start\\6.0");
    QTest::newRow("blue") << htmlBlueFont << QStringLiteral("<font COLOR=#006A95>");
}

void TestVocabulary::exactTexts()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

// Probes both ends of int and both edges of the named range: 0 and below, and 35 and above, give
// the unknown name; 16 to 18 share one name and 20 to 21 another.
void TestVocabulary::studyTypeName_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");

    QTest::newRow("lowest int") << INT_MIN << QStringLiteral("UnKnown");
    QTest::newRow("-1") << -1 << QStringLiteral("UnKnown");
    QTest::newRow("0") << 0 << QStringLiteral("UnKnown");
    QTest::newRow("1") << 1 << QStringLiteral("GHSnowWindSeism");
    QTest::newRow("2") << 2 << QStringLiteral("WStrRafter");
    QTest::newRow("13") << 13 << QStringLiteral("WStrTrussST_C");
    QTest::newRow("15") << 15 << QStringLiteral("BracingWithDiaphragm");
    QTest::newRow("16") << 16 << QStringLiteral("ETecto2D");
    QTest::newRow("17") << 17 << QStringLiteral("ETecto2D");
    QTest::newRow("18") << 18 << QStringLiteral("ETecto2D");
    QTest::newRow("19") << 19 << QStringLiteral("ETecto3D");
    QTest::newRow("20") << 20 << QStringLiteral("Connect");
    QTest::newRow("21") << 21 << QStringLiteral("Connect");
    QTest::newRow("22") << 22 << QStringLiteral("WJntGash1");
    QTest::newRow("27") << 27 << QStringLiteral("WJntJuxtPlate");
    QTest::newRow("32") << 32 << QStringLiteral("SJntFEP");
    QTest::newRow("33") << 33 << QStringLiteral("SJntBASEC");
    QTest::newRow("34") << 34 << QStringLiteral("SJntBASEA");
    QTest::newRow("35") << 35 << QStringLiteral("UnKnown");
    QTest::newRow("highest int") << INT_MAX << QStringLiteral("UnKnown");
}

void TestVocabulary::studyTypeName()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    // Qualified with :: so the free function is called and not this slot, which has the same name.
    QCOMPARE(::studyTypeName(type), name);
}

// Walks firstStudyType to lastStudyType and fails with the number that has no name; the set then
// counts the distinct names.
void TestVocabulary::everyStudyTypeInRangeHasAName()
{
    QSet<QString> names;
    for (int type = firstStudyType; type <= lastStudyType; ++type) {
        const QString name = ::studyTypeName(type);
        QVERIFY2(name != studyTypeUnknown, qPrintable(QString::number(type)));
        names.insert(name);
    }
    // 34 numbers, three share "ETecto2D" and two share "Connect".
    QCOMPARE(names.size(), 31);
}

// Only the exact text True reads as true; other letter case, surrounding blanks, 1 and the empty
// string all read as false.
void TestVocabulary::textToBool_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("value");

    QTest::newRow("True") << QStringLiteral("True") << true;
    QTest::newRow("true") << QStringLiteral("true") << false;
    QTest::newRow("TRUE") << QStringLiteral("TRUE") << false;
    QTest::newRow("leading blank") << QStringLiteral(" True") << false;
    QTest::newRow("trailing blank") << QStringLiteral("True ") << false;
    QTest::newRow("1") << QStringLiteral("1") << false;
    QTest::newRow("False") << QStringLiteral("False") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestVocabulary::textToBool()
{
    QFETCH(QString, text);
    QFETCH(bool, value);
    QCOMPARE(::textToBool(text), value);
    // Round trip: boolToText of the expected value must read back as that value, for both true and
    // false rows.
    QCOMPARE(::textToBool(boolToText(value)), value);
}

// The same accented letter is given as the Latin-1 byte 0xE9 and as UTF-16 U+00E9. Both must equal
// the stored constants, and toLatin1 must give back the single byte, so the constants hold the
// character itself.
void TestVocabulary::latin1TextsCompareEqual()
{
    QCOMPARE(QString::fromLatin1("Appui Articul\xe9"), supportPinned);
    QCOMPARE(QString::fromUtf16(u"Appui Encastr\u00e9"), supportFixed);
    QCOMPARE(QString::fromLatin1("Articul\xe9.3dc"), pinnedSupportFile);
    QCOMPARE(supportPinned.toLatin1(), QByteArray("Appui Articul\xe9"));
}

// Stored zone numbers map to names, with 1 as Z1a and 5 as Z3b. Both 0 and 6 give an empty name,
// and a name with no number stores as 0.
void TestVocabulary::swissZoneConversions()
{
    QCOMPARE(swissSeismicZoneFromStored(5), QStringLiteral("Z3b"));
    QCOMPARE(swissSeismicZoneFromStored(1), QStringLiteral("Z1a"));
    QVERIFY(swissSeismicZoneFromStored(0).isEmpty());
    QVERIFY(swissSeismicZoneFromStored(6).isEmpty());
    QCOMPARE(swissSeismicZoneToStored(QStringLiteral("Z3b")), 5);
    QCOMPARE(swissSeismicZoneToStored(QStringLiteral("Z4")), 0);

    // A nivalo text with a known height maps to a region letter with the height, minus its blank,
    // in brackets; an unknown text such as +300 m is returned unchanged.
    QCOMPARE(swissSnowRegionFromNivalo(QStringLiteral("+200 m")), QStringLiteral("C(+200m)"));
    QCOMPARE(swissSnowRegionFromNivalo(QStringLiteral("-200 m")), QStringLiteral("A(-200m)"));
    QCOMPARE(swissSnowRegionFromNivalo(QStringLiteral("+500 m")), QStringLiteral("E(+500m)"));
    QCOMPARE(swissSnowRegionFromNivalo(QStringLiteral("+300 m")), QStringLiteral("+300 m"));

    // The region lists and their paired value lists are read by the same index, so their sizes
    // must match.
    QCOMPARE(swissWindRegions.size(), swissWindPressures.size());
    QCOMPARE(swissSnowRegions.size(), swissSnowRegionsNivalo.size());
}

// Natures 0 to 6 each have a name and a letter. Both out-of-range values tried here, 7 and -1,
// read as the seismic entry.
void TestVocabulary::natures_data()
{
    QTest::addColumn<int>("nature");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("letter");

    QTest::newRow("0") << 0 << "Permanent" << "G";
    QTest::newRow("1") << 1 << "Exploitation" << "Q";
    QTest::newRow("2") << 2 << "Wind" << "W";
    QTest::newRow("3") << 3 << "Snow" << "S";
    QTest::newRow("4") << 4 << "Thermique" << "T";
    QTest::newRow("5") << 5 << "Seisme" << "E";
    QTest::newRow("6") << 6 << "Accidental" << "A";
    QTest::newRow("7") << 7 << "Seisme" << "E";
    QTest::newRow("-1") << -1 << "Seisme" << "E";
}

void TestVocabulary::natures()
{
    QFETCH(int, nature);
    QFETCH(QString, name);
    QFETCH(QString, letter);
    QCOMPARE(natureName(nature), name);
    QCOMPARE(natureLetter(nature), letter);
}

// The list keeps the order of the analysis file: 26 entries, with LoadCase first as text, NbQAcc
// at index 7 as an int and Manage_Roof last. The set check fails if two keys share a project
// attribute.
void TestVocabulary::analysisOptionKeysInFileOrder()
{
    const QVector<AnalysisOptionKey> &keys = analysisOptionKeys();
    QCOMPARE(keys.size(), 26);
    QCOMPARE(keys.first().fileKey, QStringLiteral("LoadCase"));
    QCOMPARE(keys.first().projectAttribute, QStringLiteral("ESKOL_INIT"));
    QVERIFY(keys.first().type == AnalysisOptionType::Text);
    QCOMPARE(keys.at(7).fileKey, QStringLiteral("NbQAcc"));
    QVERIFY(keys.at(7).type == AnalysisOptionType::Int);
    QCOMPARE(keys.last().fileKey, QStringLiteral("Manage_Roof"));
    QCOMPARE(keys.last().projectAttribute, QStringLiteral("ESKOL_MOB_FLOOR"));
    QSet<QString> attributes;
    for (const AnalysisOptionKey &key : keys)
        attributes.insert(key.projectAttribute);
    QCOMPARE(attributes.size(), keys.size());
}

// An answer kept for (a, b) is found by asking for (b, a), and an id with high bits set works like
// a small one.
void TestVocabulary::contactCachesShareOneEntryPerPair()
{
    const SyElementId big = 0xffffffffffffff00ULL;
    keepContactAnswer(ContactQuestion::Contact, big, 3, true);
    QCOMPARE(cachedContactAnswer(ContactQuestion::Contact, 3, big), std::optional<bool>(true));
    // Both questions get an answer for the pair 4 and 9, given in opposite orders. Each lookup
    // returns its own question's answer, so the two questions do not share entries.
    keepContactAnswer(ContactQuestion::Collision, 9, 4, true);
    keepContactAnswer(ContactQuestion::Contact, 4, 9, false);
    QCOMPARE(cachedContactAnswer(ContactQuestion::Collision, 4, 9), std::optional<bool>(true));
    QCOMPARE(cachedContactAnswer(ContactQuestion::Contact, 9, 4), std::optional<bool>(false));
    // Each question keeps its own answers.
    keepContactAnswer(ContactQuestion::Collision, 1, 2, true);
    QVERIFY(!cachedContactAnswer(ContactQuestion::Contact, 2, 1));
    // Clearing empties every question's answers, including the one for the large id.
    clearContactCaches();
    QVERIFY(!cachedContactAnswer(ContactQuestion::Collision, 4, 9));
    QVERIFY(!cachedContactAnswer(ContactQuestion::Contact, 4, 9));
    QVERIFY(!cachedContactAnswer(ContactQuestion::Contact, big, 3));
}

// Keeps one answer for each asked pair among 300 elements, and lets a later answer replace an
// earlier one. It then checks every pair: asked pairs return their answer and the others return
// nothing.
void TestVocabulary::contactCachesKeepEveryAnswerAsTheyGrow()
{
    // Pairs of a large model: far more than the table first holds, ids 0 and near the top
    // included, and each pair in one order only.
    const auto idOf = [](int i) { return i % 3 == 0 ? SyElementId(i) : ~SyElementId(0) - SyElementId(i); };
    // Gives a mix of true and false answers; for (0, 1) it is 1 % 3 == 0, which is false.
    const auto answerOf = [](int i, int j) { return (i * 7 + j) % 3 == 0; };
    constexpr int elements = 300;
    for (int i = 0; i < elements; ++i) {
        // Stepping j by 3 asks only the pairs where (j - i - 1) is divisible by 3, which the check
        // loop below rebuilds as asked.
        for (int j = i + 1; j < elements; j += 3)
            keepContactAnswer(ContactQuestion::Contact, idOf(i), idOf(j), answerOf(i, j));
    }
    // Pair (0, 1) was first kept as false. It is given here in reverse order, and the final check
    // expects true for it.
    keepContactAnswer(ContactQuestion::Contact, idOf(1), idOf(0), true); // a later answer replaces
    int kept = 0;
    for (int i = 0; i < elements; ++i) {
        for (int j = i + 1; j < elements; ++j) {
            // Looks up with the ids swapped from the order they were kept, so each hit also shows
            // that pair order does not matter.
            const std::optional<bool> answer = cachedContactAnswer(ContactQuestion::Contact, idOf(j), idOf(i));
            const bool asked = (j - i - 1) % 3 == 0;
            QCOMPARE(answer.has_value(), asked);
            if (asked) {
                QCOMPARE(*answer, i == 0 && j == 1 ? true : answerOf(i, j));
                ++kept;
            }
        }
    }
    // For each i, j runs i+1, i+4, ... below 300, which is floor((298 - i) / 3) + 1 pairs; summed
    // over i = 0 to 298 that is 299 + 14751 = 15050.
    QCOMPARE(kept, 15050);
    clearContactCaches();
    QVERIFY(!cachedContactAnswer(ContactQuestion::Contact, idOf(0), idOf(1)));
}

// Runs the slots with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestVocabulary)
#include "tst_vocabulary.moc"
