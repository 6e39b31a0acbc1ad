/*
 * A basic load case built from a load map set, taking either the set's nature and shortcut or the
 * id, nature and shortcut of a load case definition. It holds the set's first general load table
 * and passes factor, psi and pair writing to that table, falling back to the bare factor when
 * there is none. isCompatible decides which two cases may share a combination from their nature,
 * their category and the rule between roof exploitation and climatic loads.
 */
#include "model/BasicCase.h"

#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "foundation/vocabulary/LoadCaseVocabulary.h"
#include "model/CombinationPairs.h"
#include "model/LoadCaseDefinition.h"
#include "model/LoadGeneral.h"
#include "model/LoadMapSet.h"
#include "model/LoadNatures.h"
#include "model/ModelTrace.h"
#include "model/ReferenceElements.h"

namespace {
const char traceName[] = "BasicCase";
} // namespace

BasicCase::BasicCase(const LoadMapSet *set, bool handWandS)
    : m_idLoadMapSet(set->id()), m_nature(set->getNature()), m_handWandS(handWandS),
      m_loadProperties(set->firstLoadGeneral())
{
    setNames(set->name(), set->shortcut());
    traceCreated(traceName, getId(), this);
}

BasicCase::BasicCase(const LoadMapSet *set, const LoadCaseDefinition &definition)
    : m_idLoadMapSet(set->id()), m_nature(definition.nature), m_handWandS(false),
      m_loadProperties(set->firstLoadGeneral())
{
    // Only this constructor sets the id explicitly; the set-based one never calls setId.
    setId(definition.caseSetId);
    setNames(set->name(), definition.shortcut);
    traceCreated(traceName, getId(), this);
}

BasicCase::~BasicCase()
{
    traceDeleted(traceName, getId(), this);
}

bool BasicCase::writeXml(XmlDocument &document, XmlElement &parent)
{
    XmlElement element = document.createElement(xmlBasicCaseSet);
    element.setAttribute(xmlId, getId());
    element.setAttribute(xmlName, name());
    element.setAttribute(xmlShortcut, shortcut());
    element.setAttribute(xmlNature, m_nature);
    parent.appendChild(element);
    // The property and boundary-condition map set ids come from LoadCase; only the load map set id
    // is held here.
    appendIdElement(document, element, xmlPropMapSet, idPropMapSet());
    appendIdElement(document, element, xmlBCMapSet, idBCMapSet());
    appendIdElement(document, element, xmlLoadMapSet, m_idLoadMapSet);
    return true;
}

bool BasicCase::isRoofExploitation() const
{
    return m_nature == LoadNature::exploitation
        && m_loadProperties->getCategory() == LoadCategory::roofH;
}

bool BasicCase::isClimatic() const
{
    return m_nature == LoadNature::wind || m_nature == LoadNature::snow;
}

bool BasicCase::isCompatible(const BasicCase *other, int combinationType) const
{
    // A null case, the case itself, or either case without a general table is never compatible.
    if (!other || other == this || !m_loadProperties || !other->m_loadProperties)
        return false;
    // Two cases clash only when they share both nature and category; for example, two wind cases
    // of the same category clash, while a wind case and a snow case do not.
    bool compatible = m_nature != other->m_nature
        || m_loadProperties->getCategory() != other->m_loadProperties->getCategory();
    // Unless this case's handWandS is set, roof exploitation never meets wind or snow, in either
    // order; the other case's flag is not consulted.
    if (!m_handWandS
        && ((isRoofExploitation() && other->isClimatic())
            || (other->isRoofExploitation() && isClimatic())))
        compatible = false;
    // Seismic and accidental cases are further limited to their own combination kind, judged by
    // this case's nature only.
    if (m_nature == LoadNature::seismic)
        return compatible && combinationType == CombinationKind::eluSeismic;
    if (m_nature == LoadNature::accidental)
        return compatible && combinationType == CombinationKind::eluAccidental;
    return compatible;
}

double BasicCase::termFactor(double factor, int which) const
{
    return m_loadProperties ? m_loadProperties->termFactor(factor, which) : factor;
}

bool BasicCase::isPsiZero(int which) const
{
    return m_loadProperties && m_loadProperties->isPsiZero(which);
}

void BasicCase::writePair(XmlDocument &document, XmlElement &parent, double factor,
                          int which) const
{
    if (m_loadProperties)
        m_loadProperties->writePair(document, parent, getId(), factor, which);
    else
        appendCombinationPair(document, parent, getId(), factor);
}
