#pragma once

// The base of members, faces and envelopes: activity, colour and number, and
// the host controllers that the derived classes use.

#include "syapi3d/SyAPI3D.h"

#include <QtGlobal>

#include <array>

class CEskolObject
{
public:
    CEskolObject(ISyAPI3DControllerFactory *factory, int number);
    virtual ~CEskolObject();

    CEskolObject(const CEskolObject &) = delete;
    CEskolObject &operator=(const CEskolObject &) = delete;

    virtual int color() const;
    virtual int number() const;
    virtual void setActive(bool active);
    virtual bool isActive() const;

    // Takes the class-wide factory and controllers again.
    static void cacheHostInterfaces(ISyAPI3DControllerFactory *factory);
    // The factory cached last; null before the first model object or cache.
    static ISyAPI3DControllerFactory *hostFactory() { return s_factory; }

    // The colour of an object numbered n: the palette at n, taken as unsigned, modulo 36.
    static int paletteColor(int number);

protected:
    static ISyAPI3DControllerFactory *s_factory;
    static ISyAPI3DGeometryController *s_geometry;
    static ISyAPI3DElementController *s_elements;
    static ISyAPI3DVisualizationController *s_visualization;
    static ISyAPI3DAttributeController *s_attributes;
    static ISyAPI3DMaterialController *s_materials;

    bool m_active = true;
    int m_color;
    int m_number;
};

extern const std::array<int, 36> colorPalette;
