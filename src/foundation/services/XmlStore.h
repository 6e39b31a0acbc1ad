// The storage behind the handles of one document of the program's XML tree; only the tree's own
// classes include it.
//
// Every node of a document, its attributes and its texts live in blocks the document owns:
// nodes and attributes are small fixed records in arrays of blocks, linked by their positions;
// tag and attribute names are kept once per document; texts are copied into blocks of
// characters, one byte a character when Latin-1 holds them all. Nothing is freed before the
// document: a node taken out of the tree keeps its place until the last handle of the document
// goes.
#pragma once

#include "foundation/services/XmlNode.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <QVector>

#include <cstdint>
#include <memory>
#include <vector>

class XmlStore
{
public:
    using Id = quint32;
    static constexpr Id none = 0xFFFFFFFFu;

    // A text kept in the character blocks: where it starts, and its length in characters with
    // the top bit set when it is kept one byte a character.
    struct Text
    {
        quint32 at = 0;
        quint32 length = 0;

        static constexpr quint32 latin1Bit = 0x80000000u;
        int size() const { return int(length & ~latin1Bit); }
        bool isLatin1() const { return (length & latin1Bit) != 0; }
    };

    // A node. The leaves (texts, instructions, comments) hold no children: their value takes the
    // place of the child links.
    struct Node
    {
        XmlNode::Kind kind = XmlNode::Kind::Null;
        quint16 attributeCount = 0; // up to the count that makes an index
        quint32 name = 0; // tag or instruction target, as a name key
        Id parent = none;
        Id next = none;
        Id first = none; // first child, or where the value starts
        Id last = none; // last child, or the value's length
        quint32 childCount = 0;
        Id firstAttribute = none;
        Id lastAttribute = none;

        bool isLeaf() const
        {
            return kind == XmlNode::Kind::Text || kind == XmlNode::Kind::ProcessingInstruction
                || kind == XmlNode::Kind::Comment;
        }
        Text value() const { return isLeaf() ? Text{first, last} : Text{}; }
    };

    struct Attribute
    {
        quint32 name = 0;
        Id next = none;
        Text value;
    };

    XmlStore();

    Id create(XmlNode::Kind kind, QStringView name, QStringView value);
    Node &node(Id id) { return m_nodes[id]; }
    const Node &node(Id id) const { return m_nodes[id]; }
    Attribute &attribute(Id id) { return m_attributes[id]; }
    const Attribute &attribute(Id id) const { return m_attributes[id]; }

    // The key of a name, the same for equal names of this document; the name of a key.
    quint32 nameKey(QStringView name);
    // The key of a name this document holds; none when it holds no such name.
    quint32 findNameKey(QStringView name) const;
    const QString &name(quint32 key) const { return m_names.at(int(key)); }

    Text keep(QStringView text);
    QString text(const Text &text) const;
    XmlNode::TextView view(const Text &text) const;

    // Appends the child (of this store, without a parent) as the last child of the parent.
    void link(Id parent, Id child);
    // Takes the child out of its parent.
    void unlink(Id child);
    // Copies the subtree of a node of another store into this one; the copy has no parent.
    Id copyFrom(const XmlStore &other, Id root);

    // The attribute of that name of the element; none when there is none.
    Id findAttribute(Id element, quint32 name) const;
    void setAttribute(Id element, quint32 name, QStringView value);

private:
    // An array of fixed records in blocks that never move.
    template <typename Record>
    class Blocks
    {
    public:
        Id append()
        {
            if (m_size % blockSize == 0)
                m_blocks.push_back(std::make_unique<Record[]>(blockSize));
            return Id(m_size++);
        }
        Record &operator[](Id id) { return m_blocks[id / blockSize][id % blockSize]; }
        const Record &operator[](Id id) const { return m_blocks[id / blockSize][id % blockSize]; }
        std::size_t size() const { return m_size; }

    private:
        static constexpr std::size_t blockSize = 4096;
        std::vector<std::unique_ptr<Record[]>> m_blocks;
        std::size_t m_size = 0;
    };

    // Characters, in blocks; a text larger than a block gets a block of its own.
    const char *characters(quint32 at) const;
    char *reserveCharacters(quint32 bytes, quint32 &at);

    void indexAttributes(Id element);

    Blocks<Node> m_nodes;
    Blocks<Attribute> m_attributes;
    QVector<QString> m_names;
    std::vector<quint32> m_nameSlots; // name keys by hash, none where free
    std::vector<std::unique_ptr<char[]>> m_characterBlocks;
    std::vector<quint32> m_characterBlockStarts;
    quint32 m_characterEnd = 0; // position after the last character kept
    quint32 m_blockEnd = 0; // end of the last block
    // The position of each attribute by name, for the elements that hold many.
    QHash<Id, QHash<quint32, Id>> m_attributeIndex;
};
