// A sequence of model changes in the host, begun on construction and ended on every way out of
// the scope that holds it.
#pragma once

#include "syapi3d/SyAPI3D.h"

class HostSequence
{
public:
    // Nothing happens without a controller.
    explicit HostSequence(ISyAPI3DUtilityController *utility);
    ~HostSequence();
    HostSequence(const HostSequence &) = delete;
    HostSequence &operator=(const HostSequence &) = delete;

private:
    ISyAPI3DUtilityController *m_utility;
};
