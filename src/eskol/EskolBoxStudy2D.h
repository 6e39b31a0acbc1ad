#pragma once

// The plane-frame study: one planar assembly of host elements handed to the analysis program as
// a 2D frame. The elements lying in the plane of a reference element are gathered, checked
// against the plane, turned with the plane onto a coordinate plane while the model is built, and
// turned back; touching members of the plane get a shared node at their contact. The variants
// say how the plane is derived from the reference element.

#include "eskol/EskolBoxStudy.h"
#include "geometry/VLPlan3D.h"

class EskolBoxStudy2D : public EskolBoxStudy
{
    Q_OBJECT

public:
    // The study type of every plane-frame study.
    static constexpr int frame2DType = 16;
    static constexpr double halfPi = 1.5707963267948966;
    // The selection modes of the settings.
    enum SelectionMode { BySubgroup = 0, ByGroup = 1, ByColour = 2, Automatic = 3, Manual = 4 };
    // Elements farther than this from the plane (mm) are not in it.
    static constexpr double planeReach = 1000.0;

    EskolBoxStudy2D(EskolBoxProject *project, quint64 id, const QString &label,
                    const QString &layoutId, const QString &version, const QString &uId);
    ~EskolBoxStudy2D() override;

    // Reads the selection in the mode of the settings, checks it against the plane and builds
    // the model while the elements stand turned onto the study plane; they are turned back on
    // every way out. False when the user cancelled, nothing was selected or the selection does
    // not make a plane.
    bool updateStudy(bool *cancelled) override;
    // The permanent set with self weight along the plane's gravity direction; true.
    bool createDefaultLoads() override;
    // The base's import with the study's plane angle in place of the angle given.
    bool importLoadCases(const QString &file, double angle) override;
    QString applyConnectionDocument(XmlDocument &, bool) override { return QString(); }
    QString readStudyXProperties(const QString &) override { return QString(); }
    void importBtl(const QString &) override {}
    bool updateHostModel() override { return true; }
    bool restoreFromHost() override { return false; }
    // The general plane writes its slope; the others nothing. True.
    bool writeExtraProps(XmlDocument &document, XmlElement &study) override;
    bool writeAttributeTables(XmlDocument &document, XmlElement &parent) override;
    // (x, y, 0) for a point, (x, y, z) for a direction; (y, z, 0) and (y, z, x) in a vertical
    // plane.
    HostXYZ toStudyPlane(HostXYZ &out, const HostXYZ &point, bool isDirection) override;
    // The vertical layout, or any plane whose normal has no height.
    bool usesVerticalPlane() const override;

    // The elements of the model in the plane of the first selected element that are connected
    // to it, activated; empty when nothing was selected or the variant makes no plane from it.
    virtual ISyAPI3DElementIDList *filterSelectionToPlane(const ISyAPI3DElementIDList *selection,
                                                          int selectionType, bool useYAxis);
    // Derives the plane from the reference element; false when the element cannot carry one.
    virtual bool planeAxesFromReference(SyElementId reference, bool useYAxis) = 0;

    // False when an element lies out of the plane and the user does not want it projected, or
    // is of a kind the plane check does not accept.
    bool checkSelectionInPlane(const ISyAPI3DElementIDList *list);
    // A shared node at the contact of each touching pair of members of the plane.
    void findContacts();

    unsigned planeKind() const { return m_planeKind; }
    double planeAngle() const { return m_planeAngle; }
    const HostXYZ &firstPoint() const { return m_firstPoint; }
    const HostXYZ &secondPoint() const { return m_secondPoint; }
    const HostXYZ &thirdPoint() const { return m_thirdPoint; }
    double planeA() const { return m_planeA; }
    double planeB() const { return m_planeB; }
    double planeC() const { return m_planeC; }
    double planeD() const { return m_planeD; }
    const VLPlan3D &studyPlane() const { return m_studyPlane; }
    // The last plane derived from three points that did not span one.
    bool planeUndetermined() const { return m_planeUndetermined; }

protected:
    // The start and end points of the reference element into the first two points.
    void readReferencePoints(SyElementId reference);
    // The plane through the three points: coefficients (unit normal turned upwards) and the
    // study plane. False, nothing changed and the plane marked undetermined, when the points do
    // not span a plane.
    bool setPlaneThroughPoints(const HostXYZ &third);
    // The plane's normal has no height: the model is built as in the vertical plane.
    bool isVerticalPlane() const;

    unsigned m_planeKind = 0;
    double m_planeAngle = halfPi;
    HostXYZ m_firstPoint;
    HostXYZ m_secondPoint;
    HostXYZ m_thirdPoint;
    double m_planeA = 0.0;
    double m_planeB = 0.0;
    double m_planeC = 0.0;
    double m_planeD = 0.0;
    VLPlan3D m_studyPlane;
    bool m_planeUndetermined = false;

private:
    ISyAPI3DElementIDList *promptSelection(const QString &prompt, bool *cancelled, int minimum,
                                           bool deactivateAfterPick,
                                           const ISyAPI3DElementIDList *candidates);
    ISyAPI3DElementIDList *readSelection(int mode, bool *cancelled);
    // The plane can be turned onto the coordinate plane: finite unit normal, and in a vertical
    // plane an element with a horizontal extent to take the plane's direction from.
    bool canTurnPlane(const ISyAPI3DElementIDList *selection) const;
    bool refuseSelection();
    void buildTurnedModel(const ISyAPI3DElementIDList *selection);
    void buildModel(const ISyAPI3DElementIDList *selection);

    bool isPlaneModelElement(SyElementId element) const;
    bool isExcluded(SyElementId element) const;
    QString criterionOf(SyElementId element, int selectionType) const;
    void growFromReference(ISyAPI3DElementIDList *result, const ISyAPI3DElementIDList *candidates);
    void addTouchingSupports(ISyAPI3DElementIDList *result, SyElementId reference,
                             const ISyAPI3DElementIDList *all);

    void connectContact(Member *first, Member *second);
};
