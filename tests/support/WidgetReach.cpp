#include "support/WidgetReach.h"

#include "support/TestScreen.h"

#include "foundation/widgets/TextRoom.h"

#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegion>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace {

QString rectText(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

QString cutOff(const QWidget *widget)
{
    if (!widget->isVisible())
        return widget->objectName() + QStringLiteral(" is not shown");
    const QRect inWindow(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    if (!widget->window()->rect().contains(inWindow))
        return widget->objectName() + QStringLiteral(" at ") + rectText(inWindow) + QStringLiteral(" lies outside its window ")
            + rectText(widget->window()->rect());
    const QRect seen = widget->visibleRegion().boundingRect();
    if (widget->visibleRegion() != QRegion(widget->rect()))
        return widget->objectName() + QStringLiteral(" shows only ") + rectText(seen) + QStringLiteral(" of ")
            + rectText(widget->rect());
    return QString();
}

QString unreachable(const QWidget *widget, QScrollArea *scrollArea)
{
    if (scrollArea && scrollArea->widget() && scrollArea->widget()->isAncestorOf(widget)) {
        // The whole widget (a field's own idea of its focus is its text cursor only), its top
        // left corner first where it is larger than the view.
        const QRect placed(widget->mapTo(scrollArea->widget(), QPoint(0, 0)), widget->size());
        scrollArea->ensureVisible(placed.right() + 1, placed.bottom() + 1, 0, 0);
        scrollArea->ensureVisible(placed.left(), placed.top(), 0, 0);
    }
    return cutOff(widget);
}

QString textCut(const QLabel *label)
{
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        if (label->height() < needed)
            return label->objectName() + QStringLiteral(" is %1 px high, its text needs %2").arg(label->height()).arg(needed);
        return QString();
    }
    const int needed = label->sizeHint().width();
    if (label->width() < needed)
        return label->objectName() + QStringLiteral(" is %1 px wide, its text needs %2").arg(label->width()).arg(needed);
    return QString();
}

QString textCut(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    // An icon's picture is drawn four pixels before the text.
    const int picture = button->icon().isNull() ? 0 : button->icon().actualSize(button->iconSize()).width() + 4;
    const int needed = picture + button->fontMetrics().horizontalAdvance(button->text());
    if (needed > room)
        return QStringLiteral("%1 leaves %2 px to its text \"%3\", which needs %4")
            .arg(button->objectName()).arg(room).arg(button->text()).arg(needed);
    return QString();
}

QString textCut(const QAbstractSpinBox *box)
{
    const QStringList texts = longestTexts(box);
    const QLineEdit *field = box->findChild<QLineEdit *>();
    if (!field)
        return box->objectName() + QStringLiteral(" has no field");
    // A line edit keeps two pixels beside its text on either side.
    const int room = field->contentsRect().width() - 4;
    for (const QString &text : texts) {
        const int needed = field->fontMetrics().horizontalAdvance(text);
        if (needed > room)
            return QStringLiteral("%1 leaves %2 px to \"%3\", which needs %4")
                .arg(box->objectName()).arg(room).arg(text).arg(needed);
    }
    return QString();
}

QString offScreen(const QWidget *window)
{
    const QRect area = TestScreen::availableArea(window);
    if (!area.contains(window->frameGeometry()))
        return window->objectName() + QStringLiteral(" at ") + rectText(window->frameGeometry())
            + QStringLiteral(" leaves the screen's area ") + rectText(area);
    return QString();
}
