#include "support/WidgetReach.h"

#include "support/DrawnText.h"
#include "support/TestScreen.h"
#include "support/XDesktop.h"

#include "foundation/widgets/ScreenSeam.h"


#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QApplication>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTextDocument>
#include <QWidget>

#include <cmath>

QRect partLetSeen(const QWidget *widget)
{
    QRect seen = widget->rect();
    for (const QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        seen &= QRect(widget->mapFrom(parent, QPoint(0, 0)), parent->size());
        if (parent->isWindow())
            break;
    }
    return seen;
}

namespace {

QString rectText(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QString nameOf(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// The text as drawn: without the mnemonic marks.
QString shownText(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The size a rich text takes in the font, at most `width` wide where it wraps.
QSize richTextSize(const QString &html, const QFont &font, int width, bool wraps)
{
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setHtml(html);
    if (wraps)
        document.setTextWidth(width);
    // Rounded as the label rounds the size it lays its text out in.
    return QSize(qRound(document.idealWidth()), qRound(document.size().height()));
}

// The sides on which the ink of a drawn text reaches beyond the room it is drawn in, and by how
// much; empty when the room holds all of it. Less than a pixel beyond is the antialiased edge of a
// glyph, the column or row of pixels it only partly covers: the glyph shows whole without it.
QString inkOutside(const QRectF &ink, const QRectF &room)
{
    constexpr qreal kAntialiasing = 1.0;
    QStringList sides;
    const auto side = [&sides](qreal beyond, const char *where) {
        if (beyond >= kAntialiasing)
            sides << QStringLiteral("%1 px %2").arg(beyond, 0, 'f', 1).arg(QLatin1String(where));
    };
    side(room.left() - ink.left(), "on the left");
    side(ink.right() - room.right(), "on the right");
    side(room.top() - ink.top(), "above");
    side(ink.bottom() - room.bottom(), "below");
    return sides.join(QStringLiteral(", "));
}

QString rectText(const QRectF &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x(), 0, 'f', 1).arg(rect.y(), 0, 'f', 1)
        .arg(rect.width(), 0, 'f', 1).arg(rect.height(), 0, 'f', 1);
}

// The texts a spin box shows at its ends, as it writes them itself (prefix, suffix and special
// value text included); its value is put back.
template <typename Box>
QStringList shownAtEnds(Box *box)
{
    const auto kept = box->value();
    QStringList texts;
    for (const auto value : {box->minimum(), box->maximum()}) {
        box->setValue(value);
        texts << box->text();
    }
    box->setValue(kept);
    return texts;
}

QStringList endTexts(QAbstractSpinBox *box)
{
    if (auto *whole = qobject_cast<QSpinBox *>(box))
        return shownAtEnds(whole);
    if (auto *real = qobject_cast<QDoubleSpinBox *>(box))
        return shownAtEnds(real);
    return {};
}

// The cursor's left edge in the field at the text's position, as the field draws it.
int drawnCursorAt(QLineEdit *field, int position)
{
    field->setCursorPosition(position);
    QPixmap canvas(field->size());
    field->render(&canvas);
    return field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
}

bool isShownText(const QWidget *widget)
{
    return widget->isVisible() && widget->width() > 0 && widget->height() > 0;
}

// The scroll area whose view holds the widget, the nearest one.
QScrollArea *scrollAreaHolding(const QWidget *widget)
{
    for (QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(parent)) {
            if (area->widget() && area->widget()->isAncestorOf(widget))
                return area;
        }
    }
    return nullptr;
}

// Where the area's body is larger than its view in a direction where no scroll bar shows to
// reach the rest: what lies beyond.
QStringList beyondView(const QScrollArea *area)
{
    QStringList faults;
    const QWidget *body = area->widget();
    if (!body)
        return faults;
    const QSize view = area->viewport()->size();
    const auto beyond = [&](int bodyLength, int viewLength, const QScrollBar *bar, const char *direction) {
        const int extra = bodyLength - viewLength;
        if (extra > 0 && (!bar->isVisible() || bar->maximum() < extra))
            faults << QStringLiteral("%1 holds a body of %2x%3 in a view of %4x%5, and no %6 scroll bar reaches "
                                     "its last %7 px")
                          .arg(nameOf(area)).arg(body->width()).arg(body->height()).arg(view.width())
                          .arg(view.height()).arg(QLatin1String(direction)).arg(extra);
    };
    beyond(body->height(), view.height(), area->verticalScrollBar(), "vertical");
    beyond(body->width(), view.width(), area->horizontalScrollBar(), "horizontal");
    return faults;
}

// Keeps the widget from painting itself (not the background its parent system draws for it)
// while it lives: the window drawn then shows what lies beneath the widget.
class PaintWithheld : public QObject
{
public:
    explicit PaintWithheld(QWidget *widget) : widget(widget) { widget->installEventFilter(this); }
    ~PaintWithheld() override { widget->removeEventFilter(this); }
    PaintWithheld(const PaintWithheld &) = delete;
    PaintWithheld &operator=(const PaintWithheld &) = delete;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return watched == widget && event->type() == QEvent::Paint;
    }

private:
    QWidget *widget;
};

// The rectangle the ink of the widget's texts covers, within the widget and its clips.
QRect inkOf(QWidget *widget)
{
    QRectF ink;
    for (const DrawnTextRun &run : drawnTexts(widget)) {
        QRectF room(widget->rect());
        if (!run.clip.isEmpty())
            room &= run.clip;
        ink |= run.ink & room;
    }
    return ink.toAlignedRect();
}

// Empty when the window shows every column of the widget's text ink that its parents let be
// seen; otherwise how many it shows and what paints over the first one it hides.
QString paintedOver(QWidget *window, QWidget *widget, const QString &text)
{
    const QPoint origin = widget->mapTo(window, QPoint(0, 0));
    const QRect area = (inkOf(widget) & partLetSeen(widget)).translated(origin) & window->rect();
    if (area.isEmpty())
        return QString();
    const QImage shown = window->grab(area).toImage();
    QPixmap beneathPicture;
    {
        const PaintWithheld withheld(widget);
        beneathPicture = window->grab(area);
    }
    // The widget drawn last, over all that lies beneath it: what the window shows where nothing
    // paints over it.
    QPixmap alonePicture = beneathPicture;
    {
        QPainter painter(&alonePicture);
        widget->render(&painter, origin - area.topLeft(), QRegion(), QWidget::DrawChildren);
    }
    const QImage beneath = beneathPicture.toImage();
    const QImage alone = alonePicture.toImage();
    if (shown.size() != alone.size())
        return nameOf(widget) + QStringLiteral(" could not be grabbed from its window");
    int inkColumns = 0;
    int shownColumns = 0;
    int firstHidden = -1;
    for (int x = 0; x < alone.width(); ++x) {
        bool ink = false;
        bool whole = true;
        for (int y = 0; y < alone.height(); ++y) {
            ink = ink || alone.pixel(x, y) != beneath.pixel(x, y);
            whole = whole && alone.pixel(x, y) == shown.pixel(x, y);
        }
        if (!ink)
            continue;
        ++inkColumns;
        if (whole)
            ++shownColumns;
        else if (firstHidden < 0)
            firstHidden = x;
    }
    if (shownColumns == inkColumns)
        return QString();
    const QPoint hidden(area.left() + firstHidden, area.center().y());
    const QWidget *over = window->childAt(hidden);
    return QString::fromLatin1("%1 shows %2 of the %3 ink columns of its text \"%4\" in the window: %5 paints "
                               "over it from x %6")
        .arg(nameOf(widget)).arg(shownColumns).arg(inkColumns).arg(text.left(60))
        .arg(over && over != widget ? nameOf(over) : QStringLiteral("another widget")).arg(hidden.x());
}

} // namespace

QString cutOff(const QWidget *widget)
{
    if (!widget->isVisible())
        return nameOf(widget) + QStringLiteral(" is not shown");
    const QRect inWindow(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    if (!widget->window()->rect().contains(inWindow))
        return nameOf(widget) + QStringLiteral(" at ") + rectText(inWindow) + QStringLiteral(" lies outside its window ")
            + rectText(widget->window()->rect());
    // Each parent shows only what lies within its own rectangle.
    QRect seen = widget->rect();
    for (const QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        seen &= QRect(widget->mapFrom(parent, QPoint(0, 0)), parent->size());
        if (parent->isWindow())
            break;
    }
    if (seen != widget->rect())
        return nameOf(widget) + QStringLiteral(" shows only ") + rectText(seen) + QStringLiteral(" of ")
            + rectText(widget->rect());
    return QString();
}

QString unreachable(const QWidget *widget, QScrollArea *scrollArea)
{
    if (scrollArea && scrollArea->widget() && scrollArea->widget()->isAncestorOf(widget)) {
        const QWidget *body = scrollArea->widget();
        const QRect placed(widget->mapTo(body, QPoint(0, 0)), widget->size());
        const QSize view = scrollArea->viewport()->size();
        // A widget larger than the view is seen a part at a time: it is within reach where it lies
        // in the body, the view is seen whole, and the bars reach every part of the body.
        if (placed.width() > view.width() || placed.height() > view.height()) {
            if (!body->rect().contains(placed))
                return nameOf(widget) + QStringLiteral(" at ") + rectText(placed) + QStringLiteral(" lies outside the body ")
                    + rectText(body->rect()) + QStringLiteral(" of ") + nameOf(scrollArea);
            const QStringList beyond = beyondView(scrollArea);
            if (!beyond.isEmpty())
                return beyond.join(QStringLiteral("; "));
            return cutOff(scrollArea->viewport());
        }
        // The whole widget in the view.
        scrollArea->ensureVisible(placed.right() + 1, placed.bottom() + 1, 0, 0);
        scrollArea->ensureVisible(placed.left(), placed.top(), 0, 0);
    }
    return cutOff(widget);
}

QString textCut(const QLabel *label)
{
    const QString text = label->text();
    if (text.isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
        return QString();
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    QSize needed;
    if (rich) {
        needed = richTextSize(text, label->font(), room.width(), label->wordWrap());
    } else {
        const QFontMetrics metrics(label->font());
        const int flags = Qt::TextShowMnemonic | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect bounds(0, 0, label->wordWrap() ? room.width() : QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        needed = metrics.boundingRect(bounds, flags, text).size();
    }
    if (needed.width() > room.width() || needed.height() > room.height())
        return QStringLiteral("%1 shows its text \"%2\" in %3x%4, which needs %5x%6")
            .arg(nameOf(label), text.left(60)).arg(room.width()).arg(room.height())
            .arg(needed.width()).arg(needed.height());
    if (label->wordWrap() && label->heightForWidth(label->width()) > label->height())
        return QStringLiteral("%1 is %2 px high for its text \"%3\", which needs %4 at its width %5")
            .arg(nameOf(label)).arg(label->height()).arg(text.left(60))
            .arg(label->heightForWidth(label->width())).arg(label->width());
    return QString();
}

QString textCut(const QAbstractButton *button)
{
    const QString text = shownText(button->text());
    if (text.isEmpty())
        return QString();
    // Where the style draws the text, ink and all: within the button and within what the painter
    // was told to keep to.
    const QVector<DrawnTextRun> runs = drawnTexts(const_cast<QAbstractButton *>(button));
    if (runs.isEmpty())
        return QStringLiteral("%1 draws nothing of its text \"%2\"").arg(nameOf(button), text);
    for (const DrawnTextRun &run : runs) {
        if (run.ink.isEmpty())
            continue;
        QRectF room(button->rect());
        if (!run.clip.isEmpty())
            room &= run.clip;
        const QString outside = inkOutside(run.ink, room);
        if (!outside.isEmpty())
            return QStringLiteral("%1 draws \"%2\" of its text \"%3\" with its ink at %4 in %5, which cuts it %6")
                .arg(nameOf(button), run.text, text, rectText(run.ink), rectText(room), outside);
    }
    // A check box or radio button keeps a line of its font beside its indicator.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement contents;
    if (qobject_cast<const QCheckBox *>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(button))
        contents = QStyle::SE_RadioButtonContents;
    else
        return QString();
    const QRect room = button->style()->subElementRect(contents, &option, button) & button->rect();
    const int line = QFontMetrics(button->font()).height();
    if (line > room.height())
        return QStringLiteral("%1 leaves %2 px high to its text \"%3\", which needs a line %4 px high")
            .arg(nameOf(button)).arg(room.height()).arg(text).arg(line);
    return QString();
}

QString textCut(QAbstractSpinBox *box)
{
    auto *field = box->findChild<QLineEdit *>();
    if (!field)
        return nameOf(box) + QStringLiteral(" has no field");
    const QString kept = field->text();
    const int keptCursor = field->cursorPosition();
    QString fault;
    {
        const QSignalBlocker blockBox(box);
        const QSignalBlocker blockField(field);
        const QFontMetrics metrics(field->font());
        for (const QString &text : endTexts(box)) {
            field->setText(text);
            const int start = drawnCursorAt(field, 0);
            const int end = drawnCursorAt(field, text.size());
            const int needed = metrics.horizontalAdvance(text);
            if (end - start < needed) {
                fault = QStringLiteral("%1 shows %2 px of \"%3\", which needs %4")
                            .arg(nameOf(box)).arg(end - start).arg(text).arg(needed);
                break;
            }
        }
        field->setText(kept);
        field->setCursorPosition(keptCursor);
    }
    return fault;
}

QString textCut(QLineEdit *field)
{
    const QString text = field->displayText();
    if (text.isEmpty() || field->isEnabled())
        return QString();
    // Where the field draws its text's start now, from the cursor it keeps, against where it draws
    // it with the cursor at the start; the cursor is put back where it was.
    const int kept = field->cursorPosition();
    const int start = drawnCursorAt(field, kept) - QFontMetrics(field->font()).horizontalAdvance(text.left(kept));
    const int first = drawnCursorAt(field, 0);
    drawnCursorAt(field, kept);
    if (start < first)
        return QStringLiteral("%1 shows \"%2\" from %3 px after its start, which a disabled field cannot be "
                              "scrolled to")
            .arg(nameOf(field), text.left(60)).arg(first - start);
    return QString();
}

QString textCut(const QComboBox *box)
{
    const QString text = box->currentText();
    if (text.isEmpty() || box->isEditable())
        return QString();
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.currentText = text;
    option.editable = false;
    option.frame = box->hasFrame();
    option.subControls = QStyle::SC_All;
    // The text is drawn a pixel in from either side of the field; under a style sheet without
    // padding, in the application's style's field, which may be the narrower.
    int room = QWIDGETSIZE_MAX;
    for (const QStyle *style : {box->style(), QApplication::style()})
        room = qMin(room, style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width() - 2);
    if (!box->itemIcon(box->currentIndex()).isNull())
        room -= box->iconSize().width() + 4;
    const int needed = QFontMetrics(box->font()).horizontalAdvance(text);
    if (needed > room)
        return QStringLiteral("%1 leaves %2 px to its text \"%3\", which needs %4")
            .arg(nameOf(box)).arg(room).arg(text).arg(needed);
    return QString();
}

QString textCut(const QTabBar *bar)
{
    for (int tab = 0; tab < bar->count(); ++tab) {
        if (!bar->isTabVisible(tab))
            continue;
        QStyleOptionTab option;
        option.initFrom(bar);
        option.rect = bar->tabRect(tab);
        option.text = bar->tabText(tab);
        option.shape = bar->shape();
        option.icon = bar->tabIcon(tab);
        option.iconSize = bar->iconSize();
        option.documentMode = bar->documentMode();
        if (!bar->rect().contains(option.rect))
            return QStringLiteral("the tab \"%1\" of %2 at %3 lies outside the bar %4")
                .arg(option.text, nameOf(bar), rectText(option.rect), rectText(bar->rect()));
        const QString text = shownText(option.text);
        if (text.isEmpty())
            continue;
        const int room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar).width();
        const int needed = QFontMetrics(bar->font()).horizontalAdvance(text);
        if (needed > room)
            return QStringLiteral("the tab \"%1\" of %2 leaves %3 px to its text, which needs %4")
                .arg(text, nameOf(bar)).arg(room).arg(needed);
    }
    return QString();
}

QString offScreen(const QWidget *window)
{
    const QRect area = TestScreen::availableArea(window);
    // On an X server with a window manager, the frame it has put; elsewhere the platform's or a
    // test's stand-in.
    const QRect framed = XDesktop::frameGeometry(window);
    const QRect frame = framed != window->geometry() ? framed : ScreenSeam::frameGeometry(window);
    if (!area.contains(frame))
        return nameOf(window) + QStringLiteral(" at ") + rectText(frame) + QStringLiteral(" leaves the screen's area ")
            + rectText(area);
    return QString();
}

QStringList textsCut(QWidget *window)
{
    QStringList faults;
    const auto note = [&faults](const QString &fault) {
        if (!fault.isEmpty())
            faults << fault;
    };
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!isShownText(label) || label->text().isEmpty())
            continue;
        note(textCut(label));
        note(unreachable(label, scrollAreaHolding(label)));
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (isShownText(button))
            note(textCut(button));
    }
    for (QAbstractSpinBox *box : window->findChildren<QAbstractSpinBox *>()) {
        if (isShownText(box))
            note(textCut(box));
    }
    for (QComboBox *box : window->findChildren<QComboBox *>()) {
        if (isShownText(box))
            note(textCut(box));
    }
    // The fields of spin boxes and list boxes are theirs.
    for (QLineEdit *field : window->findChildren<QLineEdit *>()) {
        const QWidget *owner = field->parentWidget();
        if (isShownText(field) && !qobject_cast<const QAbstractSpinBox *>(owner) && !qobject_cast<const QComboBox *>(owner))
            note(textCut(field));
    }
    for (QTabBar *bar : window->findChildren<QTabBar *>()) {
        if (isShownText(bar))
            note(textCut(bar));
    }
    return faults;
}

QStringList buttonsOutOfReach(QWidget *window)
{
    QStringList faults;
    QList<QWidget *> controls;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        controls << button;
    for (QAbstractSpinBox *box : window->findChildren<QAbstractSpinBox *>())
        controls << box;
    for (QComboBox *box : window->findChildren<QComboBox *>())
        controls << box;
    for (QWidget *control : controls) {
        // The buttons of a tab bar or a scroll bar are the bar's own business.
        if (!control->isVisible() || qobject_cast<QTabBar *>(control->parentWidget()))
            continue;
        const QString fault = unreachable(control, scrollAreaHolding(control));
        if (!fault.isEmpty())
            faults << fault;
    }
    return faults;
}

QStringList bodiesBeyondView(const QWidget *window)
{
    QStringList faults;
    for (const QScrollArea *area : window->findChildren<QScrollArea *>()) {
        if (area->isVisible())
            faults << beyondView(area);
    }
    return faults;
}

QStringList textsPaintedOver(QWidget *window)
{
    QStringList faults;
    const auto note = [&](QWidget *widget, const QString &text) {
        if (!isShownText(widget) || text.isEmpty())
            return;
        const QString fault = paintedOver(window, widget, text);
        if (!fault.isEmpty())
            faults << fault;
    };
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->pixmap(Qt::ReturnByValue).isNull())
            note(label, label->text());
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        note(button, shownText(button->text()));
    return faults;
}
