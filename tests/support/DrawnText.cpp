/*
 * Captures the text a widget paints by rendering it onto a device whose engine records each text
 * run instead of drawing it. drawnTexts polishes the widget, renders it with only its window
 * background, and returns the runs the engine collected. The device answers every metric from the
 * widget, so fonts are measured at the widget's dpi.
 */
#include "support/DrawnText.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <QWidget>

#include <climits>

namespace {

// A paint engine that draws nothing and keeps every run of text it is given, with its ink where
// the painter put it on the device.
class TextRecordingEngine : public QPaintEngine
{
public:
    // Every feature, so that the painter hands each primitive over as it is, untransformed.
    TextRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice *device) override
    {
        // Kept so that drawTextItem measures fonts against this device's dpi rather than a default
        // one.
        target = device;
        return true;
    }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
    void drawRects(const QRectF *, int) override {}
    void drawRects(const QRect *, int) override {}
    void drawLines(const QLineF *, int) override {}
    void drawLines(const QLine *, int) override {}
    void drawEllipse(const QRectF &) override {}
    void drawPoints(const QPointF *, int) override {}
    void drawTextItem(const QPointF &origin, const QTextItem &item) override
    {
        // The combined transform maps logical coordinates to the device, so offsets from nested
        // painting land in the widget's frame.
        const QTransform toDevice = painter()->combinedTransform();
        const QFontMetricsF metrics(item.font(), target);
        DrawnTextRun run;
        run.text = item.text();
        run.font = item.font();
        // boundingRect is relative to the baseline origin: with origin (10,20) and a bounding rect
        // of (0,-12,40,15), the ink is (10,8,40,15) before the transform maps it.
        run.ink = toDevice.mapRect(metrics.boundingRect(run.text).translated(origin));
        // The clip is also in logical coordinates and goes through the same transform; without
        // clipping, clip stays a default empty rectangle.
        if (painter()->hasClipping())
            run.clip = toDevice.mapRect(painter()->clipBoundingRect());
        runs << run;
    }
    Type type() const override { return QPaintEngine::User; }

    QVector<DrawnTextRun> runs;

private:
    QPaintDevice *target = nullptr;
};

// A device of the widget's size and dots per inch, so that its fonts take the sizes they have on
// the screen.
class TextRecordingDevice : public QPaintDevice
{
public:
    explicit TextRecordingDevice(const QWidget *widget) : widget(widget) {}
    ~TextRecordingDevice() override = default;
    TextRecordingDevice(const TextRecordingDevice &) = delete;
    TextRecordingDevice &operator=(const TextRecordingDevice &) = delete;

    // The engine is mutable because paintEngine is const, yet the painter must append runs to it.
    QPaintEngine *paintEngine() const override { return &engine; }
    QVector<DrawnTextRun> runs() const { return engine.runs; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        constexpr int kMillimetresPerInchTimesTen = 254;
        switch (metric) {
        case PdmWidth:
            return widget->width();
        case PdmHeight:
            return widget->height();
        case PdmWidthMM:
            // Millimetres are pixels × 25.4 / dpi in integers: width 960 at 96 dpi gives
            // 960*254/960 = 254.
            return widget->width() * kMillimetresPerInchTimesTen / (10 * widget->logicalDpiX());
        case PdmHeightMM:
            return widget->height() * kMillimetresPerInchTimesTen / (10 * widget->logicalDpiY());
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return widget->logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return widget->logicalDpiY();
        case PdmDevicePixelRatio:
            // One device pixel per logical pixel, so the recorded rectangles need no rescaling.
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        }
        return 0;
    }

private:
    const QWidget *widget;
    mutable TextRecordingEngine engine;
};

} // namespace

QVector<DrawnTextRun> drawnTexts(QWidget *widget)
{
    // Polishing first applies the style's font and palette, so the recorded runs match what the
    // screen shows.
    widget->ensurePolished();
    TextRecordingDevice device(widget);
    widget->render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return device.runs();
}
