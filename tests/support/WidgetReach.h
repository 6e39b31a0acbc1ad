#pragma once

#include <QString>

class QAbstractSpinBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;

// What a user can see of a shown widget. Each answer is empty when all is well and otherwise
// names the widget and says what is wrong, so that it reads as the failure message.

// The widget is drawn whole: no parent cuts any of it off, and it lies within its window.
QString cutOff(const QWidget *widget);
// As cutOff, after the scroll area (when there is one) has scrolled the widget into view.
QString unreachable(const QWidget *widget, QScrollArea *scrollArea);
// The label's whole text fits its size: a wrapped text has the height it needs at the label's
// width, a text on one line the width it needs.
QString textCut(const QLabel *label);
// The button's text, after its icon's picture, fits the room its style sheet's padding and border
// leave, in its font.
QString textCut(const QPushButton *button);
// The spin box's longest text (its minimum or maximum with prefix and suffix) fits its field.
QString textCut(const QAbstractSpinBox *box);
// The window's frame lies within the available area of its screen.
QString offScreen(const QWidget *window);
