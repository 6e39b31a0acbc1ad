#pragma once

#include "foundation/services/XmlDocument.h"
#include "foundation/services/XmlElement.h"
#include "syapi3d/SyAPI3D.h"

#include <QString>
#include <QStringList>

// One cover plate of a beam splice with its bolt group, built in the host in the joint's local
// frame: x along the beams, y across the flanges (the web plane is y = 0), z up. The position
// code places it: 0 outer plate on the top flange, 1 and 2 inner plates under the top flange,
// 3 outer plate under the bottom flange, 4 and 5 inner plates on the bottom flange, 6 web plate
// on the -y face, 7 web plate on the +y face. The plates of codes 0, 3 and 6 carry the bolts of
// their splice; the plate starts at x = -L/2 and runs along +x. Lengths in mm.
class Splice
{
public:
    // The steel standard is kept, not used by the plate.
    Splice(ISyAPI3DControllerFactory *factory, int steelStandard, int grade, int colour, double width,
           double thickness, double length, int positionCode);
    virtual ~Splice();
    Splice(const Splice &) = delete;
    Splice &operator=(const Splice &) = delete;

    // The bolts (codes 0, 3, 6), then the plate, all coloured, of the plate's material and
    // named as splice parts, in a new host list; empty for a code outside 0..7.
    virtual ISyAPI3DElementIDList *createInHost(const HostXYZ &origin);
    // The plate has no properties of its own; true.
    virtual bool writePlateXml(XmlDocument &, XmlElement &) const { return true; }
    // Bolt diameter and class, bolts per side, p1, e1 and p2 (lengths in metres); true.
    virtual bool writeBoltXml(XmlDocument &document, XmlElement &parent) const;

    // Kind 0 bolt, 1 anchor rod (any other kind keeps the element name); every fastener is
    // `length` long.
    void setFasteners(int kind, int diameter, int classCode, double length);
    // nb fasteners on each side of the joint along the plate, nr rows over a web plate.
    void setBoltGrid(int nb, int nr);
    void setPitches(double p1, double p2);
    void setE1(double e1) { m_e1 = e1; }

    int positionCode() const { return m_positionCode; }
    double width() const { return m_width; }
    double thickness() const { return m_thickness; }
    double length() const { return m_length; }
    double fastenerLength() const { return m_fastenerLength; }
    SyElementId plateElementId() const { return m_plateElementId; }
    const QString &fastenerElementName() const { return m_elementName; }

private:
    void placeFastener(ISyAPI3DElementIDList *result, QStringList &loadedNames, const HostXYZ &first,
                       const HostXYZ &second) const;
    void placeFlangeBolts(ISyAPI3DElementIDList *result, QStringList &loadedNames, const HostXYZ &origin,
                          double face, double inwards) const;
    void placeWebBolts(ISyAPI3DElementIDList *result, QStringList &loadedNames, const HostXYZ &origin) const;

    ISyAPI3DControllerFactory *m_factory;
    int m_grade;
    int m_colour;
    int m_positionCode;
    double m_width;
    double m_thickness;
    double m_length;
    SyElementId m_plateElementId = 0;
    int m_fastenerKind = 0;
    int m_diameter = 18;
    int m_classCode = 2;
    QString m_elementName;
    int m_nb = 5;
    int m_nr = 5;
    double m_e1 = 20.0;
    double m_p1 = 74.0;
    double m_p2 = 74.0;
    double m_fastenerLength = 10.0;
};
