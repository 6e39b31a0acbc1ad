#include "foundation/vocabulary/StyleConstants.h"

// Text and frame colours.
const QString styleTextColor = QStringLiteral("rgb(60,60,60)");
const QString styleBorderColor = QStringLiteral("rgb(60,60,60)");
const QString styleDisabledColor = QStringLiteral("rgb(135,135,135)");
const QString styleHandleColor = QStringLiteral("rgb(135,135,135)");

// Accent colour: accent, accented button text, hover text.
const QString styleAccentColor = QStringLiteral("rgb(0,106,149)");
const QString styleAccentButtonTextColor = QStringLiteral("rgb(0,106,149)");
const QString styleHoverTextColor = QStringLiteral("rgb(0,106,149)");

// Backgrounds.
const QString styleBackgroundColor = QStringLiteral("rgb(212, 208, 200)");
const QString styleLightBackgroundColor = QStringLiteral("rgb(246,246,246)");
const QString styleButtonHoverBackground = QStringLiteral("rgb(220, 220, 220)");

// Other colours.
const QString styleGreyTextColor = QStringLiteral("rgb(128,128,128)");
const QString styleWhite = QStringLiteral("rgb(255, 255, 255)");
const QString styleOrange = QStringLiteral("rgb(255, 128, 0)");
const QString styleRed = QStringLiteral("rgb(255, 0, 0)");

// Font family between double quotes, as style sheets need it.
const QString styleFontFamily = QStringLiteral("\"Lato\"");
