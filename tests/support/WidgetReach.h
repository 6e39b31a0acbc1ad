#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QAbstractSpinBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTabBar;
class QWidget;

// What a user can see of a shown widget, measured as it is drawn: each text in the widget's own
// font against the room its style leaves for it. Each answer is empty when all is well and
// otherwise names the widget and says what is wrong, so that it reads as the failure message.

// The widget is drawn whole: no parent cuts any of it off, and it lies within its window.
QString cutOff(const QWidget *widget);
// As cutOff, after the scroll area (when there is one) has scrolled the widget into view.
QString unreachable(const QWidget *widget, QScrollArea *scrollArea);
// The label's whole text fits its contents rectangle: wrapped at its width where it wraps, and as
// high as the label itself needs for its width, as a layout measures it.
QString textCut(const QLabel *label);
// The button's text shows whole where its style draws it: the ink of its glyphs, as its font
// measures them from where they are drawn, lies within the button and within any clip it is drawn
// under, across and up and down; a check box or radio button also keeps a line of its font high
// beside its indicator.
QString textCut(const QAbstractButton *button);
// A disabled field, which cannot be scrolled, shows the start of its text.
QString textCut(QLineEdit *field);
// The spin box's longest text (its minimum or maximum with prefix and suffix) shows whole in its
// field: typed in, the field does not scroll to show its end.
QString textCut(QAbstractSpinBox *box);
// The combo box's current text fits the field its style leaves for it, in its font.
QString textCut(const QComboBox *box);
// Every tab's text fits the text area of its tab, and every tab lies within the bar.
QString textCut(const QTabBar *bar);
// The window's frame lies within the available area of its screen.
QString offScreen(const QWidget *window);

// The part of the widget its parents let be seen, in its own coordinates.
QRect partLetSeen(const QWidget *widget);

// Every text of the window's shown labels, buttons, spin boxes, combo boxes, fields and tab bars
// that is not whole.
QStringList textsCut(QWidget *window);
// Every shown button, spin box and combo box of the window that the user cannot see whole,
// scrolled into view where a scroll area holds it.
QStringList buttonsOutOfReach(QWidget *window);
// Every shown scroll area of the window whose content is larger than its view in a direction
// where no scroll bar shows to reach the rest.
QStringList bodiesBeyondView(const QWidget *window);
// Every shown text of the window's labels and buttons that the window, as it draws itself, does
// not show all of where its parents let it be seen: another widget (a sibling, or one over a
// parent) paints over part of it. Each widget's pixels in the window are set against the widget
// drawn over what lies beneath it there, column by column of its text's ink.
QStringList textsPaintedOver(QWidget *window);
