#pragma once

// The steel connection studies the main window can rebuild from stored or analysis-program
// data, by the connection document's type name: the study class, its type number and the form
// buttons whose captions name a new study ("<group caption> <kind caption>"). Each study is
// built as a new one of its kind: number 1, version "6.0", no UId and no layout id.

#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class EskolBoxProject;
class EskolBoxStudyConnect;

class ConnectionRebuildTable
{
public:
    using Factory = std::function<std::unique_ptr<EskolBoxStudyConnect>(EskolBoxProject *, const QString &label)>;

    struct Row {
        QString typeName;   // the document's Type ("SJntBEPC" ...)
        int studyType;      // 28 to 34
        QString groupButton; // form button of the group's caption
        QString kindButton;  // form button of the kind's caption
        Factory create;
    };

    // The rows of the connection studies this build holds.
    static ConnectionRebuildTable standard();

    // A row for a type already held replaces it.
    void addRow(Row row);
    // Null for a type the table does not hold.
    const Row *rowForType(const QString &typeName) const;
    const Row *rowForStudyType(int studyType) const;
    const QVector<Row> &rows() const { return m_rows; }

private:
    QVector<Row> m_rows;
};
