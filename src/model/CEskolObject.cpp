/*
 * Common state of members, faces and envelopes: an active flag, a number, and a colour looked up
 * from a fixed 36-entry palette by that number. Constructing one also makes the factory's
 * controllers the ones in use.
 */
#include "model/CEskolObject.h"

#include "model/HostControllers.h"

const std::array<int, 36> colorPalette = {0,  20, 17, 3,  33, 10, 23, 4,  7,  13, 1,  29,
                                          21, 30, 31, 0,  11, 12, 34, 24, 5,  15, 14, 28,
                                          27, 26, 25, 32, 31, 30, 29, 19, 18, 35, 33, 6};

CEskolObject::CEskolObject(ISyAPI3DControllerFactory *factory, int number)
    : m_color(paletteColor(number)), m_number(number)
{
    useHostFactory(factory);
}

CEskolObject::~CEskolObject() = default;

int CEskolObject::paletteColor(int number)
{
    // The unsigned cast makes a negative number wrap instead of indexing out of range: -1 becomes
    // 4294967295, which is index 3.
    return colorPalette[static_cast<quint32>(number) % colorPalette.size()];
}

int CEskolObject::color() const
{
    return m_color;
}

int CEskolObject::number() const
{
    return m_number;
}

void CEskolObject::setActive(bool active)
{
    m_active = active;
}

bool CEskolObject::isActive() const
{
    return m_active;
}
