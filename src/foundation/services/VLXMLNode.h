// One element of an XML file read by VLXML, as a plain value.
#pragma once

#include <QPair>
#include <QString>
#include <QVector>

class VLXMLNode
{
public:
    using Attribute = QPair<QString, QString>;

    QString tag; // the tag name as written, namespace prefix included
    QVector<Attribute> attributes; // name and value, in document order
    QVector<VLXMLNode> children; // every child that is not text, in document order
    // The element's own character data, and for each child the position in it where the
    // child's text comes: every piece of text is kept once, whatever the depth.
    QString ownText;
    QVector<int> childTextAt;

    // The character data of the element and all its descendants, in document order, put
    // together on each call (time linear in the subtree).
    QString text() const;

    // The lookups stop at the first match; an empty answer means none.
    bool hasChild(const QString &childTag) const;
    QString attribute(const QString &name) const;
    VLXMLNode child(const QString &childTag) const;

    bool isEmpty() const;
};
