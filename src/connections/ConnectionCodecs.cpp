/*
 * Converts connection parameters between the int codes the program uses and the texts of the
 * analysis program's files, by position in the shared vocabulary lists: a text's code is its index
 * in its list, and a code's text is the entry at that index. Each pair keeps its own fallback, so
 * unknown input never fails but yields a fixed default, and the order of each vocabulary list
 * fixes every code.
 */
#include "connections/ConnectionCodecs.h"

#include "foundation/vocabulary/MaterialVocabulary.h"

#include <QStringList>

namespace {

// indexOf matches the whole text exactly and case-sensitively, so "s 235" is not "S 235" and takes
// the fallback.
int codeOf(const QStringList &texts, const QString &text, int fallback)
{
    const int code = texts.indexOf(text);
    return code < 0 ? fallback : code;
}

// The bounds check keeps negative and too-large codes away from at(), which needs a valid index;
// such codes take the fallback.
QString textOf(const QStringList &texts, int code, const QString &fallback)
{
    return code >= 0 && code < texts.size() ? texts.at(code) : fallback;
}

} // namespace

// An unlisted family text maps to 9, the code the header gives for "IPE".
int profileFamilyCode(const QString &text) { return codeOf(steelProfileFamilies, text, 9); }
QString profileFamilyText(int code) { return textOf(steelProfileFamilies, code, QStringLiteral("IPE")); }

int steelGradeCode(const QString &text) { return codeOf(steelGrades, text, 0); }
QString steelGradeText(int code) { return textOf(steelGrades, code, QStringLiteral("S 235")); }

int steelStandardCode(const QString &text) { return codeOf(steelStandards, text, 0); }
QString steelStandardText(int code) { return textOf(steelStandards, code, QStringLiteral("STEEL_EN10025")); }

int concreteClassCode(const QString &text) { return codeOf(concreteClasses, text, 2); }
QString concreteClassText(int code) { return textOf(concreteClasses, code, QStringLiteral("C20/25")); }

int shearTypeCode(const QString &text) { return codeOf(shearKeyTypes, text, 0); }
QString shearTypeText(int code) { return textOf(shearKeyTypes, code, QStringLiteral("SHEAR_A1")); }

int boltDispositionCode(const QString &text) { return codeOf(anchorLayouts, text, 0); }
QString boltDispositionText(int code) { return textOf(anchorLayouts, code, QStringLiteral("C1")); }

int reinforcementTypeCode(const QString &text) { return codeOf(baseReinforcementTypes, text, 0); }
QString reinforcementTypeText(int code) { return textOf(baseReinforcementTypes, code, QStringLiteral("NONE")); }

int spliceCategoryCode(const QString &text) { return codeOf(spliceCategories, text, 0); }
QString spliceCategoryText(int code) { return textOf(spliceCategories, code, QStringLiteral("A")); }

int extensionTypeCode(const QString &text) { return codeOf(endPlateReinforcementTypes, text, 1); }
QString extensionTypeText(int code) { return textOf(endPlateReinforcementTypes, code, QStringLiteral("None")); }

QString steelMaterialName(int steelGradeCode)
{
    // Indexed by steel grade code, so this order must follow steelGrades: code 2 gives "Acier
    // S355", and a code outside 0 to 4 gives the first name.
    static const QStringList names = {QStringLiteral("Acier S235"), QStringLiteral("Acier S275"),
                                      QStringLiteral("Acier S355"), QStringLiteral("Acier S420"),
                                      QStringLiteral("Acier S460")};
    return textOf(names, steelGradeCode, names.first());
}
