#pragma once

// Abstract base of the kernel's geometry classes.
class IVL3DGeometry
{
public:
    virtual ~IVL3DGeometry() = 0;

protected:
    IVL3DGeometry() = default;
    IVL3DGeometry(const IVL3DGeometry &) = default;
    IVL3DGeometry &operator=(const IVL3DGeometry &) = default;
};

inline IVL3DGeometry::~IVL3DGeometry() = default;
