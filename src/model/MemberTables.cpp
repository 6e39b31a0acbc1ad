// The property tables of a member: look-ups by class and the section height.

#include "model/Member.h"

#include "model/Material.h"
#include "model/PropTable.h"
#include "model/Section.h"
#include "model/VariableSection.h"

#include <algorithm>

namespace {

// Returns the first table in list order that dynamic_cast accepts as Table, or null; a table of a
// derived class also matches.
template <typename Table>
Table *firstOfClass(const QVector<PropTable *> &tables)
{
    for (PropTable *table : tables) {
        if (auto *found = dynamic_cast<Table *>(table))
            return found;
    }
    return nullptr;
}

// A library profile whose catalogue entry was not found.
bool isUnresolvedProfile(const Section *section)
{
    return section && section->sectionType() == Section::LibraryProfile
        && !section->libraryProfile();
}

} // namespace

Section *Member::findSection() const
{
    return firstOfClass<Section>(m_tables);
}

VariableSection *Member::findVariableSection() const
{
    return firstOfClass<VariableSection>(m_tables);
}

Material *Member::findMaterial() const
{
    return firstOfClass<Material>(m_tables);
}

// Overwrites the first Section entry in place, so its position in the list is kept. Without a
// Section nothing is changed, and the given table is not stored.
void Member::replaceSection(PropTable *table)
{
    const auto place = std::find_if(m_tables.begin(), m_tables.end(), [](const PropTable *t) {
        return dynamic_cast<const Section *>(t) != nullptr;
    });
    if (place != m_tables.end())
        *place = table;
}

// A Section takes precedence over a VariableSection, whose mean height is used; with neither the
// height is 0.
double Member::sectionHeight() const
{
    if (const Section *section = findSection())
        return section->getHeight();
    if (const VariableSection *variable = findVariableSection())
        return variable->meanHeight();
    return 0.0;
}

bool Member::hasUnresolvedConnection() const
{
    // Also true whenever any joined element is recorded, whatever the section.
    return isUnresolvedProfile(findSection()) || !m_joinedElements.isEmpty();
}
