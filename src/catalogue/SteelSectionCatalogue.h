#pragma once

#include "catalogue/EskolSteelSection.h"

#include <QMap>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// The catalogue of the analysis program's steel profiles; it owns its entries.
using SteelSectionList = std::vector<std::unique_ptr<EskolSteelSection>>;

// How the host program's profile family (the text before the first blank of its profile
// name, "HEA" in "HEA 200") is spelled in the analysis program's library.
struct SteelFamilyRule {
    QString type = QStringLiteral("EN"); // library, "EN" or "BS"
    bool exported = false;                // the family has profiles in the catalogue
    QString table;                        // the library table of the family
    QString prefixe;                      // replaces the family text in an analysis-program name
    QString sufixe;                       // appended to it
};

// The process-wide family map, ordered by family, filled by loadSteelSectionMap.
QMap<QString, SteelFamilyRule> &steelFamilyMap();

// Empties the family map and reads ":/Main/SteelMap" into it; false when the resource cannot
// be opened or parsed (the map then stays empty).
bool loadSteelSectionMap();
// The same from another source: a resource or a file.
bool loadSteelSectionMap(const QString &source);

// Appends new entries for the "sec" elements of ":/Main/SteelSection" that carry all four
// attributes; false when the resource cannot be opened or parsed (the catalogue is then
// unchanged).
bool loadSteelSections(SteelSectionList &catalogue);
// The same from another source: a resource or a file.
bool loadSteelSections(SteelSectionList &catalogue, const QString &source);
// Both loads read their source each time, and parse it again only when its content changed
// since they last parsed it in this process.

// The key of the catalogue entry that a host profile name stands for ("HEA 200" -> "HE200A"),
// or none for a name without a blank after its first character or a family that is not
// exported. A family missing from the map is added to it as not exported.
std::optional<QString> steelSectionKey(const QString &profileName);

// The first catalogue entry whose key is steelSectionKey of the name, or null, found by walking
// the catalogue; a caller that looks up many names asks a SteelSectionIndex instead.
EskolSteelSection *findSteelSection(const SteelSectionList &catalogue, const QString &profileName);

// The host spelling of a catalogue profile of the given profile family code
// ("HE 200 A" of family 2 -> "HEA 200 ", "L 80 X 80 X 8" of family 11 -> "LNP 80.8").
QString hostProfileName(int familyCode, const QString &uniqueId);
