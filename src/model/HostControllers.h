#pragma once

// The host factory in use and the controllers taken from it, one value shared by the model
// objects and the studies.

#include "syapi3d/SyAPI3D.h"

struct HostControllers
{
    ISyAPI3DControllerFactory *factory = nullptr;
    ISyAPI3DGeometryController *geometry = nullptr;
    ISyAPI3DElementController *elements = nullptr;
    ISyAPI3DVisualizationController *visualization = nullptr;
    ISyAPI3DContainerController *containers = nullptr;
    ISyAPI3DAttributeController *attributes = nullptr;
    ISyAPI3DUtilityController *utility = nullptr;
    ISyAPI3DMaterialController *materials = nullptr;
    ISyAPI3DStandardElementController *standardElements = nullptr;

    // Every controller of the factory; all null for a null factory.
    static HostControllers of(ISyAPI3DControllerFactory *factory);
};

// The controllers in use: those of the factory given last to useHostFactory, all null before.
const HostControllers &hostControllers();

// Takes the controllers of the factory as the ones in use (a null factory clears them).
void useHostFactory(ISyAPI3DControllerFactory *factory);
