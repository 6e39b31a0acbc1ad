#include "ui/mainwindow/ConnectionRebuildTable.h"

#include "connections/StudyConnect_Steel_BeamBeam_Cleats.h"
#include "connections/StudyConnect_Steel_BeamColumn_Cleats.h"

namespace {

// A new study of its kind: number 1, version "6.0", no UId, followed by the class's own arguments.
template <typename Study, typename... Arguments>
ConnectionRebuildTable::Factory rebuild(Arguments... arguments)
{
    return [=](EskolBoxProject *project, const QString &label) -> std::unique_ptr<EskolBoxStudyConnect> {
        return std::make_unique<Study>(project, 1, label, arguments..., QStringLiteral("6.0"), QString());
    };
}

} // namespace

ConnectionRebuildTable ConnectionRebuildTable::standard()
{
    ConnectionRebuildTable table;
    table.addRow({QStringLiteral("SJntACLT"), 29, QStringLiteral("wr5_rb4_PoutrePoteau"),
                  QStringLiteral("wr5_rb4_PoutrePoteau_Cleats"), rebuild<StudyConnect_Steel_BeamColumn_Cleats>()});
    table.addRow({QStringLiteral("SJntFEP"), 32, QStringLiteral("wr5_rb5_PoutrePoutre"),
                  QStringLiteral("wr5_rb5_PoutrePoutre_Cleats"), rebuild<StudyConnect_Steel_BeamBeam_Cleats>()});
    return table;
}

void ConnectionRebuildTable::addRow(Row row)
{
    m_rows.append(std::move(row));
}

const ConnectionRebuildTable::Row *ConnectionRebuildTable::rowForType(const QString &typeName) const
{
    for (const Row &row : m_rows) {
        if (row.typeName == typeName)
            return &row;
    }
    return nullptr;
}

const ConnectionRebuildTable::Row *ConnectionRebuildTable::rowForStudyType(int studyType) const
{
    for (const Row &row : m_rows) {
        if (row.studyType == studyType)
            return &row;
    }
    return nullptr;
}
