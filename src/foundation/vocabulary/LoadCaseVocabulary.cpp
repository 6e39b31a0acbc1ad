/*
 * Defines the attribute names, combination and method codes, load categories, durations and nature
 * texts of load-case sets and of the material link file, and maps nature numbers to a name and a
 * map-set letter. natureName and natureLetter read one seven-row table that pairs each nature text
 * with its letter, in nature-number order. Matching is case-sensitive and exact, so texts such as
 * "ELU-STR" and "ELU_STR_A" must stay as written. combinationShortcuts holds 15 entries, with
 * index i giving "LC" followed by i + 1, so valid indices run from 0 to 14.
 */
#include "foundation/vocabulary/LoadCaseVocabulary.h"

// Basic load cases.
const QString xmlBasicCaseSet = QStringLiteral("BasicCaseSet");
const QString xmlShortcut = QStringLiteral("Shortcut");
const QString xmlNature = QStringLiteral("Nature");
const QString xmlCaseSetId = QStringLiteral("CaseSetId");
const QString xmlGroupId = QStringLiteral("GroupId");
const QString xmlGroupName = QStringLiteral("GroupName");
const QString xmlGroupType = QStringLiteral("GroupType");
const QString xmlGroupDefaultNature = QStringLiteral("GroupDefaultNature");

// Linear combinations and their cases.
const QString xmlLinearCombinationCaseSet = QStringLiteral("LinearCombinationCaseSet");
const QString xmlCombinationType = QStringLiteral("CombinationType");
const QString xmlCombinationMethod = QStringLiteral("CombinationMethod");
const QString xmlFilter = QStringLiteral("Filter");
const QString xmlCombination = QStringLiteral("Combination");
const QString xmlPair = QStringLiteral("Pair");

// Boolean switches of a combination.
const QString xmlAutoFire = QStringLiteral("AutoFire");
const QString xmlIsAutoUpdateLCs = QStringLiteral("IsAutoUpdateLCs");
const QString xmlIsKEquivalent = QStringLiteral("IsKEquivalent");
const QString xmlAutoKserToKu = QStringLiteral("AutoKserToKu");
const QString xmlSimpleSuperposition = QStringLiteral("SimpleSuperposition");
const QString xmlAutoLongTermELSUFIN = QStringLiteral("AutoLongTerm_ELSUFIN");
const QString xmlAutoLongTermELUSTR = QStringLiteral("AutoLongTerm_ELUSTR");
const QString xmlAutoLongTermPsi2ELUSTR = QStringLiteral("AutoLongTermPsi2_ELUSTR");

// Joined behind "Id" to name the references of a combination.
const QString xmlGPhase1 = QStringLiteral("GPhase1");
// For example, "Id" joined with UFIN gives "IdUFIN", and joined with PropMapSetLongTerm gives
// "IdPropMapSetLongTerm".
const QString xmlUFIN = QStringLiteral("UFIN");
const QString xmlPropMapSetShortTerm = QStringLiteral("PropMapSetShortTerm");
const QString xmlPropMapSetLongTerm = QStringLiteral("PropMapSetLongTerm");

// Combination type names.
const QString combinationELUSTR = QStringLiteral("ELU-STR");
// Every type name joins its parts with hyphens, while the method codes below use underscores or
// none at all, so a type name never equals a method code.
const QString combinationELUAccidental = QStringLiteral("ELU-Accidental");
const QString combinationELUFire = QStringLiteral("ELU-Fire");
const QString combinationELUSeism = QStringLiteral("ELU-Seism");
const QString combinationELSUINST = QStringLiteral("ELS-UINST");
const QString combinationELSUFIN = QStringLiteral("ELS-UFIN");
const QString combinationELSGPhase1 = QStringLiteral("ELS-GPhase1");
const QString combinationELSCR = QStringLiteral("ELS-CR");
const QString combinationELSFR = QStringLiteral("ELS-FR");
const QString combinationELSQPFIN = QStringLiteral("ELS-QPFIN");
const QString combinationELSQPINST = QStringLiteral("ELS-QPINST");
const QString combinationELSQP = QStringLiteral("ELS-QP");

// Combination method codes.
const QString methodELUSTRA = QStringLiteral("ELU_STR_A");
const QString methodELUSTRASIA = QStringLiteral("ELU_STR_A_SIA");
const QString methodELUACC2 = QStringLiteral("ELU_ACC_2");
const QString methodELUFIRE1 = QStringLiteral("ELU_FIRE_1");
const QString methodELUFIRE2 = QStringLiteral("ELU_FIRE_2");
const QString methodELSUINST1 = QStringLiteral("ELS_UINST_1");
const QString methodELSUINST2 = QStringLiteral("ELS_UINST_2");
const QString methodELSUFIN1 = QStringLiteral("ELS_UFIN_1");
const QString methodELSUFIN2 = QStringLiteral("ELS_UFIN_2");
const QString methodNONE = QStringLiteral("NONE");

// Combination shortcuts "LC1" to "LC15".
const QStringList combinationShortcuts = {QStringLiteral("LC1"), QStringLiteral("LC2"), QStringLiteral("LC3"), QStringLiteral("LC4"), QStringLiteral("LC5"), QStringLiteral("LC6"), QStringLiteral("LC7"), QStringLiteral("LC8"), QStringLiteral("LC9"), QStringLiteral("LC10"), QStringLiteral("LC11"), QStringLiteral("LC12"), QStringLiteral("LC13"), QStringLiteral("LC14"), QStringLiteral("LC15")};

// Load tables.
const QString xmlLoadTable = QStringLiteral("LoadTable");
const QString xmlLoadGeneralProperties = QStringLiteral("LoadGeneralProperties");
const QString xmlLoadVolume = QStringLiteral("LoadVolume");
const QString xmlIsLoadVolume = QStringLiteral("IsLoadVolume");
const QString xmlGx = QStringLiteral("Gx");
const QString xmlGy = QStringLiteral("Gy");
const QString xmlGz = QStringLiteral("Gz");

// Load properties: the prefixes "EC_" and "CB_", and the names joined behind them
// (read without a prefix from a load-case set file).
const QString ecPrefix = QStringLiteral("EC_");
// A property key is a prefix followed by a name below: ecPrefix + xmlPsi0 gives "EC_Psi0", and
// cbPrefix + xmlDuration gives "CB_Duration".
const QString cbPrefix = QStringLiteral("CB_");
const QString xmlPsiE = QStringLiteral("PsiE");
// Same text as cpCategory in the connection vocabulary; the two are separate objects that compare
// equal.
const QString xmlCategory = QStringLiteral("Category");
const QString xmlDuration = QStringLiteral("Duration");
const QString xmlPartLongTerm = QStringLiteral("PartLongTerm");
const QString xmlPsi0 = QStringLiteral("Psi0");
const QString xmlPsi1 = QStringLiteral("Psi1");
const QString xmlPsi2 = QStringLiteral("Psi2");

// Load categories ("-" for none).
const QString loadCategoryCategoryA = QStringLiteral("CategoryA");
const QString loadCategoryCategoryB = QStringLiteral("CategoryB");
const QString loadCategoryCategoryC = QStringLiteral("CategoryC");
const QString loadCategoryCategoryD = QStringLiteral("CategoryD");
const QString loadCategoryCategoryE = QStringLiteral("CategoryE");
const QString loadCategoryCategoryF = QStringLiteral("CategoryF");
const QString loadCategoryCategoryG = QStringLiteral("CategoryG");
const QString loadCategoryCategoryH = QStringLiteral("CategoryH");
const QString loadCategorySnowHLT1000 = QStringLiteral("SnowHLT1000");
const QString loadCategorySnowHGT1000 = QStringLiteral("SnowHGT1000");
// The absence of a category is written as the text "-", which readers must compare against rather
// than test for emptiness.
const QString loadCategoryNone = QStringLiteral("-");

// Load durations.
const QString durationPermanent = QStringLiteral("Permanent");
// durationPermanent holds "Permanent", the same text as naturePermanent below, so the bare text
// does not tell a duration from a nature.
const QString durationLongTerm = QStringLiteral("LongTerm");
const QString durationMediumTerm = QStringLiteral("MediumTerm");
const QString durationShortTerm = QStringLiteral("ShortTerm");
const QString durationInstantaneous = QStringLiteral("Instantaneous");

// Load nature names and the letters that start the names of their load map sets.
const QString naturePermanent = QStringLiteral("Permanent");
const QString natureExploitation = QStringLiteral("Exploitation");
const QString natureWind = QStringLiteral("Wind");
const QString natureSnow = QStringLiteral("Snow");
const QString natureThermique = QStringLiteral("Thermique");
const QString natureSeisme = QStringLiteral("Seisme");
const QString natureAccidental = QStringLiteral("Accidental");
// Each letter lines up with the nature name in the same position above, and the table in
// natureWords pairs them the same way.
const QString natureLetterPermanent = QStringLiteral("G");
const QString natureLetterExploitation = QStringLiteral("Q");
const QString natureLetterWind = QStringLiteral("W");
const QString natureLetterSnow = QStringLiteral("S");
const QString natureLetterThermique = QStringLiteral("T");
const QString natureLetterSeisme = QStringLiteral("E");
const QString natureLetterAccidental = QStringLiteral("A");

// Material link file: root "Material", one PropMapSet named "Sylvor_Eskol", entries "Map".
const QString xmlMaterial = QStringLiteral("Material");
const QString materialLinkMapSetName = QStringLiteral("Sylvor_Eskol");
const QString xmlSylvor = QStringLiteral("Sylvor");
const QString xmlExport = QStringLiteral("Export");

namespace {

// Holds references to the global name and letter, so copying a NatureWords copies no strings. The
// globals must outlive every copy, which holds for namespace-scope objects used after static
// initialization.
struct NatureWords {
    const QString &name;
    const QString &letter;
};

// Natures 0 to 6; every number outside the table is seismic.
NatureWords natureWords(int nature)
{
    // A function-local static, built once on the first call. Row order is the nature number, from
    // 0 Permanent to 6 Accidental, with Seisme at row 5, the row the fallback returns.
    static const NatureWords table[] = {
        {naturePermanent, natureLetterPermanent},     {natureExploitation, natureLetterExploitation},
        {natureWind, natureLetterWind},               {natureSnow, natureLetterSnow},
        {natureThermique, natureLetterThermique},     {natureSeisme, natureLetterSeisme},
        {natureAccidental, natureLetterAccidental},
    };
    // Dividing the size of the whole array by the size of one row gives 7, so adding a row widens
    // the accepted range with no other change.
    const int count = int(sizeof(table) / sizeof(table[0]));
    // For example, nature 2 gives Wind and W, while nature 7 or -1 fails the range test and gives
    // Seisme and E.
    return nature >= 0 && nature < count ? table[nature] : table[5];
}

} // namespace

QString natureName(int nature)
{
    // Returns a QString copy of the referenced global; QString's implicit sharing makes the copy
    // cheap.
    return natureWords(nature).name;
}

QString natureLetter(int nature)
{
    // Uses the same lookup as natureName, so the two always agree on the fallback row.
    return natureWords(nature).letter;
}
