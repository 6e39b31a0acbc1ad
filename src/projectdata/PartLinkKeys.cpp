/*
 * Builds a part's list key as the part name followed by the method. When the result equals one of
 * the connection rules' own keys, it logs a warning and returns empty, so that list cannot
 * overwrite the rules.
 */
#include "projectdata/PartLinkKeys.h"

#include "foundation/vocabulary/SettingsKeys.h"
#include "projectdata/ProjectDataLogging.h"

QString partLinkKey(const QString &part, const QString &method)
{
    const QString key = part + method;
    const bool controlKey = key == partsKeyMethodLink || key == partsKeyConnectionLink || key == partsKeyPartList
        || key == partsMethodAuto || key == partsMethodLink;
    if (!controlKey)
        return key;
    qCWarning(lcProjectData).noquote() << "the list of part" << part << "is not kept: its key" << key
                                       << "is a key of the connection rules";
    return QString();
}
