#pragma once

// One combination set as a user's load-case file describes it, with its
// explicit combinations (each a list of case id and factor).

#include <QPair>
#include <QString>
#include <QVector>

using CombinationTerm = QPair<int, double>; // case id, factor
using ExplicitCombination = QVector<CombinationTerm>;

struct LoadCombinationDefinition {
    int caseSetId = 0;
    QString name;
    QString shortcut;
    QString filter = QStringLiteral("LCAll");
    bool autoKserToKu = true;
    bool autoLongTermElsUfin = true;
    bool autoLongTermEluStr = false;
    double autoLongTermPsi2EluStr = 1.0;
    bool autoFire = true;
    bool isAutoUpdateLCs = true;
    bool isKEquivalent = false;
    bool simpleSuperposition = false;
    int idPropMapSet = 1;
    int idPropMapSetShortTerm = 1;
    int idPropMapSetLongTerm = 1;
    int idBCMapSet = 1;
    int idGPhase1 = 1;
    int idUfin = 1;
    int combinationType = 0;
    QVector<ExplicitCombination> combinations;
};
