/*
 * Writes one set of linear load combinations into the exchange document: a header with its id,
 * names, map sets and flags, and then either nothing, the set's explicit combinations, or
 * combinations it generates from the basic cases. A table row keyed by combination type supplies
 * the exchange type text, the method and the default name and shortcut for each standard. writeXml
 * chooses the path; generate walks the permanent cases and the leading cases, and
 * generateAccompanying adds up to three accompanying cases. writeCombination is the single point
 * where a candidate is dropped or written as factor pairs.
 */
#include "model/LinearCombinationCase.h"

#include "foundation/vocabulary/CTranslate.h"
#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "foundation/vocabulary/LoadCaseVocabulary.h"
#include "foundation/vocabulary/TextFormats.h"
#include "geometry/Tolerance.h"
#include "model/BasicCase.h"
#include "model/CombinationPairs.h"
#include "model/LoadNatures.h"
#include "model/ModelTrace.h"
#include "model/ReferenceElements.h"

#include <cmath>

namespace {

const char traceName[] = "LinearCombinationCase";

using CatalogueText = const QString CTranslate::*;

// The texts of one combination type, Eurocode then Swiss; shortcuts are "LC" numbers.
struct CombinationRow {
    const QString &type;
    CatalogueText eurocodeName;
    int eurocodeShortcut;
    const QString &eurocodeMethod;
    CatalogueText siaName;
    int siaShortcut;
    const QString &siaMethod;
};

// The row at index combinationType; any type outside the table falls back to the first row, so a
// bad type still yields texts instead of reading past the array.
const CombinationRow &combinationRow(int combinationType)
{
    static const CombinationRow rows[] = {
        {combinationELUSTR, &CTranslate::combinationUlsStr, 1, methodELUSTRA,
         &CTranslate::combination2UlsStr, 1, methodELUSTRASIA},
        {combinationELUAccidental, &CTranslate::combinationUlsAccidental, 9, methodELUACC2,
         &CTranslate::combination2UlsAccidental, 12, methodELUACC2},
        {combinationELUFire, &CTranslate::combinationUlsFire, 10, methodELUFIRE1,
         &CTranslate::combination2UlsFire, 13, methodELUFIRE2},
        {combinationELUSeism, &CTranslate::combinationUlsSeismic, 11, methodNONE,
         &CTranslate::combination2UlsSeismic, 14, methodNONE},
        {combinationELSUINST, &CTranslate::combinationSlsInstantaneous, 2, methodELSUINST1,
         &CTranslate::combination2SlsInstantaneous, 2, methodELSUINST2},
        {combinationELSUFIN, &CTranslate::combinationSlsFinal, 3, methodELSUFIN1,
         &CTranslate::combination2SlsFinalRare, 3, methodELSUFIN1},
        {combinationELSUFIN, &CTranslate::combinationUlsStr, 1, methodELUSTRA,
         &CTranslate::combination2SlsFinalFrequent, 6, methodELSUFIN2},
        {combinationELSGPhase1, &CTranslate::combinationSlsGPhase1, 12, methodNONE,
         &CTranslate::combination2SlsGPhase1, 15, methodNONE},
        {combinationELUSTR, &CTranslate::combinationUlsStr, 1, methodELUSTRA,
         &CTranslate::combination2UlsStr, 1, methodELUSTRASIA},
        {combinationELSCR, &CTranslate::combinationSlsRare, 6, methodNONE,
         &CTranslate::combination2SlsRare, 9, methodNONE},
        {combinationELSFR, &CTranslate::combinationSlsFrequent, 7, methodNONE,
         &CTranslate::combination2SlsFrequent, 10, methodNONE},
        {combinationELSQPFIN, &CTranslate::combinationSlsQpFinalMethod1, 4, methodNONE,
         &CTranslate::combination2SlsQpFinalRare, 4, methodNONE},
        {combinationELSQPINST, &CTranslate::combinationSlsQpInstantaneousMethod1, 5, methodNONE,
         &CTranslate::combination2SlsQpInstantaneousRare, 5, methodNONE},
        {combinationELSQPFIN, &CTranslate::combinationUlsStr, 1, methodELUSTRA,
         &CTranslate::combination2SlsQpFinalFrequent, 7, methodNONE},
        {combinationELSQPINST, &CTranslate::combinationUlsStr, 1, methodELUSTRA,
         &CTranslate::combination2SlsQpInstantaneousFrequent, 8, methodNONE},
        {combinationELSQP, &CTranslate::combinationSlsQuasiPermanent, 8, methodNONE,
         &CTranslate::combination2SlsQuasiPermanent, 11, methodNONE},
    };
    const int count = int(sizeof(rows) / sizeof(rows[0]));
    return combinationType >= 0 && combinationType < count ? rows[combinationType] : rows[0];
}

// Factors within the single-precision epsilon of zero count as zero, so a psi of 1e-9 drops a term
// like 0.0 does.
bool isZero(double value)
{
    return std::fabs(value) <= Tolerance::singleEpsilon;
}

// True only if the candidate accepts every case in the list under this combination type; an empty
// list gives true.
bool compatibleWithAll(const BasicCase *candidate, std::initializer_list<const BasicCase *> others,
                       int combinationType)
{
    for (const BasicCase *other : others) {
        if (!candidate->isCompatible(other, combinationType))
            return false;
    }
    return true;
}

} // namespace

// The names and gamma factors come from the type and the standard, so they must be set after the
// members they read, m_eurocode above all, are initialised.
LinearCombinationCase::LinearCombinationCase(int combinationType, const QVector<LoadCase *> &cases,
                                             int nbVariable, bool autoUpdate, bool eurocode,
                                             int idUFIN)
    : m_combinationType(combinationType), m_eurocode(eurocode), m_idUFIN(idUFIN),
      m_autoUpdate(autoUpdate), m_nbVariable(nbVariable), m_cases(cases)
{
    setNames(defaultName(combinationType, eurocode), defaultShortcut(combinationType, eurocode));
    setFactorsOfType(combinationType);
    traceCreated(traceName, getId(), this);
}

// The id, names and map sets come from the file, and the counter id taken by LoadCase is kept
// apart from them.
LinearCombinationCase::LinearCombinationCase(const LoadCombinationDefinition &definition,
                                             const QVector<LoadCase *> &cases, int nbVariable)
    : m_combinationType(definition.combinationType), m_eurocode(true),
      m_idGPhase1(definition.idGPhase1), m_idUFIN(definition.idUfin),
      m_autoFire(definition.autoFire), m_autoUpdate(definition.isAutoUpdateLCs),
      m_nbVariable(nbVariable), m_cases(cases), m_combinations(definition.combinations)
{
    setId(definition.caseSetId);
    setNames(definition.name, definition.shortcut);
    setMapSetIds(definition.idPropMapSet, definition.idBCMapSet);
    // The gamma factors are always set from the ULS STR branch here, whatever the definition's
    // type, and with m_eurocode true this gives 1.35, 1.0 and 1.5.
    setFactorsOfType(CombinationKind::eluStr);
    traceCreated(traceName, getId(), this);
}

LinearCombinationCase::~LinearCombinationCase()
{
    traceDeleted(traceName, getId(), this);
}

void LinearCombinationCase::setFactorsOfType(int combinationType)
{
    switch (combinationType) {
    case CombinationKind::eluStr:
        m_gammaG = 1.35;
        // The lower permanent factor is applied when the permanent action is favourable: 1.0 for
        // the Eurocode and 0.8 for the Swiss standards.
        m_gammaGInf = m_eurocode ? 1.0 : 0.8;
        m_gammaQ = 1.5;
        break;
    // For these serviceability types every permanent term is dropped, because a factor of 0 makes
    // writeCombination treat the permanent case as absent.
    case CombinationKind::elsUinst:
    case CombinationKind::elsQpInst:
    case CombinationKind::elsQpInstFrequent:
        m_gammaG = 0.0;
        m_gammaGInf = 0.0;
        m_gammaQ = 1.0;
        break;
    default:
        m_gammaG = 1.0;
        m_gammaGInf = 1.0;
        m_gammaQ = 1.0;
        break;
    }
}

void LinearCombinationCase::setPsiChoices(int leadingPsi, int accompanyingPsi)
{
    m_leadingPsi = leadingPsi;
    m_accompanyingPsi = accompanyingPsi;
}

QString LinearCombinationCase::combinationTypeText(int combinationType)
{
    return combinationRow(combinationType).type;
}

QString LinearCombinationCase::combinationMethod(int combinationType, bool eurocode)
{
    const CombinationRow &row = combinationRow(combinationType);
    return eurocode ? row.eurocodeMethod : row.siaMethod;
}

QString LinearCombinationCase::defaultName(int combinationType, bool eurocode)
{
    const CombinationRow &row = combinationRow(combinationType);
    // Applies the member pointer of the chosen standard to the translation instance, so the name
    // follows the interface language.
    return CTranslate::instance()->*(eurocode ? row.eurocodeName : row.siaName);
}

QString LinearCombinationCase::defaultShortcut(int combinationType, bool eurocode)
{
    const CombinationRow &row = combinationRow(combinationType);
    // The shortcuts in the table start at 1 and the list at 0, so LC number 1 reads entry 0.
    return combinationShortcuts.at((eurocode ? row.eurocodeShortcut : row.siaShortcut) - 1);
}

bool LinearCombinationCase::writeXml(XmlDocument &document, XmlElement &parent)
{
    XmlElement set = document.createElement(xmlLinearCombinationCaseSet);
    set.setAttribute(xmlId, getId());
    set.setAttribute(xmlName, name());
    set.setAttribute(xmlShortcut, shortcut());
    parent.appendChild(set);
    appendText(document, set, xmlCombinationType, combinationTypeText(m_combinationType));
    appendText(document, set, xmlCombinationMethod,
               combinationMethod(m_combinationType, m_eurocode));
    appendIdElement(document, set, xmlPropMapSet, idPropMapSet());
    appendIdElement(document, set, xmlBCMapSet, idBCMapSet());
    appendIdElement(document, set, xmlGPhase1, m_idGPhase1);
    appendIdElement(document, set, xmlUFIN, m_idUFIN);
    appendText(document, set, xmlIsAutoUpdateLCs, boolToText(m_autoUpdate));
    appendText(document, set, xmlAutoFire, boolToText(m_autoFire));
    // If the analysis program builds the combinations, only the header is written.
    if (m_autoUpdate)
        return true;
    // Explicit combinations read from a file take precedence over generated ones.
    if (!m_combinations.isEmpty()) {
        writeCombinations(document, set, m_combinations);
        return true;
    }
    // One generation pass uses the upper permanent factor and a second uses the lower one only if
    // the two differ. Eurocode STR runs with 1.35 and then 1.0; the instantaneous SLS runs once,
    // with 0.
    generate(document, set, m_gammaG);
    if (std::fabs(m_gammaG - m_gammaGInf) > Tolerance::singleEpsilon)
        generate(document, set, m_gammaGInf);
    return true;
}

// A null case is never dropped. Otherwise a case drops the whole combination when its psi for the
// accompanying role is zero.
bool LinearCombinationCase::isAccompanyingDropped(const BasicCase *c) const
{
    return c && c->isPsiZero(m_accompanyingPsi);
}

bool LinearCombinationCase::writeCombination(XmlDocument &document, XmlElement &parent,
                                             double permanentFactor, const BasicCase *p,
                                             const BasicCase *q, const BasicCase *r,
                                             const BasicCase *s, const BasicCase *t)
{
    // The permanent case counts as absent when it is null or its factor is about zero, for example
    // gammaG 0 in the instantaneous SLS.
    const bool permanentZero = !p || isZero(permanentFactor);
    // Nothing is written when there is neither a permanent nor a leading term, or when the leading
    // term's factor (gammaQ through the leading psi) is zero.
    if ((permanentZero && !q) || (q && isZero(q->termFactor(m_gammaQ, m_leadingPsi))))
        return false;
    // These checks come before the element is created, so a rejected candidate leaves no empty
    // combination in the document.
    if (isAccompanyingDropped(r) || isAccompanyingDropped(s) || isAccompanyingDropped(t))
        return false;
    XmlElement combination = document.createElement(xmlCombination);
    parent.appendChild(combination);
    // The permanent term takes the factor as given, with no psi.
    if (!permanentZero)
        p->writePair(document, combination, permanentFactor, PsiChoice::none);
    if (q)
        q->writePair(document, combination, m_gammaQ, m_leadingPsi);
    // Each accompanying case present is written with gammaQ and the accompanying psi, in the order
    // r, s, t.
    for (const BasicCase *accompanying : {r, s, t}) {
        if (accompanying)
            accompanying->writePair(document, combination, m_gammaQ, m_accompanyingPsi);
    }
    return true;
}

void LinearCombinationCase::writeCombinations(XmlDocument &document, XmlElement &parent,
                                              const QVector<ExplicitCombination> &combinations)
{
    // The terms go out exactly as read, as case id and factor, with no psi or gamma applied; an
    // empty combination still gives an empty element.
    for (const ExplicitCombination &terms : combinations) {
        XmlElement combination = document.createElement(xmlCombination);
        parent.appendChild(combination);
        for (const CombinationTerm &term : terms)
            appendCombinationPair(document, combination, term.first, term.second);
    }
}

QVector<const BasicCase *> LinearCombinationCase::basicCases() const
{
    QVector<const BasicCase *> basic;
    for (const LoadCase *c : m_cases) {
        // dynamic_cast keeps only the basic cases and yields null for a null entry, so null
        // entries are skipped too.
        if (const auto *b = dynamic_cast<const BasicCase *>(c))
            basic.append(b);
    }
    return basic;
}

void LinearCombinationCase::generateAccompanying(XmlDocument &document, XmlElement &parent,
                                                 double permanentFactor,
                                                 const QVector<const BasicCase *> &basic,
                                                 const BasicCase *p, const BasicCase *q)
{
    const int type = m_combinationType;
    // Every r that is compatible with both p and q gives (p, q, r). At least this first level is
    // always tried, even if nbVariable is 0 or 1.
    for (const BasicCase *r : basic) {
        if (!compatibleWithAll(r, {p, q}, type))
            continue;
        writeCombination(document, parent, permanentFactor, p, q, r, nullptr, nullptr);
        if (m_nbVariable <= 1)
            continue;
        for (const BasicCase *s : basic) {
            // Each s and each t must have a larger id than the case before it, so each set of
            // accompanying cases appears once. With nbVariable 2 and r ids 3, 5 and 7, the pairs
            // are (3,5), (3,7) and (5,7).
            if (s->getId() <= r->getId() || !compatibleWithAll(s, {p, q, r}, type))
                continue;
            writeCombination(document, parent, permanentFactor, p, q, r, s, nullptr);
            if (m_nbVariable <= 2)
                continue;
            for (const BasicCase *t : basic) {
                if (t->getId() > s->getId() && compatibleWithAll(t, {p, q, r, s}, type))
                    writeCombination(document, parent, permanentFactor, p, q, r, s, t);
            }
        }
    }
}

// Only permanent basic cases serve as p. Each p is written alone first, then with each compatible
// leading case q, and then with its accompanying cases.
void LinearCombinationCase::generate(XmlDocument &document, XmlElement &parent,
                                     double permanentFactor)
{
    const QVector<const BasicCase *> basic = basicCases();
    for (const BasicCase *p : basic) {
        if (p->getNature() != LoadNature::permanent)
            continue;
        writeCombination(document, parent, permanentFactor, p, nullptr, nullptr, nullptr, nullptr);
        for (const BasicCase *q : basic) {
            // The test asks q whether it is compatible with p, not the other way round.
            if (!q->isCompatible(p, m_combinationType))
                continue;
            writeCombination(document, parent, permanentFactor, p, q, nullptr, nullptr, nullptr);
            generateAccompanying(document, parent, permanentFactor, basic, p, q);
        }
    }
}

// Unlike generate, this writes no combination of a permanent case alone, and a leading case needs
// only the right nature.
void LinearCombinationCase::generateWithLeadingNature(XmlDocument &document, XmlElement &parent,
                                                      double permanentFactor, int leadingNature)
{
    const QVector<const BasicCase *> basic = basicCases();
    for (const BasicCase *p : basic) {
        if (p->getNature() != LoadNature::permanent)
            continue;
        for (const BasicCase *a : basic) {
            if (a->getNature() != leadingNature)
                continue;
            writeCombination(document, parent, permanentFactor, p, a, nullptr, nullptr, nullptr);
            generateAccompanying(document, parent, permanentFactor, basic, p, a);
        }
    }
}
