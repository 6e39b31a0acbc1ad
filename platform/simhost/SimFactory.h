// The controller factory of the simulated host: owns one controller of each kind.
#pragma once

#include "simhost/SimAttributeController.h"
#include "simhost/SimContainerController.h"
#include "simhost/SimElementController.h"
#include "simhost/SimGeometryController.h"
#include "simhost/SimImportController.h"
#include "simhost/SimMaterialController.h"
#include "simhost/SimStandardElementController.h"
#include "simhost/SimUtilityController.h"
#include "simhost/SimVisualizationController.h"

// Owns one controller of each kind by value, so every pointer the getters hand out dangles once
// the factory is destroyed.
class SimFactory : public ISyAPI3DControllerFactory
{
public:
    // Being explicit stops a SimHost from converting implicitly into a factory.
    explicit SimFactory(SimHost &host);
    ~SimFactory() override = default;

    ISyAPI3DAttributeController *getAttributeController() override;
    ISyAPI3DStandardElementController *getStandardElementController() override;
    ISyAPI3DElementController *getElementController() override;
    ISyAPI3DImportController *getImportController() override;
    ISyAPI3DGeometryController *getGeometryController() override;
    ISyAPI3DMaterialController *getMaterialController() override;
    ISyAPI3DContainerController *getContainerController() override;
    ISyAPI3DUtilityController *getUtilityController() override;
    ISyAPI3DVisualizationController *getVisualizationController() override;
    ISyAPI3DElementIDList *createElementIdList() override;
    ISyAPI3DVertexList *createVertexList() override;
    ISyAPI3DElementIDList *toElementIdList(SyElementId id) override;

private:
    // Held by reference, so the host must outlive the factory and every controller it owns.
    SimHost &m_host;
    // The controllers below are built in this order, whatever order the constructor's initializer
    // list uses; each holds its own reference to the same host.
    SimAttributeController m_attributes;
    SimStandardElementController m_standardElements;
    SimElementController m_elements;
    SimImportController m_import;
    SimGeometryController m_geometry;
    SimMaterialController m_materials;
    SimContainerController m_containers;
    SimUtilityController m_utility;
    SimVisualizationController m_visualization;
};
