// The attribute controller of the simulated host: kinds, names, groups, materials and user
// attributes of elements.
#pragma once

#include "syapi3d/SyAPI3D.h"

#include <QString>

#include <initializer_list>

// Forward declarations are enough here, since the class uses only a reference to the host and
// member pointers into SimElement.
class SimHost;
struct SimElement;

// Keeps no state of its own: every call records itself on the host and reads or changes the host's
// model.
class SimAttributeController : public ISyAPI3DAttributeController
{
public:
    explicit SimAttributeController(SimHost &host) : m_host(host) {}
    ~SimAttributeController() override = default;

    ISyAPI3DElementType *getElementType(SyElementId id) override;
    bool isWall(SyElementId id) override;
    bool isOpening(SyElementId id) override;

    ISyAPI3DString *getName(SyElementId id) override;
    void setName(const ISyAPI3DElementIDList *elements, const char16_t *name) override;
    ISyAPI3DString *getGroup(SyElementId id) override;
    void setGroup(const ISyAPI3DElementIDList *elements, const char16_t *group) override;
    ISyAPI3DString *getSubgroup(SyElementId id) override;
    void setSubgroup(const ISyAPI3DElementIDList *elements, const char16_t *subgroup) override;
    ISyAPI3DString *getProfileName(SyElementId id) override;

    ISyAPI3DString *getMaterialName(SyElementId id) override;
    void setMaterial(const ISyAPI3DElementIDList *elements, SyMaterialId material) override;

    ISyAPI3DString *getUserAttribute(SyElementId id, int number) override;
    void setUserAttribute(const ISyAPI3DElementIDList *elements, int number, const char16_t *text) override;
    int getUserAttributeCount() override;
    ISyAPI3DString *getUserAttributeName(int number) override;
    void setUserAttributeName(int number, const char16_t *name) override;

    ISyAPI3DString *getElementNote(SyElementId id) override;
    void setElementNote(const ISyAPI3DElementIDList *elements, const char16_t *note) override;
    bool isStandardElementInstance(SyElementId id) override;
    ISyAPI3DString *getStandardElementName(SyElementId id) override;
    // Bars (type tests 22 to 24) are checked; surfaces, walls, roofs, floors and plates (type
    // tests 11, 14 to 18, 20, 25) are neutral.
    bool isPlaneCheckedElement(SyElementId id) override;
    bool isPlaneNeutralElement(SyElementId id) override;

private:
    // Records the call under the given operation name, then answers whether the element has any
    // one of the listed type tests.
    bool hasAnyTypeTest(const char *operation, SyElementId id, std::initializer_list<int> tests);
    // The member pointer names the SimElement text field, so one method serves name, group,
    // subgroup, profile name, note and standard element name.
    ISyAPI3DString *textOf(const char *operation, SyElementId id, QString SimElement::*field);
    void setTextOf(const char *operation, const ISyAPI3DElementIDList *elements, const char16_t *text,
                   QString SimElement::*field);

    // The controller does not own the host, which must outlive it.
    SimHost &m_host;
};
