// A node of the program's own XML tree: an element, a piece of text, a processing instruction or
// a comment. Unlike Qt 5's DOM, the tree keeps an element's attributes in the order in which they
// were set (or read), so that a document written twice gives the same bytes.
//
// Nodes are handles: copies share one node. The nodes of a document live in storage the document
// owns, which lasts as long as a handle of any of its nodes (the document's included). A
// default-constructed handle is null; every operation on a null handle does nothing and answers
// the empty value.
#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringView>

#include <memory>

class XmlElement;
class XmlStore;

class XmlNode
{
public:
    enum class Kind : quint8 { Null, Document, Element, Text, ProcessingInstruction, Comment };

    // A stored text read in place: one byte a character (Latin-1) or UTF-16. Valid while the
    // document lasts.
    class TextView
    {
    public:
        TextView() = default;
        TextView(const char *latin1, int size) : m_latin1(latin1), m_size(size) {}
        TextView(const QChar *utf16, int size) : m_utf16(utf16), m_size(size) {}

        int size() const { return m_size; }
        bool isEmpty() const { return m_size == 0; }
        bool isLatin1() const { return m_utf16 == nullptr; }
        const char *latin1() const { return m_latin1; }
        const QChar *utf16() const { return m_utf16; }
        QChar at(int i) const { return m_utf16 ? m_utf16[i] : QLatin1Char(m_latin1[i]); }
        QString toString() const
        {
            return m_utf16 ? QString(m_utf16, m_size) : QString::fromLatin1(m_latin1, m_size);
        }

    private:
        const char *m_latin1 = nullptr;
        const QChar *m_utf16 = nullptr;
        int m_size = 0;
    };

    XmlNode() = default;

    Kind kind() const;
    bool isNull() const { return !m_store; }
    bool isElement() const { return kind() == Kind::Element; }
    bool isText() const { return kind() == Kind::Text; }
    bool isProcessingInstruction() const { return kind() == Kind::ProcessingInstruction; }
    bool isComment() const { return kind() == Kind::Comment; }

    // The element this node is, or a null element.
    XmlElement toElement() const;

    // The tag of an element, the target of a processing instruction; empty otherwise.
    QString nodeName() const;
    // A number standing for nodeName(), the same for equal names within one document.
    quint32 nameKey() const;
    // The text of a text node, the data of a processing instruction, the text of a comment.
    QString nodeValue() const;
    // nodeValue() read in place.
    TextView valueView() const;

    // Navigation in document order; each step takes constant time, but childAt, which walks
    // the children up to the index.
    XmlNode parentNode() const;
    XmlNode firstChild() const;
    XmlNode nextSibling() const;
    int childCount() const;
    bool hasChildNodes() const { return childCount() > 0; }
    XmlNode childAt(int index) const;

    // Appends the node as the last child and answers it. A node that has a parent is moved; a
    // node cannot be appended to itself or below itself, and only elements and documents hold
    // children (the call then does nothing and answers a null node). A node of another
    // document is copied into this one, taken out of its own tree, and the copy is answered.
    XmlNode appendChild(const XmlNode &child);

    // Takes the child out of this node and answers it; a null node when it is not a child.
    XmlNode removeChild(const XmlNode &child);

    // Two handles are equal when they share one node.
    bool operator==(const XmlNode &other) const { return m_store == other.m_store && m_id == other.m_id; }
    bool operator!=(const XmlNode &other) const { return !(*this == other); }

protected:
    XmlNode(std::shared_ptr<XmlStore> store, quint32 id);
    XmlNode at(quint32 id) const;

    std::shared_ptr<XmlStore> m_store;
    quint32 m_id = 0;
};
