#pragma once

#include <QStringList>

class QAbstractSpinBox;
class QPushButton;
class QWidget;

// Buttons and spin boxes at least as wide as their texts need in their style sheets' fonts and
// padding. The present least width (the form's, scaled) stays wherever the text fits in it.

void growToText(QPushButton *button);
// The spin box's longest text: its minimum or its maximum, with prefix and suffix.
void growToText(QAbstractSpinBox *box);

// The texts a spin box shows at its ends, minimum and maximum, with prefix and suffix, as it
// writes them: in its locale, without group separators.
QStringList longestTexts(const QAbstractSpinBox *box);
