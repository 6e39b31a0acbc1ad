#pragma once

// The design the simulated analysis program gives an end-plate connection (beam to column
// "SJntBEPC", beam to beam "SJntBEPB"): the program's initial values, lengths in metres, in
// the order of its result document. Empty for any other type.

#include <QString>
#include <QVector>

struct SimEskolDesignValue
{
    QString tag;   // "dProp", "sProp", "iProp" or "bProp"
    QString name;
    QString text;
};

QVector<SimEskolDesignValue> endPlateDesign(const QString &type);
