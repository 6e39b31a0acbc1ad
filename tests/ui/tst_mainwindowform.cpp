// Checks the generated main window form: every object by name, its sizes, states and static
// properties, the layout tree, the menus and actions, and an offscreen picture of the window.

#include "support/GeneratedForms.h"
#include "ui_VantrelMainWindow.h"

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QKeySequence>
#include <QLayout>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolBar>

#include <memory>

namespace {

// QWIDGETSIZE_MAX is the size Qt reports when no maximum is set. The model uses it for "unbounded"
// in either direction, so {Inf, 25} means a free width with a height held at 25.
constexpr int Inf = QWIDGETSIZE_MAX;

// What the form must create for one widget. `properties` maps Q_PROPERTY names to expected
// values; a few pseudo-properties are checked by hand: "font" ("Family size" set on the widget
// itself), "cursorShape" (a cursor set on the widget itself), "styleSheetHas" (a fragment of
// the widget's own style sheet) and "enabled" (true when absent).
struct ExpectedWidget {
    // Looked up by requireWidget, which accepts only a single match below the window. Names must
    // therefore be unique across the whole form, and they also serve as the data row tags.
    QString name;
    // Compared byte for byte with the metaObject's class name, so a subclass of the expected class
    // fails the row.
    QByteArray className;
    // Compared with minimumSize(); a default of {0, 0} means the form sets no minimum.
    QSize minimum;
    QSize maximum;
    QVariantMap properties;
};

// One layout the form must create. owner is the objectName of the widget the layout is installed
// on, and layouts() checks that it is that widget's top-level layout. items lists the layout's
// entries in order, each as describeItem() renders it.
struct ExpectedLayout {
    QString name;
    QString owner;
    QByteArray className;
    int spacing;
    // QMargins takes left, top, right, bottom, so {40, 0, 5, 0} is a 40-pixel left and 5-pixel
    // right indent. It is compared with contentsMargins().
    QMargins margins;
    QStringList items; // widget names, spacers described by describeSpacer()
};

// Pairs a scroll area with the widget it must scroll. studiesAreas() checks that the second is the
// area's widget() and that it starts with an empty layout.
struct ExpectedStudiesArea {
    QString area;
    QString content;
};

// The exact text describeSpacer() gives for a 20 by 14 spacer that grows sideways. Writing the
// constant into an items list expects such a spacer at that position.
const QString HSpacer = QStringLiteral("spacer 20x14 Expanding Minimum");
// The vertical counterpart: 20 by 40, Minimum across, Expanding down. Every items column in the
// model ends with it.
const QString VSpacer = QStringLiteral("spacer 20x40 Minimum Expanding");
// Class names as metaObject reports them; layouts() compares them exactly.
const QByteArray VBox = "QVBoxLayout";
const QByteArray HBox = "QHBoxLayout";
// All four margins zero, the setting most row and column layouts in the model use.
const QMargins NoMargins(0, 0, 0, 0);

// Turns a spacer into comparable text from its size hint and the key names of its two policies. A
// 20 by 40 spacer with Minimum across and Expanding down reads "spacer 20x40 Minimum Expanding",
// which is VSpacer.
QString describeSpacer(const QSpacerItem *spacer)
{
    // QSizePolicy::Policy is registered with the meta-object system, so valueToKey maps the
    // numeric policy to its enumerator name.
    const QMetaEnum policy = QMetaEnum::fromType<QSizePolicy::Policy>();
    // The first two arg() calls fill %1 and %2 with the hint's width and height. The two-string
    // arg() then fills %3 and %4 in one call.
    return QStringLiteral("spacer %1x%2 %3 %4")
        .arg(spacer->sizeHint().width())
        .arg(spacer->sizeHint().height())
        .arg(QLatin1String(policy.valueToKey(spacer->sizePolicy().horizontalPolicy())),
             QLatin1String(policy.valueToKey(spacer->sizePolicy().verticalPolicy())));
}

// Spacers are tested first, then widgets. Anything else is a nested layout and gets a fixed
// marker, so a model item list can only name widgets and spacers. Each nested layout is checked on
// its own owner widget instead.
QString describeItem(QLayoutItem *item)
{
    // spacerItem() is non-null only for spacer entries; widget items and layouts return null.
    if (QSpacerItem *spacer = item->spacerItem())
        return describeSpacer(spacer);
    if (QWidget *widget = item->widget())
        return widget->objectName();
    return QStringLiteral("<nested layout>");
}

// Enumerations and flags come back from QObject::property() as their own meta types.
int enumValue(const QVariant &value)
{
    // For a plain integer, toInt succeeds. For an enumeration or flag that does not convert, ok
    // stays false and the fallback below is used.
    bool ok = false;
    const int asInt = value.toInt(&ok);
    // The fallback reads the stored value's first int directly. It assumes the enumeration or flag
    // is held as an int-sized value at the start of the variant's data.
    return ok ? asInt : *static_cast<const int *>(value.constData());
}

// Takes base by value, so callers' maps are never changed. Keys from more overwrite equal keys in
// base. For example, pbProjetEskol merges iconButton (iconSize 14x15) with {iconSize 15x14} and
// ends up expecting 15x14.
QVariantMap merged(QVariantMap base, const QVariantMap &more)
{
    // Insertion replaces an existing key, so the right-hand map wins every clash.
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

// Expects layoutDirection set explicitly to left-to-right. The value is stored as int so
// compareProperty routes it through enumValue.
const QVariantMap Ltr{{QStringLiteral("layoutDirection"), int(Qt::LeftToRight)}};
// A pseudo-property. compareProperty also demands that the widget set its own cursor, so a
// pointing hand inherited from a parent would not pass.
const QVariantMap Hand{{QStringLiteral("cursorShape"), int(Qt::PointingHandCursor)}};

// The property set shared by the form's flat push buttons: never checked at start, not
// auto-default, flat. Only checkable and autoExclusive vary. widgets() compares isCheckable with
// the "checkable" key for push buttons, so a model entry without this set expects a non-checkable
// button.
QVariantMap flatButton(bool checkable, bool autoExclusive)
{
    return {{QStringLiteral("checkable"), checkable}, {QStringLiteral("checked"), false},
            {QStringLiteral("autoExclusive"), autoExclusive}, {QStringLiteral("autoDefault"), false},
            {QStringLiteral("flat"), true}};
}

// A pseudo-property checked against the widget's own font as "family points". font(12) expects the
// form's family at 12 points, set on the widget itself rather than inherited from the window's
// 10-point font.
QVariantMap font(int points)
{
    return {{QStringLiteral("font"), QStringLiteral("Lato %1").arg(points)}};
}

// Only a fragment of the widget's style sheet is pinned, so long sheets can change around it
// without failing the row.
QVariantMap styleHas(const QString &fragment)
{
    return {{QStringLiteral("styleSheetHas"), fragment}};
}

// Compares the whole styleSheet property. styleIs(QString()) therefore expects the form to leave
// the widget's own sheet empty.
QVariantMap styleIs(const QString &sheet)
{
    return {{QStringLiteral("styleSheet"), sheet}};
}

// Radio buttons in the form are expected left-to-right, unchecked and not auto-exclusive.
// QRadioButton is auto-exclusive by default, so the model expects the form to switch that off.
// exclusivity() relies on this when two title radios both stay checked.
QVariantMap radio(const QString &styleFragment)
{
    return merged(merged(Ltr, styleHas(styleFragment)),
                  {{QStringLiteral("checked"), false}, {QStringLiteral("autoExclusive"), false}});
}

// The expected form, written from the widget tree the window code relies on.
class FormModel
{
public:
    // Filling order fixes the order of the data rows: first the central column with its tab widget
    // and pages, then every study section of the first page.
    FormModel()
    {
        centralColumn();
        studySections();
    }

    // Every expected widget, in the order the model's helpers record them. treeHasNoStrayObjects
    // also uses these names as the set of allowed object names.
    QVector<ExpectedWidget> widgets;
    // Every expected layout. The items in each refer to names recorded in widgets or to spacer
    // texts.
    QVector<ExpectedLayout> layouts;
    // Filled by studiesArea(), one entry per scroll area of studies, for the studiesAreas data
    // rows.
    QVector<ExpectedStudiesArea> studiesAreas;
    // Tab pages in tab order. tabPages() compares the count and each page's objectName at its
    // index.
    QStringList tabPages{QStringLiteral("tab0_R"), QStringLiteral("tab1_E"), QStringLiteral("tab2_T"),
                         QStringLiteral("tab4_S"), QStringLiteral("tab5_A"), QStringLiteral("tab6_F")};

private:
    // Records one expected widget and returns its name. A call can then sit inside a layout's item
    // list, both recording the widget and placing it in the list. The defaults mean no minimum, no
    // maximum and no checked properties.
    QString widget(const QString &name, const QByteArray &className, QSize minimum = {0, 0},
                          QSize maximum = {Inf, Inf}, const QVariantMap &properties = {})
    {
        // Appended in call order, which becomes the row order of widgets_data.
        widgets.append({name, className, minimum, maximum, properties});
        // Returns the stored copy's name, the same text as the argument.
        return widgets.last().name;
    }

    // Records one expected layout. The names in items need not be recorded yet, since rows are
    // checked only after the model is complete.
    void layout(const QString &name, const QString &owner, const QByteArray &className, int spacing,
                const QMargins &margins, const QStringList &items)
    {
        layouts.append({name, owner, className, spacing, margins, items});
    }

    // The thin blue rule beside a section's items. It is exactly 2 pixels wide and at least
    // minimumHeight tall, with an exact colour sheet and empty text. Sections pass 160;
    // subsections and support blocks pass 60.
    QString ruleLabel(const QString &name, int minimumHeight)
    {
        // Width is held at 2 between minimum and maximum while the height is free above the
        // minimum.
        return widget(name, "QLabel", {2, minimumHeight}, {2, Inf},
                      merged(Ltr, merged(styleIs(QStringLiteral("background-color: rgb(0, 106,149);")),
                                         {{QStringLiteral("text"), QString()}})));
    }

    // The small tree toggle at the start of an entry: fixed 10 by 20, checkable but not exclusive,
    // flat, hand cursor, 14x15 icon. Its sheet names the disabled closed picture. extra is merged
    // last so callers can add or override keys, as the Chevron toggle does.
    QString viewToggle(const QString &name, const QVariantMap &extra = {})
    {
        return widget(name, "QPushButton", {10, 20}, {10, 20},
                      merged(merged(merged(flatButton(true, false), Hand),
                                    merged(styleHas(QStringLiteral("tree_close_D")),
                                           {{QStringLiteral("iconSize"), QSize(14, 15)}})),
                             extra));
    }

    // The launcher beside a toggle in two sizes. Small is at least 116 by 20 with a bold 10pt
    // fragment and a 10-point font. Large is at least 156 by 25 with a 12-point font and an empty
    // sheet. Both are checkable and auto-exclusive.
    QString launcher(const QString &name, bool small, const QVariantMap &extra = {})
    {
        // The small look pins only a sheet fragment; the large look demands an empty sheet.
        const QVariantMap look = small ? merged(font(10), styleHas(QStringLiteral("font: bold 10pt")))
                                       : merged(font(12), styleIs(QString()));
        // Only the height is capped (20 or 25), so launchers may widen with their row.
        return widget(name, "QPushButton", small ? QSize(116, 20) : QSize(156, 25),
                      {Inf, small ? 20 : 25}, merged(merged(flatButton(true, true), look), extra));
    }

    // One entry row: a plain container holding a toggle then a launcher with no spacing or
    // margins. Its minimum width is the launcher's plus the toggle's 10: 156 + 10 = 166 large, 116
    // + 10 = 126 small. both reaches toggle and launcher, toggleExtra only the toggle.
    QString entry(const QString &row, const QString &rowLayout, const QString &toggle,
                  const QString &launch, bool small = false, const QVariantMap &toggleExtra = {},
                  const QVariantMap &both = {})
    {
        // The row widget itself never receives both. For the disabled shell entry the row stays
        // enabled while its two buttons do not.
        widget(row, "QWidget", small ? QSize(126, 20) : QSize(166, 25), {Inf, small ? 20 : 25});
        // The toggle is built before the launcher inside the list, so widgets records them in that
        // order and the layout lists them left to right.
        layout(rowLayout, row, HBox, 0, NoMargins,
               {viewToggle(toggle, merged(both, toggleExtra)), launcher(launch, small, both)});
        // Returns the row's name so a section's item list can hold it.
        return row;
    }

    // The connection groups use the small size for every entry, with no extra properties.
    QString smallEntry(const QString &row, const QString &rowLayout, const QString &toggle,
                       const QString &launch)
    {
        return entry(row, rowLayout, toggle, launch, true);
    }

    // The content's initial geometry is not checked: the resizable area fits it to its viewport.
    QString studiesArea(const QString &area, int maximumHeight, const QString &content,
                        const QString &contentLayout, int leftMargin)
    {
        // No frame, horizontal bar always off, content resized with the area. Only the height is
        // capped per section: 93 for elements, 218 for bracing, 38 for the first wood group.
        widget(area, "QScrollArea", {0, 0}, {Inf, maximumHeight},
               {{QStringLiteral("frameShape"), int(QFrame::NoFrame)},
                {QStringLiteral("horizontalScrollBarPolicy"), int(Qt::ScrollBarAlwaysOff)},
                {QStringLiteral("widgetResizable"), true}});
        // The scrolled content is a plain widget with default sizes.
        widget(content, "QWidget");
        // The content's column starts with no items. Only the left margin differs: 10 in the
        // element section, 8 elsewhere.
        layout(contentLayout, content, VBox, 0, {leftMargin, 0, 0, 0}, {});
        // Lets studiesAreas() check the area and its content together on a shown window.
        studiesAreas.append({area, content});
        return area;
    }

    // The ten object names of one section, in aggregate order. Every brace list passed to
    // section() must give them in exactly this order, or names land in the wrong slots.
    struct SectionNames {
        QString section, layout, title, titleLayout, button, contents, contentsLayout, rule, items,
            itemsLayout;
    };

    // One study section: a section widget whose column holds a title row over a contents block.
    // The title row is a radio then a spacer, 15 pixels in. The contents row is the rule then an
    // items column, 40 in from the left and 5 from the right. narrow caps the contents width at
    // 215.
    QString section(const SectionNames &n, const QString &titleStyle, bool narrow, const QStringList &items)
    {
        // At least 219 by 32 and otherwise free; the title row has the same minimum.
        widget(n.section, "QWidget", {219, 32});
        layout(n.layout, n.section, VBox, 0, NoMargins, {n.title, n.contents});
        widget(n.title, "QWidget", {219, 32});
        layout(n.titleLayout, n.title, HBox, 3, {15, 0, 0, 0},
               {widget(n.button, "QRadioButton", {0, 21}, {Inf, Inf}, radio(titleStyle)), HSpacer});
        // Contents are at least 219 by 268. Narrow sections (project data, simple elements) also
        // cap them at 215 by 268, below the minimum width.
        widget(n.contents, "QWidget", {219, 268}, narrow ? QSize(215, 268) : QSize(Inf, Inf));
        // Spacing 6 between the rule and the items column, unlike the zero spacing of the
        // section's own column.
        layout(n.contentsLayout, n.contents, HBox, 6, {40, 0, 5, 0},
               {ruleLabel(n.rule, 160), widget(n.items, "QWidget")});
        // The items column takes the caller's list unchanged, spacer included when the caller
        // appends one.
        layout(n.itemsLayout, n.items, VBox, 0, NoMargins, items);
        return n.section;
    }

    // A stand-alone connection launcher at least 162 by 25, 12-point font, checkable and
    // auto-exclusive like large launchers.
    QString connexionButton(const QString &name)
    {
        return widget(name, "QPushButton", {162, 25}, {Inf, 25}, merged(font(12), flatButton(true, true)));
    }

    // A fixed 156 by 85 support block whose child names derive from prefix p. For p "wr3" the
    // title is "wr3_Appuis_l0_Title" and the buttons "wr3_Appuis_rb1_Art" and so on. blockStyle is
    // compared as the block's whole sheet.
    QString supportBlock(const QString &p, const QString &name, const QString &layoutName,
                         const QString &titleLayout, const QString &contentsLayout,
                         const QString &itemsLayout, const QVariantMap &blockStyle)
    {
        // 85 is the 25-pixel title plus the 60-pixel contents, stacked with spacing 0.
        widget(name, "QWidget", {156, 85}, {156, 85}, blockStyle);
        const QString title = p + QStringLiteral("_Appuis_l0_Title");
        const QString contents = p + QStringLiteral("_Appuis_l1_Contains");
        layout(layoutName, name, VBox, 0, NoMargins, {title, contents});
        widget(title, "QWidget", {156, 25}, {156, 25});
        layout(titleLayout, title, HBox, 6, NoMargins,
               {widget(p + QStringLiteral("_Appuis_l0_button"), "QRadioButton", {0, 0}, {Inf, Inf},
                       radio(QStringLiteral("font: 11pt"))),
                HSpacer});
        widget(contents, "QWidget", {156, 60}, {156, 60});
        const QString items = p + QStringLiteral("_Appuis_l1_Contains1");
        layout(contentsLayout, contents, HBox, 6, {25, 0, 5, 0},
               {ruleLabel(p + QStringLiteral("_Appuis_l1_Contains0"), 60), widget(items, "QWidget")});
        QStringList buttons;
        // Three support buttons, each at least 118 by 20. They are auto-exclusive but not
        // checkable, so widgets() expects isCheckable false.
        for (const char *kind : {"_Appuis_rb1_Art", "_Appuis_rb2_RH", "_Appuis_rb3_Enc"})
            buttons << widget(p + QLatin1String(kind), "QPushButton", {118, 20}, {Inf, 20},
                              merged(merged(font(10), styleHas(QStringLiteral("font: bold 10pt"))),
                                     flatButton(false, true)));
        // The vertical spacer is appended to buttons before the list is passed, so the column ends
        // with it.
        layout(itemsLayout, items, VBox, 0, NoMargins, buttons << VSpacer);
        return name;
    }

    // A fixed-width subsection of the connection section: a 166 by 25 title row over a fixed 166
    // by 193 contents block. The title holds a radio and a spacer. The contents hold a 60-pixel
    // rule and an items column indented 15.
    QString subsection(const QString &name, const QString &layoutName, const QString &title,
                       const QString &titleLayout, const QString &button, const QString &contents,
                       const QString &contentsLayout, const QString &rule, const QString &items,
                       const QString &itemsLayout, const QStringList &itemList)
    {
        // Only a minimum is set on the subsection itself, so it may grow past 166 wide.
        widget(name, "QWidget", {166, 25});
        layout(layoutName, name, VBox, 0, NoMargins, {title, contents});
        widget(title, "QWidget", {166, 25}, {166, 25});
        layout(titleLayout, title, HBox, 6, NoMargins,
               {widget(button, "QRadioButton", {0, 0}, {Inf, Inf}, radio(QStringLiteral("font: 11pt"))),
                HSpacer});
        widget(contents, "QWidget", {166, 193}, {166, 193});
        layout(contentsLayout, contents, HBox, 6, {15, 0, 0, 0}, {ruleLabel(rule, 60), widget(items, "QWidget")});
        layout(itemsLayout, items, VBox, 0, NoMargins, itemList);
        return name;
    }

    // The optional collapsible part of a group. An empty contents name means the group has a title
    // row only.
    struct GroupContents {
        QString contents, contentsLayout, items, itemsLayout;
        QStringList itemList;
    };

    // One connection group: a title row always, plus contents when contents.contents is non-empty.
    // The wood direct and plate groups pass none, so their column holds only the title. Title rows
    // use spacing 6 and the caller's margins and maximum.
    QString group(const QString &name, const QString &layoutName, const QString &title, QSize titleMaximum,
                  const QString &titleLayout, const QMargins &titleMargins, const QStringList &titleItems,
                  const GroupContents &contents = {})
    {
        widget(name, "QWidget", {143, 25});
        widget(title, "QWidget", {143, 25}, titleMaximum);
        layout(titleLayout, title, HBox, 6, titleMargins, titleItems);
        // A title-only group records no contents widget at all, so treeHasNoStrayObjects would
        // flag one if the form made it.
        if (contents.contents.isEmpty()) {
            layout(layoutName, name, VBox, 0, NoMargins, {title});
            return name;
        }
        layout(layoutName, name, VBox, 0, NoMargins, {title, contents.contents});
        // Contents are at least 143 by 118. The items column inside is indented 12 from the left
        // and 5 from the right.
        widget(contents.contents, "QWidget", {143, 118});
        layout(contents.contentsLayout, contents.contents, HBox, 6, {12, 0, 5, 0},
               {widget(contents.items, "QWidget")});
        layout(contents.itemsLayout, contents.items, VBox, 0, NoMargins, contents.itemList);
        return name;
    }

    // A group title radio with a caller-chosen minimum width: 143 for the notches group, 134 for
    // the steel groups.
    QString groupRadio(const QString &name, int minimumWidth, const QString &styleFragment)
    {
        return widget(name, "QRadioButton", {minimumWidth, 20}, {Inf, Inf}, radio(styleFragment));
    }

    // A group launcher at least 134 by 20, bold 10pt. It is auto-exclusive but not checkable,
    // unlike entry launchers.
    QString groupLauncher(const QString &name)
    {
        return widget(name, "QPushButton", {134, 20}, {Inf, 20},
                      merged(merged(font(10), styleHas(QStringLiteral("font: bold 10pt"))),
                             flatButton(false, true)));
    }

    // Builds everything outside the first tab's sections: separators, tab widget and pages, logo
    // button, progress label and message area.
    void centralColumn();
    void studySections();
    // Fills the given list with the connection section's items rather than returning it, replacing
    // whatever the list held.
    void connectionsSection(QStringList &items);
};

// The central column stacks, top to bottom: separator, tools area, separator, running-calculation
// area, communication area, trailing spacer. The three areas are named in the list before their
// widget() calls, so they appear as plain strings there.
void FormModel::centralColumn()
{
    // Both separators are flat push buttons painted with the blue sheet fragment, held at 2 pixels
    // high.
    const QVariantMap separator =
        merged(styleHas(QStringLiteral("background-color: rgb(0, 106,149)")), {{QStringLiteral("flat"), true}});
    // The central widget has only a minimum; fixedBarsKeepTheirHeight checks how its fixed
    // children share extra height.
    widget(QStringLiteral("centralWidget"), "QWidget", {290, 661});
    layout(QStringLiteral("verticalLayout"), QStringLiteral("centralWidget"), VBox, 0, NoMargins,
           {widget(QStringLiteral("w0_separator"), "QPushButton", {0, 2}, {Inf, 2}, separator),
            QStringLiteral("w1_softwares"),
            widget(QStringLiteral("w2_separator"), "QPushButton", {0, 2}, {Inf, 2}, separator),
            QStringLiteral("w3_calculencours"), QStringLiteral("w3_communication"), VSpacer});

    // The tools area is fixed at 290 by 510. Its row is the west-side tab widget, at least 260
    // wide, then a right strip at least 30 wide.
    widget(QStringLiteral("w1_softwares"), "QWidget", {290, 510}, {290, 510});
    layout(QStringLiteral("horizontalLayout_2"), QStringLiteral("w1_softwares"), HBox, 0, NoMargins,
           {widget(QStringLiteral("w1_Main"), "QTabWidget", {260, 510}, {Inf, Inf},
                   merged(merged(Ltr, styleHas(QStringLiteral("QTabBar::tab"))),
                          {{QStringLiteral("tabPosition"), int(QTabWidget::West)},
                           {QStringLiteral("iconSize"), QSize(65, 41)},
                           {QStringLiteral("elideMode"), int(Qt::ElideNone)},
                           {QStringLiteral("currentIndex"), 0}})),
            widget(QStringLiteral("w1_Right"), "QWidget", {30, 510})});
    // The right strip pushes the logo button down with a 20 by 197 spacer. Margins are 4 on the
    // left and 15 at the bottom.
    layout(QStringLiteral("verticalLayout_2"), QStringLiteral("w1_Right"), VBox, 0, {4, 0, 0, 15},
           {QStringLiteral("spacer 20x197 Minimum Expanding"),
            widget(QStringLiteral("vantrelAbout"), "QPushButton", {21, 175}, {21, 175},
                   merged(merged(Ltr, styleHas(QStringLiteral("border-image: url(:/Main/logo)"))),
                          {{QStringLiteral("iconSize"), QSize(30, 250)},
                           {QStringLiteral("shortcut"), QStringLiteral("F1")},
                           {QStringLiteral("flat"), true}}))});

    // The first page demands an exact empty sheet. Other pages carry no checked properties.
    widget(QStringLiteral("tab0_R"), "QWidget", {0, 0}, {Inf, Inf}, styleIs(QString()));
    widget(QStringLiteral("tab1_E"), "QWidget");
    // Shared by both export switches: white text as the exact sheet and unchecked.
    const QVariantMap checkBox = merged(styleIs(QStringLiteral("color: white;")), {{QStringLiteral("checked"), false}});
    // These switches sit on a page with no layout, so their geometry rectangles are checked
    // directly. tabPages() checks their creation order.
    widget(QStringLiteral("cbXESKOL"), "QCheckBox", {0, 0}, {Inf, Inf},
           merged(checkBox, {{QStringLiteral("geometry"), QRect(20, 40, 141, 17)},
                             {QStringLiteral("text"), QStringLiteral("getStudyInfo XESKOL")}}));
    widget(QStringLiteral("cbBTL"), "QCheckBox", {0, 0}, {Inf, Inf},
           merged(checkBox, {{QStringLiteral("geometry"), QRect(20, 20, 141, 17)},
                             {QStringLiteral("text"), QStringLiteral("getStudyInfo BTL")}}));
    // The remaining pages are plain widgets; tabPages() checks that they have neither layout nor
    // children.
    for (const char *page : {"tab2_T", "tab4_S", "tab5_A", "tab6_F"})
        widget(QLatin1String(page), "QWidget");

    // The running-calculation area can grow in width only; its height is held at 45.
    widget(QStringLiteral("w3_calculencours"), "QWidget", {290, 45}, {Inf, 45});
    // Spacing 6 with margins 3 left and 6 top. Its two labels keep rich text and fixed alignments,
    // and only the first wraps.
    layout(QStringLiteral("verticalLayout_11"), QStringLiteral("w3_calculencours"), VBox, 6, {3, 6, 0, 0},
           {widget(QStringLiteral("lbCalculEnCours"), "QLabel", {0, 25}, {Inf, 45},
                   merged(merged(font(9), styleHas(QStringLiteral("font: 9pt"))),
                          {{QStringLiteral("text"), QStringLiteral("Calcul en cours : Eléments simples > Chevrons")},
                           {QStringLiteral("textFormat"), int(Qt::RichText)},
                           {QStringLiteral("alignment"), int(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop)},
                           {QStringLiteral("wordWrap"), true}})),
            widget(QStringLiteral("lbAbort"), "QLabel", {0, 20}, {Inf, 20},
                   merged(merged(font(8), styleHas(QStringLiteral("font: 8pt"))),
                          {{QStringLiteral("text"), QString()},
                           {QStringLiteral("textFormat"), int(Qt::RichText)},
                           {QStringLiteral("alignment"), int(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter)},
                           {QStringLiteral("wordWrap"), false}}))});

    // The communication area is fixed at 290 by 160, holding the message view, a 4-pixel progress
    // bar without text, and a 22-pixel button row.
    widget(QStringLiteral("w3_communication"), "QWidget", {290, 160}, {290, 160});
    layout(QStringLiteral("verticalLayout_10"), QStringLiteral("w3_communication"), VBox, 0, {3, 3, 3, 0},
           {widget(QStringLiteral("lbApiExplain"), "QTextEdit", {274, 131}, {Inf, Inf},
                   merged(styleIs(QString()),
                          {{QStringLiteral("readOnly"), true},
                           {QStringLiteral("verticalScrollBarPolicy"), int(Qt::ScrollBarAsNeeded)},
                           {QStringLiteral("horizontalScrollBarPolicy"), int(Qt::ScrollBarAsNeeded)}})),
            widget(QStringLiteral("pbWorkInProgress"), "QProgressBar", {0, 4}, {Inf, 4},
                   {{QStringLiteral("value"), 0}, {QStringLiteral("textVisible"), false}}),
            widget(QStringLiteral("w3_communication_L3"), "QWidget", {0, 22}, {Inf, 22})});
    // Shared by the small icon buttons of the bottom row: hand cursor, 14x15 icon, not
    // auto-default, flat.
    const QVariantMap iconButton = merged(Hand, {{QStringLiteral("iconSize"), QSize(14, 15)},
                                                 {QStringLiteral("autoDefault"), false},
                                                 {QStringLiteral("flat"), true}});
    // Bottom row from left: project button, expanding spacer, delete button, underlined init link,
    // settings button.
    layout(QStringLiteral("horizontalLayout_14"), QStringLiteral("w3_communication_L3"), HBox, 0, NoMargins,
           {widget(QStringLiteral("pbProjetEskol"), "QPushButton", {0, 0}, {Inf, Inf},
                   merged(merged(iconButton, styleHas(QStringLiteral("Project_Dir_N"))),
                          {{QStringLiteral("iconSize"), QSize(15, 14)}})),
            QStringLiteral("spacer 40x20 Expanding Minimum"),
            widget(QStringLiteral("pbDeleteInit"), "QPushButton", {15, 15}, {15, 15},
                   merged(iconButton, styleHas(QStringLiteral("Delete_N")))),
            widget(QStringLiteral("pbInitEskol"), "QPushButton", {0, 0}, {Inf, Inf},
                   merged(merged(font(10), styleHas(QStringLiteral("text-decoration: underline"))),
                          merged(flatButton(false, true), {{QStringLiteral("text"), QStringLiteral("(vantrel init)")}}))),
            // The maximum width stays one pixel below the minimum width.
            widget(QStringLiteral("pbParam"), "QPushButton", {15, 15}, {14, 15},
                   merged(iconButton, styleHas(QStringLiteral("url(:/Main/Parametre_H)"))))});
}

// Builds the seven study sections of the first page in display order and stacks them in that
// page's column. The climatic section comes first, the connection section last.
void FormModel::studySections()
{
    // The bold 13pt fragment expected in most section title radios. Bracing passes a full sheet
    // instead.
    const QString title = QStringLiteral("font: bold 13pt");
    QStringList sections;

    // The project-data buttons: large, checkable, auto-exclusive and siblings in one column.
    // exclusivity() therefore sees one uncheck the other.
    QStringList climatic;
    for (const char *name : {"wr00_rb1_Project", "wr00_rb2_Climatic", "wr00_rb3_Print"})
        climatic << widget(QLatin1String(name), "QPushButton", {166, 25}, {Inf, 25},
                           merged(font(12), flatButton(true, true)));
    // climatic << VSpacer appends the spacer to climatic itself before section() receives it.
    sections << section({"wr00_Climatique", "verticalLayout_22", "wr00_l0_Title", "horizontalLayout_19",
                         "wr00_l0_button", "wr00_l1_Contains", "horizontalLayout_20", "wr00_l1_Contains0",
                         "wr00_l1_Contains1", "verticalLayout_23"},
                        title, true, climatic << VSpacer);

    // Only the Chevron toggle's sheet carries the unchecked-hover rule. autoExclusive is restated
    // false, the same value flatButton already gives.
    const QVariantMap firstToggle =
        merged(styleHas(QStringLiteral("QPushButton:unchecked:hover")), {{QStringLiteral("autoExclusive"), false}});
    // Seven element entries, then the studies area, then the spacer, in the narrow layout.
    sections << section(
        {"wr0_ElementSimple", "verticalLayout_3", "wr0_l0_Title", "horizontalLayout_4", "wr0_l0_button",
         "wr0_l1_Contains", "horizontalLayout", "wr0_l1_Contains0", "wr0_l1_Contains1", "verticalLayout_12"},
        title, true,
        {entry("widget0_rb1_Chevron", "horizontalLayout_31", "wr0_pb1_Chevron", "wr0_rb1_Chevron", false, firstToggle),
         entry("widget0_rb2_Pannes", "horizontalLayout_32", "wr0_pb2_Pannes", "wr0_rb2_Pannes"),
         entry("widget0_rb3_Arba", "horizontalLayout_33", "wr0_pb3_Arba", "wr0_rb3_Arba"),
         entry("widget0_rb4_Aretier", "horizontalLayout_34", "wr0_pb4_Aretier", "wr0_rb4_Aretier"),
         entry("widget0_rb5_Solives", "horizontalLayout_35", "wr0_pb5_Solives", "wr0_rb5_Solives"),
         entry("widget0_rb6_Poteaux", "horizontalLayout_36", "wr0_pb6_Poteaux", "wr0_rb6_Poteaux"),
         entry("widget0_rb7_Generique", "horizontalLayout_37", "wr0_pb7_Generique", "wr0_rb7_Generique"),
         studiesArea("wr0_studiesScrollArea", 93, "wr0_studiesContent", "verticalLayout_35", 10),
         VSpacer});

    // Trusses use the unbounded contents width and a 118-pixel studies area.
    sections << section(
        {"wr1_Fermes", "verticalLayout_4", "wr1_l0_Title", "horizontalLayout_5", "wr1_l0_button",
         "wr1_l1_Contains", "horizontalLayout_3", "wr1_l1_Contains0", "wr1_l1_Contains1", "verticalLayout_13"},
        title, false,
        {entry("widget1_rb1_DF", "horizontalLayout_38", "wr1_pb1_DF", "wr1_rb1_DF"),
         entry("widget1_rb2_FP", "horizontalLayout_39", "wr1_pb2_FP", "wr1_rb2_FP"),
         entry("widget1_rb3_FA", "horizontalLayout_40", "wr1_pb3_FA", "wr1_rb3_FA"),
         entry("widget1_rb4_FB", "horizontalLayout_41", "wr1_pb4_FB", "wr1_rb4_FB"),
         entry("widget1_rb5_FL", "horizontalLayout_42", "wr1_pb5_FL", "wr1_rb5_FL"),
         entry("widget1_rb6_FC", "horizontalLayout_43", "wr1_pb6_FC", "wr1_rb6_FC"),
         studiesArea("wr1_studiesScrollArea", 118, "wr1_studiesContent", "verticalLayout_36", 8),
         VSpacer});

    // The bracing title's hover and checked look changes only the colour.
    sections << section(
        {"wr2_Mob", "verticalLayout_6", "wr2_l0_Title", "horizontalLayout_6", "wr2_l0_button", "wr2_l1_Contains",
         "horizontalLayout_7", "wr2_l1_Contains0", "wr2_l1_Contains1", "verticalLayout_14"},
        QStringLiteral("QRadioButton:checked {\n\tcolor: rgb(0,106,149);\n}"), false,
        {entry("widget2_rb1_Paroi", "horizontalLayout_44", "wr2_pb1_Paroi", "wr2_rb1_Paroi"),
         entry("widget2_rb2_Ossature", "horizontalLayout_45", "wr2_pb2_Ossature", "wr2_rb2_Ossature"),
         studiesArea("wr2_studiesScrollArea", 218, "wr2_studiesContent", "verticalLayout_37", 8),
         VSpacer});

    // 2D structures add a connection launcher and a support block between the entries and the
    // studies area. The block's sheet must be empty.
    sections << section(
        {"wr3_Structures2D", "verticalLayout_7", "wr3_l0_Title", "horizontalLayout_8", "wr3_l0_button",
         "wr3_l1_Contains", "horizontalLayout_9", "wr3_l1_Contains0", "wr3_l1_Contains1", "verticalLayout_15"},
        title, false,
        {entry("widget3_rb1_Verticale", "horizontalLayout_46", "wr3_pb1_Verticale", "wr3_rb1_Verticale"),
         entry("widget3_rb2_Horizontale", "horizontalLayout_47", "wr3_pb2_Horizontale", "wr3_rb2_Horizontale"),
         entry("widget3_rb3_X", "horizontalLayout_48", "wr3_pb3_X", "wr3_rb3_X"),
         connexionButton("wr3_rb4_Connexion"),
         supportBlock("wr3", "wr3_rb5_Appuis", "verticalLayout_16", "horizontalLayout_15", "horizontalLayout_16",
                      "verticalLayout_17", styleIs(QString())),
         studiesArea("wr3_studiesScrollArea", 143, "wr3_studiesContent", "verticalLayout_38", 8),
         VSpacer});

    // Passed as both for the shell entry, so its toggle and launcher are expected disabled.
    // onlyTheBeamAndShellEntryIsDisabled checks that no other widget is.
    const QVariantMap disabled{{QStringLiteral("enabled"), false}};
    // The 3D support block differs from the 2D one only by its exact spacing sheet.
    sections << section(
        {"wr4_Structures3D", "verticalLayout_8", "wr4_l0_Title", "horizontalLayout_10", "wr4_l0_button",
         "wr4_l1_Contains", "horizontalLayout_11", "wr4_l1_Contains0", "wr4_l1_Contains1", "verticalLayout_18"},
        title, false,
        {entry("widget4_rb1_Standard", "horizontalLayout_49", "wr4_pb1_Standard", "wr4_rb1_Standard"),
         entry("widget4_rb2_Coques", "horizontalLayout_50", "wr4_pb2_Coques", "wr4_rb2_Coques", false, {}, disabled),
         connexionButton("wr4_rb3_Connexion"),
         supportBlock("wr4", "wr4_rb4_Appuis", "verticalLayout_19", "horizontalLayout_17", "horizontalLayout_18",
                      "verticalLayout_20", styleIs(QStringLiteral("spacing: 10px;"))),
         studiesArea("wr4_studiesScrollArea", 168, "wr4_studiesContent", "verticalLayout_39", 8),
         VSpacer});

    // Filled in place with the wrapper widget's name and a trailing spacer, becoming the last
    // section's items.
    QStringList connections;
    connectionsSection(connections);
    sections << section(
        {"wr5_Assemblages", "verticalLayout_9", "wr5_l0_Title", "horizontalLayout_12", "wr5_l0_button",
         "wr5_l1_Contains", "horizontalLayout_13", "wr5_l1_Contains0", "wr5_l1_Contains1", "verticalLayout_21"},
        title, false, connections);

    // The first page's column holds the seven section names in order, with 10 pixels above and 8
    // below.
    layout(QStringLiteral("verticalLayout_5"), QStringLiteral("tab0_R"), VBox, 0, {0, 10, 0, 8}, sections);
}

// Builds the connection section's tree: a wood subsection of three groups plus a studies area, a
// steel subsection of three groups, and a copy button. All of it is wrapped in one column widget.
void FormModel::connectionsSection(QStringList &items)
{
    // Fragment expected in the steel group title radios; the wood notches radio carries a picture
    // path fragment instead.
    const QString smallRadio = QStringLiteral("font: 10pt");
    // The notches group: a 143-wide title radio and spacer, then four small entries and a 38-pixel
    // studies area in its contents.
    const QString wood1 = group(
        "wr5_rb1_Wood_1", "verticalLayout_40", "wr5_rb1_Wood_1_l0_Title", {Inf, Inf}, "horizontalLayout_51",
        NoMargins, {groupRadio("wr5_rb1_Entailles", 143, QStringLiteral("url(:/Main/Plus_D)")), HSpacer},
        {"wr5_rb1_Wood_1_l1_Contains", "horizontalLayout_52", "wr5_Wood_l1_Contains1_2", "verticalLayout_41",
         {smallEntry("widget5_rb1_Gash1_ArbaEntrait", "horizontalLayout_59", "wr5_pb1_Gash_ArbaEntrait",
                     "wr5_rb1_Gash_ArbaEntrait"),
          smallEntry("widget5_rb1_Gash2_CFArbaEntrait", "horizontalLayout_58", "wr5_pb1_Gash_CFArbaEntrait",
                     "wr5_rb1_Gash_CFArbaEntrait"),
          smallEntry("widget5_rb1_Gash3_ArbaPoincon", "horizontalLayout_60", "wr5_pb1_Gash_ArbaPoincon",
                     "wr5_rb1_Gash_ArbaPoincon"),
          smallEntry("widget5_rb1_Gash4_CFPoincon", "horizontalLayout_61", "wr5_pb1_Gash_CFPoincon",
                     "wr5_rb1_Gash_CFPoincon"),
          studiesArea("wr5_Wood1_studiesScrollArea", 38, "wr5_Wood1_studiesContent", "verticalLayout_43", 8),
          VSpacer}});
    // Title-only group whose row is a toggle, a small launcher and a spacer. It is capped at 25
    // high and indented 4.
    const QString wood2 = group("wr5_rb1_Wood_2", "verticalLayout_42", "wr5_rb1_Wood_2_l0_Title", {Inf, 25},
                                "horizontalLayout_53", {4, 0, 0, 0},
                                {viewToggle("wr5_pb2_Directs"), launcher("wr5_rb2_Directs", true), HSpacer});
    const QString wood3 = group("wr5_rb1_Wood_3", "verticalLayout_46", "wr5_rb1_Wood_3_l0_Title", {Inf, 25},
                                "horizontalLayout_54", {4, 0, 0, 0},
                                {viewToggle("wr5_pb3_Plates"), launcher("wr5_rb3_Plates", true), HSpacer});
    // This studies area belongs to the wood subsection itself, below its three groups, not to a
    // group.
    const QString woodArea =
        studiesArea("wr5_studiesScrollArea", 118, "wr5_studiesContent", "verticalLayout_44", 8);
    // Subsection items are the three groups, the area and a spacer, in that order.
    const QString wood = subsection("wr5_rb1_Wood", "verticalLayout_25", "wr5_Wood_l0_Title", "horizontalLayout_21",
                                    "wr5_Wood_l0_button", "wr5_Wood_l1_Contains", "horizontalLayout_22",
                                    "wr5_Wood_l1_Contains0", "wr5_Wood_l1_Contains1", "verticalLayout_26",
                                    {wood1, wood2, wood3, woodArea, VSpacer});

    // Beam-column group: title row holds a 134-wide radio, a non-checkable launcher and a spacer.
    // Its contents hold two small entries and a 78-pixel area.
    const QString steel1 = group(
        "wr5_rb2_Steel_1", "verticalLayout_33", "wr5_rb2_Steel_1_l0_Title", {Inf, Inf}, "horizontalLayout_29",
        NoMargins, {groupRadio("wr5_rb4_PoutrePoteau", 134, smallRadio), groupLauncher("wr5_pb4_PoutrePoteau"), HSpacer},
        {"wr5_rb2_Steel_1_l1_Contains", "horizontalLayout_30", "wr5_Steels_l1_Contains1_4", "verticalLayout_34",
         {smallEntry("widget5_rb4_PoutrePoteau_Plates", "horizontalLayout_57", "wr5_pb4_PoutrePoteau_Plates",
                     "wr5_rb4_PoutrePoteau_Plates"),
          smallEntry("widget5_rb4_PoutrePoteau_Cleats", "horizontalLayout_73", "wr5_pb4_PoutrePoteau_Cleats",
                     "wr5_rb4_PoutrePoteau_Cleats"),
          studiesArea("wr5_steel1_studiesScrollArea", 78, "wr5_steel1_studiesContent", "verticalLayout_49", 8),
          VSpacer}});
    // Beam-beam group: three small entries and a 58-pixel area.
    const QString steel2 = group(
        "wr5_rb2_Steel_2", "verticalLayout_31", "wr5_rb2_Steel_2_l0_Title", {Inf, Inf}, "horizontalLayout_27",
        NoMargins, {groupRadio("wr5_rb5_PoutrePoutre", 134, smallRadio), groupLauncher("wr5_pb5_PoutrePoutre"), HSpacer},
        {"wr5_rb2_Steel_2_l1_Contains", "horizontalLayout_28", "wr5_Steels_l1_Contains1_3", "verticalLayout_32",
         {smallEntry("widget5_rb5_PoutrePoutre_Plates", "horizontalLayout_74", "wr5_pb5_PoutrePoutre_Plates",
                     "wr5_rb5_PoutrePoutre_Plates"),
          smallEntry("widget5_rb5_PoutrePoutre_Splices", "horizontalLayout_75", "wr5_pb5_PoutrePoutre_Splices",
                     "wr5_rb5_PoutrePoutre_Splices"),
          smallEntry("widget5_rb5_PoutrePoutre_Cleats", "horizontalLayout_76", "wr5_pb5_PoutrePoutre_Cleats",
                     "wr5_rb5_PoutrePoutre_Cleats"),
          studiesArea("wr5_steel2_studiesScrollArea", 58, "wr5_steel2_studiesContent", "verticalLayout_50", 8),
          VSpacer}});
    // Column-base group: title radio without a launcher, two small entries, 78-pixel area.
    const QString steel3 = group(
        "wr5_rb2_Steel_3", "verticalLayout_29", "wr5_rb2_Steel_3_l0_Title", {Inf, Inf}, "horizontalLayout_25",
        NoMargins, {groupRadio("wr5_rb6_PiedsPoteau", 134, smallRadio), HSpacer},
        {"wr5_rb2_Steel_3_l1_Contains", "horizontalLayout_26", "wr5_Steels_l1_Contains1_2", "verticalLayout_30",
         {smallEntry("widget5_rb6_PiedsPoteau_Art", "horizontalLayout_77", "wr5_pb6_PiedsPoteau_Art",
                     "wr5_rb6_PiedsPoteau_Art"),
          smallEntry("widget5_rb6_PiedsPoteau_Enc", "horizontalLayout_78", "wr5_pb6_PiedsPoteau_Enc",
                     "wr5_rb6_PiedsPoteau_Enc"),
          studiesArea("wr5_steel3_studiesScrollArea", 78, "wr5_steel3_studiesContent", "verticalLayout_51", 8),
          VSpacer}});
    const QString steel = subsection("wr5_rb2_Steel", "verticalLayout_27", "wr5_Steel_l0_Title", "horizontalLayout_23",
                                     "wr5_Steel_l0_button", "wr5_Steel_l1_Contains", "horizontalLayout_24",
                                     "wr5_Steel_l1_Contains0", "wr5_Steels_l1_Contains1", "verticalLayout_28",
                                     {steel1, steel2, steel3, VSpacer});

    // A large launcher that is not checkable, with the spacing sheet and a 16x15 icon.
    const QString copy = widget("wr5_rb3_CopyPaste", "QPushButton", {162, 25}, {Inf, 25},
                                merged(merged(font(12), styleIs(QStringLiteral("spacing: 10px;"))),
                                       merged(flatButton(false, true), {{QStringLiteral("iconSize"), QSize(16, 15)}})));
    widget("wr5_l1_Contains1_2", "QWidget");
    // The wrapper column stacks wood, steel, copy button and spacer.
    layout("verticalLayout_24", "wr5_l1_Contains1_2", VBox, 0, NoMargins, {wood, steel, copy, VSpacer});
    // Overwrites items, so whatever the caller's list held is discarded.
    items = QStringList{QStringLiteral("wr5_l1_Contains1_2"), VSpacer};
}

// Searches all descendants by object name. It returns null unless exactly one matches, so a
// duplicate name reads as a missing widget.
QWidget *requireWidget(QMainWindow &window, const QString &name)
{
    const QList<QWidget *> found = window.findChildren<QWidget *>(name);
    // found.first() is only reached when the list has exactly one entry.
    return found.size() == 1 ? found.first() : nullptr;
}

// One menu: parent is the objectName of its QObject parent, entries the names describeAction()
// gives its actions, in order.
struct ExpectedMenu {
    QString name;
    QString parent;
    QStringList entries; // action or submenu names, "-" for a separator
};

// Built once on first use. For each parent, the order of rows here is the expected creation order
// of its submenus, which menus() compares against.
const QVector<ExpectedMenu> &expectedMenus()
{
    static const QVector<ExpectedMenu> menus{
        {"menuFichier", "menuBar",
         {"actionProjetEskol", "menuEskolProjet", "-", "actionInitEskol", "actionInitResult", "-", "menuTest",
          "actionInitVantrel", "-", "actionQuit"}},
        {"menuTest", "menuFichier",
         {"actionTrialRafter", "actionTrialPurlin", "actionTrialBracing", "actionTrialEtecto2D",
          "actionTrialEtecto3D"}},
        {"menuEskolProjet", "menuFichier", {"actionOpenEskol", "actionOpenEskolStandAlone", "-", "actionResetEskol"}},
        {"menuPreference", "menuBar", {"menuLangue", "-", "actionProjectData", "-", "actionParam"}},
        {"menuLangue", "menuPreference",
         {"actionGerman", "actionEnglish", "actionFrench", "actionItalian", "-", "actionSylvor"}},
        {"menuAide", "menuBar",
         {"actionManualPDF", "actionVideoHelp", "actionVideoTutorials", "-", "actionNews", "-",
          "actionSearchUpdate", "-", "actionvantrelAbout"}},
    };
    return menus;
}

// Separators first, since they carry no menu. Submenu actions are named by their menu's
// objectName, and plain actions by their own name.
QString describeAction(const QAction *action)
{
    if (action->isSeparator())
        return QStringLiteral("-");
    if (action->menu())
        return action->menu()->objectName();
    return action->objectName();
}

// Keeps the actions' order, so menus() also checks entry order and separator positions.
QStringList describeActions(const QList<QAction *> &actions)
{
    QStringList out;
    for (const QAction *action : actions)
        out << describeAction(action);
    return out;
}

// Every action in creation order.
const QStringList actionNames{
    "actionSearchUpdate", "actionvantrelAbout", "actionParam", "actionFrench", "actionEnglish",
    "actionItalian", "actionGerman", "actionProjetEskol", "actionQuit", "actionUpdate", "actionManualPDF",
    "actionTrialRafter", "actionTrialPurlin", "actionTrialEtecto2D", "actionTrialEtecto3D",
    "actionTrialBracing", "actionInitResult", "actionInitEskol", "actionNews", "actionOpenEskol",
    "actionResetEskol", "actionProjectData", "actionSylvor", "actionVideoTutorials", "actionInitVantrel",
    "actionOpenEskolStandAlone", "actionVideoHelp"};

// A window with the form built on it, optionally shown.
struct BuiltForm {
    // Builds the form on window through setUpForm. When show is set, it waits until the window is
    // exposed so geometry and painting have settled. A failing QVERIFY here only leaves the
    // constructor; the failure still marks the running test.
    explicit BuiltForm(bool show = false)
    {
        setUpForm(ui, &window);
        if (show) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
    }
    // Declared before ui, so the window exists by the time the constructor body builds the form on
    // it.
    QMainWindow window;
    // Named access to the objects the form created on window.
    Ui_VantrelMainWindowClass ui;
};

// Shows only the contents block of one study section, as the window does when the user opens it.
void openOnlySection(BuiltForm &built, const QString &section)
{
    // Matches only section contents such as "wr0_l1_Contains" or "wr00_l1_Contains". It misses
    // "wr5_Wood_l1_Contains" (extra part) and "wr0_l1_Contains0" (trailing digit).
    const QRegularExpression contentsBlock(QStringLiteral("^wr\\d+_l1_Contains$"));
    // With section "wr4", only wr4_l1_Contains stays visible and every other section's block is
    // hidden.
    for (QWidget *contents : built.ui.tab0_R->findChildren<QWidget *>(contentsBlock))
        contents->setVisible(contents->objectName() == section + QLatin1String("_l1_Contains"));
}

// Compares one expected property (or pseudo-property, see ExpectedWidget) of a widget.
void compareProperty(const QWidget *widget, const QString &key, const QVariant &expected)
{
    // widgets() checks isEnabled for every row, defaulting to true when the key is absent.
    if (key == QLatin1String("enabled"))
        return; // checked for every widget
    if (key == QLatin1String("font")) {
        // Requires a font set on the widget itself, so the window's inherited font cannot satisfy
        // the row.
        QVERIFY2(widget->testAttribute(Qt::WA_SetFont), "no font of its own");
        // Compares "family points", the form font(points) writes.
        QCOMPARE(QStringLiteral("%1 %2").arg(widget->font().family()).arg(widget->font().pointSize()),
                 expected.toString());
    } else if (key == QLatin1String("cursorShape")) {
        // As with the font, an inherited cursor does not count.
        QVERIFY2(widget->testAttribute(Qt::WA_SetCursor), "no cursor of its own");
        QCOMPARE(int(widget->cursor().shape()), expected.toInt());
    } else if (key == QLatin1String("styleSheetHas")) {
        // On failure the widget's whole sheet is printed to show what it holds.
        QVERIFY2(widget->styleSheet().contains(expected.toString()), qPrintable(widget->styleSheet()));
    } else {
        // Any other key is read as a Q_PROPERTY by name.
        const QVariant actual = widget->property(key.toLatin1().constData());
        // An invalid result means the widget has no such property, so a misspelt model key fails
        // here.
        QVERIFY2(actual.isValid(), qPrintable(key));
        // Bool and int expectations are compared by value. Model ints stand for enumerations and
        // flags and go through enumValue.
        if (expected.userType() == QMetaType::Bool)
            QCOMPARE(actual.toBool(), expected.toBool());
        else if (expected.userType() == QMetaType::Int)
            QCOMPARE(enumValue(actual), expected.toInt());
        else if (actual.userType() == QMetaType::QKeySequence)
            QCOMPARE(actual.value<QKeySequence>().toString(), expected.toString());
        else
            QCOMPARE(actual, expected);
    }
}

// The centre of widget in window coordinates, used to sample a grab of the whole window at that
// widget's place.
QPoint pointIn(const QWidget *widget, const QWidget *window)
{
    return widget->mapTo(window, widget->rect().center());
}

} // namespace

Q_DECLARE_METATYPE(QMargins)

class TestMainWindowForm : public QObject
{
    Q_OBJECT

private slots:
    // Builds one shared, unshown form for the read-only checks. Tests that click, show or resize
    // build their own BuiltForm.
    void initTestCase();
    void cleanupTestCase();

    void widgets_data();
    void widgets();
    void layouts_data();
    void layouts();
    void treeHasNoStrayObjects();
    void onlyTheBeamAndShellEntryIsDisabled();

    void window();
    void windowNameIsKeptWhenSet_data();
    void windowNameIsKeptWhenSet();
    void tabPages();
    void messageViewStartsEmpty();

    void menus_data();
    void menus();
    void actions_data();
    void actions();
    void quitClosesWindow();
    void updateActionIsNowhere();

    void studiesAreas_data();
    void studiesAreas();
    void exclusivity_data();
    void exclusivity();
    void fixedBarsKeepTheirHeight_data();
    void fixedBarsKeepTheirHeight();
    void viewTogglePictures_data();
    void viewTogglePictures();
    void rendersOffscreen();
    void rendersSectionPreview_data();
    void rendersSectionPreview();

private:
    // Built with the test object before any data function runs. It holds only names and values, no
    // widgets.
    FormModel model;
    // Created in initTestCase once the application exists and destroyed in cleanupTestCase.
    std::unique_ptr<BuiltForm> form;
};

void TestMainWindowForm::initTestCase()
{
    // Left unshown, so sizes are those the form sets rather than those a layout pass would give.
    form = std::make_unique<BuiltForm>();
    // Style sheets settle fonts and sizes when a widget is polished, as the first show does.
    form->window.ensurePolished();
}

void TestMainWindowForm::cleanupTestCase()
{
    form.reset();
}

// One row per model widget, tagged with its object name.
void TestMainWindowForm::widgets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");
    QTest::addColumn<QVariantMap>("properties");
    for (const ExpectedWidget &item : model.widgets)
        QTest::newRow(qPrintable(item.name)) << item.name << item.className << item.minimum << item.maximum
                                             << item.properties;
}

void TestMainWindowForm::widgets()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, className);
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    QFETCH(QVariantMap, properties);

    // Missing and duplicated names fail the same way.
    QWidget *widget = requireWidget(form->window, name);
    QVERIFY2(widget, "missing or not unique");
    QCOMPARE(QByteArray(widget->metaObject()->className()), className);
    QCOMPARE(widget->minimumSize(), minimum);
    QCOMPARE(widget->maximumSize(), maximum);
    // isEnabled also turns false under a disabled parent, so this row fails if a container is
    // disabled above an expected enabled widget.
    QCOMPARE(widget->isEnabled(), properties.value(QStringLiteral("enabled"), true).toBool());
    // Nothing is hidden by the form; only the tab widget hides the pages it does not show.
    QVERIFY(!widget->isHidden() || form->ui.w1_Main->indexOf(widget) > 0);

    // Properties are checked in key order.
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        compareProperty(widget, it.key(), it.value());
        // A failed check inside compareProperty only returns from that helper, so the loop stops
        // here to report the first mismatch alone.
        if (QTest::currentTestFailed())
            return;
    }
    // Buttons that are not told to be checkable stay plain buttons; none starts checked.
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        // Whatever the model expects, no button of the form may start checked.
        QVERIFY(!button->isChecked());
        // Radio buttons and check boxes are checkable by nature, so only push buttons are held to
        // the "checkable" key.
        if (!qobject_cast<QRadioButton *>(widget) && !qobject_cast<QCheckBox *>(widget))
            QCOMPARE(button->isCheckable(), properties.value(QStringLiteral("checkable"), false).toBool());
    }
}

// One row per model layout, tagged with its name.
void TestMainWindowForm::layouts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<QStringList>("items");
    for (const ExpectedLayout &item : model.layouts)
        QTest::newRow(qPrintable(item.name))
            << item.name << item.owner << item.className << item.spacing << item.margins << item.items;
}

void TestMainWindowForm::layouts()
{
    QFETCH(QString, name);
    QFETCH(QString, owner);
    QFETCH(QByteArray, className);
    QFETCH(int, spacing);
    QFETCH(QMargins, margins);
    QFETCH(QStringList, items);

    // Layouts are QObject children of their widget, so a recursive search of the window finds them
    // by name.
    const QList<QLayout *> found = form->window.findChildren<QLayout *>(name);
    QCOMPARE(found.size(), 1);
    QLayout *layout = found.first();
    QCOMPARE(QByteArray(layout->metaObject()->className()), className);
    // A layout without a parent widget would be nested inside another layout; every model layout
    // must own its widget.
    QVERIFY(layout->parentWidget());
    QCOMPARE(layout->parentWidget()->objectName(), owner);
    // Being the widget's top-level layout distinguishes it from a layout nested within that
    // widget.
    QCOMPARE(layout->parentWidget()->layout(), layout);
    QCOMPARE(layout->spacing(), spacing);
    QCOMPARE(layout->contentsMargins(), margins);

    QStringList actual;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        actual << describeItem(item);
        // Adding a widget to a layout reparents it to the layout's widget. A child elsewhere shows
        // the layout holds a widget it does not own.
        if (QWidget *child = item->widget())
            QCOMPARE(child->parentWidget(), layout->parentWidget());
        // Every item sits with stretch 0 and the default alignment.
        QCOMPARE(int(item->alignment()), 0);
        // Only box layouts carry per-item stretch.
        if (auto *box = qobject_cast<QBoxLayout *>(layout))
            QCOMPARE(box->stretch(i), 0);
    }
    // Order matters: items must match the model's list position by position.
    QCOMPARE(actual, items);
}

// Every named object below the window is one the form is meant to create, and every object it
// is meant to create exists. Qt's own helpers (the "qt_" parts of tab widgets and scroll areas,
// the tab bar's scroll buttons, the main window's layout) are left aside.
void TestMainWindowForm::treeHasNoStrayObjects()
{
    // Every name the form may create: actions, model widgets and layouts, menus and the menu bar.
    QStringList expected = actionNames;
    for (const ExpectedWidget &item : model.widgets)
        expected << item.name;
    for (const ExpectedLayout &item : model.layouts)
        expected << item.name;
    for (const ExpectedMenu &item : expectedMenus())
        expected << item.name;
    expected << QStringLiteral("menuBar");

    QStringList actual;
    // All descendants, at any depth. Unnamed objects are skipped below.
    for (const QObject *object : form->window.findChildren<QObject *>()) {
        const QString name = object->objectName();
        // Children of a tab bar are its scroll buttons; the window's own layout belongs to
        // QMainWindow.
        const bool qtHelper = name.startsWith(QLatin1String("qt_")) || qobject_cast<QTabBar *>(object->parent())
                              || object == form->window.layout();
        if (!name.isEmpty() && !qtHelper)
            actual << name;
    }
    // Both lists are sorted so only the set of names is compared, not the order of creation.
    expected.sort();
    actual.sort();
    QCOMPARE(actual, expected);
    // removeDuplicates returns how many it removed. With actual equal to expected, zero also
    // proves the model names nothing twice.
    QCOMPARE(actual.removeDuplicates(), 0);
}

// Collects every widget that reports disabled, inherited state included. So a disabled container
// anywhere would add all its children to the list.
void TestMainWindowForm::onlyTheBeamAndShellEntryIsDisabled()
{
    QStringList disabled;
    for (const QWidget *widget : form->window.findChildren<QWidget *>())
        if (!widget->isEnabled())
            disabled << widget->objectName();
    disabled.sort();
    // Only the shell entry's toggle and launcher, sorted by name.
    QCOMPARE(disabled, (QStringList{"wr4_pb2_Coques", "wr4_rb2_Coques"}));
}

void TestMainWindowForm::window()
{
    QMainWindow &window = form->window;
    QCOMPARE(window.objectName(), QStringLiteral("VantrelMainWindowClass"));
    // Initial size 298 by 759 above a 290 by 740 minimum. fixedBarsKeepTheirHeight resizes between
    // these and beyond.
    QCOMPARE(window.size(), QSize(298, 759));
    QCOMPARE(window.minimumSize(), QSize(290, 740));
    QCOMPARE(window.font().family(), QStringLiteral("Lato"));
    QCOMPARE(window.font().pointSize(), 10);
    QCOMPARE(window.windowTitle(), QStringLiteral("vantrel"));
    QVERIFY(window.styleSheet().contains(QLatin1String("QMainWindow,QWidget")));
    QCOMPARE(window.centralWidget(), form->ui.centralWidget);
    QCOMPARE(window.menuWidget(), form->ui.menuBar);
    // No status bar or tool bar is created.
    QVERIFY(!window.findChild<QStatusBar *>());
    QVERIFY(!window.findChild<QToolBar *>());

    QMenuBar *menuBar = form->ui.menuBar;
    QCOMPARE(menuBar->objectName(), QStringLiteral("menuBar"));
    // The menu bar spans the window's 298-pixel width at a fixed 21-pixel height.
    QCOMPARE(menuBar->geometry(), QRect(0, 0, 298, 21));
    QCOMPARE(menuBar->minimumSize(), QSize(0, 21));
    QCOMPARE(menuBar->maximumSize(), QSize(Inf, 21));
    QVERIFY(menuBar->testAttribute(Qt::WA_SetFont));
    QCOMPARE(menuBar->font().pointSize(), 10);
}

// An unnamed window takes the form's name; an already named window keeps its own.
void TestMainWindowForm::windowNameIsKeptWhenSet_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("unnamed") << QString() << QStringLiteral("VantrelMainWindowClass");
    QTest::newRow("named") << QStringLiteral("hostWindow") << QStringLiteral("hostWindow");
}

void TestMainWindowForm::windowNameIsKeptWhenSet()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    // A window built here, not the shared one, so its name can be set before the form runs.
    QMainWindow window;
    window.setObjectName(before);
    Ui_VantrelMainWindowClass ui;
    setUpForm(ui, &window);
    QCOMPARE(window.objectName(), after);
}

// Pages must match the model's list by index, all with empty tab labels, the first current.
void TestMainWindowForm::tabPages()
{
    QTabWidget *tabs = form->ui.w1_Main;
    QCOMPARE(tabs->count(), model.tabPages.size());
    for (int i = 0; i < tabs->count(); ++i) {
        QCOMPARE(tabs->widget(i)->objectName(), model.tabPages.at(i));
        // The form leaves every tab label empty.
        QVERIFY(tabs->tabText(i).isEmpty());
    }
    QCOMPARE(tabs->currentWidget(), form->ui.tab0_R);
    // Only the first page has a layout; the export switches are placed by geometry, in this order.
    QVERIFY(form->ui.tab0_R->layout());
    QVERIFY(!form->ui.tab1_E->layout());
    // Direct children in creation order: cbXESKOL before cbBTL, although cbBTL sits higher (y 20
    // against 40).
    QCOMPARE(form->ui.tab1_E->findChildren<QCheckBox *>(QString(), Qt::FindDirectChildrenOnly),
             (QList<QCheckBox *>{form->ui.cbXESKOL, form->ui.cbBTL}));
    // The last four pages hold nothing at all.
    for (QWidget *page : {form->ui.tab2_T, form->ui.tab4_S, form->ui.tab5_A, form->ui.tab6_F}) {
        QVERIFY(!page->layout());
        QVERIFY(page->children().isEmpty());
    }
}

// The message view starts with one empty paragraph carrying the form's font family and size.
void TestMainWindowForm::messageViewStartsEmpty()
{
    QTextEdit *view = form->ui.lbApiExplain;
    QVERIFY(view->toPlainText().isEmpty());
    // An empty document still has one block, which carries the formats checked below.
    QCOMPARE(view->document()->blockCount(), 1);
    const QTextBlock block = view->document()->firstBlock();
    QCOMPARE(block.charFormat().fontPointSize(), 8.25);
    QCOMPARE(block.blockFormat().topMargin(), 0.0);
    QCOMPARE(block.blockFormat().textIndent(), 0.0);
    // What the form's text sets: its paragraph in the form's family at 8.25 pt. The size of the
    // document's default font (the body of toHtml) is the platform's, 12 pt offscreen and 9 pt
    // under Xvfb, so it is not checked.
    QCOMPARE(block.charFormat().fontFamily(), QStringLiteral("MS Shell Dlg 2"));
    QVERIFY(view->toHtml().contains(QLatin1String("font-family:'MS Shell Dlg 2'; font-size:8.25pt;")));
}

// The menu bar row comes first with the window as parent. Then one row per expected menu.
void TestMainWindowForm::menus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("menuBar") << QStringLiteral("menuBar") << QStringLiteral("VantrelMainWindowClass")
                             << QStringList{"menuFichier", "menuPreference", "menuAide"};
    for (const ExpectedMenu &item : expectedMenus())
        QTest::newRow(qPrintable(item.name)) << item.name << item.parent << item.entries;
}

void TestMainWindowForm::menus()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QStringList, entries);
    // Menus are widgets, so requireWidget finds them by name.
    QWidget *menu = requireWidget(form->window, name);
    QVERIFY(menu);
    QCOMPARE(menu->parent()->objectName(), parent);
    // Entries in display order, separators included as "-".
    QCOMPARE(describeActions(menu->actions()), entries);
    // Submenus are created in this order; in the file menu the test submenu comes first.
    QStringList created;
    // Only direct submenus, in creation order. Menus nested deeper are checked in their own row.
    for (const QMenu *child : menu->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly))
        created << child->objectName();
    QStringList expectedCreated;
    for (const ExpectedMenu &item : expectedMenus())
        if (item.parent == name)
            expectedCreated << item.name;
    QCOMPARE(created, expectedCreated);
}

// Expectations derived from actionNames. Only language actions are checkable, only French starts
// checked, and only InitResult and OpenEskol start disabled.
void TestMainWindowForm::actions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    // Written as "name=key". An action with no entry here expects an empty shortcut.
    const QStringList shortcuts{
        "actionParam=Ctrl+P", "actionProjetEskol=Ctrl+O", "actionQuit=Ctrl+F4", "actionManualPDF=Ctrl+F1",
        "actionInitEskol=Ctrl+I", "actionNews=Ctrl+F2", "actionOpenEskol=Shift+O", "actionProjectData=Ctrl+D",
        "actionOpenEskolStandAlone=Ctrl+Shift+O",
        // These two come through translation; without a translator they are the source texts.
        "actionvantrelAbout=?", "actionVideoHelp=Shift+F1"};
    // Language actions carry fixed texts; these five are also the only checkable actions.
    const QMap<QString, QString> languages{{"actionFrench", QStringLiteral("Français")},
                                           {"actionEnglish", "English"},
                                           {"actionItalian", "Italiano"},
                                           {"actionGerman", "Deutsch"},
                                           {"actionSylvor", "Sylvor"}};
    // Matching on the name plus "=" keeps prefixes apart. "actionOpenEskol=" does not start
    // "actionOpenEskolStandAlone=Ctrl+Shift+O", so each gets its own shortcut.
    for (const QString &name : actionNames) {
        QString shortcut;
        for (const QString &entry : shortcuts)
            if (entry.startsWith(name + QLatin1Char('=')))
                shortcut = entry.mid(name.size() + 1);
        const bool language = languages.contains(name);
        // Both start disabled; every other action starts enabled.
        const bool disabled = name == QLatin1String("actionInitResult") || name == QLatin1String("actionOpenEskol");
        // A null text marks an action whose texts retranslateUi sets (tst_mainwindowtexts checks them).
        QString text = language ? languages.value(name) : QString();
        // For a language action, the tool tip equals the label.
        QString toolTip = text;
        // The only non-language action whose texts the form itself sets; its label and tool tip
        // differ.
        if (name == QLatin1String("actionInitResult")) {
            text = QStringLiteral("Cas/combinaisons : xxx");
            toolTip = QStringLiteral("Load combinations : xxx");
        }
        // Checkable exactly when the action is a language action, checked only for French.
        QTest::newRow(qPrintable(name)) << name << language << (name == QLatin1String("actionFrench")) << !disabled
                                        << shortcut << text << toolTip;
    }
}

// Each action must be a single direct child of the window with the expected state, shortcut and
// texts.
void TestMainWindowForm::actions()
{
    QFETCH(QString, name);
    QFETCH(bool, checkable);
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    QFETCH(QString, shortcut);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);

    const QList<QAction *> found = form->window.findChildren<QAction *>(name);
    QCOMPARE(found.size(), 1);
    QAction *action = found.first();
    // The window parents every action, menu entries included.
    QCOMPARE(action->parent(), &form->window);
    QCOMPARE(action->isCheckable(), checkable);
    QCOMPARE(action->isChecked(), checked);
    QCOMPARE(action->isEnabled(), enabled);
    QVERIFY(action->isVisible());
    // Both sides go through native text, so an empty string compares with no shortcut and key
    // names share one spelling.
    QCOMPARE(action->shortcut().toString(QKeySequence::NativeText),
             QKeySequence(shortcut).toString(QKeySequence::NativeText));
    // A null expected text skips the text checks. The language names and InitResult's texts are
    // never null.
    if (!text.isNull()) {
        QCOMPARE(action->text(), text);
        QCOMPARE(action->iconText(), text);
        QCOMPARE(action->toolTip(), toolTip);
    }
    // No action belongs to a group, so the language actions are not grouped and their exclusivity
    // comes from elsewhere.
    QVERIFY(!action->actionGroup());
}

// Uses its own shown window, since closing the shared one would affect later tests.
void TestMainWindowForm::quitClosesWindow()
{
    BuiltForm built(true);
    QVERIFY(built.window.isVisible());
    built.ui.actionQuit->trigger();
    QVERIFY(!built.window.isVisible());
}

void TestMainWindowForm::updateActionIsNowhere()
{
    // Actions are the window's direct children in creation order; the update action is among
    // them but in no menu, and triggering it changes nothing.
    QStringList created;
    // Direct children only, so actions appear in creation order.
    for (const QAction *action : form->window.findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly))
        created << action->objectName();
    // Also proves no action beyond the listed ones is created.
    QCOMPARE(created, actionNames);
    QAction *update = form->ui.actionUpdate;
    // No widget displays the update action, so it appears in no menu.
    QVERIFY(update->associatedWidgets().isEmpty());
    BuiltForm built(true);
    // A shown window stays visible after the trigger.
    built.ui.actionUpdate->trigger();
    QVERIFY(built.window.isVisible());
}

// One row per scroll area of studies recorded by the model.
void TestMainWindowForm::studiesAreas_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("content");
    for (const ExpectedStudiesArea &item : model.studiesAreas)
        QTest::newRow(qPrintable(item.area)) << item.area << item.content;
}

void TestMainWindowForm::studiesAreas()
{
    QFETCH(QString, area);
    QFETCH(QString, content);
    // Shown, because the viewport and content only get real widths after a layout pass.
    BuiltForm built(true);
    auto *scrollArea = qobject_cast<QScrollArea *>(requireWidget(built.window, area));
    QVERIFY(scrollArea);
    QVERIFY(scrollArea->widget());
    QCOMPARE(scrollArea->widget()->objectName(), content);
    // The form puts no studies in any area.
    QCOMPARE(scrollArea->widget()->layout()->count(), 0);
    // Shown, the content follows the area's width and no horizontal bar appears.
    QCOMPARE(scrollArea->widget()->width(), scrollArea->viewport()->width());
    QVERIFY(!scrollArea->horizontalScrollBar()->isVisible());
}

// Each row clicks first then second and states the checked state each should have after. Title
// radios are not auto-exclusive. Launchers in different row widgets are not siblings, so neither
// unchecks the other.
void TestMainWindowForm::exclusivity_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("firstChecked");
    QTest::addColumn<bool>("secondChecked");
    QTest::newRow("section titles") << "wr0_l0_button" << "wr1_l0_button" << true << true;
    QTest::newRow("subsection titles") << "wr5_Wood_l0_button" << "wr5_Steel_l0_button" << true << true;
    QTest::newRow("group titles") << "wr5_rb4_PoutrePoteau" << "wr5_rb5_PoutrePoutre" << true << true;
    QTest::newRow("launchers of two rows") << "wr0_rb1_Chevron" << "wr0_rb2_Pannes" << true << true;
    QTest::newRow("small launchers of two rows")
        << "wr5_rb4_PoutrePoteau_Plates" << "wr5_rb4_PoutrePoteau_Cleats" << true << true;
    // The project-data buttons share one column, so checking the second unchecks the first.
    QTest::newRow("project data buttons") << "wr00_rb1_Project" << "wr00_rb2_Climatic" << false << true;
    QTest::newRow("project data button clicked twice") << "wr00_rb3_Print" << "wr00_rb3_Print" << true << true;
    // Qt keeps an auto-exclusive button checked only among siblings; a launcher alone in its
    // row toggles off again.
    QTest::newRow("launcher clicked twice") << "wr1_rb1_DF" << "wr1_rb1_DF" << false << false;
}

// A fresh unshown form per row, so clicks from earlier rows cannot leave buttons checked.
void TestMainWindowForm::exclusivity()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, firstChecked);
    QFETCH(bool, secondChecked);
    BuiltForm built;
    auto *a = qobject_cast<QAbstractButton *>(requireWidget(built.window, first));
    auto *b = qobject_cast<QAbstractButton *>(requireWidget(built.window, second));
    QVERIFY(a && b);
    a->click();
    // Every button named here is checkable, so the first click must check it.
    QVERIFY(a->isChecked());
    b->click();
    QCOMPARE(a->isChecked(), firstChecked);
    QCOMPARE(b->isChecked(), secondChecked);
}

// Heights at the window's minimum, its initial size, and well beyond.
void TestMainWindowForm::fixedBarsKeepTheirHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::newRow("minimum") << 740;
    QTest::newRow("initial") << 759;
    QTest::newRow("tall") << 1200;
}

void TestMainWindowForm::fixedBarsKeepTheirHeight()
{
    QFETCH(int, height);
    BuiltForm built(true);
    // Width stays at the initial 298 so only the height changes.
    built.window.resize(298, height);
    // Waits for the resize to reach the window before reading geometry.
    QTRY_COMPARE(built.window.height(), height);
    // Forces the central layout to place its children at the new size now.
    built.ui.centralWidget->layout()->activate();
    QCOMPARE(built.ui.w0_separator->height(), 2);
    QCOMPARE(built.ui.w2_separator->height(), 2);
    QCOMPARE(built.ui.w1_softwares->height(), 510);
    QCOMPARE(built.ui.w3_calculencours->height(), 45);
    QCOMPARE(built.ui.w3_communication->height(), 160);
    // The trailing spacer takes what is left below the communication area.
    const int bottom = built.ui.w3_communication->geometry().bottom() + 1;
    // With zero spacing and margins the fixed parts stack to 2 + 510 + 2 + 45 + 160 = 719, at
    // every window height.
    QCOMPARE(bottom, 2 + 510 + 2 + 45 + 160);
    QVERIFY(bottom <= built.ui.centralWidget->height());
}

// Each row sets a toggle's checked state and names the picture whose rule must win. The shell
// toggle is disabled, so its closed picture is the disabled one.
void TestMainWindowForm::viewTogglePictures_data()
{
    QTest::addColumn<QString>("toggle");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("picture");
    QTest::newRow("closed") << "wr4_pb1_Standard" << false << "tree_close_N";
    QTest::newRow("open") << "wr4_pb1_Standard" << true << "tree_open_N";
    QTest::newRow("disabled beam and shell") << "wr4_pb2_Coques" << false << "tree_close_D";
    QTest::newRow("closed, unchecked selectors") << "wr0_pb1_Chevron" << false << "tree_close_N";
    QTest::newRow("open, unchecked selectors") << "wr0_pb1_Chevron" << true << "tree_open_N";
}

// The view toggles' own style sheets pick the picture by state. Each picture is swapped for a
// plain colour so the rendered button tells which rule won.
void TestMainWindowForm::viewTogglePictures()
{
    QFETCH(QString, toggle);
    QFETCH(bool, checked);
    QFETCH(QString, picture);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The five pictures the toggles' sheets name. Each must be present, or the swap below would
    // silently leave a resource in place.
    const QStringList pictures{"tree_close_N", "tree_close_H", "tree_close_D", "tree_open_N", "tree_open_H"};
    QHash<QString, QColor> colours;
    BuiltForm built;
    auto *button = qobject_cast<QPushButton *>(requireWidget(built.window, toggle));
    QVERIFY(button);
    QString sheet = button->styleSheet();
    for (int i = 0; i < pictures.size(); ++i) {
        // Hues 0, 60, 120, 180 and 240 at full saturation give five distinct colours, one per
        // picture.
        const QColor colour = QColor::fromHsv(i * 60, 255, 200).toRgb();
        // Same size as the toggle, so the painted picture fills the button and its centre pixel
        // shows its colour.
        QImage image(10, 20, QImage::Format_RGB32);
        image.fill(colour);
        const QString file = dir.filePath(pictures.at(i) + QLatin1String(".png"));
        QVERIFY(image.save(file));
        colours.insert(pictures.at(i), colour);
        // Fails the row if the sheet does not name this picture.
        QVERIFY(sheet.contains(QLatin1String(":/Main/") + pictures.at(i)));
        // Points the sheet at the temporary file in place of the resource path.
        sheet.replace(QLatin1String(":/Main/") + pictures.at(i), file);
    }
    button->setStyleSheet(sheet);
    button->setChecked(checked);
    // The section prefix before the first underscore: "wr4_pb1_Standard" gives "wr4". Only that
    // section's contents stay visible.
    openOnlySection(built, toggle.section(QLatin1Char('_'), 0, 0));
    built.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&built.window));
    // Guards the sampling: a toggle of another size would not show the picture across its centre.
    QCOMPARE(button->size(), QSize(10, 20));
    const QImage shown = button->grab().toImage();
    QCOMPARE(shown.pixelColor(shown.rect().center()), colours.value(picture));
}

// Grabs the whole shown window, saves it for inspection, and samples colours the style sheets must
// produce.
void TestMainWindowForm::rendersOffscreen()
{
    BuiltForm built(true);
    const QImage image = built.window.grab().toImage();
    QVERIFY(!image.isNull());
    // The grab is in device pixels, so dividing by the ratio gives the window's 298 by 759 logical
    // size.
    QCOMPARE(image.size() / image.devicePixelRatio(), QSize(298, 759));

    // Saved to the directory named by the artifact variable when set, otherwise to the system
    // temporary directory, which is created if missing.
    const QString dir = qEnvironmentVariable("VANTREL_ARTIFACT_DIR", QDir::tempPath());
    QVERIFY(QDir().mkpath(dir));
    const QString file = QDir(dir).filePath(QStringLiteral("mainwindowform.png"));
    QVERIFY2(image.save(file), qPrintable(file));

    // The style sheets take effect: blue bars and rules on the warm grey background.
    const QColor blue(0, 106, 149);
    QCOMPARE(image.pixelColor(pointIn(built.ui.w0_separator, &built.window)), blue);
    // The centre of the climatic section's rule, a 2-pixel label painted blue.
    QCOMPARE(image.pixelColor(pointIn(built.ui.wr00_l1_Contains0, &built.window)), blue);
    // Ten pixels left of the rule's centre falls outside the 2-pixel rule, on the page background.
    const QPoint besideRule = pointIn(built.ui.wr00_l1_Contains0, &built.window) + QPoint(-10, 0);
    QCOMPARE(image.pixelColor(besideRule), QColor(212, 208, 200));
}

// One row per study section prefix, in display order.
void TestMainWindowForm::rendersSectionPreview_data()
{
    QTest::addColumn<QString>("section");
    for (const char *section : {"wr00", "wr0", "wr1", "wr2", "wr3", "wr4", "wr5"})
        QTest::newRow(section) << QString::fromLatin1(section);
}

// A reviewer's picture of one study section: the other sections closed, as the window does it,
// and every button and label showing its object name in place of the texts set elsewhere.
void TestMainWindowForm::rendersSectionPreview()
{
    QFETCH(QString, section);
    BuiltForm built;
    openOnlySection(built, section);
    // Only buttons with empty text, more than 21 wide and more than 2 high get their name shown.
    // The 10-pixel toggles, the 21-pixel logo button and the 2-pixel separators stay as they are.
    for (QAbstractButton *button : built.window.findChildren<QAbstractButton *>())
        if (button->text().isEmpty() && button->maximumWidth() > 21 && button->maximumHeight() > 2)
            button->setText(button->objectName());
    built.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&built.window));

    const QString dir = qEnvironmentVariable("VANTREL_ARTIFACT_DIR", QDir::tempPath());
    QVERIFY(QDir().mkpath(dir));
    // One picture per section, such as "mainwindowform_wr3.png", in the same directory as the
    // whole-window picture.
    const QString file = QDir(dir).filePath(QStringLiteral("mainwindowform_%1.png").arg(section));
    // Only saving is checked; no pixel of this picture is compared.
    QVERIFY2(built.window.grab().save(file), qPrintable(file));
}

QTEST_MAIN(TestMainWindowForm)
#include "tst_mainwindowform.moc"
