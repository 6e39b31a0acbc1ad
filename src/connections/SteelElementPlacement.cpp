/*
 * Places standard steel elements in the host model and repairs placements the host did not
 * confirm. createSteelElementInHost resolves the bolt material, loads the element file on first
 * use through a private temporary copy, places the element between two points and marks an
 * unconfirmed placement with failedPlacementNote. replaceFailedPlacements later looks for that
 * note on a connection's parts, deletes each marked part and places it again from its saved name,
 * ends and attributes. The caller's loadedNames list is the shared record of which element files
 * were loaded, and loadedStandardElementNames can fill it from the model.
 */
#include "connections/SteelElementPlacement.h"

#include "connections/ConnectionTables.h"
#include "connections/ConnectionsLogging.h"
#include "foundation/host/HostPoints.h"
#include "foundation/host/HostText.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

const QString failedPlacementNote = QStringLiteral("Error-Interface");

namespace {

// Finds the material named "Acier " plus the class text and creates it in the group "Métal" when
// the lookup returns 0. The grade is written on every call, so an existing material of that name
// also gets the class text as its grade.
SyMaterialId boltMaterial(ISyAPI3DMaterialController *materials, int boltClass)
{
    const QString grade = boltClassText(boltClass);
    const QString name = QStringLiteral("Acier ") + grade;
    SyMaterialId id = materials->getMaterialId(hostChars(name));
    if (id == 0) {
        id = materials->createMaterial(hostChars(name));
        materials->setMaterialGroup(id, hostChars(QStringLiteral("Métal")));
    }
    materials->setMaterialGrade(id, hostChars(grade));
    return id;
}

// Loads the element file of `elementName` through a copy in a private folder of its own (a fixed
// name in the shared temporary folder could be stale or planted); the folder goes with the copy.
bool loadElementFile(ISyAPI3DStandardElementController *standardElements, const QString &elementName)
{
    QTemporaryDir folder(QStandardPaths::writableLocation(QStandardPaths::TempLocation)
                         + QStringLiteral("/vantrel-element-XXXXXX"));
    const QString path = folder.filePath(QStringLiteral("temp.stdvbm"));
    if (!folder.isValid() || !QFile::copy(QStringLiteral(":/Steel/") + elementName, path)) {
        qCWarning(lcConnections) << "Standard element" << elementName << "not loaded: its file cannot be copied";
        return false;
    }
    // Restricts the copy to its owner before the host reads it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    // The host call's outcome is not read: true here means the copy was handed to the host, not
    // that the element is now in the model.
    standardElements->loadElementFile(hostChars(path));
    return true;
}

} // namespace

QStringList loadedStandardElementNames(ISyAPI3DStandardElementController *standardElements)
{
    QStringList names;
    const ISyAPI3DStringList *list = standardElements->getLoadedElementNames();
    // A null list from the host gives an empty result.
    for (int i = 0; list && i < list->count(); ++i)
        names.append(hostText(list->at(i)));
    // Sorted with the default case-sensitive comparison, so upper-case initials come before
    // lower-case ones, e.g. "Bolt" before "anchor".
    std::sort(names.begin(), names.end());
    return names;
}

SyElementId createSteelElementInHost(ISyAPI3DControllerFactory *factory, QStringList &loadedNames,
                                     const QString &elementName, const QString &hostName, int boltClass,
                                     const VLPoint3D &first, const VLPoint3D &second)
{
    ISyAPI3DStandardElementController *standardElements = factory->getStandardElementController();
    ISyAPI3DAttributeController *attributes = factory->getAttributeController();
    // The material is resolved before placement, so it is created even when the placement then
    // fails.
    const SyMaterialId material = boltMaterial(factory->getMaterialController(), boltClass);
    // The name is recorded only after a successful copy, so a failed load is tried again on the
    // next call; the placement below is attempted either way.
    if (!loadedNames.contains(elementName) && loadElementFile(standardElements, elementName))
        loadedNames.append(elementName);
    const SyElementId id = standardElements->placeElement(hostChars(elementName), first.toXYZ(), second.toXYZ());
    // A 0 from the host means nothing was placed; the material stays in the model, but no element
    // is named or noted.
    if (id == 0)
        return 0;
    const ISyAPI3DElementIDList *element = factory->toElementIdList(id);
    attributes->setName(element, hostChars(hostName));
    // A confirmed placement gets an empty note, clearing any earlier text; an unconfirmed one gets
    // the marker that replaceFailedPlacements searches for.
    const QString note = standardElements->isPlacementValid(id) ? QString() : failedPlacementNote;
    attributes->setElementNote(element, hostChars(note));
    attributes->setMaterial(element, material);
    return id;
}

bool replaceFailedPlacements(ISyAPI3DControllerFactory *factory, const ISyAPI3DElementIDList *parts,
                             const QVector<int> &keptAttributes)
{
    ISyAPI3DAttributeController *attributes = factory->getAttributeController();
    ISyAPI3DGeometryController *geometry = factory->getGeometryController();
    ISyAPI3DStandardElementController *standardElements = factory->getStandardElementController();
    // result collects the connection's parts in their original order, with each replacement
    // standing where its part stood.
    ISyAPI3DElementIDList *result = factory->createElementIdList();
    bool replaced = false;
    for (int i = 0; parts && i < parts->count(); ++i) {
        const SyElementId id = parts->at(i);
        // Parts that are not standard-element instances, or whose note differs from the marker,
        // pass through unchanged.
        if (!attributes->isStandardElementInstance(id) || hostText(attributes->getElementNote(id)) != failedPlacementNote) {
            result->append(id);
            continue;
        }
        const QString elementName = hostText(attributes->getStandardElementName(id));
        const QString name = hostText(attributes->getName(id));
        const QString group = hostText(attributes->getGroup(id));
        const QString subgroup = hostText(attributes->getSubgroup(id));
        // Everything needed to rebuild the part is read before the delete below removes it.
        const HostXYZ start = readHostPoint(geometry, &ISyAPI3DGeometryController::getStartPoint, id);
        const HostXYZ end = readHostPoint(geometry, &ISyAPI3DGeometryController::getEndPoint, id);
        QStringList kept;
        // kept holds one text per entry of keptAttributes, in the same order, which the restore
        // loop below relies on.
        for (int attribute : keptAttributes)
            kept.append(hostText(attributes->getUserAttribute(id, attribute)));
        factory->getElementController()->deleteElements(factory->toElementIdList(id));
        const SyElementId placed = standardElements->placeElement(hostChars(elementName), start, end);
        // Set before the placement check, so a part that could not be placed again still counts as
        // replaced and still triggers finishConnectionParts.
        replaced = true;
        if (placed == 0) {
            // The part is gone and nothing stands in its place: it is left out of the connection.
            qCWarning(lcConnections) << "Standard element" << elementName << "could not be placed again";
            continue;
        }
        const ISyAPI3DElementIDList *element = factory->toElementIdList(placed);
        attributes->setName(element, hostChars(name));
        attributes->setGroup(element, hostChars(group));
        attributes->setSubgroup(element, hostChars(subgroup));
        for (int k = 0; k < keptAttributes.size(); ++k)
            attributes->setUserAttribute(element, keptAttributes.at(k), hostChars(kept.at(k)));
        result->append(placed);
    }
    // The part list is handed back to the host only when it changed.
    if (replaced)
        factory->getElementController()->finishConnectionParts(result);
    return replaced;
}
