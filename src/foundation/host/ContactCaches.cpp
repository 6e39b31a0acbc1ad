#include "foundation/host/ContactCaches.h"

#include <QHash>

namespace {

QHash<ElementPair, bool> &cacheOf(ContactQuestion question)
{
    static QHash<ElementPair, bool> collisions;
    static QHash<ElementPair, bool> contacts;
    return question == ContactQuestion::Collision ? collisions : contacts;
}

} // namespace

ElementPair elementPair(SyElementId a, SyElementId b)
{
    return a < b ? ElementPair(a, b) : ElementPair(b, a);
}

std::optional<bool> cachedContactAnswer(ContactQuestion question, SyElementId a, SyElementId b)
{
    const QHash<ElementPair, bool> &cache = cacheOf(question);
    const auto found = cache.constFind(elementPair(a, b));
    if (found == cache.constEnd())
        return std::nullopt;
    return found.value();
}

void keepContactAnswer(ContactQuestion question, SyElementId a, SyElementId b, bool answer)
{
    cacheOf(question).insert(elementPair(a, b), answer);
}

void clearContactCaches()
{
    cacheOf(ContactQuestion::Collision).clear();
    cacheOf(ContactQuestion::Contact).clear();
}
