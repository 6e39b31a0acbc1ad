#include "foundation/widgets/DialogFitting.h"

#include "foundation/widgets/ScreenRoom.h"
#include "foundation/widgets/TextRoom.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>

#include <memory>

namespace {

void growWidgetsToTexts(QWidget *window)
{
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (!button->text().isEmpty())
            growToText(button);
    }
    for (QAbstractSpinBox *box : window->findChildren<QAbstractSpinBox *>())
        growToText(box);
    for (QCheckBox *box : window->findChildren<QCheckBox *>())
        growToText(box);
    for (QRadioButton *button : window->findChildren<QRadioButton *>())
        growToText(button);
    for (QLabel *label : window->findChildren<QLabel *>())
        growToText(label);
    for (QComboBox *box : window->findChildren<QComboBox *>())
        growToText(box);
}

// A layout and the ones nested in it measure their items afresh.
void invalidateWithin(QLayout *layout)
{
    layout->invalidate();
    for (int index = 0; index < layout->count(); ++index) {
        if (QLayout *inner = layout->itemAt(index)->layout())
            invalidateWithin(inner);
    }
}

// The least width a part of the form needs to hold what it lays out.
int laidOutWidth(QWidget *part)
{
    if (!part->layout())
        return part->minimumSizeHint().width();
    invalidateWithin(part->layout());
    return part->layout()->totalMinimumSize().width();
}

// The parts of the form that hold `widget` and whose form sets their least width (or fixes it)
// take what their contents need at least, from the innermost out; on every page, shown or not,
// as the layouts measure it.
void widenPartsHolding(QWidget *widget, const QWidget *window)
{
    for (QWidget *part = widget->parentWidget(); part && part != window; part = part->parentWidget()) {
        const int needed = laidOutWidth(part);
        if (part->minimumWidth() > 0 && needed > part->minimumWidth()) {
            part->setMinimumWidth(needed);
            if (part->maximumWidth() < needed)
                part->setMaximumWidth(needed);
        }
        // The layout that holds the part measures it afresh, shown or not.
        part->updateGeometry();
    }
}

// List boxes widened to their items, with the parts that hold them.
void widenPartsToComboBoxes(QWidget *window)
{
    for (QComboBox *box : window->findChildren<QComboBox *>())
        widenPartsHolding(box, window);
}

// A part of the window whose height the form fixes grows by `pixels` with a text it holds.
void heightenFixedParents(QWidget *widget, const QWidget *window, int pixels)
{
    for (QWidget *parent = widget->parentWidget(); parent && parent != window; parent = parent->parentWidget()) {
        if (parent->minimumHeight() == parent->maximumHeight())
            parent->setFixedHeight(parent->height() + pixels);
    }
}

// A part of the window whose width the form fixes grows by `pixels` with a text it holds.
void widenFixedParents(QWidget *widget, const QWidget *window, int pixels)
{
    for (QWidget *parent = widget->parentWidget(); parent && parent != window; parent = parent->parentWidget()) {
        if (parent->minimumWidth() == parent->maximumWidth())
            parent->setFixedWidth(parent->width() + pixels);
    }
}

// One-line labels narrower or lower than their texts at the sizes the layout gave them, where parts
// of the form of fixed size hold them: the parts grow with them; true when one grew.
bool fitFixedPartsToTexts(QWidget *window)
{
    bool grown = false;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        // A label of a page not shown has not been laid out yet.
        if (!label->isVisible() || label->wordWrap() || label->text().isEmpty())
            continue;
        const QSize lacking = label->sizeHint() - label->size();
        if (lacking.width() > 0)
            widenFixedParents(label, window, lacking.width());
        if (lacking.height() > 0)
            heightenFixedParents(label, window, lacking.height());
        grown = grown || lacking.width() > 0 || lacking.height() > 0;
    }
    return grown;
}

// A row of the form whose height the form fixes grows to the height of the line of text a label
// in it needs (a larger font at a higher scale), with the parts of fixed height that hold it; on
// every page, shown or not.
void heightenFixedRowsToTexts(QWidget *window)
{
    for (QLabel *label : window->findChildren<QLabel *>()) {
        QWidget *row = label->parentWidget();
        if (label->wordWrap() || label->text().isEmpty() || !row || row == window || !row->layout()
            || row->minimumHeight() != row->maximumHeight())
            continue;
        row->layout()->invalidate();
        const int needed = row->layout()->totalMinimumSize().height();
        const int shown = row->height();
        if (needed <= shown)
            continue;
        row->setFixedHeight(needed);
        heightenFixedParents(row, window, needed - shown);
    }
}

// Wrapped labels as high as their texts need at the widths the layout gave them, with the parts
// of the form that hold them; true when one grew.
bool heightenWrappedLabels(QWidget *window)
{
    bool grown = false;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        const int shown = label->height();
        // A label of a page not shown has not been laid out yet.
        if (!label->isVisible() || !growToWrappedText(label))
            continue;
        heightenFixedParents(label, window, label->minimumHeight() - shown);
        grown = true;
    }
    return grown;
}

// What the window needs to show its layout whole, at least `size`; where wrapped texts grew, as
// high as the layout needs them at the window's width.
QSize layoutNeeds(const QWidget *window, const QSize &size, bool wrappedTextsGrew)
{
    const QLayout *layout = window->layout();
    QSize needed = size.expandedTo(layout->totalMinimumSize());
    if (wrappedTextsGrew && layout->hasHeightForWidth())
        needed.setHeight(qMax(needed.height(), layout->totalHeightForWidth(needed.width())));
    return needed;
}

// Every part of the widget measures what it holds afresh: its texts have widened parts of it since
// its layouts last measured them, and their own requests to measure again are still queued.
void remeasureWithin(QWidget *widget)
{
    for (QLayout *layout : widget->findChildren<QLayout *>())
        layout->invalidate();
    for (QWidget *part : widget->findChildren<QWidget *>()) {
        if (part->layout())
            part->updateGeometry();
    }
}

// What the body in the scroll area needs beyond the room the window gives it now.
QSize bodyExtra(QScrollArea *area)
{
    QWidget *body = area->widget();
    const int frame = 2 * area->frameWidth();
    const QSize given = area->size() - QSize(frame, frame);
    remeasureWithin(body);
    QSize needed = body->minimumSizeHint().expandedTo(body->minimumSize());
    // The area lays out a body with wrapped texts as high as they need at its width, above its
    // minimum.
    if (body->hasHeightForWidth())
        needed.setHeight(qMax(needed.height(), body->heightForWidth(qMax(needed.width(), given.width()))));
    body->setMinimumSize(needed);
    body->setMaximumSize(body->maximumSize().expandedTo(needed));
    return (needed - given).expandedTo(QSize(0, 0));
}

// The window's size within `room`, leaving the body room for the scroll bar that shows where the
// room lacks in the other direction; the bars show only where they are needed.
QSize fitWithBars(const QSize &wanted, const QSize &room, QScrollArea *area)
{
    QSize fitted = wanted.boundedTo(room);
    if (!area)
        return fitted;
    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    const bool vertical = fitted.height() < wanted.height();
    const bool horizontal = fitted.width() < wanted.width() + (vertical ? bar : 0);
    if (vertical)
        fitted.setWidth(qMin(room.width(), wanted.width() + bar));
    if (horizontal)
        fitted.setHeight(qMin(room.height(), wanted.height() + bar));
    area->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(vertical || (horizontal && fitted.height() < wanted.height() + bar)
                                         ? Qt::ScrollBarAsNeeded
                                         : Qt::ScrollBarAlwaysOff);
    return fitted;
}

void keepWithinScreen(QWidget *window)
{
    const QRect client = window->geometry();
    const QPoint corner = cornerWithin(clientAreaAt(window, client.center()), client.topLeft(), client.size());
    if (corner != client.topLeft())
        window->setGeometry(QRect(corner, client.size()));
}

} // namespace

void keepOutOfTabChain(QScrollArea *area)
{
    // The body's own widgets take the focus, and the area scrolls to each; the area itself draws
    // nothing that would show it has the focus.
    area->setFocusPolicy(Qt::NoFocus);
}

QScrollArea *scrollInPlace(QWidget *body)
{
    QWidget *parent = body ? body->parentWidget() : nullptr;
    if (!parent || !parent->layout())
        return nullptr;
    auto *area = new QScrollArea(parent);
    area->setObjectName(body->objectName() + QStringLiteral("ScrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    keepOutOfTabChain(area);
    const std::unique_ptr<QLayoutItem> replaced(parent->layout()->replaceWidget(body, area));
    area->setWidget(body);
    return area;
}

void fitToTextsAndScreen(QWidget *window, QScrollArea *bodyArea)
{
    if (!window->layout())
        return;
    growWidgetsToTexts(window);
    widenPartsToComboBoxes(window);
    heightenFixedRowsToTexts(window);
    window->layout()->activate();
    if (fitFixedPartsToTexts(window))
        window->layout()->activate();
    const bool wrappedTextsGrew = heightenWrappedLabels(window);
    if (wrappedTextsGrew)
        window->layout()->activate();
    if (bodyArea && !bodyArea->widget())
        bodyArea = nullptr;
    QSize wanted = window->size();
    if (bodyArea)
        wanted += bodyExtra(bodyArea);
    wanted = layoutNeeds(window, wanted, wrappedTextsGrew);
    const QSize room = screenRoom(window);
    if (window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) {
        const QSize least = layoutNeeds(window, window->minimumSize(), wrappedTextsGrew);
        window->setMinimumSize(room.isEmpty() ? least : least.boundedTo(room));
        return;
    }
    window->setFixedSize(room.isEmpty() ? wanted : fitWithBars(wanted, room, bodyArea));
    keepWithinScreen(window);
}
