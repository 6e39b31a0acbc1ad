/*
 * Draws the host's visible elements in a fixed isometric view, using the painter's algorithm.
 * scenePolygons turns each line into an open polyline and each other shape into its facets, drops
 * the back facets of solids, and sorts everything farthest first. paintEvent fits the union of the
 * bounds into the widget and paints in that order, and it runs again on every model,
 * active-element or refresh signal.
 */
#include "SceneView.h"

#include "simhost/SimHost.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>


namespace {

// The view looks along `forward`; screen x runs along `right`, screen y against `up`.
const HostXYZ forward = SimGeometry::normalized({1.0, 1.0, -1.0});
// right, up and forward have pairwise dot products of 0, so projecting onto right and up gives an
// orthographic view along forward.
const HostXYZ right = SimGeometry::normalized({1.0, -1.0, 0.0});
const HostXYZ up = SimGeometry::normalized({1.0, 1.0, 2.0});
const HostXYZ light = SimGeometry::normalized({-0.3, -0.5, 1.0});

struct DrawnPolygon
{
    QPolygonF points;
    double depth = 0.0;
    double shade = 1.0;
    bool active = false;
    bool filled = true;
};

// Screen y is negated because Qt's y grows downwards, while up must point up the screen.
QPointF project(const HostXYZ &p) { return {SimGeometry::dot(p, right), -SimGeometry::dot(p, up)}; }

double depthOf(const SimGeometry::Polygon &polygon)
{
    double sum = 0.0;
    for (const HostXYZ &p : polygon)
        sum += SimGeometry::dot(p, forward);
    // This is the mean distance of the vertices along the view direction, so a larger value means
    // farther away.
    return polygon.isEmpty() ? 0.0 : sum / polygon.size();
}

QVector<DrawnPolygon> scenePolygons(const SimHost &host)
{
    QVector<DrawnPolygon> result;
    for (const auto &entry : host.elements()) {
        const SimElement &e = entry.second;
        if (!e.visible)
            continue;
        if (e.shape == SimShape::Line) {
            DrawnPolygon line;
            const SimGeometry::Polygon points = e.outline.isEmpty() ? SimGeometry::Polygon{e.start, e.end} : e.outline;
            for (const HostXYZ &p : points)
                line.points << project(p);
            line.depth = depthOf(points);
            line.active = e.active;
            line.filled = false;
            result << line;
            continue;
        }
        for (const SimGeometry::Facet &facet : host.facets(entry.first)) {
            const HostXYZ n = SimGeometry::polygonNormal(facet.outline);
            // A solid's facet whose normal points along the view direction faces away and would be
            // hidden by the front facets.
            if (e.shape == SimShape::Solid && SimGeometry::dot(n, forward) > 0.0)
                continue;   // facing away
            DrawnPolygon drawn;
            for (const HostXYZ &p : facet.outline)
                drawn.points << project(p);
            drawn.depth = depthOf(facet.outline);
            // For a unit normal the shade runs from 0.55, edge-on to the light, to 1.0. The
            // absolute value lights facets that face the light and facets that face directly away
            // from it alike.
            drawn.shade = 0.55 + 0.45 * std::abs(SimGeometry::dot(n, light));
            drawn.active = e.active;
            result << drawn;
        }
    }
    // Farthest first, so nearer polygons are painted over the ones behind them.
    std::sort(result.begin(), result.end(),
              [](const DrawnPolygon &a, const DrawnPolygon &b) { return a.depth > b.depth; });
    return result;
}

} // namespace

SceneView::SceneView(SimHost &host, QWidget *parent) : QWidget(parent), m_host(host)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(250, 250, 248));
    setPalette(p);
    connect(&m_host, &SimHost::modelChanged, this, qOverload<>(&QWidget::update));
    connect(&m_host, &SimHost::activeElementsChanged, this, qOverload<>(&QWidget::update));
    connect(&m_host, &SimHost::refreshed, this, qOverload<>(&QWidget::update));
}

void SceneView::paintEvent(QPaintEvent *)
{
    const QVector<DrawnPolygon> polygons = scenePolygons(m_host);
    if (polygons.isEmpty())
        return;
    QRectF bounds;
    for (const DrawnPolygon &p : polygons)
        bounds = bounds.isNull() ? p.points.boundingRect() : bounds.united(p.points.boundingRect());
    const double margin = 20.0;
    // This fits the bounds inside a 20-pixel margin and keeps the aspect ratio. A 300×100 bound in
    // a 640×480 widget scales by min(600/300, 440/100) = 2. The max with 1.0 avoids dividing by a
    // zero extent.
    const double scale = std::min((width() - 2 * margin) / std::max(bounds.width(), 1.0),
                                  (height() - 2 * margin) / std::max(bounds.height(), 1.0));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    painter.scale(scale, scale);
    // Applied to a point, these transforms act in reverse order: they move the centre of the
    // bounds to the origin, scale, then move it to the widget's centre.
    painter.translate(-bounds.center());
    for (const DrawnPolygon &p : polygons) {
        const QColor base = p.active ? QColor(0, 106, 149) : QColor(196, 160, 112);
        QPen pen(p.active ? QColor(0, 60, 90) : QColor(60, 60, 60));
        // A cosmetic pen keeps its width in device pixels whatever the scale.
        pen.setCosmetic(true);
        pen.setWidthF(p.active ? 1.6 : 0.8);
        painter.setPen(pen);
        if (p.filled) {
            painter.setBrush(QColor::fromRgbF(base.redF() * p.shade, base.greenF() * p.shade, base.blueF() * p.shade));
            painter.drawPolygon(p.points);
        } else {
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(p.points);
        }
    }
}
