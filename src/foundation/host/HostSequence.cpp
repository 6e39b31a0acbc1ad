/*
 * Brackets a scope in begin and end host-sequence calls; both are skipped without a controller.
 */
#include "foundation/host/HostSequence.h"

HostSequence::HostSequence(ISyAPI3DUtilityController *utility) : m_utility(utility)
{
    if (m_utility)
        m_utility->beginHostSequence();
}

HostSequence::~HostSequence()
{
    if (m_utility)
        m_utility->endHostSequence();
}
