// Reads one XML file (the files Eskol writes) into a tree of VLXMLNode values.
#pragma once

#include "foundation/services/VLXMLNode.h"

#include <QObject>
#include <QString>

class QDomElement;

class VLXML : public QObject
{
    Q_OBJECT

public:
    VLXML(const QString &fileType, const QString &filePath, QObject *parent = nullptr);

    void setFileType(const QString &fileType);
    void setFilePath(const QString &filePath);

    // The tree of the document element; the empty node for an empty path, a file that does not
    // open (after telling the user "Fail to Import  " and the path) or a file that is not
    // well-formed XML (silently). Nothing is kept: every call reads the file anew.
    VLXMLNode read() const;

    // Converts one element and its subtree; a null element gives the empty node.
    static VLXMLNode toNode(const QDomElement &element);

    // Files nested deeper than this read as malformed, so that no document can exhaust the stack.
    static constexpr int maximumDepth = 1000;

private:
    QString fileType;
    QString filePath;
};
