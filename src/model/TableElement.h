#pragma once

// The element that opens every table of the exchange file: <tag Id=".." Type="..">,
// appended to the parent and returned so the table can write its values into it.

#include "foundation/services/XmlDocument.h"
#include "foundation/services/XmlElement.h"
#include <QString>

XmlElement appendTableElement(XmlDocument &document, XmlElement &parent, const QString &tag,
                               qint64 id, const QString &type);
