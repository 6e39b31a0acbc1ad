/*
 * Turns the host option off for the guard's lifetime, and turns it back on only if it was on.
 */
#include "foundation/host/HostOptionGuard.h"

HostOptionGuard::HostOptionGuard(ISyAPI3DUtilityController *utility) : m_utility(utility)
{
    m_wasOn = m_utility && m_utility->isHostOptionOn();
    if (m_wasOn)
        m_utility->switchHostOptionOff();
}

HostOptionGuard::~HostOptionGuard()
{
    if (m_wasOn)
        m_utility->switchHostOptionOn();
}
