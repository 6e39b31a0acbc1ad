// A node of the program's own XML tree: an element, a piece of text, a processing instruction or
// a comment. Unlike Qt 5's DOM, the tree keeps an element's attributes in the order in which they
// were set (or read), so that a document written twice gives the same bytes.
//
// Nodes are handles: copies share one node, and a node lives as long as a handle or its parent
// holds it. A default-constructed handle is null; every operation on a null handle does nothing
// and answers the empty value.
#pragma once

#include <QString>

#include <memory>

class XmlElement;
struct XmlNodeData;

class XmlNode
{
public:
    enum class Kind { Null, Document, Element, Text, ProcessingInstruction, Comment };

    XmlNode() = default;

    Kind kind() const;
    bool isNull() const { return !d; }
    bool isElement() const { return kind() == Kind::Element; }
    bool isText() const { return kind() == Kind::Text; }
    bool isProcessingInstruction() const { return kind() == Kind::ProcessingInstruction; }
    bool isComment() const { return kind() == Kind::Comment; }

    // The element this node is, or a null element.
    XmlElement toElement() const;

    // The tag of an element, the target of a processing instruction; empty otherwise.
    QString nodeName() const;
    // The text of a text node, the data of a processing instruction, the text of a comment.
    QString nodeValue() const;

    // Navigation in document order; each step takes constant time.
    XmlNode parentNode() const;
    XmlNode firstChild() const;
    XmlNode nextSibling() const;
    int childCount() const;
    bool hasChildNodes() const { return childCount() > 0; }
    XmlNode childAt(int index) const;

    // Appends the node as the last child and answers it. A node that has a parent is moved; a
    // node cannot be appended to itself or below itself, and only elements and documents hold
    // children (the call then does nothing and answers a null node).
    XmlNode appendChild(const XmlNode &child);

    // Takes the child out of this node and answers it; a null node when it is not a child.
    XmlNode removeChild(const XmlNode &child);

    // Two handles are equal when they share one node.
    bool operator==(const XmlNode &other) const { return d == other.d; }
    bool operator!=(const XmlNode &other) const { return d != other.d; }

protected:
    explicit XmlNode(std::shared_ptr<XmlNodeData> data);
    static XmlNode create(Kind kind, const QString &name, const QString &value);

    std::shared_ptr<XmlNodeData> d;
};
