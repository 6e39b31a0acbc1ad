// The general-hypothesis study: the key lists of the three countries and their values, the
// file, the push to the simulated program with and without a valid location, and the pull of
// what the program writes back (only when the project file is newer than the stored result,
// never from an answer left by an earlier request).

#include "eskol/EskolBoxProject.h"
#include "eskol/GeneralHypothesisProperties.h"
#include "eskol/StudyInfoRequests.h"
#include "foundation/services/Configuration.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/services/PrivateTempFolder.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "projectdata/DataProject.h"
#include "support/FileContent.h"
#include "support/SessionSandbox.h"
#include "support/ToldToUser.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTextEdit>

namespace {

// Tests how EskolBoxProject writes the general-hypothesis study, writes its exchange file, pushes
// it to the simulated program and pulls the answer back. Each slot builds its own SessionSandbox
// and usually stores a site with storeSite before calling data(true). It then takes the session.
// Key-list and value tests write the study into a fresh XmlDocument through writtenStudy and
// flatten the properties with propertyRows and keysOf. Push and pull tests drive the session
// against sandbox.program() and check the files on disk, the view text and the project name.
const QString kStudy = QStringLiteral("GHSnowWindSeism_1");

// A site the host knows, stored as the project's own, so that the project data ask the zoning
// service nothing while the test runs.
void storeSite(SessionSandbox &sandbox, int country)
{
    // The host gets the same coordinates that are stored as project-data text below, so the host
    // and the project agree on the site. The registry value becomes the Project_Author row that
    // the "coordinates as text" row of values expects.
    SimProject &host = sandbox.hostProject();
    host.latitude = 46.2043907;
    host.longitude = 6.1431577;
    WindowsSandbox::setRegistryValue(registryKeySylvorStart, registryValueCustomerUser, QStringLiteral("Jean Dupont"));
    // The country number decides the written Project_Country, as the value rows show: 0 gives
    // T_FRANCE, 1 gives T_SWISS_SIA and 2 gives T_NOCOUNTRY. The address, zip code and city are
    // joined only for the Swiss case, as "1 rue Haute, 1204 Genève".
    sandbox.scene()
        .projectData(QStringLiteral("VX_GPS_Latitude"), QStringLiteral("46.2043907"))
        .projectData(QStringLiteral("VX_GPS_Longitude"), QStringLiteral("6.1431577"))
        .projectData(QStringLiteral("VX_Project_Country"), QString::number(country))
        .projectData(QStringLiteral("VX_Project_Name"), QStringLiteral("Hangar"))
        .projectData(QStringLiteral("VX_Project_Address"), QStringLiteral("1 rue Haute"))
        .projectData(QStringLiteral("VX_Project_ZipCode"), QStringLiteral("1204"))
        .projectData(QStringLiteral("VX_Project_City"), QStringLiteral("Genève"));
}

// The study's properties as "kind key=value", in order.
QStringList propertyRows(const XmlElement &root)
{
    QStringList rows;
    // Only the direct children of InternalDimensions under the study element are listed. Their tag
    // name is the kind of value (sProp, dProp or iProp in the expected rows).
    const XmlElement dimensions =
        root.firstChildElement(QStringLiteral("VizarudAveRevir")).firstChildElement(QStringLiteral("InternalDimensions"));
    for (XmlElement e = dimensions.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        rows << e.tagName() + QLatin1Char(' ') + e.attribute(QStringLiteral("Name")) + QLatin1Char('=') + e.text();
    return rows;
}

QStringList keysOf(const QStringList &rows)
{
    QStringList keys;
    // The key is the text between the first space and the first '='. For example, "dProp
    // Snow_User_S=450" gives "Snow_User_S". This works only because no key contains a space.
    for (const QString &row : rows)
        keys << row.section(QLatin1Char(' '), 1).section(QLatin1Char('='), 0, 0);
    return keys;
}

// The study as the session writes it for the project data.
XmlElement writtenStudy(EskolBoxProject &session, XmlDocument &document)
{
    // The caller owns the document, so it must outlive the returned root. The study is appended
    // under this root, and readers start from the root.
    XmlElement root = document.createElement(QStringLiteral("ExpressBoxProject"));
    document.appendChild(root);
    session.writeGeneralHypothesisStudy(document, root);
    return root;
}

QByteArray withoutCarriageReturns(QByteArray bytes)
{
    // The bytes are taken by value, so the caller's array is left unchanged. Comparing without
    // '\r' makes CRLF and LF files compare equal.
    return bytes.replace('\r', QByteArray());
}

// Every country's key list starts with these six keys in this order. keyLists compares
// kIdentityKeys + keys as one ordered list.
const QStringList kIdentityKeys{"Project_Name",     "Project_Client",  "Project_Author",
                                "Project_Date",     "Project_Comments", "Project_Address"};

} // namespace

// Each slot checks one behaviour of the general-hypothesis study on a fresh SessionSandbox, so no
// files, project data or program state carry over between slots.
class TestGeneralHypothesisStudy : public QObject
{
    Q_OBJECT

private slots:
    void keyLists_data();
    void keyLists();
    void values_data();
    void values();
    void studyElement();
    void noValidLocation();
    void unwritableFile();
    void pushWithValidLocation();
    void pushWithoutValidLocation();
    void pushThatCannotWrite();
    void pushWithoutSession();
    void pull_data();
    void pull();
    void staleAnswerIsNeverImported();
};

void TestGeneralHypothesisStudy::keyLists_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("eskol");
    // These keys follow the identity keys in the written order, not as a set.
    QTest::addColumn<QStringList>("keys"); // after the identity keys
    const QStringList france{"Project_Country",    "Project_Duration", "Project_City",       "Project_Canton",
                             "Project_Department", "Altitude",         "Snow_Region",        "Snow_Ce",
                             "Snow_Ct",            "Wind_Region",      "Wind_GroundCategory", "Wind_ObstacleType",
                             "Wind_LocalAltitude", "Wind_Building_Hmax", "Seism_Zone",       "Seism_Importance",
                             "Seism_SoilClass",    "Seism_q_Horizontal", "Seism_q_Vertical", "GPS_Latitude",
                             "GPS_Longitude"};
    const QStringList swiss{"Project_Country",  "Project_Duration",   "Altitude",         "Snow_Region",
                            "Snow_Ce",          "Snow_Ct",            "Wind_Region",      "Wind_User_qp0",
                            "Wind_GroundCategory", "Wind_Building_Hmax", "Seism_Zone",     "Seism_Importance",
                            "Seism_SoilClass",  "Seism_q_Horizontal", "Seism_q_Vertical", "GPS_Latitude",
                            "GPS_Longitude"};
    const QStringList user{"Project_Country",  "Snow_Region",        "Snow_User_S",      "Snow_User_Sa",
                           "Snow_User_Psi2",   "Wind_Region",        "Wind_User_P",      "Seism_Zone",
                           "Seism_User_Acc_Horizontal", "Seism_User_Acc_Vertical", "Seism_q_Horizontal",
                           "Seism_q_Vertical", "GPS_Latitude",       "GPS_Longitude"};
    QTest::newRow("France") << 0 << "6.3.1.0" << france;
    QTest::newRow("Switzerland, newer program") << 1 << "6.3.0.1" << swiss;
    QTest::newRow("Switzerland, program 6.3.0.0") << 1 << "6.3.0.0" << user;
    QTest::newRow("another country") << 2 << "6.3.1.0" << user;
}

void TestGeneralHypothesisStudy::keyLists()
{
    QFETCH(int, country);
    QFETCH(QString, eskol);
    QFETCH(QStringList, keys);
    // The sandbox is built with the program version from the row, and that version selects the
    // list for a Swiss site.
    SessionSandbox sandbox(eskol);
    storeSite(sandbox, country);
    // The site is stored before data(true), so the project data taken here already hold it.
    sandbox.data(true);
    const auto session = sandbox.session();
    XmlDocument document;
    const QStringList rows = propertyRows(writtenStudy(*session, document));
    // QCOMPARE on string lists also checks the order, so a key written in another position fails.
    QCOMPARE(keysOf(rows), kIdentityKeys + keys);
}

void TestGeneralHypothesisStudy::values_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("key");   // a project-data key to store ("" for none)
    QTest::addColumn<QString>("value"); // its text
    QTest::addColumn<QStringList>("rows"); // rows expected among the written ones
    QTest::addColumn<QStringList>("absent"); // keys that must not be written
    // A design life of 0 is written as 50. A nonzero value such as 25 is written as it is.
    QTest::newRow("design life 0") << 0 << "VX_Project_Duration" << "0"
                                   << QStringList{"iProp Project_Duration=50"} << QStringList();
    QTest::newRow("design life 25") << 0 << "VX_Project_Duration" << "25"
                                    << QStringList{"iProp Project_Duration=25"} << QStringList();
    // Country 2 turns the snow, wind and seism regions into "User". The user snow load 0.45 is
    // written as the integer-looking 450 (0.45 × 1000).
    QTest::newRow("user snow load") << 2 << "VX_Snow_User_S" << "0.45"
                                    << QStringList{"dProp Snow_User_S=450", "sProp Snow_Region=User",
                                                   "sProp Wind_Region=User", "sProp Seism_Zone=User",
                                                   "sProp Project_Country=T_NOCOUNTRY"}
                                    << QStringList();
    // The empty key stores nothing beyond the site. The coordinates come out as the stored text,
    // not as a reformatted number.
    QTest::newRow("coordinates as text") << 0 << "" << ""
                                         << QStringList{"sProp GPS_Latitude=46.2043907",
                                                        "sProp GPS_Longitude=6.1431577",
                                                        "sProp Project_Author=Jean Dupont",
                                                        "sProp Project_Address=1 rue Haute",
                                                        "sProp Project_Country=T_FRANCE"}
                                         << QStringList();
    // On a Swiss site the address gains ", 1204 Genève". A qp0 of 1.3 is written as 1300, scaled
    // by 1000 like the snow load.
    QTest::newRow("Swiss address and qp0") << 1 << "VX_Wind_User_qp0" << "1.3"
                                           << QStringList{"sProp Project_Address=1 rue Haute, 1204 Genève",
                                                          "dProp Wind_User_qp0=1300",
                                                          "sProp Project_Country=T_SWISS_SIA"}
                                           << QStringList();
    // Obstacle type 2 (EC1_OT2, stored as 1) without a height.
    QTest::newRow("orography without height") << 0 << "VX_Wind_ObstacleType" << "1"
                                              << QStringList{"sProp Wind_ObstacleType=EC1_OT2",
                                                             "dProp Wind_Orography_Lu=12",
                                                             "dProp Wind_Orography_X=0"}
                                              << QStringList{"Wind_Orography_H", "Wind_LocalAltitude"};
    // Stored 4 is written as EC1_OT5, which adds a coefficient but no X distance and no local
    // altitude.
    QTest::newRow("orography coefficient") << 0 << "VX_Wind_ObstacleType" << "4"
                                           << QStringList{"sProp Wind_ObstacleType=EC1_OT5",
                                                          "dProp Wind_OrographyCoef=1"}
                                           << QStringList{"Wind_Orography_X", "Wind_LocalAltitude"};
    // Stored 5 is written as EC1_OT6, and none of the orography extras are written.
    QTest::newRow("obstacle type 6") << 0 << "VX_Wind_ObstacleType" << "5"
                                     << QStringList{"sProp Wind_ObstacleType=EC1_OT6"}
                                     << QStringList{"Wind_Orography_X", "Wind_OrographyCoef", "Wind_LocalAltitude"};
}

void TestGeneralHypothesisStudy::values()
{
    QFETCH(int, country);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, absent);
    SessionSandbox sandbox;
    storeSite(sandbox, country);
    // Every row stores Lu = 12, so the orography rows can check that it is written as
    // Wind_Orography_Lu=12.
    sandbox.scene().projectData(QStringLiteral("VX_Wind_Orography_Lu"), QStringLiteral("12"));
    // An empty key means that no extra project-data value is stored for the row.
    if (!key.isEmpty())
        sandbox.scene().projectData(key, value);
    sandbox.data(true);
    const auto session = sandbox.session();
    XmlDocument document;
    const QStringList written = propertyRows(writtenStudy(*session, document));
    for (const QString &row : qAsConst(rows))
        QVERIFY2(written.contains(row), qPrintable(row + QStringLiteral(" not in ") + written.join(QStringLiteral(", "))));
    for (const QString &name : qAsConst(absent))
        QVERIFY2(!keysOf(written).contains(name), qPrintable(name));
}

void TestGeneralHypothesisStudy::studyElement()
{
    SessionSandbox sandbox;
    storeSite(sandbox, 0);
    sandbox.data(true);
    const auto session = sandbox.session();
    XmlDocument document;
    const XmlElement root = writtenStudy(*session, document);
    // The study must be the first and only child of the root.
    const XmlElement study = root.firstChildElement();
    QCOMPARE(study.tagName(), QStringLiteral("VizarudAveRevir"));
    // The attributes are compared as a vector, so their order matters. Name and UId both hold
    // kStudy.
    QCOMPARE(study.attributes(), (QVector<XmlElement::Attribute>{{"Name", kStudy},
                                                                  {"UId", kStudy},
                                                                  {"Version", "6.0"},
                                                                  {"Type", "GHSnowWindSeism"},
                                                                  {"Id", "1"}}));
    QVERIFY(study.nextSiblingElement().isNull());
    // The single child is the InternalDimensions element that propertyRows reads.
    QCOMPARE(study.childCount(), 1);
}

void TestGeneralHypothesisStudy::noValidLocation()
{
    SessionSandbox sandbox;
    sandbox.data(true);
    const auto session = sandbox.session();
    // No site is stored in this test, so the file is written without a valid location.
    const QString folder = sandbox.path(QStringLiteral("Out"));
    QDir().mkpath(folder);
    const QString file = session->writeGeneralHypothesisFile(folder);
    QCOMPARE(file, folder + QStringLiteral("/GHSnowWindSeism.eebox6"));
    // The envelope alone.
    XmlDocument document;
    QVERIFY(readXmlFile(file, document));
    const XmlElement root = document.documentElement();
    // Only the envelope is written: the root carries a name and version and has no children,
    // because no study is written without a location.
    QCOMPARE(root.attributes(), (QVector<XmlElement::Attribute>{{"Name", "House"}, {"Version", "6.0"}}));
    QCOMPARE(root.childCount(), 0);
    // The raw bytes must start with the ISO-8859-1 declaration.
    QVERIFY(readFileContent(file).startsWith("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>"));
}

void TestGeneralHypothesisStudy::unwritableFile()
{
    SessionSandbox sandbox;
    sandbox.data(true);
    const auto session = sandbox.session();
    // A folder holds the file's name.
    const QString folder = sandbox.path(QStringLiteral("Out"));
    // A directory with the file's own path makes the write fail. The method then returns a null
    // string instead of a path.
    QDir().mkpath(folder + QStringLiteral("/GHSnowWindSeism.eebox6"));
    QVERIFY(session->writeGeneralHypothesisFile(folder).isNull());
}

void TestGeneralHypothesisStudy::pushWithValidLocation()
{
    SessionSandbox sandbox;
    // The project file is written first so that it can be deleted below. Its reappearance then
    // proves that the push saved the project.
    sandbox.writeProjectFile();
    storeSite(sandbox, 0);
    sandbox.data(true);
    const auto session = sandbox.session();
    // Autosave is switched on, and the existence check after the push depends on it.
    sandbox.configuration()->setAutoSaveProject(true);
    // The view content is set before the push so the test can check that the push keeps it.
    sandbox.view().setHtml(QStringLiteral("<p>kept line</p>"));
    QFile::remove(sandbox.projectFile());

    session->pushGeneralHypothesis();
    const SimEskolStudy *study = sandbox.program().core().project().study(kStudy);
    QVERIFY(study);
    QCOMPARE(study->type, QStringLiteral("GHSnowWindSeism"));
    // The file stays in the project's folder, and is what the program received.
    const QString file = sandbox.path(QStringLiteral("Projects/Calcul statique/House/GHSnowWindSeism.eebox6"));
    // The bytes left in the project folder are the same bytes the program received.
    QCOMPARE(readFileContent(file), study->exchange);
    // In the ISO-8859-1 bytes, è is the single byte \xe8.
    QVERIFY(study->exchange.contains("<sProp Name=\"Project_City\">Gen\xe8ve</sProp>"));
    // Saved automatically, and the view shows what it showed before.
    QVERIFY(QFileInfo::exists(sandbox.projectFile()));
    QVERIFY(sandbox.view().toPlainText().contains(QStringLiteral("kept line")));
    // A successful push asks the user nothing through message boxes.
    QCOMPARE(sandbox.boxes().asked().size(), 0);
}

void TestGeneralHypothesisStudy::pushWithoutValidLocation()
{
    SessionSandbox sandbox;
    sandbox.writeProjectFile();
    // No site is stored, so the push sends the default location resource instead of a written
    // study.
    sandbox.data(true);
    const auto session = sandbox.session();
    session->pushGeneralHypothesis();
    const SimEskolStudy *study = sandbox.program().core().project().study(kStudy);
    QVERIFY(study);
    // The default location went out as it is, and its copy is gone; line ends are not compared.
    QCOMPARE(withoutCarriageReturns(study->exchange),
             withoutCarriageReturns(readFileContent(defaultLocationResource)));
    // Neither the temporary copy nor a study file in the project folder remains after this push.
    QVERIFY(!QFileInfo::exists(privateTempFolder() + QStringLiteral("/GeneralHypothesis.eebox6")));
    QVERIFY(!QFileInfo::exists(sandbox.path(QStringLiteral("Projects/Calcul statique/House/GHSnowWindSeism.eebox6"))));
}

void TestGeneralHypothesisStudy::pushThatCannotWrite()
{
    SessionSandbox sandbox;
    sandbox.writeProjectFile();
    storeSite(sandbox, 0);
    sandbox.data(true);
    const auto session = sandbox.session();
    // A directory in place of the study file makes the write fail during the push.
    QDir().mkpath(sandbox.path(QStringLiteral("Projects/Calcul statique/House/GHSnowWindSeism.eebox6")));
    sandbox.view().setHtml(QStringLiteral("<p>kept line</p>"));

    session->pushGeneralHypothesis();
    // Nothing reached the program; the user is told why once the action has ended.
    QVERIFY(!sandbox.program().core().project().study(kStudy));
    // The failure text is collected from the session after the push has returned.
    QVERIFY(failuresToldToUser(session.get()).contains(QStringLiteral("could not be written")));
}

void TestGeneralHypothesisStudy::pushWithoutSession()
{
    // An empty program version gives a sandbox without a session.
    SessionSandbox sandbox{QString()};
    storeSite(sandbox, 0);
    sandbox.data(true);
    const auto session = sandbox.session();
    QVERIFY(!session->hasSession());
    // The name is set so that the test can show the pull left it untouched.
    sandbox.data().setProjectName(QStringLiteral("Hangar"));
    session->pushGeneralHypothesis();
    session->pullGeneralHypothesis();
    // Without a session the push writes no file and the pull imports nothing.
    QVERIFY(!QFileInfo::exists(sandbox.path(QStringLiteral("Projects/Calcul statique/House/GHSnowWindSeism.eebox6"))));
    QCOMPARE(sandbox.data().getProjectName(), QStringLiteral("Hangar"));
}

void TestGeneralHypothesisStudy::pull_data()
{
    // A negative age puts the stored result before the project file's time, and a positive age
    // puts it after.
    QTest::addColumn<int>("resultAge"); // seconds from the project file's time; 0: no stored result
    QTest::addColumn<bool>("projectFile");
    QTest::addColumn<bool>("imported");
    // The rows trace the rule. With no stored result the answer is imported. A result 60 s older
    // than the project file is also imported. A result 60 s newer is skipped. Without a project
    // file nothing is imported, even when no result is stored.
    QTest::newRow("no stored result") << 0 << true << true;
    QTest::newRow("result older than the project") << -60 << true << true;
    QTest::newRow("result newer than the project") << 60 << true << false;
    QTest::newRow("no project file") << 0 << false << false;
}

void TestGeneralHypothesisStudy::pull()
{
    QFETCH(int, resultAge);
    QFETCH(bool, projectFile);
    QFETCH(bool, imported);
    SessionSandbox sandbox;
    sandbox.writeProjectFile();
    storeSite(sandbox, 0);
    DataProject &data = sandbox.data(true);
    const auto session = sandbox.session();
    sandbox.configuration()->setAutoSaveProject(false);
    data.setProjectName(QStringLiteral("Hangar"));
    session->pushGeneralHypothesis();
    SimEskolStudy *study = sandbox.program().core().project().study(kStudy);
    QVERIFY(study);
    // The user renames the project in the program.
    study->edits.insert(QStringLiteral("Project_Name"), QStringLiteral("Renamed in Eskol"));
    if (!projectFile)
        QVERIFY(QFile::remove(sandbox.projectFile()));
    // The time is read after the project file may have been removed. The only row without a file
    // has resultAge 0, so this time is not used there.
    const QDateTime projectTime = QFileInfo(sandbox.projectFile()).lastModified();
    // An invalid QDateTime means that no result is stored.
    data.setDateResult(resultAge == 0 ? QDateTime() : projectTime.addSecs(resultAge));

    session->pullGeneralHypothesis();
    QCOMPARE(data.getProjectName(), imported ? QStringLiteral("Renamed in Eskol") : QStringLiteral("Hangar"));
    // The import message reaches the view in every row, whether or not the answer was imported.
    QVERIFY(sandbox.view().toPlainText().contains(CTranslate::instance()->importGeneralLoadInformation));
    // An imported answer is removed by the import.
    QCOMPARE(QFileInfo::exists(studyAnswerFilePath(generalHypothesisAnswerFileName)), !imported);
}

void TestGeneralHypothesisStudy::staleAnswerIsNeverImported()
{
    SessionSandbox sandbox;
    sandbox.writeProjectFile();
    storeSite(sandbox, 0);
    DataProject &data = sandbox.data(true);
    const auto session = sandbox.session();
    // An answer of an earlier request, newer than every stored result; the program holds no
    // general-hypothesis study, so it writes nothing this time.
    const QString answer = studyAnswerFilePath(generalHypothesisAnswerFileName);
    QVERIFY(writeFileContent(answer, "<VizarudAveRevir><InternalDimensions>"
                                     "<sProp Name=\"Project_Name\">Stale</sProp>"
                                     "</InternalDimensions></VizarudAveRevir>"));
    // With no stored result, the date rule alone would allow an import. The name must still stay
    // "Hangar", because the answer was not produced by this request.
    data.setDateResult(QDateTime());
    data.setProjectName(QStringLiteral("Hangar"));

    session->pullGeneralHypothesis();
    QCOMPARE(data.getProjectName(), QStringLiteral("Hangar"));
    // The stale answer is deleted even though it was not imported.
    QVERIFY(!QFileInfo::exists(answer));
}

QTEST_MAIN(TestGeneralHypothesisStudy)
#include "tst_generalhypothesisstudy.moc"
