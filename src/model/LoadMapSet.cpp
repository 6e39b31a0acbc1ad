/*
 * Builds the load map sets of a study and writes them for the analysis program. A set takes its id
 * from the study's load-map-set counter when it is built and gives it back when it is destroyed.
 * When it gets no name, it takes one made from its nature, subtype and running number. It collects
 * borrowed load tables in the order they are added. writeXml writes the set's id and name, then a
 * map that holds one null object reference followed by one reference per table.
 */
#include "model/LoadMapSet.h"

#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "foundation/vocabulary/LoadCaseVocabulary.h"
#include "model/LoadGeneral.h"
#include "model/LoadNatures.h"
#include "model/LoadTable.h"
#include "model/ModelTrace.h"
#include "model/ReferenceElements.h"
#include "model/StudyScope.h"

namespace {

const char traceName[] = "LoadMapSet";

// The kind of object a load map applies to: none.
const QString nullObjectType = QStringLiteral("Null");
const QString nullObjectId = QStringLiteral("0");

// Subtypes 1 to 7 take their own category text; every other value, including 0 and roofH, falls to
// the roof text.
QString exploitationSuffix(const CTranslate &texts, int subtype)
{
    switch (subtype) {
    case LoadCategory::floorA:
        return texts.loadFloorA;
    case LoadCategory::floorB:
        return texts.loadFloorB;
    case LoadCategory::floorC:
        return texts.loadFloorC;
    case LoadCategory::floorD:
        return texts.loadFloorD;
    case LoadCategory::floorE:
        return texts.loadFloorE;
    case LoadCategory::categoryF:
        return texts.loadCategoryF;
    case LoadCategory::categoryG:
        return texts.loadCategoryG;
    default:
        return texts.loadRoofH;
    }
}

// The first set of a nature keeps the plain name; the later ones are its redistributions,
// numbered from 0.
QString snowName(const CTranslate &texts, const QString &plain, const QString &redistributed,
                 int number)
{
    // Number 0 keeps the plain name; number 1 gives the redistribution text, the short name and
    // "0", and number 3 gives the same ending in "2".
    if (number == 0)
        return plain;
    return texts.loadRedistribution + redistributed + QString::number(number - 1);
}

} // namespace

// The id is taken from the counter before the name is chosen, and only an empty name falls back to
// defaultName.
LoadMapSet::LoadMapSet(int nature, int subtype, const QString &name, int number)
    : m_id(StudyScope::loadMapSetCount.take()), m_nature(nature), m_subtype(subtype),
      m_number(number), m_name(name.isEmpty() ? defaultName(nature, subtype, number) : name)
{
    traceCreated(traceName, m_id, this);
}

LoadMapSet::~LoadMapSet()
{
    traceDeleted(traceName, m_id, this);
    // The id goes back to the study's counter when the set is destroyed.
    StudyScope::loadMapSetCount.giveBack(m_id);
}

// Wind appends the number as it is, so number 2 gives the normal-wind text followed by "2". Snow
// and accidental sets go through snowName, and accidental sets use the exceptional-snow texts.
// Seismic and any unknown nature both give the seismic text.
QString LoadMapSet::defaultName(int nature, int subtype, int number)
{
    const CTranslate &texts = *CTranslate::instance();
    switch (nature) {
    case LoadNature::permanent:
        return texts.loadPermanent;
    case LoadNature::exploitation:
        return texts.loadVariable + exploitationSuffix(texts, subtype);
    case LoadNature::wind:
        return texts.loadNormalWind + QString::number(number);
    case LoadNature::snow:
        return snowName(texts, texts.loadSnow, texts.loadSnow, number);
    case LoadNature::thermal:
        return texts.loadThermal;
    case LoadNature::accidental:
        return snowName(texts, texts.loadExceptionalSnow, texts.loadExceptionalSnowShort, number);
    default:
        return texts.loadSeismic;
    }
}

QString LoadMapSet::shortcut() const
{
    QString text = natureLetter(m_nature);
    // Sets numbered 0 or 1 show the letter alone; number 3 gives the letter followed by "3".
    if (m_number > 1)
        text += QString::number(m_number);
    return text;
}

void LoadMapSet::addLoadTable(LoadTable *table)
{
    m_tables.append(table);
}

LoadGeneral *LoadMapSet::firstLoadGeneral() const
{
    // Tables are checked by their dynamic type in the order they were added; an empty set, or one
    // with no general table, gives null.
    for (LoadTable *table : m_tables) {
        if (auto *general = dynamic_cast<LoadGeneral *>(table))
            return general;
    }
    return nullptr;
}

bool LoadMapSet::writeXml(XmlDocument &document, XmlElement &parent)
{
    XmlElement set = document.createElement(xmlLoadMapSet);
    set.setAttribute(xmlId, m_id);
    set.setAttribute(xmlName, m_name);
    parent.appendChild(set);

    XmlElement map = document.createElement(xmlMap);
    set.appendChild(map);
    // Every map starts with an object reference of type "Null" and id "0", written before any
    // table reference.
    appendIdElement(document, map, xmlObject, nullObjectId).setAttribute(xmlType, nullObjectType);
    for (const LoadTable *table : m_tables)
        appendIdElement(document, map, xmlTable, table->id());
    // Nothing here can fail, so the result is always true.
    return true;
}
