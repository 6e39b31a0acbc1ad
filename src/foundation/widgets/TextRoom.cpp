#include "foundation/widgets/TextRoom.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>

namespace {

// A line edit keeps two pixels beside its text on either side, and the cursor's pixel after it.
constexpr int kFieldMargins = 5;
// A list box draws its text a pixel in from either side of its field.
constexpr int kComboTextInsets = 2;
// Qt draws a push button's text this far after its icon.
constexpr int kIconTextGap = 4;

void widenTo(QWidget *widget, int needed)
{
    if (widget->minimumWidth() < needed)
        widget->setMinimumWidth(needed);
    if (widget->maximumWidth() < needed)
        widget->setMaximumWidth(needed);
}

// The width a line of text covers as it is drawn from its pen's start: its advance, or its ink
// where a glyph reaches past the advance (the arm of a last "r") or before the start.
int drawnWidth(const QFontMetrics &metrics, const QString &text)
{
    const QRect ink = metrics.boundingRect(text);
    return qMax(metrics.horizontalAdvance(text), ink.right() + 1) - qMin(0, ink.left());
}

// The picture a push button draws before its text, and the four pixels Qt leaves after it. An icon
// without an image of its size (a style sheet's blank one) draws nothing, yet keeps the gap.
int pictureBeforeText(const QPushButton *button)
{
    if (button->icon().isNull())
        return 0;
    const QPixmap drawn = button->icon().pixmap(button->iconSize());
    return (drawn.isNull() ? 0 : qRound(drawn.width() / drawn.devicePixelRatioF())) + kIconTextGap;
}

// The height a line of the text takes where its style centres it: a line of the font, and as much
// again on either side as the ink of its glyphs reaches beyond the line (the accent of a capital).
int centredLineHeight(const QFontMetrics &metrics, const QString &text)
{
    const QRect ink = metrics.boundingRect(text);
    const int above = -ink.top() - metrics.ascent();
    const int below = ink.bottom() + 1 - metrics.descent();
    return metrics.height() + 2 * qMax(0, qMax(above, below));
}

// The height a push button needs for the line of its text, which its style centres in the
// contents rectangle: the whole line within the button, where a negative padding puts the
// contents beyond an edge, and within the contents, where the padding keeps them inside.
int heightForLine(const QRect &button, const QRect &contents, int line)
{
    const int above = contents.top() - button.top();
    const int below = button.bottom() - contents.bottom();
    return line + qMax(qAbs(above - below), above + below);
}

// As high as `needed` where the form caps the button lower, or where its own size hint, which a
// layout gives it, falls short.
void heightenTo(QPushButton *button, int needed)
{
    if (button->maximumHeight() >= needed && button->sizeHint().height() >= needed)
        return;
    if (button->minimumHeight() < needed)
        button->setMinimumHeight(needed);
    if (button->maximumHeight() < needed)
        button->setMaximumHeight(needed);
}

// The push button as its style draws it, with its text and its icon.
QStyleOptionButton drawnAs(QPushButton *button)
{
    button->ensurePolished();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return option;
}

// Only where the form caps the width: a layout gives the rest their size hints by itself.
void widenCappedTo(QWidget *widget, int needed)
{
    if (widget->maximumWidth() < needed)
        widenTo(widget, needed);
}

// A check box or radio button as wide as its indicator and its text, where its style draws the
// text, and as high as a line of its font where the form caps its height lower.
void widenToLabel(QAbstractButton *button, QStyle::SubElement label)
{
    if (button->text().isEmpty())
        return;
    button->ensurePolished();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room = button->style()->subElementRect(label, &option, button);
    widenTo(button, option.rect.width() - room.width() + drawnWidth(button->fontMetrics(), button->text()));
    const int high = option.rect.height() - room.height() + centredLineHeight(button->fontMetrics(), button->text());
    if (button->maximumHeight() < high) {
        button->setMaximumHeight(high);
        button->setMinimumHeight(qMax(button->minimumHeight(), high));
    }
}

} // namespace

void growToText(QPushButton *button)
{
    const QStyleOptionButton option = drawnAs(button);
    // What the style takes around the text (padding, border, the icon's picture and the gap after
    // it) is the same at any width.
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int around = option.rect.width() - contents.width() + pictureBeforeText(button);
    widenTo(button, around + drawnWidth(button->fontMetrics(), button->text()));
    growToLineOfText(button);
}

void growToLineOfText(QPushButton *button)
{
    if (button->text().isEmpty())
        return;
    const QStyleOptionButton option = drawnAs(button);
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    heightenTo(button, heightForLine(option.rect, contents, centredLineHeight(button->fontMetrics(), button->text())));
}

void growToText(QAbstractSpinBox *box)
{
    box->ensurePolished();
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.buttonSymbols = box->buttonSymbols();
    option.frame = box->hasFrame();
    option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp
        | QStyle::SC_SpinBoxDown;
    const QRect field = box->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, box);
    int text = 0;
    for (const QString &longest : longestTexts(box))
        text = qMax(text, box->fontMetrics().horizontalAdvance(longest));
    widenTo(box, option.rect.width() - field.width() + kFieldMargins + text);
}

void growToText(QCheckBox *box)
{
    widenToLabel(box, QStyle::SE_CheckBoxContents);
}

void growToText(QRadioButton *button)
{
    widenToLabel(button, QStyle::SE_RadioButtonContents);
}

void growToText(QComboBox *box)
{
    if (box->isEditable() || box->count() == 0)
        return;
    box->ensurePolished();
    int longest = 0;
    for (int item = 0; item < box->count(); ++item)
        longest = qMax(longest, box->fontMetrics().horizontalAdvance(box->itemText(item)));
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = false;
    option.frame = box->hasFrame();
    option.subControls = QStyle::SC_All;
    // What the style takes around the text (frame, arrow, margins) is the same at any width. Under
    // a style sheet without padding the application's style draws the text, in its own field,
    // a pixel in from either side.
    int around = 0;
    for (const QStyle *style : {box->style(), QApplication::style()}) {
        const QRect field = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        around = qMax(around, option.rect.width() - field.width() + kComboTextInsets);
    }
    widenTo(box, around + longest);
}

void growToText(QLabel *label)
{
    if (label->wordWrap() || label->text().isEmpty())
        return;
    // A line of text higher than the form's height for it (a larger font at a higher scale).
    const int high = label->sizeHint().height();
    if (label->maximumHeight() < high) {
        label->setMaximumHeight(high);
        label->setMinimumHeight(qMax(label->minimumHeight(), high));
    }
    // A layout gives a label the minimum width of its form instead of its text's where the form
    // sets one, so that a form minimum below the text cuts it as a capped width does.
    if (label->minimumWidth() > 0)
        widenTo(label, label->sizeHint().width());
    else
        widenCappedTo(label, label->sizeHint().width());
}

bool growToWrappedText(QLabel *label)
{
    if (!label->wordWrap() || label->text().isEmpty())
        return false;
    const int needed = label->heightForWidth(label->width());
    if (label->height() >= needed)
        return false;
    label->setMaximumHeight(qMax(label->maximumHeight(), needed));
    label->setMinimumHeight(needed);
    return true;
}

QStringList longestTexts(const QAbstractSpinBox *box)
{
    const QLocale locale = box->locale();
    const auto plain = [&locale](QString text) { return text.remove(locale.groupSeparator()); };
    QStringList texts;
    if (const auto *whole = qobject_cast<const QSpinBox *>(box)) {
        for (const int value : {whole->minimum(), whole->maximum()})
            texts << whole->prefix() + plain(locale.toString(value)) + whole->suffix();
    } else if (const auto *real = qobject_cast<const QDoubleSpinBox *>(box)) {
        for (const double value : {real->minimum(), real->maximum()})
            texts << real->prefix() + plain(locale.toString(value, 'f', real->decimals())) + real->suffix();
    }
    return texts;
}
