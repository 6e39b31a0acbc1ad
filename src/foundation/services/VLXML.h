// Reads one XML file (the files Eskol writes) into a tree of VLXMLNode values.
#pragma once

#include "foundation/services/Latin1XmlFile.h"
#include "foundation/services/VLXMLNode.h"

#include <QObject>
#include <QString>

class XmlElement;

class VLXML : public QObject
{
    Q_OBJECT

public:
    VLXML(const QString &fileType, const QString &filePath, QObject *parent = nullptr);

    void setFileType(const QString &fileType);
    void setFilePath(const QString &filePath);

    // The tree of the document element; the empty node for an empty path, a file that does not
    // open (after telling the user "Fail to Import  " and the path) or a file that is refused
    // (silently): not well-formed, or nested deeper than maximumDepth. Nothing is kept: every
    // call reads the file anew. Reading takes time linear in the file: the text of a node is
    // built from its children's texts.
    VLXMLNode read() const;

    // Converts one element and its subtree; a null element gives the empty node.
    static VLXMLNode toNode(const XmlElement &element);

    // Files nested deeper than this read as malformed, so that no document can exhaust the stack.
    static constexpr int maximumDepth = maximumXmlDepth;

private:
    QString fileType;
    QString filePath;
};
