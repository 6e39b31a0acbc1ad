/*
 * Builds a shear plate right under the base plate, a shear key hanging from it and the concrete
 * block around them, with no grout pad. The plate and key are fitted into the block and named as
 * one reinforcement part; the block keeps its own name.
 */
#include "connections/Ancrage_A3.h"

#include "connections/Platine.h"
#include "foundation/host/HostText.h"
#include "foundation/vocabulary/CTranslate.h"

namespace {
const int concreteColour = 4;
}

Ancrage_A3::Ancrage_A3(ISyAPI3DControllerFactory *factory, SyMaterialId columnMaterialId,
                       SyMaterialId concreteMaterialId, int colour, int shearType, double shearPlateLength,
                       double shearPlateWidth, double shearPlateThickness, double Ln, const QString &sectionName)
    : Ancrage(factory, columnMaterialId, concreteMaterialId, colour, shearType, 0.0, shearPlateThickness), m_Ln(Ln),
      m_shearPlateLength(shearPlateLength), m_shearPlateWidth(shearPlateWidth),
      m_shearPlateThickness(shearPlateThickness), m_sectionName(sectionName)
{
}

ISyAPI3DElementIDList *Ancrage_A3::createInHost(const Platine &basePlate)
{
    ISyAPI3DElementController *elements = m_factory->getElementController();
    ISyAPI3DElementIDList *result = m_factory->createElementIdList();
    m_refused.clear();
    const double tp = basePlate.thickness();
    const double t = m_shearPlateThickness;
    // The plate spans z from -tp - t to -tp, inside the block whose top is at -tp. Its material
    // m_gradeMaterialId stays 0 until setMaterial is called.
    const SyElementId plate = elements->createRectangularPanel(
        m_shearPlateWidth, t, m_shearPlateLength, {-m_shearPlateLength / 2.0, 0.0, -tp - t / 2.0}, {1.0, 0.0, 0.0},
        {0.0, 0.0, 1.0});
    m_refused.keep(plate, CTranslate::instance()->reinforcementPart, result);
    m_factory->getVisualizationController()->setColor(result, m_colour);
    m_factory->getAttributeController()->setMaterial(result, m_gradeMaterialId);

    const SyElementId key = createShearKey(m_sectionName, m_Ln, -tp - t);
    if (key != 0) {
        result->append(key);
        paint(key, m_colour, m_columnMaterialId);
    }

    const SyElementId block = createConcreteBlock(basePlate, -tp);
    if (m_refused.keep(block, CTranslate::instance()->concreteSupportPart)) {
        elements->fitElements(result, m_factory->toElementIdList(block), 0);
        paint(block, concreteColour, m_concreteMaterialId);
    }
    // Named before the block joins the list, so only the plate and the key carry the reinforcement
    // name.
    m_factory->getAttributeController()->setName(result, hostChars(CTranslate::instance()->reinforcementPart));
    if (block != 0) {
        result->append(block);
        name(block, CTranslate::instance()->concreteSupportPart);
    }
    return result;
}
