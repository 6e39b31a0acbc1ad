#pragma once

#include "connections/Ancrage.h"

#include <QString>

// The grout pad and the concrete block with a shear key of a catalogue section welded under
// the base plate (shear type 1, "SHEAR_A2").
class Ancrage_A2 : public Ancrage
{
public:
    Ancrage_A2(ISyAPI3DControllerFactory *factory, SyMaterialId columnMaterialId, SyMaterialId concreteMaterialId,
               int colour, int shearType, double padSlope, double hs, double Ln, const QString &sectionName);

    // The pad and the block, then the key when the host knows its section.
    ISyAPI3DElementIDList *createInHost(const Platine &basePlate) override;

private:
    double m_Ln;
    QString m_sectionName;
};
