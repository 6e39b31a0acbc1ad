#pragma once

#include <QString>

// The connection parameters are int codes in the program and texts in the analysis program's
// files. Each decoder answers its default code for a text it does not list, each encoder its
// default text for a code it does not list.

int profileFamilyCode(const QString &text);   // "HD" 0 ... "LU" 12; default 9 ("IPE")
QString profileFamilyText(int code);          // default "IPE"

int steelGradeCode(const QString &text);      // "S 235" 0 ... "S 460" 4; default 0
QString steelGradeText(int code);             // default "S 235"

int steelStandardCode(const QString &text);   // "STEEL_EN10025" 0, "STEEL_EN10113" 1; default 0
QString steelStandardText(int code);          // default "STEEL_EN10025"

int concreteClassCode(const QString &text);   // "C12/15" 0 ... "C90/105" 13; default 2 ("C20/25")
QString concreteClassText(int code);          // default "C20/25"

int shearTypeCode(const QString &text);       // "SHEAR_A1" 0 ... "SHEAR_A3" 2; default 0
QString shearTypeText(int code);              // default "SHEAR_A1"

int boltDispositionCode(const QString &text); // "A1" 0, "C1" 1, "C2" 2; default 0 ("A1")
QString boltDispositionText(int code);        // default "C1"

int reinforcementTypeCode(const QString &text); // "NONE" 0, "R1" 1; default 0
QString reinforcementTypeText(int code);        // default "NONE"

int spliceCategoryCode(const QString &text);  // "A" 0, "B" 1; default 0
QString spliceCategoryText(int code);         // default "A"

int extensionTypeCode(const QString &text);   // "None" 0 ... "Haunch" 3; default 1 ("PlateExt")
QString extensionTypeText(int code);          // default "None"

// The host material of steel parts of a steel grade code: "Acier S275" ... "Acier S460",
// "Acier S235" for any other code.
QString steelMaterialName(int steelGradeCode);
