// One element of the simulated model.
#pragma once

#include "syapi3d/SyAPI3D.h"

#include <QMap>
#include <QString>
#include <QVector>

#include <array>

// How an element's geometry is held.
enum class SimShape {
    Solid,   // a prism of a profile along the axis from start to end (boxes by default)
    Surface, // a planar polygon with holes
    Line,    // an axis from start to end without volume
};

struct SimElement
{
    SyElementId id = 0;
    QString kind;            // the scene's kind name ("beam", "rafter", "profile", ...)
    quint32 typeTests = 0;   // bit n set: the element type answers true to test n
    SimShape shape = SimShape::Solid;

    QString name;
    QString group;
    QString subgroup;
    QString profileName;
    SyMaterialId material = 0;
    int color = 1;
    bool visible = true;
    bool active = false;
    bool wall = false;       // the attribute controller's wall test
    bool opening = false;    // the attribute controller's opening test

    HostXYZ start;
    HostXYZ end;
    HostXYZ xAxis;
    HostXYZ yAxis;
    HostXYZ zAxis;
    double width = 0.0;      // across y
    double height = 0.0;     // across z
    // An I section's flange and web thickness (mm); 0 for a solid section.
    double flangeThickness = 0.0;
    double webThickness = 0.0;

    // Solid: the side profile in the local x-z plane; empty means the rectangle from
    // (0, -height/2) to (length, height/2).
    QVector<std::array<double, 2>> profile;
    // The profile outline of getFacets runs clockwise in the local x-z plane (the other way
    // round from the side face), as some hosts hand it out.
    bool clockwiseProfileOutline = false;
    // Surface: the outline (global points, in order) and holes.
    QVector<HostXYZ> outline;
    QVector<QVector<HostXYZ>> holes;
    // Solid: facet outlines (global points, in order) handed out as they are in place of the
    // prism's, as a solid modelled in another program may come (a facet folded over itself
    // included); empty means the prism's facets.
    QVector<QVector<HostXYZ>> facetOutlines;

    QMap<int, QString> userAttributes;

    // A placed standard element: the name it was placed from (empty for other elements).
    QString standardElementName;
    QString note;

    bool hasTypeTest(int n) const { return n >= 0 && n < 32 && (typeTests & (1u << n)) != 0; }
};
