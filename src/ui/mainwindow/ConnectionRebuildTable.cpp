/*
 * Builds the table that maps a steel connection document's type name to its study type number, the
 * two form buttons that caption it and a factory making a fresh study. standard() adds seven rows
 * in order. addRow replaces a row with the same type name instead of adding a second one.
 * rowForType and rowForStudyType scan in order and return the first match or null. Each factory
 * call gives a new study owned by the caller.
 */
#include "ui/mainwindow/ConnectionRebuildTable.h"

#include "connections/StudyConnect_Steel_BeamBeam.h"
#include "connections/StudyConnect_Steel_BeamBeam_Cleats.h"
#include "connections/StudyConnect_Steel_BeamBeam_Splices.h"
#include "connections/StudyConnect_Steel_BeamColumn.h"
#include "connections/StudyConnect_Steel_BeamColumn_Cleats.h"
#include "connections/StudyConnect_Steel_SteelBase.h"

namespace {

const quint64 kStudyId = 1;
const QString kVersion = QStringLiteral("6.0");

// A new study of its kind: number 1, version "6.0", no UId.
template <typename Study>
ConnectionRebuildTable::Factory rebuild()
{
    return [](EskolBoxProject *project, const QString &label) -> std::unique_ptr<EskolBoxStudyConnect> {
        return std::make_unique<Study>(project, kStudyId, label, kVersion, QString());
    };
}

// The two column bases share one class and differ by the base type passed before the id, so each
// needs its own capturing factory.
ConnectionRebuildTable::Factory rebuildColumnBase(int type)
{
    return [type](EskolBoxProject *project, const QString &label) -> std::unique_ptr<EskolBoxStudyConnect> {
        return std::make_unique<StudyConnect_Steel_SteelBase>(project, type, kStudyId, label, kVersion, QString());
    };
}

} // namespace

ConnectionRebuildTable ConnectionRebuildTable::standard()
{
    ConnectionRebuildTable table;
    // The type names here are all distinct, so during this build addRow only appends.
    table.addRow({QStringLiteral("SJntBEPC"), 28, QStringLiteral("wr5_rb4_PoutrePoteau"),
                  QStringLiteral("wr5_rb4_PoutrePoteau_Plates"), rebuild<StudyConnect_Steel_BeamColumn>()});
    table.addRow({QStringLiteral("SJntACLT"), 29, QStringLiteral("wr5_rb4_PoutrePoteau"),
                  QStringLiteral("wr5_rb4_PoutrePoteau_Cleats"), rebuild<StudyConnect_Steel_BeamColumn_Cleats>()});
    table.addRow({QStringLiteral("SJntFEP"), 32, QStringLiteral("wr5_rb5_PoutrePoutre"),
                  QStringLiteral("wr5_rb5_PoutrePoutre_Cleats"), rebuild<StudyConnect_Steel_BeamBeam_Cleats>()});
    table.addRow({QStringLiteral("SJntBEPB"), 30, QStringLiteral("wr5_rb5_PoutrePoutre"),
                  QStringLiteral("wr5_rb5_PoutrePoutre_Plates"), rebuild<StudyConnect_Steel_BeamBeam>()});
    table.addRow({QStringLiteral("SJntBSPL"), 31, QStringLiteral("wr5_rb5_PoutrePoutre"),
                  QStringLiteral("wr5_rb5_PoutrePoutre_Splices"), rebuild<StudyConnect_Steel_BeamBeam_Splices>()});
    // The base rows take their type numbers from the study class, and the same value goes into
    // both the row and its factory.
    table.addRow({QStringLiteral("SJntBASEA"), StudyConnect_Steel_SteelBase::pinnedBaseType,
                  QStringLiteral("wr5_rb6_PiedsPoteau"), QStringLiteral("wr5_rb6_PiedsPoteau_Art"),
                  rebuildColumnBase(StudyConnect_Steel_SteelBase::pinnedBaseType)});
    table.addRow({QStringLiteral("SJntBASEC"), StudyConnect_Steel_SteelBase::fixedBaseType,
                  QStringLiteral("wr5_rb6_PiedsPoteau"), QStringLiteral("wr5_rb6_PiedsPoteau_Enc"),
                  rebuildColumnBase(StudyConnect_Steel_SteelBase::fixedBaseType)});
    return table;
}

void ConnectionRebuildTable::addRow(Row row)
{
    // Replacing in place keeps the row's position, so lookups still meet rows in the order they
    // were first added.
    for (Row &existing : m_rows) {
        if (existing.typeName == row.typeName) {
            existing = std::move(row);
            return;
        }
    }
    m_rows.append(std::move(row));
}

// The pointer points into m_rows and holds only until the next addRow, whose append may reallocate
// the vector.
const ConnectionRebuildTable::Row *ConnectionRebuildTable::rowForType(const QString &typeName) const
{
    for (const Row &row : m_rows) {
        if (row.typeName == typeName)
            return &row;
    }
    return nullptr;
}

// When two rows share a number, the earlier row is returned.
const ConnectionRebuildTable::Row *ConnectionRebuildTable::rowForStudyType(int studyType) const
{
    for (const Row &row : m_rows) {
        if (row.studyType == studyType)
            return &row;
    }
    return nullptr;
}
