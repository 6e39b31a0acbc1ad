// A document of the program's own XML tree (see XmlNode.h): the document element with the
// processing instructions and comments around it. Written by saveLatin1XmlFile and read by
// readXmlFile (Latin1XmlFile.h).
#pragma once

#include "foundation/services/XmlElement.h"
#include "foundation/services/XmlNode.h"

#include <QString>
#include <QStringView>

class XmlDocument : public XmlNode
{
public:
    // An empty document (not a null node).
    XmlDocument();

    // New nodes belong to no parent until they are appended somewhere.
    XmlElement createElement(const QString &tag) const;
    XmlElement createElement(QStringView tag) const;
    XmlNode createTextNode(const QString &text) const;
    XmlNode createProcessingInstruction(const QString &target, const QString &data) const;
    XmlNode createComment(const QString &text) const;

    // The first element among the document's children; null when there is none.
    XmlElement documentElement() const;

private:
    XmlNode create(Kind kind, QStringView name, QStringView value) const;
};
