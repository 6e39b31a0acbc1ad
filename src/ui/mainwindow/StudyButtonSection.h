#pragma once

// The study buttons of one section of the window: for each button (by object name) the study
// it builds, and what a run from the section needs: the kind remembered as the last section,
// the header whose text heads the caption, the container whose buttons are unchecked at the
// end, the prefix of the study's name and whether the Esc hint is hidden during the run.

#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class EskolBoxProject;
class EskolBoxStudy;

// Builds a new study for the session, named as given.
using StudyFactory = std::function<std::unique_ptr<EskolBoxStudy>(EskolBoxProject *project, const QString &name)>;

struct StudyButtonRow
{
    QString sender;
    StudyFactory make;
};

struct StudyButtonSection
{
    QString kind;
    QString captionButton;
    QString container;
    QString namePrefix;
    bool hidesAbortHint = false;
    QVector<StudyButtonRow> rows;

    // The row of the button, or null when the section builds nothing for it.
    const StudyButtonRow *row(const QString &sender) const;
};
