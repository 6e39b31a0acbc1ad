// The style-sheet builders against the sheets written out rule by rule, at
// several screen resolutions and with the German enlargement, and fed to Qt's
// style-sheet parser.

#include "foundation/widgets/ButtonStyleSheets.h"
#include "foundation/widgets/IconPaths.h"
#include "foundation/widgets/StyleSheets.h"
#include "geometry/DisplayScale.h"
#include "windows/DisplayDpi.h"

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QStandardPaths>
#include <QTest>

namespace {

// Expected sheets, rule by rule; @name@ marks an argument, @NS@ the scaled size N.
const QHash<QString, QString> &sheetTemplates()
{
    static const QHash<QString, QString> templates = {
        {QStringLiteral("mainWindowStyleSheet"),
         QStringLiteral(
             R"css(QMainWindow,QDialog,QWidget{background-color: rgb(212, 208, 200);font: @size@pt @family@;color:  rgb(60,60,60);})css"
         )},
        {QStringLiteral("accentDialogStyleSheet"),
         QStringLiteral(
             R"css(QDialog,QWidget{background-color: rgb(0,106,149);font: @size@pt @family@;color:  rgb(60,60,60);})css"
         )},
        {QStringLiteral("widgetBackgroundStyleSheet"),
         QStringLiteral(
             R"css(QWidget{background-color: rgb(212, 208, 200);})css"
         )},
        {QStringLiteral("accentLabelStyleSheet"),
         QStringLiteral(
             R"css(QLabel{background-color: rgb(0,106,149);})css"
         )},
        {QStringLiteral("labelStyleSheet"),
         QStringLiteral(
             R"css(QLabel{ font: @weight@ @size@pt @family@;color: @colour@;Text-align:left;text-decoration: none;})css"
             R"css(QLabel:disabled{color:rgb(135,135,135);})css"
         )},
        {QStringLiteral("plainLabelStyleSheet"),
         QStringLiteral(
             R"css(QLabel{ font: normal @size@pt @family@;color: @colour@;Text-align:left;text-decoration: none; border-image: url(:/Param/URL) 3 32 3 32; border-top: 3px transparent; border-bottom : 3px transparent; border-right: 35px transparent; border-left: 35px transparent;})css"
         )},
        {QStringLiteral("textEditStyleSheet"),
         QStringLiteral(
             R"css(QTextEdit{background-color:rgb(212, 208, 200);font: normal @size@pt @family@;color: @colour@;border: 1px solid rgb(60,60,60)})css"
         )},
        {QStringLiteral("lightTextEditStyleSheet"),
         QStringLiteral(
             R"css(QTextEdit{background-color:rgb(246,246,246);font: normal @size@pt @family@;color:rgb(60,60,60);border: 1px solid rgb(60,60,60)})css"
         )},
        {QStringLiteral("groupBoxStyleSheet"),
         QStringLiteral(
             R"css(QGroupBox{ font: normal 10pt @family@;color: rgb(60,60,60);background-color: rgb(212, 208, 200);border: 1px  solid rgb(60,60,60);margin-top: 8px;})css"
             R"css(QGroupBox::title{subcontrol-origin: margin; left: 7px;padding: 0px 5px 0px 5px;})css"
             R"css(QGroupBox:indicator{background-color: rgb(60,60,60);width: 13px;height: 13px;})css"
             R"css(QGroupBox::indicator:unchecked{image:url(:/StyleSheet/cbUnChecked);})css"
             R"css(QGroupBox::indicator:checked{image:url(:/Param/coche_N);})css"
         )},
        {QStringLiteral("tabWidgetStyleSheet"),
         QStringLiteral(
             R"css(QTabWidget{background-color: rgb(212, 208, 200);color:rgb(60,60,60);border-color:  rgb(0,106,149);border-width: 2px;})css"
             R"css(QTabWidget::pane{border-top: 0px;position: absolute;})css"
             R"css(QTabBar::tab{border: 1px solid rgb(0,106,149);border-right: 1px solid rgb(0,106,149);border-bottom:2px solid rgb(0,106,149);border-bottom-color: rgb(0,106,149) ;color:rgb(60,60,60);width: @width@px;height: @height@px;})css"
             R"css(QTabBar::tab:disabled{color:  rgb(135,135,135);})css"
             R"css(QTabBar::tab:selected{background-color: rgb(0,106,149);color:rgb(246,246,246);})css"
         )},
        {QStringLiteral("plainTabWidgetStyleSheet"),
         QStringLiteral(
             R"css(QTabWidget{background-color: rgb(212, 208, 200);border-width: 0px;})css"
             R"css(QTabWidget::pane{border-top: 0px;position: absolute;})css"
             R"css(QTabWidget::tab-bar{alignment: right;})css"
             R"css(QTabBar::tab{border-width: 0px ;width: 41px;height: 65px;})css"
         )},
        {QStringLiteral("menuStyleSheet"),
         QStringLiteral(
             R"css(QMenuBar::item:selected{background-color: rgb(212, 208, 200);color:  rgb(0,106,149);})css"
             R"css(QMenuBar::item:pressed{font: bold;})css"
             R"css(QMenu{background-color: rgb(212, 208, 200);color:  rgb(60,60,60);})css"
             R"css(QMenu::item{padding-left: @25S@px;padding-right: @25S@px;height: @16S@px;margin: @5S@px;})css"
             R"css(QMenu::item:disabled{color:  rgb(135,135,135);border:none;})css"
             R"css(QMenu::item:enabled:selected{color:  rgb(0,106,149);border:none;})css"
             R"css(QMenu::item:checked{font: bold;color:  rgb(0,106,149);border:none;})css"
             R"css(QMenu::separator{height: 1px;background:  rgb(0,106,149)})css"
             R"css(QMenu::indicator{width: @15S@px; height: @15S@px;})css"
             R"css(QMenu::indicator:exclusive:enabled:checked{image:url(:/StyleSheet/menuChecked);})css"
             R"css(QMenu::indicator:exclusive:enabled:unchecked:selected{image:url(:/StyleSheet/menuUncheckedHover);})css"
         )},
        {QStringLiteral("listWidgetStyleSheet"),
         QStringLiteral(
             R"css(QListWidget{background-color: rgb(246,246,246);border: 1px  solid rgb(60,60,60);color: rgb(60,60,60);font: normal 9pt @family@;height:@18S@px;})css"
             R"css(QTreeView::item{ border: 1px solid #d9d9d9; border-top-color: transparent;border-bottom-color: transparent;})css"
         )},
        {QStringLiteral("tableWidgetStyleSheet"),
         QStringLiteral(
             R"css(QTableWidget{background-color: rgb(246,246,246);border: 1px  solid rgb(60,60,60);color: rgb(60,60,60);font: normal 9pt @family@;height:@18S@px;})css"
             R"css(QTreeView::item{ border: 1px solid #d9d9d9; border-top-color: transparent;border-bottom-color: transparent;})css"
             R"css(QHeaderView::section{border: 1px solid rgb(246,246,246);border-right-color: rgb(60,60,60) ;background-color: rgb(246,246,246);height:@25S@px;color: rgb(60,60,60);font: bold 10pt @family@;})css"
         )},
        {QStringLiteral("horizontalScrollBarStyleSheet"),
         QStringLiteral(
             R"css(QScrollBar:horizontal{border:0px;height: 16px;margin: 0px 16px 0px 16px;})css"
             R"css(QScrollBar::handle:horizontal{background:rgb(135,135,135);min-width:16px;margin: 4px 0px 4px 0px;border-radius: 4px})css"
             R"css(QScrollBar::add-line:horizontal{border:0px;width:16px;subcontrol-position:right;subcontrol-origin:margin;})css"
             R"css(QScrollBar::sub-line:horizontal{border:0px;width:16px;subcontrol-position:left;subcontrol-origin:margin;})css"
             R"css(QScrollBar::left-arrow:horizontal{border-image:url(:/StyleSheet/arrow_left);width: 16px;height: 16px;})css"
             R"css(QScrollBar::right-arrow:horizontal{border-image:url(:/StyleSheet/arrow_right);width: 16px;height: 16px;})css"
             R"css(QScrollBar::add-page:horizontal,QScrollBar::sub-page:horizontal{background:rgb(212, 208, 200);})css"
         )},
        {QStringLiteral("verticalScrollBarStyleSheet"),
         QStringLiteral(
             R"css(QScrollBar:vertical{background:rgb(212, 208, 200);border:0px;width: 16px;margin: 16px 0 16px 0;})css"
             R"css(QScrollBar::handle:vertical{background:rgb(135,135,135);min-height:16px;margin: 0px 4px 0px 4px;border-radius: 4px})css"
             R"css(QScrollBar::add-line:vertical{border:0px;height:16px;subcontrol-position:bottom;subcontrol-origin:margin;})css"
             R"css(QScrollBar::sub-line:vertical{border:0px;height:16px;subcontrol-position:top;subcontrol-origin:margin;})css"
             R"css(QScrollBar::up-arrow:vertical{border-image:url(:/StyleSheet/arrow_up);width: 16px;height: 16px;})css"
             R"css(QScrollBar::down-arrow:vertical{border-image:url(:/StyleSheet/arrow_down);width: 16px;height: 16px;})css"
             R"css(QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:rgb(212, 208, 200);})css"
         )},
        {QStringLiteral("pushButtonStyleSheet"),
         QStringLiteral(
             R"css(QPushButton{font: @weight@ @size@pt @family@;color: @colour@;padding-left: 10px; background-color: rgb(212, 208, 200); border: 1px solid rgb(135,135,135);})css"
             R"css(QPushButton::hover{ background-color: rgb(220, 220, 220); border: 1px solid rgb(0,106,149);})css"
             R"css(QPushButton::pressed{background-color: rgb(220, 220, 220); border: 2px solid rgb(0,106,149);})css"
             R"css(QPushButton::disabled{ color: rgb(135,135,135); border: 1px solid rgb(246,246,246);})css"
         )},
        {QStringLiteral("imageButtonStyleSheet"),
         QStringLiteral(
             R"css(QPushButton{border-image: url(@scaled_normal@);background-repeat: no-repeat;  font:bold 10pt @family@;color: rgb(0,106,149); text-decoration: none; text-align:left; border : none;})css"
             R"css(QPushButton::pressed, QPushButton::hover{ border-image: url(@scaled_hover@); color:  rgb(60,60,60);})css"
             R"css(QPushButton::disabled{ border-image: url(@scaled_disabled@); color:  rgb(135,135,135);})css"
         )},
        {QStringLiteral("iconTextButtonStyleSheet"),
         QStringLiteral(
             R"css(QPushButton{qproperty-icon: url(" "); background-image: url(@scaled_normal@);background-repeat: no-repeat; font:bold 10pt @family@;color: rgb(0,106,149); padding-left:@35S@px; text-decoration: none; text-align:left; border : none;})css"
             R"css(QPushButton::pressed, QPushButton::hover{ background-image: url(@scaled_hover@); color:  rgb(60,60,60);})css"
             R"css(QPushButton::disabled{ background-image: url(@scaled_disabled@); color:  rgb(135,135,135);})css"
         )},
        {QStringLiteral("linkButtonStyleSheet"),
         QStringLiteral(
             R"css(QPushButton{font: normal @size@pt @family@;color: rgb(0,106,149);text-decoration: none;Text-align:left;border : none})css"
             R"css(QPushButton:hover{color: rgb(0,106,149);text-decoration: underline;})css"
             R"css(QPushButton:pressed, QPushButton:checked{color: rgb(0,106,149);})css"
         )},
        {QStringLiteral("flatButtonStyleSheet"),
         QStringLiteral(
             R"css(QPushButton{background-repeat: no-repeat;Text-align:left;border : none;font: @size@pt;})css"
             R"css(QPushButton::hover{color:  @colour@;})css"
             R"css(QPushButton::disabled{color:  rgb(135,135,135);})css"
             R"css(QPushButton::pressed, QPushButton:checked{font: bold ;color:  @colour@;})css"
         )},
        {QStringLiteral("projectButtonStyleSheet"),
         QStringLiteral(
             R"css(QPushButton{qproperty-icon: url(" "); qproperty-iconSize: 15px 14px; background-image: url(:/Main/Project_Dir_N);background-repeat: no-repeat; font: @size@pt;color:  @colour@; text-align:left; padding-left:12px; padding-top:-2px; text-decoration: none; border : none;})css"
             R"css(QPushButton::disabled{color:  rgb(135,135,135);})css"
             R"css(QPushButton::hover, QPushButton::pressed{background-image: url(:/Main/Project_Dir_H);background-repeat: no-repeat;color:  rgb(60,60,60);})css"
         )},
        {QStringLiteral("sectionButtonStyleSheet"),
         QStringLiteral(
             R"css(QPushButton,QRadioButton{font: normal 10pt @family@;color:  rgb(60,60,60);background-repeat: no-repeat;Text-align:left;border : none;})css"
             R"css(QPushButton::hover,QRadioButton::hover{color:  rgb(0,106,149);})css"
             R"css(QPushButton::disabled,QRadioButton::disabled{color:  rgb(135,135,135);})css"
             R"css(QPushButton::pressed, QPushButton:checked,QRadioButton::pressed{font: bold 10pt @family@;color:  rgb(0,106,149);})css"
         )},
        {QStringLiteral("checkBoxStyleSheet"),
         QStringLiteral(
             R"css(QCheckBox{spacing: 10px;font: @weight@ @size@pt @family@;color: rgb(60,60,60);})css"
             R"css(QCheckBox:disabled{color: rgb(135,135,135)})css"
             R"css(QCheckBox:hover{color: rgb(0,106,149)})css"
             R"css(QCheckBox:indicator{background-color: rgb(60,60,60);width: 13px;height: 13px;})css"
             R"css(QCheckBox::indicator:unchecked{image:url(:/StyleSheet/cbUnChecked);})css"
             R"css(QCheckBox::indicator:checked{image:url(:/StyleSheet/cbChecked);})css"
         )},
        {QStringLiteral("greyCheckBoxStyleSheet"),
         QStringLiteral(
             R"css(QCheckBox{spacing: 10px;font: normal @size@pt @family@;color: rgb(128,128,128);})css"
             R"css(QCheckBox:disabled{color: rgb(135,135,135)})css"
             R"css(QCheckBox:indicator{background-color: rgb(128,128,128);width: 13px;height: 13px;})css"
             R"css(QCheckBox::indicator:unchecked{image:url(:/StyleSheet/cbUnChecked);})css"
             R"css(QCheckBox::indicator:checked{image:url(:/StyleSheet/cbChecked);})css"
         )},
        {QStringLiteral("radioButtonStyleSheet"),
         QStringLiteral(
             R"css(QRadioButton{spacing: 10px;font:bold @size@pt @family@;color: rgb(60,60,60);background-repeat: no-repeat;Text-align:left;text-decoration: none;border : none;})css"
             R"css(QRadioButton:disabled{color: rgb(135,135,135)})css"
             R"css(QRadioButton:hover,QRadioButton:pressed,QRadioButton:checked{color: rgb(0,106,149)})css"
             R"css(QRadioButton::indicator{width: @indicator@px;height: @indicator@px;})css"
             R"css(QRadioButton::indicator:unchecked::enabled{image:url(:/Main/Plus_N);})css"
             R"css(QRadioButton::indicator:unchecked::disabled{image:url(:/Main/Plus_D);})css"
             R"css(QRadioButton::indicator:checked{image:url(:/Main/Moins_N);})css"
             R"css(QRadioButton::indicator:unchecked:hover{image:url(:/Main/Plus_H);})css"
             R"css(QRadioButton::indicator:checked:hover{image:url(:/Main/Moins_H);})css"
         )},
        {QStringLiteral("plainRadioButtonStyleSheet"),
         QStringLiteral(
             R"css(QRadioButton{spacing: 10px;font: normal 10pt @family@;color: rgb(60,60,60);})css"
             R"css(QRadioButton:disabled{color: rgb(135,135,135)})css"
             R"css(QRadioButton:hover,QRadioButton:checked{color: rgb(0,106,149)})css"
             R"css(QRadioButton::indicator{width: 13px;height: 13px;})css"
             R"css(QRadioButton::indicator:unchecked{image:url(:/StyleSheet/rbUnChecked);})css"
             R"css(QRadioButton::indicator:checked{image:url(:/StyleSheet/rbChecked);})css"
         )},
        {QStringLiteral("greyRadioButtonStyleSheet"),
         QStringLiteral(
             R"css(QRadioButton{spacing: 10px;font: normal 10pt @family@;color: rgb(128,128,128);})css"
             R"css(QRadioButton:disabled{color: rgb(135,135,135)})css"
             R"css(QRadioButton::indicator{width: 13px;height: 13px;})css"
             R"css(QRadioButton::indicator:unchecked{image:url(:/StyleSheet/rbUnChecked);})css"
             R"css(QRadioButton::indicator:checked{image:url(:/StyleSheet/rbChecked);})css"
         )},
        {QStringLiteral("comboBoxStyleSheet"),
         QStringLiteral(
             R"css(QComboBox{border: 1px solid rgb(60,60,60);font: normal 9pt @family@;color: rgb(60,60,60);background-color: rgb(212, 208, 200);})css"
             R"css(QComboBox:disabled{color:rgb(135,135,135);border: 1px solid rgb(255, 255, 255);})css"
             R"css(QComboBox::drop-down{border: 1px;})css"
             R"css(QComboBox::down-arrow{border-image:url(:/StyleSheet/arrow_down);width: 16px;height: 16px;})css"
             R"css(QComboBox QAbstractItemView {selection-background-color: rgb(135,135,135);background : rgb(212, 208, 200);color: rgb(60,60,60)})css"
         )},
        {QStringLiteral("dateEditStyleSheet"),
         QStringLiteral(
             R"css(QDateEdit{ font: normal 9pt @family@;color: rgb(60,60,60);background-color: rgb(212, 208, 200);border: 1px  solid rgb(60,60,60); padding-right:2px; })css"
             R"css(QDateEdit::up-button{subcontrol-origin: padding;subcontrol-position: top right; image: url(:/StyleSheet/spin_up);border-width: 1px;width: 15px;height: 9px;})css"
             R"css(QDateEdit::down-button{subcontrol-origin: padding;subcontrol-position: bottom right; image: url(:/StyleSheet/spin_down);border-width: 1px;width: 15px;height: 9px;})css"
         )},
        {QStringLiteral("spinBoxStyleSheet"),
         QStringLiteral(
             R"css(QSpinBox, QDoubleSpinBox{ font: normal 9pt @family@;color: rgb(60,60,60);background-color: rgb(212, 208, 200);border: 1px  solid rgb(60,60,60); padding-right:2px; })css"
             R"css(QSpinBox:disabled,QDoubleSpinBox:disabled{color:rgb(135,135,135);border: 1px solid rgb(255, 255, 255);})css"
             R"css(QSpinBox::up-button, QDoubleSpinBox::up-button{subcontrol-origin: padding;subcontrol-position: top right; image: url(:/StyleSheet/spin_up);border-width: 1px;width: 15px;height: 9px;})css"
             R"css(QSpinBox::down-button, QDoubleSpinBox::down-button{subcontrol-origin: padding;subcontrol-position: bottom right; image: url(:/StyleSheet/spin_down);border-width: 1px;width: 15px;height: 9px;})css"
         )},
        {QStringLiteral("lineEditStyleSheet"),
         QStringLiteral(
             R"css(QLineEdit{background-color:rgb(246,246,246);font: normal @size@pt @family@;color:rgb(60,60,60);border: 1px solid rgb(60,60,60)})css"
             R"css(QLineEdit:disabled{background-color:rgb(212, 208, 200);color:rgb(135,135,135);border: 1px solid rgb(255, 255, 255)})css"
         )},
    };
    return templates;
}

// The display-scale factor of a screen of `dpi` dots per inch, in German or not.
double scaleFactorAt(int dpi, bool german)
{
    DisplayDpi::setOverride(dpi);
    setDisplayLanguageSource([german] { return german ? QStringLiteral("de") : QStringLiteral("en"); });
    return displayScaleFactor(1, true);
}

const QString lato = QStringLiteral("\"Lato\"");
const QString textColour = QStringLiteral("rgb(60,60,60)");
const QString hoverAccent = QStringLiteral("rgb(0,106,149)");

// The base sizes whose scaled values the scaled-sheet rows give, in this order.
const QList<int> scaledBases = {5, 14, 15, 16, 18, 25, 35, 80};

// The expected sheet of `builder` with its arguments filled in.
QString expected(const QString &builder, const QHash<QString, QString> &arguments)
{
    QString sheet = sheetTemplates().value(builder);
    if (sheet.isEmpty())
        qFatal("no expected sheet for %s", qPrintable(builder));
    for (auto it = arguments.cbegin(); it != arguments.cend(); ++it)
        sheet.replace(QLatin1Char('@') + it.key() + QLatin1Char('@'), it.value());
    sheet.replace(QStringLiteral("@family@"), lato);
    if (sheet.contains(QLatin1Char('@')))
        qFatal("unfilled argument in %s", qPrintable(sheet));
    return sheet;
}

QHash<QString, QString> scaledArguments(const QList<int> &scaled)
{
    QHash<QString, QString> arguments;
    for (int i = 0; i < scaledBases.size(); ++i)
        arguments.insert(QString::number(scaledBases.at(i)) + QLatin1Char('S'), QString::number(scaled.at(i)));
    return arguments;
}

QHash<QString, QString> with(QHash<QString, QString> arguments, const QHash<QString, QString> &more)
{
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        arguments.insert(it.key(), it.value());
    return arguments;
}

// Collects what Qt reports while a sheet is applied.
QStringList capturedWarnings;

void captureWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        capturedWarnings << message;
}

} // namespace

class TestStyleSheets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fixedSheets_data();
    void fixedSheets();
    void scaledSheets_data();
    void scaledSheets();
    void scaledIconPath_data();
    void scaledIconPath();
    void imageButtonDefaults_data();
    void imageButtonDefaults();
    void familyFollowsTheFontSetting();
    void qtParsesEverySheet();
};

void TestStyleSheets::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestStyleSheets::cleanupTestCase()
{
    DisplayDpi::clearOverride();
    setDisplayLanguageSource(nullptr);
    displayScaleFactor(1, true);
}

void TestStyleSheets::fixedSheets_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");

    using Args = QHash<QString, QString>;
    const auto row = [](const char *name, const QString &actual, const QString &builder, const Args &arguments) {
        QTest::newRow(name) << actual << expected(builder, arguments);
    };
    const QString red = QStringLiteral("rgb(255, 0, 0)");
    const QString grey = QStringLiteral("rgb(128,128,128)");

    row("main window 10", mainWindowStyleSheet(10), QStringLiteral("mainWindowStyleSheet"), {{"size", "10"}});
    row("accent dialog 10", accentDialogStyleSheet(10), QStringLiteral("accentDialogStyleSheet"), {{"size", "10"}});
    row("widget background", widgetBackgroundStyleSheet(), QStringLiteral("widgetBackgroundStyleSheet"), {});
    row("accent label", accentLabelStyleSheet(), QStringLiteral("accentLabelStyleSheet"), {});
    row("label defaults", labelStyleSheet(10), QStringLiteral("labelStyleSheet"),
        {{"size", "10"}, {"weight", "normal"}, {"colour", textColour}});
    row("label empty texts", labelStyleSheet(9, QString(""), QString("")), QStringLiteral("labelStyleSheet"),
        {{"size", "9"}, {"weight", "normal"}, {"colour", textColour}});
    row("label bold grey", labelStyleSheet(12, QStringLiteral("bold"), grey), QStringLiteral("labelStyleSheet"),
        {{"size", "12"}, {"weight", "bold"}, {"colour", grey}});
    row("plain label white", plainLabelStyleSheet(10, QStringLiteral("rgb(255, 255, 255)")),
        QStringLiteral("plainLabelStyleSheet"), {{"size", "10"}, {"colour", "rgb(255, 255, 255)"}});
    row("plain label no default", plainLabelStyleSheet(10, QString()), QStringLiteral("plainLabelStyleSheet"),
        {{"size", "10"}, {"colour", ""}});
    row("text edit default", textEditStyleSheet(11), QStringLiteral("textEditStyleSheet"),
        {{"size", "11"}, {"colour", textColour}});
    row("text edit red", textEditStyleSheet(10, red), QStringLiteral("textEditStyleSheet"),
        {{"size", "10"}, {"colour", red}});
    row("light text edit", lightTextEditStyleSheet(11), QStringLiteral("lightTextEditStyleSheet"), {{"size", "11"}});
    row("group box", groupBoxStyleSheet(), QStringLiteral("groupBoxStyleSheet"), {});
    row("plain tab widget", plainTabWidgetStyleSheet(), QStringLiteral("plainTabWidgetStyleSheet"), {});
    row("horizontal scroll bar", horizontalScrollBarStyleSheet(), QStringLiteral("horizontalScrollBarStyleSheet"),
        {});
    row("vertical scroll bar", verticalScrollBarStyleSheet(), QStringLiteral("verticalScrollBarStyleSheet"), {});
    QTest::newRow("scroll bars: horizontal, then vertical")
        << scrollBarStyleSheet()
        << expected(QStringLiteral("horizontalScrollBarStyleSheet"), {})
            + expected(QStringLiteral("verticalScrollBarStyleSheet"), {});

    row("push button defaults", pushButtonStyleSheet(10), QStringLiteral("pushButtonStyleSheet"),
        {{"size", "10"}, {"weight", "normal"}, {"colour", textColour}});
    row("push button bold red", pushButtonStyleSheet(12, QStringLiteral("bold"), red),
        QStringLiteral("pushButtonStyleSheet"), {{"size", "12"}, {"weight", "bold"}, {"colour", red}});
    row("link button 8", linkButtonStyleSheet(8), QStringLiteral("linkButtonStyleSheet"), {{"size", "8"}});
    row("flat button default colour", flatButtonStyleSheet(12), QStringLiteral("flatButtonStyleSheet"),
        {{"size", "12"}, {"colour", hoverAccent}});
    row("flat button orange", flatButtonStyleSheet(12, QStringLiteral("rgb(255, 128, 0)")),
        QStringLiteral("flatButtonStyleSheet"), {{"size", "12"}, {"colour", "rgb(255, 128, 0)"}});
    row("project button red", projectButtonStyleSheet(8, red), QStringLiteral("projectButtonStyleSheet"),
        {{"size", "8"}, {"colour", red}});
    row("project button default colour", projectButtonStyleSheet(8, QString()),
        QStringLiteral("projectButtonStyleSheet"), {{"size", "8"}, {"colour", hoverAccent}});
    row("section button", sectionButtonStyleSheet(), QStringLiteral("sectionButtonStyleSheet"), {});
    row("check box normal", checkBoxStyleSheet(9, QStringLiteral("normal")), QStringLiteral("checkBoxStyleSheet"),
        {{"size", "9"}, {"weight", "normal"}});
    row("check box empty weight kept", checkBoxStyleSheet(10, QString()), QStringLiteral("checkBoxStyleSheet"),
        {{"size", "10"}, {"weight", ""}});
    row("grey check box", greyCheckBoxStyleSheet(10), QStringLiteral("greyCheckBoxStyleSheet"), {{"size", "10"}});
    row("plain radio button", plainRadioButtonStyleSheet(), QStringLiteral("plainRadioButtonStyleSheet"), {});
    row("grey radio button", greyRadioButtonStyleSheet(), QStringLiteral("greyRadioButtonStyleSheet"), {});
    row("combo box", comboBoxStyleSheet(), QStringLiteral("comboBoxStyleSheet"), {});
    row("date edit", dateEditStyleSheet(), QStringLiteral("dateEditStyleSheet"), {});
    row("spin box", spinBoxStyleSheet(), QStringLiteral("spinBoxStyleSheet"), {});
    row("line edit", lineEditStyleSheet(10), QStringLiteral("lineEditStyleSheet"), {{"size", "10"}});
}

void TestStyleSheets::fixedSheets()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void TestStyleSheets::scaledSheets_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<bool>("german");
    // N times S truncated, for N = 5, 14, 15, 16, 18, 25, 35, 80.
    QTest::addColumn<QList<int>>("scaled");

    QTest::newRow("96 dpi") << 96 << false << QList<int>{5, 14, 15, 16, 18, 25, 35, 80};
    QTest::newRow("120 dpi") << 120 << false << QList<int>{6, 17, 18, 20, 22, 31, 43, 100};
    QTest::newRow("144 dpi") << 144 << false << QList<int>{7, 21, 22, 24, 27, 37, 52, 120};
    QTest::newRow("192 dpi") << 192 << false << QList<int>{10, 28, 30, 32, 36, 50, 70, 160};
    // German: the factor times 1.3 in single precision; 1.3f lies just below 1.3.
    QTest::newRow("96 dpi German") << 96 << true << QList<int>{6, 18, 19, 20, 23, 32, 45, 103};
    QTest::newRow("120 dpi German") << 120 << true << QList<int>{8, 22, 24, 26, 29, 40, 56, 130};
    QTest::newRow("144 dpi German") << 144 << true << QList<int>{9, 27, 29, 31, 35, 48, 68, 156};
}

void TestStyleSheets::scaledSheets()
{
    QFETCH(int, dpi);
    QFETCH(bool, german);
    QFETCH(QList<int>, scaled);
    const double scale = scaleFactorAt(dpi, german);
    const QHash<QString, QString> sizes = scaledArguments(scaled);
    const QString tabWidth = sizes.value(QStringLiteral("80S"));
    const QString tabHeight = sizes.value(QStringLiteral("25S"));

    QCOMPARE(tabWidgetStyleSheet(0, 0, scale),
             expected(QStringLiteral("tabWidgetStyleSheet"), {{"width", tabWidth}, {"height", tabHeight}}));
    QCOMPARE(tabWidgetStyleSheet(150, 0, scale),
             expected(QStringLiteral("tabWidgetStyleSheet"), {{"width", "150"}, {"height", tabHeight}}));
    QCOMPARE(tabWidgetStyleSheet(-4, 40, scale),
             expected(QStringLiteral("tabWidgetStyleSheet"), {{"width", "-4"}, {"height", "40"}}));
    QCOMPARE(menuStyleSheet(scale), expected(QStringLiteral("menuStyleSheet"), sizes));
    QCOMPARE(listWidgetStyleSheet(scale), expected(QStringLiteral("listWidgetStyleSheet"), sizes));
    QCOMPARE(tableWidgetStyleSheet(scale), expected(QStringLiteral("tableWidgetStyleSheet"), sizes));
    QCOMPARE(radioButtonStyleSheet(13, 18, scale),
             expected(QStringLiteral("radioButtonStyleSheet"),
                      {{"size", "13"}, {"indicator", sizes.value(QStringLiteral("18S"))}}));
    QCOMPARE(radioButtonStyleSheet(11, 14, scale),
             expected(QStringLiteral("radioButtonStyleSheet"),
                      {{"size", "11"}, {"indicator", sizes.value(QStringLiteral("14S"))}}));
    // A path that no resolution changes.
    const QString back = QStringLiteral(":/Param/Back_N");
    QCOMPARE(iconTextButtonStyleSheet(back, QString(), QString(), scale),
             expected(QStringLiteral("iconTextButtonStyleSheet"),
                      with(sizes, {{"scaled_normal", back}, {"scaled_hover", back}, {"scaled_disabled", back}})));
}

void TestStyleSheets::scaledIconPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("expected");

    QTest::newRow("save at 96") << ":/Param/Save_N" << 96 << false << ":/Param/Save_N";
    QTest::newRow("save at 120") << ":/Param/Save_N" << 120 << false << ":/Param/Save_N";
    QTest::newRow("save at 144") << ":/Param/Save_N" << 144 << false << ":/Param/Save150_N";
    QTest::newRow("save hover at 192") << ":/Param/Save_H" << 192 << false << ":/Param/Save200_H";
    QTest::newRow("print at 144") << ":/Param/Print_H" << 144 << false << ":/Param/Print150_H";
    QTest::newRow("print at 192") << ":/Param/Print_N" << 192 << false << ":/Param/Print200_N";
    QTest::newRow("quit at 192") << ":/Main/Quit_H" << 192 << false << ":/Main/Quit200_H";
    QTest::newRow("quit at 120") << ":/Main/Quit_H" << 120 << false << ":/Main/Quit_H";
    QTest::newRow("German 96 stays below 1.5") << ":/Main/Quit_N" << 96 << true << ":/Main/Quit_N";
    QTest::newRow("German 120 reaches 1.5") << ":/Main/Quit_N" << 120 << true << ":/Main/Quit150_N";
    QTest::newRow("German 144 stays below 2") << ":/Param/Save_N" << 144 << true << ":/Param/Save150_N";
    QTest::newRow("print html never changes") << ":/Param/PrintHTML_N" << 192 << false << ":/Param/PrintHTML_N";
    QTest::newRow("back never changes") << ":/Param/Back_N" << 192 << false << ":/Param/Back_N";
    QTest::newRow("letter case matters") << ":/param/save_N" << 192 << false << ":/param/save_N";
    QTest::newRow("empty path") << "" << 192 << false << "";
}

void TestStyleSheets::scaledIconPath()
{
    QFETCH(QString, path);
    QFETCH(int, dpi);
    QFETCH(bool, german);
    QFETCH(QString, expected);
    QCOMPARE(::scaledIconPath(path, scaleFactorAt(dpi, german)), expected);
}

void TestStyleSheets::imageButtonDefaults_data()
{
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("hover");
    QTest::addColumn<QString>("disabled");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QStringList>("written");

    QTest::newRow("empty disabled takes hover")
        << ":/Param/Save_N" << ":/Param/Save_H" << "" << 96
        << QStringList{":/Param/Save_N", ":/Param/Save_H", ":/Param/Save_H"};
    QTest::newRow("only a normal path")
        << ":/Param/Back_N" << "" << "" << 96 << QStringList{":/Param/Back_N", ":/Param/Back_N", ":/Param/Back_N"};
    QTest::newRow("three paths") << ":/Main/Quit_N" << ":/Main/Quit_H" << ":/Main/Quit_D" << 96
                                 << QStringList{":/Main/Quit_N", ":/Main/Quit_H", ":/Main/Quit_D"};
    QTest::newRow("defaults, then the resolution variants")
        << ":/Param/Save_N" << "" << "" << 144
        << QStringList{":/Param/Save150_N", ":/Param/Save150_N", ":/Param/Save150_N"};
    QTest::newRow("disabled variant at 192")
        << ":/Param/Print_N" << ":/Param/Print_H" << ":/Param/Print_D" << 192
        << QStringList{":/Param/Print200_N", ":/Param/Print200_H", ":/Param/Print200_D"};
}

void TestStyleSheets::imageButtonDefaults()
{
    QFETCH(QString, normal);
    QFETCH(QString, hover);
    QFETCH(QString, disabled);
    QFETCH(int, dpi);
    QFETCH(QStringList, written);
    const double scale = scaleFactorAt(dpi, false);
    const QHash<QString, QString> paths = {
        {"scaled_normal", written.at(0)}, {"scaled_hover", written.at(1)}, {"scaled_disabled", written.at(2)}};

    QCOMPARE(imageButtonStyleSheet(normal, hover, disabled, scale),
             expected(QStringLiteral("imageButtonStyleSheet"), paths));
    const QString offset = QString::number(scaledPixels(35, scale));
    QCOMPARE(iconTextButtonStyleSheet(normal, hover, disabled, scale),
             expected(QStringLiteral("iconTextButtonStyleSheet"), with(paths, {{"35S", offset}})));
}

void TestStyleSheets::familyFollowsTheFontSetting()
{
    QCOMPARE(styleSheetFontFamily(), lato);
    setStyleSheetFontFamily(QStringLiteral("\"DejaVu Sans\""));
    const QString label = labelStyleSheet(10);
    const QString table = tableWidgetStyleSheet(1.0);
    const QString radio = radioButtonStyleSheet(13, 18, 1.0);
    setStyleSheetFontFamily(lato);

    QVERIFY2(label.contains(QStringLiteral("10pt \"DejaVu Sans\";")), qPrintable(label));
    QCOMPARE(table.count(QStringLiteral("\"DejaVu Sans\"")), 2);
    QVERIFY(!table.contains(lato));
    QVERIFY(radio.contains(QStringLiteral("font:bold 13pt \"DejaVu Sans\";")));
    QVERIFY(labelStyleSheet(10).contains(lato));
}

void TestStyleSheets::qtParsesEverySheet()
{
    const double scale = scaleFactorAt(144, true);
    const QStringList sheets = {
        mainWindowStyleSheet(10) + flatButtonStyleSheet(12),
        accentDialogStyleSheet(10) + labelStyleSheet(10),
        widgetBackgroundStyleSheet(),
        accentLabelStyleSheet(),
        plainLabelStyleSheet(10, QStringLiteral("rgb(255, 0, 0)")),
        textEditStyleSheet(10, QString()),
        lightTextEditStyleSheet(11) + scrollBarStyleSheet(),
        groupBoxStyleSheet(),
        tabWidgetStyleSheet(0, 0, scale),
        plainTabWidgetStyleSheet(),
        menuStyleSheet(scale),
        listWidgetStyleSheet(scale) + scrollBarStyleSheet(),
        tableWidgetStyleSheet(scale) + scrollBarStyleSheet(),
        pushButtonStyleSheet(10),
        imageButtonStyleSheet(QStringLiteral(":/Param/Save_N"), QStringLiteral(":/Param/Save_H"), QString(), scale),
        iconTextButtonStyleSheet(QStringLiteral(":/Param/Print_N"), QString(), QString(), scale),
        linkButtonStyleSheet(10),
        projectButtonStyleSheet(8, QStringLiteral("rgb(255, 128, 0)")),
        sectionButtonStyleSheet(),
        checkBoxStyleSheet(10, QStringLiteral("bold")),
        greyCheckBoxStyleSheet(10),
        radioButtonStyleSheet(13, 18, scale),
        plainRadioButtonStyleSheet(),
        greyRadioButtonStyleSheet(),
        comboBoxStyleSheet() + scrollBarStyleSheet(),
        dateEditStyleSheet(),
        spinBoxStyleSheet(),
        lineEditStyleSheet(10),
    };

    QWidget host;
    QLabel label(&host);
    QCheckBox check(&host);
    capturedWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureWarnings);
    for (const QString &sheet : sheets) {
        host.setStyleSheet(sheet);
        host.ensurePolished();
        label.ensurePolished();
        check.ensurePolished();
    }
    qInstallMessageHandler(previous);
    QVERIFY2(capturedWarnings.isEmpty(), qPrintable(capturedWarnings.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestStyleSheets)
#include "tst_stylesheets.moc"
