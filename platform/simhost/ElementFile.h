#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVector>

// A standard element (a bolt or an anchor rod) as the simulated host imports it from an
// element file. The plug-in carries one file per element under ":/Steel/" and hands it to the
// host unchanged; the host stores the element under its name and places it between two points.
//
// Element file format: one UTF-8 JSON object with the members
//   "format"    "vantrel-standard-element" (required)
//   "version"   1 (required; files of a later version are refused)
//   "name"      the standard-element name, e.g. "BL M16-2RD-1E" (required, not empty)
//   "names"     object: language code -> display name, e.g. {"en": "Bolt BL M16"} (optional)
//   "family"    "AN", "ANR", "ANC" (anchor rods) or "BL" (bolts) (optional)
//   "diameter"  nominal diameter of the shank in millimetres (required, > 0)
//   "washers"   number of washers (optional, >= 0)
//   "nuts"      number of nuts (optional, >= 0)
//   "parts"     array of the element's parts, in order along the shank from its first end (optional):
//               {"kind": "shank" | "head" | "washer" | "nut",
//                "diameter", "width", "height", "thickness": millimetres, each optional, >= 0}
// The shank runs between the two placement points; the other parts are given by their size only.
// Members not listed here are ignored, so later versions may add some.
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
    QMap<QString, QString> names; // by language code
    QString family;
    double diameter = 0.0;
    int washers = 0;
    int nuts = 0;
    QVector<Part> parts;

    // The display name in a language, or the element name when the file has none for it.
    QString displayName(const QString &language) const;
    // The largest cross dimension of any part (the shank diameter at least).
    double envelopeDiameter() const;

    // Reads an element file. On failure answers false, leaves `file` unchanged and, when
    // `error` is given, puts a message naming the file and the fault there.
    static bool read(const QString &path, ElementFile *file, QString *error = nullptr);
    static bool parse(const QByteArray &data, ElementFile *file, QString *error = nullptr);

    static const int formatVersion = 1;
};
