// The element controller of the simulated host: element sets, scripted interaction, creation,
// deletion, moving, contact and collision.
#pragma once

#include "simhost/SimElement.h"
#include "syapi3d/SyAPI3D.h"

#include <QVector>

// A forward declaration is enough here because the controller holds the host only by reference.
class SimHost;

// Implements the host's element-controller interface for the simulated host, holding the host by
// reference plus one stored copy of elements taken for change handling.
class SimElementController : public ISyAPI3DElementController
{
public:
    // Keeps only a reference to the host, so the host must outlive this controller; SimFactory
    // builds it from the same host it is given.
    explicit SimElementController(SimHost &host) : m_host(host) {}
    ~SimElementController() override = default;

    ISyAPI3DElementIDList *getAllElementIds() override;
    ISyAPI3DElementIDList *getActiveElementIds() override;
    ISyAPI3DElementIDList *getVisibleElementIds() override;
    ISyAPI3DString *getLastStatus(int *code) override;

    ISyAPI3DElementIDList *pickElements() override;
    ISyAPI3DElementIDList *pickElementsFrom(const ISyAPI3DElementIDList *candidates) override;
    void placeInteractively(const ISyAPI3DElementIDList *elements, const HostXYZ &basePoint) override;
    void acceptPlacement(const ISyAPI3DElementIDList *elements) override;

    ISyAPI3DElementIDList *copyElements(const ISyAPI3DElementIDList *elements, const HostXYZ &offset) override;
    void detachElements(const ISyAPI3DElementIDList *elements) override;
    void deleteElements(const ISyAPI3DElementIDList *elements) override;
    SyElementId createLine(const HostXYZ &from, const HostXYZ &to) override;
    SyElementId createSurface(const ISyAPI3DVertexList *outline) override;
    void commitCreatedElements(const ISyAPI3DElementIDList *elements) override;
    SyElementId createRectangularBeam(double width, double height, double length, const HostXYZ &origin,
                                      const HostXYZ &xPoint, const HostXYZ &heightPoint) override;
    ISyAPI3DElementIDList *joinElements(const ISyAPI3DElementIDList *elements) override;
    void subtractElements(const ISyAPI3DElementIDList *tools, const ISyAPI3DElementIDList *targets) override;

    void moveElements(const ISyAPI3DElementIDList *elements, const HostXYZ &offset) override;
    void rotateElements(const ISyAPI3DElementIDList *elements, const HostXYZ &point, const HostXYZ &axis,
                        double angle) override;
    void transformElements(const ISyAPI3DElementIDList *elements, const HostXYZ *sourceOrigin,
                           const HostXYZ *sourceXAxis, const HostXYZ *sourceYAxis,
                           const HostXYZ *targetOrigin, const HostXYZ *targetXAxis,
                           const HostXYZ *targetYAxis) override;

    bool checkCollision(SyElementId a, SyElementId b) override;
    bool checkContact(SyElementId a, SyElementId b) override;
    ISyAPI3DPolygonList *getContactPolygons(SyElementId a, SyElementId b) override;
    ISyAPI3DVertexList *getContactFace(SyElementId a, SyElementId b) override;
    ISyAPI3DVertexList *getContactOutline(SyElementId a, SyElementId b) override;
    ISyAPI3DElementIDList *getElementsInContact(SyElementId id) override;

    void deletePartElements(const ISyAPI3DElementIDList *elements) override;
    // Per the field comment below, this is the call that fills m_beforeLastChange, so it has to
    // come before any change that revertLastChange is meant to undo.
    void prepareElementChange(const ISyAPI3DElementIDList *elements) override;
    void revertLastChange() override;
    void moveStartPoint(const ISyAPI3DElementIDList *elements, const HostXYZ &offset) override;
    void moveEndPoint(const ISyAPI3DElementIDList *elements, const HostXYZ &offset) override;

    // Recorded only: the simulated walls carry their openings in their facets already.
    void markWallsForOpenings(const ISyAPI3DElementIDList *walls) override;
    void applyOpeningsToWalls(const ISyAPI3DElementIDList *openings,
                              const ISyAPI3DElementIDList *walls) override;
    void endWallOpeningProcessing() override;

    SyElementId createRectangularPanel(double width, double height, double length, const HostXYZ &origin,
                                       const HostXYZ &lengthDirection, const HostXYZ &heightDirection) override;
    SyElementId createPolygonPlate(const ISyAPI3DVertexList *outline, double thickness,
                                   const HostXYZ &firstDirection, const HostXYZ &secondDirection) override;
    SyElementId createSectionElement(const char16_t *section, double length, const HostXYZ &origin,
                                     const HostXYZ &xDirection, const HostXYZ &zDirection) override;
    void cutByPlane(const ISyAPI3DElementIDList *elements, const HostXYZ &normal, double offset) override;
    ISyAPI3DElementIDList *combineElements(const ISyAPI3DElementIDList *first,
                                           const ISyAPI3DElementIDList *second) override;
    // Recorded only: the simulated host keeps no connection objects.
    void finishConnectionParts(const ISyAPI3DElementIDList *parts) override;
    // A `point` element of no length at the point.
    SyElementId createPointElement(const HostXYZ &point) override;
    // Recorded only: the simulated host neither cuts notches nor trims parts to members.
    void fitElements(const ISyAPI3DElementIDList *first, const ISyAPI3DElementIDList *second, int mode) override;
    // Recorded only, like finishConnectionParts.
    void finishJointElements(const ISyAPI3DElementIDList *elements) override;

private:
    // Takes the candidates by pointer, so a caller can hand over either a candidate vector or no
    // vector at all.
    ISyAPI3DElementIDList *pick(const QVector<SyElementId> *candidates);
    ISyAPI3DElementIDList *joinSolids(const QVector<SyElementId> &ids);
    // The pointer-to-member parameter names which HostXYZ field of SimElement gets shifted, so a
    // single routine can move whichever point the caller picks, such as the start or the end.
    void moveEnd(const ISyAPI3DElementIDList *elements, const HostXYZ &offset, HostXYZ SimElement::*end);

    // A reference member makes the class non-copy-assignable and ties its lifetime to the host.
    SimHost &m_host;
    // The elements as the last prepareElementChange found them.
    QVector<SimElement> m_beforeLastChange;
};
