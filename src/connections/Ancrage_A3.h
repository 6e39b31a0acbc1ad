#pragma once

#include "connections/Ancrage.h"

#include <QString>

// A shear plate embedded right under the base plate carrying a shear key, and the concrete
// block whose top meets the base plate (shear type 2, "SHEAR_A3"); there is no grout pad.
class Ancrage_A3 : public Ancrage
{
public:
    Ancrage_A3(ISyAPI3DControllerFactory *factory, SyMaterialId columnMaterialId, SyMaterialId concreteMaterialId,
               int colour, int shearType, double shearPlateLength, double shearPlateWidth,
               double shearPlateThickness, double Ln, const QString &sectionName);

    ISyAPI3DElementIDList *createInHost(const Platine &basePlate) override;

private:
    double m_Ln;
    double m_shearPlateLength;
    double m_shearPlateWidth;
    double m_shearPlateThickness;
    QString m_sectionName;
};
