// The contact searches of the study over host elements. The pairs asked of the host go through
// the per-study caches, and a grid of the elements' boxes keeps pairs that cannot touch from being
// asked at all.

#include "eskol/EskolBoxStudy.h"

#include "foundation/host/ContactTests.h"
#include "foundation/host/ElementBoxIndex.h"
#include "model/HostControllers.h"
#include "model/Member.h"
#include "projectdata/DataProject.h"

#include <QHash>
#include <QSet>

namespace {

// Collision is asked only when the cached contact test says no.
bool touching(ISyAPI3DElementController *controller, SyElementId a, SyElementId b)
{
    return elementsInContactCached(controller, a, b) || elementsCollideCached(controller, a, b);
}

// Null when the host gives no factory; the list makers below then return null as well.
ISyAPI3DElementIDList *newHostList()
{
    ISyAPI3DControllerFactory *factory = hostControllers().factory;
    return factory ? factory->createElementIdList() : nullptr;
}

} // namespace

// Members are indexed in reverse so that, when two members share an element id, the earlier one in
// m_members overwrites the later and wins. The result follows the host's contact order and is
// empty when there is no controller or no contact.
QList<Member *> EskolBoxStudy::membersInContactWith(SyElementId element)
{
    ISyAPI3DElementController *controller = hostControllers().elements;
    QList<Member *> found;
    const ISyAPI3DElementIDList *contacts = controller ? controller->getElementsInContact(element) : nullptr;
    if (!contacts || contacts->count() == 0)
        return found;
    QHash<SyElementId, Member *> byElement;
    for (auto it = m_members.crbegin(); it != m_members.crend(); ++it)
        byElement.insert((*it)->getElementId(), *it);
    for (int i = 0; i < contacts->count(); ++i) {
        if (Member *member = byElement.value(contacts->at(i)))
            found.append(member);
    }
    return found;
}

// Every element of list except element itself is tested; a null list gives an empty result.
ISyAPI3DElementIDList *EskolBoxStudy::elementsTouching(SyElementId element, const ISyAPI3DElementIDList *list)
{
    ISyAPI3DElementController *controller = hostControllers().elements;
    ISyAPI3DElementIDList *result = newHostList();
    const int count = list ? list->count() : 0;
    for (int i = 0; result && i < count; ++i) {
        const SyElementId other = list->at(i);
        if (other != element && touching(controller, element, other))
            result->append(other);
    }
    return result;
}

ISyAPI3DElementIDList *EskolBoxStudy::connectedElementGroup(SyElementId element,
                                                             const ISyAPI3DElementIDList *list)
{
    if (!list)
        return newHostList();
    // The box index is built over list alone, so only its elements can join the group.
    const ElementBoxIndex within(hostControllers().geometry, list);
    return contactGroup(element, within);
}

// Grows the group breadth-first from element, which is always first even if absent from the index.
// For A touching B and B touching C, r=0 adds B and r=1 adds C, giving A, B, C though A and C
// never touch. grouped stops an element being added twice.
ISyAPI3DElementIDList *EskolBoxStudy::contactGroup(SyElementId element, const ElementBoxIndex &within) const
{
    ISyAPI3DElementController *controller = hostControllers().elements;
    ISyAPI3DElementIDList *result = newHostList();
    if (!result)
        return nullptr;
    result->append(element);
    QSet<SyElementId> grouped{element};
    // The result grows while it is walked.
    for (int r = 0; r < result->count(); ++r) {
        const SyElementId member = result->at(r);
        for (const int position : within.candidates(member)) {
            const SyElementId other = within.at(position);
            if (grouped.contains(other) || !touching(controller, member, other))
                continue;
            grouped.insert(other);
            result->append(other);
        }
    }
    return result;
}

// Reads the map once and keeps it; partLinkMap then serves the kept copy instead of reading it on
// every call.
void EskolBoxStudy::keepPartLinkMap()
{
    m_partLinkMap = DataProject::readPartLinkMap(hostControllers().factory);
}

QMap<QString, QStringList> EskolBoxStudy::partLinkMap() const
{
    return m_partLinkMap ? *m_partLinkMap : DataProject::readPartLinkMap(hostControllers().factory);
}
