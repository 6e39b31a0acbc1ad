#pragma once

#include "eskolsim/SimEskolStudy.h"

#include <QString>
#include <QVector>

// The project open in the simulated program: its file, its studies in creation order, and how it
// may be saved. The project file is XML: root "EskolProject" (Name, Version), a "Project" with one
// "Study" per study (Id = type, UId = name, Name = label, LayoutId; the text is the layout id), each
// holding its exchange file in a base64 "Exchange" child and its working data in a "Data" child
// (a connection's design, see SimEskolConnectionDesign). The working copy ".ixa" that the program
// keeps while the project is open has the same form without the exchange files.
class SimEskolProject
{
public:
    // The format version the program writes; a file of an older version opens as to be saved
    // under a new name.
    static const QString formatVersion;

    enum class Open { Opened, NeedsNewName, ReadOnly, Refused };

    // An unnamed, empty project.
    SimEskolProject() = default;

    // Opens a project file; a file that does not exist opens as a new empty project of that name.
    Open open(const QString &file);
    // False when the file cannot be written.
    bool save(const QString &file);

    const QString &file() const { return m_file; }
    QString name() const;
    bool isReadOnly() const { return m_readOnly; }
    bool needsNewName() const { return m_needsNewName; }

    QVector<SimEskolStudy> &studies() { return m_studies; }
    const QVector<SimEskolStudy> &studies() const { return m_studies; }
    SimEskolStudy *study(const QString &name);
    // Replaces the study of the same name, or appends it.
    void putStudy(const SimEskolStudy &study);
    bool removeStudy(const QString &name);

    // Writes the working copy into "<user folder>/<session>/<name>/<name>.ixa"; nothing for an
    // unnamed project or without a user folder. The path written, or empty.
    QString writeWorkingCopy(const QString &userFolder, const QString &session) const;

private:
    QByteArray document(bool withExchange) const;

    QString m_file;
    QVector<SimEskolStudy> m_studies;
    bool m_readOnly = false;
    bool m_needsNewName = false;
};
