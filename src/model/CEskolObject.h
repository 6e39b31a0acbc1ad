#pragma once

// The base of members, faces and envelopes: activity, colour and number. Constructing one makes
// its factory's controllers the ones in use (model/HostControllers.h).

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

    // The colour of an object numbered n: the palette at n, taken as unsigned, modulo 36.
    static int paletteColor(int number);

protected:
    bool m_active = true;
    int m_color;
    int m_number;
};

extern const std::array<int, 36> colorPalette;
