/*
 * Keeps the contact answers in one function-local static, created on first use and shared by every
 * caller in the process. The three functions only forward to it.
 */
#include "foundation/host/ContactCaches.h"

#include "foundation/host/ElementPairAnswers.h"

namespace {

ElementPairAnswers &answers()
{
    static ElementPairAnswers kept;
    return kept;
}

} // namespace

std::optional<bool> cachedContactAnswer(ContactQuestion question, SyElementId a, SyElementId b)
{
    return answers().find(question, a, b);
}

void keepContactAnswer(ContactQuestion question, SyElementId a, SyElementId b, bool answer)
{
    answers().keep(question, a, b, answer);
}

void clearContactCaches()
{
    answers().clear();
}
