// Checks the texts, shortcuts and icons of the main window form: the English source texts without
// a translator, the form's translations in each interface language, the texts that retranslateUi
// leaves alone, the pictures behind every icon, and an offscreen picture in French and German.

#include "support/GeneratedForms.h"
#include "ui_VantrelMainWindow.h"

#include "foundation/vocabulary/InterfaceLanguage.h"
#include "ui/mainwindow/HelpWebAddresses.h"
#include "windows/RegistryStore.h"
#include "foundation/vocabulary/RegistryPaths.h"
#include "support/TestLanguage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

#include <memory>

namespace {

// Pseudo property name that is not a Qt property: shown() sees it and reads the page's tab text
// from w1_Main instead of calling QObject::property.
const QString tabTextProperty = QStringLiteral("tabText");

// One translatable property of one object of the form, with its English source text.
struct SourceText {
    // objectName of a form object, looked up through findObject, so it must name exactly one
    // object or the window itself.
    QString object;
    // A Qt property name or tabTextProperty; "shortcut" rows hold portable key text and go through
    // nativeShortcut before being compared.
    QString property;
    // Expected shown text; an empty string means the property exists but is empty, because a
    // missing object or property reads as "<missing>" instead.
    QString text;
};

// The view toggles of the study sections: an empty text and one tool tip.
const QStringList viewToggles{
    "wr0_pb1_Chevron", "wr0_pb2_Pannes", "wr0_pb3_Arba", "wr0_pb4_Aretier", "wr0_pb5_Solives",
    "wr0_pb6_Poteaux", "wr0_pb7_Generique", "wr1_pb1_DF", "wr1_pb2_FP", "wr1_pb3_FA", "wr1_pb4_FB",
    "wr1_pb5_FL", "wr1_pb6_FC", "wr2_pb1_Paroi", "wr2_pb2_Ossature", "wr3_pb1_Verticale",
    "wr3_pb2_Horizontale", "wr3_pb3_X", "wr4_pb1_Standard", "wr4_pb2_Coques", "wr5_pb1_Gash_ArbaEntrait",
    "wr5_pb1_Gash_CFArbaEntrait", "wr5_pb1_Gash_ArbaPoincon", "wr5_pb1_Gash_CFPoincon", "wr5_pb2_Directs",
    "wr5_pb3_Plates", "wr5_pb4_PoutrePoteau_Plates", "wr5_pb4_PoutrePoteau_Cleats",
    "wr5_pb5_PoutrePoutre_Plates", "wr5_pb5_PoutrePoutre_Splices", "wr5_pb5_PoutrePoutre_Cleats",
    "wr5_pb6_PiedsPoteau_Art", "wr5_pb6_PiedsPoteau_Enc"};

QString videoText(const QString &address)
{
    return QStringLiteral("Video tutorials (%1)").arg(QUrl(address).host());
}

// Every property that retranslateUi sets, with the text it shows when no translation is installed.
QVector<SourceText> sourceTexts()
{
    // The list also serves catalogueFilesHoldEveryFormText: each non-empty text here must appear
    // as a message source in every language's Linguist file, and only these.
    QVector<SourceText> texts{
        {"actionSearchUpdate", "text", "Check for updates"},
        {"actionSearchUpdate", "iconText", "Check for updates"},
        {"actionSearchUpdate", "toolTip", "Check for updates"},
        {"actionvantrelAbout", "text", "About vantrel..."},
        {"actionvantrelAbout", "shortcut", "?"},
        {"actionParam", "text", "Settings"},
        {"actionProjetEskol", "text", "Select Eskol Project"},
        {"actionQuit", "text", "Quit"},
        {"actionUpdate", "toolTip", "Click to update"},
        {"actionManualPDF", "text", "Manual"},
        {"actionTrialRafter", "text", "Rafter"},
        {"actionTrialPurlin", "text", "Purlin"},
        {"actionTrialEtecto2D", "text", "2D Structures - Vertical"},
        {"actionTrialEtecto3D", "text", "3D Structures"},
        {"actionTrialBracing", "text", "Rigid diaphragms"},
        {"actionInitEskol", "text", "Select Eskol Load combinations"},
        {"actionNews", "text", "News..."},
        {"actionOpenEskol", "text", "Open Eskol Project (Last current study)"},
        {"actionResetEskol", "text", "Reset Eskol Project to default location"},
        {"actionProjectData", "text", "Climatic data"},
        {"actionProjectData", "iconText", "Climatic data"},
        {"actionProjectData", "toolTip", "Climatic data"},
        {"actionVideoTutorials", "text", videoText(defaultVideoPageAddress)},
        {"actionInitVantrel", "text", "Select Vantrel init"},
        {"actionOpenEskolStandAlone", "text", "Open Eskol Project (StandAlone mode)"},
        {"actionVideoHelp", "text", videoText(defaultTutorialServiceAddress)},
        {"actionVideoHelp", "shortcut", "Shift+F1"},
        {"w0_separator", "shortcut", "Esc"},
        {"wr00_l0_button", "text", "Climatic loads"},
        {"wr00_rb1_Project", "text", "Project data"},
        {"wr00_rb2_Climatic", "text", "Climatic data"},
        {"wr00_rb3_Print", "text", "Climatic print note"},
        {"wr0_l0_button", "text", "Simple elements"},
        {"wr0_rb1_Chevron", "text", "Rafter"},
        {"wr0_rb2_Pannes", "text", "Purlin"},
        {"wr0_rb3_Arba", "text", "Roof beam"},
        {"wr0_rb4_Aretier", "text", "Roof hip, Roof valley"},
        {"wr0_rb5_Solives", "text", "Floor beam"},
        {"wr0_rb6_Poteaux", "text", "Column"},
        {"wr0_rb7_Generique", "text", "Generic beam"},
        {"wr1_l0_button", "text", "Predefined trusses"},
        {"wr1_rb1_DF", "text", "Half truss"},
        {"wr1_rb2_FP", "text", "Truss Palladio"},
        {"wr1_rb3_FA", "text", "Truss A"},
        {"wr1_rb4_FB", "text", "Truss B"},
        {"wr1_rb5_FL", "text", "Truss L"},
        {"wr1_rb6_FC", "text", "Truss C"},
        {"wr2_l0_button", "text", "Bracings"},
        {"wr2_rb1_Paroi", "text", "Single wall"},
        {"wr2_rb2_Ossature", "text", "Rigid diaphragms"},
        {"wr3_l0_button", "text", "2D Structures"},
        {"wr3_rb1_Verticale", "text", "Vertical"},
        {"wr3_rb2_Horizontale", "text", "Horizontal"},
        {"wr3_rb3_X", "text", "General"},
        {"wr3_rb4_Connexion", "text", "Connexion"},
        {"wr3_Appuis_l0_button", "toolTip", "Add support to your 2D calculation model."},
        {"wr3_Appuis_l0_button", "text", "Adding restrains"},
        {"wr3_Appuis_rb1_Art", "text", "Articulation"},
        {"wr3_Appuis_rb2_RH", "text", "Vertical"},
        {"wr3_Appuis_rb3_Enc", "text", "Clamped"},
        {"wr4_l0_button", "text", "3D Structures"},
        {"wr4_rb1_Standard", "text", "Beam structures"},
        {"wr4_rb2_Coques", "text", "Beam and shell"},
        {"wr4_rb3_Connexion", "text", "Connexion"},
        {"wr4_Appuis_l0_button", "toolTip", "Add support to your 3D calculation model."},
        {"wr4_Appuis_l0_button", "text", "Adding restrains"},
        {"wr4_Appuis_rb1_Art", "text", "Articulation"},
        {"wr4_Appuis_rb2_RH", "text", "Vertical"},
        {"wr4_Appuis_rb3_Enc", "text", "Clamped"},
        {"wr5_l0_button", "text", "Connections"},
        {"wr5_Wood_l0_button", "toolTip", "Add wood connections to your 3D calculation model."},
        {"wr5_Wood_l0_button", "text", "Wood Connections"},
        {"wr5_rb1_Entailles", "toolTip", "Calcul and design wood gash connection"},
        {"wr5_rb1_Entailles", "text", "Gash"},
        {"wr5_rb1_Gash_ArbaEntrait", "text", "Ridge Entrait"},
        {"wr5_rb1_Gash_CFArbaEntrait", "text", "Contre-fiche Arbaletrier Entrait"},
        {"wr5_rb1_Gash_ArbaPoincon", "text", "Arba-Poincon"},
        {"wr5_rb1_Gash_CFPoincon", "text", "Contre-Fiche Poincon"},
        {"wr5_rb2_Directs", "text", "Direct by organs"},
        {"wr5_rb3_Plates", "text", "By Plates"},
        {"wr5_Steel_l0_button", "toolTip", "Add steel connections to your 3D calculation model."},
        {"wr5_Steel_l0_button", "text", "Steel Connections"},
        {"wr5_rb4_PoutrePoteau", "toolTip", "Calcul and design beam column connection"},
        {"wr5_rb4_PoutrePoteau", "text", "Beam Column"},
        {"wr5_pb4_PoutrePoteau", "text", "Beam Column"},
        {"wr5_rb4_PoutrePoteau_Plates", "text", "By plates"},
        {"wr5_rb4_PoutrePoteau_Cleats", "text", "By cleats"},
        {"wr5_rb5_PoutrePoutre", "toolTip", "Calcul and design beam beam connection"},
        {"wr5_rb5_PoutrePoutre", "text", "Beam Beam"},
        {"wr5_pb5_PoutrePoutre", "text", "Beam Beam"},
        {"wr5_rb5_PoutrePoutre_Plates", "text", "By plates"},
        {"wr5_rb5_PoutrePoutre_Splices", "text", "By splices"},
        {"wr5_rb5_PoutrePoutre_Cleats", "text", "By cleats"},
        {"wr5_rb6_PiedsPoteau", "toolTip", "Calcul and design steel base connection"},
        {"wr5_rb6_PiedsPoteau", "text", "SteelBase"},
        {"wr5_rb6_PiedsPoteau_Art", "text", "Articule"},
        {"wr5_rb6_PiedsPoteau_Enc", "text", "Encastre"},
        {"wr5_rb3_CopyPaste", "toolTip", "Copy an existing assembly and paste it onto other parts"},
        {"wr5_rb3_CopyPaste", "text", " Copy/paste"},
        {"pbProjetEskol", "toolTip", "Change the Eskol project associated with 3D"},
        {"pbProjetEskol", "text", "Eskol Project :"},
        {"pbDeleteInit", "toolTip", "Change the parameters of the static model"},
        {"pbParam", "toolTip", "Change the parameters of the static model"},
        {"menuFichier", "title", "Files"},
        {"menuTest", "title", "Export Tests - Examples"},
        {"menuPreference", "title", "Preferences"},
        {"menuLangue", "title", "Language"},
        {"menuAide", "title", "Help"},
    };
    // Each of the 33 toggles adds two rows, so 66 rows; the repeated tool tip collapses to one
    // catalogue entry in the set built from this list.
    for (const QString &toggle : viewToggles) {
        texts.append({toggle, "toolTip", "View current studies"});
        // The empty text row still fails if the toggle or its text property is absent, since that
        // reads as "<missing>".
        texts.append({toggle, "text", QString()});
    }
    // Properties that retranslateUi empties.
    for (const char *name : {"actionUpdate", "w0_separator", "w2_separator", "vantrelAbout", "pbDeleteInit",
                             "pbParam", "wr00_l1_Contains0", "wr0_l1_Contains0", "wr1_l1_Contains0",
                             "wr2_l1_Contains0", "wr3_l1_Contains0", "wr3_Appuis_l1_Contains0", "wr4_l1_Contains0",
                             "wr4_Appuis_l1_Contains0", "wr5_l1_Contains0", "wr5_Wood_l1_Contains0",
                             "wr5_Steel_l1_Contains0"})
        texts.append({name, "text", QString()});
    // Kept outside the loop because only this one object has its iconText emptied, not only its
    // text.
    texts.append({"actionUpdate", "iconText", QString()});
    for (const char *name : {"wr3_l0_button", "wr3_rb4_Connexion", "wr4_rb3_Connexion", "wr3_Appuis_rb1_Art",
                             "wr3_Appuis_rb2_RH", "wr3_Appuis_rb3_Enc", "wr4_Appuis_rb1_Art", "wr4_Appuis_rb2_RH",
                             "wr4_Appuis_rb3_Enc", "wr5_pb4_PoutrePoteau", "wr5_pb5_PoutrePoutre", "pbInitEskol"})
        texts.append({name, "toolTip", QString()});
    // Tab texts are read through w1_Main, so each page must be a page of that tab widget or the
    // row reads "<missing>".
    for (const char *page : {"tab0_R", "tab1_E", "tab2_T", "tab4_S", "tab5_A", "tab6_F"})
        texts.append({page, tabTextProperty, QString()});
    return texts;
}

// Members are built in declaration order, so the window exists before the constructor body hands
// it to setUpForm; any translation already installed at construction shapes the texts the form
// starts with.
struct BuiltForm {
    BuiltForm() { setUpForm(ui, &window); }
    QMainWindow window;
    Ui_VantrelMainWindowClass ui;
};

// Zero or several matching descendants give nullptr, so an ambiguous name fails a test instead of
// silently using one of its matches.
QObject *findObject(BuiltForm &form, const QString &name)
{
    if (name == form.window.objectName())
        return &form.window;
    const QList<QObject *> found = form.window.findChildren<QObject *>(name);
    return found.size() == 1 ? found.first() : nullptr;
}

// What one property shows: key sequences in native text, tab texts from the tab widget. A
// missing object or property reads as "<missing>".
QString shown(BuiltForm &form, const QString &objectName, const QString &property)
{
    const QString missing = QStringLiteral("<missing>");
    QObject *object = findObject(form, objectName);
    if (!object)
        return missing;
    // A non-widget object gives a null pointer to indexOf, which returns -1, so it reads as
    // "<missing>" like a widget that is not a page.
    if (property == tabTextProperty) {
        const int index = form.ui.w1_Main->indexOf(qobject_cast<QWidget *>(object));
        return index < 0 ? missing : form.ui.w1_Main->tabText(index);
    }
    // Property names are plain ASCII, so the Latin-1 conversion keeps them; an unknown name gives
    // an invalid QVariant and so "<missing>".
    const QVariant value = object->property(property.toLatin1().constData());
    if (!value.isValid())
        return missing;
    // Shortcuts are compared in native text on both sides, so the same rows pass on platforms
    // whose native key names differ from the portable ones.
    if (value.userType() == QMetaType::QKeySequence)
        return value.value<QKeySequence>().toString(QKeySequence::NativeText);
    return value.toString();
}

// Other properties pass through unchanged; "?" and "Esc" are parsed as key sequences like any
// other shortcut text.
QString nativeShortcut(const QString &property, const QString &text)
{
    return property == QLatin1String("shortcut") ? QKeySequence(text).toString(QKeySequence::NativeText) : text;
}

// The window is checked first because it is also a widget; an unfound name gives nullptr, every
// cast then fails and indexOf returns -1, so the result is a null icon.
QIcon iconOf(BuiltForm &form, const QString &name)
{
    QObject *object = findObject(form, name);
    if (object == &form.window)
        return form.window.windowIcon();
    if (auto *action = qobject_cast<QAction *>(object))
        return action->icon();
    if (auto *menu = qobject_cast<QMenu *>(object))
        return menu->icon();
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        return button->icon();
    const int tab = form.ui.w1_Main->indexOf(qobject_cast<QWidget *>(object));
    return tab < 0 ? QIcon() : form.ui.w1_Main->tabIcon(tab);
}

// The pictures of an icon: "mode/state=path" entries, mode and state by their enum names.
struct IconEntry {
    QIcon::Mode mode;
    QIcon::State state;
    QString path;
};

// For "Disabled/On=:/Vantrel/C" the key "Disabled/On" gives mode Disabled and state On, and the
// path is everything after the first '=', here ":/Vantrel/C"; an unknown name maps to the enum's
// zero value.
QVector<IconEntry> parseEntries(const QStringList &entries)
{
    const QHash<QString, QIcon::Mode> modes{{"Normal", QIcon::Normal}, {"Disabled", QIcon::Disabled},
                                           {"Active", QIcon::Active}, {"Selected", QIcon::Selected}};
    const QHash<QString, QIcon::State> states{{"Off", QIcon::Off}, {"On", QIcon::On}};
    QVector<IconEntry> parsed;
    for (const QString &entry : entries) {
        const QString key = entry.section(QLatin1Char('='), 0, 0);
        parsed.append({modes.value(key.section(QLatin1Char('/'), 0, 0)), states.value(key.section(QLatin1Char('/'), 1, 1)),
                       entry.section(QLatin1Char('='), 1)});
    }
    return parsed;
}

// The normal picture and the hover picture, both in the Off state.
QStringList pair(const QString &normal, const QString &active)
{
    return {QStringLiteral("Normal/Off=") + normal, QStringLiteral("Active/Off=") + active};
}

QStringList single(const QString &normal)
{
    return {QStringLiteral("Normal/Off=") + normal};
}

// The Linguist source of one form file: context name and source text of every message.
QSet<QString> tsSources(const QString &path, QString *error)
{
    // Keys are "context|source"; a duplicate message collapses into one entry, so the set cannot
    // show repeated messages.
    QSet<QString> sources;
    QFile file(path);
    // The caller must pass a non-null error; an unopenable file reports here and returns an empty
    // set.
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return sources;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        // Only start elements matter; readElementText consumes up to the matching end element, so
        // the text itself is never seen as a separate token.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A <name> element sets the context for every <source> that follows until the next one.
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            sources.insert(context + QLatin1Char('|') + xml.readElementText());
    }
    // A parse error is reported, but the sources read before it are still returned.
    if (xml.hasError())
        *error = xml.errorString();
    return sources;
}

QString artifactPath(const QString &fileName)
{
    // The artifact folder comes from VANTREL_ARTIFACT_DIR, or the system temporary folder when it
    // is unset.
    const QString dir = qEnvironmentVariable("VANTREL_ARTIFACT_DIR", QDir::tempPath());
    // The mkpath result is ignored; a folder that cannot be made shows up later as a failed image
    // save with the file path in the message.
    QDir().mkpath(dir);
    return QDir(dir).filePath(fileName);
}

// Shows only the contents block of one study section, as the window does when the user opens it.
void openOnlySection(BuiltForm &form, const QString &section)
{
    // The anchored pattern matches blocks like "wr3_l1_Contains" but not "wr3_Appuis_l1_Contains"
    // or "wr0_l1_Contains0", which keep their visibility; with section "wr3" only wr3_l1_Contains
    // stays visible.
    const QRegularExpression contentsBlock(QStringLiteral("^wr\\d+_l1_Contains$"));
    for (QWidget *contents : form.ui.tab0_R->findChildren<QWidget *>(contentsBlock))
        contents->setVisible(contents->objectName() == section + QLatin1String("_l1_Contains"));
}

} // namespace

class TestMainWindowTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void sourceTextsWithoutTranslation_data();
    void sourceTextsWithoutTranslation();
    void translatedTexts_data();
    void translatedTexts();
    void untranslatedWhereTheCatalogueHasNoText_data();
    void untranslatedWhereTheCatalogueHasNoText();
    void catalogueFilesHoldEveryFormText_data();
    void catalogueFilesHoldEveryFormText();
    void retranslateKeepsTheFixedTexts();
    void videoTextsNameTheAddressesDomains();
    void helpAddressesFromSettings_data();
    void helpAddressesFromSettings();

    void icons_data();
    void icons();

    void rendersTranslated_data();
    void rendersTranslated();

private:
    // One untranslated form for all rows of a test function that only read it.
    static BuiltForm &sharedForm(std::unique_ptr<BuiltForm> &form);

    // Built on the first row and never retranslated, so every row reads the English source texts;
    // freed in cleanupTestCase.
    std::unique_ptr<BuiltForm> m_sourceTextsForm;
    // Icons do not depend on language, so all icon rows share this one form.
    std::unique_ptr<BuiltForm> m_iconsForm;
};

BuiltForm &TestMainWindowTexts::sharedForm(std::unique_ptr<BuiltForm> &form)
{
    // Builds the form only on the first call; later calls return the same form.
    if (!form)
        form = std::make_unique<BuiltForm>();
    return *form;
}

void TestMainWindowTexts::initTestCase()
{
    // Standard paths point at test locations, so nothing the tests write reaches the user's real
    // folders.
    QStandardPaths::setTestModeEnabled(true);
}

void TestMainWindowTexts::cleanupTestCase()
{
    // Frees the shared forms at the end of the test case, not later when the test object is
    // destroyed.
    m_sourceTextsForm.reset();
    m_iconsForm.reset();
}

void TestMainWindowTexts::sourceTextsWithoutTranslation_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("text");
    // Row names are "object property", for example "actionVideoHelp shortcut".
    for (const SourceText &item : sourceTexts())
        QTest::newRow(qPrintable(item.object + QLatin1Char(' ') + item.property))
            << item.object << item.property << item.text;
}

void TestMainWindowTexts::sourceTextsWithoutTranslation()
{
    QFETCH(QString, object);
    QFETCH(QString, property);
    QFETCH(QString, text);
    // Built on the first row with no language installed, so the form keeps the texts setupUi gave
    // it.
    BuiltForm &form = sharedForm(m_sourceTextsForm);
    QCOMPARE(shown(form, object, property), nativeShortcut(property, text));
}

void TestMainWindowTexts::translatedTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("text");
    // Columns are language, object, property and the text expected after retranslation; "&&" is
    // the doubled mnemonic ampersand the text property holds as written.
    const QVector<QStringList> rows{
        {"fr", "actionSearchUpdate", "toolTip", QStringLiteral("Rechercher les mises à jour")},
        {"fr", "wr00_l0_button", "text", "Localisation && Charges"},
        {"fr", "wr0_pb1_Chevron", "toolTip", QStringLiteral("Voir & ouvrir les études en cours")},
        {"fr", "wr5_rb3_CopyPaste", "text", " Copier/Coller"},
        {"fr", "actionVideoHelp", "text", QStringLiteral("Tutoriels vidéo (tutora.vorlen.com)")},
        {"fr", "actionVideoHelp", "shortcut", "Shift+F1"},
        {"fr", "actionvantrelAbout", "shortcut", "?"},
        {"fr", "pbProjetEskol", "text", "Projet Eskol :"},
        {"fr", "menuAide", "title", "Aide"},
        {"de", "actionvantrelAbout", "text", QStringLiteral("über vantrel...")},
        {"de", "actionvantrelAbout", "shortcut", "?"},
        {"de", "w0_separator", "shortcut", "Esc"},
        {"de", "actionVideoTutorials", "text", "Video-Tutorials (videos.vorlen.com)"},
        {"de", "wr1_rb3_FA", "text", "DarchbinderA"},
        {"de", "wr5_rb5_PoutrePoutre_Splices", "text", QStringLiteral("Per Spleiß")},
        {"de", "pbParam", "toolTip", "Ändern die einstellung des statik Modells"},
        {"de", "menuFichier", "title", "Datei"},
        {"it", "wr5_l0_button", "text", "Connessioni"},
        {"it", "wr3_Appuis_l0_button", "text", "Aggiungi vincolo"},
        {"it", "wr4_Appuis_l0_button", "toolTip", "Aggiungi supporto per il tuo modello di calcolo 3D."},
        {"it", "w0_separator", "shortcut", "Esc"},
        {"it", "menuLangue", "title", "Lingua"},
        {"en", "actionNews", "text", "Release notes..."},
        {"en", "actionvantrelAbout", "text", "About vantrel..."},
        {"en", "actionvantrelAbout", "shortcut", "?"},
        {"en", "wr0_rb1_Chevron", "text", "Rafter"},
    };
    for (const QStringList &row : rows)
        QTest::newRow(qPrintable(row.join(QLatin1Char(' ')))) << row.at(0) << row.at(1) << row.at(2) << row.at(3);
}

// The window installs another language and runs retranslateUi again.
void TestMainWindowTexts::translatedTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, object);
    QFETCH(QString, property);
    QFETCH(QString, text);
    // The form is built before the language object, so setupUi runs without the translation and
    // only retranslateForm can bring it in.
    BuiltForm form;
    TestLanguage installed(language);
    QVERIFY(installed.isLoaded());
    // Proves the text changes only through retranslation; English rows and shortcut rows are
    // exempt because their translation equals the source, for example "Shift+F1" in French.
    QVERIFY(shown(form, object, property) != text || language == QLatin1String("en")
            || property == QLatin1String("shortcut"));
    retranslateForm(form.ui, &form.window);
    // After retranslation the property shows the translation, with shortcuts again compared in
    // native text.
    QCOMPARE(shown(form, object, property), nativeShortcut(property, text));
}

void TestMainWindowTexts::untranslatedWhereTheCatalogueHasNoText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QStringList>("translated");
    // In German the view toggles' tool tips stay English.
    QTest::newRow("de view toggles") << "de" << "wr0_ElementSimple" << QStringList{"wr0_l0_button", "wr0_rb1_Chevron",
        "wr0_rb2_Pannes", "wr0_rb3_Arba", "wr0_rb4_Aretier", "wr0_rb5_Solives", "wr0_rb6_Poteaux",
        "wr0_rb7_Generique"};
    // In Italian only the title of the connections section is translated.
    QTest::newRow("it connections") << "it" << "wr5_Assemblages" << QStringList{"wr5_l0_button"};
    // In English nothing of the study sections changes.
    QTest::newRow("en connections") << "en" << "wr5_Assemblages" << QStringList{};
}

// Compares every text and tool tip inside a section with an untranslated form: only the named
// objects may differ, and those must.
void TestMainWindowTexts::untranslatedWhereTheCatalogueHasNoText()
{
    QFETCH(QString, language);
    QFETCH(QString, container);
    QFETCH(QStringList, translated);
    // Built before the language object, so it is the untranslated reference; the second form is
    // built after it and starts translated.
    BuiltForm english;
    TestLanguage installed(language);
    QVERIFY(installed.isLoaded());
    BuiltForm form;
    QObject *section = findObject(form, container);
    QVERIFY(section);
    QStringList differing;
    int compared = 0;
    // All descendant buttons of the section; a button whose text and tool tip both differ is
    // listed twice and deduplicated below.
    for (const QAbstractButton *button : section->findChildren<QAbstractButton *>()) {
        const QString name = button->objectName();
        for (const char *property : {"text", "toolTip"}) {
            ++compared;
            if (shown(form, name, QLatin1String(property)) != shown(english, name, QLatin1String(property)))
                differing << name;
        }
    }
    // Guards against a section with too few buttons passing trivially: the German row names 8
    // buttons, so more than 16 properties must be compared, that is at least 9 buttons; the
    // English row still needs at least one.
    QVERIFY(compared > 2 * translated.size());
    differing.removeDuplicates();
    differing.sort();
    translated.sort();
    // Sorted, so any extra differing button or any named button that stayed English fails the
    // comparison.
    QCOMPARE(differing, translated);
}

void TestMainWindowTexts::catalogueFilesHoldEveryFormText_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"de", "en", "fr", "it"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The form's Linguist file of each language has one message for every translatable text of the
// form, and nothing else.
void TestMainWindowTexts::catalogueFilesHoldEveryFormText()
{
    QFETCH(QString, language);
    QSet<QString> expected;
    // Texts shared by several objects, such as "Climatic data" or "Rafter", become one key,
    // matching one message per source text.
    for (const SourceText &item : sourceTexts())
        if (!item.text.isEmpty())
            expected.insert(QStringLiteral("VantrelMainWindowClass|") + item.text);
    QString error;
    // VANTREL_SOURCE_DIR is a string literal joined to the rest at compile time; %1 is the
    // language code, for example "VantrelMainWindow_de.ts".
    const QSet<QString> found = tsSources(QStringLiteral(VANTREL_SOURCE_DIR "/src/resources/translations/mainwindow/"
                                                         "VantrelMainWindow_%1.ts").arg(language), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Set differences in both directions, sorted so a failure lists names in a stable order.
    QStringList missing = (expected - found).values();
    QStringList extra = (found - expected).values();
    missing.sort();
    extra.sort();
    QCOMPARE(missing, QStringList());
    QCOMPARE(extra, QStringList());
}

// The texts that setupUi sets once keep what the window put in them; the translated ones are
// overwritten, the run-time completion of the project button included.
void TestMainWindowTexts::retranslateKeepsTheFixedTexts()
{
    BuiltForm form;
    Ui_VantrelMainWindowClass &ui = form.ui;
    // Run-time values put into texts that setupUi sets once; retranslation must leave every one of
    // them as the window set it.
    ui.menuEskolProjet->setTitle(QStringLiteral("Projet : Maison"));
    ui.actionInitResult->setText(QStringLiteral("Cas/combinaisons : Vantrel"));
    ui.actionInitResult->setIconText(QStringLiteral("Cas/combinaisons : Vantrel"));
    ui.actionInitResult->setToolTip(QStringLiteral("Load combinations : Vantrel"));
    ui.lbCalculEnCours->setText(QStringLiteral("Structures 3D > Standard"));
    ui.pbInitEskol->setText(QStringLiteral("(Maison.xml)"));
    // This text is translated, so the run-time file name added after the label is expected to be
    // lost.
    ui.pbProjetEskol->setText(QStringLiteral("Eskol Project : Maison.eskol6"));
    ui.actionSylvor->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));

    TestLanguage installed(QStringLiteral("de"));
    QVERIFY(installed.isLoaded());
    // German is installed only after setupUi, so only retranslateForm can change these texts.
    retranslateForm(ui, &form.window);

    QCOMPARE(ui.menuEskolProjet->title(), QStringLiteral("Projet : Maison"));
    QCOMPARE(ui.actionInitResult->text(), QStringLiteral("Cas/combinaisons : Vantrel"));
    QCOMPARE(ui.actionInitResult->iconText(), QStringLiteral("Cas/combinaisons : Vantrel"));
    QCOMPARE(ui.actionInitResult->toolTip(), QStringLiteral("Load combinations : Vantrel"));
    QCOMPARE(ui.lbCalculEnCours->text(), QStringLiteral("Structures 3D > Standard"));
    QCOMPARE(ui.pbInitEskol->text(), QStringLiteral("(Maison.xml)"));
    QCOMPARE(ui.actionSylvor->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    // Fixed texts from the form itself (language names, debug check box, title, shortcuts) must
    // also survive retranslation unchanged.
    QCOMPARE(ui.actionFrench->text(), QStringLiteral("Français"));
    QCOMPARE(ui.actionGerman->toolTip(), QStringLiteral("Deutsch"));
    QCOMPARE(ui.cbXESKOL->text(), QStringLiteral("getStudyInfo XESKOL"));
    QCOMPARE(form.window.windowTitle(), QStringLiteral("vantrel"));
    QCOMPARE(ui.actionParam->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    QCOMPARE(ui.vantrelAbout->shortcut(), QKeySequence(QStringLiteral("F1")));
    // Retranslation replaces the completed label with the German source translation.
    QCOMPARE(ui.pbProjetEskol->text(), QStringLiteral("Eskol Projekt:"));
    QCOMPARE(ui.menuEskolProjet->statusTip(), QString());
}

// The two video entries name the domains of the addresses they lead to by default.
void TestMainWindowTexts::videoTextsNameTheAddressesDomains()
{
    BuiltForm form;
    // With no stored settings, the entries show the default address hosts and the address
    // functions return the defaults.
    QCOMPARE(form.ui.actionVideoTutorials->text(),
             QStringLiteral("Video tutorials (%1)").arg(QUrl(defaultVideoPageAddress).host()));
    QCOMPARE(form.ui.actionVideoHelp->text(),
             QStringLiteral("Video tutorials (%1)").arg(QUrl(defaultTutorialServiceAddress).host()));
    QCOMPARE(videoPageAddress(), QUrl(defaultVideoPageAddress));
    QCOMPARE(tutorialServiceAddress(), QUrl(defaultTutorialServiceAddress));
}

void TestMainWindowTexts::helpAddressesFromSettings_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("videoPage");
    // Absolute https addresses and loopback http addresses are stored values the address functions
    // are expected to return as they are.
    QTest::newRow("https address") << "https://videos.example.net/channel" << "https://videos.example.net/channel";
    QTest::newRow("loopback http") << "http://127.0.0.1:8123/v" << "http://127.0.0.1:8123/v";
    // Empty, relative, other-scheme and malformed values each fall back to the default video page.
    QTest::newRow("empty") << "" << defaultVideoPageAddress;
    QTest::newRow("relative") << "videos/channel" << defaultVideoPageAddress;
    QTest::newRow("other scheme") << "file:///etc/passwd" << defaultVideoPageAddress;
    QTest::newRow("malformed") << "https://exa mple.com/%zz" << defaultVideoPageAddress;
}

void TestMainWindowTexts::helpAddressesFromSettings()
{
    QFETCH(QString, stored);
    QFETCH(QString, videoPage);
    // A fresh registry root for each row, deleted when root goes out of scope at the end of the
    // function.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    RegistryStore::setRoot(root.path());
    {
        RegistryStore settings(registryKeySettings);
        settings.setValue(registryValueVideoPage, stored);
        settings.setValue(registryValueTutorialService, stored);
        QVERIFY(settings.sync());
    }
    const QUrl video = videoPageAddress();
    const QUrl tutorial = tutorialServiceAddress();
    // Reset before the comparisons: a failing QCOMPARE returns at once and would otherwise leave
    // the root pointing at a deleted folder for later tests.
    RegistryStore::setRoot(QString());
    QCOMPARE(video, QUrl(videoPage));
    // The tutorial address is expected to accept or reject the same stored values as the video
    // page, falling back to its own default.
    QCOMPARE(tutorial, QUrl(videoPage == stored ? stored : defaultTutorialServiceAddress));
}

void TestMainWindowTexts::icons_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QStringList>("entries");
    // Tab pages use one picture for normal, disabled and disabled-on.
    const QStringList tab{"Normal/Off=:/Vantrel/C", "Disabled/Off=:/Vantrel/C", "Disabled/On=:/Vantrel/C"};
    // An empty entry list means the object's icon must be null.
    const QVector<QPair<QString, QStringList>> rows{
        {"VantrelMainWindowClass", single(":/Main/IconVantrel")},
        {"actionSearchUpdate", pair(":/Main/Update_N", ":/Main/Update_H")},
        {"actionvantrelAbout", pair(":/Main/About_N", ":/Main/About_H")},
        {"actionParam", pair(":/Main/Parametre_N", ":/Main/Parametre_H")},
        {"actionProjetEskol", pair(":/Main/Project_Open_N", ":/Main/Project_Open_H")},
        {"actionQuit", pair(":/Main/Quit_N", ":/Main/Quit_H")},
        {"actionUpdate", pair(":/Update/down_N", ":/Update/down_H")},
        {"actionManualPDF", pair(":/Main/pdf_N", ":/Main/pdf_H")},
        {"actionInitEskol", pair(":/Main/Project_Open_N", ":/Main/Project_Open_H")},
        {"actionNews", pair(":/Main/notes_N", ":/Main/notes_H")},
        {"actionOpenEskol", pair(":/Param/EskolTectoG", ":/Param/EskolTecto")},
        {"actionResetEskol", pair(":/Main/Delete_H", ":/Main/Delete_N")},
        {"actionVideoTutorials", pair(":/Main/video_N", ":/Main/video_H")},
        {"actionOpenEskolStandAlone", single(":/Param/EskolTectoG")},
        {"actionVideoHelp", pair(":/Main/search_N", ":/Main/search_H")},
        {"menuLangue", pair(":/Main/LANG_N", ":/Main/LANG_H")},
        {"wr3_rb4_Connexion", pair(":/Main/Parametre_N", ":/Main/Parametre_H")},
        {"wr4_rb3_Connexion", pair(":/Main/Parametre_N", ":/Main/Parametre_H")},
        {"wr5_rb3_CopyPaste", pair(":/Main/copy_N", ":/Main/copy_H")},
        {"tab0_R", single(":/Vantrel/R_C")},
        {"tab1_E", tab}, {"tab2_T", tab}, {"tab4_S", tab}, {"tab5_A", tab}, {"tab6_F", tab},
        // Without an icon of their own.
        {"actionProjectData", {}}, {"actionInitVantrel", {}}, {"actionTrialRafter", {}}, {"actionFrench", {}},
        {"actionInitResult", {}}, {"menuFichier", {}}, {"wr5_rb3_Plates", {}}, {"pbProjetEskol", {}},
    };
    for (const auto &row : rows)
        QTest::newRow(qPrintable(row.first)) << row.first << row.second;
}

// Each picture of an icon loads from the resources and is the one the icon paints in its mode and
// state; a hover picture differs from the normal one, so a swapped pair shows.
void TestMainWindowTexts::icons()
{
    QFETCH(QString, object);
    QFETCH(QStringList, entries);
    BuiltForm &form = sharedForm(m_iconsForm);
    // The object must exist, so a misspelled row fails instead of passing as an object without an
    // icon.
    QVERIFY(findObject(form, object));
    const QIcon icon = iconOf(form, object);
    const QVector<IconEntry> expected = parseEntries(entries);
    // An icon is null exactly when the row lists no pictures.
    QCOMPARE(icon.isNull(), expected.isEmpty());

    // An icon without a hover picture paints its normal picture on hover too.
    QVector<IconEntry> painted = expected;
    const auto hasActive = [&expected] {
        for (const IconEntry &entry : expected)
            if (entry.mode == QIcon::Active)
                return true;
        return false;
    };
    // For tab0_R this adds Active/Off=:/Vantrel/R_C, checking that hover paints the normal
    // picture.
    if (!expected.isEmpty() && !hasActive())
        painted.append({QIcon::Active, QIcon::Off, expected.first().path});

    for (const IconEntry &entry : painted) {
        // Loaded from the resource path; a picture that cannot load fails with its path in the
        // message.
        const QImage picture(entry.path);
        QVERIFY2(!picture.isNull(), qPrintable(entry.path));
        // Asked at the picture's own size, so no scaling interferes; both sides are converted to
        // ARGB32 so only pixels are compared, not formats.
        const QImage shown = icon.pixmap(picture.size(), entry.mode, entry.state).toImage();
        QVERIFY2(shown.convertToFormat(QImage::Format_ARGB32) == picture.convertToFormat(QImage::Format_ARGB32),
                 qPrintable(QStringLiteral("mode %1 state %2: %3").arg(entry.mode).arg(entry.state).arg(entry.path)));
    }
    // Only for two distinct paths: identical pictures would hide a swap such as
    // actionResetEskol's, whose normal picture is the _H file.
    if (expected.size() == 2 && expected.at(0).path != expected.at(1).path)
        QVERIFY(QImage(expected.at(0).path) != QImage(expected.at(1).path));
}

void TestMainWindowTexts::rendersTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("title");
    // Two languages times four sections make eight rows; the title is the section's header button,
    // for example "wr5_l0_button".
    for (const char *language : {"fr", "de"})
        for (const char *section : {"wr00", "wr0", "wr3", "wr5"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(language, section)))
                << language << section << QStringLiteral("%1_l0_button").arg(section);
}

// The window as it starts in French or German (the translation installed before setupUi), with
// one study section open, and its menus; written as pictures for a reviewer. The section title
// must paint differently from the English one.
void TestMainWindowTexts::rendersTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, section);
    QFETCH(QString, title);

    // English reference built before the language object exists, with the same section open as the
    // translated window.
    BuiltForm english;
    openOnlySection(english, section);
    english.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&english.window));
    auto *englishTitle = english.window.findChild<QWidget *>(title);
    QVERIFY(englishTitle);
    // Only the title is grabbed for the later comparison.
    const QImage englishImage = englishTitle->grab().toImage();

    TestLanguage installed(language);
    QVERIFY(installed.isLoaded());
    // Built after the language object, so setupUi itself uses the translation, as when the window
    // starts in that language.
    BuiltForm form;
    openOnlySection(form, section);
    form.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.window));
    const QImage image = form.window.grab().toImage();
    // Logical size, independent of the screen's pixel ratio, so the check holds on high-density
    // screens too.
    QCOMPARE(image.size() / image.devicePixelRatio(), QSize(298, 759));
    // For example "mainwindowtexts_fr_wr3.png" in the artifact folder.
    const QString file = artifactPath(QStringLiteral("mainwindowtexts_%1_%2.png").arg(language, section));
    QVERIFY2(image.save(file), qPrintable(file));
    auto *translatedTitle = form.window.findChild<QWidget *>(title);
    QVERIFY(translatedTitle);
    // The painted title must change, showing that the translated header text reaches the screen.
    QVERIFY(translatedTitle->grab().toImage() != englishImage);

    // Menus do not depend on the open section, so they are saved once per language, on the wr00
    // row.
    if (section != QLatin1String("wr00"))
        return;
    for (QMenu *menu : {form.ui.menuFichier, form.ui.menuPreference, form.ui.menuAide, form.ui.menuLangue}) {
        // The menus are never shown; adjustSize gives each the size of its contents before it is
        // grabbed.
        menu->adjustSize();
        const QString menuFile = artifactPath(QStringLiteral("mainwindowtexts_%1_%2.png").arg(language, menu->objectName()));
        QVERIFY2(menu->grab().save(menuFile), qPrintable(menuFile));
    }
}

// Creates the application and runs the private slots in order, each _data slot before its test;
// the moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestMainWindowTexts)
#include "tst_mainwindowtexts.moc"
