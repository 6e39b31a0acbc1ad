// Checks the generated settings form on a bare dialog: the tab titles in each language, the spin
// boxes as the user meets them, the literal ampersand, the advanced group's check, the exclusive
// radio buttons, the initial states, the scrolling Eurocode page, the fonts, and offscreen
// pictures of every tab and both material sub-pages.

#include "support/GeneratedForms.h"
#include "ui_VantrelParametre.h"

#include "support/FormTestSetup.h"
#include "support/TestLanguage.h"

#include <QAccessible>
#include <QDir>
#include <QImage>
#include <QScrollBar>
#include <QTest>

namespace {

// Each test builds its own form, so clicks, typing and visibility changes in one test never reach
// another; the dialog owns every widget that setUpForm places on it.
struct BuiltForm {
    BuiltForm() { setUpForm(ui, &dialog); }
    QDialog dialog;
    Ui_VantrelParameterClass ui;

    // findChild searches all descendants by object name and returns null when no child has that
    // name or its type is not T; the QWidget default lets renders look up a page by name alone.
    template<typename T = QWidget>
    T *find(const QString &name) { return dialog.findChild<T *>(name); }

    // Titles come back in tab order, so tabTitles can compare them with the translated titles
    // followed by fixedTitles.
    QStringList tabTitles() const
    {
        QStringList titles;
        for (int i = 0; i < ui.tabParam->count(); ++i)
            titles << ui.tabParam->tabText(i);
        return titles;
    }
};

// What the box holds after the user replaces its number by `typed` and presses Return.
int afterTyping(const QString &name, const QString &typed)
{
    // A fresh form gives the box its starting value, so earlier stepping or typing in spinBoxes
    // does not change what this typing starts from.
    BuiltForm form;
    auto *box = form.find<QSpinBox>(name);
    box->selectAll();
    // keyClicks sends one key at a time and the box refuses a keystroke that would leave its
    // range; for sbMinVolume, "550" keeps "5" and "55" but refuses the last "0", so Return leaves
    // 55.
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
    return box->value();
}

QString artifactPath(const QString &fileName)
{
    // Pictures go to the directory named by VANTREL_ARTIFACT_DIR, or to the system temporary
    // directory when it is unset; mkpath creates it first so that QImage::save does not fail on a
    // missing directory.
    const QString dir = qEnvironmentVariable("VANTREL_ARTIFACT_DIR", QDir::tempPath());
    QDir().mkpath(dir);
    return QDir(dir).filePath(fileName);
}

bool isOwnWidget(const QWidget *widget)
{
    // Unnamed widgets and the helpers Qt names with a "qt_" prefix are left out, so the checks
    // cover only widgets that carry their own object name.
    return !widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_"));
}

// These are the last three tab titles; tabTitles appends them to the three translated ones.
const QStringList fixedTitles{"Eurocode", "Options", "Eskol-Tecto"};

} // namespace

class TestSettingsForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void tabTitles_data();
    void tabTitles();
    void spinBoxes_data();
    void spinBoxes();
    void literalAmpersand_data();
    void literalAmpersand();
    void advancedGroupGatesItsChildren();
    void radioButtons();
    void initialStates();
    void eurocodePageScrolls();
    void fontsDoNotDependOnThePlatformDefault();

    void renders_data();
    void renders();
};

void TestSettingsForm::initTestCase()
{
    // If the shared form setup fails, the whole test case stops here.
    QVERIFY(setUpFormTests());
}

void TestSettingsForm::tabTitles_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("translatedTitles");
    QTest::addColumn<QString>("windowTitle");
    // English and French share one window title; only German and Italian translate it.
    QTest::newRow("en") << "en" << QStringList{"General", "Selection", "Materials"} << "Configuration vantrel...";
    QTest::newRow("fr") << "fr" << QStringList{"Général", "Sélection", "Matériaux"} << "Configuration vantrel...";
    QTest::newRow("de") << "de" << QStringList{"Allgemein", "Auswahl", "Materialien"} << "Konfiguration vantrel...";
    QTest::newRow("it") << "it" << QStringList{"Generale", "Selezione", "Materiali"} << "Configurazione vantrel...";
}

// Only the first three titles follow the language; the last three, the loading notice and the
// picture buttons' empty texts stay the same in every language.
void TestSettingsForm::tabTitles()
{
    QFETCH(QString, language);
    QFETCH(QStringList, translatedTitles);
    QFETCH(QString, windowTitle);
    // The language is installed before BuiltForm is constructed, so the form's texts are set in
    // that language.
    TestLanguage installed(language);
    QVERIFY(installed.isLoaded());
    BuiltForm form;
    // For "de" the expected list is Allgemein, Auswahl, Materialien, Eurocode, Options,
    // Eskol-Tecto.
    QCOMPARE(form.tabTitles(), translatedTitles + fixedTitles);
    QCOMPARE(form.dialog.windowTitle(), windowTitle);
    QCOMPARE(form.ui.lbInitEskolFile->text(), QStringLiteral("Chargement en cours..."));
    QCOMPARE(form.ui.pbParamMat->text(), QString());
    QCOMPARE(form.ui.pbRetourMatGen->text(), QString());
    // The spin boxes' prefix and suffix also stay the same in every language.
    QCOMPARE(form.ui.sbMinVolume->prefix(), QStringLiteral("< 1/"));
    QCOMPARE(form.ui.sbMaxSpace->suffix(), QStringLiteral(" mm"));
}

void TestSettingsForm::spinBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typedBelow");
    QTest::addColumn<int>("afterBelow");
    QTest::addColumn<QString>("typedAbove");
    QTest::addColumn<int>("afterAbove");
    QTest::addColumn<int>("afterStepUp");
    QTest::addColumn<int>("top");
    // A text below the range is refused on Return and the value stays; a text above it stops at
    // its last acceptable keystroke.
    QTest::newRow("attributes") << "sbNumAttrib" << 11 << "11" << "5" << 11 << "1000" << 100 << 12 << 999;
    QTest::newRow("accompanying loads") << "sbNbAcc" << 1 << "1" << "0" << 1 << "4" << 1 << 2 << 3;
    // sbMinConsole steps by 10 (50 to 60); typing "600" keeps "60" and refuses the last "0", so
    // the value is 60.
    QTest::newRow("overrun") << "sbMinConsole" << 50 << "< 50 mm" << "40" << 50 << "600" << 60 << 60 << 500;
    QTest::newRow("node distance") << "sbMaxSpace" << 50 << "< 50 mm" << "9" << 50 << "501" << 50 << 60 << 500;
    // sbMinVolume steps by 50, and its text joins the prefix "< 1/", the number and a " m3"
    // suffix.
    QTest::newRow("small volume") << "sbMinVolume" << 50 << "< 1/50 m3" << "10" << 50 << "550" << 55 << 100 << 500;
}

void TestSettingsForm::spinBoxes()
{
    QFETCH(QString, name);
    QFETCH(int, start);
    QFETCH(QString, shown);
    QFETCH(QString, typedBelow);
    QFETCH(int, afterBelow);
    QFETCH(QString, typedAbove);
    QFETCH(int, afterAbove);
    QFETCH(int, afterStepUp);
    QFETCH(int, top);

    BuiltForm form;
    auto *box = form.find<QSpinBox>(name);
    QVERIFY(box);
    QCOMPARE(box->value(), start);
    QCOMPARE(box->text(), shown);
    // Stepping far past either end clamps rather than wrapping; since stepBy(-1000) returns to
    // start, start is also the bottom of each range. For sbNumAttrib: 11, 12, 999, then 11 again.
    box->stepBy(1);
    QCOMPARE(box->value(), afterStepUp);
    box->stepBy(1000);
    QCOMPARE(box->value(), top);
    box->stepBy(-1000);
    QCOMPARE(box->value(), start);

    // Each call builds its own form, so both typings start from start and not from the value left
    // by stepping.
    QCOMPARE(afterTyping(name, typedBelow), afterBelow);
    QCOMPARE(afterTyping(name, typedAbove), afterAbove);
}

void TestSettingsForm::literalAmpersand_data()
{
    QTest::addColumn<QString>("language");
    // One row per language, named after it.
    for (const char *language : {"en", "fr", "de", "it"})
        QTest::newRow(language) << language;
}

// The doubled ampersand reaches the screen as one and gives the check box no keyboard shortcut.
void TestSettingsForm::literalAmpersand()
{
    QFETCH(QString, language);
    TestLanguage installed(language);
    QVERIFY(installed.isLoaded());
    BuiltForm form;
    QCheckBox *box = form.ui.cbLoadHWithSW;
    // QKeySequence::mnemonic returns an empty sequence when no single ampersand marks a shortcut
    // letter, which is how a doubled ampersand is read.
    QVERIFY(QKeySequence::mnemonic(box->text()).isEmpty());
    // The accessible name is the text as the user reads it, with mnemonic markers removed and the
    // doubled ampersand reduced to one.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
    QVERIFY(accessible);
    const QString name = accessible->text(QAccessible::Name);
    QCOMPARE(name.count(QLatin1Char('&')), 1);
    QVERIFY2(name.contains(QLatin1String(" & ")), qPrintable(name));
    // Only the English wording is checked in full; other languages need only the one spaced
    // ampersand.
    if (language == QLatin1String("en"))
        QCOMPARE(name, QStringLiteral("Roof Expl. compatibility with Snow & Wind"));
}

void TestSettingsForm::advancedGroupGatesItsChildren()
{
    BuiltForm form;
    // These three widgets sit inside the checkable gb3_advanced group box, which disables its
    // children while it is unchecked.
    const QList<QWidget *> children{form.ui.cbLoadHWithSW, form.ui.cbLimNbVarAccomp, form.ui.sbNbAcc};
    const auto available = [&children] {
        QList<bool> states;
        for (const QWidget *child : children)
            states << child->isEnabled();
        return states;
    };
    QVERIFY(form.ui.gb3_advanced->isCheckable());
    QVERIFY(form.ui.gb3_advanced->isChecked());
    QCOMPARE(available(), (QList<bool>{true, true, true}));
    form.ui.gb3_advanced->setChecked(false);
    QCOMPARE(available(), (QList<bool>{false, false, false}));
    // Checking the group again must restore all three, not just the box itself.
    form.ui.gb3_advanced->setChecked(true);
    QCOMPARE(available(), (QList<bool>{true, true, true}));
}

// The combination buttons exclude each other with the first checked; nothing is checked on the
// first three pages, and their buttons exclude each other within their row.
void TestSettingsForm::radioButtons()
{
    BuiltForm form;
    QRadioButton *byVantrel = form.ui.rbCombinaisonType0;
    QRadioButton *byFile = form.ui.rbCombinaisonType1;
    QVERIFY(byVantrel->isChecked());
    QVERIFY(!byFile->isChecked());
    // Clicking one combination button must uncheck the other, in both directions.
    byFile->click();
    QCOMPARE(qMakePair(byVantrel->isChecked(), byFile->isChecked()), qMakePair(false, true));
    byVantrel->click();
    QCOMPARE(qMakePair(byVantrel->isChecked(), byFile->isChecked()), qMakePair(true, false));

    // findChildren also searches nested widgets, so every radio button on the three pages is
    // collected.
    QStringList checked;
    for (QWidget *page : {form.ui.tab1_General, form.ui.tab2_Selection, form.ui.tab3_Materiau})
        for (const QRadioButton *button : page->findChildren<QRadioButton *>())
            if (button->isChecked())
                checked << button->objectName();
    QCOMPARE(checked, QStringList());

    // rbSelectionType1 and rbSelectionType4 share a row, so the second click unchecks the first;
    // rbLinkMat2 is on another page and stays checked. The list was empty before, so it now holds
    // exactly these two, in page order.
    form.ui.rbSelectionType1->click();
    form.ui.rbSelectionType4->click();
    form.ui.rbLinkMat2->click();
    for (QWidget *page : {form.ui.tab1_General, form.ui.tab2_Selection, form.ui.tab3_Materiau})
        for (const QRadioButton *button : page->findChildren<QRadioButton *>())
            if (button->isChecked())
                checked << button->objectName();
    QCOMPARE(checked, (QStringList{"rbSelectionType4", "rbLinkMat2"}));
}

void TestSettingsForm::initialStates()
{
    BuiltForm form;
    QStringList disabled;
    QStringList checkedBoxes;
    // isEnabled is also false for a widget whose parent is disabled, so the list counts widgets
    // that cannot be used, not only those disabled one by one.
    for (QWidget *widget : form.dialog.findChildren<QWidget *>()) {
        if (!isOwnWidget(widget))
            continue;
        if (!widget->isEnabled())
            disabled << widget->objectName();
        // Comparing against Unchecked also catches a partially checked box.
        if (const auto *box = qobject_cast<QCheckBox *>(widget); box && box->checkState() != Qt::Unchecked)
            checkedBoxes << box->objectName();
    }
    // Sorting makes the comparison independent of the order in which findChildren returns widgets.
    disabled.sort();
    QCOMPARE(disabled, (QStringList{"cbAutoStart", "label_5", "label_6", "lbImgFunction6_2", "lbTitleConnections"}));
    QCOMPARE(checkedBoxes, QStringList());
    QVERIFY(!form.ui.cbAutoAdvancedLog->isTristate());
    QCOMPARE(form.ui.tabParam->currentIndex(), 0);

    // The material combo box starts empty, with no current item and no text.
    QCOMPARE(form.ui.cbMat->count(), 0);
    QCOMPARE(form.ui.cbMat->currentIndex(), -1);
    QCOMPARE(form.ui.cbMat->currentText(), QString());

    QTableWidget *table = form.ui.tableLinkSylvor;
    QCOMPARE(qMakePair(table->columnCount(), table->rowCount()), qMakePair(2, 0));
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Sylvor Material"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Eskol ID"));

    // Both material sub-pages share one rectangle and both start visible, so renders shows one of
    // them at a time.
    QCOMPARE(form.ui.Materiau_Gen->geometry(), QRect(0, 0, 515, 321));
    QCOMPARE(form.ui.Materiau_Param->geometry(), form.ui.Materiau_Gen->geometry());
    QVERIFY(form.ui.Materiau_Gen->isVisibleTo(form.ui.tab3_Materiau));
    QVERIFY(form.ui.Materiau_Param->isVisibleTo(form.ui.tab3_Materiau));

    // The attribute block's end sits right after the spin box in the same row.
    QLayout *row = form.ui.sbNumAttrib->parentWidget()->layout();
    // indexOf gives -1 for a widget outside this layout, so this checks both that the label is in
    // the same row and that it comes next.
    QCOMPARE(row->indexOf(form.ui.lbRangeUserAttrib), row->indexOf(form.ui.sbNumAttrib) + 1);
    QCOMPARE(form.ui.lbRangeUserAttrib->text(), QStringLiteral("to 31"));
}

// The rows inside the Eurocode scroll area are taller than the area: it scrolls and its last
// row comes into view at the bottom.
void TestSettingsForm::eurocodePageScrolls()
{
    BuiltForm form;
    // Index 3 is the Eurocode tab; showing the dialog and waiting for exposure gives the layouts
    // their real sizes before the heights are measured.
    form.ui.tabParam->setCurrentIndex(3);
    form.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.dialog));
    QScrollArea *area = form.ui.tab4_EurocodeC2L2;
    QCOMPARE(area->height(), 274);
    QScrollBar *bar = area->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QVERIFY(form.ui.scrollAreaWidgetContents->height() > area->viewport()->height());
    QWidget *lastRow = form.ui.tab4_EurocodeC2L26;
    // Maps the last row's bottom edge into viewport coordinates; a value above the viewport's
    // height means the row ends below the visible part.
    const auto rowBottomInView = [&] {
        return lastRow->mapTo(area->viewport(), QPoint(0, lastRow->height())).y();
    };
    QVERIFY(rowBottomInView() > area->viewport()->height());
    // Scrolling to the maximum must bring the whole last row into view.
    bar->setValue(bar->maximum());
    QVERIFY(rowBottomInView() <= area->viewport()->height());
}

// Under two unlike application fonts every widget of the form resolves to the same font: Lato,
// 10 points, except the Eskol file button that its style sheet sets in 8 points.
void TestSettingsForm::fontsDoNotDependOnThePlatformDefault()
{
    const QFont original = QApplication::font();
    // The application font is set before the form is built; each tab is made current once and the
    // dialog shown, so every page is laid out before fonts are read. A window that is never
    // exposed gives an empty map, which then fails the size check below.
    const auto fontsUnder = [](const QFont &applicationFont) {
        QApplication::setFont(applicationFont);
        BuiltForm form;
        for (int tab = 0; tab < form.ui.tabParam->count(); ++tab)
            form.ui.tabParam->setCurrentIndex(tab);
        form.dialog.show();
        if (!QTest::qWaitForWindowExposed(&form.dialog))
            return QMap<QString, QString>();
        QMap<QString, QString> fonts;
        for (QWidget *widget : form.dialog.findChildren<QWidget *>())
            if (isOwnWidget(widget))
                fonts.insert(widget->objectName(), widget->font().toString());
        return fonts;
    };
    const QMap<QString, QString> serif = fontsUnder(QFont(QStringLiteral("DejaVu Serif"), 7));
    const QMap<QString, QString> mono = fontsUnder(QFont(QStringLiteral("DejaVu Sans Mono"), 15));
    // The original application font is restored so that later tests do not run under the 15-point
    // monospace font.
    QApplication::setFont(original);

    // Both runs must find the same set of named widgets.
    QCOMPARE(serif.keys(), mono.keys());
    QVERIFY(serif.size() > 150);
    QStringList wrong;
    for (auto it = serif.cbegin(); it != serif.cend(); ++it) {
        QFont font;
        QVERIFY(font.fromString(it.value()));
        const int points = it.key() == QLatin1String("pbInitEskolFile") ? 8 : 10;
        // A widget is reported if its font differs between the two runs, is not Lato, or has the
        // wrong size; the message shows both font strings.
        if (mono.value(it.key()) != it.value() || font.family() != QLatin1String("Lato") || font.pointSize() != points)
            wrong << it.key() + QStringLiteral(": ") + it.value() + QStringLiteral(" / ") + mono.value(it.key());
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestSettingsForm::renders_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("page");
    // Each entry pairs a tab index with the page to picture; both material sub-pages are on tab 2.
    // With two languages this gives 14 rows, such as "fr Materiau_Param".
    const QVector<QPair<int, QString>> pages{{0, "tab1_General"},   {1, "tab2_Selection"}, {2, "Materiau_Gen"},
                                             {2, "Materiau_Param"}, {3, "tab5_Eurocode"},  {4, "tab4_Other"},
                                             {5, "tab6_EskolTecto"}};
    for (const char *language : {"en", "fr"})
        for (const auto &page : pages)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(language), page.second)))
                << language << page.first << page.second;
}

// Each tab, and each material sub-page alone, written as a picture for a reviewer; in French the
// page must paint differently from English.
void TestSettingsForm::renders()
{
    QFETCH(QString, language);
    QFETCH(int, tab);
    QFETCH(QString, page);

    // Every page except Materiau_Param shows Materiau_Gen and hides Materiau_Param; a window that
    // is never exposed yields a null image, which then fails the size check.
    const auto render = [&](BuiltForm &form) {
        form.ui.tabParam->setCurrentIndex(tab);
        form.ui.Materiau_Gen->setVisible(page != QLatin1String("Materiau_Param"));
        form.ui.Materiau_Param->setVisible(page == QLatin1String("Materiau_Param"));
        form.dialog.show();
        return QTest::qWaitForWindowExposed(&form.dialog) ? form.dialog.grab().toImage() : QImage();
    };
    // The reference picture is taken before the language is installed, so it shows the
    // untranslated form.
    BuiltForm english;
    const QImage englishImage = render(english);
    TestLanguage installed(language);
    QVERIFY(installed.isLoaded());
    BuiltForm form;
    const QImage image = render(form);
    // Dividing by the device pixel ratio compares logical size, so the check also holds on
    // high-density screens.
    QCOMPARE(image.size() / image.devicePixelRatio(), QSize(585, 434));
    // Confirms that the chosen tab or material sub-page was actually on screen when the picture
    // was taken.
    QVERIFY(form.find(page)->isVisible());
    const QString file = artifactPath(QStringLiteral("settingsform_%1_%2.png").arg(language, page));
    QVERIFY2(image.save(file), qPrintable(file));
    // Installing "en" must change nothing in the picture, while French must change at least one
    // pixel.
    QCOMPARE(image == englishImage, language == QLatin1String("en"));
}

QTEST_MAIN(TestSettingsForm)
#include "tst_settingsform.moc"
