// The project-data dialog on a real project record and the simulated host, its zoning requests
// sent to the loopback server: what a show loads, what Save writes, the country lists and pages,
// the change tracking and the display scaling.
#include "foundation/services/ServiceAddress.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "geometry/DisplayScale.h"
#include "support/DisplayScaleSetting.h"
#include "projectdata/DataProject.h"
#include "support/ArtifactPath.h"
#include "support/LoopbackHttpServer.h"
#include "support/ProjectSandbox.h"
#include "support/TestLanguage.h"
#include "support/TestScreen.h"
#include "support/WidgetReach.h"
#include "support/ZoningReplyReceiver.h"
#include "ui/projectdata/VantrelDataProject.h"
#include "support/GeneratedForms.h"
#include "ui_VantrelDataProject.h"
#include "windows/DisplayDpi.h"
#include "windows/RegistryStore.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QTest>

namespace {

// Path of the zoning endpoint on the loopback server; every Fixture answers POSTs to it with
// silence, so requests are counted but no reply ever reaches the record.
const QByteArray zoningPath = "/api_vantrel";

// Reads back a customer value from the same registry key that Fixture::setCustomer writes, so a
// test can check what Save stored there.
QString customerValue(const QString &name)
{
    return RegistryStore(registryKeySylvorStart).stringValue(name);
}

} // namespace

// A sandboxed host project at a valid site, a customer identity, and a record whose zoning
// requests go to a loopback server that never answers them.
struct Fixture {
    // The server must be listening before its base address is written to the settings registry
    // value, and the host site must be set before the record is built on the last line, so that
    // the record starts from these values. With identity false, Kunden_User is stored empty.
    explicit Fixture(bool identity = true)
    {
        // Every test relies on the server, so a failed listen aborts the whole run rather than
        // letting the tests fail one by one.
        if (!server.listen())
            qFatal("no loopback server");
        WindowsSandbox::setRegistryValue(registryKeySettings, registryValueNivaloService,
                                         server.baseAddress().toString());
        // The request is recorded but never answered, so tests can wait for and count requests
        // while the record keeps its own values.
        server.answer("POST", zoningPath, HttpAnswer::silence());
        setCustomer(QStringLiteral("Kunden_User"), identity ? QStringLiteral("Anna Berg") : QString());
        setCustomer(QStringLiteral("Kunden_Mail"), QStringLiteral("anna@example.com"));
        setCustomer(QStringLiteral("Kunden_Company"), QStringLiteral("Charpentes Berg"));
        SimProject &host = sandbox.project();
        host.latitude = 45.19;
        host.longitude = 5.72;
        // The host altitude is 1000 times the record's: 412700.0 shows as 412 in
        // sbProjectElevation, which drops the fraction of 412.7 rather than rounding it, and
        // saving 380 writes 380000.0 back.
        host.altitude = 412700.0;
        host.projectName = QStringLiteral("House");
        // Built after the host values and customer identity are set; disabledFieldsShowTheirStart
        // rebuilds it the same way after changing host data.
        record = sandbox.record(true);
    }

    static void setCustomer(const QString &name, const QString &value)
    {
        WindowsSandbox::setRegistryValue(registryKeySylvorStart, name, value);
    }

    // Each call makes a new dialog over the same record and destroys the previous one through the
    // unique_ptr, so opening twice starts from what the last Save wrote.
    VantrelDataProject &open(QWidget *parent = nullptr)
    {
        dialog = std::make_unique<VantrelDataProject>(parent, record.get(), QStringLiteral("en"));
        dialog->show();
        return *dialog;
    }

    // A missing name aborts the run with the name in the message, so a renamed form widget cannot
    // turn into a null dereference further on.
    template<class T = QWidget> T *child(const char *name) const
    {
        T *found = dialog->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no widget %s", name);
        return found;
    }
    QComboBox *combo(const char *name) const { return child<QComboBox>(name); }
    QDoubleSpinBox *spin(const char *name) const { return child<QDoubleSpinBox>(name); }
    void save() const { child<QPushButton>("pbSave")->click(); }
    // Shown within the dialog, whatever the current tab.
    bool shown(const char *name) const { return !child(name)->isHidden(); }
    // Counts every request the server has received since the Fixture started, including the one
    // sent when the dialog is shown.
    int requests() const { return server.requests().size(); }

    // Members are destroyed in reverse order: the dialog goes before the record it points to, the
    // record before the server, and the sandbox last.
    ProjectSandbox sandbox;
    LoopbackHttpServer server;
    std::unique_ptr<DataProject> record;
    std::unique_ptr<VantrelDataProject> dialog;
};

class TestVantrelDataProject : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function, so English is back after fitsTheScreen installs another
    // language code.
    void init() { QVERIFY(m_language.install(QStringLiteral("en"))); }

    void loading_data();
    void loading();
    void identityMarking_data();
    void identityMarking();
    void disabledFieldsShowTheirStart();
    void saving();
    void savingOtherCountry();
    void typedIdentity();
    void country_data();
    void country();
    void referencePressure_data();
    void referencePressure();
    void obstacleRows_data();
    void obstacleRows();
    void changeTracking_data();
    void changeTracking();
    void listWithoutItemKeepsStoredValue_data();
    void listWithoutItemKeepsStoredValue();
    void saveBeforeTheZoningAnswer();
    void closingWithoutSaveChangesNothing();
    void scaling_data();
    void scaling();
    void fitsTheScreen_data();
    void fitsTheScreen();
    void renders_data();
    void renders();

private:
    TestLanguage m_language;
};

void TestVantrelDataProject::loading_data()
{
    QTest::addColumn<QString>("snowRegion");
    QTest::addColumn<bool>("subjected");
    QTest::newRow("snow region") << "B1" << true;
    // A snow region of "0" is the unsubjected case: the region list shows no text and the C2L3
    // page is hidden.
    QTest::newRow("unsubjected") << "0" << false;
}

void TestVantrelDataProject::loading()
{
    QFETCH(QString, snowRegion);
    QFETCH(bool, subjected);
    Fixture f;
    f.record->setSnowRegion(snowRegion);
    f.record->setSnowUserPsi2(0.3);
    // Shown in the location label to four decimals as given, not as the host's 45.19 and 5.72.
    f.record->setGpsPosition(45.1875, 5.7245);
    f.open();
    QCOMPARE(f.child<QSpinBox>("sbProjectElevation")->value(), 412);
    // Psi2 is shown as a percentage: a stored 0.3 shows as 30.0.
    QCOMPARE(f.spin("sbSnowPsi2")->value(), 30.0);
    QCOMPARE(f.child<QLabel>("lbProjectLocation")->text(), QStringLiteral("Latitude : 45.1875, Longitude : 5.7245"));
    QCOMPARE(f.child<QLabel>("lbSnow")->text(), subjected ? QStringLiteral("Snow") : QStringLiteral("Snow - Unsubjected"));
    QCOMPARE(f.shown("tab2_ClimaticC2L3"), subjected);
    QCOMPARE(f.combo("cbSRegion")->currentText(), subjected ? snowRegion : QString());
    QCOMPARE(f.child<QLineEdit>("edName")->text(), QStringLiteral("House"));
}

void TestVantrelDataProject::identityMarking_data()
{
    QTest::addColumn<QString>("user");
    QTest::newRow("stored") << "Anna Berg";
    QTest::newRow("empty") << "";
}

void TestVantrelDataProject::identityMarking()
{
    QFETCH(QString, user);
    // An empty stored user leaves the author field enabled and marks its label and asterisk. The
    // mail stays stored in both rows.
    Fixture f(!user.isEmpty());
    f.open();
    auto *field = f.child<QLineEdit>("edAuthor");
    QCOMPARE(field->text(), user);
    QCOMPARE(field->isEnabled(), user.isEmpty());
    QCOMPARE(f.child<QLabel>("lbAuthor")->styleSheet().contains(QLatin1String("bold")), user.isEmpty());
    QCOMPARE(f.child<QLabel>("lbAsterix23")->styleSheet().contains(QLatin1String("rgb(255, 0, 0)")), user.isEmpty());
    // The other two are stored in both rows.
    QVERIFY(!f.child<QLineEdit>("edClientMail")->isEnabled());
    QVERIFY(!f.child<QLabel>("lbAsterix25")->styleSheet().contains(QLatin1String("rgb(255, 0, 0)")));
}

// The site's address and the stored user name, longer than their fields, show from their start:
// both fields are disabled, so the user could not scroll to it.
void TestVantrelDataProject::disabledFieldsShowTheirStart()
{
    const QString address = QStringLiteral("Chemin de la Grande-Combe des Bois-Noirs, Lieu-dit Les Hauts de Sainte-Marguerite");
    Fixture f;
    Fixture::setCustomer(QStringLiteral("Kunden_User"),
                         QStringLiteral("Anna-Katharina Berg-Vonlanthen, Atelier de charpente et d'ossature bois"));
    // As a zoning reply stored it.
    f.sandbox.project().data[QStringLiteral("VX_Project_Address")] = address;
    // Rebuilt so that the record reads the address just written into the host data.
    f.record = f.sandbox.record(true);
    QCOMPARE(f.record->getProjectAddress(), address);
    f.open();
    auto *tabs = f.child<QTabWidget>("tabData");
    const QVector<QPair<int, const char *>> fields = {{0, "edAuthor"}, {1, "edAddress"}};
    for (const auto &page : fields) {
        tabs->setCurrentIndex(page.first);
        // Lets the newly shown page lay out, so that the field's width is its real one before the
        // text is measured.
        QCoreApplication::processEvents();
        auto *field = f.child<QLineEdit>(page.second);
        QVERIFY(!field->isEnabled());
        // If the text fit, the check of where it starts would prove nothing.
        QVERIFY2(field->fontMetrics().horizontalAdvance(field->text()) > field->width(), page.second);
        const QString cut = textCut(field);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }
}

void TestVantrelDataProject::saving()
{
    Fixture f;
    // A Swiss project, so that the Swiss ground-category item selected below exists in the list.
    f.record->setProjectCountryName(QStringLiteral("Switzerland"));
    f.open();
    f.spin("sbSnowPsi2")->setValue(45.0);
    f.combo("cbWGround")->setCurrentText(QStringLiteral("(IIa) Great plain"));
    f.child<QSpinBox>("sbProjectElevation")->setValue(380);
    f.child<QLineEdit>("edName")->setText(QStringLiteral("House"));
    f.save();
    // The 45.0 percent typed in the dialog is stored as 45 / 100 = 0.45.
    QCOMPARE(f.record->getSnowUserPsi2(), 0.45);
    // The "(IIa)" item is stored as category 10, both in the record and as the text "10" in the
    // host data.
    QCOMPARE(f.record->getWindGroundCategory(), 10);
    QCOMPARE(f.record->getAltitude(), 380.0);
    QCOMPARE(f.sandbox.data(QStringLiteral("VX_Wind_GroundCategory")), QStringLiteral("10"));
    QCOMPARE(f.sandbox.project().altitude, 380000.0);
    // A successful Save also hides the dialog.
    QVERIFY(!f.dialog->isVisible());
}

void TestVantrelDataProject::savingOtherCountry()
{
    Fixture f;
    f.record->setProjectCountryName(QStringLiteral("Belgium"));
    f.record->setSeismQHorizontal(1.5);
    f.open();
    // With a country other than France or Switzerland, the vertical box shows the stored
    // horizontal coefficient. After both boxes are edited, only the horizontal one decides what is
    // saved: 2.5, not 4.0.
    QCOMPARE(f.spin("sbSeism_Coef_Q_V")->value(), 1.5);
    f.spin("sbSeism_Coef_Q_H")->setValue(2.5);
    f.spin("sbSeism_Coef_Q_V")->setValue(4.0);
    f.save();
    QCOMPARE(f.record->getSeismQHorizontal(), 2.5);
}

void TestVantrelDataProject::typedIdentity()
{
    // Declared before the Fixture so that it is destroyed after the dialog, its child.
    ZoningReplyReceiver parent; // outlives its child, the dialog
    Fixture f(false);
    f.open(&parent);
    f.child<QLineEdit>("edAuthor")->setText(QStringLiteral("Bo Lind"));
    f.child<QLineEdit>("edClientMail")->setText(QStringLiteral("typed@example.com")); // disabled: not written
    f.save();
    QCOMPARE(customerValue(QStringLiteral("Kunden_User")), QStringLiteral("Bo Lind"));
    QCOMPARE(customerValue(QStringLiteral("Kunden_Mail")), QStringLiteral("anna@example.com"));
    // The reload of the changed identity answers the parent, not the dialog.
    emit f.record->replyNivaloOK(0);
    QCOMPARE(parent.answers, 1);

    // An empty editable field writes nothing and leaves the reload out.
    ZoningReplyReceiver other;
    Fixture g(false);
    g.open(&other);
    g.save();
    QCOMPARE(customerValue(QStringLiteral("Kunden_User")), QString());
    emit g.record->replyNivaloOK(0);
    // With nothing typed, no reload is connected, so the same signal reaches nobody.
    QCOMPARE(other.answers, 0);
}

void TestVantrelDataProject::country_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<bool>("swissFlag");
    QTest::addColumn<bool>("frenchPage");
    QTest::addColumn<QVector<int>>("counts"); // snow, wind, ground, zone, importance
    // France and Belgium share the same list sizes. Switzerland has shorter snow, wind, ground and
    // importance lists and the Swiss flag.
    QTest::newRow("France") << "France" << false << true << QVector<int>{8, 9, 8, 5, 4};
    QTest::newRow("Switzerland") << "Switzerland" << true << true << QVector<int>{5, 7, 4, 5, 3};
    QTest::newRow("Belgium") << "Belgium" << false << false << QVector<int>{8, 9, 8, 5, 4};
}

void TestVantrelDataProject::country()
{
    QFETCH(QString, country);
    QFETCH(bool, swissFlag);
    QFETCH(bool, frenchPage);
    QFETCH(QVector<int>, counts);
    Fixture f;
    f.record->setProjectCountryName(country);
    f.open();
    QCOMPARE(f.combo("cbCountry")->currentText(), country);
    QCOMPARE(f.shown("lbImgFunction_sw"), swissFlag);
    QCOMPARE(f.shown("lbImgFunction_fr"), !swissFlag);
    QCOMPARE(f.shown("tab2_French"), frenchPage);
    QCOMPARE(f.shown("tab2_World"), !frenchPage);
    const QVector<int> shownCounts{f.combo("cbSRegion")->count(), f.combo("cbWRegion")->count(),
                                   f.combo("cbWGround")->count(), f.combo("cbSeism_Zone")->count(),
                                   f.combo("cbSeism_Importance")->count()};
    QCOMPARE(shownCounts, counts);
    QCOMPARE(f.shown("sbqp0"), swissFlag);
    QCOMPARE(f.shown("cbWObstacle"), !swissFlag);
    if (swissFlag) {
        // Items at fixed indices of the Swiss lists, which differ from the French ones.
        QCOMPARE(f.combo("cbSRegion")->itemText(4), QStringLiteral("E(+500m)"));
        QCOMPARE(f.combo("cbSeism_Zone")->itemText(0), QStringLiteral("Z1a"));
    }
}

void TestVantrelDataProject::referencePressure_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("region");
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("editable");
    // For Swiss rows, the region text gives the box's range. A stored 0.9 below the range of 1.4
    // to 3.3 is raised to 1.4. A single value such as "2.4" gives minimum equal to maximum and a
    // disabled box.
    QTest::newRow("Swiss range") << "Switzerland" << "1.1-2.7" << 2.0 << 1.1 << 2.7 << 2.0 << true;
    QTest::newRow("Swiss range, clamped") << "Switzerland" << "1.4-3.3" << 0.9 << 1.4 << 3.3 << 1.4 << true;
    QTest::newRow("Swiss single value") << "Switzerland" << "2.4" << 0.0 << 2.4 << 2.4 << 2.4 << false;
    // A maximum of -1 marks a row whose maximum is not checked. For France, the minimum and value
    // stay 0.0 whatever is stored.
    QTest::newRow("France") << "France" << "2" << 1.8 << 0.0 << -1.0 << 0.0 << true;
}

void TestVantrelDataProject::referencePressure()
{
    QFETCH(QString, country);
    QFETCH(QString, region);
    QFETCH(double, stored);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, value);
    QFETCH(bool, editable);
    Fixture f;
    f.record->setProjectCountryName(country);
    f.record->setWindRegion(region);
    f.record->setWindUserQp0(stored);
    f.open();
    QDoubleSpinBox *qp0 = f.spin("sbqp0");
    QCOMPARE(f.combo("cbWRegion")->currentText(), region);
    QCOMPARE(qp0->minimum(), minimum);
    if (maximum >= 0)
        QCOMPARE(qp0->maximum(), maximum);
    QCOMPARE(qp0->value(), value);
    QCOMPARE(qp0->isEnabled(), editable);
}

void TestVantrelDataProject::obstacleRows_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("relative");
    QTest::addColumn<bool>("obstacle");
    // Index -1 leaves no item selected, which hides both the relative-elevation row and the
    // obstacle rows.
    QTest::newRow("none") << -1 << false << false;
    QTest::newRow("flat") << 0 << false << false;
    QTest::newRow("various obstacles") << 1 << true << false;
    QTest::newRow("hills in chain") << 2 << false << true;
    QTest::newRow("isolated hills") << 4 << false << true;
}

void TestVantrelDataProject::obstacleRows()
{
    QFETCH(int, position);
    QFETCH(bool, relative);
    QFETCH(bool, obstacle);
    Fixture f;
    f.open();
    f.combo("cbWObstacle")->setCurrentIndex(position);
    QCOMPARE(f.shown("lbAsterix12"), relative);
    QCOMPARE(f.shown("sbWRelativeElevation"), relative);
    for (const char *name : {"lbAsterix13", "sbWObstacleHeight", "lbWObstacleLength", "sbWObstaclePosition"})
        QCOMPARE(f.shown(name), obstacle);
    // sbqp0 stays hidden whatever the obstacle type, since the Fixture's record is not Swiss.
    QVERIFY(!f.shown("sbqp0"));
}

void TestVantrelDataProject::changeTracking_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<bool>("warning");
    QTest::addColumn<bool>("request");
    // Only the height for dynamic pressure raises the warning box. It, the behaviour factor and
    // the ground category are the edits that send a new zoning request on Save.
    QTest::newRow("height for dynamic pressure") << "sbWAltitude" << true << true;
    QTest::newRow("behaviour factor") << "sbSeism_q" << false << true;
    QTest::newRow("obstacle height") << "sbWObstacleHeight" << false << false;
    QTest::newRow("thermal coefficient") << "sbSThermique" << false << false;
    QTest::newRow("obstacle type") << "cbWObstacle" << false << false;
    QTest::newRow("snow region") << "cbSRegion" << false << false;
    QTest::newRow("ground category") << "cbWGround" << false << true;
}

void TestVantrelDataProject::changeTracking()
{
    QFETCH(QString, widget);
    QFETCH(bool, warning);
    QFETCH(bool, request);
    Fixture f;
    f.open();
    // Waits for the request sent on show, so that the count taken next already includes it.
    QVERIFY(f.server.waitForRequests(1));
    const int before = f.requests();
    const QByteArray name = widget.toLatin1();
    if (auto *box = f.dialog->findChild<QComboBox *>(widget))
        box->setCurrentIndex(box->currentIndex() == 2 ? 3 : 2);
    else
        f.spin(name.constData())->setValue(f.spin(name.constData())->value() + 1.0);
    // Queued before Save, so that a warning box raised during the save finds its answer.
    f.sandbox.answers().click(QMessageBox::Ok);
    f.save();
    const QVector<MessageBoxSeam::Question> asked = f.sandbox.answers().asked();
    QCOMPARE(asked.size(), warning ? 1 : 0);
    if (warning) {
        QCOMPARE(asked.first().title, QStringLiteral("Modification of the building definition"));
        QCOMPARE(asked.first().buttons, int(QMessageBox::Ok));
    }
    // A request that should come is given 5000 ms. Where none should come, 300 ms is enough to see
    // its absence without a long wait.
    QCOMPARE(f.server.waitForRequests(before + 1, request ? 5000 : 300), request);
}

void TestVantrelDataProject::listWithoutItemKeepsStoredValue_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    // Each stored value has no matching item in its list: a user-defined obstacle, a Swiss ground
    // category in a French project, and the unsubjected snow region.
    QTest::newRow("user-defined obstacle") << "VX_Wind_ObstacleType" << "5";
    QTest::newRow("Swiss ground category in France") << "VX_Wind_GroundCategory" << "10";
    QTest::newRow("unsubjected snow region") << "VX_Snow_Region" << "0";
}

void TestVantrelDataProject::listWithoutItemKeepsStoredValue()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    Fixture f;
    f.record->setWindObstacleType(5);
    f.record->setWindGroundCategory(10);
    f.record->setSnowRegion(QStringLiteral("0"));
    // The second round saves again from what the first one wrote, so a value lost on either round
    // is caught.
    for (int save = 0; save < 2; ++save) {
        f.open();
        f.save();
        QCOMPARE(f.sandbox.data(key), stored);
    }
    QCOMPARE(f.record->getWindObstacleType(), 5);
    QCOMPARE(f.record->getWindGroundCategory(), 10);
    QCOMPARE(f.record->getSnowRegion(), QStringLiteral("0"));
}

void TestVantrelDataProject::saveBeforeTheZoningAnswer()
{
    Fixture f;
    f.record->setProjectName(QStringLiteral("Barn"));
    f.record->setAltitudeLink(false);
    f.record->setAltitude(1250.0);
    f.record->setSnowRegion(QStringLiteral("C2"));
    f.sandbox.project().data[QStringLiteral("VX_Altitude_LINK")] = QStringLiteral("False");
    f.sandbox.project().data[QStringLiteral("VX_Project_Name_LINK")] = QStringLiteral("False");
    // Saved this way, the record sends a request and waits for its reply. The server never answers
    // it.
    f.record->saveToProjectAttributes(DataProject::SaveAfterZoningReply, false, false);
    QVERIFY(f.server.waitForRequests(1));
    // The site moved in the host: the show sends a reload whose answer never comes.
    f.sandbox.project().latitude = 46.2;
    f.open();
    QVERIFY(f.server.waitForRequests(2));
    QCOMPARE(f.child<QLineEdit>("edName")->text(), QStringLiteral("Barn"));
    f.save();
    QCOMPARE(f.record->getProjectName(), QStringLiteral("Barn"));
    // The record keeps its own name, altitude and snow region, with the LINK flags set to false,
    // even though no reply came before this Save.
    QCOMPARE(f.record->getAltitude(), 1250.0);
    QCOMPARE(f.sandbox.data(QStringLiteral("VX_Snow_Region")), QStringLiteral("C2"));
}

void TestVantrelDataProject::closingWithoutSaveChangesNothing()
{
    Fixture f;
    f.open();
    // Snapshot of the host data before any edit, compared whole once the dialog is gone.
    const QMap<QString, QString> data = f.sandbox.project().data;
    f.child<QLineEdit>("edName")->setText(QStringLiteral("Other"));
    f.spin("sbWAltitude")->setValue(12.0);
    f.child<QSpinBox>("sbProjectElevation")->setValue(900);
    f.dialog->close();
    // Destroyed before the checks, so that nothing written on destruction would escape them.
    f.dialog.reset();
    QCOMPARE(f.record->getProjectName(), QStringLiteral("House"));
    // 5.0 is the record's value before the dialog's edit to 12.0.
    QCOMPARE(f.record->getWindBuildingHmax(), 5.0);
    QCOMPARE(f.sandbox.project().data, data);
    QCOMPARE(f.sandbox.project().altitude, 412700.0);
    QCOMPARE(f.sandbox.project().projectName, QStringLiteral("House"));
}

void TestVantrelDataProject::scaling_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("rowHeight"); // 0: every size as the form has it
    QTest::newRow("1.0") << 96 << 0;
    // 96 dpi gives a factor of 1.0, and 120 dpi gives 1.25. A row height of 0 selects the check
    // that every size stays as in the form.
    QTest::newRow("1.25") << 120 << 27;
}

void TestVantrelDataProject::scaling()
{
    QFETCH(int, dpi);
    QFETCH(int, rowHeight);
    // Forced dpi and scale factor, undone the same way at the end of the test so that later tests
    // start unscaled.
    DisplayDpi::setOverride(dpi);
    displayScaleFactor(1.0, true);
    Fixture f;
    // Built without show(), directly over the Fixture's record, next to a bare dialog set up from
    // the same form as the unscaled reference.
    VantrelDataProject dialog(nullptr, f.record.get(), QStringLiteral("en"));
    QDialog bare;
    Ui_VantrelDataProjectClass form;
    setUpForm(form, &bare);
    // Finds the dialog's widget with the same object name as the given widget of the reference
    // form.
    const auto inDialog = [&](const QWidget *widget) { return dialog.findChild<QWidget *>(widget->objectName()); };
    if (rowHeight == 0) {
        QCOMPARE(dialog.maximumSize(), bare.maximumSize());
        const QList<const QWidget *> unchanged = {form.lbName, form.w2_Bottom, form.tabData, form.pbSave,
                                                  form.tab2_ClimaticC2L3};
        for (const QWidget *widget : unchanged)
            QCOMPARE(inDialog(widget)->maximumSize(), widget->maximumSize());
    } else {
        const QList<const QWidget *> rows = {form.lbName, form.edClient, form.cbCountry, form.lbSeism_qh};
        for (const QWidget *widget : rows)
            QCOMPARE(inDialog(widget)->maximumHeight(), rowHeight);
        QCOMPARE(dialog.maximumSize(), dialog.minimumSize());
        // The dialog gets a fixed size: the form's minimum times 1.25, rounded. For example, a
        // minimum height of 600 gives 750.
        QCOMPARE(dialog.minimumSize(), QSize(qRound(bare.minimumWidth() * 1.25), qRound(bare.minimumHeight() * 1.25)));
        // Unlike the dialog size, this height is truncated: a 30-pixel minimum gives int(37.5) =
        // 37.
        QCOMPARE(inDialog(form.w2_Bottom)->maximumHeight(), int(form.w2_Bottom->minimumHeight() * 1.25));
    }
    // The wind grid keeps the form's height at every scale.
    QCOMPARE(inDialog(form.tab2_ClimaticC2L5)->maximumHeight(), form.tab2_ClimaticC2L5->maximumHeight());
    DisplayDpi::clearOverride();
    displayScaleFactor(1.0, true);
}

void TestVantrelDataProject::fitsTheScreen_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("code");
    // QRect() has a height of 0, so rows without a screen skip the form-size branch below. Only
    // the 1920 x 1040 row can take it.
    QTest::addColumn<QRect>("screen"); // empty: the offscreen platform's 800 x 600
    QTest::newRow("1.0 on a large screen") << 96 << "en" << QRect(0, 0, 1920, 1040);
    QTest::newRow("1.0") << 96 << "en" << QRect();
    QTest::newRow("German 1.25") << 120 << "de" << QRect();
    QTest::newRow("German 1.5 on 1366 x 768") << 144 << "de" << QRect(0, 0, 1366, 728);
}

// However small the screen for the scaled form, the dialog lies within the screen's available
// area with Save and Print report whole in its bottom band, and the seismic rows of the climatic
// page scroll into view; on a screen large enough it keeps the form's size.
void TestVantrelDataProject::fitsTheScreen()
{
    QFETCH(int, dpi);
    QFETCH(QString, code);
    QFETCH(QRect, screen);
    QVERIFY(m_language.install(code));
    const TestScreen testScreen(screen);
    // Set before the Fixture, so that the dialog is built at this scale and language.
    const DisplayScaleSetting scale(dpi, code);
    Fixture f;
    f.open();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    // Retried until the window has settled, since its placement can change after it is first
    // exposed.
    QTRY_VERIFY2(offScreen(f.dialog.get()).isEmpty(), qPrintable(offScreen(f.dialog.get())));
    QDialog bare;
    Ui_VantrelDataProjectClass form;
    setUpForm(form, &bare);
    // As high as the form; as wide, or wider where the climatic page's lists need it to show
    // every item whole.
    if (screen.height() > qRound(bare.minimumHeight() * scale.factor()) + 100) {
        // QSize times a factor rounds each side, matching the qRound used for the height condition
        // above.
        const QSize least = bare.minimumSize() * scale.factor();
        QCOMPARE(f.dialog->height(), least.height());
        QVERIFY2(f.dialog->width() >= least.width(), qPrintable(QString::number(f.dialog->width())));
        f.child<QTabWidget>("tabData")->setCurrentIndex(2);
        QCoreApplication::processEvents();
        for (const char *name : {"cbWGround", "cbWObstacle"}) {
            auto *box = f.child<QComboBox>(name);
            // Every item is selected in turn, so the widest item decides whether the list's text
            // is cut.
            for (int item = 0; item < box->count(); ++item) {
                box->setCurrentIndex(item);
                QVERIFY2(textCut(box).isEmpty(), qPrintable(textCut(box)));
            }
        }
        f.child<QTabWidget>("tabData")->setCurrentIndex(0);
    }
    for (QPushButton *button : {f.child<QPushButton>("pbSave"), f.child<QPushButton>("pbDataProjectPrint")}) {
        QVERIFY2(cutOff(button).isEmpty(), qPrintable(cutOff(button)));
        QVERIFY2(textCut(button).isEmpty(), qPrintable(textCut(button)));
    }
    // The seismic rows are checked against this scroll area, which holds the dialog's body.
    auto *area = f.dialog->findChild<QScrollArea *>(QStringLiteral("w1_CorpScrollArea"));
    QVERIFY(area);
    // Page 2 holds the climatic rows, the seismic ones among them.
    f.child<QTabWidget>("tabData")->setCurrentIndex(2);
    QCoreApplication::processEvents();
    for (const char *name : {"lbSeism_Zone", "lbSeism_Importance", "cbSeism_Importance", "lbSeism_Class",
                             "cbSeism_Class", "lbSeism_qh"}) {
        QWidget *row = f.child(name);
        QVERIFY2(unreachable(row, area).isEmpty(), qPrintable(unreachable(row, area)));
    }
}

void TestVantrelDataProject::renders_data()
{
    QTest::addColumn<QString>("country");
    QTest::newRow("french") << "France";
    QTest::newRow("swiss") << "Switzerland";
    QTest::newRow("other") << "Belgium";
}

void TestVantrelDataProject::renders()
{
    QFETCH(QString, country);
    Fixture f;
    f.record->setProjectCountryName(country);
    // Swiss values from the Swiss lists, so that their picture shows selected items and the
    // reference-pressure box.
    if (country == QLatin1String("Switzerland")) {
        f.record->setSnowRegion(QStringLiteral("C(+200m)"));
        f.record->setWindRegion(QStringLiteral("1.1-2.7"));
        f.record->setWindUserQp0(1.6);
        f.record->setWindGroundCategory(11);
    }
    f.open();
    f.child<QTabWidget>("tabData")->setCurrentIndex(2);
    const QImage image = f.dialog->grab().toImage();
    QVERIFY(!image.isNull());
    // The file is named after the data tag, for example dataproject-swiss.png, in the artifact
    // directory.
    QVERIFY(image.save(artifactPath(QStringLiteral("dataproject-%1.png").arg(QString::fromLatin1(QTest::currentDataTag())))));
}

QTEST_MAIN(TestVantrelDataProject)
#include "tst_vantreldataproject.moc"
