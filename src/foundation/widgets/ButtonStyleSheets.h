#pragma once

// Style-sheet builders of push buttons, check boxes, radio buttons, combo
// boxes, date fields, spin boxes and line edits, on the palette of the window
// sheets (StyleSheets.h). Builders with scaled sizes or high-resolution images
// take the display-scale factor `scale` from their caller.

#include <QString>

// An empty weight means "normal", an empty colour the text colour.
QString pushButtonStyleSheet(int size, const QString &weight = QString(), const QString &colour = QString());
// A push button drawn as its image, stretched to the button. An empty hover
// path means the normal path, then an empty disabled path the hover path; each
// path then goes through scaledIconPath().
QString imageButtonStyleSheet(const QString &normal, const QString &hover, const QString &disabled, double scale);
// As imageButtonStyleSheet() with no disabled image: a disabled button shows no image at all.
QString imageButtonWithoutDisabledImageStyleSheet(const QString &normal, const QString &hover, double scale);
// A push button with its image at the left and its text after it; the same
// defaults and high-resolution images as imageButtonStyleSheet().
QString iconTextButtonStyleSheet(const QString &normal, const QString &hover, const QString &disabled,
                                 double scale);
QString linkButtonStyleSheet(int size);
// An empty colour means the hover accent.
QString flatButtonStyleSheet(int size, const QString &colour = QString());
// An empty colour means the hover accent.
QString projectButtonStyleSheet(int size, const QString &colour = QString());
QString sectionButtonStyleSheet();
// The weight is inserted unchanged, even when empty.
QString checkBoxStyleSheet(int size, const QString &weight);
QString greyCheckBoxStyleSheet(int size);
// A bold radio button with plus and minus images as its indicator of
// `indicator` pixels times the display-scale factor.
QString radioButtonStyleSheet(int size, int indicator, double scale);
QString plainRadioButtonStyleSheet();
QString greyRadioButtonStyleSheet();
QString comboBoxStyleSheet();
QString dateEditStyleSheet();
QString spinBoxStyleSheet();
QString lineEditStyleSheet(int size);
