/*
 * Adds a shear key, hanging from the plate's lower face, to the pad and block built by the base
 * class.
 */
#include "connections/Ancrage_A2.h"

#include "connections/Platine.h"
#include "foundation/vocabulary/CTranslate.h"

Ancrage_A2::Ancrage_A2(ISyAPI3DControllerFactory *factory, SyMaterialId columnMaterialId,
                       SyMaterialId concreteMaterialId, int colour, int shearType, double padSlope, double hs,
                       double Ln, const QString &sectionName)
    : Ancrage(factory, columnMaterialId, concreteMaterialId, colour, shearType, padSlope, hs), m_Ln(Ln),
      m_sectionName(sectionName)
{
}

ISyAPI3DElementIDList *Ancrage_A2::createInHost(const Platine &basePlate)
{
    ISyAPI3DElementIDList *result = Ancrage::createInHost(basePlate);
    const SyElementId key = createShearKey(m_sectionName, m_Ln, -basePlate.thickness());
    if (key == 0)
        return result;
    name(key, CTranslate::instance()->reinforcementPart);
    // The key is fitted while the list holds only the pad and block, then joins it. It takes the
    // column's colour and material instead of the concrete ones.
    m_factory->getElementController()->fitElements(m_factory->toElementIdList(key), result, 0);
    result->append(key);
    paint(key, m_colour, m_columnMaterialId);
    return result;
}
