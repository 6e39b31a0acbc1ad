#pragma once

#include "foundation/services/XmlDocument.h"
#include "foundation/services/XmlElement.h"
#include "syapi3d/SyAPI3D.h"

#include <QString>
#include <QStringList>

// One steel angle of a cleated joint with its bolts, built in the host in the joint's local
// frame: x from the face of the supporting member along the supported beam, y across the
// supported web (centred on y = 0), z up. Kind 9 also carries the bolts through the supported
// web; any other kind only its bolts into the support. Lengths in mm.
class Cleat
{
public:
    // The steel standard and the joint gap are not used by the angle itself.
    Cleat(ISyAPI3DControllerFactory *factory, int steelStandard, int grade, int colour, int profileFamily,
          QString catalogueName, double topOffset, double jointGap, double length, bool reversed, int kind);
    virtual ~Cleat();
    Cleat(const Cleat &) = delete;
    Cleat &operator=(const Cleat &) = delete;

    // The angle (when the host finished it) and every bolt placed, in a new host list; an
    // angle the host made and could not finish is removed again (angleElementId 0). The
    // origin: x at the face of the support, y at the face of the supported web on this
    // cleat's side, z at the joint's reference level.
    virtual ISyAPI3DElementIDList *createInHost(const HostXYZ &origin);
    // The cleat has no plate properties of its own; true.
    virtual bool writePlateXml(XmlDocument &, XmlElement &) const { return true; }
    // Bolt diameter and class, rows, p1, e1, p2 and e2 (lengths in metres); true.
    virtual bool writeBoltXml(XmlDocument &document, XmlElement &parent) const;

    // Type 0 bolt, 1 anchor rod (any other type keeps the element name); the supported web
    // thickness is not used.
    void setBolt(int type, int diameter, int classIndex, double supportedWebThickness, double supportThickness);
    void setBoltCount(int rows) { m_rows = rows; }
    void setBoltPitches(double p1, double p2);
    void setBoltEdgeDistances(double e1, double e2);

    const QString &hostProfileName() const { return m_hostProfileName; }
    double legAlongWeb() const { return m_a; }
    double legOnSupport() const { return m_b; }
    double thickness() const { return m_t; }
    SyElementId angleElementId() const { return m_angleElementId; }
    const QString &boltElementName() const { return m_boltElementName; }

private:
    void parseProfile();
    // The angle of two plates joined, for a section the host does not know; its id, 0 (and no
    // plate left) when the host does not make both and join them.
    SyElementId buildCleatPlate(double length, const HostXYZ &origin, const HostXYZ &direction);
    void placeBolt(ISyAPI3DElementIDList *result, QStringList &loadedNames, const HostXYZ &first,
                   const HostXYZ &second) const;

    ISyAPI3DControllerFactory *m_factory;
    int m_kind;
    int m_grade;
    int m_colour;
    int m_profileFamily;
    QString m_catalogueName;
    QString m_hostProfileName;
    bool m_reversed;
    double m_topOffset;
    double m_length;
    double m_t = 0.0;
    double m_a = 0.0;
    double m_b = 0.0;
    SyElementId m_angleElementId = 0;
    int m_boltType = 0;
    int m_diameter = 18;
    int m_classIndex = 2;
    QString m_boltElementName;
    int m_rows = 5;
    double m_e1 = 20.0;
    double m_e2 = 30.0;
    double m_p1 = 74.0;
    double m_p2 = 74.0;
    double m_supportThickness = 10.0;
};
