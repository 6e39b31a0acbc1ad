#pragma once

#include "catalogue/SteelSectionCatalogue.h"

#include <QHash>
#include <QString>

// The entries of a steel catalogue by key, each key answering the first entry
// that has it, as a walk through the catalogue in order meets it. The index
// refers to the catalogue's entries: rebuild it when the catalogue changes.
class SteelSectionIndex
{
public:
    SteelSectionIndex() = default;
    explicit SteelSectionIndex(const SteelSectionList &catalogue);

    // The first entry whose key is the given one, or null.
    EskolSteelSection *find(const QString &key) const { return m_byKey.value(key, nullptr); }
    int count() const { return m_byKey.size(); }

private:
    QHash<QString, EskolSteelSection *> m_byKey;
};

// findSteelSection answered from the index: the same entry, the family map
// likewise extended by a family it does not know.
EskolSteelSection *findSteelSection(const SteelSectionIndex &index, const QString &profileName);
