#pragma once

#include <QMap>
#include <QString>
#include <QVector>

// A standard element (a bolt or an anchor rod) or a support element as the simulated host
// imports it from an element file. The plug-in carries one file per standard element under
// ":/Steel/" and hands it to the host unchanged; the host stores the element under its name and
// places it between two points. The support files lie in the plug-in folder ("Appuis Statique");
// an import puts the support into the model, under its point at the origin.
//
// Element file format: an SQLite 3 database with four tables (read through Qt SQL's SQLite
// driver, read-only):
//   Version(Format TEXT, Number INTEGER)     one row: "vantrel-standard-element" and the format
//                                            version, 1 (files of a later version are refused)
//   ElementNames(Language TEXT, Name TEXT)   display name by language code, e.g. "en" "Bolt BL M16"
//   ElementStructure(Position INTEGER, Kind TEXT, Diameter REAL, Width REAL, Height REAL,
//                    Thickness REAL)         the element's parts in order of Position along the
//                                            shank from its first end; Kind is "shank", "head",
//                                            "washer" or "nut"; sizes in millimetres, NULL or >= 0.
//                                            A support has one "block": Width and Height across,
//                                            Thickness its depth below the point, each > 0
//   ElementData(Key TEXT, Value)             "Name" the element name, e.g. "BL M16-2RD-1E"
//                                            (required, not empty); "Kind" "support" for a support,
//                                            absent for a standard element; for a standard element
//                                            "Family" "AN", "ANR", "ANC" or "BL", "Diameter" of the
//                                            shank in millimetres (required, > 0), "Washers", "Nuts"
//                                            whole numbers >= 0
// The shank runs between the two placement points; the other parts are given by their size only.
// Keys, columns and tables not listed here are ignored, so later versions may add some.
// src/resources/tools/element_files.py writes the files the plug-in carries.
// A support keeps its element name in the model in every language ("Appui Articulé" ...): the
// plug-in knows the kind of a support by it.
struct ElementFile
{
    struct Part
    {
        QString kind;
        double diameter = 0.0;
        double width = 0.0;
        double height = 0.0;
        double thickness = 0.0;
    };

    QString name;
    QString kind; // "support", or empty for a standard element
    QMap<QString, QString> names; // by language code
    QString family;
    double diameter = 0.0;
    int washers = 0;
    int nuts = 0;
    QVector<Part> parts;

    // The display name in a language, or the element name when the file has none for it.
    QString displayName(const QString &language) const;
    bool isSupport() const { return kind == supportKind; }
    // The block of a support (null for a standard element).
    const Part *block() const;
    // The largest cross dimension of any part (the shank diameter at least).
    double envelopeDiameter() const;

    // Reads an element file (a file on disk or a resource). On failure answers false, leaves
    // `file` unchanged and, when `error` is given, puts a message naming the file and the fault
    // there.
    static bool read(const QString &path, ElementFile *file, QString *error = nullptr);

    static const int formatVersion = 1;
    static const QString supportKind;
};
