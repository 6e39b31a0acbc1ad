// The host project keys of the parts-connection rules.
#pragma once

#include <QString>

// The key of a part's list under a connection method: the part name followed by the method.
// Empty when that text is one of the rules' own keys ("METHOD_LINK", "CONNECTION_LINK",
// "PART_LIST", "_AUTO", "_LINK"): such a part's list is neither written nor read (it reads as
// its default), so it cannot overwrite the rules; a log line names the part.
QString partLinkKey(const QString &part, const QString &method);
