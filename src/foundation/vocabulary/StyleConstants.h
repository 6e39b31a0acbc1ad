// Colours and font family inserted into the style sheets, exactly as inserted.
#pragma once

#include <QString>

// Text and frame colours.
extern const QString styleTextColor; // "rgb(60,60,60)"
extern const QString styleBorderColor; // "rgb(60,60,60)"
extern const QString styleDisabledColor; // "rgb(135,135,135)"
extern const QString styleHandleColor; // "rgb(135,135,135)"

// Accent colour: accent, accented button text, hover text.
extern const QString styleAccentColor; // "rgb(0,106,149)"
extern const QString styleAccentButtonTextColor; // "rgb(0,106,149)"
extern const QString styleHoverTextColor; // "rgb(0,106,149)"

// Backgrounds.
extern const QString styleBackgroundColor; // "rgb(212, 208, 200)"
extern const QString styleLightBackgroundColor; // "rgb(246,246,246)"
extern const QString styleButtonHoverBackground; // "rgb(220, 220, 220)"

// Other colours.
extern const QString styleGreyTextColor; // "rgb(128,128,128)"
extern const QString styleWhite; // "rgb(255, 255, 255)"
extern const QString styleOrange; // "rgb(255, 128, 0)"
extern const QString styleRed; // "rgb(255, 0, 0)"

// Font family between double quotes, as style sheets need it.
extern const QString styleFontFamily; // ""Lato""
