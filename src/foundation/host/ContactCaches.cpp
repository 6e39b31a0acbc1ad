#include "foundation/host/ContactCaches.h"

#include <QMap>

namespace {

QMap<ElementPair, bool> &cacheOf(ContactQuestion question)
{
    static QMap<ElementPair, bool> collisions;
    static QMap<ElementPair, bool> contacts;
    return question == ContactQuestion::Collision ? collisions : contacts;
}

} // namespace

ElementPair elementPair(SyElementId a, SyElementId b)
{
    return a < b ? ElementPair(a, b) : ElementPair(b, a);
}

std::optional<bool> cachedContactAnswer(ContactQuestion question, SyElementId a, SyElementId b)
{
    const QMap<ElementPair, bool> &cache = cacheOf(question);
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
