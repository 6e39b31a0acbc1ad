/*
 * Reads element names, materials and type tests through the host's controllers, and builds the
 * plug-in folder paths under the host's installation directory. Each kind predicate tests numbered
 * positions of the element type, and passesAny is true when any of the given positions passes.
 * Supports are recognised by name first, then by material.
 */
#include "foundation/host/ElementKinds.h"

#include "foundation/vocabulary/FileNames.h"
#include "foundation/services/FileUtilities.h"
#include "foundation/host/HostText.h"
#include "foundation/vocabulary/SupportNames.h"

#include <initializer_list>

namespace {

QString pluginFolder(ISyAPI3DControllerFactory *factory, const QString &folder, const QString &pluginName)
{
    // Joins the profile folder, the folder name and the plug-in name, then adds the trailing '/'.
    return joinPath(joinPath(hostProfileFolder(factory), folder), pluginName) + QLatin1Char('/');
}

const ISyAPI3DElementType *elementType(ISyAPI3DControllerFactory *factory, SyElementId id)
{
    return factory->getAttributeController()->getElementType(id);
}

bool passesAny(const ISyAPI3DElementType *type, std::initializer_list<int> positions)
{
    // With an empty position list nothing passes, so the result is false.
    for (const int position : positions) {
        if (type->test(position))
            return true;
    }
    return false;
}

bool isWallKind(const ISyAPI3DElementType *type)
{
    return passesAny(type, {14, 15});
}

bool isNeverExportedKind(const ISyAPI3DElementType *type)
{
    return passesAny(type, {2, 8, 9, 18, 20});
}

} // namespace

QString hostProfileFolder(ISyAPI3DControllerFactory *factory)
{
    return hostText(factory->getUtilityController()->getInstallationDirectory());
}

QString pluginInstallFolder(ISyAPI3DControllerFactory *factory, const QString &pluginName)
{
    return pluginFolder(factory, pluginInstallFolderName, pluginName);
}

QString userPluginFolder(ISyAPI3DControllerFactory *factory, const QString &pluginName)
{
    return pluginFolder(factory, userPluginFolderName, pluginName);
}

QString elementName(ISyAPI3DControllerFactory *factory, SyElementId id)
{
    return hostText(factory->getAttributeController()->getName(id));
}

QString elementMaterialName(ISyAPI3DControllerFactory *factory, SyElementId id)
{
    return hostText(factory->getAttributeController()->getMaterialName(id));
}

bool isSupportElement(ISyAPI3DControllerFactory *factory, SyElementId id, bool withFreeSupports)
{
    const QString name = elementName(factory, id);
    // The names are compared first, and the material is read from the host only when no name
    // matches.
    if (name == supportPinned || name == supportFixed || name == supportRoller)
        return true;
    if (withFreeSupports && name == supportFree)
        return true;
    return elementMaterialName(factory, id) == supportGroup;
}

bool isExportableElement(ISyAPI3DControllerFactory *factory, SyElementId id, bool withType11,
                         bool withWalls)
{
    const ISyAPI3DElementType *type = elementType(factory, id);
    // The never-exported test overrides every kept group: an element that passes both 22 and 18 is
    // not exported.
    const bool kept = passesAny(type, {22, 23, 24}) || (withType11 && type->test(11))
        || (withWalls && passesAny(type, {14, 15, 16, 17}));
    return kept && !isNeverExportedKind(type);
}

bool isNeverExportedElement(ISyAPI3DControllerFactory *factory, SyElementId id)
{
    return isNeverExportedKind(elementType(factory, id));
}

bool isBeamSectionElement(ISyAPI3DControllerFactory *factory, SyElementId id)
{
    return passesAny(elementType(factory, id), {22, 23, 14, 25, 20});
}

bool isWallKindElement(ISyAPI3DControllerFactory *factory, SyElementId id)
{
    return isWallKind(elementType(factory, id));
}

bool isFlatKindElement(ISyAPI3DControllerFactory *factory, SyElementId id)
{
    return passesAny(elementType(factory, id), {20, 18, 16, 25, 14});
}

bool isBracingWallElement(ISyAPI3DControllerFactory *factory, SyElementId id)
{
    // The element must be of wall kind and also pass the host's own wall test.
    return isWallKind(elementType(factory, id)) && factory->getAttributeController()->isWall(id);
}

bool isBracingOpeningElement(ISyAPI3DControllerFactory *factory, SyElementId id)
{
    return isWallKind(elementType(factory, id)) && factory->getAttributeController()->isOpening(id);
}

bool isElementListEmpty(const ISyAPI3DElementIDList *list)
{
    // The list must not be null, because count is called on it directly.
    return list->count() == 0;
}

QStringList selectedElementNames(ISyAPI3DControllerFactory *factory)
{
    QStringList names;
    const ISyAPI3DElementIDList *active = factory->getElementController()->getActiveElementIds();
    // A null active list gives an empty result.
    for (int i = 0; active && i < active->count(); ++i) {
        const SyElementId id = active->at(i);
        if (isExportableElement(factory, id, false, false) && !isSupportElement(factory, id, true))
            names << elementName(factory, id);
    }
    // Sorting first puts equal names next to each other, so elements sharing a name collapse into
    // one entry.
    names.sort();
    names.removeDuplicates();
    return names;
}
