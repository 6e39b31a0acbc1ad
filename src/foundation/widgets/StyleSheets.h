#pragma once

// Style-sheet builders of windows, panels, labels, text fields, group boxes,
// tab widgets, menus, lists, tables and scroll bars.
//
// Every builder returns a complete Qt style sheet built from the shared palette
// and the current font family; none keeps state or touches a widget. Builders
// with sizes that grow with the screen take the display-scale factor `scale`
// (displayScaleFactor(1, false) of the geometry kernel) from their caller, so
// that the foundation library does not depend on the geometry kernel.

#include <QString>

// The font family every sheet inserts, in the quoted form style sheets need
// ("\"Lato\"", the shared style constant, until replaced). The main window
// replaces it with the family of the user's "Font" setting when it is built,
// before it applies any sheet; sheets built afterwards insert the new family.
QString styleSheetFontFamily();
void setStyleSheetFontFamily(const QString &family);

// N pixels times the display-scale factor, formed in double precision and
// truncated towards zero.
int scaledPixels(int pixels, double scale);

QString mainWindowStyleSheet(int size);
QString accentDialogStyleSheet(int size);
QString widgetBackgroundStyleSheet();
QString accentLabelStyleSheet();
// An empty weight means "normal", an empty colour the text colour.
QString labelStyleSheet(int size, const QString &weight = QString(), const QString &colour = QString());
// Framed by the image ":/Param/URL"; the colour is inserted unchanged.
QString plainLabelStyleSheet(int size, const QString &colour);
// An empty colour means the text colour.
QString textEditStyleSheet(int size, const QString &colour = QString());
QString lightTextEditStyleSheet(int size);
QString groupBoxStyleSheet();
// A width of 0 means 80 scaled pixels, a height of 0 means 25 scaled pixels;
// any other value is written unchanged.
QString tabWidgetStyleSheet(int width, int height, double scale);
QString plainTabWidgetStyleSheet();
QString menuStyleSheet(double scale);
QString listWidgetStyleSheet(double scale);
QString tableWidgetStyleSheet(double scale);
QString horizontalScrollBarStyleSheet();
QString verticalScrollBarStyleSheet();
// A slim vertical scroll bar of that width, without arrows, for a column that has only that
// much room beside what it scrolls.
QString slimVerticalScrollBarStyleSheet(int width);
// The horizontal sheet followed by the vertical sheet.
QString scrollBarStyleSheet();
