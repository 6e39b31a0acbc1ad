#pragma once

#include <QStringList>

class QAbstractSpinBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

// Buttons and spin boxes at least as wide as their texts need in their style sheets' fonts and
// padding. The present least width (the form's, scaled) stays wherever the text fits in it.

// A push button also as high as the line of its text needs within it, where its form or its
// style sheet's padding leaves it lower.
void growToText(QPushButton *button);
// Only the height: the width stays the layout's.
void growToLineOfText(QPushButton *button);
// The spin box's longest text: its minimum or its maximum, with prefix and suffix.
void growToText(QAbstractSpinBox *box);
// Check boxes, radio buttons and one-line labels whose form caps their width below their texts.
void growToText(QCheckBox *box);
void growToText(QRadioButton *button);
void growToText(QLabel *label);
// A list box that shows any of its items whole, whichever the user picks.
void growToText(QComboBox *box);
// A wrapped label lower than its text needs at its present width gets that height as its least
// (and as its most where the form caps it lower); true when it grew.
bool growToWrappedText(QLabel *label);

// The texts a spin box shows at its ends, minimum and maximum, with prefix and suffix, as it
// writes them: in its locale, without group separators.
QStringList longestTexts(const QAbstractSpinBox *box);
