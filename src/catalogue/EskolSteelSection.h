#pragma once

#include <QString>

// One profile of the analysis program's steel-section library, as listed in the embedded
// catalogue ":/Main/SteelSection". The catalogue owns its entries; they are never copied.
class EskolSteelSection
{
public:
    EskolSteelSection(const QString &libraryTable, const QString &uniqueId, const QString &sectionMaterial,
                      const QString &libraryName);
    virtual ~EskolSteelSection() = default;

    EskolSteelSection(const EskolSteelSection &) = delete;
    EskolSteelSection &operator=(const EskolSteelSection &) = delete;

    QString libraryTable() const { return m_libraryTable; }
    QString uniqueId() const { return m_uniqueId; }
    QString sectionMaterial() const { return m_sectionMaterial; }
    QString libraryName() const { return m_libraryName; }

    // The UniqueId upper-cased, without blanks, "x" as "X" and "," as "." ("HE 200 A" -> "HE200A").
    const QString &key() const { return m_key; }

    static QString normalisedKey(const QString &uniqueId);

private:
    QString m_libraryTable;
    QString m_uniqueId;
    QString m_key;
    QString m_sectionMaterial;
    QString m_libraryName;
};
