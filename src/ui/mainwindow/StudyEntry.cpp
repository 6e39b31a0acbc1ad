/*
 * The sub-type is searched for inside the pattern as plain text, not split at "|".
 */
#include "ui/mainwindow/StudyEntry.h"

bool StudyEntry::matches(const QString &studyType, const QString &pattern) const
{
    return type == studyType && (subType.isEmpty() || pattern.contains(subType));
}
