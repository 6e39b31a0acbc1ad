// The analysis options: the three layers a record reads them from (its initial values, the
// user's defaults file, the project's "ESKOL_" keys), the defaults file and the load-case file.

#include "projectdata/DataProject.h"
#include "support/FileContent.h"
#include "support/ProjectSandbox.h"

#include <QFileInfo>
#include <QTest>

namespace {

// File name of the user's defaults file, resolved through the sandbox's settings folder.
const QString kDefaults = QStringLiteral("VantrelAUser.xml");

QByteArray defaultsWith(const QByteArray &keys)
{
    // Wraps key lines in the same document frame that saveUserDefaults writes: the iso-8859-1
    // declaration followed by the Vantrel and AppSettings elements.
    return "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<Vantrel>\n <AppSettings>\n" + keys
        + " </AppSettings>\n</Vantrel>\n";
}

} // namespace

class TestAnalysisOptions : public QObject
{
    Q_OBJECT

private slots:
    // A new project is given every option at once, from the initial values and the template.
    void newProjectHoldsEveryOption_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("load cases") << "ESKOL_INIT" << "Vantrel";
        QTest::newRow("volume from the template") << "ESKOL_MINVOL" << "150";
        QTest::newRow("overrun") << "ESKOL_MINPF" << "150";
        QTest::newRow("limit") << "ESKOL_LIMITEQACC" << "True";
        QTest::newRow("not in the template") << "ESKOL_SURFACE" << "False";
        QTest::newRow("warning not in the template") << "ESKOL_WARNING_USER" << "True";
        QTest::newRow("floors") << "ESKOL_MOB_FLOOR" << "False";
    }
    void newProjectHoldsEveryOption()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        ProjectSandbox sandbox;
        const auto record = sandbox.record();
        // Each row checks one project key. For every row, MinVol reads 150 and the defaults file
        // exists, so creating the record also writes that file.
        QCOMPARE(sandbox.data(key), value);
        QCOMPARE(record->getMinVol(), 150);
        QVERIFY(QFileInfo::exists(sandbox.settingsFile(kDefaults)));
    }

    void projectOptionsWinOverDefaults_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("minVol");
        QTest::addColumn<bool>("snowR");
        QTest::addColumn<bool>("relax");
        // In the first row the project's own values apply: MinVol 75 and SnowR True. The
        // lower-case "true" of ESKOL_RELAX is not taken as true, so relax is false. In the second
        // row, a path under a 3D/init folder makes the record ignore the project values, so the
        // defaults 150, false and true apply.
        QTest::newRow("project's own options, a bool in lower case") << "Calc/Hall.eskol6" << 75 << true << false;
        QTest::newRow("initialisation marker: defaults only") << "Calc/3D/init/Hall.eskol6" << 150 << false << true;
    }
    void projectOptionsWinOverDefaults()
    {
        QFETCH(QString, path);
        QFETCH(int, minVol);
        QFETCH(bool, snowR);
        QFETCH(bool, relax);
        ProjectSandbox sandbox;
        sandbox.scene()
            .projectData(QStringLiteral("ESKOL_PATH"), sandbox.path(path))
            .projectData(QStringLiteral("ESKOL_INIT"), QStringLiteral("Vantrel"))
            .projectData(QStringLiteral("ESKOL_MINVOL"), QStringLiteral("75"))
            .projectData(QStringLiteral("ESKOL_SNOWR"), QStringLiteral("True"))
            .projectData(QStringLiteral("ESKOL_RELAX"), QStringLiteral("true"));
        const auto record = sandbox.record();
        QCOMPARE(record->getMinVol(), minVol);
        QCOMPARE(record->getSnowR(), snowR);
        QCOMPARE(record->getRelax(), relax);
        // A project that holds its options is not rewritten at load.
        QVERIFY(!sandbox.project().data.contains(QStringLiteral("ESKOL_SURFACE")));
    }

    void loadCase_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("exists");
        // Only an existing file is kept. An empty path or a missing file falls back to the default
        // load case, both in the record and in ESKOL_INIT.
        QTest::newRow("empty") << "" << false;
        QTest::newRow("missing file") << "Init/missing.xml" << false;
        QTest::newRow("existing file") << "Init/Cas de charge é.xml" << true;
    }
    void loadCase()
    {
        QFETCH(QString, file);
        QFETCH(bool, exists);
        ProjectSandbox sandbox;
        const QString path = file.isEmpty() ? QString() : sandbox.path(file);
        if (exists)
            sandbox.windows().writeFile(file, "<UserDefinition/>");
        const auto record = sandbox.record();
        record->setLoadCase(path);
        const QString expected = exists ? path : QStringLiteral("Vantrel");
        QCOMPARE(record->getLoadCase(), expected);
        QCOMPARE(sandbox.data(QStringLiteral("ESKOL_INIT")), expected);
        // Read back at the next load when the file still exists.
        QCOMPARE(sandbox.record()->getLoadCase(), expected);
    }

    void derivedOptions()
    {
        ProjectSandbox sandbox;
        sandbox.scene()
            .projectData(QStringLiteral("ESKOL_INIT"), QStringLiteral("Vantrel"))
            .projectData(QStringLiteral("ESKOL_SNOW"), QStringLiteral("True"))
            .projectData(QStringLiteral("ESKOL_NBQACC"), QStringLiteral("2"))
            .projectData(QStringLiteral("ESKOL_LIMITEQACC"), QStringLiteral("False"))
            .projectData(QStringLiteral("VX_Project_Country"), QStringLiteral("1"));
        const auto record = sandbox.record();
        // With ESKOL_NBQACC at 2 and the limit off, the effective count is 3, one above the stored
        // value. Turning the limit on gives back the stored 2.
        QCOMPARE(record->getEffectiveNbQAcc(), 3);
        // ESKOL_SNOW is True, yet exceptional snow stays off for country code 1 until the country
        // name is set to France.
        QVERIFY(!record->useExceptionalSnow());
        record->setProjectCountryName(QStringLiteral("France"));
        QVERIFY(record->useExceptionalSnow());
        record->setLimiteQAcc(true);
        QCOMPARE(record->getEffectiveNbQAcc(), 2);
    }

    void defaultsFileReading_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("minVol");
        QTest::addColumn<bool>("deadLoad");
        QTest::addColumn<QString>("firstMinVol");
        // The first row fixes the defaults here at MinVol 100 and DeadLoad true. A lower-case
        // "true" in the file turns DeadLoad to false.
        QTest::newRow("bool in lower case")
            << defaultsWith("  <Key Name=\"DeadLoad\">true</Key>\n") << 100 << false << "";
        // When two keys share a name, the later value loads while readUserDefault returns the
        // first. A non-numeric MinVol loads as 0. A name spelled in different case, or an unknown
        // name, is ignored.
        QTest::newRow("two of a name: the later loads, the earlier is read")
            << defaultsWith("  <Key Name=\"MinVol\">40</Key>\n  <Key Name=\"MinVol\">60</Key>\n") << 60 << true << "40";
        QTest::newRow("no number, unknown and differently cased names")
            << defaultsWith("  <Key Name=\"MinVol\">lots</Key>\n  <Key Name=\"deadload\">False</Key>\n"
                            "  <Key Name=\"Other\">1</Key>\n")
            << 0 << true << "lots";
        // A malformed file changes no option and readUserDefault returns an empty string.
        QTest::newRow("malformed: nothing changes")
            << QByteArray("<Vantrel><AppSettings><Key Name=\"MinVol\">40</Key>") << 100 << true << "";
    }
    void defaultsFileReading()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, minVol);
        QFETCH(bool, deadLoad);
        QFETCH(QString, firstMinVol);
        ProjectSandbox sandbox;
        sandbox.windows().writeFile(QStringLiteral("Profile/Plugins/Vantrel/Settings/") + kDefaults, content);
        // The path sits under 3D/INIT, upper case this time, so the project's values are ignored
        // and only the defaults file counts.
        sandbox.scene().projectData(QStringLiteral("ESKOL_PATH"), sandbox.path(QStringLiteral("3D/INIT/x.eskol6")));
        const auto record = sandbox.record();
        QCOMPARE(record->getMinVol(), minVol);
        QCOMPARE(record->getDeadLoad(), deadLoad);
        QCOMPARE(record->readUserDefault(QStringLiteral("MinVol")), firstMinVol);
        // Loading leaves the defaults file byte for byte as it was written.
        QCOMPARE(readFileContent(sandbox.settingsFile(kDefaults)), content);
    }

    // The defaults file is written declared and encoded iso-8859-1 (a character beyond Latin-1
    // as a reference) and reads back unchanged.
    void defaultsFileRoundTrip()
    {
        ProjectSandbox sandbox;
        // The load case path mixes Latin-1 letters with letters beyond Latin-1, so both encodings
        // appear in the saved file.
        const QString loadCase = sandbox.windows().writeFile(QStringLiteral("Appui Articulé/Łódź.xml"), "<x/>");
        const auto record = sandbox.record();
        record->setLoadCase(loadCase);
        record->setManageRoof(true);
        record->setNbQAcc(2);
        record->setMinVol(80);
        QVERIFY(record->saveUserDefaults());
        const QByteArray saved = readFileContent(sandbox.settingsFile(kDefaults));
        QVERIFY(saved.startsWith("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<Vantrel>\n <AppSettings>\n"
                                 "  <Key Name=\"LoadCase\">"));
        QVERIFY(saved.contains("Appui Articul\xe9/&#x141;\xf3" "d&#x17a;.xml</Key>"));
        QVERIFY(saved.contains("  <Key Name=\"NbQAcc\">2</Key>\n  <Key Name=\"EluFire\">"));
        QVERIFY(saved.endsWith("  <Key Name=\"Manage_Roof\">True</Key>\n </AppSettings>\n</Vantrel>\n"));
        QCOMPARE(record->readUserDefault(QStringLiteral("LoadCase")), loadCase);

        // With the project data cleared, the second record can only take its values from the
        // defaults file. Saving it again must reproduce the same bytes.
        sandbox.project().data.clear();
        const auto again = sandbox.record();
        QCOMPARE(again->getLoadCase(), loadCase);
        QVERIFY(again->getManageRoof());
        QCOMPARE(again->getMinVol(), 80);
        QVERIFY(again->saveUserDefaults());
        QCOMPARE(readFileContent(sandbox.settingsFile(kDefaults)), saved);
    }

    void optionsSavedToProject()
    {
        ProjectSandbox sandbox;
        const auto record = sandbox.record();
        record->setEluSism(true);
        record->setMaxSpace(220);
        record->setNotRegular(true);
        // Booleans are saved as capitalised True and numbers as plain digits, and a fresh record
        // reads them back.
        record->saveAnalysisOptions();
        QCOMPARE(sandbox.data(QStringLiteral("ESKOL_ELUSISM")), QStringLiteral("True"));
        QCOMPARE(sandbox.data(QStringLiteral("ESKOL_MAXSPACE")), QStringLiteral("220"));
        QCOMPARE(sandbox.data(QStringLiteral("ESKOL_NOREGULAR")), QStringLiteral("True"));
        const auto again = sandbox.record();
        QVERIFY(again->getEluSism() && again->getNotRegular());
        QCOMPARE(again->getMaxSpace(), 220);
    }
};

QTEST_GUILESS_MAIN(TestAnalysisOptions)
#include "tst_analysisoptions.moc"
