/*
 * Records each standard-element call with its arguments, then forwards it to the host. Names come
 * from the host's standard-element library, while loading files and placing instances are left to
 * SimHost. The library is asked whether a placement is valid only for an element that carries a
 * standard-element name.
 */
#include "simhost/SimStandardElementController.h"

#include "simhost/SimCallText.h"
#include "simhost/SimHost.h"
#include "simhost/SimStringList.h"
#include "windows/WideText.h"

using SimCallText::join;

namespace {
const char *const controller = "ISyAPI3DStandardElementController";
}

ISyAPI3DStringList *SimStandardElementController::getLoadedElementNames()
{
    m_host.record(controller, "getLoadedElementNames");
    return m_host.own<SimStringList>(m_host.standardElements().names());
}

void SimStandardElementController::loadElementFile(const char16_t *path)
{
    m_host.record(controller, "loadElementFile", join(path));
    m_host.loadStandardElementFile(wideText(path));
}

SyElementId SimStandardElementController::placeElement(const char16_t *name, const HostXYZ &first,
                                                       const HostXYZ &second)
{
    m_host.record(controller, "placeElement", join(name, first, second));
    return m_host.placeStandardElement(wideText(name), first, second);
}

bool SimStandardElementController::isPlacementValid(SyElementId id)
{
    m_host.record(controller, "isPlacementValid", join(id));
    const SimElement *e = m_host.element(id);
    // An unknown id, or an element with an empty standardElementName, answers false without asking
    // the library's check.
    return e && !e->standardElementName.isEmpty() && m_host.standardElements().isPlacementValid(*e);
}

void SimStandardElementController::processPlacedElement(SyElementId id)
{
    m_host.record(controller, "processPlacedElement", join(id));
}
