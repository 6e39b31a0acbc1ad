#pragma once

#include "eskolsim/SimEskolConnectionDesign.h"

#include <QByteArray>
#include <QMap>
#include <QString>

// A study as the simulated analysis program keeps it: the exchange file it was created from,
// kept whole, and what the program read of it.
struct SimEskolStudy
{
    QString name;      // the study's name in the program (the plug-in's UId)
    QString type;      // its type name
    QString label;     // the exchange file's study name
    QString id;        // the exchange file's study id
    QString layoutId;  // the exchange file's screen layout, may be empty
    QByteArray exchange;
    // Values the user changed in the program: they replace the values of the same name in every
    // answer file written for the study.
    QMap<QString, QString> edits;
    // The study's data in the working copy of the project (a connection's design), each value
    // under its path below the study's "Data".
    QVector<SimEskolDesignValue> workingData;
};
