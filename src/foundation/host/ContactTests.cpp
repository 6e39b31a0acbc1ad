/*
 * Answers collision and contact questions for pairs of host elements. Each pair is looked up in
 * the per-study caches first; only on a miss is the host asked, and its answer is stored. Two
 * file-level counters record every lookup and every call that reached the host.
 * touchesOtherElement and findElementsInContact walk element lists through these cached tests, and
 * the latter reports a running count of hits in the log view.
 */
#include "foundation/host/ContactTests.h"

#include "foundation/host/ContactCaches.h"
#include "foundation/host/ElementKinds.h"
#include "foundation/vocabulary/CTranslate.h"
#include "foundation/widgets/NestedEvents.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"

#include <QCoreApplication>

namespace {

int queryCount = 0;
int hostCallCount = 0;

using HostTest = bool (ISyAPI3DElementController::*)(SyElementId, SyElementId);

// The member pointer selects which host test runs. queryCount grows on every call and
// hostCallCount only on a miss, so the difference is the number of cache hits: 10 queries with 4
// host calls means 6 hits.
bool cachedTest(ContactQuestion question, ISyAPI3DElementController *elements, HostTest test,
                SyElementId a, SyElementId b)
{
    ++queryCount;
    if (const std::optional<bool> kept = cachedContactAnswer(question, a, b))
        return *kept;
    ++hostCallCount;
    const bool answer = (elements->*test)(a, b);
    keepContactAnswer(question, a, b, answer);
    return answer;
}

} // namespace

bool elementsCollideCached(ISyAPI3DElementController *elements, SyElementId a, SyElementId b)
{
    return cachedTest(ContactQuestion::Collision, elements, &ISyAPI3DElementController::checkCollision, a, b);
}

bool elementsInContactCached(ISyAPI3DElementController *elements, SyElementId a, SyElementId b)
{
    return cachedTest(ContactQuestion::Contact, elements, &ISyAPI3DElementController::checkContact, a, b);
}

int contactQueryCount()
{
    return queryCount;
}

int contactHostCallCount()
{
    return hostCallCount;
}

bool touchesOtherElement(ISyAPI3DControllerFactory *factory, const ISyAPI3DElementIDList *list,
                         SyElementId id)
{
    if (!list)
        return false;
    ISyAPI3DElementController *elements = factory->getElementController();
    // Whether id is a support is read once, before the walk. Each other element is then tested
    // only when id is a support.
    const bool isSupport = isSupportElement(factory, id, true);
    for (int i = 0; i < list->count(); ++i) {
        const SyElementId other = list->at(i);
        if (other == id)
            continue;
        // When id is a support, the first other support ends the walk with false, even if a later
        // element in the list would touch id.
        if (isSupport && isSupportElement(factory, other, true))
            return false;
        // Because of ||, the contact test runs only when the collision test answers false.
        if (elementsCollideCached(elements, id, other) || elementsInContactCached(elements, id, other))
            return true;
    }
    return false;
}

ISyAPI3DElementIDList *findElementsInContact(ISyAPI3DControllerFactory *factory, SyElementId id,
                                             QTextEdit *logView)
{
    ISyAPI3DElementController *elements = factory->getElementController();
    // The list is created by the factory and handed to the caller, empty when nothing is in
    // contact.
    ISyAPI3DElementIDList *result = factory->createElementIdList();
    const ISyAPI3DElementIDList *all = elements->getAllElementIds();
    int hits = 0;
    NestedEvents::Pacer events;
    for (int i = 0; i < all->count(); ++i) {
        events.pass();
        const SyElementId other = all->at(i);
        if (other == id || !elementsInContactCached(elements, id, other))
            continue;
        ++hits;
        showStatusMessage(CTranslate::instance()->generatingContact.arg(hits), logView, StatusPlain);
        result->append(other);
    }
    return result;
}
