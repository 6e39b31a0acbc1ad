/*
 * The section's row for a button's object name: the first match, or null.
 */
#include "ui/mainwindow/StudyButtonSection.h"

const StudyButtonRow *StudyButtonSection::row(const QString &sender) const
{
    for (const StudyButtonRow &candidate : rows) {
        if (candidate.sender == sender)
            return &candidate;
    }
    return nullptr;
}
