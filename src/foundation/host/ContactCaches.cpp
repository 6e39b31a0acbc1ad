#include "foundation/host/ContactCaches.h"

#include "foundation/host/ElementPairAnswers.h"

namespace {

ElementPairAnswers &cacheOf(ContactQuestion question)
{
    static ElementPairAnswers collisions;
    static ElementPairAnswers contacts;
    return question == ContactQuestion::Collision ? collisions : contacts;
}

} // namespace

std::optional<bool> cachedContactAnswer(ContactQuestion question, SyElementId a, SyElementId b)
{
    return cacheOf(question).find(a, b);
}

void keepContactAnswer(ContactQuestion question, SyElementId a, SyElementId b, bool answer)
{
    cacheOf(question).keep(a, b, answer);
}

void clearContactCaches()
{
    cacheOf(ContactQuestion::Collision).clear();
    cacheOf(ContactQuestion::Contact).clear();
}
