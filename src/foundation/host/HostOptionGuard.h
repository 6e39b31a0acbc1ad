// Keeps the host option off for as long as a study creation runs: the option is switched off
// when it was on, and switched back on when the guard goes, on every way out.
#pragma once

#include "syapi3d/SyAPI3D.h"

class HostOptionGuard
{
public:
    // Nothing happens without a controller.
    explicit HostOptionGuard(ISyAPI3DUtilityController *utility);
    ~HostOptionGuard();
    HostOptionGuard(const HostOptionGuard &) = delete;
    HostOptionGuard &operator=(const HostOptionGuard &) = delete;

    bool wasOn() const { return m_wasOn; }

private:
    ISyAPI3DUtilityController *m_utility;
    bool m_wasOn = false;
};
