/*
 * Builds Qt style sheets for the program's widgets by joining selector rules with the palette
 * colours and the font family from styleSheetFontFamily(). Anonymous helpers hold the rule groups
 * that several builders share: the states of image buttons, the check-box and radio-button
 * indicators, and the spin buttons and field body used by date fields and spin boxes. Image
 * buttons get their three paths from buttonImages(), which fills in the hover and disabled
 * defaults before scaling. Within one sheet, a later rule for the same selector and state
 * overrides an earlier one, and imageButtonWithoutDisabledImageStyleSheet() relies on that.
 */
#include "foundation/widgets/ButtonStyleSheets.h"

#include "foundation/widgets/IconPaths.h"
#include "foundation/vocabulary/StyleConstants.h"
#include "foundation/widgets/StyleSheetParts.h"
#include "foundation/widgets/StyleSheets.h"

using StyleSheetParts::orDefault;
using StyleSheetParts::pointSize;

namespace {

// The URL of a single space: an icon that does not exist, so that a button
// shows only the image of its sheet.
const char blankUrl[] = "\" \"";

// The three image paths of an image button after the defaults, each replaced
// by its variant for the display-scale factor.
struct ButtonImages {
    // The image shown when the button is not hovered, pressed or disabled.
    QString normal;
    // Shown for the pressed state as well as hover.
    QString hover;
    QString disabled;
};

ButtonImages buttonImages(const QString &normal, const QString &hover, const QString &disabled, double scale)
{
    // The defaults chain. With normal "a" and both others empty, the result is a, a, a. With
    // normal "a", hover "b" and disabled empty, it is a, b, b, because disabled falls back to the
    // already defaulted hover path.
    const QString hoverPath = orDefault(hover, normal);
    const QString disabledPath = orDefault(disabled, hoverPath);
    // Scaling happens after the defaults, so a defaulted path is resolved to its scaled variant
    // just like a path that was given.
    return {scaledIconPath(normal, scale), scaledIconPath(hoverPath, scale), scaledIconPath(disabledPath, scale)};
}

// The states of an image button; `property` is "border-image" or "background-image".
QString imageStateRules(const QString &property, const ButtonImages &images)
{
    // Pressed and hover share one rule showing the hover image. Both set the normal text colour,
    // and the disabled state sets the disabled colour.
    return QStringLiteral("QPushButton::pressed, QPushButton::hover{ ") + property + QStringLiteral(": url(")
        + images.hover + QStringLiteral("); color:  ") + styleTextColor + QStringLiteral(";}")
        + QStringLiteral("QPushButton::disabled{ ") + property + QStringLiteral(": url(") + images.disabled
        + QStringLiteral("); color:  ") + styleDisabledColor + QStringLiteral(";}");
}

// The indicator rules shared by the check boxes; `fill` colours the indicator.
QString checkBoxIndicatorRules(const QString &fill)
{
    // `fill` is the background of the 13-pixel-square indicator; the checked and unchecked marks
    // are images from the resources.
    return QStringLiteral("QCheckBox:indicator{background-color: ") + fill
        + QStringLiteral(";width: 13px;height: 13px;}")
        + QStringLiteral("QCheckBox::indicator:unchecked{image:url(:/StyleSheet/cbUnChecked);}")
        + QStringLiteral("QCheckBox::indicator:checked{image:url(:/StyleSheet/cbChecked);}");
}

// Shared by the normal and grey check boxes, so both show the same text colour when disabled.
QString checkBoxDisabledRule()
{
    return QStringLiteral("QCheckBox:disabled{color: ") + styleDisabledColor + QStringLiteral("}");
}

// The 10 pt radio button's first rule, in `colour`.
QString radioButtonRule(const QString &colour)
{
    // Only the colour varies between callers; plain and grey radio buttons share this rule.
    return QStringLiteral("QRadioButton{spacing: 10px;font: normal 10pt ") + styleSheetFontFamily()
        + QStringLiteral(";color: ") + colour + QStringLiteral(";}");
}

QString radioButtonDisabledRule()
{
    return QStringLiteral("QRadioButton:disabled{color: ") + styleDisabledColor + QStringLiteral("}");
}

// The standard round indicator images, used by the plain and grey radio buttons but not by
// radioButtonStyleSheet(), which draws plus and minus images instead.
QString radioButtonIndicatorRules()
{
    return QStringLiteral("QRadioButton::indicator{width: 13px;height: 13px;}")
        + QStringLiteral("QRadioButton::indicator:unchecked{image:url(:/StyleSheet/rbUnChecked);}")
        + QStringLiteral("QRadioButton::indicator:checked{image:url(:/StyleSheet/rbChecked);}");
}

// The up and down buttons of date fields and spin boxes; `up` and `down` are
// the selectors.
QString spinButtonRules(const QString &up, const QString &down)
{
    // `shape` ends with the closing brace, so it closes both the up rule and the down rule that it
    // follows.
    const QString shape = QStringLiteral("border-width: 1px;width: 15px;height: 9px;}");
    return up + QStringLiteral("{subcontrol-origin: padding;subcontrol-position: top right;"
                               " image: url(:/StyleSheet/spin_up);")
        + shape + down
        + QStringLiteral("{subcontrol-origin: padding;subcontrol-position: bottom right;"
                         " image: url(:/StyleSheet/spin_down);")
        + shape;
}

// The frame, font and colours shared by date fields and spin boxes.
QString spinFieldBody()
{
    // Starts at the opening brace, so the caller puts its selectors in front, e.g. "QDateEdit"
    // followed by this body.
    return QStringLiteral("{ font: normal 9pt ") + styleSheetFontFamily() + QStringLiteral(";color: ") + styleTextColor
        + QStringLiteral(";background-color: ") + styleBackgroundColor + QStringLiteral(";border: 1px  solid ")
        + styleBorderColor + QStringLiteral("; padding-right:2px; }");
}

} // namespace

QString pushButtonStyleSheet(int size, const QString &weight, const QString &colour)
{
    // Nothing is placed between pointSize(size) and the family, so any separator between the two
    // comes from pointSize(). Pressed keeps the hover background but widens the accent border from
    // 1 to 2 pixels.
    return QStringLiteral("QPushButton{font: ") + orDefault(weight, QStringLiteral("normal"))
        + QStringLiteral(" ") + pointSize(size) + styleSheetFontFamily() + QStringLiteral(";color: ")
        + orDefault(colour, styleTextColor) + QStringLiteral(";padding-left: 10px; background-color: ")
        + styleBackgroundColor + QStringLiteral("; border: 1px solid ") + styleHandleColor + QStringLiteral(";}")
        + QStringLiteral("QPushButton::hover{ background-color: ") + styleButtonHoverBackground
        + QStringLiteral("; border: 1px solid ") + styleAccentColor + QStringLiteral(";}")
        + QStringLiteral("QPushButton::pressed{background-color: ") + styleButtonHoverBackground
        + QStringLiteral("; border: 2px solid ") + styleAccentColor + QStringLiteral(";}")
        + QStringLiteral("QPushButton::disabled{ color: ") + styleDisabledColor
        + QStringLiteral("; border: 1px solid ") + styleLightBackgroundColor + QStringLiteral(";}");
}

QString imageButtonStyleSheet(const QString &normal, const QString &hover, const QString &disabled, double scale)
{
    const ButtonImages images = buttonImages(normal, hover, disabled, scale);
    // border-image stretches the image over the whole button, and "border : none" leaves the image
    // as the only frame.
    return QStringLiteral("QPushButton{border-image: url(") + images.normal
        + QStringLiteral(");background-repeat: no-repeat; ") + QStringLiteral(" font:bold 10pt ") + styleSheetFontFamily()
        + QStringLiteral(";color: ") + styleAccentButtonTextColor
        + QStringLiteral("; text-decoration: none; text-align:left; border : none;}")
        + imageStateRules(QStringLiteral("border-image"), images);
}

QString imageButtonWithoutDisabledImageStyleSheet(const QString &normal, const QString &hover, double scale)
{
    // The later rule of the same state wins over the hover image the defaults give it.
    return imageButtonStyleSheet(normal, hover, QString(), scale)
        + QStringLiteral("QPushButton::disabled{ border-image: none;}");
}

QString iconTextButtonStyleSheet(const QString &normal, const QString &hover, const QString &disabled,
                                 double scale)
{
    const ButtonImages images = buttonImages(normal, hover, disabled, scale);
    // The icon property points at the blank URL, so the button draws no icon of its own and the
    // unscaled-size background image takes the icon's place. The text starts after a left padding
    // of 35 pixels passed through scaledPixels() with the same scale.
    return QStringLiteral("QPushButton{qproperty-icon: url(") + QLatin1String(blankUrl)
        + QStringLiteral("); background-image: url(") + images.normal
        + QStringLiteral(");background-repeat: no-repeat;") + QStringLiteral(" font:bold 10pt ") + styleSheetFontFamily()
        + QStringLiteral(";color: ") + styleAccentButtonTextColor + QStringLiteral("; padding-left:")
        + QString::number(scaledPixels(35, scale))
        + QStringLiteral("px; text-decoration: none; text-align:left; border : none;}")
        + imageStateRules(QStringLiteral("background-image"), images);
}

// The text keeps the hover accent in every state; only hover adds an underline.
QString linkButtonStyleSheet(int size)
{
    return QStringLiteral("QPushButton{font: normal ") + pointSize(size) + styleSheetFontFamily() + QStringLiteral(";color: ")
        + styleHoverTextColor + QStringLiteral(";text-decoration: none;Text-align:left;border : none}")
        + QStringLiteral("QPushButton:hover{color: ") + styleHoverTextColor
        + QStringLiteral(";text-decoration: underline;}")
        + QStringLiteral("QPushButton:pressed, QPushButton:checked{color: ") + styleHoverTextColor
        + QStringLiteral(";}");
}

QString flatButtonStyleSheet(int size, const QString &colour)
{
    // One accent, which defaults to the hover colour, colours the text both on hover and when
    // pressed or checked. The normal state sets no colour of its own.
    const QString accent = orDefault(colour, styleHoverTextColor);
    // Here the size is a bare number of points with no family, unlike the builders that use
    // pointSize(), and the pressed rule sets "font: bold" without a size.
    return QStringLiteral("QPushButton{background-repeat: no-repeat;Text-align:left;border : none;font: ")
        + QString::number(size) + QStringLiteral("pt;}") + QStringLiteral("QPushButton::hover{color:  ") + accent
        + QStringLiteral(";}") + QStringLiteral("QPushButton::disabled{color:  ") + styleDisabledColor
        + QStringLiteral(";}") + QStringLiteral("QPushButton::pressed, QPushButton:checked{font: bold ;color:  ")
        + accent + QStringLiteral(";}");
}

QString projectButtonStyleSheet(int size, const QString &colour)
{
    // Uses the same blank-icon device as iconTextButtonStyleSheet(), but with a fixed folder image
    // from the resources. That image changes to its hover variant on hover and press and is not
    // scaled.
    return QStringLiteral("QPushButton{qproperty-icon: url(") + QLatin1String(blankUrl)
        + QStringLiteral("); qproperty-iconSize: 15px 14px; background-image: url(:/Main/Project_Dir_N);"
                         "background-repeat: no-repeat; font: ")
        + QString::number(size) + QStringLiteral("pt;") + QStringLiteral("color:  ")
        + orDefault(colour, styleHoverTextColor)
        + QStringLiteral("; text-align:left; padding-left:12px; padding-top:-2px; text-decoration: none;"
                         " border : none;}")
        + QStringLiteral("QPushButton::disabled{color:  ") + styleDisabledColor + QStringLiteral(";}")
        + QStringLiteral("QPushButton::hover, QPushButton::pressed{background-image: url(:/Main/Project_Dir_H);"
                         "background-repeat: no-repeat;color:  ")
        + styleTextColor + QStringLiteral(";}");
}

QString sectionButtonStyleSheet()
{
    // One sheet serves both push buttons and radio buttons. Pressed turns the text bold at 10 pt,
    // and so does checked for push buttons; radio buttons get no checked rule here.
    return QStringLiteral("QPushButton,QRadioButton{font: normal 10pt ") + styleSheetFontFamily()
        + QStringLiteral(";color:  ") + styleTextColor
        + QStringLiteral(";background-repeat: no-repeat;Text-align:left;border : none;}")
        + QStringLiteral("QPushButton::hover,QRadioButton::hover{color:  ") + styleHoverTextColor
        + QStringLiteral(";}") + QStringLiteral("QPushButton::disabled,QRadioButton::disabled{color:  ")
        + styleDisabledColor + QStringLiteral(";}")
        + QStringLiteral("QPushButton::pressed, QPushButton:checked,QRadioButton::pressed{font: bold 10pt ")
        + styleSheetFontFamily() + QStringLiteral(";color:  ") + styleHoverTextColor + QStringLiteral(";}");
}

QString checkBoxStyleSheet(int size, const QString &weight)
{
    // `weight` is inserted as given, and the indicator is filled with the border colour.
    return QStringLiteral("QCheckBox{spacing: 10px;font: ") + weight + QStringLiteral(" ") + pointSize(size)
        + styleSheetFontFamily() + QStringLiteral(";color: ") + styleTextColor + QStringLiteral(";}")
        + checkBoxDisabledRule() + QStringLiteral("QCheckBox:hover{color: ") + styleHoverTextColor
        + QStringLiteral("}") + checkBoxIndicatorRules(styleBorderColor);
}

QString greyCheckBoxStyleSheet(int size)
{
    // There is no hover rule, so a grey check box keeps its grey text under the mouse, and its
    // indicator is filled grey as well.
    return QStringLiteral("QCheckBox{spacing: 10px;font: normal ") + pointSize(size) + styleSheetFontFamily()
        + QStringLiteral(";color: ") + styleGreyTextColor + QStringLiteral(";}") + checkBoxDisabledRule()
        + checkBoxIndicatorRules(styleGreyTextColor);
}

QString radioButtonStyleSheet(int size, int indicator, double scale)
{
    // `side` is the scaled indicator size and is used for both width and height; the font size is
    // not scaled.
    const QString side = QString::number(scaledPixels(indicator, scale));
    // Unchecked shows a plus image and checked a minus image, each with a hover variant. Unchecked
    // also has separate enabled and disabled images, while checked has only the one.
    return QStringLiteral("QRadioButton{spacing: 10px;font:bold ") + pointSize(size) + styleSheetFontFamily()
        + QStringLiteral(";color: ") + styleTextColor
        + QStringLiteral(";background-repeat: no-repeat;Text-align:left;text-decoration: none;border : none;}")
        + radioButtonDisabledRule()
        + QStringLiteral("QRadioButton:hover,QRadioButton:pressed,QRadioButton:checked{color: ")
        + styleHoverTextColor + QStringLiteral("}") + QStringLiteral("QRadioButton::indicator{width: ") + side
        + QStringLiteral("px;height: ") + side + QStringLiteral("px;}")
        + QStringLiteral("QRadioButton::indicator:unchecked::enabled{image:url(:/Main/Plus_N);}")
        + QStringLiteral("QRadioButton::indicator:unchecked::disabled{image:url(:/Main/Plus_D);}")
        + QStringLiteral("QRadioButton::indicator:checked{image:url(:/Main/Moins_N);}")
        + QStringLiteral("QRadioButton::indicator:unchecked:hover{image:url(:/Main/Plus_H);}")
        + QStringLiteral("QRadioButton::indicator:checked:hover{image:url(:/Main/Moins_H);}");
}

QString plainRadioButtonStyleSheet()
{
    // Hover and checked take the hover accent; pressed has no rule of its own.
    return radioButtonRule(styleTextColor) + radioButtonDisabledRule()
        + QStringLiteral("QRadioButton:hover,QRadioButton:checked{color: ") + styleHoverTextColor
        + QStringLiteral("}") + radioButtonIndicatorRules();
}

QString greyRadioButtonStyleSheet()
{
    // There is no hover or checked colour, so the text stays grey in those states.
    return radioButtonRule(styleGreyTextColor) + radioButtonDisabledRule() + radioButtonIndicatorRules();
}

QString comboBoxStyleSheet()
{
    // When disabled, the combo box's border turns white. Its popup list uses the handle colour as
    // the selection background.
    return QStringLiteral("QComboBox{border: 1px solid ") + styleBorderColor + QStringLiteral(";font: normal 9pt ")
        + styleSheetFontFamily() + QStringLiteral(";color: ") + styleTextColor + QStringLiteral(";background-color: ")
        + styleBackgroundColor + QStringLiteral(";}") + QStringLiteral("QComboBox:disabled{color:")
        + styleDisabledColor + QStringLiteral(";border: 1px solid ") + styleWhite + QStringLiteral(";}")
        + QStringLiteral("QComboBox::drop-down{border: 1px;}")
        + QStringLiteral("QComboBox::down-arrow{border-image:url(:/StyleSheet/arrow_down);width: 16px;height: 16px;}")
        + QStringLiteral("QComboBox QAbstractItemView {selection-background-color: ") + styleHandleColor
        + QStringLiteral(";background : ") + styleBackgroundColor + QStringLiteral(";color: ") + styleTextColor
        + QStringLiteral("}");
}

QString dateEditStyleSheet()
{
    // Date fields get no disabled rule, unlike the spin boxes below.
    return QStringLiteral("QDateEdit") + spinFieldBody()
        + spinButtonRules(QStringLiteral("QDateEdit::up-button"), QStringLiteral("QDateEdit::down-button"));
}

QString spinBoxStyleSheet()
{
    // Disabled spin boxes get the disabled text colour and a white border, as disabled combo boxes
    // do.
    return QStringLiteral("QSpinBox, QDoubleSpinBox") + spinFieldBody()
        + QStringLiteral("QSpinBox:disabled,QDoubleSpinBox:disabled{color:") + styleDisabledColor
        + QStringLiteral(";border: 1px solid ") + styleWhite + QStringLiteral(";}")
        + spinButtonRules(QStringLiteral("QSpinBox::up-button, QDoubleSpinBox::up-button"),
                          QStringLiteral("QSpinBox::down-button, QDoubleSpinBox::down-button"));
}

QString lineEditStyleSheet(int size)
{
    // The enabled field uses the light background and the disabled field the normal one. Combo
    // boxes and spin boxes instead use the normal background while enabled.
    return QStringLiteral("QLineEdit{background-color:") + styleLightBackgroundColor + QStringLiteral(";font: normal ")
        + pointSize(size) + styleSheetFontFamily() + QStringLiteral(";color:") + styleTextColor
        + QStringLiteral(";border: 1px solid ") + styleBorderColor + QStringLiteral("}")
        + QStringLiteral("QLineEdit:disabled{background-color:") + styleBackgroundColor + QStringLiteral(";color:")
        + styleDisabledColor + QStringLiteral(";border: 1px solid ") + styleWhite + QStringLiteral("}");
}
