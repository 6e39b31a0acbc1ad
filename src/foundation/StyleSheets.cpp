/*
 * Builds Qt style sheet strings by joining selectors, the colours and font family of
 * StyleSheetParts::Palette, and sizes. Pixel sizes that take a scale factor go through
 * scaledPixels, which truncates. Point sizes come from pointSize. Lists and tables share one body
 * rule and one item rule, and the main window and accent dialog sheets share one window rule. The
 * full scroll bar sheet is the horizontal sheet followed by the vertical one. Each function
 * returns a fresh string and keeps no state.
 */
#include "foundation/StyleSheets.h"

#include "foundation/StyleSheetParts.h"

namespace P = StyleSheetParts::Palette;
using StyleSheetParts::orDefault;
using StyleSheetParts::pointSize;

namespace {

// Returns the scaled pixel count as bare text, and the caller appends the "px" unit. For example,
// px(25, 1.5) gives 37.5, which is truncated to "37".
QString px(int pixels, double scale)
{
    return QString::number(scaledPixels(pixels, scale));
}

// The tree-item rule shared by lists and tables.
QString treeItemRule()
{
    // Only the top and bottom borders are transparent, so neighbouring items are divided by their
    // left and right borders alone.
    return QStringLiteral("QTreeView::item{ border: 1px solid #d9d9d9; border-top-color: transparent;"
                          "border-bottom-color: transparent;}");
}

// The frame, colours and font shared by lists and tables.
QString itemViewBody(double scale)
{
    // The result starts at the opening brace, so the caller must put the selector in front of it.
    // Only the row height is scaled: at scale 2 it becomes 36px.
    return QStringLiteral("{background-color: ") + P::lightColour + QStringLiteral(";border: 1px  solid ")
        + P::frameColour + QStringLiteral(";color: ") + P::textColour + QStringLiteral(";font: normal 9pt ")
        + P::fontFamily + QStringLiteral(";height:") + px(18, scale) + QStringLiteral("px;}");
}

// One rule covers every comma-separated selector. The caller picks the background, which is the
// background colour for main windows and the accent colour for accent dialogs.
QString windowRule(const QString &selectors, const QString &background, int size)
{
    return selectors + QStringLiteral("{background-color: ") + background + QStringLiteral(";font: ") + pointSize(size)
        + P::fontFamily + QStringLiteral(";color:  ") + P::textColour + QStringLiteral(";}");
}

} // namespace

// The cast truncates toward zero instead of rounding. For example, 15 * 1.25 = 18.75 gives 18.
int scaledPixels(int pixels, double scale)
{
    return static_cast<int>(pixels * scale);
}

// The selector list includes plain QWidget, so every widget under this sheet takes the background
// and font unless a more specific rule overrides them.
QString mainWindowStyleSheet(int size)
{
    return windowRule(QStringLiteral("QMainWindow,QDialog,QWidget"), P::backgroundColour, size);
}

QString accentDialogStyleSheet(int size)
{
    return windowRule(QStringLiteral("QDialog,QWidget"), P::accentColour, size);
}

QString widgetBackgroundStyleSheet()
{
    return QStringLiteral("QWidget{background-color: ") + P::backgroundColour + QStringLiteral(";}");
}

QString accentLabelStyleSheet()
{
    return QStringLiteral("QLabel{background-color: ") + P::accentColour + QStringLiteral(";}");
}

// Weight and colour pass through orDefault, with "normal" and the text colour as the defaults. The
// disabled rule comes after and uses the disabled colour whatever colour was passed.
QString labelStyleSheet(int size, const QString &weight, const QString &colour)
{
    return QStringLiteral("QLabel{ font: ") + orDefault(weight, QStringLiteral("normal")) + QStringLiteral(" ")
        + pointSize(size) + P::fontFamily + QStringLiteral(";color: ") + orDefault(colour, P::textColour)
        + QStringLiteral(";Text-align:left;text-decoration: none;}") + QStringLiteral("QLabel:disabled{color:")
        + P::disabledColour + QStringLiteral(";}");
}

// The colour is used exactly as given, with no default. The transparent border widths (3px top and
// bottom, 35px left and right) reserve the space where the border image is drawn around the text.
QString plainLabelStyleSheet(int size, const QString &colour)
{
    return QStringLiteral("QLabel{ font: normal ") + pointSize(size) + P::fontFamily + QStringLiteral(";color: ") + colour
        + QStringLiteral(";Text-align:left;text-decoration: none;")
        + QStringLiteral(" border-image: url(:/Param/URL) 3 32 3 32; border-top: 3px transparent;"
                         " border-bottom : 3px transparent; border-right: 35px transparent;"
                         " border-left: 35px transparent;}");
}

// The colour goes through orDefault, with the text colour as the default.
QString textEditStyleSheet(int size, const QString &colour)
{
    return QStringLiteral("QTextEdit{background-color:") + P::backgroundColour + QStringLiteral(";font: normal ")
        + pointSize(size) + P::fontFamily + QStringLiteral(";color: ") + orDefault(colour, P::textColour)
        + QStringLiteral(";border: 1px solid ") + P::frameColour + QStringLiteral("}");
}

// This sheet takes no colour argument: the background is the light colour and the text colour is
// fixed.
QString lightTextEditStyleSheet(int size)
{
    return QStringLiteral("QTextEdit{background-color:") + P::lightColour + QStringLiteral(";font: normal ")
        + pointSize(size) + P::fontFamily + QStringLiteral(";color:") + P::textColour
        + QStringLiteral(";border: 1px solid ") + P::frameColour + QStringLiteral("}");
}

// The 8px top margin leaves room for the title, which sits in the margin (subcontrol-origin:
// margin) 7px from the left.
QString groupBoxStyleSheet()
{
    return QStringLiteral("QGroupBox{ font: normal 10pt ") + P::fontFamily + QStringLiteral(";color: ")
        + P::textColour + QStringLiteral(";background-color: ") + P::backgroundColour
        + QStringLiteral(";border: 1px  solid ") + P::frameColour + QStringLiteral(";margin-top: 8px;}")
        + QStringLiteral("QGroupBox::title{subcontrol-origin: margin; left: 7px;padding: 0px 5px 0px 5px;}")
        + QStringLiteral("QGroupBox:indicator{background-color: ") + P::frameColour
        + QStringLiteral(";width: 13px;height: 13px;}");
}

// A width or height of 0 selects a scaled default (80 or 25). Any other value is used as given,
// without scaling. At scale 1.5, width 0 gives "120", while width 100 stays "100".
QString tabWidgetStyleSheet(int width, int height, double scale)
{
    const QString tabWidth = width == 0 ? px(80, scale) : QString::number(width);
    const QString tabHeight = height == 0 ? px(25, scale) : QString::number(height);
    return QStringLiteral("QTabWidget{background-color: ") + P::backgroundColour + QStringLiteral(";color:")
        + P::textColour + QStringLiteral(";border-color:  ") + P::accentColour
        + QStringLiteral(";border-width: 2px;}") + QStringLiteral("QTabWidget::pane{border-top: 0px;position: absolute;}")
        + QStringLiteral("QTabBar::tab{border: 1px solid ") + P::accentColour
        + QStringLiteral(";border-right: 1px solid ") + P::accentColour + QStringLiteral(";border-bottom:2px solid ")
        + P::accentColour + QStringLiteral(";border-bottom-color: ") + P::accentColour + QStringLiteral(" ;color:")
        + P::textColour + QStringLiteral(";width: ") + tabWidth + QStringLiteral("px;height: ") + tabHeight
        + QStringLiteral("px;}") + QStringLiteral("QTabBar::tab:disabled{color:  ") + P::disabledColour
        + QStringLiteral(";}") + QStringLiteral("QTabBar::tab:selected{background-color: ") + P::accentColour
        + QStringLiteral(";color:") + P::lightColour + QStringLiteral(";}");
}

// The tabs are right-aligned and have a fixed size of 41x65 pixels that does not follow any scale.
QString plainTabWidgetStyleSheet()
{
    return QStringLiteral("QTabWidget{background-color: ") + P::backgroundColour
        + QStringLiteral(";border-width: 0px;}") + QStringLiteral("QTabWidget::pane{border-top: 0px;position: absolute;}")
        + QStringLiteral("QTabWidget::tab-bar{alignment: right;}")
        + QStringLiteral("QTabBar::tab{border-width: 0px ;width: 41px;height: 65px;}");
}

// Padding and indicator size are scaled once and used on both sides. At scale 2, the padding is
// 50, the indicator 30, the item height 32 and the margin 10.
QString menuStyleSheet(double scale)
{
    const QString padding = px(25, scale);
    const QString indicator = px(15, scale);
    return QStringLiteral("QMenuBar::item:selected{background-color: ") + P::backgroundColour
        + QStringLiteral(";color:  ") + P::hoverAccentColour + QStringLiteral(";}")
        + QStringLiteral("QMenuBar::item:pressed{font: bold;}") + QStringLiteral("QMenu{background-color: ")
        + P::backgroundColour + QStringLiteral(";color:  ") + P::textColour + QStringLiteral(";}")
        + QStringLiteral("QMenu::item{padding-left: ") + padding + QStringLiteral("px;padding-right: ") + padding
        + QStringLiteral("px;height: ") + px(16, scale) + QStringLiteral("px;margin: ") + px(5, scale)
        + QStringLiteral("px;}") + QStringLiteral("QMenu::item:disabled{color:  ") + P::disabledColour
        + QStringLiteral(";border:none;}") + QStringLiteral("QMenu::item:enabled:selected{color:  ")
        + P::hoverAccentColour + QStringLiteral(";border:none;}")
        + QStringLiteral("QMenu::item:checked{font: bold;color:  ") + P::hoverAccentColour
        + QStringLiteral(";border:none;}") + QStringLiteral("QMenu::separator{height: 1px;background:  ")
        + P::accentColour + QStringLiteral("}") + QStringLiteral("QMenu::indicator{width: ") + indicator
        + QStringLiteral("px; height: ") + indicator + QStringLiteral("px;}")
        + QStringLiteral("QMenu::indicator:exclusive:enabled:checked{image:url(:/StyleSheet/menuChecked);}")
        + QStringLiteral("QMenu::indicator:exclusive:enabled:unchecked:selected"
                         "{image:url(:/StyleSheet/menuUncheckedHover);}");
}

QString listWidgetStyleSheet(double scale)
{
    return QStringLiteral("QListWidget") + itemViewBody(scale) + treeItemRule();
}

// This extends the list sheet with header sections. Their borders are in the light colour except
// the right border, so sections are divided by a single frame-coloured line.
QString tableWidgetStyleSheet(double scale)
{
    return QStringLiteral("QTableWidget") + itemViewBody(scale) + treeItemRule()
        + QStringLiteral("QHeaderView::section{border: 1px solid ") + P::lightColour
        + QStringLiteral(";border-right-color: ") + P::frameColour + QStringLiteral(" ;background-color: ")
        + P::lightColour + QStringLiteral(";height:") + px(25, scale) + QStringLiteral("px;color: ")
        + P::textColour + QStringLiteral(";font: bold 10pt ") + P::fontFamily + QStringLiteral(";}");
}

// All sizes here are fixed at 16px. The 16px left and right margins leave room for the arrow
// buttons, which are placed in that margin through subcontrol-origin.
QString horizontalScrollBarStyleSheet()
{
    return QStringLiteral("QScrollBar:horizontal{border:0px;height: 16px;margin: 0px 16px 0px 16px;}")
        + QStringLiteral("QScrollBar::handle:horizontal{background:") + P::handleColour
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
        + P::backgroundColour + QStringLiteral(";}");
}

// This mirrors the horizontal sheet with the axes swapped, and also gives the bar itself the
// background colour.
QString verticalScrollBarStyleSheet()
{
    return QStringLiteral("QScrollBar:vertical{background:") + P::backgroundColour
        + QStringLiteral(";border:0px;width: 16px;margin: 16px 0 16px 0;}")
        + QStringLiteral("QScrollBar::handle:vertical{background:") + P::handleColour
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
        + P::backgroundColour + QStringLiteral(";}");
}

QString scrollBarStyleSheet()
{
    // The two sheets select different orientations, so their order does not decide which rule
    // wins.
    return horizontalScrollBarStyleSheet() + verticalScrollBarStyleSheet();
}
