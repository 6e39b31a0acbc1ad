/*
 * Collects one element's settings in a SimElement and a material name, then hands both to the
 * scene's host in addId(). The constructor lets the kind fill its defaults first, then sets its
 * own geometry: a 1000 mm run along x from the origin with a 100 by 200 section, so an element has
 * a solid even when the test sets nothing else. Each setter only writes a field and returns this
 * builder; nothing reaches the host until add() or addId(), so a builder never added leaves no
 * trace in the scene.
 */
#include "support/SceneElementBuilder.h"

#include "simhost/SimElementKinds.h"

// The scene is taken by value: a copy that shares the host and the id list with the caller's
// builder.
SceneElementBuilder::SceneElementBuilder(SceneBuilder scene, const QString &kind) : m_scene(std::move(scene))
{
    m_element.kind = kind;
    // applyKind runs before the geometry defaults below, so start, end, width and height always
    // end up with the values set here, whatever the kind gave them.
    SimElementKinds::applyKind(m_element);
    m_element.start = {0.0, 0.0, 0.0};
    m_element.end = {1000.0, 0.0, 0.0};
    m_element.width = 100.0;
    m_element.height = 200.0;
}

SceneElementBuilder &SceneElementBuilder::id(SyElementId id)
{
    m_element.id = id;
    return *this;
}

SceneElementBuilder &SceneElementBuilder::from(double x, double y, double z) { return from(HostXYZ{x, y, z}); }

SceneElementBuilder &SceneElementBuilder::from(const HostXYZ &p)
{
    m_element.start = p;
    return *this;
}

SceneElementBuilder &SceneElementBuilder::to(double x, double y, double z) { return to(HostXYZ{x, y, z}); }

SceneElementBuilder &SceneElementBuilder::to(const HostXYZ &p)
{
    m_element.end = p;
    return *this;
}

SceneElementBuilder &SceneElementBuilder::section(double width, double height)
{
    m_element.width = width;
    m_element.height = height;
    return *this;
}

SceneElementBuilder &SceneElementBuilder::thicknesses(double flange, double web)
{
    m_element.flangeThickness = flange;
    m_element.webThickness = web;
    return *this;
}

SceneElementBuilder &SceneElementBuilder::heightTowards(const HostXYZ &direction)
{
    m_element.zAxis = direction;
    return *this;
}

SceneElementBuilder &SceneElementBuilder::sideProfile(const QVector<std::array<double, 2>> &profileXZ)
{
    m_element.profile = profileXZ;
    return *this;
}

SceneElementBuilder &SceneElementBuilder::facetOutlines(const QVector<QVector<HostXYZ>> &outlines)
{
    m_element.facetOutlines = outlines;
    return *this;
}

SceneElementBuilder &SceneElementBuilder::outline(const QVector<HostXYZ> &points)
{
    m_element.outline = points;
    return *this;
}

SceneElementBuilder &SceneElementBuilder::name(const QString &name)
{
    m_element.name = name;
    return *this;
}

// The material is kept apart from the element and handed to the host alongside it in addId(), not
// stored on m_element.
SceneElementBuilder &SceneElementBuilder::material(const QString &material)
{
    m_material = material;
    return *this;
}

SceneElementBuilder &SceneElementBuilder::group(const QString &group)
{
    m_element.group = group;
    return *this;
}

SceneElementBuilder &SceneElementBuilder::subgroup(const QString &subgroup)
{
    m_element.subgroup = subgroup;
    return *this;
}

SceneElementBuilder &SceneElementBuilder::profileName(const QString &profileName)
{
    m_element.profileName = profileName;
    return *this;
}

SceneElementBuilder &SceneElementBuilder::color(int color)
{
    m_element.color = color;
    return *this;
}

// Attributes are keyed by number, so a second call with the same number replaces the earlier text.
SceneElementBuilder &SceneElementBuilder::attribute(int number, const QString &text)
{
    m_element.userAttributes[number] = text;
    return *this;
}

// SimElementKinds turns the listed positions into the mask, which overwrites the mask applyKind
// set in the constructor.
SceneElementBuilder &SceneElementBuilder::typeTests(std::initializer_list<int> positions)
{
    m_element.typeTests = SimElementKinds::typeTestMask(positions);
    return *this;
}

SceneElementBuilder &SceneElementBuilder::wallTest(bool wall)
{
    m_element.wall = wall;
    return *this;
}

SceneElementBuilder &SceneElementBuilder::openingTest(bool opening)
{
    m_element.opening = opening;
    return *this;
}

SceneElementBuilder &SceneElementBuilder::hidden()
{
    m_element.visible = false;
    return *this;
}

SceneElementBuilder &SceneElementBuilder::active()
{
    m_element.active = true;
    return *this;
}

// Returns a copy of the scene so the chain can go on with another element; the copy shares the
// host and id list.
SceneBuilder SceneElementBuilder::add()
{
    addId();
    return m_scene;
}

// The id the host returns is recorded in the shared list before it is returned. Each call hands
// the same settings to the host again, so calling add or addId twice on one builder adds twice.
SyElementId SceneElementBuilder::addId()
{
    const SyElementId id = m_scene.host().addElement(m_element, m_material);
    m_scene.added(id);
    return id;
}
