// Checks the generated project-data form on a bare dialog: the tabs and the two climatic pages,
// the initial states, the spin boxes' ranges and steps as the user meets them, the "Ctrl+D"
// shortcut of the host-data buttons, the texts in each interface language, the fonts, and
// offscreen pictures of every page in English and French.

#include "support/GeneratedForms.h"
#include "ui_VantrelDataProject.h"

#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/WebAddresses.h"
#include "support/FormTestSetup.h"
#include "support/TestLanguage.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

namespace {

struct BuiltForm {
    BuiltForm() { setUpForm(ui, &dialog); }
    QDialog dialog;
    Ui_VantrelDataProjectClass ui;

    template<typename T = QWidget>
    T *find(const QString &name) { return dialog.findChild<T *>(name); }
};

// What one property shows: the tab text for a page of tabData, an item text for "item<N>" of a
// combo box, a key sequence as portable text.
QString shown(BuiltForm &form, const QString &object, const QString &property)
{
    QWidget *widget = object == form.dialog.objectName() ? &form.dialog : form.find(object);
    if (!widget)
        return QStringLiteral("<missing %1>").arg(object);
    if (property == QLatin1String("tabText"))
        return form.ui.tabData->tabText(form.ui.tabData->indexOf(widget));
    if (property.startsWith(QLatin1String("item")))
        return qobject_cast<QComboBox *>(widget)->itemText(property.mid(4).toInt());
    const QVariant value = widget->property(property.toLatin1().constData());
    if (value.userType() == QMetaType::QKeySequence)
        return value.value<QKeySequence>().toString(QKeySequence::PortableText);
    return value.isValid() ? value.toString() : QStringLiteral("<no %1>").arg(property);
}

// The fixed texts: the same in every language.
QVector<QPair<QString, QString>> fixedTexts()
{
    QVector<QPair<QString, QString>> texts;
    for (const char *name : {"lbProjectLocation", "lbExplainAsterix", "lbExplainAsterix2", "lbExplainAsterix3",
                             "pbWebNivalo", "pbWebNivalo2", "pbWebNivalo3"})
        texts.append({QLatin1String(name), QStringLiteral("text")});
    for (int asterisk : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                         25, 26})
        texts.append({QStringLiteral("lbAsterix%1").arg(asterisk), QStringLiteral("text")});
    texts.append({QStringLiteral("cbCountry"), QStringLiteral("item0")});
    texts.append({QStringLiteral("cbCountry"), QStringLiteral("item2")});
    const QVector<QPair<const char *, int>> lists{
        {"cbProjectDuration", 5}, {"cbSRegion", 8}, {"cbSExposition", 3}, {"cbWRegion", 9}, {"cbWGround", 8},
        {"cbWObstacle", 6}, {"cbSeism_Zone", 5}, {"cbSeism_Importance", 4}, {"cbSeism_Class", 5}};
    for (const auto &list : lists)
        for (int item = 0; item < list.second; ++item)
            texts.append({QLatin1String(list.first), QStringLiteral("item%1").arg(item)});
    return texts;
}

double valueOf(const QAbstractSpinBox *box)
{
    return box->property("value").toDouble();
}

// What the box holds after the user replaces its text by `typed` and presses Return.
double afterTyping(const QString &name, const QString &typed)
{
    BuiltForm form;
    auto *box = form.find<QAbstractSpinBox>(name);
    box->selectAll();
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
    return valueOf(box);
}

QString artifactPath(const QString &fileName)
{
    const QString dir = qEnvironmentVariable("VANTREL_ARTIFACT_DIR", QDir::tempPath());
    QDir().mkpath(dir);
    return QDir(dir).filePath(fileName);
}

// Shows one tab and, on the climatic tab, only the page the dialog would show.
void showPage(BuiltForm &form, int tab, const QString &climaticPage)
{
    form.ui.tabData->setCurrentIndex(tab);
    form.ui.tab2_French->setVisible(climaticPage != QLatin1String("tab2_World"));
    form.ui.tab2_World->setVisible(climaticPage == QLatin1String("tab2_World"));
}

// A widget of the form that paints text: not Qt's own parts, not a bar, picture or button without
// a text of its own.
bool showsText(const QWidget *widget)
{
    const QString name = widget->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
        return false;
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return !label->text().isEmpty();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return !button->text().isEmpty();
    return true;
}

const QStringList hostDataButtons{"pbSylvorDataProject", "pbSylvorDataProject2", "pbSylvorDataProject3",
                                  "pbSylvorDataProject4", "pbImgExportNivalo"};

} // namespace

class TestDataProjectForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void tabsAndClimaticPages();
    void countryBox();
    void onlyTheLocationAndZoneFieldsAreDisabled();
    void spinBoxes_data();
    void spinBoxes();
    void hostDataShortcut_data();
    void hostDataShortcut();

    void textsPerLanguage_data();
    void textsPerLanguage();
    void fixedTextsInEveryLanguage_data();
    void fixedTextsInEveryLanguage();
    void webLinksShowTheServicesPublicAddress();
    void fontsDoNotDependOnThePlatformDefault();

    void renders_data();
    void renders();
};

void TestDataProjectForm::initTestCase()
{
    QVERIFY(setUpFormTests());
}

// The tabs in order with the climatic one current; its two pages overlap and the French and Swiss
// one is on top.
void TestDataProjectForm::tabsAndClimaticPages()
{
    BuiltForm form;
    QTabWidget *tabs = form.ui.tabData;
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    QCOMPARE(texts, (QStringList{"General", "Project location", "Climatic and Calcul Information"}));
    QCOMPARE(tabs->currentWidget(), form.ui.tab2_Climatic);

    form.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.dialog));
    QCOMPARE(form.ui.tab2_French->geometry(), form.ui.tab2_World->geometry());
    QCOMPARE(form.ui.tab2_French->pos(), QPoint(0, 0));
    for (const QPoint &point : {QPoint(5, 5), QPoint(340, 280), QPoint(670, 560)}) {
        QWidget *hit = form.ui.tab2_Climatic->childAt(point);
        QVERIFY(hit);
        QVERIFY2(hit == form.ui.tab2_French || form.ui.tab2_French->isAncestorOf(hit), qPrintable(hit->objectName()));
    }
    form.ui.tab2_French->hide();
    QWidget *below = form.ui.tab2_Climatic->childAt(340, 280);
    QVERIFY(below && (below == form.ui.tab2_World || form.ui.tab2_World->isAncestorOf(below)));
}

void TestDataProjectForm::countryBox()
{
    BuiltForm form;
    QComboBox *country = form.ui.cbCountry;
    QStringList items;
    for (int i = 0; i < country->count(); ++i)
        items << country->itemText(i);
    QCOMPARE(items, (QStringList{"France", "Switzerland", "Autres"}));
    QCOMPARE(country->currentText(), QStringLiteral("France"));
    QVERIFY(country->isEditable());
    QVERIFY(!country->isEnabled());
}

// Every field the user edits, by whether the freshly built form lets him.
void TestDataProjectForm::onlyTheLocationAndZoneFieldsAreDisabled()
{
    BuiltForm form;
    QStringList disabled;
    int fields = 0;
    for (QWidget *widget : form.dialog.findChildren<QWidget *>()) {
        const bool field = qobject_cast<QLineEdit *>(widget) || qobject_cast<QComboBox *>(widget)
            || qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QTextEdit *>(widget);
        if (!field || widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        ++fields;
        if (!widget->isEnabled())
            disabled << widget->objectName();
    }
    disabled.sort();
    QCOMPARE(disabled, (QStringList{"cbCountry", "cbSRegion", "cbSeism_Zone", "cbWRegion", "edAddress", "edCanton",
                                    "edCity", "edDepartment", "edZipCode", "sbSeism_Coef_Q_V"}));
    QCOMPARE(fields, 41);
}

void TestDataProjectForm::spinBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("start");
    QTest::addColumn<QString>("typedBelow");
    QTest::addColumn<double>("afterBelow");
    QTest::addColumn<QString>("typedAbove");
    QTest::addColumn<double>("afterAbove");
    QTest::addColumn<double>("afterStepUp");
    QTest::addColumn<QString>("suffix");
    // A whole-number box with a minimum of 0 refuses the minus sign; a text below the range is
    // refused on Return and the value stays; a text above it stops at its last acceptable keystroke.
    QTest::newRow("elevation") << "sbProjectElevation" << 200.0 << "-10" << 10.0 << "9010" << 901.0 << 210.0 << " m";
    QTest::newRow("psi2") << "sbSnowPsi2" << 30.0 << "-5" << 30.0 << "105" << 10.0 << 35.0 << " %";
    QTest::newRow("sk") << "sbSnowSk" << 0.0 << "-1" << 0.0 << "10.5" << 10.0 << 0.1 << " kN/m²";
    QTest::newRow("sAd") << "sbSnowSAd" << 0.0 << "-1" << 0.0 << "11" << 1.0 << 0.1 << " kN/m²";
    QTest::newRow("q horizontal") << "sbSeism_Coef_Q_H" << 1.0 << "0.5" << 1.0 << "5.5" << 5.0 << 1.5 << "";
    QTest::newRow("q vertical") << "sbSeism_Coef_Q_V" << 1.0 << "0.5" << 1.0 << "6" << 1.0 << 1.5 << "";
    QTest::newRow("qp0") << "sbqp0" << 1.0 << "0.9" << 1.0 << "5.1" << 5.0 << 1.1 << "";
    QTest::newRow("thermal") << "sbSThermique" << 0.0 << "-0.1" << 0.0 << "1.1" << 1.0 << 0.1 << "";
    QTest::newRow("relative altitude") << "sbWRelativeElevation" << 0.0 << "-100" << -10.0 << "100" << 10.0 << 1.0
                                       << " m";
    QTest::newRow("obstacle height") << "sbWObstacleHeight" << 0.0 << "-1" << 0.0 << "2510" << 251.0 << 10.0 << " m";
    QTest::newRow("obstacle length") << "sbWObstacleLength" << 0.0 << "-1" << 0.0 << "2600" << 260.0 << 10.0 << " m";
    QTest::newRow("obstacle position") << "sbWObstaclePosition" << 0.0 << "-1" << 0.0 << "3000" << 300.0 << 10.0
                                       << " m";
    QTest::newRow("dynamic pressure height") << "sbWAltitude" << 5.0 << "4" << 5.0 << "100" << 10.0 << 6.0 << " m";
}

void TestDataProjectForm::spinBoxes()
{
    QFETCH(QString, name);
    QFETCH(double, start);
    QFETCH(QString, typedBelow);
    QFETCH(double, afterBelow);
    QFETCH(QString, typedAbove);
    QFETCH(double, afterAbove);
    QFETCH(double, afterStepUp);
    QFETCH(QString, suffix);

    BuiltForm form;
    auto *box = form.find<QAbstractSpinBox>(name);
    QVERIFY(box);
    QCOMPARE(valueOf(box), start);
    QVERIFY2(box->text().endsWith(suffix), qPrintable(box->text()));
    QCOMPARE(box->property("suffix").toString(), suffix);
    box->setEnabled(true); // the user cannot step a disabled box; the step is still the form's
    box->stepBy(1);
    QCOMPARE(valueOf(box), afterStepUp);

    QCOMPARE(afterTyping(name, typedBelow), afterBelow);
    QCOMPARE(afterTyping(name, typedAbove), afterAbove);
}

void TestDataProjectForm::hostDataShortcut_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("climaticPage");
    QTest::addColumn<QString>("clicked");
    QTest::newRow("general") << 0 << "" << "pbSylvorDataProject";
    QTest::newRow("location") << 1 << "" << "pbSylvorDataProject2";
    QTest::newRow("French and Swiss page") << 2 << "tab2_French" << "pbSylvorDataProject4";
    QTest::newRow("other countries page") << 2 << "tab2_World" << "pbSylvorDataProject3";
}

// "Ctrl+D" on the shown dialog clicks the host-data button of the visible page and no other; the
// export-settings button beside it has no shortcut. The climatic pages' buttons are hairlines.
void TestDataProjectForm::hostDataShortcut()
{
    QFETCH(int, tab);
    QFETCH(QString, climaticPage);
    QFETCH(QString, clicked);

    BuiltForm form;
    showPage(form, tab, climaticPage);
    form.dialog.show();
    form.dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form.dialog));

    QVector<QSharedPointer<QSignalSpy>> spies;
    for (const QString &name : hostDataButtons) {
        auto *button = form.find<QPushButton>(name);
        QVERIFY(button);
        spies.append(QSharedPointer<QSignalSpy>::create(button, &QPushButton::clicked));
    }
    QTest::keyClick(&form.dialog, Qt::Key_D, Qt::ControlModifier);
    // A button answers its shortcut with an animated click, which ends a moment later.
    QTRY_COMPARE(spies.at(hostDataButtons.indexOf(clicked))->count(), 1);
    for (int i = 0; i < hostDataButtons.size(); ++i)
        QCOMPARE(qMakePair(hostDataButtons.at(i), spies.at(i)->count()),
                 qMakePair(hostDataButtons.at(i), hostDataButtons.at(i) == clicked ? 1 : 0));

    QVERIFY(form.ui.pbImgExportNivalo->shortcut().isEmpty());
    if (tab == 2)
        QCOMPARE(form.find(clicked)->size(), QSize(55, 1));
}

void TestDataProjectForm::textsPerLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("text");
    const QVector<QStringList> rows{
        {"en", "VantrelDataProjectClass", "windowTitle", "vantrel Data Project"},
        {"en", "tab1_Location", "tabText", "Project location"},
        {"en", "lbWRelativeElevation", "text", "(ΔAc) Relative altitude of the site"},
        {"en", "pbSylvorDataProject3", "shortcut", "Ctrl+D"},
        {"fr", "tab2_Climatic", "tabText", "Données climatiques et de calcul"},
        {"fr", "cbCountry", "item1", "Suisse"},
        {"fr", "lbProjectElvation", "text", "Altitude "},
        {"fr", "pbLinkElevation", "toolTip", "Lien avec les données du projet"},
        {"fr", "sbSnowSk", "suffix", " kN/m²"},
        {"fr", "pbSave", "text", "Enregistrer"},
        {"de", "tab0_General", "tabText", "Allgemein"},
        {"de", "cbCountry", "item1", "Schweiz"},
        {"de", "lbSeism_qh", "text", "Beiwert q "},
        {"de", "lbExplainCiStart", "text", "* Sylvor-Start-Daten: müssen ausgefüllt sein"},
        {"de", "pbSylvorDataProject", "shortcut", "Ctrl+D"},
        {"it", "VantrelDataProjectClass", "windowTitle", "vantrel Dati del progetto"},
        {"it", "cbCountry", "item1", "Svizzera"},
        {"it", "lbSnow_2", "text", "Neve"},
        {"it", "pbDataProjectPrint", "text", "Stampa il rapporto"},
    };
    for (const QStringList &row : rows)
        QTest::newRow(qPrintable(row.mid(0, 3).join(QLatin1Char(' ')))) << row.at(0) << row.at(1) << row.at(2)
                                                                        << row.at(3);
}

void TestDataProjectForm::textsPerLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, object);
    QFETCH(QString, property);
    QFETCH(QString, text);
    TestLanguage installed(language);
    QVERIFY(installed.isLoaded());
    BuiltForm form;
    QCOMPARE(shown(form, object, property), text);
}

void TestDataProjectForm::fixedTextsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("translatedTitle");
    QTest::newRow("fr") << "fr" << "vantrel Données du projet";
    QTest::newRow("de") << "de" << "vantrel Projektdaten";
    QTest::newRow("it") << "it" << "vantrel Dati del progetto";
}

// The asterisks, footnotes, web links, the coordinates line and the fixed list items read the same
// under every catalogue, while the catalogue is in effect for the rest.
void TestDataProjectForm::fixedTextsInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, translatedTitle);
    BuiltForm english;
    QCOMPARE(english.ui.lbAsterix26->text(), QStringLiteral("*"));
    QCOMPARE(english.ui.cbSeism_Zone->itemText(0), QStringLiteral("1 - Très faible"));
    TestLanguage installed(language);
    QVERIFY(installed.isLoaded());
    BuiltForm form;
    QCOMPARE(form.dialog.windowTitle(), translatedTitle);
    QStringList changed;
    for (const auto &text : fixedTexts()) {
        const QString expected = shown(english, text.first, text.second);
        QVERIFY2(!expected.startsWith(QLatin1Char('<')), qPrintable(expected));
        if (shown(form, text.first, text.second) != expected)
            changed << text.first + QLatin1Char('.') + text.second;
    }
    QCOMPARE(changed, QStringList());
}

// The three web links show the zoning service's public address, the site the catalogue's zoning
// messages name and the host of the service's default address.
void TestDataProjectForm::webLinksShowTheServicesPublicAddress()
{
    BuiltForm form;
    for (QPushButton *link : {form.ui.pbWebNivalo, form.ui.pbWebNivalo2, form.ui.pbWebNivalo3})
        QCOMPARE(link->text(), nivaloPublicAddress);
    QCOMPARE(QUrl(nivaloBaseAddress).host(), nivaloPublicAddress);
    const CTranslate *catalogue = CTranslate::instance();
    const QString publicSite = QStringLiteral("<b>%1</b>").arg(nivaloPublicAddress);
    const bool named = catalogue->zoningAccountCreated.contains(publicSite)
        && catalogue->zoningIdentityMissing.contains(publicSite);
    CTranslate::release();
    QVERIFY(named);
}

// Under two unlike application fonts every widget of the form that shows text resolves to the same
// font, in the form's family and size.
void TestDataProjectForm::fontsDoNotDependOnThePlatformDefault()
{
    const QFont original = QApplication::font();
    const auto fontsUnder = [](const QFont &applicationFont) {
        QApplication::setFont(applicationFont);
        BuiltForm form;
        form.dialog.show();
        if (!QTest::qWaitForWindowExposed(&form.dialog))
            return QMap<QString, QString>();
        QMap<QString, QString> fonts;
        for (QWidget *widget : form.dialog.findChildren<QWidget *>())
            if (showsText(widget))
                fonts.insert(widget->objectName(), widget->font().toString());
        fonts.insert(form.dialog.objectName(), form.dialog.font().toString());
        return fonts;
    };
    const QMap<QString, QString> serif = fontsUnder(QFont(QStringLiteral("DejaVu Serif"), 7));
    const QMap<QString, QString> mono = fontsUnder(QFont(QStringLiteral("DejaVu Sans Mono"), 15));
    QApplication::setFont(original);

    QCOMPARE(serif.keys(), mono.keys());
    QVERIFY(serif.size() > 100);
    for (auto it = serif.cbegin(); it != serif.cend(); ++it) {
        QCOMPARE(qMakePair(it.key(), mono.value(it.key())), qMakePair(it.key(), it.value()));
        QFont font;
        QVERIFY(font.fromString(it.value()));
        QCOMPARE(qMakePair(it.key(), font.family()), qMakePair(it.key(), QStringLiteral("Lato")));
        QCOMPARE(qMakePair(it.key(), font.pointSize()), qMakePair(it.key(), 10));
    }
}

void TestDataProjectForm::renders_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("page");
    for (const char *language : {"en", "fr"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 general").arg(language))) << language << 0 << "tab0_General";
        QTest::newRow(qPrintable(QStringLiteral("%1 location").arg(language))) << language << 1 << "tab1_Location";
        QTest::newRow(qPrintable(QStringLiteral("%1 French and Swiss").arg(language))) << language << 2 << "tab2_French";
        QTest::newRow(qPrintable(QStringLiteral("%1 other countries").arg(language))) << language << 2 << "tab2_World";
    }
}

// Each page as the dialog shows it, written as a picture for a reviewer; in French it must paint
// differently from English.
void TestDataProjectForm::renders()
{
    QFETCH(QString, language);
    QFETCH(int, tab);
    QFETCH(QString, page);

    const auto render = [&](BuiltForm &form) {
        showPage(form, tab, page);
        form.dialog.show();
        return QTest::qWaitForWindowExposed(&form.dialog) ? form.dialog.grab().toImage() : QImage();
    };
    BuiltForm english;
    const QImage englishImage = render(english);
    TestLanguage installed(language);
    QVERIFY(installed.isLoaded());
    BuiltForm form;
    const QImage image = render(form);
    QCOMPARE(image.size() / image.devicePixelRatio(), QSize(690, 650));
    QVERIFY(form.find(page)->isVisible());
    const QString file = artifactPath(QStringLiteral("dataprojectform_%1_%2.png").arg(language, page));
    QVERIFY2(image.save(file), qPrintable(file));
    QCOMPARE(image == englishImage, language == QLatin1String("en"));
}

QTEST_MAIN(TestDataProjectForm)
#include "tst_dataprojectform.moc"
