/*
 * Keeps all nodes, attributes, names and texts of one document in flat tables addressed by numeric
 * ids. Each name is interned once in an open-addressing table, so nodes and attributes hold only a
 * key. Texts are packed into large character blocks, as Latin-1 when every character fits and as
 * UTF-16 otherwise, and are referred to by position and length. Children and attributes form
 * singly linked lists with first and last ids, so appending takes constant time. Elements with
 * many attributes also get a hash from name key to attribute.
 */
#include "foundation/services/XmlStore.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The size of a block of characters; a larger text gets a block of its own.
constexpr quint32 characterBlockSize = 64 * 1024;
// From this many attributes on, an element finds a name in an index rather than in its list.
constexpr quint16 indexedAttributeCount = 16;

bool fitsLatin1(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

} // namespace

XmlStore::XmlStore()
{
    // Key 0 is the empty name in every store, so a node without a name has key 0 and an empty name
    // is always found.
    m_names.append(QString()); // key 0: no name
    // 64 slots, a power of two, so a hash masked by 63 picks a slot; none marks a free slot.
    m_nameSlots.assign(64, none);
    m_nameSlots[qHash(QStringView()) & 63u] = 0;
}

XmlStore::Id XmlStore::create(XmlNode::Kind kind, QStringView name, QStringView value)
{
    const Id id = m_nodes.append();
    Node &created = m_nodes[id];
    created.kind = kind;
    created.name = nameKey(name);
    // A leaf keeps its text in first (the position) and last (the length with the Latin-1 flag),
    // fields it has no children for.
    if (created.isLeaf()) {
        const Text kept = keep(value);
        created.first = kept.at;
        created.last = kept.length;
    }
    return id;
}

quint32 XmlStore::findNameKey(QStringView name) const
{
    // The size is a power of two, so the mask acts as a remainder. Probing stops at the first free
    // slot, and one always exists because the table is never more than half full.
    const std::size_t mask = m_nameSlots.size() - 1;
    for (std::size_t slot = qHash(name) & mask; m_nameSlots[slot] != none; slot = (slot + 1) & mask) {
        if (QStringView(m_names.at(int(m_nameSlots[slot]))) == name)
            return m_nameSlots[slot];
    }
    return none;
}

quint32 XmlStore::nameKey(QStringView name)
{
    // Open addressing over the names' hashes; the table stays at most half full.
    const std::size_t mask = m_nameSlots.size() - 1;
    std::size_t slot = qHash(name) & mask;
    while (m_nameSlots[slot] != none) {
        if (QStringView(m_names.at(int(m_nameSlots[slot]))) == name)
            return m_nameSlots[slot];
        slot = (slot + 1) & mask;
    }
    const quint32 added = quint32(m_names.size());
    m_names.append(name.toString());
    m_nameSlots[slot] = added;
    // When names outnumber half the slots, the table doubles and every key is placed again. For
    // example, the 33rd name in 64 slots (33*2 = 66 > 64) grows the table to 128.
    if (std::size_t(m_names.size()) * 2 > m_nameSlots.size()) {
        m_nameSlots.assign(m_nameSlots.size() * 2, none);
        const std::size_t wider = m_nameSlots.size() - 1;
        for (int key = 0; key < m_names.size(); ++key) {
            std::size_t at = qHash(QStringView(m_names.at(key))) & wider;
            while (m_nameSlots[at] != none)
                at = (at + 1) & wider;
            m_nameSlots[at] = quint32(key);
        }
    }
    return added;
}

char *XmlStore::reserveCharacters(quint32 bytes, quint32 &at)
{
    // UTF-16 texts start on an even position; every block starts on one, as its size is even.
    m_characterEnd += m_characterEnd & 1u;
    // Positions count across all blocks, since each new block starts at the previous m_blockEnd. A
    // text that does not fit gets a new block, and the rest of the old block stays unused. For
    // example, after a first block covering 0 to 65536, a 100000-byte text gets a block from 65536
    // to 165536.
    if (m_characterBlocks.empty() || m_characterEnd + bytes > m_blockEnd) {
        const quint32 size = std::max(bytes + (bytes & 1u), characterBlockSize);
        m_characterBlocks.push_back(std::make_unique<char[]>(size));
        m_characterBlockStarts.push_back(m_blockEnd);
        m_characterEnd = m_blockEnd;
        m_blockEnd += size;
    }
    at = m_characterEnd;
    m_characterEnd += bytes;
    // The pointer is the block's memory at the position's offset from the block's start.
    return m_characterBlocks.back().get() + (at - m_characterBlockStarts.back());
}

const char *XmlStore::characters(quint32 at) const
{
    // The block holding the position: the last one starting at or before it.
    const auto block = std::upper_bound(m_characterBlockStarts.begin(), m_characterBlockStarts.end(), at) - 1;
    const std::size_t index = std::size_t(block - m_characterBlockStarts.begin());
    return m_characterBlocks[index].get() + (at - *block);
}

XmlStore::Text XmlStore::keep(QStringView text)
{
    Text kept;
    // An empty text reserves no characters. It has size 0 with the Latin-1 flag set, and view()
    // answers an empty view for it.
    if (text.isEmpty()) {
        kept.length = Text::latin1Bit;
        return kept;
    }
    const quint32 size = quint32(text.size());
    // A text whose characters are all at most 0xFF takes one byte each; any other text takes two
    // bytes each, copied as UTF-16. The Latin-1 bit in the length tells the two apart.
    if (fitsLatin1(text)) {
        char *out = reserveCharacters(size, kept.at);
        for (quint32 i = 0; i < size; ++i)
            out[i] = char(text.at(qsizetype(i)).unicode());
        kept.length = size | Text::latin1Bit;
    } else {
        char *out = reserveCharacters(size * 2, kept.at);
        // The position was made even in reserveCharacters, so the copied UTF-16 starts on an even
        // byte.
        std::memcpy(out, text.data(), size * 2);
        kept.length = size;
    }
    return kept;
}

XmlNode::TextView XmlStore::view(const Text &text) const
{
    if (text.size() == 0)
        return XmlNode::TextView();
    const char *data = characters(text.at);
    if (text.isLatin1())
        return XmlNode::TextView(data, text.size());
    return XmlNode::TextView(reinterpret_cast<const QChar *>(data), text.size());
}

QString XmlStore::text(const Text &text) const
{
    return view(text).toString();
}

void XmlStore::link(Id parent, Id child)
{
    Node &up = m_nodes[parent];
    Node &added = m_nodes[child];
    added.parent = parent;
    added.next = none;
    // An empty child list has last set to none, so the new child becomes the first; otherwise it
    // is chained after the current last.
    if (up.last == none)
        up.first = child;
    else
        m_nodes[up.last].next = child;
    up.last = child;
    ++up.childCount;
}

void XmlStore::unlink(Id child)
{
    Node &taken = m_nodes[child];
    if (taken.parent == none)
        return;
    Node &up = m_nodes[taken.parent];
    Id before = none;
    // Only next links exist, so the node before the child is found by walking from the first.
    // Removal takes time linear in the child's position among its siblings.
    for (Id at = up.first; at != child; at = m_nodes[at].next)
        before = at;
    if (before == none)
        up.first = taken.next;
    else
        m_nodes[before].next = taken.next;
    // Taking the last child makes the one before it last. Taking the only child leaves both first
    // and last set to none.
    if (up.last == child)
        up.last = before;
    --up.childCount;
    taken.parent = none;
    taken.next = none;
}

XmlStore::Id XmlStore::copyFrom(const XmlStore &other, Id root)
{
    // Depth first without recursion: each entry is a node of the other store and the copy of
    // its parent here.
    struct Step
    {
        Id source;
        Id parent;
    };
    Id top = none;
    std::vector<Step> steps{{root, none}};
    while (!steps.empty()) {
        const Step step = steps.back();
        steps.pop_back();
        const Node &source = other.node(step.source);
        // Keys differ between stores, so the name is interned anew here. A leaf also brings its
        // text over.
        const Id copy = create(source.kind, other.name(source.name),
                               source.isLeaf() ? QStringView(other.text(source.value())) : QStringView());
        for (Id a = source.firstAttribute; a != none; a = other.attribute(a).next)
            setAttribute(copy, nameKey(other.name(other.attribute(a).name)), other.text(other.attribute(a).value));
        if (step.parent == none)
            top = copy;
        else
            link(step.parent, copy);
        if (source.isLeaf())
            continue;
        const std::size_t mark = steps.size();
        for (Id c = source.first; c != none; c = other.node(c).next)
            steps.push_back({c, copy});
        // Children are pushed in order and then reversed, so they are popped, and linked, in
        // document order.
        std::reverse(steps.begin() + std::ptrdiff_t(mark), steps.end());
    }
    return top;
}

XmlStore::Id XmlStore::findAttribute(Id element, quint32 name) const
{
    if (name == none)
        return none;
    const Node &owner = m_nodes[element];
    // From 16 attributes on, the element's hash answers; below that, the list is walked.
    if (owner.attributeCount >= indexedAttributeCount)
        return m_attributeIndex.value(element).value(name, none);
    for (Id a = owner.firstAttribute; a != none; a = m_attributes[a].next) {
        if (m_attributes[a].name == name)
            return a;
    }
    return none;
}

void XmlStore::setAttribute(Id element, quint32 name, QStringView value)
{
    const Id found = findAttribute(element, name);
    // A name that is set again keeps its place in the list and only gets the new value.
    if (found != none) {
        m_attributes[found].value = keep(value);
        return;
    }
    const Id added = m_attributes.append();
    m_attributes[added].name = name;
    m_attributes[added].value = keep(value);
    Node &owner = m_nodes[element];
    if (owner.lastAttribute == none)
        owner.firstAttribute = added;
    else
        m_attributes[owner.lastAttribute].next = added;
    owner.lastAttribute = added;
    // The 16th attribute added brings the count to 16 and indexes all 16 at once. After that the
    // count stays at 16, and each new attribute goes straight into the hash.
    if (owner.attributeCount >= indexedAttributeCount) {
        m_attributeIndex[element].insert(name, added);
        return;
    }
    ++owner.attributeCount;
    if (owner.attributeCount == indexedAttributeCount)
        indexAttributes(element);
}

void XmlStore::indexAttributes(Id element)
{
    QHash<quint32, Id> &index = m_attributeIndex[element];
    for (Id a = m_nodes[element].firstAttribute; a != none; a = m_attributes[a].next)
        index.insert(m_attributes[a].name, a);
}
