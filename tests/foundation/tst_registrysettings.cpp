// Single registry values read and written by key path: simplified texts, numbers, and the
// default for what is absent or empty.

#include "foundation/services/RegistrySettings.h"
#include "support/WindowsSandbox.h"

#include <QSettings>
#include <QTest>

namespace {
const QString key = QStringLiteral("HKEY_CURRENT_USER\\Software\\Vorlen\\Vantrel\\Settings");
}

class TestRegistrySettings : public QObject
{
    Q_OBJECT

private slots:
    void reads_data()
    {
        QTest::addColumn<QVariant>("stored"); // invalid: no value
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::newRow("absent") << QVariant() << QStringLiteral("dflt") << -7;
        QTest::newRow("empty") << QVariant(QString()) << QStringLiteral("dflt") << -7;
        QTest::newRow("blanks only") << QVariant(QStringLiteral("   ")) << QString() << 0;
        QTest::newRow("blanks around and within")
            << QVariant(QStringLiteral("  Font   Sans \t")) << QStringLiteral("Font Sans") << 0;
        QTest::newRow("number between blanks") << QVariant(QStringLiteral(" 42 ")) << QStringLiteral("42") << 42;
        QTest::newRow("negative") << QVariant(QStringLiteral("-3")) << QStringLiteral("-3") << -3;
        QTest::newRow("number then text") << QVariant(QStringLiteral("12abc")) << QStringLiteral("12abc") << 0;
        QTest::newRow("decimal") << QVariant(QStringLiteral("1.5")) << QStringLiteral("1.5") << 0;
        QTest::newRow("stored as number") << QVariant(17) << QStringLiteral("17") << 17;
    }
    void reads()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, text);
        QFETCH(int, number);
        WindowsSandbox sandbox;
        if (stored.isValid())
            WindowsSandbox::setRegistryValue(key, QStringLiteral("Value"), stored);
        WindowsSandbox::setRegistryValue(key, QStringLiteral("Other"), QStringLiteral("99"));
        QCOMPARE(readSettingString(key, QStringLiteral("Value"), QStringLiteral("dflt")), text);
        QCOMPARE(readSettingInt(key, QStringLiteral("Value"), -7), number);
    }

    void writesAndReadsBack()
    {
        WindowsSandbox sandbox;
        const QString sub = key + QStringLiteral("\\EC_Export");
        writeSetting(sub, QStringLiteral("Attribute"), 5);
        writeSetting(sub, QStringLiteral("Label"), QStringLiteral("Zone neige"));
        QCOMPARE(readSettingInt(sub, QStringLiteral("Attribute"), 0), 5);
        QCOMPARE(readSettingString(sub, QStringLiteral("Label"), QString()), QStringLiteral("Zone neige"));
        writeSetting(sub, QStringLiteral("Attribute"), 6);
        QCOMPARE(readSettingInt(sub, QStringLiteral("Attribute"), 0), 6);
        // The same store as the settings object of the maker and the product.
        QSettings settings(QStringLiteral("Vorlen"), QStringLiteral("Vantrel"));
        QCOMPARE(settings.value(QStringLiteral("Settings/EC_Export/Label")).toString(), QStringLiteral("Zone neige"));
    }

    void invalidKeyReadsDefault()
    {
        WindowsSandbox sandbox;
        const QString bad = QStringLiteral("Software\\Vorlen");
        writeSetting(bad, QStringLiteral("Value"), QStringLiteral("x"));
        QCOMPARE(readSettingString(bad, QStringLiteral("Value"), QStringLiteral("dflt")), QStringLiteral("dflt"));
        QCOMPARE(readSettingInt(bad, QStringLiteral("Value"), 3), 3);
    }
};

QTEST_GUILESS_MAIN(TestRegistrySettings)
#include "tst_registrysettings.moc"
