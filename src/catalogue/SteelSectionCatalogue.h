#pragma once

#include "catalogue/EskolSteelSection.h"

#include <QMap>
#include <QString>

#include <memory>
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

// Appends the entries of ":/Main/SteelSection" (elements "sec" with all four attributes);
// false when the resource cannot be opened or parsed (the catalogue is then unchanged).
bool loadSteelSections(SteelSectionList &catalogue);

// The catalogue entry that a host profile name stands for ("HEA 200" -> "HE 200 A"), or null
// for a name without a blank after its first character, a family that is not exported, or no
// match. A family missing from the map is added to it as not exported.
EskolSteelSection *findSteelSection(const SteelSectionList &catalogue, const QString &profileName);

// The host spelling of a catalogue profile of the given profile family code
// ("HE 200 A" of family 2 -> "HEA 200 ", "L 80 X 80 X 8" of family 11 -> "LNP 80.8").
QString hostProfileName(int familyCode, const QString &uniqueId);
