#pragma once

// A user's load-case init file: the basic load cases (BasicCaseSet) and the combination sets
// (LinearCombinationCaseSet) listed under the UserDefinition element that opens the document.
// The reader only carries the file's values through; unknown keywords take the values of the
// load scheme (an unknown nature reads as accidental) and are named in the warnings.

#include "model/LoadCaseDefinition.h"
#include "model/LoadCombinationDefinition.h"

#include <QString>
#include <QStringList>
#include <QVector>

class XmlElement;

class LoadCaseInitFile
{
public:
    // False, with the reason naming the file in error(), when the path is empty, the file
    // cannot be read or is not well-formed, or the root's first child is not UserDefinition;
    // the definitions are then empty.
    bool read(const QString &path);

    const QVector<LoadCaseDefinition> &basicCases() const { return m_basicCases; }
    const QVector<LoadCombinationDefinition> &combinations() const { return m_combinations; }
    QString error() const { return m_error; }
    // One line per unknown keyword, naming the file.
    const QStringList &warnings() const { return m_warnings; }

private:
    LoadCaseDefinition readBasicCase(const XmlElement &element);
    LoadCombinationDefinition readCombination(const XmlElement &element);
    int keywordValue(const QStringList &keywords, const QString &text, int unknown,
                     const QString &field);

    QString m_path;
    QVector<LoadCaseDefinition> m_basicCases;
    QVector<LoadCombinationDefinition> m_combinations;
    QString m_error;
    QStringList m_warnings;
};
