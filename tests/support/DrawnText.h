#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QVector>

class QWidget;

// The texts a widget draws when it paints itself, as its style draws them: each run of text with
// its font, the rectangle its glyphs' ink covers as the font's own metrics measure it at the point
// it was drawn from, and the clip it was drawn under, in the widget's coordinates. Its children
// are not painted.
struct DrawnTextRun {
    QString text;
    QFont font;
    QRectF ink;
    // Empty where the painter did not clip.
    QRectF clip;
};

QVector<DrawnTextRun> drawnTexts(QWidget *widget);
