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
    QString text; // the character data of the element and all its descendants

    // The lookups stop at the first match; an empty answer means none.
    bool hasChild(const QString &childTag) const;
    QString attribute(const QString &name) const;
    VLXMLNode child(const QString &childTag) const;

    bool isEmpty() const;
};
