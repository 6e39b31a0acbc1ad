#include "ui/mainwindow/ConnectionRebuildTable.h"

#include "connections/EskolBoxStudyConnect.h"

ConnectionRebuildTable ConnectionRebuildTable::standard()
{
    // One row per steel connection study class, added with the class.
    return ConnectionRebuildTable();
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
