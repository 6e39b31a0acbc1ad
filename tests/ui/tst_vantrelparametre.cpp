// The settings dialog over a real project record on a simulated-host scene and a configuration
// of the host: what each widget shows of the settings and options, what Save, "Save as default"
// and the close button write, the init file of load-case sets and the material links.
#include "foundation/services/Configuration.h"
#include "foundation/services/LogWriter.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/FileDialogSeam.h"
#include "model/Material.h"
#include "projectdata/DataProject.h"
#include "support/FileContent.h"
#include "support/DisplayScaleSetting.h"
#include "support/FormTestSetup.h"
#include "support/HostFileDialogs.h"
#include "support/ProjectSandbox.h"
#include "support/TestLanguage.h"
#include "support/TestWindowManager.h"
#include "support/WidgetReach.h"
#include "ui/dialogs/VantrelParametre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

const QString eskolKey = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Praxon\\ESKOL\\6.0\\Settings");

std::unique_ptr<Material> grade(const QString &name)
{
    return std::make_unique<Material>(name, name, QString(), 0);
}

std::unique_ptr<Material> link(const QString &name, const QString &linked, bool exported = true)
{
    auto entry = std::make_unique<Material>(name, linked, QString(), 0);
    entry->setExported(exported);
    entry->setBound(true);
    return entry;
}

QString artifactPath(const QString &fileName)
{
    const QString dir = qEnvironmentVariable("VANTREL_ARTIFACT_DIR", QDir::tempPath());
    QDir().mkpath(dir);
    return QDir(dir).filePath(fileName);
}

// The host calls of the auto-start list.
QStringList autoStartCalls(const SimHost &host)
{
    QStringList calls;
    for (const SimCall &call : host.recorder().calls()) {
        if (call.operation.contains(QLatin1String("AutoStartPlugin")))
            calls << call.operation.section(QLatin1String("::"), 1);
    }
    return calls;
}

// A host project with a configuration of its host, a project record and a small library:
// grades C24, GL24h and C30, then the link file's entries (GL24h to C30, Douglas to C30, Mélèze
// not exported with C18, Pin to a grade the library lacks).
struct Fixture {
    explicit Fixture(const QString &eskolVersion = QStringLiteral("6.1.0.0"))
    {
        if (!eskolVersion.isEmpty()) {
            WindowsSandbox::setRegistryValue(eskolKey, QStringLiteral("AppPath"), sandbox.path(QStringLiteral("Eskol")));
            sandbox.windows().writeVersionedFile(QStringLiteral("Eskol/bin/ESKOL.exe"), eskolVersion);
        }
        sandbox.project().language = QStringLiteral("en_US");
        Configuration::clearUserAttributeNameCache();
        configuration = Configuration::instance(sandbox.factory(), logPath());
        library.push_back(grade(QStringLiteral("C24")));
        library.push_back(grade(QStringLiteral("GL24h")));
        library.push_back(grade(QStringLiteral("C30")));
        library.push_back(link(QStringLiteral("GL24h"), QStringLiteral("C30")));
        library.push_back(link(QStringLiteral("Douglas"), QStringLiteral("C30")));
        library.push_back(link(QStringLiteral("Mélèze"), QStringLiteral("C18"), false));
        library.push_back(link(QStringLiteral("Pin"), QStringLiteral("D40")));
        FileDialogSeam::reset();
    }
    ~Fixture()
    {
        dialog.reset();
        record.reset();
        Configuration::release();
        Configuration::clearUserAttributeNameCache();
        configureLog(false, false, QString());
        FileDialogSeam::reset();
    }

    QString logPath() const { return sandbox.path(QStringLiteral("Projects/House_Log.txt")); }
    void beam(const QString &material, double y = 0)
    {
        sandbox.scene().beam().from(0, y, 0).to(3000, y, 0).section(80, 200).material(material).add();
    }
    // Elements of every material of the link file and a support, which has no row.
    void materials()
    {
        beam(QStringLiteral("Pin"), 0);
        beam(QStringLiteral("GL24h"), 500);
        beam(QStringLiteral("Mélèze"), 1000);
        beam(QStringLiteral("Douglas"), 1500);
        beam(QStringLiteral("Épicéa"), 2000);
        sandbox.scene().support().from(0, 0, -100).to(0, 0, 0).section(100, 100).add();
    }
    DataProject &project()
    {
        if (!record)
            record = sandbox.record(false);
        return *record;
    }
    VantrelParametre &open(bool shown = false)
    {
        project();
        dialog = std::make_unique<VantrelParametre>(nullptr, logPath(), library, record.get());
        if (shown)
            dialog->show();
        return *dialog;
    }
    template<class T = QWidget> T *child(const QString &name) const
    {
        T *found = dialog->findChild<T *>(name);
        if (!found)
            qWarning() << "no widget" << name;
        return found;
    }
    bool checked(const QString &name) const
    {
        if (auto *group = dialog->findChild<QGroupBox *>(name))
            return group->isChecked();
        return child<QAbstractButton>(name)->isChecked();
    }
    void click(const QString &name) const { child<QAbstractButton>(name)->click(); }
    // The widget's own visibility, whatever its tab.
    bool shown(const QString &name) const { return !child(name)->isHidden(); }
    QString data(const QString &key) const { return sandbox.data(key); }
    QTableWidget *table() const { return child<QTableWidget>(QStringLiteral("tableLinkSylvor")); }
    QComboBox *rowCombo(int row) const { return qobject_cast<QComboBox *>(table()->cellWidget(row, 1)); }
    QString linkFile() const { return sandbox.settingsFile(QStringLiteral("LinkSEUser.xml")); }
    QString defaultsFile() const { return sandbox.settingsFile(QStringLiteral("VantrelAUser.xml")); }

    ProjectSandbox sandbox;
    Configuration *configuration = nullptr;
    MaterialList library;
    std::unique_ptr<DataProject> record;
    std::unique_ptr<VantrelParametre> dialog;
};

// The side of the largest square of dark pixels (grey below 100) in the picture.
int largestDarkSquare(const QImage &picture)
{
    // Side of the dark square ending at each pixel, one row at a time.
    QVector<int> above(picture.width() + 1, 0);
    QVector<int> row(picture.width() + 1, 0);
    int largest = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool dark = qGray(picture.pixel(x, y)) < 100;
            row[x + 1] = dark ? 1 + std::min({above[x], above[x + 1], row[x]}) : 0;
            largest = std::max(largest, row[x + 1]);
        }
        std::swap(above, row);
    }
    return largest;
}

// The columns and rows that hold dark pixels: their bounding box in the picture.
QRect darkPixels(const QImage &picture)
{
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Shows the tab page that holds the widget.
void showPageOf(QTabWidget *tabs, QWidget *widget)
{
    for (QWidget *page = widget; page; page = page->parentWidget())
        if (tabs->indexOf(page) >= 0)
            tabs->setCurrentWidget(page);
}

} // namespace

class TestVantrelParametre : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(setUpFormTests());
        QVERIFY(m_language.install(QStringLiteral("en")));
    }

    // The configuration's rows: shown, then saved as the widgets say.
    void configurationRows()
    {
        Fixture f;
        f.configuration->setSceneAttribute(0);
        f.configuration->setSelectionType(7);
        f.configuration->setLinkMaterialMode(1);
        f.configuration->setLogEnabled(true);
        f.configuration->setAdvancedLog(true);
        f.configuration->setAutoSave3D(true);
        f.configuration->setAutoScene(false);
        configureLog(true, true, f.logPath());
        f.open(true);

        QCOMPARE(f.dialog->findChild<QTabWidget *>()->currentIndex(), 1);
        QVERIFY(f.shown("Materiau_Gen"));
        QVERIFY(!f.shown("Materiau_Param"));
        QVERIFY(!f.shown("cbAutoStart"));
        // 0 is shown as 11, the form's own value: the label keeps the form's text.
        QCOMPARE(f.child<QSpinBox>("sbNumAttrib")->value(), 11);
        QCOMPARE(f.child<QLabel>("lbRangeUserAttrib")->text(), QStringLiteral("to 31"));
        QVERIFY(f.checked("rbSelectionType0"));
        QVERIFY(f.checked("rbLinkMat1"));
        QVERIFY(f.checked("cbAutoSave3D"));
        QVERIFY(!f.checked("cbAutoScene"));
        QVERIFY(f.shown("cbAutoAdvancedLog"));
        QVERIFY(f.checked("cbAutoAdvancedLog"));

        f.child<QSpinBox>("sbNumAttrib")->setValue(25);
        QCOMPARE(f.child<QLabel>("lbRangeUserAttrib")->text(), CTranslate::instance()->toValue.arg(45));
        f.child<QSpinBox>("sbNumAttrib")->setValue(11);
        f.click("rbSelectionType4");
        f.click("cbAutoLog");
        QVERIFY(!f.shown("cbAutoAdvancedLog"));
        QVERIFY(!f.checked("cbAutoAdvancedLog"));
        f.click("rbLinkMat2");
        QVERIFY(f.shown("Materiau_Param"));
        QVERIFY(!f.shown("Materiau_Gen"));
        f.dialog->findChild<QTabWidget *>()->setCurrentIndex(2);
        QVERIFY(f.shown("Materiau_Gen"));
        QVERIFY(!f.shown("Materiau_Param"));

        QVERIFY(isLogEnabled());
        f.click("pbSave");
        QVERIFY(!f.dialog->isVisible());
        QCOMPARE(f.configuration->sceneAttribute(), 11);
        QCOMPARE(f.configuration->selectionType(), 4);
        QCOMPARE(f.configuration->linkMaterialMode(), 2);
        QVERIFY(!f.configuration->logEnabled());
        QVERIFY(!f.configuration->advancedLog());
        QVERIFY(f.configuration->autoSave3D());
        QVERIFY(!f.configuration->autoScene());
        // The log writer took the new switches at once.
        QVERIFY(!isLogEnabled());
        QVERIFY(!isLogTraceEnabled());
    }

    // The options of the Eskol-Tecto and Eurocode tabs: ExportBrut inverted, the number of
    // accompanying actions while unlimited, the visibility rules.
    void analysisOptions()
    {
        Fixture f;
        f.project().setLimiteQAcc(false);
        f.project().setNbQAcc(2);
        f.project().setGenerateComb(true);
        f.project().setDeletePF(false);
        f.project().setMinPF(20);
        f.project().setEnvelop(true);
        f.open();
        QVERIFY(!f.checked("cbExportBrut"));
        QCOMPARE(f.child<QSpinBox>("sbNbAcc")->value(), 3);
        QVERIFY(!f.shown("sbNbAcc"));
        QVERIFY(!f.shown("sbMinConsole"));
        QCOMPARE(f.child<QSpinBox>("sbMinConsole")->value(), 50);
        QVERIFY(f.shown("cbAutoColumnSupport"));
        QVERIFY(f.checked("gb3_advanced"));

        f.click("cbLimNbVarAccomp");
        QVERIFY(f.shown("sbNbAcc"));
        f.click("cbLimNbVarAccomp");
        QVERIFY(!f.shown("sbNbAcc"));
        f.click("cbExportBrut");
        f.click("cbClearShortMember");
        QVERIFY(f.shown("sbMinConsole"));
        f.click("cbExportEnvelop");
        QVERIFY(!f.shown("cbAutoColumnSupport"));
        f.click("pbSave");

        QCOMPARE(f.data("ESKOL_NBQACC"), QStringLiteral("3"));
        QCOMPARE(f.data("ESKOL_LIMITEQACC"), QStringLiteral("False"));
        QCOMPARE(f.data("ESKOL_EXPORTBRUT"), QStringLiteral("False"));
        QCOMPARE(f.data("ESKOL_DELETEPF"), QStringLiteral("True"));
        QCOMPARE(f.data("ESKOL_MINPF"), QStringLiteral("50"));
        QCOMPARE(f.data("ESKOL_ENVELOP"), QStringLiteral("False"));
        QCOMPARE(f.data("ESKOL_GENERATECOMB"), QStringLiteral("True"));
        QVERIFY(!f.project().getExportBrut());
    }

    // The combination source: the product key, an existing file, a file gone since, and the
    // file button without a file.
    void loadCase_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("removeFile");
        QTest::addColumn<bool>("chooseFileButton");
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("savedAsFile");
        QTest::newRow("product key") << "Vantrel" << false << false << false << "" << false;
        QTest::newRow("existing file") << "Cases/Timber sets.v2.xml" << false << false << true << "Timber sets.v2" << true;
        QTest::newRow("vanished file") << "Cases/Old sets.xml" << true << false << true << "Old sets" << false;
        QTest::newRow("file button, no file") << "Vantrel" << false << true << true << "" << false;
    }
    void loadCase()
    {
        QFETCH(QString, stored);
        QFETCH(bool, removeFile);
        QFETCH(bool, chooseFileButton);
        QFETCH(bool, fromFile);
        QFETCH(QString, label);
        QFETCH(bool, savedAsFile);
        Fixture f;
        const bool isFile = stored != QLatin1String("Vantrel");
        const QString path = isFile ? f.sandbox.windows().writeFile(stored, "<Cases/>") : stored;
        f.project().setLoadCase(path);
        if (removeFile)
            QVERIFY(QFile::remove(path));
        f.open();
        QCOMPARE(f.checked("rbCombinaisonType1"), isFile);
        QCOMPARE(f.child<QLabel>("lbInitEskolFile")->toolTip(), isFile ? path : QString());
        QCOMPARE(f.shown("tab4_EurocodeC2L25"), isFile);
        QCOMPARE(f.shown("tab4_EurocodeC2L22"), !isFile);
        QVERIFY(FileDialogSeam::asked().isEmpty());
        if (chooseFileButton) {
            f.dialog->show();
            FileDialogSeam::queueCancel();
            f.click("rbCombinaisonType1");
            QCOMPARE(FileDialogSeam::asked().size(), 1);
        }
        QCOMPARE(f.checked("rbCombinaisonType1"), fromFile);
        QCOMPARE(f.child<QLabel>("lbInitEskolFile")->text(), label);
        f.click("pbSave");
        QCOMPARE(f.data("ESKOL_INIT"), savedAsFile ? path : QStringLiteral("Vantrel"));
        QCOMPARE(f.project().getLoadCase(), savedAsFile ? path : QStringLiteral("Vantrel"));
    }

    // The file dialog opens only from the shown dialog; a cancel changes nothing, a choice is
    // shown and stored by Save only.
    void initFileDialog()
    {
        Fixture f;
        const QString first = f.sandbox.windows().writeFile(QStringLiteral("Cases/First.xml"), "<Cases/>");
        const QString second = f.sandbox.windows().writeFile(QStringLiteral("Cases/Second.xml"), "<Cases/>");
        f.project().setLoadCase(first);
        f.open(true);
        QVERIFY(FileDialogSeam::asked().isEmpty());

        FileDialogSeam::queueCancel();
        f.click("rbCombinaisonType1");
        QCOMPARE(FileDialogSeam::asked().size(), 1);
        const FileDialogSeam::Request request = FileDialogSeam::asked().first();
        QCOMPARE(request.caption, QStringLiteral("Select your Default Case Sets"));
        QCOMPARE(request.startPath, first);
        QCOMPARE(request.filter, QStringLiteral("ESKOL Case Sets (*.xml)"));
        QCOMPARE(f.child<QLabel>("lbInitEskolFile")->text(), QStringLiteral("First"));

        FileDialogSeam::queueFileName(second);
        f.click("pbInitEskolFile");
        QCOMPARE(f.child<QLabel>("lbInitEskolFile")->text(), QStringLiteral("Second"));
        QCOMPARE(f.child<QLabel>("lbInitEskolFile")->toolTip(), second);
        QCOMPARE(f.data("ESKOL_INIT"), first);

        f.click("rbCombinaisonType0");
        QCOMPARE(FileDialogSeam::asked().size(), 2);
        QVERIFY(f.shown("tab4_EurocodeC2L22"));
        QVERIFY(!f.shown("tab4_EurocodeC2L25"));
        f.click("rbCombinaisonType1");
        QCOMPARE(FileDialogSeam::asked().size(), 3);
        QCOMPARE(FileDialogSeam::asked().last().startPath, second);
        f.click("pbSave");
        QCOMPARE(f.data("ESKOL_INIT"), second);
    }

    // Under a host that answers the modal widgets itself (a check run), the case-set field asks in
    // Qt's own file dialog, and the host's choice is what the field shows.
    void initFileDialogUnderAHost()
    {
        Fixture f;
        const QString first = f.sandbox.windows().writeFile(QStringLiteral("Cases/First.xml"), "<Cases/>");
        const QString second = f.sandbox.windows().writeFile(QStringLiteral("Cases/Second.xml"), "<Cases/>");
        f.project().setLoadCase(first);
        f.open(true);
        {
            HostFileDialogs host;
            host.choose(second);
            f.click("pbInitEskolFile");
            QCOMPARE(host.titles(), QStringList{QStringLiteral("Select your Default Case Sets")});
            QVERIFY2(host.unanswered().isEmpty(), qPrintable(host.unanswered().join(QLatin1Char('\n'))));
        }
        QCOMPARE(f.child<QLabel>("lbInitEskolFile")->text(), QStringLiteral("Second"));
        QCOMPARE(f.child<QLabel>("lbInitEskolFile")->toolTip(), second);
        QVERIFY(FileDialogSeam::asked().isEmpty());
    }

    // A Swiss project: the SIA title, exceptional snow disabled and kept, ELS-CR hidden but saved.
    void swissProject()
    {
        Fixture f;
        f.project().setProjectCountryName(QStringLiteral("Switzerland"));
        f.project().setSnow(true);
        f.project().setElsCr(true);
        f.open(true);
        auto *tabs = f.dialog->findChild<QTabWidget *>();
        QCOMPARE(tabs->tabText(3), QStringLiteral("SIA"));
        QVERIFY(!f.child("cbLoadSnowExc")->isEnabled());
        QVERIFY(!f.checked("cbLoadSnowExc"));
        QVERIFY(!f.shown("cbCombiElsCr"));
        f.click("pbSave");
        QCOMPARE(f.data("ESKOL_SNOW"), QStringLiteral("True"));
        QCOMPARE(f.data("ESKOL_ELSCR"), QStringLiteral("True"));
    }

    // An analysis program older than 6.0.7.0, or none: two tabs off, no "Save as default",
    // quarter-width tabs; a French project keeps exceptional snow in the hands of the box.
    void analysisProgramVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("supported");
        QTest::newRow("none") << "" << false;
        QTest::newRow("6.0.6.9") << "6.0.6.9" << false;
        QTest::newRow("6.0.7.0") << "6.0.7.0" << true;
    }
    void analysisProgramVersion()
    {
        QFETCH(QString, version);
        QFETCH(bool, supported);
        Fixture f(version);
        f.project().setSnow(true);
        f.open(true);
        auto *tabs = f.dialog->findChild<QTabWidget *>();
        QCOMPARE(tabs->isTabEnabled(3), supported);
        QCOMPARE(tabs->isTabEnabled(5), supported);
        QVERIFY(tabs->isTabEnabled(4));
        QCOMPARE(tabs->tabText(3), QStringLiteral("Eurocode"));
        QCOMPARE(f.shown("pbSaveAsDefault"), supported);
        QVERIFY(f.checked("cbLoadSnowExc"));
        // The tabs share the body's width once the dialog has settled at its fitted size.
        const auto width = [&f, supported] { return f.child("w1_Corp")->width() / (supported ? 6 : 4) - 2; };
        QTRY_VERIFY2(tabs->styleSheet().contains(QStringLiteral("width: %1px;").arg(width())), qPrintable(tabs->styleSheet()));
        // The box of a disabled tab cannot be clicked.
        f.click("cbLoadSnowExc");
        f.click("pbSave");
        QCOMPARE(f.data("ESKOL_SNOW"), supported ? QStringLiteral("False") : QStringLiteral("True"));
    }

    // Save writes the project keys, "Save as default" also the defaults file; the close button
    // writes nothing. Every save takes the plug-in off the host's auto-start list, never on.
    void saveDefaultAndClose_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("listed");
        QTest::newRow("save") << "pbSave" << true;
        QTest::newRow("save, not listed") << "pbSave" << false;
        QTest::newRow("save as default") << "pbSaveAsDefault" << true;
        QTest::newRow("close") << "" << true;
    }
    void saveDefaultAndClose()
    {
        QFETCH(QString, button);
        QFETCH(bool, listed);
        Fixture f;
        f.materials();
        if (listed)
            f.sandbox.project().autoStartPlugins.insert(QStringLiteral("Vantrel"));
        f.project();
        const QByteArray defaultsBefore = readFileContent(f.defaultsFile());
        const QByteArray linksBefore = readFileContent(f.linkFile());
        f.project().setMinVol(150);
        f.project().setRelax(false);
        f.open(true);
        const QMap<QString, QString> dataBefore = f.sandbox.project().data;
        f.child<QSpinBox>("sbMaxSpace")->setValue(320);
        f.click("cbCombiEluFeu");
        f.click("cbAutoSaveStudy");
        f.rowCombo(0)->setCurrentIndex(1);
        f.sandbox.scene().host().recorder().clear();
        if (button.isEmpty())
            f.dialog->close();
        else
            f.click(button);
        QVERIFY(!f.dialog->isVisible());

        if (button.isEmpty()) {
            QCOMPARE(f.sandbox.project().data, dataBefore);
            QCOMPARE(readFileContent(f.defaultsFile()), defaultsBefore);
            QCOMPARE(readFileContent(f.linkFile()), linksBefore);
            QVERIFY(f.configuration->autoSaveStudy());
            QVERIFY(!f.dialog->materialLinksSaved());
            QCOMPARE(autoStartCalls(f.sandbox.scene().host()), QStringList());
            QVERIFY(f.sandbox.project().autoStartPlugins.contains(QStringLiteral("Vantrel")));
            return;
        }
        QCOMPARE(f.data("ESKOL_MAXSPACE"), QStringLiteral("320"));
        QCOMPARE(f.data("ESKOL_ELUFIRE"), QStringLiteral("True"));
        QCOMPARE(f.data("ESKOL_RELAX"), QStringLiteral("False"));
        QCOMPARE(f.data("ESKOL_MINVOL"), QStringLiteral("150"));
        QVERIFY(!f.configuration->autoSaveStudy());
        QVERIFY(f.dialog->materialLinksSaved());
        QVERIFY(readFileContent(f.linkFile()) != linksBefore);
        const QStringList expectedCalls = listed ? QStringList{"isAutoStartPlugin", "removeAutoStartPlugin"}
                                                 : QStringList{"isAutoStartPlugin"};
        QCOMPARE(autoStartCalls(f.sandbox.scene().host()), expectedCalls);
        QVERIFY(f.sandbox.project().autoStartPlugins.isEmpty());
        if (button == QLatin1String("pbSaveAsDefault")) {
            const QByteArray saved = readFileContent(f.defaultsFile());
            writeFileContent(artifactPath(QStringLiteral("VantrelAUser_saved.xml")), saved);
            const QByteArray golden = readFileContent(QStringLiteral(VANTREL_SOURCE_DIR "/tests/ui/data/VantrelAUser_saved.xml"));
            QVERIFY(!golden.isEmpty());
            QCOMPARE(saved, golden);
        } else {
            QCOMPARE(readFileContent(f.defaultsFile()), defaultsBefore);
        }
    }

    // The rows of the material table, their combo boxes and link texts.
    void materialRows()
    {
        Fixture f;
        f.configuration->setDefaultMaterial(QStringLiteral("C30"));
        f.materials();
        f.open();
        auto *defaultCombo = f.child<QComboBox>("cbMat");
        QCOMPARE(defaultCombo->count(), 3);
        QCOMPARE(defaultCombo->currentText(), QStringLiteral("C30"));
        QTableWidget *table = f.table();
        QStringList names;
        QStringList links;
        for (int row = 0; row < table->rowCount(); ++row) {
            names << table->item(row, 0)->text();
            links << table->item(row, 1)->text();
        }
        QCOMPARE(names, (QStringList{"Douglas", "GL24h", "Mélèze", "Pin", "Épicéa"}));
        // GL24h is named like a grade, and its map entry is the user's choice.
        QCOMPARE(links, (QStringList{"C30", "C30", "NO export", "D40", "By default (C30)"}));
        const QStringList items{"C24", "GL24h", "C30", "By default (C30)", "NO export"};
        for (int row = 0; row < table->rowCount(); ++row) {
            QComboBox *combo = f.rowCombo(row);
            QStringList texts;
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
            QCOMPARE(texts, items);
            QCOMPARE(combo->itemData(0, Qt::UserRole + 1).toInt(), row);
        }
        // A link the library lacks shows the first item but keeps its text.
        QCOMPARE(f.rowCombo(3)->currentText(), QStringLiteral("C24"));
        QCOMPARE(f.rowCombo(2)->currentText(), QStringLiteral("NO export"));
        // Nothing edited: nothing written.
        f.click("pbSave");
        QVERIFY(!f.dialog->materialLinksSaved());
        QVERIFY(!QFile::exists(f.linkFile()));
    }

    // What a save stores for each row: back to the first text still counts, the default entry
    // stores an empty link (also when the default grade changes in the same save), "NO export"
    // keeps the grade, an unknown grade keeps its link, a new link is added to the library.
    void materialSave()
    {
        Fixture f;
        f.materials();
        f.open(true);
        f.rowCombo(1)->setCurrentText(QStringLiteral("C24"));
        f.rowCombo(1)->setCurrentText(QStringLiteral("GL24h"));
        f.rowCombo(0)->setCurrentText(QStringLiteral("NO export"));
        f.rowCombo(2)->setCurrentIndex(f.rowCombo(2)->count() - 2);
        QCOMPARE(f.rowCombo(2)->currentText(), QStringLiteral("By default (C24)"));
        f.rowCombo(4)->setCurrentText(QStringLiteral("C24"));
        f.child<QComboBox>("cbMat")->setCurrentText(QStringLiteral("C24"));
        f.click("pbSave");
        QVERIFY(f.dialog->materialLinksSaved());
        QCOMPARE(f.configuration->defaultMaterial(), QStringLiteral("C24"));

        MaterialList read;
        QVERIFY(readMaterialMapFile(read, f));
        QCOMPARE(entries(read), (QStringList{"GL24h=GL24h", "Douglas=C30 off", "Pin=D40", "Épicéa=C24"}));
        // The library's own entries changed in place, the new one is the dialog's; its grades stay.
        QCOMPARE(entries(f.library).mid(0, 3), (QStringList{"C24=C24", "GL24h=GL24h", "C30=C30"}));
        QCOMPARE(f.library.at(5)->uniqueId(), QString());
        QVERIFY(f.library.at(5)->isExported());
        QCOMPARE(f.library.size(), size_t(7));
    }

    // Only an edit writes the links: back to the first text is an edit.
    void materialEditBackAndForth()
    {
        Fixture f;
        f.materials();
        f.open(true);
        f.rowCombo(1)->setCurrentText(QStringLiteral("C24"));
        f.rowCombo(1)->setCurrentText(QStringLiteral("GL24h"));
        QCOMPARE(f.table()->item(1, 1)->text(), QStringLiteral("GL24h"));
        f.click("pbSave");
        QVERIFY(f.dialog->materialLinksSaved());
        MaterialList read;
        QVERIFY(readMaterialMapFile(read, f));
        QCOMPARE(entries(read), (QStringList{"GL24h=GL24h", "Douglas=C30", "Mélèze=C18 off", "Pin=D40"}));
    }

    // A host material named like a grade: the user's choice for it is saved, reads back at the
    // next opening (with the library read again from the saved links), and the grade itself is
    // left as it was.
    void materialNamedLikeAGrade_data()
    {
        QTest::addColumn<bool>("mapEntry"); // the link file already maps GL24h (to C30)
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("saved"); // the GL24h entry of the link file
        for (const bool mapEntry : {false, true}) {
            const char *const prefix = mapEntry ? "mapped, " : "";
            QTest::addRow("%sNO export", prefix) << mapEntry << "NO export" << (mapEntry ? "GL24h=C30 off" : "GL24h=GL24h off");
            QTest::addRow("%sother grade", prefix) << mapEntry << "C24" << "GL24h=C24";
            QTest::addRow("%sdefault grade", prefix) << mapEntry << "By default (C30)" << "GL24h=";
            QTest::addRow("%sits own grade", prefix) << mapEntry << "GL24h" << "GL24h=GL24h";
        }
    }
    void materialNamedLikeAGrade()
    {
        QFETCH(bool, mapEntry);
        QFETCH(QString, choice);
        QFETCH(QString, saved);
        Fixture f;
        f.configuration->setDefaultMaterial(QStringLiteral("C30"));
        f.library.resize(mapEntry ? 4 : 3);
        f.beam(QStringLiteral("GL24h"));
        f.open(true);
        QCOMPARE(f.table()->item(0, 0)->text(), QStringLiteral("GL24h"));
        QCOMPARE(f.table()->item(0, 1)->text(), mapEntry ? QStringLiteral("C30") : QStringLiteral("GL24h"));
        // Through another grade, so that a choice equal to the shown link is still an edit.
        f.rowCombo(0)->setCurrentText(QStringLiteral("C30"));
        f.rowCombo(0)->setCurrentText(choice);
        QCOMPARE(f.table()->item(0, 1)->text(), choice);
        f.click("pbSave");
        QVERIFY(f.dialog->materialLinksSaved());
        // The grades are the library's: none took the choice.
        QCOMPARE(entries(f.library).mid(0, 3), (QStringList{"C24=C24", "GL24h=GL24h", "C30=C30"}));
        QVERIFY(!f.library.at(1)->isBound());

        MaterialList read;
        QVERIFY(readMaterialMapFile(read, f));
        QCOMPARE(entries(read), QStringList{saved});

        // The next opening, over the libraries read again from the saved links.
        f.dialog.reset();
        f.library.resize(3);
        QVERIFY(readMaterialMapFile(f.library, f));
        f.open(true);
        QCOMPARE(f.table()->item(0, 1)->text(), choice);
        QCOMPARE(f.rowCombo(0)->currentText(), choice);
    }

    // Edge cases of the list: no row; a library without grades; more rows than fit; a link
    // file that cannot be written still counts as saved.
    void materialEdges()
    {
        {
            Fixture f;
            f.library.clear();
            const QString defaultMaterial = f.configuration->defaultMaterial();
            f.open();
            QCOMPARE(f.table()->rowCount(), 0);
            QCOMPARE(f.child<QComboBox>("cbMat")->count(), 0);
            f.click("pbSave");
            QCOMPARE(f.configuration->defaultMaterial(), defaultMaterial);
            QVERIFY(!QFile::exists(f.linkFile()));
        }
        {
            Fixture f;
            f.library.resize(3);
            f.beam(QStringLiteral("Bois 00"));
            f.open();
            const int fewRowsWidth = f.table()->width();
            for (int i = 1; i < 40; ++i)
                f.beam(QStringLiteral("Bois %1").arg(i, 2, 10, QLatin1Char('0')), i * 300.0);
            f.open();
            QCOMPARE(f.table()->rowCount(), 40);
            QCOMPARE(f.table()->width(), fewRowsWidth + 16);
            QCOMPARE(f.rowCombo(39)->count(), 5);
            QVERIFY(QDir().mkpath(f.linkFile()));
            f.rowCombo(39)->setCurrentIndex(2);
            f.click("pbSave");
            QVERIFY(f.dialog->materialLinksSaved());
            QVERIFY(QFileInfo(f.linkFile()).isDir());
        }
    }

    // Pictures of the Selection, Materials and Eurocode tabs of a loaded dialog.
    // An unchecked checkable group box shows an open box, not a filled square, and the
    // material-link button its whole picture, at every scale and in German.
    void indicatorAndLinkPicture_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("language");
        QTest::newRow("1.0") << 96 << "en";
        QTest::newRow("1.25") << 120 << "en";
        QTest::newRow("German") << 96 << "de";
    }
    void indicatorAndLinkPicture()
    {
        QFETCH(int, dpi);
        QFETCH(QString, language);
        const DisplayScaleSetting scale(dpi, language);
        Fixture f;
        f.open(true);
        QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
        auto *tabs = f.dialog->findChild<QTabWidget *>(QStringLiteral("tabParam"));
        auto *box = f.child<QGroupBox>(QStringLiteral("gb3_advanced"));
        QVERIFY(box->isCheckable());
        showPageOf(tabs, box);
        const QRect title(0, 0, box->width(), box->fontMetrics().height() + 8);
        box->setChecked(false);
        const QImage unchecked = box->grab(title).toImage();
        QVERIFY2(largestDarkSquare(unchecked) < 6, qPrintable(QString::number(largestDarkSquare(unchecked))));
        box->setChecked(true);
        QVERIFY(box->grab(title).toImage() != unchecked);

        auto *link = f.child<QPushButton>(QStringLiteral("pbParamMat"));
        showPageOf(tabs, link);
        QVERIFY(link->isVisible());
        const QImage picture = link->grab().toImage();
        const QRect drawn = darkPixels(picture);
        QVERIFY(!drawn.isEmpty());
        // The picture's strokes end inside the button on every side, and span most of it.
        QVERIFY2(QRect(1, 1, picture.width() - 2, picture.height() - 2).contains(drawn),
                 qPrintable(QStringLiteral("strokes at %1,%2 %3x%4 in %5x%6")
                                .arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height())
                                .arg(picture.width()).arg(picture.height())));
        QVERIFY(drawn.width() * 10 >= picture.width() * 6);
    }

    void renders_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("table");
        QTest::addColumn<QString>("file");
        QTest::newRow("selection") << 1 << false << "settings_selection.png";
        QTest::newRow("materials") << 2 << true << "settings_materials.png";
        QTest::newRow("eurocode") << 3 << false << "settings_eurocode.png";
    }
    void renders()
    {
        QFETCH(int, tab);
        QFETCH(bool, table);
        QFETCH(QString, file);
        Fixture f;
        f.materials();
        f.open(true);
        f.dialog->findChild<QTabWidget *>()->setCurrentIndex(tab);
        if (table)
            f.click("pbParamMat");
        const QImage picture = f.dialog->grab().toImage();
        QVERIFY(!picture.isNull());
        QVERIFY(picture.save(artifactPath(file)));
    }

    // On the offscreen 800 x 600 screen at each scale and in the longer languages: the dialog lies
    // within the screen, its Save buttons show whole with their texts, and every spin box of
    // every tab can be scrolled to and shows its longest text.
    void fitsTheScreen_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("code");
        QTest::newRow("1.0") << 96 << "en";
        QTest::newRow("French 1.25") << 120 << "fr";
        QTest::newRow("German") << 96 << "de";
        QTest::newRow("German 1.25") << 120 << "de";
        QTest::newRow("German 1.5") << 144 << "de";
    }
    void fitsTheScreen()
    {
        QFETCH(int, dpi);
        QFETCH(QString, code);
        if (code == QLatin1String("en"))
            m_language.remove();
        else
            QVERIFY(m_language.install(code));
        const DisplayScaleSetting scale(dpi, code);
        Fixture f;
        f.open(true);
        QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
        QTRY_VERIFY2(offScreen(f.dialog.get()).isEmpty(), qPrintable(offScreen(f.dialog.get())));
        for (const QString &name : {QStringLiteral("pbSave"), QStringLiteral("pbSaveAsDefault")}) {
            auto *button = f.child<QPushButton>(name);
            QVERIFY2(cutOff(button).isEmpty(), qPrintable(cutOff(button)));
            QVERIFY2(textCut(button).isEmpty(), qPrintable(textCut(button)));
        }
        auto *area = f.dialog->findChild<QScrollArea *>(QStringLiteral("w1_CorpScrollArea"));
        QVERIFY(area);
        auto *tabs = f.child<QTabWidget>(QStringLiteral("tabParam"));
        int boxes = 0;
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (!tabs->isTabEnabled(tab))
                continue;
            tabs->setCurrentIndex(tab);
            QCoreApplication::processEvents();
            for (QAbstractSpinBox *box : tabs->widget(tab)->findChildren<QAbstractSpinBox *>()) {
                if (!box->isVisible())
                    continue;
                ++boxes;
                QVERIFY2(unreachable(box, area).isEmpty(), qPrintable(unreachable(box, area)));
                QVERIFY2(textCut(box).isEmpty(), qPrintable(textCut(box)));
            }
        }
        QVERIFY(boxes > 0);
    }

    // The dialog opens with its frame's left edge on its owner's, the owner's frame as the screen
    // seam reports it (here a stand-in window manager's, unlike the server's own).
    void opensAtItsOwnersFrame()
    {
        QWidget owner;
        owner.setGeometry(300, 200, 400, 600);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        const QMargins standIn(9, 33, 9, 9);
        const TestWindowManager windowManager(standIn);
        Fixture f;
        f.project();
        VantrelParametre dialog(&owner, f.logPath(), f.library, f.record.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(owner.geometry().left() - dialog.geometry().left(), standIn.left());
    }

private:
    static bool readMaterialMapFile(MaterialList &list, const Fixture &f);
    static QStringList entries(const MaterialList &list);

    TestLanguage m_language;
};

#include "model/MaterialLinkFile.h"

bool TestVantrelParametre::readMaterialMapFile(MaterialList &list, const Fixture &f)
{
    return readMaterialMap(list, f.configuration->userFolder(), QString(), QString(), f.linkFile());
}

QStringList TestVantrelParametre::entries(const MaterialList &list)
{
    QStringList texts;
    for (const auto &entry : list)
        texts << entry->userName() + QLatin1Char('=') + entry->uniqueId() + (entry->isExported() ? "" : " off");
    return texts;
}

QTEST_MAIN(TestVantrelParametre)
#include "tst_vantrelparametre.moc"
