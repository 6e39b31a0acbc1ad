// The general hypotheses that the analysis program writes back: their import into the record
// (values, units, the country's zones), what an unreadable file leaves alone, and the reader of
// single property values.

#include "projectdata/DataProject.h"
#include "support/FileContent.h"
#include "support/ProjectSandbox.h"

#include <QFileInfo>
#include <QTest>

namespace {

using Values = QVector<QPair<QString, QString>>;

// A general-hypotheses file as the analysis program writes it: its values as sProp elements
// of an InternalDimensions element.
QString writeHypotheses(const ProjectSandbox &sandbox, const Values &values)
{
    // The values go into the text unescaped, so a value must hold no markup characters. The file
    // always has an InternalDimensions element, even when the list is empty.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ExpressBoxProject>\n <InternalDimensions>\n";
    for (const auto &value : values)
        xml += "  <sProp Name=\"" + value.first.toUtf8() + "\">" + value.second.toUtf8() + "</sProp>\n";
    xml += " </InternalDimensions>\n</ExpressBoxProject>\n";
    // The file name is fixed, so a second call in the same sandbox replaces the first file. The
    // returned path is what importFromAnalysisXml takes.
    const QString path = sandbox.path(QStringLiteral("GHSnowWindSeism.xml"));
    writeFileContent(path, xml);
    return path;
}

// A site in Lyon; the altitude is the record's own, so that only a move of the site sets the
// host's.
void storeFrenchSite(ProjectSandbox &sandbox)
{
    // These match the stored VX_GPS values, so an import that keeps the site leaves them
    // unchanged. The host altitude is in thousandths of the file's unit: a moved import with
    // Altitude "200" leaves 200000.0, and 300000.0 here stands for 300.
    sandbox.project().latitude = 45.76;
    sandbox.project().longitude = 4.83;
    sandbox.project().altitude = 300000.0;
    // VX_Snow_Region "A2" is the value the unreadable-file test expects to survive a refused
    // import. City "Lyon" and department "69" are what the location-change rows compare against.
    sandbox.scene()
        .projectData(QStringLiteral("VX_Altitude_LINK"), QStringLiteral("False"))
        .projectData(QStringLiteral("VX_Project_Country"), QStringLiteral("0"))
        .projectData(QStringLiteral("VX_Project_Address"), QStringLiteral("1 rue Haute"))
        .projectData(QStringLiteral("VX_Project_ZipCode"), QStringLiteral("69000"))
        .projectData(QStringLiteral("VX_Project_City"), QStringLiteral("Lyon"))
        .projectData(QStringLiteral("VX_Project_Department"), QStringLiteral("69"))
        .projectData(QStringLiteral("VX_GPS_Latitude"), QStringLiteral("45.76"))
        .projectData(QStringLiteral("VX_GPS_Longitude"), QStringLiteral("4.83"))
        .projectData(QStringLiteral("VX_Snow_Region"), QStringLiteral("A2"));
}

// The stored zones are what the "same zones" row expects back: wind region "1.1-2.7" and seismic
// zone 3. City "Sion" is expected to survive a Swiss import.
void storeSwissSite(ProjectSandbox &sandbox)
{
    sandbox.scene()
        .projectData(QStringLiteral("VX_Project_Country"), QStringLiteral("1"))
        .projectData(QStringLiteral("VX_Project_City"), QStringLiteral("Sion"))
        .projectData(QStringLiteral("VX_Wind_Region"), QStringLiteral("1.1-2.7"))
        .projectData(QStringLiteral("VX_Snow_Region"), QStringLiteral("C(+200m)"))
        .projectData(QStringLiteral("VX_Seism_Zone"), QStringLiteral("3"));
}

} // namespace

// Each slot and each data row builds its own ProjectSandbox, so no stored data, files or queued
// answers carry from one case to the next.
class TestGeneralHypotheses : public QObject
{
    Q_OBJECT

private slots:
    void frenchValues()
    {
        ProjectSandbox sandbox;
        storeFrenchSite(sandbox);
        const auto record = sandbox.record();
        // Each value checks one conversion. Snow_User_S 650 reads as 0.65 and Wind_User_qp0 1300
        // as 1.3. EC1_OT4 gives obstacle type 3, importance III gives 3, soil class B gives 2, and
        // the unparsable Seism_q_Horizontal gives 0.0.
        const QString file = writeHypotheses(
            sandbox, {{"Project_Name", "Hangar"}, {"Guid", "{1234}"}, {"Project_Date", "24/12/2022"},
                      {"Project_Duration", "25"}, {"Altitude", "612.5"}, {"Project_Country", "T_FRANCE"},
                      {"Project_City", "Lyon"}, {"Project_Address", "2 rue Basse"}, {"Project_Department", "69"},
                      {"GPS_Latitude", "45.8"}, {"GPS_Longitude", "4.9"}, {"Snow_Region", "B1"},
                      {"Wind_Region", "2"}, {"Seism_Zone", "3"}, {"Snow_Ce", "EC1_SNOW_PROTECTEDSITE"},
                      {"Snow_Ct", "0.9"}, {"Snow_User_S", "650"}, {"Wind_User_qp0", "1300"},
                      {"Wind_GroundCategory", "EC1_GC3"}, {"Wind_ObstacleType", "EC1_OT4"},
                      {"Seism_Importance", "III"}, {"Seism_SoilClass", "B"}, {"Wind_Building_Hmax", "8"},
                      {"Seism_q_Horizontal", "not a number"}, {"Unknown", "1"}});
        // The import still succeeds with one unparsable number and one unexpected name in the
        // file.
        QVERIFY(record->importFromAnalysisXml(file));
        // A successful import deletes the file it read.
        QVERIFY(!QFileInfo::exists(file));
        QCOMPARE(record->getProjectName(), QStringLiteral("Hangar"));
        // The date is read day first: "24/12/2022" gives 24 December 2022.
        QCOMPARE(record->getProjectDate(), QDate(2022, 12, 24));
        QCOMPARE(record->getProjectDuration(), 25);
        QCOMPARE(record->getAltitude(), 612.5);
        QCOMPARE(record->getSnowRegion(), QStringLiteral("B1"));
        QCOMPARE(record->getWindRegion(), QStringLiteral("2"));
        QCOMPARE(record->getSeismZone(), 3);
        QCOMPARE(record->snowSiteCode(), QStringLiteral("EC1_SNOW_PROTECTEDSITE"));
        QCOMPARE(record->getSnowUserS(), 0.65);
        QCOMPARE(record->getWindUserQp0(), 1.3);
        QCOMPARE(record->groundCategoryCode(), QStringLiteral("EC1_GC3"));
        QCOMPARE(record->getWindObstacleType(), 3);
        QCOMPARE(record->getSeismImportance(), 3);
        QCOMPARE(record->getSeismSoilClass(), 2);
        QCOMPARE(record->getSeismQHorizontal(), 0.0);
        // Same city and department: the site stays, the address follows the file.
        QCOMPARE(record->getProjectAddress(), QStringLiteral("2 rue Basse"));
        // The file says 45.8, but city and department match the stored site, so the stored 45.76
        // stays.
        QCOMPARE(record->getGpsLatitude(), 45.76);
        // The GUID has no getter and is checked in the stored data. qp0 is stored in its converted
        // form, "1.3", not the file's "1300".
        QCOMPARE(sandbox.data(QStringLiteral("VX_Guid")), QStringLiteral("{1234}"));
        QCOMPARE(sandbox.data(QStringLiteral("VX_Wind_User_qp0")), QStringLiteral("1.3"));
        // Without a change of site the host keeps its site and the result time is not touched.
        QCOMPARE(sandbox.project().latitude, 45.76);
        QVERIFY(!sandbox.project().data.contains(QStringLiteral("VX_Date_Result")));
    }

    // A change of the French site moves the host's site to the stored one, which takes the
    // file's position when the city changed.
    void frenchLocationChange_data()
    {
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("department");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<QString>("zipCode");
        // With the same city and department, nothing moves. With only the department changed, the
        // host moves but keeps the stored latitude 45.76 and zip code. With the city changed, it
        // takes the file's 45.72 and the zip code is cleared.
        QTest::newRow("same site") << "Lyon" << "69" << false << 45.76 << "69000";
        QTest::newRow("another department") << "Lyon" << "01" << true << 45.76 << "69000";
        QTest::newRow("another city") << "Bron" << "69" << true << 45.72 << "";
    }
    void frenchLocationChange()
    {
        QFETCH(QString, city);
        QFETCH(QString, department);
        QFETCH(bool, moved);
        QFETCH(double, latitude);
        QFETCH(QString, zipCode);
        ProjectSandbox sandbox;
        storeFrenchSite(sandbox);
        const auto record = sandbox.record();
        const QString file = writeHypotheses(
            sandbox, {{"Project_Country", "T_FRANCE"}, {"Project_City", city}, {"Project_Department", department},
                      {"GPS_Latitude", "45.72"}, {"GPS_Longitude", "4.91"}, {"Altitude", "200"}});
        QVERIFY(record->importFromAnalysisXml(file));
        QCOMPARE(sandbox.project().latitude, latitude);
        QCOMPARE(sandbox.project().altitude, moved ? 200000.0 : 300000.0);
        QCOMPARE(record->getGpsLatitude(), latitude);
        QCOMPARE(record->getProjectZipCode(), zipCode);
        QCOMPARE(record->getProjectCity(), city);
    }

    void frenchRecordGoesSwiss()
    {
        ProjectSandbox sandbox;
        storeFrenchSite(sandbox);
        const auto record = sandbox.record();
        // The ground category comes before the country, and the record starts French.
        // "SWISS_SIA_II" thus ends up stored as "8", while the country still switches to
        // Switzerland.
        const QString file = writeHypotheses(
            sandbox, {{"Wind_GroundCategory", "SWISS_SIA_II"}, {"Project_Country", "T_SWISS_SIA"},
                      {"GPS_Latitude", "46.23"}, {"GPS_Longitude", "7.36"}, {"Snow_Region", "C(+200m)"},
                      {"Wind_Region", "Jura"}, {"Seism_Zone", "Z3b"}, {"Project_City", "Sion"}});
        QVERIFY(record->importFromAnalysisXml(file));
        QCOMPARE(record->getProjectCountry(), int(DataProject::Switzerland));
        // The move to another country clears address and city, even though the file names "Sion".
        QCOMPARE(record->getProjectAddress(), QString());
        QCOMPARE(record->getProjectCity(), QString());
        QCOMPARE(record->getGpsLatitude(), 46.23);
        // Wind zone "Jura" is stored as region "2.4", and seismic zone "Z3b" as 5, the same number
        // as in the Swiss-zone rows.
        QCOMPARE(record->getWindRegion(), QStringLiteral("2.4"));
        QCOMPARE(record->getSeismZone(), 5);
        QCOMPARE(sandbox.project().latitude, 46.23);
        // Read with the table of the country before the import.
        QCOMPARE(sandbox.data(QStringLiteral("VX_Wind_GroundCategory")), QStringLiteral("8"));
    }

    void swissZones_data()
    {
        QTest::addColumn<QString>("snow");
        QTest::addColumn<QString>("wind");
        QTest::addColumn<QString>("seism");
        QTest::addColumn<QString>("windRegion");
        QTest::addColumn<int>("seismZone");
        QTest::addColumn<bool>("asked");
        // Matching names ask nothing. A different wind zone changes the region and asks once.
        // "User" snow, or "user" wind in any case, keeps all stored zones and asks nothing. "Z3b"
        // gives 5 and asks. Unknown names keep the wind region, give seismic zone 0, and ask.
        QTest::newRow("same zones") << "C(+200m)" << "Alps_1" << "Z2" << "1.1-2.7" << 3 << false;
        QTest::newRow("another wind zone") << "C(+200m)" << "Alps_2" << "Z2" << "1.4-3.3" << 3 << true;
        QTest::newRow("user snow") << "User" << "Alps_2" << "Z3b" << "1.1-2.7" << 3 << false;
        QTest::newRow("user wind, any case") << "C(+200m)" << "user" << "Z3b" << "1.1-2.7" << 3 << false;
        QTest::newRow("last seismic zone") << "C(+200m)" << "Alps_1" << "Z3b" << "1.1-2.7" << 5 << true;
        QTest::newRow("unknown names") << "C(+200m)" << "Gale" << "Z9" << "1.1-2.7" << 0 << true;
    }
    void swissZones()
    {
        QFETCH(QString, snow);
        QFETCH(QString, wind);
        QFETCH(QString, seism);
        QFETCH(QString, windRegion);
        QFETCH(int, seismZone);
        QFETCH(bool, asked);
        ProjectSandbox sandbox;
        storeSwissSite(sandbox);
        // Queues the button value 0x400 as the answer to the next question, so a question raised
        // by the import gets it.
        sandbox.answers().click(0x400);
        const auto record = sandbox.record();
        const QString file = writeHypotheses(
            sandbox, {{"Project_Country", "T_SWISS_SIA"}, {"Snow_Region", snow}, {"Wind_Region", wind},
                      {"Seism_Zone", seism}, {"Wind_GroundCategory", "SWISS_SIA_IIa"}});
        QVERIFY(record->importFromAnalysisXml(file));
        QCOMPARE(record->getWindRegion(), windRegion);
        QCOMPARE(record->getSeismZone(), seismZone);
        QCOMPARE(record->groundCategoryCode(), QStringLiteral("SWISS_SIA_IIa"));
        QCOMPARE(record->getProjectCity(), QStringLiteral("Sion"));
        // An import raises at most one question, and only when a stored zone is changed or a name
        // is not recognized.
        QCOMPARE(sandbox.answers().asked().size(), asked ? 1 : 0);
        if (asked) {
            const MessageBoxSeam::Question question = sandbox.answers().last();
            QCOMPARE(question.title, QStringLiteral("Climate zones and building position"));
            QCOMPARE(question.text,
                     QStringLiteral("Change of climate zones in the Eskol software, Nivalo detects a mismatch between "
                                    "the zones and the position of the building..<br><br>* The climate zones are "
                                    "deduced from the position of the building.<br>* Connection with the website "
                                    "interrupted (corrupted data)"));
            // The question offers the same button value that was queued as its answer.
            QCOMPARE(question.buttons, 0x400);
        }
    }

    // A file that cannot be read changes nothing and stays; so does any file while web requests
    // are off.
    void unreadableFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("web");
        // "missing" uses a null array, so no file is written. "empty" is a non-null empty array
        // and writes a zero-byte file. This difference rests on the isNull check before writing.
        QTest::newRow("missing") << QByteArray() << true;
        QTest::newRow("empty") << QByteArray("") << true;
        // The closing tags are cut off, so the document ends inside open elements.
        QTest::newRow("malformed") << QByteArray("<X><InternalDimensions><sProp Name=\"Snow_Region\">E</sProp>") << true;
        // This file is well formed, but with web requests off the import still reports failure and
        // writes nothing.
        QTest::newRow("web requests off")
            << QByteArray("<X><InternalDimensions><sProp Name=\"Snow_Region\">E</sProp></InternalDimensions></X>")
            << false;
    }
    void unreadableFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, web);
        ProjectSandbox sandbox;
        storeFrenchSite(sandbox);
        const QString file = sandbox.path(QStringLiteral("GHSnowWindSeism.xml"));
        if (!content.isNull())
            writeFileContent(file, content);
        // The flag decides whether the record is built with web requests on.
        const auto record = sandbox.record(web);
        // A copy taken before the import, so any key the import adds or changes shows up in the
        // comparison.
        const QMap<QString, QString> stored = sandbox.project().data;
        QVERIFY(!record->importFromAnalysisXml(file));
        QCOMPARE(record->getSnowRegion(), QStringLiteral("A2"));
        QCOMPARE(sandbox.project().data, stored);
        // A refused import leaves an existing file in place, and a missing one stays missing.
        QCOMPARE(QFileInfo::exists(file), !content.isNull());
    }

    void propTableValue_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("null");
        // Only PropTable elements are searched: the "Grade" under Other is skipped. The first
        // PropTable has no Grade. The second has two, and the first one, "GL24h", wins.
        const QByteArray tables = "<R><Other><sProp Name=\"Grade\">X</sProp></Other>"
                                  "<PropTable><sProp Name=\"Name\">S1</sProp><sProp Name=\"Empty\"/></PropTable>"
                                  "<PropTable><sProp Name=\"Grade\">GL24h</sProp><sProp Name=\"Grade\">C24</sProp>"
                                  "</PropTable></R>";
        QTest::newRow("first match") << tables << "Grade" << "GL24h" << false;
        // An element with no text, and a key found nowhere, both give an empty but non-null
        // string. A missing or malformed file gives a null one.
        QTest::newRow("empty element") << tables << "Empty" << "" << false;
        QTest::newRow("no such key") << tables << "Width" << "" << false;
        QTest::newRow("missing file") << QByteArray() << "Grade" << "" << true;
        QTest::newRow("malformed") << QByteArray("<R><PropTable>") << "Grade" << "" << true;
    }
    void propTableValue()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QFETCH(bool, null);
        ProjectSandbox sandbox;
        const QString file = sandbox.path(QStringLiteral("WStrSection.xml"));
        // isEmpty holds for the null array, so the "missing file" row writes nothing. The
        // malformed row is not empty and is written.
        if (!content.isEmpty())
            writeFileContent(file, content);
        const QString value = DataProject::readPropTableValue(file, key);
        QCOMPARE(value, expected);
        // Nullness is what tells an unreadable file from a readable file that lacks the key.
        QCOMPARE(value.isNull(), null);
    }
};

QTEST_MAIN(TestGeneralHypotheses)
#include "tst_generalhypotheses.moc"
