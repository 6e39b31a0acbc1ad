// The geometry controller of the simulated host: axis points, local axes, measures, facets.
#pragma once

#include "syapi3d/SyAPI3D.h"

class SimHost;
struct SimElement;

class SimGeometryController : public ISyAPI3DGeometryController
{
public:
    explicit SimGeometryController(SimHost &host) : m_host(host) {}
    ~SimGeometryController() override = default;

    HostXYZ *getStartPoint(SyElementId id, HostXYZ *out) override;
    HostXYZ *getEndPoint(SyElementId id, HostXYZ *out) override;
    HostXYZ *getXAxis(SyElementId id, HostXYZ *out) override;
    HostXYZ *getYAxis(SyElementId id, HostXYZ *out) override;
    HostXYZ *getZAxis(SyElementId id, HostXYZ *out) override;
    double getWidth(SyElementId id) override;
    double getHeight(SyElementId id) override;
    double getLength(SyElementId id) override;
    double getVolume(SyElementId id) override;
    ISyAPI3DFacetList *getFacets(SyElementId id) override;
    // The reach of both elements across the first one's y axis: the distance of their axes
    // along it plus half of each width (0 when either is missing).
    double measureBetween(SyElementId a, SyElementId b) override;
    // The widest gap between the two solids along the axes that separate them (the face
    // normals of both and the cross products of their edges): the true distance when a face of
    // one is nearest to the other, never more than it. 0 when they touch, overlap or either is
    // missing.
    double getElementDistance(SyElementId a, SyElementId b) override;

private:
    HostXYZ *point(const char *operation, SyElementId id, HostXYZ *out, HostXYZ SimElement::*member);

    SimHost &m_host;
};
