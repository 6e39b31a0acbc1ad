#pragma once

#include <QString>

// One study of the open analysis project as the main window lists it, read from the program's
// working copy of the project.
struct StudyEntry
{
    QString name;    // as the program shows it, first character upper-cased
    QString uid;     // the study's key ("parent:nested" for a study nested in a frame study)
    QString subType; // layout or variant ("T_NOUE", "2DGeneral", "3DMembers", ...), often empty
    QString type;    // the program's type name ("WStrRafter" ... "SJntBASEA")

    // Of the type, and either without a sub-type or with one the pattern contains
    // ("T_ARETIER|T_NOUE" takes hips and valleys; the empty pattern only entries without one).
    bool matches(const QString &studyType, const QString &pattern) const;
};
