#pragma once

#include "connections/RefusedParts.h"
#include "foundation/services/XmlDocument.h"
#include "foundation/services/XmlElement.h"
#include "syapi3d/SyAPI3D.h"

#include <QString>
#include <QStringList>

class Platine;

// The foundation under the base plate of a column: the grout pad that carries the shear by
// friction (shear type 0, "SHEAR_A1") and the concrete support block below it. The derived
// classes add a shear key (Ancrage_A2) or a shear plate with its key (Ancrage_A3). Built in the
// base plate's frame: x along the plate's height, y across its width, z up, the plate's lower
// face at z = -tp. Lengths in mm, the pad's slope in radians (0 stands for 45 degrees).
class Ancrage
{
public:
    Ancrage(ISyAPI3DControllerFactory *factory, SyMaterialId columnMaterialId, SyMaterialId concreteMaterialId,
            int colour, int shearType, double padSlope, double hs);
    virtual ~Ancrage();
    Ancrage(const Ancrage &) = delete;
    Ancrage &operator=(const Ancrage &) = delete;

    // Builds the solids under the base plate; a new host list of their ids.
    virtual ISyAPI3DElementIDList *createInHost(const Platine &basePlate);
    // The concrete edge distances across the plate width (eh) and along its height (eb), and the
    // depth of the block.
    virtual void setDimensions(double eh, double eb, double df);
    // The host material of the shear plate's steel grade, created when the model lacks it.
    virtual void setMaterial(const int &gradeCode);
    virtual bool writeXml(XmlDocument &document, XmlElement &parent) const;

    int shearType() const { return m_shearType; }
    double padSlope() const { return m_padSlope; }
    double eh() const { return m_eh; }
    double eb() const { return m_eb; }
    double df() const { return m_df; }
    SyMaterialId gradeMaterialId() const { return m_gradeMaterialId; }
    // The parts of the last build the host did not make, or made and could not finish (then
    // removed again), by the name the host shows them under; empty when all were built.
    const RefusedParts &refusedParts() const { return m_refused; }

protected:
    // The concrete block under the plate, its top at ztop; its id, 0 when none was made.
    SyElementId createConcreteBlock(const Platine &basePlate, double ztop) const;
    // A shear key of the section hanging Ln below the point; 0, after the warning, when the
    // host cannot build the section, and 0 with the key noted as refused when the host made
    // it and could not finish it (the unfinished key is removed).
    SyElementId createShearKey(const QString &sectionName, double Ln, double z);
    // Colour and material on one element.
    void paint(SyElementId id, int colour, SyMaterialId material) const;
    void name(SyElementId id, const QString &text) const;

    ISyAPI3DControllerFactory *m_factory;
    SyMaterialId m_columnMaterialId;
    SyMaterialId m_concreteMaterialId;
    SyMaterialId m_gradeMaterialId = 0;
    int m_colour;
    int m_shearType;
    double m_padSlope;
    double m_hs;
    double m_eh = 200.0;
    double m_eb = 200.0;
    double m_df = 500.0;
    RefusedParts m_refused;
};
