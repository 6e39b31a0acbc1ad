/*
 * Checks that the CTranslate catalogue of interface texts takes the language that is installed
 * when it is created, and keeps that language until it is released. Each test installs a language
 * with installInterfaceLanguage and calls CTranslate::release, so the next CTranslate::instance
 * builds a fresh catalogue. It then compares member strings with expected texts. Data rows name
 * members as strings, and the probes table maps each name to a pointer to member. cleanup releases
 * the catalogue and removes the test's translator after every test, so no language carries into
 * the next test.
 */
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/InterfaceLanguage.h"
#include "foundation/vocabulary/InterfaceTranslator.h"
#include "foundation/services/LogWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// Pairs a name that a data row can use with a pointer to a QString member of CTranslate, so a test
// can read a listed text from whichever catalogue it holds.
struct Probe {
    const char *name;
    const QString CTranslate::*member;
};

// The members the tests read, by name, so that data rows can name them.
const Probe probes[] = {
    {"buttonYesToAll", &CTranslate::buttonYesToAll},
    {"buttonCancel", &CTranslate::buttonCancel},
    {"buttonYes", &CTranslate::buttonYes},
    {"projectNameLabel", &CTranslate::projectNameLabel},
    {"loadPermanent", &CTranslate::loadPermanent},
    {"combinationUlsStr", &CTranslate::combinationUlsStr},
    {"combination2UlsStr", &CTranslate::combination2UlsStr},
    {"combinationSlsInstantaneous", &CTranslate::combinationSlsInstantaneous},
    {"combinationSlsFinal", &CTranslate::combinationSlsFinal},
    {"combination2SlsFinalRare", &CTranslate::combination2SlsFinalRare},
    {"selectRafters", &CTranslate::selectRafters},
    {"latitudeLongitude", &CTranslate::latitudeLongitude},
    {"manualFileName", &CTranslate::manualFileName},
    {"newsFileName", &CTranslate::newsFileName},
    {"noExport", &CTranslate::noExport},
    {"anchorRodNone", &CTranslate::anchorRodNone},
    {"noPartToExport", &CTranslate::noPartToExport},
    {"ongoingEskolStudy", &CTranslate::ongoingEskolStudy},
    {"localisationClimaticData", &CTranslate::localisationClimaticData},
    {"computationInProgress", &CTranslate::computationInProgress},
    {"escapeToStopExport", &CTranslate::escapeToStopExport},
    {"zoningLocationNeeded", &CTranslate::zoningLocationNeeded},
};

// Finds the name by a linear scan of probes and reads that member from the given catalogue through
// the pointer to member. The returned reference points into the catalogue, so it is valid only
// until that catalogue is released. For example, "buttonCancel" on a French catalogue yields
// "Annuler".
const QString &member(const CTranslate *catalogue, const QByteArray &name)
{
    for (const Probe &probe : probes) {
        if (name == probe.name)
            return catalogue->*probe.member;
    }
    // An unknown name stops the whole run here instead of returning a value, so a misspelt data
    // row shows up at once.
    qFatal("no probe named %s", name.constData());
}

// Expected composite texts are kept here because they are too long for the data rows. The %1..%4
// placeholders stay as written, because the catalogue holds unfilled templates.
const QString frenchNoPart = QStringLiteral(
    "Aucune pièce n'a l'attribut Export Statique<br>(Export Eskol : 1, PAS d'export : 0/Autre)"
    "<br><br>&nbsp;&nbsp;&nbsp;-> Veuillez qualifier vos pièces.");
const QString germanOngoing = QStringLiteral(
    "%1 %3Laufende Berechnung in der Software Eskol.%4<br><br>%2"
    "<font size=-1>Bitte schließen Sie sie ab, bevor Sie fortfahren.</font>");
const QString englishLocation = QStringLiteral(
    "The <b>static calculation</b> of your project requires its location in order to determine the different "
    "climatic zones and their associated loads according to the <b>Eurocode/SIA standards</b>.<br><br>"
    "Please enter this information in the <b>Sylvor project data</b> (Access <b>Ctrl+D</b> or by clicking on the "
    "world map above).");

} // namespace

class TestTranslate : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void textsOfEachLanguage_data();
    void textsOfEachLanguage();
    void fixedTextsInEveryLanguage_data();
    void fixedTextsInEveryLanguage();
    void cautionCompositesKeepTheirFrame();
    void catalogueKeepsItsLanguageUntilReleased();
    void releaseAndInstanceLifecycle();
    void creationAndDeletionAreTraced();
    void sharedTranslatorCarriesTheLanguage();

private:
    void useLanguage(const QString &code);
    // This translator belongs to the test and is installed through useLanguage. cleanup removes it
    // from the application.
    QTranslator translator;
};

// Installs the language first and then drops the current catalogue. The order matters because a
// catalogue reads its texts when it is built. A catalogue that is still alive keeps its old
// language, as catalogueKeepsItsLanguageUntilReleased shows.
void TestTranslate::useLanguage(const QString &code)
{
    installInterfaceLanguage(translator, code);
    CTranslate::release();
}

// Runs after every test, including failed ones, so the next test starts with no catalogue and no
// language from this translator.
void TestTranslate::cleanup()
{
    CTranslate::release();
    QCoreApplication::removeTranslator(&translator);
}

void TestTranslate::textsOfEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("member");
    QTest::addColumn<QString>("expected");

    // These English rows cover plain labels, series names that share a text, a composite, and a
    // file name that carries the language code.
    QTest::newRow("en yes to all") << "en" << QByteArray("buttonYesToAll") << "Yes to All";
    QTest::newRow("en ULS") << "en" << QByteArray("combinationUlsStr") << "ULS-STR";
    QTest::newRow("en ULS second series") << "en" << QByteArray("combination2UlsStr") << "ULS-STR";
    QTest::newRow("en SLS") << "en" << QByteArray("combinationSlsInstantaneous")
                            << "SLS-UINST (Instantaneous deformations)";
    QTest::newRow("en final") << "en" << QByteArray("combinationSlsFinal") << "SLS-UFIN (Final deformations)";
    // In English this member still gives the ELS prefix, while the other SLS rows give SLS.
    QTest::newRow("en unchanged") << "en" << QByteArray("combination2SlsFinalRare")
                                  << "ELS-UFIN (Final deformations - Rare cases)";
    QTest::newRow("en composite") << "en" << QByteArray("zoningLocationNeeded") << englishLocation;
    QTest::newRow("en news") << "en" << QByteArray("newsFileName") << "Vantrel_News-en.html";

    QTest::newRow("fr yes to all") << "fr" << QByteArray("buttonYesToAll") << "Oui pour tous";
    QTest::newRow("fr cancel") << "fr" << QByteArray("buttonCancel") << "Annuler";
    QTest::newRow("fr project name") << "fr" << QByteArray("projectNameLabel") << "Projet Eskol : ";
    QTest::newRow("fr permanent") << "fr" << QByteArray("loadPermanent") << "Charges Permanentes";
    QTest::newRow("fr SLS") << "fr" << QByteArray("combinationSlsInstantaneous") << "ELS-UINST (Flèches instantanées)";
    QTest::newRow("fr ULS") << "fr" << QByteArray("combinationUlsStr") << "ELU-STR";
    QTest::newRow("fr rafters") << "fr" << QByteArray("selectRafters")
                                << "%1Veuillez sélectionner [1..2] %3chevron(s)%4...%2";
    QTest::newRow("fr coordinates") << "fr" << QByteArray("latitudeLongitude") << "Latitude : %1, Longitude : %2";
    QTest::newRow("fr composite") << "fr" << QByteArray("noPartToExport") << frenchNoPart;
    QTest::newRow("fr html composite") << "fr" << QByteArray("localisationClimaticData")
                                       << "<html><font COLOR=#006A95><b>Localisation, données climatiques : </b></font></html>";
    QTest::newRow("fr manual") << "fr" << QByteArray("manualFileName") << "VANTREL - Guide des bonnes pratiques.pdf";

    QTest::newRow("de yes to all") << "de" << QByteArray("buttonYesToAll") << "Ja für alle";
    QTest::newRow("de cancel") << "de" << QByteArray("buttonCancel") << "Abbrechen";
    QTest::newRow("de project name") << "de" << QByteArray("projectNameLabel") << "Eskol Projekt : ";
    QTest::newRow("de permanent") << "de" << QByteArray("loadPermanent") << "Ständige Lasten";
    QTest::newRow("de SLS") << "de" << QByteArray("combinationSlsInstantaneous")
                            << "SLS-UINST (Unmittelbare Verformungen)";
    QTest::newRow("de ULS") << "de" << QByteArray("combinationUlsStr") << "ULS-STR";
    QTest::newRow("de rafters") << "de" << QByteArray("selectRafters") << "%1Bitte Sparren [1..2] %3 auswählen%4...%2";
    QTest::newRow("de coordinates") << "de" << QByteArray("latitudeLongitude") << "Breitengrad : %1, Längengrad : %2";
    QTest::newRow("de composite") << "de" << QByteArray("ongoingEskolStudy") << germanOngoing;
    QTest::newRow("de manual") << "de" << QByteArray("manualFileName") << "VANTREL - Leitfaden für gute Praxis.pdf";

    QTest::newRow("it yes") << "it" << QByteArray("buttonYes") << "Sì";
    // Some Italian rows expect text that is not Italian: ULS gives "ELU-STR", and the manual name
    // stays in English.
    QTest::newRow("it no entry for ULS") << "it" << QByteArray("combinationUlsStr") << "ELU-STR";
    QTest::newRow("it manual untranslated") << "it" << QByteArray("manualFileName")
                                            << "VANTREL - Good Practice Guide.pdf";
    QTest::newRow("it news") << "it" << QByteArray("newsFileName") << "Vantrel_News-it.html";
    QTest::newRow("it html composite") << "it" << QByteArray("computationInProgress")
                                       << "<html>Calcolo in corso: %1 > <font COLOR=#006A95>%2</font></html>";

    // Spanish has no translation, so both rows expect the English text.
    QTest::newRow("es falls back to English") << "es" << QByteArray("buttonYesToAll") << "Yes to All";
    QTest::newRow("es composite") << "es" << QByteArray("escapeToStopExport")
                                  << "<html><font COLOR=#006A95><b><font size=+1>Esc</font></b></font>"
                                     " to stop the current export....</html>";
}

void TestTranslate::textsOfEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, member);
    QFETCH(QString, expected);

    useLanguage(language);
    // The leading :: selects the free function member(), because QFETCH declared a local variable
    // of the same name.
    QCOMPARE(::member(CTranslate::instance(), member), expected);
}

void TestTranslate::fixedTextsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    // Creates one row for each language that installs successfully. Spanish is left out because it
    // fails to install, as the last test checks.
    for (const char *code : {"en", "fr", "de", "it"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestTranslate::fixedTextsInEveryLanguage()
{
    QFETCH(QString, language);

    // This test needs installation to succeed, so it checks the result instead of ignoring it as
    // useLanguage does.
    QVERIFY(installInterfaceLanguage(translator, language));
    CTranslate::release();
    const CTranslate *catalogue = CTranslate::instance();
    // These texts are expected to be identical in all four languages, and anchorRodNone is
    // expected to be empty in each of them.
    QCOMPARE(catalogue->noExport, QStringLiteral("NO export"));
    QVERIFY(catalogue->anchorRodNone.isEmpty());
    QCOMPARE(catalogue->buttonOk, QStringLiteral("OK"));
}

void TestTranslate::cautionCompositesKeepTheirFrame()
{
    useLanguage(QStringLiteral("fr"));
    const CTranslate *catalogue = CTranslate::instance();
    // Each of the three French cautions must keep the same frame of prefix and suffix around its
    // own text. QVERIFY2 prints the text that breaks it.
    const QStringList cautions = {catalogue->cautionUnrecognisedProfiles, catalogue->cautionBrokenFibres,
                                  catalogue->cautionUnconnectedElements};
    for (const QString &caution : cautions) {
        QVERIFY2(caution.startsWith(QLatin1String("<font size=-1><br><br>%1 %3Attention : ")), qPrintable(caution));
        QVERIFY2(caution.endsWith(QLatin1String("%4%2</font>")), qPrintable(caution));
    }
}

void TestTranslate::catalogueKeepsItsLanguageUntilReleased()
{
    useLanguage(QStringLiteral("fr"));
    CTranslate *french = CTranslate::instance();
    QCOMPARE(french->buttonNoToAll, QStringLiteral("Non pour tous"));

    // German is installed without a release, so instance() must return the same object and its
    // texts must stay French.
    installInterfaceLanguage(translator, QStringLiteral("de"));
    QCOMPARE(CTranslate::instance(), french);
    QCOMPARE(french->buttonNoToAll, QStringLiteral("Non pour tous"));

    // Only after the release does a new catalogue read German, including loadSnow with its
    // trailing space.
    CTranslate::release();
    QCOMPARE(CTranslate::instance()->buttonNoToAll, QStringLiteral("Nein für alle"));
    QCOMPARE(CTranslate::instance()->loadSnow, QStringLiteral("Schnee "));
}

void TestTranslate::releaseAndInstanceLifecycle()
{
    // Two releases with no catalogue alive must be harmless. With no translator installed, the
    // catalogue gets its source texts, so "Save" comes out in English.
    CTranslate::release();
    CTranslate::release();
    QCoreApplication::removeTranslator(&translator);
    CTranslate *first = CTranslate::instance();
    QVERIFY(first);
    QCOMPARE(CTranslate::instance(), first);
    QCOMPARE(first->buttonSave, QStringLiteral("Save"));
    QCOMPARE(first->metaObject()->className(), "CTranslate");
    // The catalogue is expected to have no QObject parent, so only release removes it.
    QVERIFY(!first->parent());

    // A QPointer becomes null when its QObject is deleted. Here it proves that release deletes the
    // catalogue and does not just forget it.
    QPointer<CTranslate> watch(first);
    CTranslate::release();
    QVERIFY(watch.isNull());
    // A further release after the deletion is again harmless, and instance() then builds a new
    // catalogue.
    CTranslate::release();
    QVERIFY(CTranslate::instance());
}

void TestTranslate::creationAndDeletionAreTraced()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("trace_Log.txt"));
    // The release comes first so that the creation below happens while tracing is on. Tracing is
    // switched off before the file is read.
    CTranslate::release();
    configureLog(true, true, path);
    CTranslate::instance();
    CTranslate::release();
    configureLog(false, false, path);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString log = QString::fromUtf8(file.readAll());
    // Each trace line is expected to name CTranslate and give its address in hex after "0x".
    QVERIFY2(log.contains(QLatin1String(" : new (CTranslate) - 0x")), qPrintable(log));
    QVERIFY2(log.contains(QLatin1String(" : delete (CTranslate) - 0x")), qPrintable(log));
}

void TestTranslate::sharedTranslatorCarriesTheLanguage()
{
    // This overload takes no translator argument and installs into the shared
    // interfaceTranslator().
    QVERIFY(installInterfaceLanguage(QStringLiteral("it")));
    CTranslate::release();
    QCOMPARE(CTranslate::instance()->buttonNoToAll, QStringLiteral("No a tutti"));

    // Spanish fails to install and leaves the shared translator empty instead of keeping Italian.
    // The new catalogue therefore falls back to English "No to All".
    QVERIFY(!installInterfaceLanguage(QStringLiteral("es")));
    QVERIFY(interfaceTranslator().isEmpty());
    CTranslate::release();
    QCOMPARE(CTranslate::instance()->buttonNoToAll, QStringLiteral("No to All"));
    // cleanup removes only the test's own translator, so the shared one is removed here.
    QCoreApplication::removeTranslator(&interfaceTranslator());
}

// QTEST_MAIN supplies main with an application object for the translators. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestTranslate)
#include "tst_translate.moc"
