// The project data record: its codes, texts and country rules, the analysis-project paths, and
// its storage in the host project (formats, defaults, linked fields, zone export, legacy file).

#include "foundation/vocabulary/RegistryPaths.h"
#include "projectdata/DataProject.h"
#include "support/FileContent.h"
#include "support/ProjectSandbox.h"
#include "support/TestLanguage.h"
#include "windows/RegistryStore.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using Code = std::function<QString(const DataProject &)>;

// Looks up the record's getter for a code name and calls it on the record. Every code a row uses
// must be a key of the table: for an unknown key, value() gives an empty std::function, and
// calling that throws std::bad_function_call.
QString codeOf(const DataProject &record, const QString &code)
{
    // Built once per process. Each member-function pointer is wrapped as a callable taking a const
    // DataProject&, so every getter listed here must be const-qualified.
    static const QMap<QString, Code> codes = {
        {QStringLiteral("ground"), &DataProject::groundCategoryCode},
        {QStringLiteral("obstacle"), &DataProject::obstacleTypeCode},
        {QStringLiteral("seismicClass"), &DataProject::seismicClassCode},
        {QStringLiteral("soil"), &DataProject::soilClassCode},
        {QStringLiteral("snowSite"), &DataProject::snowSiteCode},
        {QStringLiteral("country"), &DataProject::countryCode},
        {QStringLiteral("seismZoneSia"), &DataProject::seismZoneSiaCode},
        {QStringLiteral("windRegionSia"), &DataProject::windRegionSiaCode},
        {QStringLiteral("groundText"), &DataProject::groundCategoryText},
        {QStringLiteral("obstacleText"), &DataProject::obstacleTypeText},
        {QStringLiteral("importanceText"), &DataProject::seismImportanceText},
        {QStringLiteral("seismZoneText"), &DataProject::seismZoneText},
        {QStringLiteral("snowText"), &DataProject::snowExpositionText},
        {QStringLiteral("countryName"), &DataProject::countryName}};
    // The std::function is copied out of the map by value() and then invoked on the record.
    return codes.value(code)(record);
}

// Sets the field a code reads from a text ("8", "2.4", "Switzerland").
void setField(DataProject &record, const QString &code, const QString &value)
{
    // toInt gives 0 for text that is no integer, such as "2.4" or "Switzerland". The branches that
    // need such text pass the raw value, not n.
    const int n = value.toInt();
    // Prefix tests let one branch serve a code and its text form. "ground" covers "groundText",
    // "obstacle" covers "obstacleText", "snow" covers "snowSite" and "snowText", and "seismZone"
    // covers "seismZoneSia" and "seismZoneText". Whatever matches nothing, that is "country" and
    // "countryName", falls to the country name setter.
    if (code.startsWith(QLatin1String("ground")))
        record.setWindGroundCategory(n);
    else if (code.startsWith(QLatin1String("obstacle")))
        record.setWindObstacleType(n);
    else if (code == QLatin1String("seismicClass") || code == QLatin1String("importanceText"))
        record.setSeismImportance(n);
    else if (code == QLatin1String("soil"))
        record.setSeismSoilClass(n);
    else if (code.startsWith(QLatin1String("snow")))
        record.setSnowCeText(value);
    else if (code.startsWith(QLatin1String("seismZone")))
        record.setSeismZone(n);
    else if (code == QLatin1String("windRegionSia"))
        record.setWindRegion(value);
    else
        record.setProjectCountryName(value);
}

// Host data keys of the record carry this prefix. For example, vx("Altitude") gives "VX_Altitude",
// the key that projectData seeds and sandbox.data reads back.
QString vx(const QString &name)
{
    return QStringLiteral("VX_") + name;
}

} // namespace

// Each *_data slot fills the rows for the slot of the same name without the suffix. Most slots
// build a fresh record, either bare or through a ProjectSandbox that seeds the host project and
// its stored VX_ values before loading.
class TestDataProject : public QObject
{
    Q_OBJECT

private slots:
    // A record made from the constructor alone, with no sandbox host: its fourth argument comes
    // back from getVersion and the rest are the values it holds before any load.
    void initialValues()
    {
        DataProject record(nullptr, nullptr, false, QStringLiteral("6.0"));
        QCOMPARE(record.getVersion(), QStringLiteral("6.0"));
        QVERIFY(!record.getHandWandS());
        // By default the effective number of accompanying actions is 1, not the 3 that an
        // unlimited record reports once its count is set.
        QCOMPARE(record.getEffectiveNbQAcc(), 1);
        // The combination flag starts true. setGenerateComb(true) turns it false, as
        // countryAndDerivedOptions shows.
        QVERIFY(record.eskolGeneratesCombinations());
        QVERIFY(!record.useExceptionalSnow());
        QCOMPARE(record.getProjectCountry(), 0);
        QCOMPARE(record.getMinVol(), 100);
        QCOMPARE(record.getLoadCase(), QStringLiteral("Vantrel"));
        QCOMPARE(record.getSnowRegion(), QStringLiteral("A1"));
        QCOMPARE(record.getWindBuildingHmax(), 5.0);
        QCOMPARE(record.getSeismQHorizontal(), 3.0);
        QCOMPARE(record.getProjectDuration(), 50);
        QVERIFY(record.getProjectNameLink() && record.getAltitudeLink());
        // No result date before a load. After a sandbox load it is valid, as
        // emptyProjectLoadsDefaults checks.
        QVERIFY(!record.getDateResult().isValid());
        QVERIFY(record.errorMessage().isEmpty());
    }

    // When limited, the effective count is the count set: 2 gives 2. When not limited it is 3
    // whatever count was set, 1 or 2.
    void accompanyingActions_data()
    {
        QTest::addColumn<bool>("limited");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("effective");
        QTest::newRow("limited to 2") << true << 2 << 2;
        QTest::newRow("not limited") << false << 1 << 3;
        QTest::newRow("not limited, 2 set") << false << 2 << 3;
    }
    void accompanyingActions()
    {
        QFETCH(bool, limited);
        QFETCH(int, count);
        QFETCH(int, effective);
        DataProject record(nullptr, nullptr, false, QString());
        record.setLimiteQAcc(limited);
        record.setNbQAcc(count);
        QCOMPARE(record.getEffectiveNbQAcc(), effective);
    }

    // The exceptional snow flag depends on the country as well as on setSnow: on for France and
    // for other countries, off for Switzerland. Country names match exactly: "Switzerland" gives
    // Switzerland, while "Suisse" and "Belgique" give OtherCountry.
    void countryAndDerivedOptions()
    {
        DataProject record(nullptr, nullptr, false, QString());
        record.setSnow(true);
        QVERIFY(record.useExceptionalSnow());
        record.setProjectCountryName(QStringLiteral("Switzerland"));
        // The setter must map the English name to the Switzerland enum value.
        QCOMPARE(record.getProjectCountry(), int(DataProject::Switzerland));
        // setSnow(true) is still in force, yet the flag reads false while the country is
        // Switzerland.
        QVERIFY(!record.useExceptionalSnow());
        record.setProjectCountryName(QStringLiteral("Belgique"));
        QCOMPARE(record.getProjectCountry(), int(DataProject::OtherCountry));
        QVERIFY(record.useExceptionalSnow());
        record.setProjectCountryName(QStringLiteral("Suisse"));
        QCOMPARE(record.getProjectCountry(), int(DataProject::OtherCountry));
        record.setProjectCountryName(QStringLiteral("France"));
        QCOMPARE(record.getProjectCountry(), int(DataProject::France));
        record.setGenerateComb(true);
        // The flag reads as the inverse of setGenerateComb.
        QVERIFY(!record.eskolGeneratesCombinations());
    }

    // Each row sets the country first, then the field the code reads (through setField), then
    // reads the code back. The same index can read differently per country, and an index past the
    // end of a list reads as its first code.
    void codesAndTexts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        const QString fr = QStringLiteral("France");
        const QString ch = QStringLiteral("Switzerland");
        QTest::newRow("ground 3") << "ground" << fr << "3" << "EC1_GC4";
        // Ground category 8 under France reads EC1_GC1, and so does 13 under Switzerland. These
        // are the two numbers groundCategoryFromText stores for unknown text.
        QTest::newRow("ground 8") << "ground" << fr << "8" << "EC1_GC1";
        QTest::newRow("ground 12") << "ground" << ch << "12" << "SWISS_SIA_IV";
        // Ground 12 under Switzerland gives SWISS_SIA_IV, but 13 is past the Swiss list and reads
        // as EC1_GC1.
        QTest::newRow("ground 13") << "ground" << ch << "13" << "EC1_GC1";
        QTest::newRow("obstacle 5") << "obstacle" << fr << "5" << "EC1_OT6";
        QTest::newRow("obstacle 6") << "obstacle" << fr << "6" << "EC1_OT2";
        QTest::newRow("seismic class 0") << "seismicClass" << fr << "0" << "II";
        QTest::newRow("seismic class 4") << "seismicClass" << fr << "4" << "IV";
        QTest::newRow("soil 0") << "soil" << fr << "0" << "A";
        QTest::newRow("soil 5") << "soil" << fr << "5" << "E";
        QTest::newRow("exposed site") << "snowSite" << fr << "Exposed site" << "EC1_SNOW_EXPOSEDSITE";
        // Only the exact text "Exposed site" gives the exposed code. "exposed" in lower case,
        // though part of it, reads as a normal site.
        QTest::newRow("other site text") << "snowSite" << fr << "exposed" << "EC1_SNOW_NORMALSITE";
        QTest::newRow("code of Switzerland") << "country" << ch << ch << "T_SWISS_SIA";
        // Under France the "country" code follows the country, not the value passed. Setting
        // "Italia" makes the country other, so the code is T_NOCOUNTRY.
        QTest::newRow("code of another country") << "country" << fr << "Italia" << "T_NOCOUNTRY";
        QTest::newRow("SIA zone 0") << "seismZoneSia" << ch << "0" << "Z1a";
        QTest::newRow("SIA zone 5") << "seismZoneSia" << ch << "5" << "Z3b";
        // SIA seismic zone 6 is past the list and reads as the same Z1a as zone 0.
        QTest::newRow("SIA zone 6") << "seismZoneSia" << ch << "6" << "Z1a";
        // The SIA wind code is chosen from the region text itself: "2.4" gives Jura, while "2.5"
        // gives General_1.
        QTest::newRow("SIA wind 2.4") << "windRegionSia" << ch << "2.4" << "Jura";
        QTest::newRow("SIA wind 2.5") << "windRegionSia" << ch << "2.5" << "General_1";
        QTest::newRow("ground text 9") << "groundText" << ch << "9" << "(II) Lake shore";
        QTest::newRow("ground text 8") << "groundText" << fr << "8" << "(0) Sea zone";
        QTest::newRow("obstacle text 9") << "obstacleText" << fr << "9" << "Flat ground or small slope (less than 5%)";
        QTest::newRow("importance text 0") << "importanceText" << fr << "0" << "I - No human long activity";
        QTest::newRow("zone text France") << "seismZoneText" << fr << "4" << "4 - Medium";
        // The same seismic zone 4 reads as a European text under France but as the SIA code Z3a
        // under Switzerland.
        QTest::newRow("zone text Switzerland") << "seismZoneText" << ch << "4" << "Z3a";
        QTest::newRow("zone text 0") << "seismZoneText" << fr << "0" << "1 - Very low";
        QTest::newRow("protected site") << "snowText" << fr << "Protected site" << "Protected site";
        QTest::newRow("named other country") << "countryName" << fr << "Belgique" << "Belgique";
        // An other country with an empty name is shown as "Others", the name that round-trips in
        // countryNamesMeetUntranslated.
        QTest::newRow("unnamed other country") << "countryName" << fr << "" << "Others";
    }
    // Each row gets its own record, so no earlier row's country or fields carry over.
    void codesAndTexts()
    {
        QFETCH(QString, code);
        QFETCH(QString, country);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        DataProject record(nullptr, nullptr, false, QString());
        record.setProjectCountryName(country);
        setField(record, code, value);
        QCOMPARE(codeOf(record, code), expected);
    }

    // Under English the translated country names are the untranslated ones: a name the record
    // shows gives back the same country.
    void countryNamesMeetUntranslated()
    {
        // English must install, or the check below would compare translated names with
        // untranslated ones.
        TestLanguage english;
        QVERIFY(english.install(QStringLiteral("en")));
        DataProject record(nullptr, nullptr, false, QString());
        // The empty name gives OtherCountry, shown as "Others". Feeding "Others" back must give
        // OtherCountry again, not a country named "Others".
        for (const QString &name : {QStringLiteral("France"), QStringLiteral("Switzerland"), QString()}) {
            record.setProjectCountryName(name);
            const int country = record.getProjectCountry();
            record.setProjectCountryName(record.countryName());
            QCOMPARE(record.getProjectCountry(), country);
        }
        // The record leaves the loop as an other country, so applying T_NOCOUNTRY changes nothing
        // and returns false, as in the countryCodes rows.
        QVERIFY(!record.applyCountryCode(QStringLiteral("T_NOCOUNTRY"), 1.0, 2.0));
        QCOMPARE(record.countryName(), QStringLiteral("Others"));
        // The return value goes unchecked here; only the country name it leaves, and that name's
        // round trip, are checked.
        record.applyCountryCode(QStringLiteral("T_SWISS_SIA"), 46.5, 6.6);
        QCOMPARE(record.countryName(), QStringLiteral("Switzerland"));
        record.setProjectCountryName(record.countryName());
        QCOMPARE(record.getProjectCountry(), int(DataProject::Switzerland));
    }

    // applyCountryCode returns whether it changed the country. Switzerland stays Switzerland even
    // for T_NOCOUNTRY, and a code equal to the current country is no change. countryAfter uses 0,
    // 1 and 2 for France, Switzerland and an other country.
    void countryCodes_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("countryAfter");
        QTest::newRow("Swiss keeps its country") << "Switzerland" << "T_NOCOUNTRY" << false << 1;
        QTest::newRow("same country") << "France" << "T_FRANCE" << false << 0;
        QTest::newRow("France to Switzerland") << "France" << "T_SWISS_SIA" << true << 1;
        QTest::newRow("Switzerland to France") << "Switzerland" << "T_FRANCE" << true << 0;
        QTest::newRow("France to another") << "France" << "T_NOCOUNTRY" << true << 2;
    }
    void countryCodes()
    {
        QFETCH(QString, country);
        QFETCH(QString, code);
        QFETCH(bool, changed);
        QFETCH(int, countryAfter);
        // City and latitude are seeded so the test can see what a change does. A changed country
        // clears the city and takes the latitude passed in (46.2); an unchanged one keeps the city
        // and the stored latitude 45.7.
        ProjectSandbox sandbox;
        sandbox.scene().projectData(vx(QStringLiteral("Project_City")), QStringLiteral("Lyon"));
        sandbox.scene().projectData(vx(QStringLiteral("GPS_Latitude")), QStringLiteral("45.7"));
        const auto record = sandbox.record();
        record->setProjectCountryName(country);
        QCOMPARE(record->applyCountryCode(code, 46.2, 6.1), changed);
        QCOMPARE(record->getProjectCountry(), countryAfter);
        QCOMPARE(record->getProjectCity(), changed ? QString() : QStringLiteral("Lyon"));
        QCOMPARE(record->getGpsLatitude(), changed ? 46.2 : 45.7);
    }

    // The summary joins the stored address, zip code, city and country name. For France and
    // Switzerland it appends a parenthesis starting with the snow region "A1". For an other
    // country named "Italia" there is no parenthesis. A stored number 2 whose name is "France"
    // still gets the parenthesis, so the name decides.
    void climaticSummary_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<QString>("countryName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("France") << 0 << "" << "1 rue Haute, 69000 Lyon, France (A1, 1, 1)";
        QTest::newRow("Switzerland") << 1 << "" << "1 rue Haute, 69000 Lyon, Switzerland (A1, 1, 1)";
        QTest::newRow("another") << 2 << "Italia" << "1 rue Haute, 69000 Lyon, Italia";
        QTest::newRow("another named France") << 2 << "France" << "1 rue Haute, 69000 Lyon, France (A1, 1, 1)";
    }
    void climaticSummary()
    {
        QFETCH(int, country);
        QFETCH(QString, countryName);
        QFETCH(QString, expected);
        ProjectSandbox sandbox;
        sandbox.scene()
            .projectData(vx(QStringLiteral("Project_Address")), QStringLiteral("1 rue Haute"))
            .projectData(vx(QStringLiteral("Project_ZipCode")), QStringLiteral("69000"))
            .projectData(vx(QStringLiteral("Project_City")), QStringLiteral("Lyon"))
            .projectData(vx(QStringLiteral("Project_Country")), QString::number(country))
            .projectData(vx(QStringLiteral("Project_Country_Name")), countryName);
        QCOMPARE(sandbox.record()->climaticSummaryText(), expected);
    }

    // Latitude and longitude both 0 count as no location, but either one nonzero is enough:
    // latitude 0 with longitude 6.5 is valid. The bounds 90 and 180 are inclusive and 90.1 is out.
    // With web requests off, even 45/6 is not valid.
    void locationValidity_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<bool>("web");
        QTest::addColumn<bool>("valid");
        QTest::newRow("origin") << 0.0 << 0.0 << true << false;
        QTest::newRow("latitude beyond 90") << 90.1 << 10.0 << true << false;
        QTest::newRow("corner of the range") << 90.0 << 180.0 << true << true;
        QTest::newRow("longitude only") << 0.0 << 6.5 << true << true;
        QTest::newRow("web requests off") << 45.0 << 6.0 << false << false;
    }
    void locationValidity()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(bool, web);
        QFETCH(bool, valid);
        ProjectSandbox sandbox;
        sandbox.project().latitude = latitude;
        sandbox.project().longitude = longitude;
        // The flag passed to record() is the web-request switch the last row turns off.
        QCOMPARE(sandbox.record(web)->hasValidLocation(), valid);
    }

    // Zero shows as "---" whatever the unit. Other values get two decimals with no thousands
    // separator: 1.005e3 gives "1005.00". The unit is appended as given, leading space included.
    void valueWithUnit_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << " m" << "---";
        QTest::newRow("two decimals") << 2.5 << " m" << "2.50 m";
        QTest::newRow("rounded, no unit") << 1.005e3 << "" << "1005.00";
    }
    void valueWithUnit()
    {
        QFETCH(double, value);
        QFETCH(QString, unit);
        QFETCH(QString, text);
        QCOMPARE(DataProject::valueWithUnitText(value, unit), text);
    }

    // The folder, name and file of the analysis project from its path; the folder of the project
    // is made beside the file when the file's folder exists, the whole road when asked for.
    void analysisProjectPaths_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("folderExists");
        // Only the last extension is dropped from the name: "house.old.eskol6" gives "house.old".
        // Any extension counts ("Hall.eexp6" gives "Hall"), and a file with none keeps its whole
        // name.
        QTest::newRow("two dots") << "A/B" << "house.old.eskol6" << "house.old" << false;
        QTest::newRow("other extension") << "A" << "Hall.eexp6" << "Hall" << false;
        QTest::newRow("existing folder, no extension") << "Projects" << "Study" << "Study" << true;
    }
    void analysisProjectPaths()
    {
        QFETCH(QString, folder);
        QFETCH(QString, file);
        QFETCH(QString, name);
        QFETCH(bool, folderExists);
        ProjectSandbox sandbox;
        const auto record = sandbox.record();
        const QString full = sandbox.path(folder + QLatin1Char('/') + file);
        const QString projectFolder = sandbox.path(folder + QLatin1Char('/') + name);
        // setEskolPath writes the path to the host data under ESKOL_PATH as well as to the record.
        record->setEskolPath(full);
        QCOMPARE(record->getEskolPath(), full);
        QCOMPARE(sandbox.data(QStringLiteral("ESKOL_PATH")), full);
        QCOMPARE(record->getAnalysisProjectName(), name);
        QCOMPARE(QFileInfo(projectFolder).isDir(), folderExists);
        // The analysis file sits beside the project folder with the same stem and the extension
        // .eskol6, whatever the extension set: ".../A/Hall.eexp6" gives ".../A/Hall.eskol6".
        QCOMPARE(record->getAnalysisProjectFile(), projectFolder + QStringLiteral(".eskol6"));
        QCOMPARE(record->getAnalysisProjectFolder(), sandbox.path(folder) + QLatin1Char('/'));
        QVERIFY(QFileInfo(projectFolder).isDir());
        // The file time is invalid while no file exists and valid once one is written.
        QVERIFY(!record->getAnalysisProjectFileTime().isValid());
        writeFileContent(record->getAnalysisProjectFile(), "x");
        QVERIFY(record->getAnalysisProjectFileTime().isValid());
    }

    // The default path is the model's folder plus a "Calcul statique" subfolder, then the model
    // name with its last extension replaced by .eskol6 and runs of blanks simplified: "My
    // House.3d" gives "My House.eskol6" and "Hall.v2.3d" gives "Hall.v2.eskol6".
    void defaultAnalysisPath_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blanks simplified") << "P/My  House.3d" << "P/Calcul statique/My House.eskol6";
        QTest::newRow("two dots") << "P/Hall.v2.3d" << "P/Calcul statique/Hall.v2.eskol6";
    }
    void defaultAnalysisPath()
    {
        QFETCH(QString, model);
        QFETCH(QString, expected);
        ProjectSandbox sandbox;
        sandbox.project().currentFilePath = sandbox.path(model);
        const auto record = sandbox.record();
        QCOMPARE(record->defaultAnalysisProjectPath(), sandbox.path(expected));
        // With no stored path, the load adopts the default as the record's path.
        QCOMPARE(record->getEskolPath(), sandbox.path(expected));
        // The path is re-derived from the model path given, not from the host's current file, and
        // replaces the stored one.
        record->setDefaultAnalysisProjectPath(sandbox.path(QStringLiteral("Q/Barn.3d")));
        QCOMPARE(record->getEskolPath(), sandbox.path(QStringLiteral("Q/Calcul statique/Barn.eskol6")));
    }

    // The analysis project path of older models comes from the data file beside the model.
    void legacyDataFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("fromFile");
        // %1 is filled in later with the path of a file that exists. The key counts only inside
        // AppSettings and only when the whole document parses.
        const QByteArray entry = "<Key Name=\"CurrentEskolProject\">%1</Key>";
        QTest::newRow("names an existing file")
            << QByteArray("<Old><AppSettings>" + entry + "</AppSettings></Old>") << true;
        // The first entry names a path that does not exist and the second the existing one; the
        // result must be the second.
        QTest::newRow("later entry wins")
            << QByteArray("<Old><AppSettings><Key Name=\"CurrentEskolProject\">/none.eskol6</Key>" + entry
                          + "</AppSettings></Old>")
            << true;
        QTest::newRow("outside AppSettings") << QByteArray("<Old>" + entry + "</Old>") << false;
        // AppSettings is never closed, so the document does not parse and even this entry is
        // ignored.
        QTest::newRow("malformed") << QByteArray("<Old><AppSettings>" + entry) << false;
        QTest::newRow("missing") << QByteArray() << false;
    }
    void legacyDataFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, fromFile);
        ProjectSandbox sandbox;
        // This analysis file exists, so a data file that names it has a real target.
        const QString analysisFile = sandbox.windows().writeFile(QStringLiteral("Old/Hall.eskol6"), "x");
        // An empty row writes no data file at all, which is the "missing" case.
        if (!content.isEmpty())
            writeFileContent(sandbox.path(QStringLiteral("Projects/House_Vantrel.xml")),
                             QString::fromLatin1(content).arg(analysisFile).toLatin1());
        const auto record = sandbox.record();
        // The fallback is the same record's default path, so the check does not depend on where
        // the sandbox puts the model.
        const QString expected = fromFile ? analysisFile : record->defaultAnalysisProjectPath();
        QCOMPARE(record->getEskolPath(), expected);
        // Whichever path is chosen is also written back to the host under ESKOL_PATH.
        QCOMPARE(sandbox.data(QStringLiteral("ESKOL_PATH")), expected);
    }

    void storedAnalysisPath_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("kept");
        // A stored path to an existing file is kept.
        QTest::newRow("existing file") << "Calc/Hall.eskol6" << true;
        // The file exists here too, but a path under "3d/Init" is replaced by the default all the
        // same.
        QTest::newRow("initialisation marker") << "Calc/3d/Init/Hall.eskol6" << false;
    }
    void storedAnalysisPath()
    {
        QFETCH(QString, stored);
        QFETCH(bool, kept);
        ProjectSandbox sandbox;
        const QString path = sandbox.windows().writeFile(stored, "x");
        sandbox.scene().projectData(QStringLiteral("ESKOL_PATH"), path);
        const auto record = sandbox.record();
        QCOMPARE(record->getEskolPath(), kept ? path : record->defaultAnalysisProjectPath());
    }

    // No VX_ values are stored, so every field takes its load default. Linked fields come from the
    // host: the name with its blanks trimmed and simplified, and the altitude converted from the
    // host's millimetres to metres (523500 gives 523.5).
    void emptyProjectLoadsDefaults()
    {
        ProjectSandbox sandbox;
        SimProject &host = sandbox.project();
        host.projectName = QStringLiteral("  Maison   Dupont ");
        host.projectClient = QStringLiteral("Dupont");
        host.projectComments = QStringLiteral("Charpente");
        host.altitude = 523500.0;
        const auto record = sandbox.record();
        QCOMPARE(record->getSeismZone(), 1);
        QCOMPARE(record->getSeismImportance(), 2);
        QCOMPARE(record->getSeismSoilClass(), 1);
        QCOMPARE(record->getWindUserQp0(), 1.0);
        QCOMPARE(record->getSnowUserS(), 0.45);
        QCOMPARE(record->getSnowUserSa(), 1.0);
        QCOMPARE(record->getSeismUserAccHorizontal(), 0.5);
        QCOMPARE(record->getSeismUserAccVertical(), 0.5);
        QCOMPARE(record->getProjectName(), QStringLiteral("Maison Dupont"));
        QCOMPARE(record->getProjectClient(), QStringLiteral("Dupont"));
        QCOMPARE(record->getProjectComments(), QStringLiteral("Charpente"));
        QCOMPARE(record->getAltitude(), 523.5);
        QCOMPARE(record->getHostAltitude(), 523.5);
        // Without a stored date the project date is today, and the load also sets a result date,
        // which a bare record lacks.
        QCOMPARE(record->getProjectDate(), QDate::currentDate());
        QVERIFY(record->getDateResult().isValid());
    }

    // With the name unlinked and no stored name, the name comes from the host. With no host name
    // either, it comes from the model file, which here gives "House".
    void nameFallsBackToHostThenModelFile_data()
    {
        QTest::addColumn<QString>("hostName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("host name") << "Hangar" << "Hangar";
        QTest::newRow("model file") << "" << "House";
    }
    void nameFallsBackToHostThenModelFile()
    {
        QFETCH(QString, hostName);
        QFETCH(QString, expected);
        ProjectSandbox sandbox;
        sandbox.project().projectName = hostName;
        sandbox.scene().projectData(vx(QStringLiteral("Project_Name_LINK")), QStringLiteral("False"));
        QCOMPARE(sandbox.record()->getProjectName(), expected);
    }

    // A stored value that is missing, empty or not a number takes its default; the others stay.
    void badStoredValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("getter");
        QTest::addColumn<double>("expected");
        // Numbers out of range are clamped: importance 7 gives 4, 0 gives 1, and soil class 9
        // gives 5. Text that is no number takes the default, which for importance is 2.
        QTest::newRow("importance above range") << "Seism_Importance" << "7" << "importance" << 4.0;
        QTest::newRow("importance below range") << "Seism_Importance" << "0" << "importance" << 1.0;
        QTest::newRow("importance no number") << "Seism_Importance" << "abc" << "importance" << 2.0;
        QTest::newRow("soil above range") << "Seism_SoilClass" << "9" << "soil" << 5.0;
        QTest::newRow("thermal no number") << "Snow_Ct" << "abc" << "ct" << 1.0;
        QTest::newRow("thermal empty") << "Snow_Ct" << "" << "ct" << 1.0;
        // Trailing text makes the whole value no number, so "50 ans" takes the default 50, not 50
        // parsed from its start.
        QTest::newRow("duration no number") << "Project_Duration" << "50 ans" << "duration" << 50.0;
        // A comma is no decimal separator here: "7,5" falls back to the default height 5.0, while
        // "7.5" is kept.
        QTest::newRow("height with comma") << "Wind_Building_Hmax" << "7,5" << "hmax" << 5.0;
        QTest::newRow("height") << "Wind_Building_Hmax" << "7.5" << "hmax" << 7.5;
    }
    void badStoredValues()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, getter);
        QFETCH(double, expected);
        ProjectSandbox sandbox;
        // A valid Snow_User_S of 0.8 is stored beside the bad value, so a bad value must not reset
        // the others.
        sandbox.scene().projectData(vx(key), stored).projectData(vx(QStringLiteral("Snow_User_S")), QStringLiteral("0.8"));
        const auto record = sandbox.record();
        // Every getter is read for every row, with integers widened to double, so the row only
        // picks one entry.
        const QMap<QString, double> values = {{QStringLiteral("importance"), record->getSeismImportance()},
                                              {QStringLiteral("soil"), record->getSeismSoilClass()},
                                              {QStringLiteral("ct"), record->getSnowCt()},
                                              {QStringLiteral("duration"), record->getProjectDuration()},
                                              {QStringLiteral("hmax"), record->getWindBuildingHmax()}};
        QCOMPARE(values.value(getter), expected);
        QCOMPARE(record->getSnowUserS(), 0.8);
    }

    // A number read back from the host, stored or the host's own site, that is no finite number
    // reads as none: a stored value takes its default (the unlinked altitude the host's), a site
    // of the host 0. Nothing non-finite is written back on the next save.
    void nonFiniteValuesReadAsNone_data()
    {
        QTest::addColumn<QVariantMap>("stored"); // "VX_" values
        QTest::addColumn<QVariantMap>("site");   // the host's latitude, longitude and altitude (mm)
        QTest::addColumn<QString>("getter");
        QTest::addColumn<double>("expected");
        const double infinity = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const QVariantMap none;
        QTest::newRow("thermal inf") << QVariantMap{{"Snow_Ct", "inf"}} << none << "ct" << 1.0;
        QTest::newRow("thermal nan") << QVariantMap{{"Snow_Ct", "nan"}} << none << "ct" << 1.0;
        // "1e400" overflows a double, so it counts as non-finite and takes the default like "inf".
        QTest::newRow("thermal 1e400") << QVariantMap{{"Snow_Ct", "1e400"}} << none << "ct" << 1.0;
        QTest::newRow("height -inf") << QVariantMap{{"Wind_Building_Hmax", "-inf"}} << none << "hmax" << 5.0;
        QTest::newRow("stored latitude nan") << QVariantMap{{"GPS_Latitude", "nan"}} << none << "latitude" << 0.0;
        QTest::newRow("stored longitude inf") << QVariantMap{{"GPS_Longitude", "inf"}} << none << "longitude" << 0.0;
        // With the altitude unlinked and its stored value infinite, the altitude comes from the
        // host: 523500 mm reads as 523.5 m.
        QTest::newRow("stored altitude inf, unlinked")
            << QVariantMap{{"Altitude_LINK", "False"}, {"Altitude", "inf"}} << QVariantMap{{"altitude", 523500.0}}
            << "altitude" << 523.5;
        QTest::newRow("host latitude inf") << none << QVariantMap{{"latitude", infinity}} << "hostLatitude" << 0.0;
        QTest::newRow("host longitude nan") << none << QVariantMap{{"longitude", nan}} << "hostLongitude" << 0.0;
        QTest::newRow("host altitude nan") << none << QVariantMap{{"altitude", nan}} << "hostAltitude" << 0.0;
        // With the altitude linked, a host altitude of -inf reads as 0, the value for a host site.
        QTest::newRow("host altitude -inf, linked") << none << QVariantMap{{"altitude", -infinity}} << "altitude" << 0.0;
    }
    void nonFiniteValuesReadAsNone()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QVariantMap, site);
        QFETCH(QString, getter);
        QFETCH(double, expected);
        ProjectSandbox sandbox;
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            sandbox.scene().projectData(vx(it.key()), it.value().toString());
        SimProject &host = sandbox.project();
        // Site values a row does not set get finite defaults: latitude 45, longitude 6 and
        // altitude 300000 mm.
        host.latitude = site.value(QStringLiteral("latitude"), 45.0).toDouble();
        host.longitude = site.value(QStringLiteral("longitude"), 6.0).toDouble();
        host.altitude = site.value(QStringLiteral("altitude"), 300000.0).toDouble();
        const auto record = sandbox.record();
        const QMap<QString, double> values = {{QStringLiteral("ct"), record->getSnowCt()},
                                              {QStringLiteral("hmax"), record->getWindBuildingHmax()},
                                              {QStringLiteral("latitude"), record->getGpsLatitude()},
                                              {QStringLiteral("longitude"), record->getGpsLongitude()},
                                              {QStringLiteral("altitude"), record->getAltitude()},
                                              {QStringLiteral("hostLatitude"), record->getHostLatitude()},
                                              {QStringLiteral("hostLongitude"), record->getHostLongitude()},
                                              {QStringLiteral("hostAltitude"), record->getHostAltitude()}};
        // Checked first because value() returns 0.0 for a mistyped getter name, and some rows
        // expect 0.0.
        QVERIFY(values.contains(getter));
        QCOMPARE(values.value(getter), expected);

        // After the save, every host data value is scanned, whatever its key, for text like "inf",
        // "-NaN" or "+inf" in any case. The host altitude, a double, must also be finite.
        QVERIFY(record->saveToProjectAttributes(DataProject::SaveAfterZoningReply, false, false));
        static const QRegularExpression notFinite(QStringLiteral("^[-+]?(inf|nan)$"),
                                                  QRegularExpression::CaseInsensitiveOption);
        for (auto it = host.data.cbegin(); it != host.data.cend(); ++it)
            QVERIFY2(!notFinite.match(it.value()).hasMatch(), qPrintable(it.key() + QLatin1Char('=') + it.value()));
        QVERIFY2(std::isfinite(host.altitude), qPrintable(QString::number(host.altitude)));
    }

    void boolsAndDates_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QDate>("expected");
        // Only the exact text "True" reads as linked. The project date is read day first, so
        // "03/02/2021" is the 3rd of February.
        QTest::newRow("True") << "True" << "03/02/2021" << true << QDate(2021, 2, 3);
        // Lower-case "true" reads as unlinked. An ISO-style date is not accepted and falls back to
        // today.
        QTest::newRow("lower case true") << "true" << "2021-02-03" << false << QDate::currentDate();
        QTest::newRow("False") << "False" << "" << false << QDate::currentDate();
    }
    void boolsAndDates()
    {
        QFETCH(QString, link);
        QFETCH(QString, date);
        QFETCH(bool, linked);
        QFETCH(QDate, expected);
        ProjectSandbox sandbox;
        sandbox.project().projectClient = QStringLiteral("Host client");
        sandbox.scene()
            .projectData(vx(QStringLiteral("Project_Client_LINK")), link)
            .projectData(vx(QStringLiteral("Project_Client")), QStringLiteral("Stored client"))
            .projectData(vx(QStringLiteral("Project_Date")), date);
        const auto record = sandbox.record();
        QCOMPARE(record->getProjectClientLink(), linked);
        // A linked client comes from the host, an unlinked one from the stored VX_ value.
        QCOMPARE(record->getProjectClient(), linked ? QStringLiteral("Host client") : QStringLiteral("Stored client"));
        QCOMPARE(record->getProjectDate(), expected);
        // Read twice to show that reading the date does not change it.
        QCOMPARE(record->getProjectDate(), expected);
    }

    void numberFormatsWritten_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        // Doubles are written with 15 significant digits, so 1/3 gives 0.333333333333333.
        // 12345.6789 stays in fixed notation.
        QTest::newRow("a third, 15 digits") << "Snow_Ct" << "0.333333333333333";
        QTest::newRow("integer") << "Seism_Zone" << "4";
        QTest::newRow("bool") << "Altitude_LINK" << "False";
        QTest::newRow("date") << "Project_Date" << "09/03/2024";
        // The stored altitude is in metres, unlike the host's millimetres.
        QTest::newRow("altitude in metres") << "Altitude" << "523.5";
        QTest::newRow("large double") << "Wind_Orography_Lu" << "12345.6789";
    }
    void numberFormatsWritten()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        ProjectSandbox sandbox;
        const auto record = sandbox.record();
        record->setSnowCt(1.0 / 3.0);
        record->setSeismZone(4);
        // Unlinking makes the stored altitude the record's own value, and the link itself is
        // written as "False".
        record->setAltitudeLink(false);
        record->setProjectDate(QDate(2024, 3, 9));
        record->setAltitude(523.5);
        record->setWindOrographyLu(12345.6789);
        QVERIFY(record->saveToProjectAttributes(DataProject::SaveAfterZoningReply, false, false));
        QCOMPARE(sandbox.data(vx(key)), text);
    }

    void altitudeLinkedToHost_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<double>("loaded");
        QTest::addColumn<double>("hostAfterSave");
        // Linked: the load reads the host's 1200000 mm as 1200 m, and the save pushes 523.5 m back
        // as 523500 mm. Unlinked: the stored 850.5 is read, and the host altitude is left at
        // 1200000.
        QTest::newRow("linked") << true << 1200.0 << 523500.0;
        QTest::newRow("not linked") << false << 850.5 << 1200000.0;
    }
    void altitudeLinkedToHost()
    {
        QFETCH(bool, linked);
        QFETCH(double, loaded);
        QFETCH(double, hostAfterSave);
        ProjectSandbox sandbox;
        sandbox.project().altitude = 1200000.0;
        sandbox.scene()
            .projectData(vx(QStringLiteral("Altitude_LINK")), linked ? QStringLiteral("True") : QStringLiteral("False"))
            .projectData(vx(QStringLiteral("Altitude")), QStringLiteral("850.5"));
        const auto record = sandbox.record();
        QCOMPARE(record->getAltitude(), loaded);
        record->setAltitude(523.5);
        record->saveToProjectAttributes(DataProject::SaveAfterZoningReply, false, false);
        QCOMPARE(sandbox.project().altitude, hostAfterSave);
    }

    // Name and comments keep their default links, so the save pushes them to the host, replacing
    // the host's comments. The client was unlinked before the save, so its text goes only to the
    // stored VX_ value and the host client ends empty.
    void linkedFieldsPushedToHost()
    {
        ProjectSandbox sandbox;
        sandbox.project().projectComments = QStringLiteral("Host comments");
        const auto record = sandbox.record();
        record->setProjectName(QStringLiteral("Atelier"));
        record->setProjectClient(QStringLiteral("Martin"));
        record->setProjectClientLink(false);
        record->setProjectComments(QStringLiteral("Mine"));
        record->saveToProjectAttributes(DataProject::SaveAfterZoningReply, false, false);
        QCOMPARE(sandbox.project().projectName, QStringLiteral("Atelier"));
        QCOMPARE(sandbox.project().projectClient, QString());
        QCOMPARE(sandbox.project().projectComments, QStringLiteral("Mine"));
        QCOMPARE(sandbox.data(vx(QStringLiteral("Project_Client"))), QStringLiteral("Martin"));
        // The name setter returns whether the value changed: the same text again gives false.
        QVERIFY(!record->setProjectName(QStringLiteral("Atelier")));
        QVERIFY(record->setProjectName(QStringLiteral("Atelier 2")));
    }

    // A host text is the text: a leading U+FEFF or U+FFFE is no byte-order mark, on the way to
    // the host nor back.
    void hostTextsCrossUnchanged_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("leading U+FFFE") << QStringLiteral("\ufffeGrenoble");
        QTest::newRow("leading U+FEFF") << QStringLiteral("\ufeffHall");
        // U+FFFE in the middle and at the end must survive as well as at the start.
        QTest::newRow("U+FFFE inside and last") << QStringLiteral("Ha\ufffell\ufffe");
    }
    void hostTextsCrossUnchanged()
    {
        QFETCH(QString, name);
        ProjectSandbox sandbox;
        const auto record = sandbox.record();
        record->setProjectName(name);
        record->saveToProjectAttributes(DataProject::SaveAfterZoningReply, false, false);
        QCOMPARE(sandbox.project().projectName, name);
        // A fresh load from the saved host must give the same name back, code unit for code unit.
        QCOMPARE(sandbox.record()->getProjectName(), name);
    }

    // What a save does by its origin: the result time it writes, whether it moves the host
    // site to the stored one, and whether it asked for a zoning request (false).
    void saveOrigins_data()
    {
        QTest::addColumn<int>("origin");
        QTest::addColumn<bool>("location");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("dateResult");
        QTest::addColumn<bool>("hostMoved");
        const QString kept = QStringLiteral("kept");
        // Origin 0 (import) with a location moves the host site to the stored one (46.25, and 410
        // m as 410000 mm) and writes an empty result date. Without a location, nothing moves and
        // the date is kept.
        QTest::newRow("import with location") << 0 << true << false << false << "" << true;
        QTest::newRow("import") << 0 << false << false << false << kept << false;
        // Origin 1 (zoning reply) keeps the date and the host site and returns true.
        QTest::newRow("zoning reply") << 1 << true << true << true << kept << false;
        QTest::newRow("dialog, site moved") << 2 << true << false << false << kept << false;
        // For origin 2 (dialog), only edited values stamp the current time, and both a moved site
        // and edited values make the save return false. With nothing changed it returns true.
        QTest::newRow("dialog, values edited") << 2 << false << true << false << "now" << false;
        QTest::newRow("dialog, nothing changed") << 2 << false << false << true << kept << false;
    }
    void saveOrigins()
    {
        QFETCH(int, origin);
        QFETCH(bool, location);
        QFETCH(bool, edited);
        QFETCH(bool, result);
        QFETCH(QString, dateResult);
        QFETCH(bool, hostMoved);
        ProjectSandbox sandbox;
        // The stored result time uses the year-first format with seconds, which the "now" check
        // parses back.
        const QString earlier = QStringLiteral("2020/05/04 10:11:12");
        sandbox.project().latitude = 45.0;
        sandbox.project().altitude = 300000.0;
        sandbox.scene()
            .projectData(vx(QStringLiteral("Date_Result")), earlier)
            .projectData(vx(QStringLiteral("GPS_Latitude")), QStringLiteral("46.25"))
            .projectData(vx(QStringLiteral("Altitude_LINK")), QStringLiteral("False"))
            .projectData(vx(QStringLiteral("Altitude")), QStringLiteral("410"));
        const auto record = sandbox.record();
        QCOMPARE(record->saveToProjectAttributes(origin, location, edited), result);
        const QString written = sandbox.data(vx(QStringLiteral("Date_Result")));
        if (dateResult == QLatin1String("kept")) {
            QCOMPARE(written, earlier);
        } else if (dateResult == QLatin1String("now")) {
            const QDateTime time = QDateTime::fromString(written, QStringLiteral("yyyy/MM/dd hh:mm:ss"));
            // Allows a minute of drift between the save and the check.
            QVERIFY(qAbs(time.secsTo(QDateTime::currentDateTime())) < 60);
        } else {
            QCOMPARE(written, dateResult);
        }
        QCOMPARE(sandbox.project().latitude, hostMoved ? 46.25 : 45.0);
        QCOMPARE(sandbox.project().altitude, hostMoved ? 410000.0 : 300000.0);
        // A moved host is also re-read into the record's host latitude.
        QCOMPARE(record->getHostLatitude(), hostMoved ? 46.25 : 45.0);
    }

    void hostSiteChange()
    {
        ProjectSandbox sandbox;
        sandbox.project().latitude = 45.0;
        const auto record = sandbox.record();
        // Nothing on the host has changed since the load, so reading it again reports no change.
        QVERIFY(!record->readHostProjectData());
        sandbox.project().altitude = 2000000.0;
        sandbox.project().longitude = 0.000005;
        // A new altitude and a longitude of 0.000005 are still reported as no change, yet the host
        // altitude is taken over (2000 m) just the same.
        QVERIFY(!record->readHostProjectData());
        QCOMPARE(record->getHostAltitude(), 2000.0);
        sandbox.project().longitude = 0.0001;
        // A longitude of 0.0001 is enough to be reported as a change.
        QVERIFY(record->readHostProjectData());
    }

    void zoneExport_data()
    {
        QTest::addColumn<QString>("switchText");
        QTest::addColumn<QVariantMap>("numbers");
        QTest::addColumn<QVariantMap>("attributes");
        // Attribute number, as text, to the exported value under the record's load defaults. Each
        // is a number-formatted or text form of a field, such as "5.00 m" for the default building
        // height.
        const QVariantMap defaults = {{"1", "A1"},
                                      {"2", "Normal site"},
                                      {"3", "1"},
                                      {"4", "(0) Sea zone"},
                                      {"5", "Flat ground or small slope (less than 5%)"},
                                      {"6", "5.00 m"},
                                      {"7", "1 - Very low"},
                                      {"8", "II - Individual construction (and inf. 28m)"},
                                      {"9", "A"},
                                      {"10", "3.00"}};
        // The export switch is read without regard to case: "true" and "TRUE" both turn it on,
        // "FALSE" or no value turn it off, and then no attribute is written.
        QTest::newRow("defaults, switch in lower case") << "true" << QVariantMap() << defaults;
        QTest::newRow("switch off") << "FALSE" << QVariantMap() << QVariantMap();
        QTest::newRow("switch missing") << "" << QVariantMap() << QVariantMap();
        QVariantMap moved = defaults;
        moved.remove("1");
        // Wind_QP moved to 12 exports "1.00 kN/m²", and Wind_HS moved to 11 exports "---" for a
        // zero value. Snow_R set to 0 leaves nothing at 1 and nothing at 0.
        moved.insert("12", "1.00 kN/m²");
        moved.insert("11", "---");
        QTest::newRow("numbers set, a zero value shown as ---")
            << "TRUE" << QVariantMap{{"Snow_R", 0}, {"Wind_QP", 12}, {"Wind_HS", 11}} << moved;
        QVariantMap shared = defaults;
        // Wind_R and Seism_S both set to 3: number 3 ends up with the soil class "A" that Seism_S
        // exported under 9. Seism_Q set to -1 removes 10.
        shared.insert("3", "A");
        shared.remove("9");
        shared.remove("10");
        QTest::newRow("same number twice: the later wins; a negative number exports nothing")
            << "TRUE" << QVariantMap{{"Wind_R", 3}, {"Seism_S", 3}, {"Seism_Q", -1}} << shared;
    }
    void zoneExport()
    {
        QFETCH(QString, switchText);
        QFETCH(QVariantMap, numbers);
        QFETCH(QVariantMap, attributes);
        ProjectSandbox sandbox;
        // An empty switch text writes no registry value at all, which is the "switch missing"
        // case.
        if (!switchText.isEmpty())
            WindowsSandbox::setRegistryValue(registryKeyEcExport, QStringLiteral("Export_EC_ZONE"), switchText);
        for (auto it = numbers.cbegin(); it != numbers.cend(); ++it)
            WindowsSandbox::setRegistryValue(registryKeyEcExport, it.key(), it.value());
        const auto record = sandbox.record();
        record->exportZoneValues();
        QVariantMap written;
        // Attributes are keyed by int; the keys become strings to compare with the row's
        // QVariantMap.
        for (auto it = sandbox.project().attributeValues.cbegin(); it != sandbox.project().attributeValues.cend(); ++it)
            written.insert(QString::number(it.key()), it.value());
        QCOMPARE(written, attributes);
    }

    // A project survives a save to the host and a fresh load, value for value.
    void saveAndReload()
    {
        ProjectSandbox sandbox;
        const auto record = sandbox.record();
        // Each link is turned off so the stored values are the record's own and the reload cannot
        // take them from the host.
        record->setProjectNameLink(false);
        // Non-ASCII letters, an ampersand and a newline test that texts cross the store unchanged.
        record->setProjectName(QStringLiteral("Hangar « Nord »"));
        record->setProjectClientLink(false);
        record->setProjectClient(QStringLiteral("Łukasz & Cie"));
        record->setProjectDate(QDate(2023, 11, 30));
        record->setProjectCommentsLink(false);
        record->setProjectComments(QStringLiteral("Deux pans\nune noue"));
        record->setProjectDuration(100);
        record->setAltitudeLink(false);
        record->setAltitude(1234.5678);
        record->setProjectCountryName(QStringLiteral("Switzerland"));
        record->setSnowRegion(QStringLiteral("C(+200m)"));
        record->setSnowCeText(QStringLiteral("Exposed site"));
        record->setSnowCt(0.8);
        // QCOMPARE on doubles compares fuzzily, so 2/3, written with 15 digits, still matches the
        // record's own value.
        record->setSnowUserS(2.0 / 3.0);
        record->setSnowUserSa(1.25);
        record->setSnowUserPsi2(0.2);
        // The region text "1.1-2.7" must come back as written and read as the SIA code Alps_1.
        record->setWindRegion(QStringLiteral("1.1-2.7"));
        record->setWindUserQp0(2.7);
        // Under Switzerland, ground category 11 reads as SWISS_SIA_III, one below the 12 that
        // reads as IV.
        record->setWindGroundCategory(11);
        record->setWindObstacleType(3);
        record->setWindLocalAltitude(12.5);
        record->setWindOrographyH(30);
        record->setWindOrographyLu(120);
        record->setWindOrographyX(-15);
        record->setWindUserP(0.55);
        record->setWindBuildingHmax(9.75);
        record->setSeismZone(4);
        record->setSeismImportance(3);
        record->setSeismSoilClass(5);
        record->setSeismQHorizontal(1.5);
        record->setSeismUserAccHorizontal(0.11);
        record->setSeismUserAccVertical(0.07);
        QVERIFY(record->saveToProjectAttributes(DataProject::SaveAfterZoningReply, false, false));

        // A second record loads from what the first saved, so every check below reads from the
        // store.
        const auto again = sandbox.record();
        QCOMPARE(again->getProjectName(), record->getProjectName());
        QCOMPARE(again->getProjectClient(), record->getProjectClient());
        QCOMPARE(again->getProjectDate(), QDate(2023, 11, 30));
        QCOMPARE(again->getProjectComments(), record->getProjectComments());
        QCOMPARE(again->getProjectDuration(), 100);
        QVERIFY(!again->getProjectNameLink() && !again->getProjectClientLink());
        QVERIFY(!again->getProjectCommentsLink() && !again->getAltitudeLink());
        QCOMPARE(again->getAltitude(), 1234.5678);
        QCOMPARE(again->getProjectCountry(), int(DataProject::Switzerland));
        QCOMPARE(again->countryName(), QStringLiteral("Switzerland"));
        QCOMPARE(again->getSnowRegion(), record->getSnowRegion());
        QCOMPARE(again->snowSiteCode(), QStringLiteral("EC1_SNOW_EXPOSEDSITE"));
        QCOMPARE(again->getSnowCt(), 0.8);
        QCOMPARE(again->getSnowUserS(), record->getSnowUserS());
        QCOMPARE(again->getSnowUserSa(), 1.25);
        QCOMPARE(again->getSnowUserPsi2(), 0.2);
        QCOMPARE(again->getWindRegion(), QStringLiteral("1.1-2.7"));
        QCOMPARE(again->windRegionSiaCode(), QStringLiteral("Alps_1"));
        QCOMPARE(again->getWindUserQp0(), 2.7);
        QCOMPARE(again->groundCategoryCode(), QStringLiteral("SWISS_SIA_III"));
        QCOMPARE(again->getWindObstacleType(), 3);
        QCOMPARE(again->getWindLocalAltitude(), 12.5);
        QCOMPARE(again->getWindOrographyH(), 30.0);
        QCOMPARE(again->getWindOrographyLu(), 120.0);
        QCOMPARE(again->getWindOrographyX(), -15.0);
        QCOMPARE(again->getWindUserP(), 0.55);
        QCOMPARE(again->getWindBuildingHmax(), 9.75);
        QCOMPARE(again->getSeismZone(), 4);
        QCOMPARE(again->getSeismImportance(), 3);
        QCOMPARE(again->getSeismSoilClass(), 5);
        QCOMPARE(again->getSeismQHorizontal(), 1.5);
        QCOMPARE(again->getSeismUserAccHorizontal(), 0.11);
        QCOMPARE(again->getSeismUserAccVertical(), 0.07);
    }

    void groundCategoryFromText_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        // The text becomes a stored index chosen by country: Swiss "IIa" gives 10 and French
        // "IIIb" gives 4. Unknown text gives 13 under Switzerland and 8 under France, and both of
        // those read back as EC1_GC1 in codesAndTexts.
        QTest::newRow("Swiss IIa") << "Switzerland" << "IIa" << "10";
        QTest::newRow("Swiss unknown") << "Switzerland" << "V" << "13";
        QTest::newRow("French IIIb") << "France" << "IIIb" << "4";
        QTest::newRow("French unknown") << "France" << "V" << "8";
    }
    void groundCategoryFromText()
    {
        QFETCH(QString, country);
        QFETCH(QString, text);
        QFETCH(QString, stored);
        ProjectSandbox sandbox;
        const auto record = sandbox.record();
        record->setProjectCountryName(country);
        record->setWindGroundCategoryText(text);
        // The index reaches the host data only through the save.
        record->saveToProjectAttributes(DataProject::SaveAfterZoningReply, false, false);
        QCOMPARE(sandbox.data(vx(QStringLiteral("Wind_GroundCategory"))), stored);
    }

    void customerIdentityWrittenOnChange()
    {
        ProjectSandbox sandbox;
        const auto record = sandbox.record();
        // Customer setters return whether the value changed: the same mail twice gives true, then
        // false.
        QVERIFY(record->setCustomerMail(QStringLiteral("anna@example.org")));
        QVERIFY(!record->setCustomerMail(QStringLiteral("anna@example.org")));
        QVERIFY(record->setCustomerCompany(QStringLiteral("Bois & Fils")));
        QVERIFY(record->setCustomerUser(QStringLiteral("Anna")));
        // The values are written to the registry at once, so a separate store reads them back with
        // no save of the record.
        const RegistryStore store(registryKeySylvorStart);
        QCOMPARE(store.stringValue(registryValueCustomerMail), QStringLiteral("anna@example.org"));
        QCOMPARE(store.stringValue(registryValueCustomerCompany), QStringLiteral("Bois & Fils"));
    }
};

// Runs the tests with a core application only, without a GUI.
QTEST_GUILESS_MAIN(TestDataProject)
#include "tst_dataproject.moc"
