#pragma once

// The studies of the analysis program's working copy of the open project, as the main window
// lists them, and the texts the studies list derives from a study.

#include "ui/mainwindow/StudyEntry.h"

#include <QList>
#include <QString>
#include <QVector>

class VLXMLNode;

struct WorkingCopyStudies
{
    // One study nested in a frame study: its entry's index and the frame study's UId.
    struct Nested {
        int index;
        QString parentUid;
    };

    // In document order; the studies nested in a frame study come right before its own entry.
    QList<StudyEntry> entries;
    QVector<Nested> nested;

    // The "Study" children of the root's first "Project"; a root without attributes and
    // children gives nothing. The general-hypothesis study is never listed.
    static WorkingCopyStudies read(const VLXMLNode &root);
};

// The text of a study button: a connection study's name past its first "_" part, else the
// part before the first "_", else before the first " (", else the whole name.
QString studyShortName(const QString &name);
