/*
 * Keeps one shared set of host controllers fetched from a factory. useHostFactory refills it only
 * when the factory differs from the stored one or is null, and hostControllers hands out the
 * stored set. A null factory leaves a default-constructed set with nothing fetched.
 */
#include "model/HostControllers.h"

namespace {

HostControllers &controllersInUse()
{
    // A function-local static, created on first use and shared by every caller.
    static HostControllers controllers;
    return controllers;
}

} // namespace

HostControllers HostControllers::of(ISyAPI3DControllerFactory *factory)
{
    HostControllers controllers;
    if (!factory)
        return controllers;
    controllers.factory = factory;
    controllers.geometry = factory->getGeometryController();
    controllers.elements = factory->getElementController();
    controllers.visualization = factory->getVisualizationController();
    controllers.containers = factory->getContainerController();
    controllers.attributes = factory->getAttributeController();
    controllers.utility = factory->getUtilityController();
    controllers.materials = factory->getMaterialController();
    controllers.standardElements = factory->getStandardElementController();
    return controllers;
}

const HostControllers &hostControllers()
{
    return controllersInUse();
}

void useHostFactory(ISyAPI3DControllerFactory *factory)
{
    if (controllersInUse().factory != factory || !factory)
        controllersInUse() = HostControllers::of(factory);
}
