/*
 * Runs loadApplicationFonts inside a WindowsSandbox. With no registry value it returns the quoted
 * default "Lato", registers Lato with the font database and sets it as the application font with
 * full hinting. With a Font value under the settings key it returns the stored text unchanged,
 * while the application font gets the family with its double or single quotes removed.
 */
#include "foundation/widgets/ApplicationFonts.h"
#include "support/WindowsSandbox.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QTest>

class TestApplicationFonts : public QObject
{
    Q_OBJECT

private slots:
    void defaultFamilyWithoutQuotes();
    void familyFromRegistry_data();
    void familyFromRegistry();
};

void TestApplicationFonts::defaultFamilyWithoutQuotes()
{
    WindowsSandbox sandbox;
    QCOMPARE(loadApplicationFonts(), QStringLiteral("\"Lato\""));
    QVERIFY(QFontDatabase().families().contains(QStringLiteral("Lato")));
    QCOMPARE(QGuiApplication::font().family(), QStringLiteral("Lato"));
    QCOMPARE(QGuiApplication::font().hintingPreference(), QFont::PreferFullHinting);
}

void TestApplicationFonts::familyFromRegistry_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("family");
    QTest::newRow("quoted") << "\"DejaVu Sans\"" << "DejaVu Sans";
    QTest::newRow("plain") << "DejaVu Serif" << "DejaVu Serif";
    QTest::newRow("single quotes") << "'Lato'" << "Lato";
}

void TestApplicationFonts::familyFromRegistry()
{
    QFETCH(QString, stored);
    QFETCH(QString, family);
    WindowsSandbox sandbox;
    WindowsSandbox::setRegistryValue(QStringLiteral("HKEY_CURRENT_USER\\Software\\Vorlen\\Vantrel\\Settings"),
                                     QStringLiteral("Font"), stored);
    // The stored text comes back exactly as written, quotes included; only the family handed to
    // the application is unquoted, so 'Lato' gives Lato.
    QCOMPARE(loadApplicationFonts(), stored);
    QCOMPARE(QGuiApplication::font().family(), family);
}

QTEST_MAIN(TestApplicationFonts)
#include "tst_applicationfonts.moc"
