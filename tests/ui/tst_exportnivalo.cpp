// The zoning-export dialog on a real project record and the simulated host: what it reads from
// the registry and the host, the attribute menu, and what Save writes where.
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "foundation/widgets/MenuSeam.h"
#include "projectdata/DataProject.h"
#include "projectdata/ZoneExportRows.h"
#include "simhost/SimHost.h"
#include "support/DisplayScaleSetting.h"
#include "support/ProjectSandbox.h"
#include "support/TestLanguage.h"
#include "support/WidgetReach.h"
#include "support/XDesktop.h"
#include "ui/projectdata/VantrelExportNivalo.h"
#include "windows/RegistryStore.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

namespace {

// The number labels of the rows, in the order of the registry rows.
const QStringList numberLabels = {
    "lbSRegionNum",         "lbSExpositionNum",        "lbSThermiqueNum",       "lbWRegionNum",
    "lbqp0Num",             "lbWGroundNum",            "lbWObstacleNum",        "lbWRelativeElevationNum",
    "lbWObstacleHeightNum", "lbWObstacleLengthNum",    "lbWObstaclePositionNum", "lbWAltitudeNum",
    "lbSeism_ZoneNum",      "lbSeism_ImportanceNum",   "lbSeism_ClassNum",      "lbSeism_qNum"};

QString rowWidget(int row, const char *suffix)
{
    QString name = numberLabels.at(row);
    name.chop(3);
    if (QLatin1String(suffix) == QLatin1String("ed"))
        return QStringLiteral("ed") + name.mid(2);
    return name + QLatin1String(suffix);
}

QString registryText(const QString &key)
{
    return RegistryStore(registryKeyEcExport).stringValue(key);
}

// The host calls that change user attributes, as "name 3: Zone" and "text 3: A1".
QStringList attributeWrites(const SimHost &host)
{
    QStringList writes;
    for (const SimCall &call : host.recorder().calls()) {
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
    return !widget->testAttribute(Qt::WA_ForceDisabled);
}

} // namespace

class TestExportNivalo : public QObject
{
    Q_OBJECT

private:
    struct Fixture {
        ProjectSandbox sandbox;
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
        void choose(int row, const QString &item) const
        {
            MenuSeam::queueChoice(item);
            emit number(row)->customContextMenuRequested(QPoint());
        }
        void save() const { child<QPushButton>(QStringLiteral("pbOK"))->click(); }
        SimHost &host() { return sandbox.scene().host(); }
    };

private slots:
    void init()
    {
        MenuSeam::reset();
        QVERIFY(m_language.install(QStringLiteral("en")));
    }

    void cleanup() { MenuSeam::reset(); }

    // An empty sub-key: both switches clear, the zone area closed, ten rows numbered 1 to 10.
    void firstOpening()
    {
        Fixture f;
        f.record->setSnowRegion(QStringLiteral("A2"));
        f.open();
        QVERIFY(!f.child<QCheckBox>("cbExportNivalo")->isChecked());
        QVERIFY(!f.child<QCheckBox>("cbRgpd")->isChecked());
        QVERIFY(!f.child<QWidget>("w2_Bottom")->isEnabled());
        QVERIFY(!f.child<QWidget>("lbWarning")->isEnabled());
        const QVector<int> numbered = {0, 1, 3, 5, 6, 11, 12, 13, 14, 15};
        const CTranslate *texts = CTranslate::instance();
        for (int row = 0; row < numberLabels.size(); ++row) {
            const int position = numbered.indexOf(row);
            const QString expected = position < 0 ? QStringLiteral("---") : QStringLiteral("Attr_%1").arg(position + 1);
            QCOMPARE(f.number(row)->text(), expected);
            QCOMPARE(switchedOn(f.edit(row)), position >= 0);
            QCOMPARE(f.edit(row)->text(), texts->*(zoneExportRows().at(row).defaultLabel));
            if (position < 0)
                QCOMPARE(f.value(row)->text(), QStringLiteral("---"));
        }
        QCOMPARE(f.value(0)->text(), QStringLiteral("A2"));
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
        f.choose(5, QStringLiteral("Attr_1"));
        QCOMPARE(MenuSeam::shown().last().checked, QStringList{QStringLiteral("Attr_4")});
        QCOMPARE(MenuSeam::shown().last().items.size(), 11);
        QCOMPARE(f.number(5)->text(), QStringLiteral("Attr_1"));
        QCOMPARE(f.number(0)->text(), QStringLiteral("---"));
        QVERIFY(!f.edit(0)->isEnabled());
        QVERIFY(!f.value(0)->isEnabled());
        QCOMPARE(f.value(0)->text(), QStringLiteral("---"));

        f.choose(0, QStringLiteral("Attr_4"));
        QCOMPARE(f.number(0)->text(), QStringLiteral("Attr_4"));
        QVERIFY(f.edit(0)->isEnabled());
        QCOMPARE(f.value(0)->text(), QStringLiteral("A1"));
        QCOMPARE(f.number(5)->text(), QStringLiteral("Attr_1"));

        // An item whose label is gone changes nothing.
        const QList<QMenu *> menus = f.dialog->findChildren<QMenu *>();
        QVERIFY(!menus.isEmpty());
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
        QVERIFY(QMetaObject::invokeMethod(f.dialog.get(), "getNumeroAttrib", Q_RETURN_ARG(int, result),
                                          Q_ARG(QString, text)));
        QCOMPARE(result, number);
    }

    // Save with the export on: registry values, then names and texts of attributes 1 to 10 only.
    void saveWithExport()
    {
        Fixture f;
        WindowsSandbox::setRegistryValue(registryKeyEcExport, ecExportSwitch, "TRUE");
        WindowsSandbox::setRegistryValue(registryKeyEcExport, "Snow_CT", "100");
        WindowsSandbox::setRegistryValue(registryKeyEcExport, "Wind_R", "x3");
        WindowsSandbox::setRegistryValue(registryKeyEcExport, "Seism_R_Lib", "  Zone   sismique ");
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
        f.host().recorder().clear();
        f.save();

        QCOMPARE(registryText(ecExportSwitch), QStringLiteral("true"));
        QCOMPARE(registryText(ecExportPrivacySwitch), QStringLiteral("false"));
        const QVector<int> numbers = {1, 2, 100, 0, 3, 4, 5, 0, 0, 0, 0, 6, 7, 8, 9, 0};
        for (int row = 0; row < numbers.size(); ++row) {
            QCOMPARE(registryText(zoneExportRows().at(row).numberKey).toInt(), numbers.at(row));
            QCOMPARE(registryText(zoneExportRows().at(row).labelKey), f.edit(row)->text());
        }
        QStringList names;
        QStringList texts;
        for (int row = 0; row < numbers.size(); ++row) {
            if (numbers.at(row) < 1 || numbers.at(row) > 10)
                continue;
            names << QStringLiteral("name %1: %2").arg(numbers.at(row)).arg(f.edit(row)->text());
            texts << QStringLiteral("text %1: %2").arg(numbers.at(row)).arg(f.value(row)->text());
        }
        QCOMPARE(attributeWrites(f.host()), names + texts);
        QVERIFY(names.contains(QStringLiteral("name 1: Neige")));
        QVERIFY(texts.contains(QStringLiteral("text 1: C2")));
        QVERIFY(texts.contains(QStringLiteral("text 3: 2.40 kN/m²")));
        QCOMPARE(f.sandbox.project().attributeNames.value(10), QStringLiteral("Kept"));
        QCOMPARE(f.sandbox.project().attributeValues.value(10), QStringLiteral("kept text"));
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
        WindowsSandbox::setRegistryValue(registryKeyEcExport, "Wind_DAC", "8");
        WindowsSandbox::setRegistryValue(registryKeyEcExport, "Wind_DAC_Lib", "Altitude relative");
        WindowsSandbox::setRegistryValue(registryKeyEcExport, "Wind_QP", "6");
        WindowsSandbox::setRegistryValue(registryKeyEcExport, "Wind_HP", "0");
        WindowsSandbox::setRegistryValue(registryKeyEcExport, "Wind_HS", "2");
        WindowsSandbox::setRegistryValue(registryKeyEcExport, "Seism_I", "0");
        f.sandbox.project().attributeNames[1] = QStringLiteral("Neige - région");
        f.sandbox.project().attributeNames[8] = QString();
        f.record->setWindUserQp0(2.4);
        f.record->setWindOrographyH(12.5);
        f.record->setWindLocalAltitude(0.0);
        f.record->setSeismQHorizontal(1.0);
        f.open();
        QCOMPARE(f.edit(0)->text(), QStringLiteral("Neige - région"));
        QCOMPARE(f.edit(7)->text(), QStringLiteral("Altitude relative"));
        QCOMPARE(f.value(4)->text(), QStringLiteral("2.40 kN/m²"));
        QCOMPARE(f.value(8)->text(), QStringLiteral("12.50 m"));
        QCOMPARE(f.value(7)->text(), QStringLiteral("---"));
        QCOMPARE(f.value(15)->text(), QStringLiteral("1.00"));
        QCOMPARE(f.value(1)->text(), f.record->snowExpositionText());

        f.record->exportZoneValues();
        QCOMPARE(f.sandbox.project().attributeValues.value(6), f.value(4)->text());
        QCOMPARE(f.sandbox.project().attributeValues.value(8), QStringLiteral("---"));
    }

    // Every row, and the whole warning, can be brought into view at every scale and in German,
    // with the window on the screen and the text of Save whole.
    void rowsReachable_data()
    {
        addScaleRows();
        QTest::newRow("French 1.25") << 120 << "fr";
    }
    void rowsReachable()
    {
        QFETCH(int, dpi);
        QFETCH(QString, code);
        QVERIFY(m_language.install(code));
        const DisplayScaleSetting scale(dpi, code);
        // Opened over the project-data dialog, framed on the screen as its owner.
        QWidget owner;
        owner.resize(320, 200);
        owner.show();
        QVERIFY(XDesktop::waitFramed(&owner));
        Fixture f;
        WindowsSandbox::setRegistryValue(registryKeyEcExport, ecExportSwitch, "true");
        f.open(&owner);
        QVERIFY(XDesktop::waitFramed(f.dialog.get()));
        const QString outside = offScreen(f.dialog.get());
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
        auto *area = f.dialog->findChild<QScrollArea *>();
        for (int row = 0; row < numberLabels.size(); ++row) {
            for (QWidget *widget : {static_cast<QWidget *>(f.number(row)), static_cast<QWidget *>(f.edit(row)),
                                    static_cast<QWidget *>(f.value(row))}) {
                const QString fault = unreachable(widget, area);
                QVERIFY2(fault.isEmpty(), qPrintable(fault));
            }
        }
        auto *warning = f.child<QLabel>(QStringLiteral("lbWarning"));
        const QString hidden = unreachable(warning, area);
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden));
        const QString cut = textCut(warning);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
        QVERIFY(f.child<QPushButton>(QStringLiteral("pbOK"))->isVisible());
        QVERIFY2(cutOff(f.child<QPushButton>(QStringLiteral("pbOK"))).isEmpty(), "Save is cut off");
        const QString saveText = textCut(f.child<QPushButton>(QStringLiteral("pbOK")));
        QVERIFY2(saveText.isEmpty(), qPrintable(saveText));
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
        const QString dir = qEnvironmentVariable("VANTREL_ARTIFACT_DIR", QDir::tempPath());
        const QString path = dir + QStringLiteral("/exportnivalo_") + code + QStringLiteral(".png");
        QVERIFY2(f.dialog->grab().save(path), qPrintable(path));
    }

private:
    TestLanguage m_language;
};

QTEST_MAIN(TestExportNivalo)
#include "tst_exportnivalo.moc"
