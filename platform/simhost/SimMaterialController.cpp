/*
 * Answers the material calls of the plug-in API from the host's material table. Each call is
 * recorded before the table is read or changed. The strings and id lists it returns belong to the
 * host's arena.
 */
#include "simhost/SimMaterialController.h"

#include "simhost/SimCallText.h"
#include "simhost/SimHost.h"
#include "windows/WideText.h"

using SimCallText::join;

namespace {
const char *const controller = "ISyAPI3DMaterialController";
}

SyMaterialId SimMaterialController::getMaterialId(const char16_t *name)
{
    m_host.record(controller, "getMaterialId", join(name));
    return m_host.materialId(wideText(name));
}

ISyAPI3DString *SimMaterialController::getMaterialName(SyMaterialId id)
{
    m_host.record(controller, "getMaterialName", join(id));
    return m_host.newString(m_host.materialName(id));
}

ISyAPI3DString *SimMaterialController::getMaterialCode(SyMaterialId id)
{
    m_host.record(controller, "getMaterialCode", join(id));
    const SimMaterial *m = m_host.material(id);
    // An unknown id gives an empty code rather than null.
    return m_host.newString(m ? m->code : QString());
}

ISyAPI3DElementIDList *SimMaterialController::getMaterialIds()
{
    m_host.record(controller, "getMaterialIds");
    QVector<SyElementId> ids;
    // Material ids go into an element-id list, in ascending id order because materials() is a
    // std::map.
    for (const auto &entry : m_host.materials())
        ids.append(entry.first);
    return m_host.newIdList(ids);
}

SyMaterialId SimMaterialController::createMaterial(const char16_t *name)
{
    m_host.record(controller, "createMaterial", join(name));
    const QString text = wideText(name);
    // An empty name creates nothing and answers 0; a name already known answers the existing
    // material's id.
    return text.isEmpty() ? 0 : m_host.addMaterial(text);
}

void SimMaterialController::setMaterialGroup(SyMaterialId id, const char16_t *group)
{
    m_host.record(controller, "setMaterialGroup", join(id, group));
    // An unknown id is ignored, and so is the grade below.
    if (SimMaterial *m = m_host.material(id))
        m->group = wideText(group);
}

void SimMaterialController::setMaterialGrade(SyMaterialId id, const char16_t *grade)
{
    m_host.record(controller, "setMaterialGrade", join(id, grade));
    if (SimMaterial *m = m_host.material(id))
        m->grade = wideText(grade);
}
