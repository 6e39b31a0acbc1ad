#pragma once

#include "foundation/services/XmlDocument.h"
#include "foundation/services/XmlElement.h"
#include "syapi3d/SyAPI3D.h"

class Platine;

// A rectangular stiffener plate built in the host against an end plate: the upper (kind 0) and
// lower (1) column stiffeners, the web stiffeners of the first (6) and second (7) beam of a
// beam-to-beam joint, the web plate (8) of a beam-to-column joint. w and l are its in-plane
// sizes, t its thickness (mm).
class Raidisseur
{
public:
    Raidisseur(ISyAPI3DControllerFactory *factory, int gradeCode, int colour, double w, double l, double t,
               int stiffenerKind);
    virtual ~Raidisseur();
    Raidisseur(const Raidisseur &) = delete;
    Raidisseur &operator=(const Raidisseur &) = delete;

    // Creates the stiffener at the offset `position` from the plate, tilted by `angle` (radians)
    // for kinds 6, 7 and 8; a new host list of its id (empty for a kind outside the table).
    virtual ISyAPI3DElementIDList *createInHost(const Platine &plate, const HostXYZ &position, double angle);
    // The stiffener's flag and, when it has a thickness, the thickness in metres.
    virtual bool writeXml(XmlDocument &document, XmlElement &parent) const;

    SyElementId elementId() const { return m_elementId; }

private:
    ISyAPI3DControllerFactory *m_factory;
    int m_colour;
    SyMaterialId m_materialId;
    SyElementId m_elementId = 0;
    int m_stiffenerKind;
    double m_t;
    double m_w;
    double m_l;
};
