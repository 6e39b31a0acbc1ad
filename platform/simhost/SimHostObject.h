// The base of every object the simulated host hands out: the host keeps each one in its
// arena and frees them all with itself.
#pragma once

class SimHostObject
{
public:
    SimHostObject() = default;
    SimHostObject(const SimHostObject &) = delete;
    SimHostObject &operator=(const SimHostObject &) = delete;
    virtual ~SimHostObject() = default;
};
