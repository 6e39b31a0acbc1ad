/*
 * Builds the key-to-entry hash of a catalogue and answers host profile names from it.
 */
#include "catalogue/SteelSectionIndex.h"

#include "catalogue/EskolSteelSection.h"

SteelSectionIndex::SteelSectionIndex(const SteelSectionList &catalogue)
{
    m_byKey.reserve(static_cast<int>(catalogue.size()));
    for (const auto &section : catalogue) {
        // Skipping a key already present keeps the earliest entry, which insert would overwrite.
        if (!m_byKey.contains(section->key()))
            m_byKey.insert(section->key(), section.get());
    }
}

EskolSteelSection *findSteelSection(const SteelSectionIndex &index, const QString &profileName)
{
    const std::optional<QString> key = steelSectionKey(profileName);
    return key ? index.find(*key) : nullptr;
}
