// The shared data behind the handles of the program's XML tree; only the tree's own classes
// include it.
#pragma once

#include "foundation/services/XmlNode.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <QVector>

#include <memory>

struct XmlNodeData
{
    XmlNode::Kind kind = XmlNode::Kind::Null;
    QString name; // tag, or target of a processing instruction
    QString value; // text, data of a processing instruction, or comment
    QVector<QPair<QString, QString>> attributes;
    // The position of each attribute by name, once the element holds many (empty before): a
    // read or a build sets each attribute in constant time, whatever their number.
    QHash<QString, int> attributeIndex;
    QVector<std::shared_ptr<XmlNodeData>> children;
    std::weak_ptr<XmlNodeData> parent;
    int index = -1; // position among the parent's children
};
