#pragma once

// Two timber members joined directly by dowel-type fasteners (bolts, rods, nails, cramps,
// rings, screws). The engineer picks the parts providing and receiving the effort; the study
// finds their contact face, which gives the joint's origin, normal and extents. The program's
// working copy of the project then tells how the fasteners are defined and distributed, and
// the study places them as a grid centred on the joint origin in the contact plane.

#include "connections/DocumentValues.h"
#include "connections/StudyConnect_Wood.h"
#include "connections/WoodOrganRecord.h"

#include <QVector>

class VLFacet3D;
class VLVector3D;
class VLXMLNode;

class StudyConnect_Wood_Organs : public StudyConnect_Wood
{
    Q_OBJECT

public:
    // The standard element every fastener is placed as.
    static const QString fastenerElement; // "BL M16-2RD-1E"
    // How far (mm) an element may lie from the first pick and stay visible for the second.
    static constexpr double neighbourhood = 10.0;

    StudyConnect_Wood_Organs(EskolBoxProject *project, quint64 id, const QString &label,
                             const QString &version, const QString &uId);
    ~StudyConnect_Wood_Organs() override;

    // The two picks and the joint frame from their contact face; false when cancelled or when
    // a check fails (after its message). The elements hidden between the picks are shown again
    // and the shifted copies removed on every way out.
    bool updateStudy(bool *cancelled) override;
    // Reads the working copy; when it holds the study, stores the document in the host and
    // places the fasteners. Otherwise a re-trim is reverted. Always the empty text: the
    // fasteners end the series of passes.
    QString applyConnectionDocument(XmlDocument &document, bool redo) override;
    // readOrganData; both arguments are ignored.
    bool parseConnectionDocument(XmlDocument &document, bool check) override;

    // Reads the study's fastener definition from the program's working copy of the project.
    // False, with a status line, when there is no working copy, it is empty, it holds no
    // study of this UId or its grid cannot stand; a group the study lacks keeps its values, and
    // a refused definition changes none.
    bool readOrganData();
    // One fastener per grid point, from the lower to the upper extent along the normal, in place
    // of the fasteners an earlier design of the joint left.
    void placeFasteners();

    const WoodOrganRecord &organs() const { return m_organs; }
    HostXYZ jointOrigin() const { return m_jointOrigin; }
    HostXYZ contactNormal() const { return m_contactNormal; }
    double lowerExtent() const { return m_lowerExtent; }
    double upperExtent() const { return m_upperExtent; }
    double member1Angle() const { return m_member1Angle; }
    double member2Angle() const { return m_member2Angle; }
    bool storedDocumentLoaded() const { return m_storedDocumentLoaded; }

private:
    // What one working copy says of the joint, taken over only once it is accepted.
    struct OrganReading
    {
        WoodOrganRecord organs;
        JointMember member1;
        JointMember member2;
        double angle1;
        double angle2;
        // The counts and lengths of the distribution, read as in every connection document.
        DocumentValues values;
    };

    ISyAPI3DElementIDList *pick(const QString &hint, bool *cancelled);
    // The elements farther than the neighbourhood from every picked part.
    ISyAPI3DElementIDList *farElements(const ISyAPI3DElementIDList *picked) const;
    // The warning of the first pair that is one element twice or interpenetrating; false.
    bool picksAreDistinct(const ISyAPI3DElementIDList *first, const ISyAPI3DElementIDList *second) const;
    // The contact faces of the members, or of one member and a copy of the other shifted
    // across the width of member 1 when they do not touch.
    QVector<VLFacet3D> contactFaces(SyElementId lastOfFirst, SyElementId lastOfSecond) const;
    QVector<VLFacet3D> shiftedContactFaces(SyElementId fixed, SyElementId moved, double offset,
                                           bool movedFirst) const;
    void measureJoint(const VLFacet3D &facet, const ISyAPI3DElementIDList *pieces);
    // The size of the contact face along member 1's x and z axes.
    void measureFace(const VLFacet3D &facet, const VLVector3D &x1, const VLVector3D &z1);
    // Why the fastener grid cannot stand on the contact face; empty when it can.
    QString fastenerRefusal(const WoodOrganRecord &organs) const;

    // Whether a study of the working copy is this one: its UId, or before the study is named,
    // its UId with an index.
    bool isWorkingCopyName(const QString &name) const;
    void readMembers(const VLXMLNode &group, OrganReading &reading) const;
    void readOrganType(const VLXMLNode &group, WoodOrganRecord &organs) const;
    void readDistribution(const VLXMLNode &group, OrganReading &reading) const;

    WoodOrganRecord m_organs;
    // The angles of the two members as the working copy gives them (p1_Angle, p2_Angle).
    double m_member1Angle = 0.0;
    double m_member2Angle = 0.0;
    // The normal of the contact face, and how far the picked parts reach along it from the
    // joint origin (mm), below and above.
    HostXYZ m_contactNormal{0.0, 0.0, 0.0};
    double m_lowerExtent = 0.0;
    double m_upperExtent = 0.0;
    double m_faceSpanX = 0.0; // mm; 0 until a contact face was measured
    double m_faceSpanZ = 0.0;
};
