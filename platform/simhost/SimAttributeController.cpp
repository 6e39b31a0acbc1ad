#include "simhost/SimAttributeController.h"

#include "simhost/SimCallText.h"
#include "simhost/SimElementType.h"
#include "simhost/SimHost.h"

using SimCallText::join;

namespace {
const char *const controller = "ISyAPI3DAttributeController";

// Applies a change to every listed element that exists.
template <class Change>
void forEachElement(SimHost &host, const ISyAPI3DElementIDList *elements, Change change)
{
    for (SyElementId id : idsOf(elements)) {
        if (SimElement *e = host.element(id))
            change(*e);
    }
    host.notifyModelChanged();
}
} // namespace

ISyAPI3DElementType *SimAttributeController::getElementType(SyElementId id)
{
    m_host.record(controller, "getElementType", join(id));
    const SimElement *e = m_host.element(id);
    return m_host.own<SimElementType>(e ? e->typeTests : 0u);
}

bool SimAttributeController::isWall(SyElementId id)
{
    m_host.record(controller, "isWall", join(id));
    const SimElement *e = m_host.element(id);
    return e && e->wall;
}

bool SimAttributeController::isOpening(SyElementId id)
{
    m_host.record(controller, "isOpening", join(id));
    const SimElement *e = m_host.element(id);
    return e && e->opening;
}

ISyAPI3DString *SimAttributeController::getName(SyElementId id)
{
    m_host.record(controller, "getName", join(id));
    const SimElement *e = m_host.element(id);
    return m_host.newString(e ? e->name : QString());
}

void SimAttributeController::setName(const ISyAPI3DElementIDList *elements, const char16_t *name)
{
    m_host.record(controller, "setName", join(elements, name));
    const QString text = fromHostText(name);
    forEachElement(m_host, elements, [&](SimElement &e) { e.name = text; });
}

ISyAPI3DString *SimAttributeController::getGroup(SyElementId id)
{
    m_host.record(controller, "getGroup", join(id));
    const SimElement *e = m_host.element(id);
    return m_host.newString(e ? e->group : QString());
}

void SimAttributeController::setGroup(const ISyAPI3DElementIDList *elements, const char16_t *group)
{
    m_host.record(controller, "setGroup", join(elements, group));
    const QString text = fromHostText(group);
    forEachElement(m_host, elements, [&](SimElement &e) { e.group = text; });
}

ISyAPI3DString *SimAttributeController::getSubgroup(SyElementId id)
{
    m_host.record(controller, "getSubgroup", join(id));
    const SimElement *e = m_host.element(id);
    return m_host.newString(e ? e->subgroup : QString());
}

void SimAttributeController::setSubgroup(const ISyAPI3DElementIDList *elements, const char16_t *subgroup)
{
    m_host.record(controller, "setSubgroup", join(elements, subgroup));
    const QString text = fromHostText(subgroup);
    forEachElement(m_host, elements, [&](SimElement &e) { e.subgroup = text; });
}

ISyAPI3DString *SimAttributeController::getProfileName(SyElementId id)
{
    m_host.record(controller, "getProfileName", join(id));
    const SimElement *e = m_host.element(id);
    return m_host.newString(e ? e->profileName : QString());
}

ISyAPI3DString *SimAttributeController::getMaterialName(SyElementId id)
{
    m_host.record(controller, "getMaterialName", join(id));
    const SimElement *e = m_host.element(id);
    return m_host.newString(e ? m_host.materialName(e->material) : QString());
}

void SimAttributeController::setMaterial(const ISyAPI3DElementIDList *elements, SyMaterialId material)
{
    m_host.record(controller, "setMaterial", join(elements, material));
    if (!m_host.material(material))
        return;
    forEachElement(m_host, elements, [&](SimElement &e) { e.material = material; });
}

ISyAPI3DString *SimAttributeController::getUserAttribute(SyElementId id, int number)
{
    m_host.record(controller, "getUserAttribute", join(id, number));
    const SimElement *e = m_host.element(id);
    return m_host.newString(e ? e->userAttributes.value(number) : QString());
}

void SimAttributeController::setUserAttribute(const ISyAPI3DElementIDList *elements, int number,
                                              const char16_t *text)
{
    m_host.record(controller, "setUserAttribute", join(elements, number, text));
    const QString value = fromHostText(text);
    forEachElement(m_host, elements, [&](SimElement &e) { e.userAttributes[number] = value; });
}

int SimAttributeController::getUserAttributeCount()
{
    m_host.record(controller, "getUserAttributeCount");
    return m_host.project().userAttributeCount;
}

ISyAPI3DString *SimAttributeController::getUserAttributeName(int number)
{
    m_host.record(controller, "getUserAttributeName", join(number));
    const SimProject &project = m_host.project();
    return m_host.newString(project.userAttributeNames.value(number, project.defaultUserAttributeName(number)));
}

void SimAttributeController::setUserAttributeName(int number, const char16_t *name)
{
    m_host.record(controller, "setUserAttributeName", join(number, name));
    m_host.project().userAttributeNames[number] = fromHostText(name);
}
