// The property tables of a member: look-ups by class and the section height.

#include "model/Member.h"

#include "model/PropTable.h"

// TODO(secmat): Section, VariableSection and Material have not landed yet; these
// look-ups find nothing until they do.

Section *Member::findSection() const
{
    return nullptr;
}

VariableSection *Member::findVariableSection() const
{
    return nullptr;
}

Material *Member::findMaterial() const
{
    return nullptr;
}

void Member::replaceSection(PropTable *table)
{
    Q_UNUSED(table);
}

double Member::sectionHeight() const
{
    return 0.0;
}

bool Member::hasUnresolvedConnection() const
{
    return !m_joinedElements.isEmpty();
}
