// The zoning-export dialog on a real project record and the simulated host: what it reads from
// the registry and the host, the attribute menu, and what Save writes where.
#include "foundation/services/ServiceAddress.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "foundation/widgets/MenuSeam.h"
#include "projectdata/DataProject.h"
#include "projectdata/ZoneExportRows.h"
#include "simhost/SimHost.h"
#include "support/DisplayScaleSetting.h"
#include "support/LoopbackHttpServer.h"
#include "support/ProjectSandbox.h"
#include "support/TestLanguage.h"
#include "support/WidestZoneValues.h"
#include "support/WidgetReach.h"
#include "support/XDesktop.h"
#include "ui/projectdata/VantrelDataProject.h"
#include "ui/projectdata/VantrelExportNivalo.h"
#include "windows/RegistryStore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The number labels of the rows, in the order of the registry rows.
const QStringList numberLabels = {
    "lbSRegionNum",         "lbSExpositionNum",        "lbSThermiqueNum",       "lbWRegionNum",
    "lbqp0Num",             "lbWGroundNum",            "lbWObstacleNum",        "lbWRelativeElevationNum",
    "lbWObstacleHeightNum", "lbWObstacleLengthNum",    "lbWObstaclePositionNum", "lbWAltitudeNum",
    "lbSeism_ZoneNum",      "lbSeism_ImportanceNum",   "lbSeism_ClassNum",      "lbSeism_qNum"};

// Derives a row's other widget names from its number label. Row 0 "lbSRegionNum" gives "lbSRegion"
// once "Num" is chopped, then "edSRegion" for "ed" (the "lb" prefix replaced) and "lbSRegionValue"
// for "Value".
QString rowWidget(int row, const char *suffix)
{
    QString name = numberLabels.at(row);
    name.chop(3);
    if (QLatin1String(suffix) == QLatin1String("ed"))
        return QStringLiteral("ed") + name.mid(2);
    return name + QLatin1String(suffix);
}

// The rows whose number, label or value stand elsewhere across than the first row's: the snow,
// wind and seismic rows line up under one another.
QStringList rowsOffTheirEdge(const QWidget &dialog)
{
    // Collects one message per widget whose left edge differs from row 0's, for each of the three
    // columns.
    QStringList faults;
    const auto leftOf = [&dialog](const QString &name) {
        // Positions are mapped into dialog coordinates, so widgets in different parents compare. A
        // widget that is not found gives -1 and is reported unless row 0's is also missing.
        const auto *widget = dialog.findChild<QWidget *>(name);
        return widget ? widget->mapTo(&dialog, QPoint(0, 0)).x() : -1;
    };
    for (const char *part : {"Num", "ed", "Value"}) {
        const QString firstName = part == QLatin1String("Num") ? numberLabels.first() : rowWidget(0, part);
        const int first = leftOf(firstName);
        for (int row = 1; row < numberLabels.size(); ++row) {
            const QString name = part == QLatin1String("Num") ? numberLabels.at(row) : rowWidget(row, part);
            const int left = leftOf(name);
            if (left != first)
                faults << QStringLiteral("%1 stands at %2 px, %3 at %4 px").arg(name).arg(left).arg(firstName).arg(first);
        }
    }
    return faults;
}

QString registryText(const QString &key)
{
    // Reads under the zoning-export sub-key only.
    return RegistryStore(registryKeyEcExport).stringValue(key);
}

// The host calls that change user attributes, as "name 3: Zone" and "text 3: A1".
QStringList attributeWrites(const SimHost &host)
{
    // Calls are kept in recorded order, so saved names and texts can be compared as one list.
    QStringList writes;
    for (const SimCall &call : host.recorder().calls()) {
        // Arguments are split at the first ", ", and surrounding quotes are removed from the rest.
        // `3, "Zone"` on `…::setProjectUserAttributeName` gives "name 3: Zone".
        const QString number = call.arguments.section(QLatin1String(", "), 0, 0);
        QString text = call.arguments.section(QLatin1String(", "), 1);
        if (text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
            text = text.mid(1, text.size() - 2);
        if (call.operation.endsWith(QLatin1String("::setProjectUserAttributeName")))
            writes << QStringLiteral("name %1: %2").arg(number, text);
        else if (call.operation.endsWith(QLatin1String("::setProjectUserAttribute")))
            writes << QStringLiteral("text %1: %2").arg(number, text);
    }
    return writes;
}

// The widget's own switch, whatever its parents say.
bool switchedOn(const QWidget *widget)
{
    // `WA_ForceDisabled` is set only by `setEnabled(false)` on the widget itself, whereas
    // `isEnabled` is also false under a disabled parent.
    return !widget->testAttribute(Qt::WA_ForceDisabled);
}

} // namespace

class TestExportNivalo : public QObject
{
    Q_OBJECT

private:
    struct Fixture {
        ProjectSandbox sandbox;
        // The sandbox is declared first, so it exists when the record is built from it.
        std::unique_ptr<DataProject> record = sandbox.record();
        std::unique_ptr<VantrelExportNivalo> dialog;

        VantrelExportNivalo &open(QWidget *owner = nullptr)
        {
            dialog = std::make_unique<VantrelExportNivalo>(owner, record.get(), QStringLiteral("en"));
            dialog->show();
            return *dialog;
        }
        template<class T> T *child(const QString &name) const { return dialog->findChild<T *>(name); }
        QLabel *number(int row) const { return child<QLabel>(numberLabels.at(row)); }
        QLineEdit *edit(int row) const { return child<QLineEdit>(rowWidget(row, "ed")); }
        QLabel *value(int row) const { return child<QLabel>(rowWidget(row, "Value")); }
        // The queued item is taken by the menu that the row's number label opens on its
        // context-menu request.
        void choose(int row, const QString &item) const
        {
            MenuSeam::queueChoice(item);
            emit number(row)->customContextMenuRequested(QPoint());
        }
        // Save is reached through the dialog's own "pbOK" button.
        void save() const { child<QPushButton>(QStringLiteral("pbOK"))->click(); }
        SimHost &host() { return sandbox.scene().host(); }
    };

    // A French site whose zoning reply makes the user a premium one (the zoning export's button is
    // open to them) and brings the ground category "(IIIa)", and the project-data dialog over which
    // the user opens the export.
    struct FromProjectData {
        FromProjectData()
        {
            // Members are built in declaration order (server, sandbox, record), so the body can
            // write the server's address to the registry before the record is built and sends its
            // request.
            if (!zoning.listen())
                qFatal("no loopback server");
            const QJsonObject reply{{"Result", "ok"}, {"Type", 0}, {"Project_Country_Code", "fr"},
                                    {"Project_Country", "France"}, {"GPS_Latitude", 45.19},
                                    {"GPS_Longitude", 5.72}, {"Altitude", 214.0}, {"Snow_Region", "C2"},
                                    {"Wind_Region", "2"}, {"Seism_Zone", "4"}, {"Error_Message", ""},
                                    {"Premiumcarto_User", true}, {"Wind_WorstGroundCategory", "IIIa"}};
            zoning.answer("POST", "/api_vantrel", HttpAnswer::json(QJsonDocument(reply).toJson(QJsonDocument::Compact)));
            WindowsSandbox::setRegistryValue(registryKeySettings, registryValueNivaloService,
                                             zoning.baseAddress().toString());
            WindowsSandbox::setRegistryValue(registryKeySylvorStart, registryValueCustomerUser, QStringLiteral("Anna Berg"));
            WindowsSandbox::setRegistryValue(registryKeySylvorStart, registryValueCustomerMail,
                                             QStringLiteral("anna@example.com"));
            WindowsSandbox::setRegistryValue(registryKeySylvorStart, registryValueCustomerCompany,
                                             QStringLiteral("Charpentes Berg"));
            SimProject &host = sandbox.project();
            host.latitude = 45.19;
            host.longitude = 5.72;
            host.altitude = 214000.0;
            host.projectName = QStringLiteral("House");
            record = sandbox.record(true);
            QSignalSpy ok(record.get(), &DataProject::replyNivaloOK);
            // `answered` is false if no accepted answer came within 5 s; `rowsReachable` checks it
            // before going on.
            answered = QTest::qWaitFor([&ok] { return ok.count() > 0; }, 5000);
        }

        // Presses the project data's attribute button; `inDialog` runs on the zoning export once
        // it is shown and framed, then the export is closed. False when no export opened.
        bool openExport(QWidget *owner, const QString &language, const std::function<void(VantrelExportNivalo &)> &inDialog)
        {
            // The project-data dialog lives only for this call, so the export must open and close
            // inside it.
            VantrelDataProject projectData(owner, record.get(), language);
            projectData.show();
            if (!XDesktop::waitFramed(&projectData))
                return false;
            bool ran = false;
            // `click()` blocks in the modal export, so the timer runs inside it. The dialog is
            // closed even when it never got framed, so the click returns.
            QTimer::singleShot(0, [&ran, &inDialog] {
                auto *dialog = qobject_cast<VantrelExportNivalo *>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                ran = XDesktop::waitFramed(dialog);
                if (ran)
                    inDialog(*dialog);
                dialog->close();
            });
            projectData.findChild<QPushButton *>(QStringLiteral("pbImgExportNivalo"))->click();
            return ran;
        }

        LoopbackHttpServer zoning;
        ProjectSandbox sandbox;
        std::unique_ptr<DataProject> record;
        bool answered = false;
    };

    // The value labels' font, as the form gives it.
    static QFont valueFont()
    {
        // The measure given to the widest-value helper, so values are sized as they will be drawn.
        QFont font(QStringLiteral("Lato"));
        font.setPointSize(10);
        return font;
    }

private slots:
    void init()
    {
        // Menu choices and translations are reset before each test, so a queued choice cannot leak
        // into the next one. Tests that need another language install it afterwards.
        MenuSeam::reset();
        QVERIFY(m_language.install(QStringLiteral("en")));
    }

    void cleanup() { MenuSeam::reset(); }

    // An empty sub-key: both switches clear, the zone area closed, ten rows numbered 1 to 10.
    void firstOpening()
    {
        // A snow region is set so that row 0's value, the only one checked beyond "---", has a
        // known text.
        Fixture f;
        f.record->setSnowRegion(QStringLiteral("A2"));
        f.open();
        QVERIFY(!f.child<QCheckBox>("cbExportNivalo")->isChecked());
        QVERIFY(!f.child<QCheckBox>("cbRgpd")->isChecked());
        QVERIFY(!f.child<QWidget>("w2_Bottom")->isEnabled());
        QVERIFY(!f.child<QWidget>("lbWarning")->isEnabled());
        // Rows 0, 1, 3, 5, 6 and 11 to 15 are numbered in that order; row 5 is the fourth, so it
        // shows "Attr_4". Every other row shows "---", with its edit switched off.
        const QVector<int> numbered = {0, 1, 3, 5, 6, 11, 12, 13, 14, 15};
        const CTranslate *texts = CTranslate::instance();
        for (int row = 0; row < numberLabels.size(); ++row) {
            const int position = numbered.indexOf(row);
            const QString expected = position < 0 ? QStringLiteral("---") : QStringLiteral("Attr_%1").arg(position + 1);
            QCOMPARE(f.number(row)->text(), expected);
            QCOMPARE(switchedOn(f.edit(row)), position >= 0);
            // Each row's default label is a member of the translation object, reached through the
            // row table's member pointer.
            QCOMPARE(f.edit(row)->text(), texts->*(zoneExportRows().at(row).defaultLabel));
            if (position < 0)
                QCOMPARE(f.value(row)->text(), QStringLiteral("---"));
        }
        QCOMPARE(f.value(0)->text(), QStringLiteral("A2"));
        // Opening alone makes no attribute call on the host.
        QCOMPARE(attributeWrites(f.host()), QStringList());
    }

    // A number chosen for one row leaves the row that held it; "---" and back brings the value.
    void menu()
    {
        Fixture f;
        f.record->setSnowRegion(QStringLiteral("A1"));
        f.open();
        f.child<QCheckBox>("cbExportNivalo")->setChecked(true);
        QVERIFY(f.child<QWidget>("w2_Bottom")->isEnabled());
        // The menu marks the row's current number as checked and lists 11 items. Choosing "Attr_1"
        // takes it from row 0, whose number, edit and value then show "---" or go disabled.
        f.choose(5, QStringLiteral("Attr_1"));
        QCOMPARE(MenuSeam::shown().last().checked, QStringList{QStringLiteral("Attr_4")});
        QCOMPARE(MenuSeam::shown().last().items.size(), 11);
        QCOMPARE(f.number(5)->text(), QStringLiteral("Attr_1"));
        QCOMPARE(f.number(0)->text(), QStringLiteral("---"));
        QVERIFY(!f.edit(0)->isEnabled());
        QVERIFY(!f.value(0)->isEnabled());
        QCOMPARE(f.value(0)->text(), QStringLiteral("---"));

        // "Attr_4" is free again after row 5 gave it up. Row 0 gets its value back, and row 5
        // keeps "Attr_1".
        f.choose(0, QStringLiteral("Attr_4"));
        QCOMPARE(f.number(0)->text(), QStringLiteral("Attr_4"));
        QVERIFY(f.edit(0)->isEnabled());
        QCOMPARE(f.value(0)->text(), QStringLiteral("A1"));
        QCOMPARE(f.number(5)->text(), QStringLiteral("Attr_1"));

        // An item whose label is gone changes nothing.
        const QList<QMenu *> menus = f.dialog->findChildren<QMenu *>();
        QVERIFY(!menus.isEmpty());
        // The last action of the last menu built is triggered after its label is renamed, so it
        // can no longer find the label by name.
        QAction *stale = menus.last()->actions().last();
        f.number(0)->setObjectName(QStringLiteral("renamed"));
        stale->trigger();
        QCOMPARE(f.child<QLabel>("renamed")->text(), QStringLiteral("Attr_4"));
    }

    void numberOfAttribute_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::newRow("first") << "Attr_1" << 1;
        QTest::newRow("two digits") << "Attr_10" << 10;
        QTest::newRow("three digits") << "Attr_100" << 100;
        // Only the exact "Attr_" prefix followed by digits gives a number; anything else gives 0.
        QTest::newRow("not exported") << "---" << 0;
        QTest::newRow("no prefix") << "10" << 0;
        QTest::newRow("letters") << "Attr_ab" << 0;
        QTest::newRow("prefix alone") << "Attr_" << 0;
        QTest::newRow("other case") << "attr_3" << 0;
    }
    void numberOfAttribute()
    {
        QFETCH(QString, text);
        QFETCH(int, number);
        Fixture f;
        f.open();
        int result = -1;
        // The method must be invokable through the meta-object, or `invokeMethod` returns false
        // and the row fails.
        QVERIFY(QMetaObject::invokeMethod(f.dialog.get(), "getNumeroAttrib", Q_RETURN_ARG(int, result),
                                          Q_ARG(QString, text)));
        QCOMPARE(result, number);
    }

    // Save with the export on: registry values, then names and texts of attributes 1 to 10 only.
    void saveWithExport()
    {
        Fixture f;
        // "TRUE" in capitals still switches the export on, and it is saved back as "true".
        WindowsSandbox::setRegistryValue(registryKeyEcExport, ecExportSwitch, "TRUE");
        // "100" is taken as row 2's number although only 1 to 10 reach the host. "x3" is not a
        // number, so row 3 falls to "---". The label's extra spaces are collapsed on reading.
        WindowsSandbox::setRegistryValue(registryKeyEcExport, "Snow_CT", "100");
        WindowsSandbox::setRegistryValue(registryKeyEcExport, "Wind_R", "x3");
        WindowsSandbox::setRegistryValue(registryKeyEcExport, "Seism_R_Lib", "  Zone   sismique ");
        // Attribute 10 is freed when row 15 is set to "---", so its host name and text must
        // survive Save.
        f.sandbox.project().attributeNames[10] = QStringLiteral("Kept");
        f.sandbox.project().attributeValues[10] = QStringLiteral("kept text");
        f.record->setSnowRegion(QStringLiteral("C2"));
        f.record->setWindUserQp0(2.4);
        f.open();
        QVERIFY(f.child<QWidget>("w2_Bottom")->isEnabled());
        QCOMPARE(f.number(2)->text(), QStringLiteral("Attr_100"));
        QVERIFY(f.edit(2)->isEnabled());
        QCOMPARE(f.number(3)->text(), QStringLiteral("---"));
        QCOMPARE(f.edit(12)->text(), QStringLiteral("Zone sismique"));
        f.choose(15, QStringLiteral("---"));
        f.choose(4, QStringLiteral("Attr_3"));
        f.edit(0)->setText(QStringLiteral("Neige"));
        // Only the calls made by Save are kept.
        f.host().recorder().clear();
        f.save();

        QCOMPARE(registryText(ecExportSwitch), QStringLiteral("true"));
        QCOMPARE(registryText(ecExportPrivacySwitch), QStringLiteral("false"));
        // Expected numbers after the choices: row 4 takes 3 (given up by row 3), row 15 is
        // cleared, and rows left at their defaults keep them.
        const QVector<int> numbers = {1, 2, 100, 0, 3, 4, 5, 0, 0, 0, 0, 6, 7, 8, 9, 0};
        for (int row = 0; row < numbers.size(); ++row) {
            QCOMPARE(registryText(zoneExportRows().at(row).numberKey).toInt(), numbers.at(row));
            QCOMPARE(registryText(zoneExportRows().at(row).labelKey), f.edit(row)->text());
        }
        QStringList names;
        QStringList texts;
        for (int row = 0; row < numbers.size(); ++row) {
            // Numbers outside 1 to 10, such as row 2's 100, are saved to the registry but not sent
            // to the host.
            if (numbers.at(row) < 1 || numbers.at(row) > 10)
                continue;
            names << QStringLiteral("name %1: %2").arg(numbers.at(row)).arg(f.edit(row)->text());
            texts << QStringLiteral("text %1: %2").arg(numbers.at(row)).arg(f.value(row)->text());
        }
        // All names are written before any text.
        QCOMPARE(attributeWrites(f.host()), names + texts);
        QVERIFY(names.contains(QStringLiteral("name 1: Neige")));
        QVERIFY(texts.contains(QStringLiteral("text 1: C2")));
        // qp0 2.4 is written with two decimals and its unit.
        QVERIFY(texts.contains(QStringLiteral("text 3: 2.40 kN/m²")));
        QCOMPARE(f.sandbox.project().attributeNames.value(10), QStringLiteral("Kept"));
        QCOMPARE(f.sandbox.project().attributeValues.value(10), QStringLiteral("kept text"));
        // Save also hides the dialog.
        QVERIFY(!f.dialog->isVisible());
    }

    // With the export off Save writes the two switches alone; closing writes nothing at all.
    void saveWithoutExportAndClose_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::newRow("save, export off") << true;
        QTest::newRow("closed without save") << false;
    }
    void saveWithoutExportAndClose()
    {
        QFETCH(bool, saved);
        Fixture f;
        f.open();
        f.child<QCheckBox>("cbRgpd")->setChecked(true);
        f.choose(0, QStringLiteral("Attr_9"));
        f.host().recorder().clear();
        if (saved)
            f.save();
        else
            f.dialog->reject();
        // With the export off, Save stores only the two switches, not the number chosen for row 0.
        // Keys are sorted because their listed order is not relied on.
        const QStringList expected = saved ? QStringList{ecExportSwitch, ecExportPrivacySwitch} : QStringList();
        QStringList keys = RegistryStore(registryKeyEcExport).childKeys();
        keys.sort();
        QStringList sortedExpected = expected;
        sortedExpected.sort();
        QCOMPARE(keys, sortedExpected);
        if (saved) {
            QCOMPARE(registryText(ecExportSwitch), QStringLiteral("false"));
            QCOMPARE(registryText(ecExportPrivacySwitch), QStringLiteral("true"));
        }
        QCOMPARE(attributeWrites(f.host()), QStringList());
    }

    // Host names replace the labels only when they are not empty; value texts and units, and
    // the qp0 text the record's own zone export writes.
    void namesAndValues()
    {
        Fixture f;
        WindowsSandbox::setRegistryValue(registryKeyEcExport, ecExportSwitch, "true");
        // Row 7 takes number 8 and its label from the registry, because the host's name for
        // attribute 8 is empty.
        WindowsSandbox::setRegistryValue(registryKeyEcExport, "Wind_DAC", "8");
        WindowsSandbox::setRegistryValue(registryKeyEcExport, "Wind_DAC_Lib", "Altitude relative");
        WindowsSandbox::setRegistryValue(registryKeyEcExport, "Wind_QP", "6");
        WindowsSandbox::setRegistryValue(registryKeyEcExport, "Wind_HP", "0");
        WindowsSandbox::setRegistryValue(registryKeyEcExport, "Wind_HS", "2");
        WindowsSandbox::setRegistryValue(registryKeyEcExport, "Seism_I", "0");
        // A non-empty host name for attribute 1 replaces row 0's label.
        f.sandbox.project().attributeNames[1] = QStringLiteral("Neige - région");
        f.sandbox.project().attributeNames[8] = QString();
        f.record->setWindUserQp0(2.4);
        f.record->setWindOrographyH(12.5);
        f.record->setWindLocalAltitude(0.0);
        f.record->setSeismQHorizontal(1.0);
        f.open();
        QCOMPARE(f.edit(0)->text(), QStringLiteral("Neige - région"));
        QCOMPARE(f.edit(7)->text(), QStringLiteral("Altitude relative"));
        // Numbers are shown with two decimals: 2.4 gives "2.40 kN/m²", 12.5 gives "12.50 m", and
        // the seismic 1.0 gives "1.00" without a unit. The relative altitude of 0.0 shows "---".
        QCOMPARE(f.value(4)->text(), QStringLiteral("2.40 kN/m²"));
        QCOMPARE(f.value(8)->text(), QStringLiteral("12.50 m"));
        QCOMPARE(f.value(7)->text(), QStringLiteral("---"));
        QCOMPARE(f.value(15)->text(), QStringLiteral("1.00"));
        QCOMPARE(f.value(1)->text(), f.record->snowExpositionText());

        // The record's own export writes the same texts: attribute 6 (Wind_QP) gets the qp0 text,
        // and attribute 8 gets "---".
        f.record->exportZoneValues();
        QCOMPARE(f.sandbox.project().attributeValues.value(6), f.value(4)->text());
        QCOMPARE(f.sandbox.project().attributeValues.value(8), QStringLiteral("---"));
    }

    // Every row, and the whole warning, can be brought into view at every scale and in German,
    // with the window on the screen and the texts of its values and of Save whole: opened as the
    // user opens it, from the attribute button of the project data, over that dialog, after a
    // zoning reply whose ground category is the long "(IIIa)" and with every value as wide as a
    // reply can make it.
    void rowsReachable_data()
    {
        // The rows added here use the same two columns, a dpi and a language code.
        addScaleRows();
        QTest::newRow("French 1.25") << 120 << "fr";
        QTest::newRow("French") << 96 << "fr";
        QTest::newRow("Italian") << 96 << "it";
    }
    void rowsReachable()
    {
        QFETCH(int, dpi);
        QFETCH(QString, code);
        // The language and the scale are set before any window is made, and the owner is framed
        // first, so the project data opens over a real window.
        QVERIFY(m_language.install(code));
        const DisplayScaleSetting scale(dpi, code);
        QWidget owner;
        owner.resize(320, 200);
        owner.show();
        QVERIFY(XDesktop::waitFramed(&owner));
        FromProjectData f;
        QVERIFY(f.answered);
        WindowsSandbox::setRegistryValue(registryKeyEcExport, ecExportSwitch, "true");
        // Every value the record holds is made as wide as it can get in the value font, before the
        // export reads them.
        takeWidestZoneValues(*f.record, QFontMetrics(valueFont()));
        QStringList faults;
        const bool opened = f.openExport(&owner, code, [&faults](VantrelExportNivalo &dialog) {
            // Each check adds one text per fault found; empty texts are dropped before the
            // verdict.
            faults << offScreen(&dialog) << bodiesBeyondView(&dialog);
            auto *area = dialog.findChild<QScrollArea *>();
            for (int row = 0; row < numberLabels.size(); ++row) {
                auto *value = dialog.findChild<QLabel *>(rowWidget(row, "Value"));
                for (QWidget *widget : {static_cast<QWidget *>(dialog.findChild<QLabel *>(numberLabels.at(row))),
                                        static_cast<QWidget *>(dialog.findChild<QLineEdit *>(rowWidget(row, "ed"))),
                                        static_cast<QWidget *>(value)})
                    faults << unreachable(widget, area);
                faults << textCut(value);
            }
            faults << rowsOffTheirEdge(dialog);
            auto *warning = dialog.findChild<QLabel *>(QStringLiteral("lbWarning"));
            faults << unreachable(warning, area) << textCut(warning);
            auto *save = dialog.findChild<QPushButton *>(QStringLiteral("pbOK"));
            // A hidden Save gives its own fault instead of a clipping check.
            faults << (save->isVisible() ? cutOff(save) : QStringLiteral("Save is not shown")) << textCut(save);
        });
        QVERIFY(opened);
        faults.removeAll(QString());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n    "))));
    }

    // The dialog with the export on, in English and German.
    void render_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("en") << "en";
        QTest::newRow("de") << "de";
    }
    void render()
    {
        QFETCH(QString, code);
        QVERIFY(m_language.install(code));
        Fixture f;
        WindowsSandbox::setRegistryValue(registryKeyEcExport, ecExportSwitch, "true");
        f.record->setSnowRegion(QStringLiteral("A2"));
        f.record->setWindUserQp0(2.4);
        f.open();
        QCOMPARE(f.child<QPushButton>("pbOK")->text(), code == QLatin1String("de") ? QStringLiteral("Speichern")
                                                                                   : QStringLiteral("Save"));
        // Images go to the artifact directory named by the environment, or else to the temporary
        // directory.
        const QString dir = qEnvironmentVariable("VANTREL_ARTIFACT_DIR", QDir::tempPath());
        const QString path = dir + QStringLiteral("/exportnivalo_") + code + QStringLiteral(".png");
        QVERIFY2(f.dialog->grab().save(path), qPrintable(path));
    }

private:
    TestLanguage m_language;
};

QTEST_MAIN(TestExportNivalo)
#include "tst_exportnivalo.moc"
