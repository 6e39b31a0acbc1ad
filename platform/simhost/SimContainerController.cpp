/*
 * Answers the container calls of the simulated host. Each method first records its call with the
 * arguments as text, then reads or changes the host's containers, which are keyed by name and hold
 * element ids. Names arrive as UTF-16 text and are turned into a QString with wideText before any
 * lookup. Creating fails on an empty name or on a name already taken. Adding and removing do
 * nothing for a name that has no container.
 */
#include "simhost/SimContainerController.h"

#include "simhost/SimCallText.h"
#include "simhost/SimHost.h"
#include "windows/WideText.h"

using SimCallText::join;

namespace {
const char *const controller = "ISyAPI3DContainerController";
}

bool SimContainerController::containerExists(const char16_t *name)
{
    // The call is recorded before the answer is known, so the recorder also sees queries that
    // answer false.
    m_host.record(controller, "containerExists", join(name));
    return m_host.containers().contains(wideText(name));
}

bool SimContainerController::createContainer(const char16_t *name)
{
    m_host.record(controller, "createContainer", join(name));
    const QString key = wideText(name);
    // An empty name is refused, and so is a name already taken, so a second create never resets an
    // existing container.
    if (key.isEmpty() || m_host.containers().contains(key))
        return false;
    m_host.containers().insert(key, {});
    return true;
}

void SimContainerController::deleteContainer(const char16_t *name)
{
    m_host.record(controller, "deleteContainer", join(name));
    m_host.containers().remove(wideText(name));
}

ISyAPI3DElementIDList *SimContainerController::getContainerElements(const char16_t *name)
{
    m_host.record(controller, "getContainerElements", join(name));
    // An unknown name gives an empty list, because value returns a default entry for a missing
    // key.
    return m_host.newIdList(m_host.containers().value(wideText(name)));
}

void SimContainerController::addToContainer(const char16_t *name, const ISyAPI3DElementIDList *elements)
{
    m_host.record(controller, "addToContainer", join(name, elements));
    const auto it = m_host.containers().find(wideText(name));
    if (it == m_host.containers().end())
        return;
    for (SyElementId id : idsOf(elements)) {
        // Ids the host lacks and ids already in the container are skipped. For example, adding [3,
        // 3, 9] to an empty container when 9 is unknown leaves [3].
        if (m_host.contains(id) && !it->contains(id))
            it->append(id);
    }
}

void SimContainerController::removeFromContainer(const char16_t *name, const ISyAPI3DElementIDList *elements)
{
    m_host.record(controller, "removeFromContainer", join(name, elements));
    const auto it = m_host.containers().find(wideText(name));
    if (it == m_host.containers().end())
        return;
    for (SyElementId id : idsOf(elements))
        it->removeAll(id);
}
