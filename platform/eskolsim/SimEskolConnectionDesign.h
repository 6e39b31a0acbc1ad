#pragma once

#include <QString>
#include <QVector>

// One value the simulated program designs for a connection: a parameter of the result
// document's InternalDimensions (its element tag, its name, its text), a value of one of the
// document's property tables (the table's Id as the tag), or a value of the study's data in the
// working copy of the project (its path below the study's "Data" as the name, for instance
// "PGData/Configuration/BStiff_Up_Type"; no tag).
struct SimEskolDesignValue
{
    QString tag;
    QString name;
    QString value;
};

// What the simulated program designs for a connection study, on top of what the study's
// exchange file gives it: the parameters it adds to or changes in InternalDimensions, the values
// it sets in the property tables, and the study's data in the working copy.
struct SimEskolConnectionDesign
{
    QVector<SimEskolDesignValue> dimensions;
    QVector<SimEskolDesignValue> tables;
    QVector<SimEskolDesignValue> workingData;
    // The design is the engineer's whole one, in place of the kind's own: the program answers
    // with what the study sent it and these values only.
    bool whole = false;

    // Each replaces the value of the same name (and table), or joins the list.
    SimEskolConnectionDesign &setDimension(const QString &name, const QString &value,
                                           const QString &tag = QStringLiteral("dProp"));
    SimEskolConnectionDesign &setTableValue(const QString &tableId, const QString &name, const QString &value);
    SimEskolConnectionDesign &setWorkingData(const QString &path, const QString &value);
    // The other design's values replace or join these; either whole makes the merge whole.
    void merge(const SimEskolConnectionDesign &other);
};

// Replaces the value of the same tag and name in the list, or appends it; the tag counts only
// when `sameTag` is set.
void putDesignValue(QVector<SimEskolDesignValue> &values, const SimEskolDesignValue &value, bool sameTag);

// Whether the program answers studies of this type with a connection result document.
bool isConnectionStudyType(const QString &type);
// The design of the kind of connection the type names (SimEskolConnectionDesigns.cpp); empty for
// any other type.
SimEskolConnectionDesign connectionDesign(const QString &type);
// What the program designs for a study of that type: the kind's design with the overrides over
// it, or the overrides alone when they are a whole design.
SimEskolConnectionDesign designedConnection(const QString &type, const SimEskolConnectionDesign &overrides);
