#pragma once

#include "connections/RefusedParts.h"
#include "foundation/services/XmlDocument.h"
#include "foundation/services/XmlElement.h"
#include "syapi3d/SyAPI3D.h"

#include <QString>
#include <QStringList>

class Platine;

// A reinforcement of an end-plate connection at one place of the joint, and the plate
// extension itself (type 1, "PlateExt"): it lengthens the end plate and builds no solid of its
// own. Places (position codes): 0 upper and 1 lower of a beam-to-column joint; 2 upper and 4
// lower of the first beam, 3 upper and 5 lower of the second beam of a beam-to-beam joint.
// Lengths in mm, the beam's slope `angle` in radians.
class Renfort
{
public:
    Renfort(ISyAPI3DControllerFactory *factory, int gradeCode, int colour, int reinforcementType, int position,
            double angle, double hp);
    virtual ~Renfort();
    Renfort(const Renfort &) = delete;
    Renfort &operator=(const Renfort &) = delete;

    // How much the reinforcement lengthens the end plate beyond hp.
    virtual double extraLength() const;
    // Where a stiffener plate goes relative to this reinforcement.
    virtual HostXYZ offsetForPosition(const int &position) const;
    virtual double plateHeight() const;
    virtual int positionCode() const;
    // Builds the solids against the end plate; a new host list of their ids.
    virtual ISyAPI3DElementIDList *createInHost(const Platine &endPlate);
    // The reinforcement's values as properties (metres); the Up names at positions 0 and 2, the
    // Dn names elsewhere.
    virtual bool writeXml(XmlDocument &document, XmlElement &parent) const;
    // The solids of the last build the host did not make, by the name the host shows them
    // under; empty when every solid was made.
    const RefusedParts &refusedParts() const { return m_refused; }

protected:
    // The places in the joint's local frame.
    bool isUpperPlace() const;
    bool isKnownPlace() const;
    // The face of the end plate the reinforcement stands on (x), and its outward direction along the beam.
    double plateFace(double tp) const;
    HostXYZ outwardDirection() const;
    // "Up_Type" / "Dn_Type" style names: base + "u" or "d".
    QString placeName(const QString &base) const;
    void writeTypeName(XmlDocument &document, XmlElement &parent) const;
    // Colour, material and the name "Reinforcement" on the solids built.
    void finish(ISyAPI3DElementIDList *solids, SyMaterialId material) const;
    // A solid the host made goes into the list; one it did not make (0) is noted as refused.
    // Whether the host made it.
    bool keepSolid(ISyAPI3DElementIDList *solids, SyElementId id);

    ISyAPI3DControllerFactory *m_factory;
    SyMaterialId m_materialId;
    int m_colour;
    int m_reinforcementType;
    int m_position;
    double m_angle;
    double m_hp;
    const double m_weldedPlateThickness = 14.0;
    RefusedParts m_refused;
};
