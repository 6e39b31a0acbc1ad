#pragma once

// An opening of a bracing wall: its width, height, distance from the wall's start and, for an
// opening above the wall's foot, the height of its top.

#include "eskol/Bracing.h"

class BracingWall;

class BracingOpening : public Bracing
{
public:
    BracingOpening(SyElementId elementId, ISyAPI3DControllerFactory *factory);
    ~BracingOpening() override;

    // Every outline point in the wall's mid-plane and within its box.
    bool liesInWall(const BracingWall *wall) const;
    // A point of this outline within the box of the other's first and fourth points.
    bool overlaps(const BracingOpening *other) const;
    // The dimensions in the wall, keeping 11 mm of wall before, after and above the opening.
    // Needs four outline points.
    void computeDimensions(const BracingWall *wall);

    // Its type, width, height, distance and, for type 0, top height (m); false without four
    // outline points.
    bool writeXml(XmlDocument &document, XmlNode &parent, const HostXYZ &reference,
                  double zShift) const override;

    // 1 when it reaches down to the wall's foot, 0 otherwise.
    int openingType() const { return m_openingType; }
    double distance() const { return m_distance; }
    double topHeight() const { return m_topHeight; }
    double height() const { return m_height; }
    double width() const { return m_width; }

private:
    int m_openingType = 0;
    double m_distance = 0.0;
    double m_topHeight = 0.0;
    double m_height = 0.0;
    double m_width = 0.0;
};
