// A host element-type object: the type tests of one element.
#pragma once

#include "simhost/SimHostObject.h"
#include "syapi3d/SyAPI3D.h"

#include <QtGlobal>

class SimElementType : public ISyAPI3DElementType, public SimHostObject
{
public:
    explicit SimElementType(quint32 tests) : m_tests(tests) {}
    bool test(int position) const override
    {
        return position >= 0 && position < 32 && (m_tests & (1u << position)) != 0;
    }

private:
    quint32 m_tests;
};
