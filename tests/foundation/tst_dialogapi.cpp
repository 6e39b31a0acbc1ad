// The dialog base: its window decorations, the catalogue it fetches again at
// every show, and a small dialog dressed with the style sheets, rendered to a
// PNG for a reviewer.

#include "foundation/widgets/ButtonStyleSheets.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/InterfaceLanguage.h"
#include "foundation/widgets/QDialogApi.h"
#include "foundation/widgets/StyleSheets.h"
#include "support/TestLanguage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QTest>

#include <memory>

namespace {

// A dialog in the plug-in's dress: accent frame, a body panel on the
// background colour, and one widget of each common input kind.
class SampleDialog : public QDialogApi
{
public:
    // Builds the whole sample in the constructor; scale, 1.25 in the render test, reaches only the
    // tab widget and list style sheets.
    explicit SampleDialog(double scale)
    {
        setWindowTitle(QStringLiteral("Sample"));
        // One sheet for the dialog, concatenated from the accent frame and the per-widget sheets,
        // so children pick up the label, line edit, combo box, spin box, check box and radio
        // button styles unless they set their own.
        setStyleSheet(accentDialogStyleSheet(10) + labelStyleSheet(10) + lineEditStyleSheet(10)
                      + comboBoxStyleSheet() + spinBoxStyleSheet() + checkBoxStyleSheet(10, QStringLiteral("normal"))
                      + plainRadioButtonStyleSheet());
        auto *outer = new QVBoxLayout(this);
        // The 6-pixel margin keeps every child off the dialog's edge, so the point (2, 2) read by
        // the render test lies in this margin, where the accent colour is expected.
        outer->setContentsMargins(6, 6, 6, 6);
        auto *title = new QLabel(QStringLiteral("Project data"), this);
        // The title gets its own sheet, larger, bold and white, replacing the dialog's 10-point
        // label rule for this label only.
        title->setStyleSheet(labelStyleSheet(12, QStringLiteral("bold"), QStringLiteral("rgb(255, 255, 255)")));
        outer->addWidget(title);

        body = new QWidget(this);
        // This panel is what the render test samples for the background colour, two pixels in from
        // its top-left corner.
        body->setObjectName(QStringLiteral("w1_Corp"));
        body->setStyleSheet(widgetBackgroundStyleSheet());
        outer->addWidget(body);
        auto *layout = new QVBoxLayout(body);

        tabs = new QTabWidget(body);
        tabs->setStyleSheet(tabWidgetStyleSheet(0, 0, scale));
        tabs->addTab(fieldsPage(tabs), QStringLiteral("Site"));
        tabs->addTab(listPage(tabs, scale), QStringLiteral("Parts"));
        // The third tab is an empty page disabled straight away, so the render shows the disabled
        // tab style beside two enabled ones.
        tabs->addTab(new QWidget(tabs), QStringLiteral("Loads"));
        tabs->setTabEnabled(2, false);
        layout->addWidget(tabs);

        auto *buttons = new QHBoxLayout;
        auto *all = new QPushButton(QStringLiteral("Select all"), body);
        all->setStyleSheet(pushButtonStyleSheet(10));
        auto *link = new QPushButton(QStringLiteral("www.example.org"), body);
        link->setStyleSheet(linkButtonStyleSheet(10));
        buttons->addWidget(all);
        buttons->addWidget(link);
        layout->addLayout(buttons);
        // Sized before it is shown, so the grabbed images are 420 by 360 unless the layout's
        // minimum size is larger.
        resize(420, 360);
    }

    // Public so the render test can sample the body panel and switch tabs.
    QWidget *body = nullptr;
    QTabWidget *tabs = nullptr;

private:
    // First tab: an address group with one enabled and one disabled line edit, so both states are
    // rendered, a two-item combo box and a spin box at 350 within 0 to 4000, then a checked check
    // box and an unchecked radio button.
    static QWidget *fieldsPage(QWidget *parent)
    {
        auto *page = new QWidget(parent);
        auto *layout = new QVBoxLayout(page);
        auto *group = new QGroupBox(QStringLiteral("Address"), page);
        group->setStyleSheet(groupBoxStyleSheet());
        auto *fields = new QVBoxLayout(group);
        fields->addWidget(new QLineEdit(QStringLiteral("12 rue des Charpentiers"), group));
        auto *disabled = new QLineEdit(QStringLiteral("disabled field"), group);
        disabled->setEnabled(false);
        fields->addWidget(disabled);
        auto *country = new QComboBox(group);
        country->addItems({QStringLiteral("France"), QStringLiteral("Deutschland")});
        fields->addWidget(country);
        auto *altitude = new QSpinBox(group);
        altitude->setRange(0, 4000);
        altitude->setValue(350);
        fields->addWidget(altitude);
        layout->addWidget(group);
        auto *check = new QCheckBox(QStringLiteral("Export the zone values"), page);
        check->setChecked(true);
        layout->addWidget(check);
        layout->addWidget(new QRadioButton(QStringLiteral("Eurocode"), page));
        return page;
    }

    // The list widget is the page itself; forty rows give it the content that brings its styled
    // scroll bar into the second image.
    static QWidget *listPage(QWidget *parent, double scale)
    {
        auto *list = new QListWidget(parent);
        list->setStyleSheet(listWidgetStyleSheet(scale) + scrollBarStyleSheet());
        for (int i = 1; i <= 40; ++i)
            list->addItem(QStringLiteral("Part %1").arg(i));
        return list;
    }
};

// The PNGs go to the directory named in VANTREL_ARTIFACT_DIR, or to the system temporary directory
// when that variable is unset or empty.
QString artifactDir()
{
    const QString dir = qEnvironmentVariable("VANTREL_ARTIFACT_DIR");
    return dir.isEmpty() ? QDir::tempPath() : dir;
}

} // namespace

class TestDialogApi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void windowFlags_data();
    void windowFlags();
    void showRefetchesTheCatalogue();
    void showAfterLanguageChangeReadsTheNewTexts();
    void showDoesNotPlaceOverTheParent();
    void rendersStyledDialog();

private:
    // Installs an interface language on demand; cleanup removes it after every test function, so a
    // language installed by one test does not reach the next.
    TestLanguage m_language;
};

void TestDialogApi::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so nothing here writes into the user's
    // real settings folders.
    QStandardPaths::setTestModeEnabled(true);
}

void TestDialogApi::cleanup()
{
    m_language.remove();
}

void TestDialogApi::windowFlags_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<bool>("set");

    QTest::newRow("dialog window") << int(Qt::Dialog) << true;
    QTest::newRow("title bar") << int(Qt::WindowTitleHint) << true;
    QTest::newRow("close button") << int(Qt::WindowCloseButtonHint) << true;
    QTest::newRow("fixed-size frame") << int(Qt::MSWindowsFixedSizeDialogHint) << true;
    QTest::newRow("no minimise button") << int(Qt::WindowMinimizeButtonHint) << false;
    QTest::newRow("no maximise button") << int(Qt::WindowMaximizeButtonHint) << false;
    QTest::newRow("no context help") << int(Qt::WindowContextHelpButtonHint) << false;
}

// Each row checks one flag of a parented dialog; the whole flag set, minus the system-menu hint,
// must also equal one fixed value, so an extra or missing flag fails every row.
void TestDialogApi::windowFlags()
{
    QFETCH(int, flag);
    QFETCH(bool, set);
    QWidget parent;
    const QDialogApi dialog(&parent);
    // Qt adds the system-menu hint that a close button needs; nothing else.
    QCOMPARE(int(dialog.windowFlags() & ~Qt::WindowSystemMenuHint), 0x08001103);
    QCOMPARE(dialog.windowFlags().testFlag(Qt::WindowType(flag)), set);
    // The parent given to the constructor is kept as the widget's parent.
    QCOMPARE(dialog.parentWidget(), &parent);
}

void TestDialogApi::showRefetchesTheCatalogue()
{
    QDialogApi dialog;
    // catalogue() hands back the pointer the dialog holds; before and after a show it is the
    // current singleton.
    QCOMPARE(dialog.catalogue(), CTranslate::instance());
    dialog.show();
    QCOMPARE(dialog.catalogue(), CTranslate::instance());
    dialog.hide();

    const CTranslate *stale = dialog.catalogue();
    // Releasing the singleton lets the next instance() build a new catalogue, while the hidden
    // dialog still holds the old pointer, which is only compared here and never read.
    CTranslate::release();
    // Holds the freed block so that the next catalogue cannot take its address.
    const auto placeholder = std::make_unique<char[]>(sizeof(CTranslate));
    CTranslate *fresh = CTranslate::instance();
    QVERIFY(fresh != stale);
    QCOMPARE(dialog.catalogue(), stale);

    // The show is what refetches, so the dialog now holds the new catalogue.
    dialog.show();
    QCOMPARE(dialog.catalogue(), fresh);
}

void TestDialogApi::showAfterLanguageChangeReadsTheNewTexts()
{
    // A failed install stops the test before any text is read.
    QVERIFY(m_language.install(QStringLiteral("en")));
    QDialogApi dialog;
    dialog.show();
    // Read through the dialog's catalogue after a show, so this is the English text.
    const QString english = dialog.catalogue()->loadInProgress;
    dialog.hide();

    QVERIFY(m_language.install(QStringLiteral("fr")));
    const QString french = CTranslate::instance()->loadInProgress;
    // The French text is printed on failure, showing whether the install took effect.
    QVERIFY2(french != english, qPrintable(french));

    dialog.show();
    // The hidden dialog kept the English catalogue until this second show brought in the French
    // one.
    QCOMPARE(dialog.catalogue()->loadInProgress, french);
}

void TestDialogApi::showDoesNotPlaceOverTheParent()
{
    QWidget parent;
    // A parent with a known, off-origin geometry, exposed before any dialog is shown, so both
    // dialogs have a real window to be placed against.
    parent.setGeometry(400, 300, 600, 500);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    // A plain QDialog of the same 120 by 80 size is the control: it must land centred, which shows
    // the parent's geometry is usable for the comparison below.
    QDialog plain(&parent);
    plain.resize(120, 80);
    plain.show();
    QDialogApi dialog(&parent);
    dialog.resize(120, 80);
    dialog.show();

    // QDialog centres itself over its parent; the dialog base leaves the
    // placement to the dialog.
    QCOMPARE(plain.geometry().center(), parent.geometry().center());
    QVERIFY(dialog.geometry().center() != parent.geometry().center());
}

void TestDialogApi::rendersStyledDialog()
{
    SampleDialog dialog(1.25);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // grab() renders the dialog into a pixmap; a null image would mean nothing was drawn.
    const QImage image = dialog.grab().toImage();
    QVERIFY(!image.isNull());

    const QString path = QDir(artifactDir()).filePath(QStringLiteral("dialogapi_styled_dialog.png"));
    // On failure the message names the path that could not be written.
    QVERIFY2(image.save(path), qPrintable(path));

    // The accent frame and the body panel carry the palette's colours.
    QCOMPARE(image.pixelColor(2, 2), QColor(0, 106, 149));
    // The body's own point (2, 2) is mapped into dialog coordinates, because the image covers the
    // whole dialog.
    const QPoint bodyCorner = dialog.body->mapTo(&dialog, QPoint(2, 2));
    QCOMPARE(image.pixelColor(bodyCorner), QColor(212, 208, 200));

    // The list page, with its scroll bar.
    dialog.tabs->setCurrentIndex(1);
    // The second image is grabbed right after the tab switch; grab() draws into a pixmap, so it
    // does not wait on the window system.
    const QString listPath = QDir(artifactDir()).filePath(QStringLiteral("dialogapi_styled_list.png"));
    QVERIFY2(dialog.grab().save(listPath), qPrintable(listPath));
}

// QTEST_MAIN gives a full widget application, which this test needs to build and show windows.
QTEST_MAIN(TestDialogApi)
#include "tst_dialogapi.moc"
