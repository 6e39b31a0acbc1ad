/*
 * Stores one catalogue profile's attributes and computes its lookup key once, at construction.
 */
#include "catalogue/EskolSteelSection.h"

EskolSteelSection::EskolSteelSection(const QString &libraryTable, const QString &uniqueId,
                                     const QString &sectionMaterial, const QString &libraryName)
    : m_libraryTable(libraryTable)
    , m_uniqueId(uniqueId)
    , m_key(normalisedKey(uniqueId))
    , m_sectionMaterial(sectionMaterial)
    , m_libraryName(libraryName)
{
}

QString EskolSteelSection::normalisedKey(const QString &uniqueId)
{
    // Example: "hea 200,5" becomes "HEA200.5"; only plain spaces are removed.
    QString key = uniqueId.toUpper();
    key.remove(QLatin1Char(' '));
    key.replace(QLatin1Char(','), QLatin1Char('.'));
    return key;
}
