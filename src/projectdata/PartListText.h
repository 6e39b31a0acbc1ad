// The stored text of a list of part names (element names) in the parts-connection rules: the
// names joined with ",". A comma inside a name is written "\,", and a run of backslashes just
// before a comma (a name's own or the separator) is doubled, so that every name comes back as it
// was. A text without a backslash before a comma reads as the plain split at ",", empty names
// kept, as the rules have always been stored.
#pragma once

#include <QString>
#include <QStringList>

QString joinPartNames(const QStringList &names);
QStringList splitPartNames(const QString &text);
