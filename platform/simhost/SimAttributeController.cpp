/*
 * Implements the host's attribute controller over the simulated model. Each call first records its
 * operation and arguments under the controller's name, then looks up elements in SimHost. Getters
 * answer an empty string, false, or a type built from 0u when the element id is unknown. Setters
 * skip unknown ids and then notify one model change per call. Text fields share textOf and
 * setTextOf, which choose the SimElement field through a member pointer; returned strings come
 * from the host's newString and element types from own.
 */
#include "simhost/SimAttributeController.h"

#include "simhost/SimCallText.h"
#include "simhost/SimElementType.h"
#include "simhost/SimHost.h"
#include "windows/WideText.h"

using SimCallText::join;

namespace {
const char *const controller = "ISyAPI3DAttributeController";

// Applies a change to every listed element that exists.
template <class Change>
void forEachElement(SimHost &host, const ISyAPI3DElementIDList *elements, Change change)
{
    // Unknown ids are skipped silently, and notifyModelChanged runs once after the loop, even when
    // none of the listed elements existed.
    for (SyElementId id : idsOf(elements)) {
        if (SimElement *e = host.element(id))
            change(*e);
    }
    host.notifyModelChanged();
}
} // namespace

ISyAPI3DString *SimAttributeController::textOf(const char *operation, SyElementId id, QString SimElement::*field)
{
    // The call is recorded before the lookup, so a call with an unknown id is still counted.
    m_host.record(controller, operation, join(id));
    const SimElement *e = m_host.element(id);
    // The member pointer selects the field, e.g. &SimElement::group reads e->group.
    return m_host.newString(e ? e->*field : QString());
}

void SimAttributeController::setTextOf(const char *operation, const ISyAPI3DElementIDList *elements,
                                       const char16_t *text, QString SimElement::*field)
{
    m_host.record(controller, operation, join(elements, text));
    // The text is converted once, outside the loop, so every element receives the same value.
    const QString value = wideText(text);
    forEachElement(m_host, elements, [&](SimElement &e) { e.*field = value; });
}

ISyAPI3DElementType *SimAttributeController::getElementType(SyElementId id)
{
    m_host.record(controller, "getElementType", join(id));
    const SimElement *e = m_host.element(id);
    // An unknown id gets a type built from a test set of 0u.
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
    return textOf("getName", id, &SimElement::name);
}

void SimAttributeController::setName(const ISyAPI3DElementIDList *elements, const char16_t *name)
{
    setTextOf("setName", elements, name, &SimElement::name);
}

ISyAPI3DString *SimAttributeController::getGroup(SyElementId id)
{
    return textOf("getGroup", id, &SimElement::group);
}

void SimAttributeController::setGroup(const ISyAPI3DElementIDList *elements, const char16_t *group)
{
    setTextOf("setGroup", elements, group, &SimElement::group);
}

ISyAPI3DString *SimAttributeController::getSubgroup(SyElementId id)
{
    return textOf("getSubgroup", id, &SimElement::subgroup);
}

void SimAttributeController::setSubgroup(const ISyAPI3DElementIDList *elements, const char16_t *subgroup)
{
    setTextOf("setSubgroup", elements, subgroup, &SimElement::subgroup);
}

ISyAPI3DString *SimAttributeController::getProfileName(SyElementId id)
{
    return textOf("getProfileName", id, &SimElement::profileName);
}

ISyAPI3DString *SimAttributeController::getMaterialName(SyElementId id)
{
    m_host.record(controller, "getMaterialName", join(id));
    const SimElement *e = m_host.element(id);
    // The name is resolved through the host's material table from the id stored on the element.
    return m_host.newString(e ? m_host.materialName(e->material) : QString());
}

void SimAttributeController::setMaterial(const ISyAPI3DElementIDList *elements, SyMaterialId material)
{
    m_host.record(controller, "setMaterial", join(elements, material));
    // An unknown material id changes nothing and sends no model-changed notice, although the call
    // is still recorded.
    if (!m_host.material(material))
        return;
    forEachElement(m_host, elements, [&](SimElement &e) { e.material = material; });
}

ISyAPI3DString *SimAttributeController::getUserAttribute(SyElementId id, int number)
{
    m_host.record(controller, "getUserAttribute", join(id, number));
    const SimElement *e = m_host.element(id);
    // A number that was never set gives an empty string.
    return m_host.newString(e ? e->userAttributes.value(number) : QString());
}

void SimAttributeController::setUserAttribute(const ISyAPI3DElementIDList *elements, int number,
                                              const char16_t *text)
{
    m_host.record(controller, "setUserAttribute", join(elements, number, text));
    const QString value = wideText(text);
    // Indexing creates the entry for a new number; the number is not checked against
    // getUserAttributeCount.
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
    // When no name was set for the number, the project's default name for that number is used.
    return m_host.newString(project.userAttributeNames.value(number, project.defaultUserAttributeName(number)));
}

void SimAttributeController::setUserAttributeName(int number, const char16_t *name)
{
    m_host.record(controller, "setUserAttributeName", join(number, name));
    // This changes the project rather than an element, and it sends no model-changed notice.
    m_host.project().userAttributeNames[number] = wideText(name);
}

// ---- Element notes and placed standard elements ------------------------------------------

ISyAPI3DString *SimAttributeController::getElementNote(SyElementId id)
{
    return textOf("getElementNote", id, &SimElement::note);
}

void SimAttributeController::setElementNote(const ISyAPI3DElementIDList *elements, const char16_t *note)
{
    setTextOf("setElementNote", elements, note, &SimElement::note);
}

bool SimAttributeController::isStandardElementInstance(SyElementId id)
{
    m_host.record(controller, "isStandardElementInstance", join(id));
    const SimElement *e = m_host.element(id);
    // An element counts as a placed standard element exactly when its standardElementName is not
    // empty.
    return e && !e->standardElementName.isEmpty();
}

ISyAPI3DString *SimAttributeController::getStandardElementName(SyElementId id)
{
    return textOf("getStandardElementName", id, &SimElement::standardElementName);
}

bool SimAttributeController::hasAnyTypeTest(const char *operation, SyElementId id,
                                            std::initializer_list<int> tests)
{
    m_host.record(controller, operation, join(id));
    const SimElement *e = m_host.element(id);
    if (!e)
        return false;
    // Answers true at the first matching test; an unknown id answers false after being recorded
    // under the caller's operation name.
    for (const int test : tests) {
        if (e->hasTypeTest(test))
            return true;
    }
    return false;
}

bool SimAttributeController::isPlaneCheckedElement(SyElementId id)
{
    return hasAnyTypeTest("isPlaneCheckedElement", id, {22, 23, 24});
}

bool SimAttributeController::isPlaneNeutralElement(SyElementId id)
{
    return hasAnyTypeTest("isPlaneNeutralElement", id, {11, 14, 15, 16, 17, 18, 20, 25});
}
