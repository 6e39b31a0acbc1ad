#pragma once

// A wall-like host element of a bracing model reduced to the outline of its mid-plane: bottom
// start, bottom end, top start, top end and, for a gable, the apex.

#include "foundation/services/XmlDocument.h"
#include "foundation/services/XmlElement.h"
#include "syapi3d/SyAPI3D.h"

#include <QVector>

class Bracing
{
public:
    // Reads the element's points from the host and finds its outline.
    Bracing(SyElementId elementId, ISyAPI3DControllerFactory *factory);
    virtual ~Bracing();
    Bracing(const Bracing &) = delete;
    Bracing &operator=(const Bracing &) = delete;

    // Writes the element under the parent, its coordinates from the reference point and lowered
    // by the shift; false (nothing written) without four outline points.
    virtual bool writeXml(XmlDocument &document, XmlNode &parent, const HostXYZ &reference,
                          double zShift) const = 0;

    SyElementId elementId() const { return m_elementId; }
    // The i-th outline point, null out of range.
    const HostXYZ *outlinePoint(int i) const;
    int outlineCount() const { return m_outline.size(); }
    HostXYZ centre() const { return m_centre; }
    HostXYZ normal() const { return m_normal; }
    double thickness() const { return m_thickness; }
    // The lowest and highest z of the outline (-1 without outline), and the height between.
    double minZ() const;
    double maxZ() const;
    double outlineHeight() const;
    // The distance between the first two outline points (0 with fewer).
    double baseLength() const;

protected:
    // Two outline points apart, 0 when either is missing.
    double distanceBetween(int a, int b) const;

private:
    void findCorners(QVector<HostXYZ> points);

    SyElementId m_elementId;
    QVector<HostXYZ> m_outline;
    HostXYZ m_centre;
    HostXYZ m_normal;
    double m_planeA = 0.0;
    double m_planeB = 0.0;
    double m_planeC = 0.0;
    double m_planeD = 0.0;
    double m_thickness = 0.0;
};
