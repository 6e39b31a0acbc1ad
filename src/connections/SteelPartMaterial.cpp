/*
 * Looks up the host material named after a steel grade code and creates it in the group "Statique"
 * when the lookup returns 0; an existing material is returned as it is.
 */
#include "connections/SteelPartMaterial.h"

#include "connections/ConnectionCodecs.h"
#include "foundation/host/HostText.h"

SyMaterialId steelPartMaterial(ISyAPI3DMaterialController *materials, int gradeCode)
{
    const QString name = steelMaterialName(gradeCode);
    SyMaterialId id = materials->getMaterialId(hostChars(name));
    if (id == 0) {
        id = materials->createMaterial(hostChars(name));
        materials->setMaterialGroup(id, hostChars(QStringLiteral("Statique")));
    }
    return id;
}
