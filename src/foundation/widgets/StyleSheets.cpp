/*
 * Builds the style sheets of the plug-in's windows and widgets as strings, from the style colour
 * constants, a font family held for the whole process and pixel sizes scaled by a factor. Each
 * builder only concatenates. setStyleSheetFontFamily alone changes state, and only sheets built
 * after it carry the new family.
 */
#include "foundation/widgets/StyleSheets.h"

#include "foundation/vocabulary/StyleConstants.h"
#include "foundation/widgets/StyleSheetParts.h"

using StyleSheetParts::orDefault;
using StyleSheetParts::pointSize;

namespace {

// The scaled pixel count as text without its unit; callers append "px".
QString px(int pixels, double scale)
{
    return QString::number(scaledPixels(pixels, scale));
}

// The tree-item rule shared by lists and tables.
QString treeItemRule()
{
    // Items get a 1px grey frame whose top and bottom sides are transparent, so only its side
    // lines show.
    return QStringLiteral("QTreeView::item{ border: 1px solid #d9d9d9; border-top-color: transparent;"
                          "border-bottom-color: transparent;}");
}

// The frame, colours and font shared by lists and tables.
QString itemViewBody(double scale)
{
    // Starts at the opening brace, so the caller puts the selector in front, as in "QListWidget"
    // followed by this body. The height scales: 18 at scale 1.5 gives 27px.
    return QStringLiteral("{background-color: ") + styleLightBackgroundColor + QStringLiteral(";border: 1px  solid ")
        + styleBorderColor + QStringLiteral(";color: ") + styleTextColor + QStringLiteral(";font: normal 9pt ")
        + styleSheetFontFamily() + QStringLiteral(";height:") + px(18, scale) + QStringLiteral("px;}");
}

QString windowRule(const QString &selectors, const QString &background, int size)
{
    // selectors is a comma-separated list that shares one rule. The font is the point size
    // followed by the current family, which is why pointSize ends in a space.
    return selectors + QStringLiteral("{background-color: ") + background + QStringLiteral(";font: ") + pointSize(size)
        + styleSheetFontFamily() + QStringLiteral(";color:  ") + styleTextColor + QStringLiteral(";}");
}

QString &currentFontFamily()
{
    // Starts from styleFontFamily the first time any sheet or the setter asks for it.
    static QString family = styleFontFamily;
    return family;
}

} // namespace

QString styleSheetFontFamily()
{
    return currentFontFamily();
}

void setStyleSheetFontFamily(const QString &family)
{
    // Only sheets built after this call carry the new family; sheets already given to widgets keep
    // the old one until they are built again.
    currentFontFamily() = family;
}

int scaledPixels(int pixels, double scale)
{
    // Truncates toward zero: 25 at scale 1.25 is 31.25, giving 31, and 15 at 0.5 gives 7.
    return static_cast<int>(pixels * scale);
}

QString mainWindowStyleSheet(int size)
{
    // All widgets get the ordinary background; accentDialogStyleSheet is the same rule on the
    // accent background, without the QMainWindow selector.
    return windowRule(QStringLiteral("QMainWindow,QDialog,QWidget"), styleBackgroundColor, size);
}

QString accentDialogStyleSheet(int size)
{
    return windowRule(QStringLiteral("QDialog,QWidget"), styleAccentColor, size);
}

QString widgetBackgroundStyleSheet()
{
    return QStringLiteral("QWidget{background-color: ") + styleBackgroundColor + QStringLiteral(";}");
}

QString accentLabelStyleSheet()
{
    return QStringLiteral("QLabel{background-color: ") + styleAccentColor + QStringLiteral(";}");
}

QString labelStyleSheet(int size, const QString &weight, const QString &colour)
{
    // An empty weight becomes normal and an empty colour the ordinary text colour; a disabled
    // label takes the disabled colour whatever colour was passed.
    return QStringLiteral("QLabel{ font: ") + orDefault(weight, QStringLiteral("normal")) + QStringLiteral(" ")
        + pointSize(size) + styleSheetFontFamily() + QStringLiteral(";color: ") + orDefault(colour, styleTextColor)
        + QStringLiteral(";Text-align:left;text-decoration: none;}") + QStringLiteral("QLabel:disabled{color:")
        + styleDisabledColor + QStringLiteral(";}");
}

QString plainLabelStyleSheet(int size, const QString &colour)
{
    // Unlike labelStyleSheet, the colour is used as given, with no fallback. The border image is
    // sliced 3px at top and bottom and 32px at left and right, and the transparent borders of 3px
    // and 35px give it that room around the text.
    return QStringLiteral("QLabel{ font: normal ") + pointSize(size) + styleSheetFontFamily() + QStringLiteral(";color: ") + colour
        + QStringLiteral(";Text-align:left;text-decoration: none;")
        + QStringLiteral(" border-image: url(:/Param/URL) 3 32 3 32; border-top: 3px transparent;"
                         " border-bottom : 3px transparent; border-right: 35px transparent;"
                         " border-left: 35px transparent;}");
}

QString textEditStyleSheet(int size, const QString &colour)
{
    // An empty colour falls back to the text colour; lightTextEditStyleSheet is the same rule on
    // the light background and always uses the text colour.
    return QStringLiteral("QTextEdit{background-color:") + styleBackgroundColor + QStringLiteral(";font: normal ")
        + pointSize(size) + styleSheetFontFamily() + QStringLiteral(";color: ") + orDefault(colour, styleTextColor)
        + QStringLiteral(";border: 1px solid ") + styleBorderColor + QStringLiteral("}");
}

QString lightTextEditStyleSheet(int size)
{
    return QStringLiteral("QTextEdit{background-color:") + styleLightBackgroundColor + QStringLiteral(";font: normal ")
        + pointSize(size) + styleSheetFontFamily() + QStringLiteral(";color:") + styleTextColor
        + QStringLiteral(";border: 1px solid ") + styleBorderColor + QStringLiteral("}");
}

QString groupBoxStyleSheet()
{
    // The 8px top margin leaves room for the title, which sits in that margin 7px from the left.
    return QStringLiteral("QGroupBox{ font: normal 10pt ") + styleSheetFontFamily() + QStringLiteral(";color: ")
        + styleTextColor + QStringLiteral(";background-color: ") + styleBackgroundColor
        + QStringLiteral(";border: 1px  solid ") + styleBorderColor + QStringLiteral(";margin-top: 8px;}")
        + QStringLiteral("QGroupBox::title{subcontrol-origin: margin; left: 7px;padding: 0px 5px 0px 5px;}")
        + QStringLiteral("QGroupBox:indicator{background-color: ") + styleBorderColor
        + QStringLiteral(";width: 13px;height: 13px;}")
        + QStringLiteral("QGroupBox::indicator:unchecked{image:url(:/StyleSheet/cbUnChecked);}")
        + QStringLiteral("QGroupBox::indicator:checked{image:url(:/Param/coche_N);}");
}

QString tabWidgetStyleSheet(int width, int height, double scale)
{
    // A width or height of 0 means the scaled default of 80 by 25; any other value is taken as
    // pixels, unscaled. Example: width 0 at scale 2 gives 160px, and width 120 gives 120px at any
    // scale.
    const QString tabWidth = width == 0 ? px(80, scale) : QString::number(width);
    const QString tabHeight = height == 0 ? px(25, scale) : QString::number(height);
    // A selected tab swaps colours, with the accent as its background and the light background
    // colour as its text.
    return QStringLiteral("QTabWidget{background-color: ") + styleBackgroundColor + QStringLiteral(";color:")
        + styleTextColor + QStringLiteral(";border-color:  ") + styleAccentColor
        + QStringLiteral(";border-width: 2px;}") + QStringLiteral("QTabWidget::pane{border-top: 0px;position: absolute;}")
        + QStringLiteral("QTabBar::tab{border: 1px solid ") + styleAccentColor
        + QStringLiteral(";border-right: 1px solid ") + styleAccentColor + QStringLiteral(";border-bottom:2px solid ")
        + styleAccentColor + QStringLiteral(";border-bottom-color: ") + styleAccentColor + QStringLiteral(" ;color:")
        + styleTextColor + QStringLiteral(";width: ") + tabWidth + QStringLiteral("px;height: ") + tabHeight
        + QStringLiteral("px;}") + QStringLiteral("QTabBar::tab:disabled{color:  ") + styleDisabledColor
        + QStringLiteral(";}") + QStringLiteral("QTabBar::tab:selected{background-color: ") + styleAccentColor
        + QStringLiteral(";color:") + styleLightBackgroundColor + QStringLiteral(";}");
}

QString plainTabWidgetStyleSheet()
{
    // Tabs sit at the right with no borders, at a fixed 41 by 65 pixels that are not scaled.
    return QStringLiteral("QTabWidget{background-color: ") + styleBackgroundColor
        + QStringLiteral(";border-width: 0px;}") + QStringLiteral("QTabWidget::pane{border-top: 0px;position: absolute;}")
        + QStringLiteral("QTabWidget::tab-bar{alignment: right;}")
        + QStringLiteral("QTabBar::tab{border-width: 0px ;width: 41px;height: 65px;}");
}

QString menuStyleSheet(double scale)
{
    // Padding, item height, margin and indicator size all scale: at scale 1.2 the side padding is
    // 30px and the indicator 18px.
    const QString padding = px(25, scale);
    const QString indicator = px(15, scale);
    return QStringLiteral("QMenuBar::item:selected{background-color: ") + styleBackgroundColor
        + QStringLiteral(";color:  ") + styleHoverTextColor + QStringLiteral(";}")
        + QStringLiteral("QMenuBar::item:pressed{font: bold;}") + QStringLiteral("QMenu{background-color: ")
        + styleBackgroundColor + QStringLiteral(";color:  ") + styleTextColor + QStringLiteral(";}")
        + QStringLiteral("QMenu::item{padding-left: ") + padding + QStringLiteral("px;padding-right: ") + padding
        + QStringLiteral("px;height: ") + px(16, scale) + QStringLiteral("px;margin: ") + px(5, scale)
        + QStringLiteral("px;}") + QStringLiteral("QMenu::item:disabled{color:  ") + styleDisabledColor
        + QStringLiteral(";border:none;}") + QStringLiteral("QMenu::item:enabled:selected{color:  ")
        + styleHoverTextColor + QStringLiteral(";border:none;}")
        + QStringLiteral("QMenu::item:checked{font: bold;color:  ") + styleHoverTextColor
        + QStringLiteral(";border:none;}") + QStringLiteral("QMenu::separator{height: 1px;background:  ")
        + styleAccentColor + QStringLiteral("}") + QStringLiteral("QMenu::indicator{width: ") + indicator
        + QStringLiteral("px; height: ") + indicator + QStringLiteral("px;}")
        + QStringLiteral("QMenu::indicator:exclusive:enabled:checked{image:url(:/StyleSheet/menuChecked);}")
        + QStringLiteral("QMenu::indicator:exclusive:enabled:unchecked:selected"
                         "{image:url(:/StyleSheet/menuUncheckedHover);}");
}

QString listWidgetStyleSheet(double scale)
{
    return QStringLiteral("QListWidget") + itemViewBody(scale) + treeItemRule();
}

QString tableWidgetStyleSheet(double scale)
{
    // The table adds bold 10pt header sections to the list's body and item rule; they are 25px
    // tall at scale 1.
    return QStringLiteral("QTableWidget") + itemViewBody(scale) + treeItemRule()
        + QStringLiteral("QHeaderView::section{border: 1px solid ") + styleLightBackgroundColor
        + QStringLiteral(";border-right-color: ") + styleBorderColor + QStringLiteral(" ;background-color: ")
        + styleLightBackgroundColor + QStringLiteral(";height:") + px(25, scale) + QStringLiteral("px;color: ")
        + styleTextColor + QStringLiteral(";font: bold 10pt ") + styleSheetFontFamily() + QStringLiteral(";}");
}

QString horizontalScrollBarStyleSheet()
{
    // The 16px margins at each end hold the 16px add-line and sub-line buttons, which
    // subcontrol-origin:margin places there.
    return QStringLiteral("QScrollBar:horizontal{border:0px;height: 16px;margin: 0px 16px 0px 16px;}")
        + QStringLiteral("QScrollBar::handle:horizontal{background:") + styleHandleColor
        + QStringLiteral(";min-width:16px;margin: 4px 0px 4px 0px;border-radius: 4px}")
        + QStringLiteral("QScrollBar::add-line:horizontal{border:0px;width:16px;subcontrol-position:right;"
                         "subcontrol-origin:margin;}")
        + QStringLiteral("QScrollBar::sub-line:horizontal{border:0px;width:16px;subcontrol-position:left;"
                         "subcontrol-origin:margin;}")
        + QStringLiteral("QScrollBar::left-arrow:horizontal{border-image:url(:/StyleSheet/arrow_left);"
                         "width: 16px;height: 16px;}")
        + QStringLiteral("QScrollBar::right-arrow:horizontal{border-image:url(:/StyleSheet/arrow_right);"
                         "width: 16px;height: 16px;}")
        + QStringLiteral("QScrollBar::add-page:horizontal,QScrollBar::sub-page:horizontal{background:")
        + styleBackgroundColor + QStringLiteral(";}");
}

QString verticalScrollBarStyleSheet()
{
    // The vertical bar also sets its own background, which the horizontal one leaves to the page
    // rule.
    return QStringLiteral("QScrollBar:vertical{background:") + styleBackgroundColor
        + QStringLiteral(";border:0px;width: 16px;margin: 16px 0 16px 0;}")
        + QStringLiteral("QScrollBar::handle:vertical{background:") + styleHandleColor
        + QStringLiteral(";min-height:16px;margin: 0px 4px 0px 4px;border-radius: 4px}")
        + QStringLiteral("QScrollBar::add-line:vertical{border:0px;height:16px;subcontrol-position:bottom;"
                         "subcontrol-origin:margin;}")
        + QStringLiteral("QScrollBar::sub-line:vertical{border:0px;height:16px;subcontrol-position:top;"
                         "subcontrol-origin:margin;}")
        + QStringLiteral("QScrollBar::up-arrow:vertical{border-image:url(:/StyleSheet/arrow_up);"
                         "width: 16px;height: 16px;}")
        + QStringLiteral("QScrollBar::down-arrow:vertical{border-image:url(:/StyleSheet/arrow_down);"
                         "width: 16px;height: 16px;}")
        + QStringLiteral("QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:")
        + styleBackgroundColor + QStringLiteral(";}");
}

QString slimVerticalScrollBarStyleSheet(int width)
{
    // The arrow buttons get zero height and no margin is kept for them. The handle's radius is
    // half the width less one, at least 1: width 10 gives 4, and width 2 gives max(1, 0) = 1.
    return QStringLiteral("QScrollBar:vertical{background:") + styleBackgroundColor
        + QStringLiteral(";border:0px;width: %1px;margin: 0px;}").arg(width)
        + QStringLiteral("QScrollBar::handle:vertical{background:") + styleHandleColor
        + QStringLiteral(";min-height:16px;margin: 0px 1px 0px 1px;border-radius: %1px}").arg(qMax(1, width / 2 - 1))
        + QStringLiteral("QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{border:0px;height:0px;}")
        + QStringLiteral("QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:")
        + styleBackgroundColor + QStringLiteral(";}");
}

QString scrollBarStyleSheet()
{
    // Both orientations in one sheet, for a widget whose scroll bars of either kind should share
    // the look.
    return horizontalScrollBarStyleSheet() + verticalScrollBarStyleSheet();
}
