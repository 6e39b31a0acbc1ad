#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The checkable view buttons beside the study buttons: the study type and sub-type pattern each
// one lists (the buttons' "Type_Study" and "Type_Study2" properties), section by section.
struct ViewButton
{
    QString objectName;
    QString studyType;
    QString pattern;
    bool patternProperty; // whether the button carries "Type_Study2" at all
};

const QVector<ViewButton> &viewButtons();

// The studies scroll areas of the sections, one per view-button group.
const QStringList &studiesScrollAreaNames();
