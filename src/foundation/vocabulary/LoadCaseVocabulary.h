// Load cases, combinations and loads of the study exchange file and of the load-case
// set files, and the material link file.
#pragma once

#include <QString>
#include <QStringList>

// Basic load cases.
extern const QString xmlBasicCaseSet; // "BasicCaseSet"
extern const QString xmlShortcut; // "Shortcut"
extern const QString xmlNature; // "Nature"
extern const QString xmlCaseSetId; // "CaseSetId"
extern const QString xmlGroupId; // "GroupId"
extern const QString xmlGroupName; // "GroupName"
extern const QString xmlGroupType; // "GroupType"
extern const QString xmlGroupDefaultNature; // "GroupDefaultNature"

// Linear combinations and their cases.
extern const QString xmlLinearCombinationCaseSet; // "LinearCombinationCaseSet"
extern const QString xmlCombinationType; // "CombinationType"
extern const QString xmlCombinationMethod; // "CombinationMethod"
extern const QString xmlFilter; // "Filter"
extern const QString xmlCombination; // "Combination"
extern const QString xmlPair; // "Pair"

// Boolean switches of a combination.
extern const QString xmlAutoFire; // "AutoFire"
extern const QString xmlIsAutoUpdateLCs; // "IsAutoUpdateLCs"
extern const QString xmlIsKEquivalent; // "IsKEquivalent"
extern const QString xmlAutoKserToKu; // "AutoKserToKu"
extern const QString xmlSimpleSuperposition; // "SimpleSuperposition"
extern const QString xmlAutoLongTermELSUFIN; // "AutoLongTerm_ELSUFIN"
extern const QString xmlAutoLongTermELUSTR; // "AutoLongTerm_ELUSTR"
extern const QString xmlAutoLongTermPsi2ELUSTR; // "AutoLongTermPsi2_ELUSTR"

// Joined behind "Id" to name the references of a combination.
extern const QString xmlGPhase1; // "GPhase1"
extern const QString xmlUFIN; // "UFIN"
extern const QString xmlPropMapSetShortTerm; // "PropMapSetShortTerm"
extern const QString xmlPropMapSetLongTerm; // "PropMapSetLongTerm"

// Combination type names.
extern const QString combinationELUSTR; // "ELU-STR"
extern const QString combinationELUAccidental; // "ELU-Accidental"
extern const QString combinationELUFire; // "ELU-Fire"
extern const QString combinationELUSeism; // "ELU-Seism"
extern const QString combinationELSUINST; // "ELS-UINST"
extern const QString combinationELSUFIN; // "ELS-UFIN"
extern const QString combinationELSGPhase1; // "ELS-GPhase1"
extern const QString combinationELSCR; // "ELS-CR"
extern const QString combinationELSFR; // "ELS-FR"
extern const QString combinationELSQPFIN; // "ELS-QPFIN"
extern const QString combinationELSQPINST; // "ELS-QPINST"
extern const QString combinationELSQP; // "ELS-QP"

// Combination method codes.
extern const QString methodELUSTRA; // "ELU_STR_A"
extern const QString methodELUSTRASIA; // "ELU_STR_A_SIA"
extern const QString methodELUACC2; // "ELU_ACC_2"
extern const QString methodELUFIRE1; // "ELU_FIRE_1"
extern const QString methodELUFIRE2; // "ELU_FIRE_2"
extern const QString methodELSUINST1; // "ELS_UINST_1"
extern const QString methodELSUINST2; // "ELS_UINST_2"
extern const QString methodELSUFIN1; // "ELS_UFIN_1"
extern const QString methodELSUFIN2; // "ELS_UFIN_2"
extern const QString methodNONE; // "NONE"

// Combination shortcuts "LC1" to "LC15".
extern const QStringList combinationShortcuts;

// Load tables.
extern const QString xmlLoadTable; // "LoadTable"
extern const QString xmlLoadGeneralProperties; // "LoadGeneralProperties"
extern const QString xmlLoadVolume; // "LoadVolume"
extern const QString xmlIsLoadVolume; // "IsLoadVolume"
extern const QString xmlGx; // "Gx"
extern const QString xmlGy; // "Gy"
extern const QString xmlGz; // "Gz"

// Load properties: the prefixes "EC_" and "CB_", and the names joined behind them
// (read without a prefix from a load-case set file).
extern const QString ecPrefix; // "EC_"
extern const QString cbPrefix; // "CB_"
extern const QString xmlPsiE; // "PsiE"
extern const QString xmlCategory; // "Category"
extern const QString xmlDuration; // "Duration"
extern const QString xmlPartLongTerm; // "PartLongTerm"
extern const QString xmlPsi0; // "Psi0"
extern const QString xmlPsi1; // "Psi1"
extern const QString xmlPsi2; // "Psi2"

// Load categories ("-" for none).
extern const QString loadCategoryCategoryA; // "CategoryA"
extern const QString loadCategoryCategoryB; // "CategoryB"
extern const QString loadCategoryCategoryC; // "CategoryC"
extern const QString loadCategoryCategoryD; // "CategoryD"
extern const QString loadCategoryCategoryE; // "CategoryE"
extern const QString loadCategoryCategoryF; // "CategoryF"
extern const QString loadCategoryCategoryG; // "CategoryG"
extern const QString loadCategoryCategoryH; // "CategoryH"
extern const QString loadCategorySnowHLT1000; // "SnowHLT1000"
extern const QString loadCategorySnowHGT1000; // "SnowHGT1000"
extern const QString loadCategoryNone; // "-"

// Load durations.
extern const QString durationPermanent; // "Permanent"
extern const QString durationLongTerm; // "LongTerm"
extern const QString durationMediumTerm; // "MediumTerm"
extern const QString durationShortTerm; // "ShortTerm"
extern const QString durationInstantaneous; // "Instantaneous"

// Load nature names and the letters that start the names of their load map sets.
extern const QString naturePermanent; // "Permanent"
extern const QString natureExploitation; // "Exploitation"
extern const QString natureWind; // "Wind"
extern const QString natureSnow; // "Snow"
extern const QString natureThermique; // "Thermique"
extern const QString natureSeisme; // "Seisme"
extern const QString natureAccidental; // "Accidental"
extern const QString natureLetterPermanent; // "G"
extern const QString natureLetterExploitation; // "Q"
extern const QString natureLetterWind; // "W"
extern const QString natureLetterSnow; // "S"
extern const QString natureLetterThermique; // "T"
extern const QString natureLetterSeisme; // "E"
extern const QString natureLetterAccidental; // "A"

// Material link file: root "Material", one PropMapSet named "Sylvor_Eskol", entries "Map".
extern const QString xmlMaterial; // "Material"
extern const QString materialLinkMapSetName; // "Sylvor_Eskol"
extern const QString xmlSylvor; // "Sylvor"
extern const QString xmlExport; // "Export"

// Load natures: 0 permanent, 1 exploitation, 2 wind, 3 snow, 4 thermal, 5 seismic, 6 accidental.
// Every number other than 0 to 4 and 6 is seismic.
QString natureName(int nature);
QString natureLetter(int nature);
