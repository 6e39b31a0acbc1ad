#include "model/CEskolObject.h"

const std::array<int, 36> colorPalette = {0,  20, 17, 3,  33, 10, 23, 4,  7,  13, 1,  29,
                                          21, 30, 31, 0,  11, 12, 34, 24, 5,  15, 14, 28,
                                          27, 26, 25, 32, 31, 30, 29, 19, 18, 35, 33, 6};

ISyAPI3DControllerFactory *CEskolObject::s_factory = nullptr;
ISyAPI3DGeometryController *CEskolObject::s_geometry = nullptr;
ISyAPI3DElementController *CEskolObject::s_elements = nullptr;
ISyAPI3DVisualizationController *CEskolObject::s_visualization = nullptr;
ISyAPI3DAttributeController *CEskolObject::s_attributes = nullptr;
ISyAPI3DMaterialController *CEskolObject::s_materials = nullptr;

CEskolObject::CEskolObject(ISyAPI3DControllerFactory *factory, int number)
    : m_color(paletteColor(number)), m_number(number)
{
    cacheHostInterfaces(factory);
}

CEskolObject::~CEskolObject() = default;

int CEskolObject::paletteColor(int number)
{
    return colorPalette[static_cast<quint32>(number) % colorPalette.size()];
}

void CEskolObject::cacheHostInterfaces(ISyAPI3DControllerFactory *factory)
{
    s_factory = factory;
    if (!factory) {
        s_geometry = nullptr;
        s_elements = nullptr;
        s_visualization = nullptr;
        s_attributes = nullptr;
        s_materials = nullptr;
        return;
    }
    s_geometry = factory->getGeometryController();
    s_elements = factory->getElementController();
    s_visualization = factory->getVisualizationController();
    s_attributes = factory->getAttributeController();
    s_materials = factory->getMaterialController();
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
