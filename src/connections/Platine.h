#pragma once

#include "foundation/services/XmlDocument.h"
#include "foundation/services/XmlElement.h"
#include "syapi3d/SyAPI3D.h"

#include <QString>
#include <QStringList>
#include <QVector>

// A rectangular steel plate with its fasteners, built in the host: the end plate of a
// beam-to-column joint (kind 11), the first (6, no bolts) or second (7) end plate of a
// beam-to-beam joint, or a base plate (kind 1) with two, four or eight anchor rods (layout 0,
// 1, 2). End plates are built in the joint's local frame (x through the thickness, y across the
// width, z up from the plate's lower edge); a base plate lies below z = 0. Lengths in mm.
class Platine
{
public:
    Platine(ISyAPI3DControllerFactory *factory, int materialTableCode, int gradeCode, int colour, double bp,
            double tp, double hp, int plateKind, int anchorLayout);
    virtual ~Platine();
    Platine(const Platine &) = delete;
    Platine &operator=(const Platine &) = delete;

    // Creates the plate and its fasteners; a new host list of their ids, the plate first.
    virtual ISyAPI3DElementIDList *createInHost();
    // EndPlate_bp and EndPlate_tp, in metres.
    virtual bool writePlateXml(XmlDocument &document, XmlElement &parent) const;
    // Bolt diameter and class, rows, the first horizontal pitch, e1 and the vertical pitches.
    virtual bool writeBoltXml(XmlDocument &document, XmlElement &parent) const;

    // Fastener type 0 bolt, 1 simple, 2 hooked anchor rod, 3 and 4 anchor rods with a circular or
    // square washer plate (15 mm shorter); their length is tp + extraLength.
    void setFasteners(int fastenerType, int diameter, int classCode, double userBoltLength, double extraLength);
    void setE1(double e1);
    void setBoltGrid(int columns, int rows);
    void setPitches(const QVector<double> &p1, const QVector<double> &p2);
    void setAnchorDimensions(double L2, double ra, double dr, double tr, double br);

    SyElementId plateElementId() const { return m_plateElementId; }
    double height() const { return m_hp; }
    double thickness() const { return m_tp; }
    double width() const { return m_bp; }
    double fastenerLength() const { return m_fastenerLength; }
    const QString &elementName() const { return m_elementName; }

private:
    void createBasePlate(ISyAPI3DElementIDList *result, QStringList &loadedNames, SyMaterialId material);
    void createEndPlate(ISyAPI3DElementIDList *result, QStringList &loadedNames, SyMaterialId material);
    SyElementId createPlate(ISyAPI3DElementIDList *result, double height, double length, const HostXYZ &origin,
                            SyMaterialId material);
    void placeFastener(ISyAPI3DElementIDList *result, QStringList &loadedNames, const HostXYZ &first,
                       const HostXYZ &second, bool passToHost);

    ISyAPI3DControllerFactory *m_factory;
    int m_plateKind;
    int m_materialTableCode;
    int m_gradeCode;
    int m_colour;
    int m_anchorLayout;
    double m_bp;
    double m_tp;
    double m_hp;
    double m_fastenerLength = 31.5;
    SyElementId m_plateElementId = 0;
    int m_fastenerType = 0;
    int m_diameter = 18;
    int m_classCode = 2;
    QString m_elementName;
    int m_columns = 2;
    int m_rows = 5;
    double m_e1 = 74.0;
    QVector<double> m_p2 = {138.0};
    QVector<double> m_p1 = {285.0, 201.0, 152.0, 152.0};
    double m_userBoltLength = 50.0;
    // Half the sum of the pitches across: how far the first column stands from the plate's axis.
    double m_firstColumnOffset = 69.0;
    double m_anchorL2 = 0.0;
    double m_anchorRa = 0.0;
    double m_anchorDr = 0.0;
    double m_anchorBr = 0.0;
    double m_anchorTr = 0.0;
};
