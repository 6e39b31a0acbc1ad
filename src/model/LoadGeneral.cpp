/*
 * Holds the general properties of one basic load case: its psi factors, its duration, its nature
 * and its category. It writes them as a property table for the analysis program. The factors come
 * from the standard's table by nature and category, or unchanged from a user's file. termFactor
 * applies the chosen psi to a gamma factor, and writePair and the zero tests use it for
 * combination terms.
 */
#include "model/LoadGeneral.h"

#include "foundation/vocabulary/LoadCaseVocabulary.h"
#include "geometry/Tolerance.h"
#include "model/CombinationPairs.h"
#include "model/LoadCaseDefinition.h"
#include "model/LoadNatures.h"
#include "model/ModelTrace.h"
#include "model/PropertyWriters.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

const char traceName[] = "LoadGeneral";

// Reference altitudes of the Swiss snow factors psi0, psi1 and psi2.
constexpr double swissPsi0Altitude = 60.0;
constexpr double swissPsi1Altitude = 250.0;
constexpr double swissPsi2Altitude = 1000.0;
// The factors are cut to hundredths; a value that lands within this of the next hundredth
// is that hundredth (1 - 60 / 75 is 0.19999999999999996 in doubles, meant as 0.20).
constexpr double hundredthsTolerance = 1e-9;

bool isZero(double value)
{
    return std::fabs(value) <= Tolerance::singleEpsilon;
}

} // namespace

LoadGeneral::LoadGeneral(int nature, int category, bool eurocode, double altitude)
    : m_eurocode(eurocode), m_altitude(altitude), m_nature(nature), m_category(category)
{
    fillFromTable();
    traceCreated(traceName, id(), this);
}

// The file's factors are kept as read and fillFromTable is not called, so psiE copies psi2.
LoadGeneral::LoadGeneral(const LoadCaseDefinition &definition)
    : m_psi0(definition.psi0), m_psi1(definition.psi1), m_psi2(definition.psi2),
      m_psiE(definition.psi2), m_partLongTerm(definition.partLongTerm),
      m_duration(definition.duration), m_nature(definition.nature),
      m_category(definition.category)
{
    traceCreated(traceName, id(), this);
}

LoadGeneral::~LoadGeneral()
{
    traceDeleted(traceName, id(), this);
}

// Returns 1 - limit / altitude, cut to hundredths and never below 0. Altitude 500 with limit 250
// gives 0.50, and with limit 60 gives 0.88. With limit 1000 it gives -1, which is cut to -0.99 and
// then clamped to 0.
double LoadGeneral::swissSnowFactor(double altitude, double limit)
{
    // Below the sea the site counts as at altitude 0, where no snow factor applies.
    if (altitude <= 0.0)
        return 0.0;
    const double value = 1.0 - limit / altitude;
    return std::max(0.0, std::trunc(100.0 * value + hundredthsTolerance) / 100.0);
}

void LoadGeneral::setFactors(double psi0, double psi1, double psi2, double psiE, int duration)
{
    m_psi0 = psi0;
    m_psi1 = psi1;
    m_psi2 = psi2;
    m_psiE = psiE;
    m_duration = duration;
}

void LoadGeneral::fillFromTable()
{
    using namespace LoadCategory;
    using namespace LoadDuration;
    // The factors and duration come from the nature, and then from the category or the standard.
    // Any nature not listed gets zero factors and the instantaneous duration.
    switch (m_nature) {
    case LoadNature::permanent:
        setFactors(1.0, 1.0, 1.0, 1.0, permanent);
        break;
    case LoadNature::exploitation:
        if (m_category == floorA || m_category == floorB || m_category == categoryG)
            setFactors(0.7, 0.5, 0.3, 0.3, mediumTerm);
        else if (m_category == floorC || m_category == floorD || m_category == categoryF)
            setFactors(0.7, 0.7, 0.6, 0.6, mediumTerm);
        else if (m_category == floorE)
            setFactors(1.0, 0.9, 0.8, 0.8, longTerm);
        else
            setFactors(0.0, 0.0, 0.0, 0.0, shortTerm);
        break;
    case LoadNature::wind:
        if (m_eurocode)
            setFactors(0.6, 0.2, 0.0, 0.0, instantaneous);
        else
            setFactors(0.6, 0.5, 0.0, 0.0, shortTerm);
        break;
    case LoadNature::snow:
        // For Swiss snow each psi is derived from the site altitude, psiE is 0, and the category
        // only chooses the duration.
        if (!m_eurocode)
            setFactors(swissSnowFactor(m_altitude, swissPsi0Altitude),
                       swissSnowFactor(m_altitude, swissPsi1Altitude),
                       swissSnowFactor(m_altitude, swissPsi2Altitude), 0.0,
                       m_category == snowUpTo1000 ? shortTerm : mediumTerm);
        else if (m_category == snowUpTo1000)
            setFactors(0.5, 0.2, 0.0, 0.0, shortTerm);
        else
            setFactors(0.7, 0.5, 0.2, 0.2, mediumTerm);
        break;
    case LoadNature::thermal:
        setFactors(0.6, 0.5, 0.0, 0.0, shortTerm);
        break;
    default:
        setFactors(0.0, 0.0, 0.0, 0.0, instantaneous);
        break;
    }
}

// Any choice other than psi1 or psi2, none included, reads psi0.
double LoadGeneral::psi(int which) const
{
    switch (which) {
    case PsiChoice::psi1:
        return m_psi1;
    case PsiChoice::psi2:
        return m_psi2;
    default:
        return m_psi0;
    }
}

bool LoadGeneral::isPsiZero(int which) const
{
    return isZero(psi(which));
}

// Permanent cases and the none choice keep the factor unchanged. Otherwise it is scaled, so gammaQ
// 1.5 with psi1 0.5 gives 0.75.
double LoadGeneral::termFactor(double factor, int which) const
{
    if (m_nature == LoadNature::permanent || which == PsiChoice::none)
        return factor;
    return factor * psi(which);
}

bool LoadGeneral::isTermZero(double factor, int which) const
{
    return isZero(termFactor(factor, which));
}

void LoadGeneral::writePair(XmlDocument &document, XmlElement &parent, int caseId,
                            double factor, int which) const
{
    appendCombinationPair(document, parent, caseId, termFactor(factor, which));
}

QString LoadGeneral::categoryText() const
{
    static const QStringList names = {
        loadCategoryCategoryA, loadCategoryCategoryB, loadCategoryCategoryC,
        loadCategoryCategoryD, loadCategoryCategoryE, loadCategoryCategoryF,
        loadCategoryCategoryG, loadCategoryCategoryH, loadCategorySnowHLT1000,
        loadCategorySnowHGT1000,
    };
    // The categories from floorA to snowAbove1000 index the names in order from floorA; any other
    // value, 0 included, gives the text for no category.
    if (m_category >= LoadCategory::floorA && m_category <= LoadCategory::snowAbove1000)
        return names.at(m_category - LoadCategory::floorA);
    return loadCategoryNone;
}

QString LoadGeneral::durationText() const
{
    // Any duration not listed is written as instantaneous.
    switch (m_duration) {
    case LoadDuration::permanent:
        return durationPermanent;
    case LoadDuration::longTerm:
        return durationLongTerm;
    case LoadDuration::mediumTerm:
        return durationMediumTerm;
    case LoadDuration::shortTerm:
        return durationShortTerm;
    default:
        return durationInstantaneous;
    }
}

bool LoadGeneral::writeXml(XmlDocument &document, XmlElement &parent)
{
    XmlElement table = appendTableElement(document, parent, xmlLoadGeneralProperties);
    // The Eurocode-prefixed names carry category, psi factors and duration, psiE has no prefix,
    // and the long-term part takes the other prefix.
    writeStringProp(document, table, ecPrefix + xmlCategory, categoryText());
    writeDoubleProp(document, table, ecPrefix + xmlPsi0, m_psi0);
    writeDoubleProp(document, table, ecPrefix + xmlPsi1, m_psi1);
    writeDoubleProp(document, table, ecPrefix + xmlPsi2, m_psi2);
    writeDoubleProp(document, table, xmlPsiE, m_psiE);
    writeDoubleProp(document, table, cbPrefix + xmlPartLongTerm, m_partLongTerm);
    writeStringProp(document, table, ecPrefix + xmlDuration, durationText());
    writeStringProp(document, table, xmlNature, natureName(m_nature));
    return true;
}
