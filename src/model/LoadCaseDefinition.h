#pragma once

// One basic load case as a user's load-case file describes it. The reader fills
// it; the load classes make a load map set, its general load table and a basic
// case from it.

#include <QString>

struct LoadCaseDefinition {
    int caseSetId = 0;
    QString name;
    QString shortcut;
    bool isKEquivalent = false;
    int groupId = 1;
    QString groupDefaultNature;
    QString groupName;
    QString groupType;
    int idPropMapSet = 1;
    int idBCMapSet = 1;
    int idLoadMapSet = 1;
    int nature = 0;   // 0 permanent ... 6 accidental
    int duration = 0; // 0 permanent ... 4 instantaneous
    int category = 0; // 1-8 categories A-H, 9 and 10 snow, 0 none
    double psi0 = 1.0;
    double psi1 = 1.0;
    double psi2 = 1.0;
    double partLongTerm = 1.0;
};
