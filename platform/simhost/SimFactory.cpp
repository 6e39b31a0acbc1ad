/*
 * Hands out the simulated host's controllers and new lists, first recording each call on the host
 * under the factory's interface name. The controllers are members built once in the constructor,
 * so each getter returns the same object every time. The lists come fresh from the host on each
 * call.
 */
#include "simhost/SimFactory.h"

#include "simhost/SimCallText.h"
#include "simhost/SimHost.h"

using SimCallText::join;

namespace {
// This is the interface name passed first to every record call in this file.
const char *const factory = "ISyAPI3DControllerFactory";
}

// Every controller is given the same host, and they are built in the order they are declared in
// the header.
SimFactory::SimFactory(SimHost &host)
    : m_host(host), m_attributes(host), m_standardElements(host), m_elements(host), m_import(host),
      m_geometry(host), m_materials(host), m_containers(host), m_utility(host), m_visualization(host)
{
}

ISyAPI3DAttributeController *SimFactory::getAttributeController()
{
    // The call is recorded before the controller is returned, so the log shows the request even if
    // the caller never uses the result.
    m_host.record(factory, "getAttributeController");
    return &m_attributes;
}

ISyAPI3DStandardElementController *SimFactory::getStandardElementController()
{
    m_host.record(factory, "getStandardElementController");
    return &m_standardElements;
}

ISyAPI3DElementController *SimFactory::getElementController()
{
    m_host.record(factory, "getElementController");
    return &m_elements;
}

ISyAPI3DImportController *SimFactory::getImportController()
{
    m_host.record(factory, "getImportController");
    return &m_import;
}

ISyAPI3DGeometryController *SimFactory::getGeometryController()
{
    m_host.record(factory, "getGeometryController");
    return &m_geometry;
}

ISyAPI3DMaterialController *SimFactory::getMaterialController()
{
    m_host.record(factory, "getMaterialController");
    return &m_materials;
}

ISyAPI3DContainerController *SimFactory::getContainerController()
{
    m_host.record(factory, "getContainerController");
    return &m_containers;
}

ISyAPI3DUtilityController *SimFactory::getUtilityController()
{
    m_host.record(factory, "getUtilityController");
    return &m_utility;
}

ISyAPI3DVisualizationController *SimFactory::getVisualizationController()
{
    m_host.record(factory, "getVisualizationController");
    return &m_visualization;
}

ISyAPI3DElementIDList *SimFactory::createElementIdList()
{
    m_host.record(factory, "createElementIdList");
    return m_host.newIdList();
}

ISyAPI3DVertexList *SimFactory::createVertexList()
{
    m_host.record(factory, "createVertexList");
    return m_host.newVertexList();
}

ISyAPI3DElementIDList *SimFactory::toElementIdList(SyElementId id)
{
    // The id goes into the record as text through join, and the returned list is built from just
    // that one id.
    m_host.record(factory, "toElementIdList", join(id));
    return m_host.newIdList({id});
}
