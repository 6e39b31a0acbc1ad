// A run of host changes that the host handles as one step, begun on construction and ended when
// the object goes, on every way out of the scope.
#pragma once

#include "syapi3d/SyAPI3D.h"

class HostSequence
{
public:
    // Nothing is begun without a controller.
    explicit HostSequence(ISyAPI3DUtilityController *utility);
    ~HostSequence();
    HostSequence(const HostSequence &) = delete;
    HostSequence &operator=(const HostSequence &) = delete;

private:
    ISyAPI3DUtilityController *const m_utility;
};
