#pragma once

// The element that opens every table of the exchange file: <tag Id=".." Type="..">,
// appended to the parent and returned so the table can write its values into it.

#include <QDomDocument>
#include <QDomElement>
#include <QString>

QDomElement appendTableElement(QDomDocument &document, QDomElement &parent, const QString &tag,
                               qint64 id, const QString &type);
