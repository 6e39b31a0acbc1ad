#include "foundation/services/Latin1XmlFile.h"

#include "foundation/services/FileUtilities.h"
#include "foundation/services/FoundationLogging.h"
#include "foundation/services/StringHelpers.h"
#include "foundation/vocabulary/SettingsKeys.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QLatin1String kDeclarationTarget("xml");

// Whether XML 1.0 can carry the code point.
bool isXmlChar(uint c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// The bytes of a document on their way out, handed on in large blocks: the whole file is never
// held at once. Once a block is refused, nothing more is handed on.
class OutputBlocks
{
public:
    using Take = std::function<bool(const char *, qint64)>;

    explicit OutputBlocks(Take take)
        : m_take(std::move(take))
        , m_block(std::make_unique<char[]>(blockSize))
    {
    }

    OutputBlocks &operator+=(char c)
    {
        if (m_used == blockSize)
            handOn();
        m_block[m_used++] = c;
        return *this;
    }
    OutputBlocks &operator+=(const char *text) { return append(text, std::strlen(text)); }
    OutputBlocks &operator+=(const QByteArray &bytes) { return append(bytes.constData(), std::size_t(bytes.size())); }

    OutputBlocks &append(const QByteArray &bytes) { return *this += bytes; }
    OutputBlocks &append(char c) { return *this += c; }
    OutputBlocks &append(const char *data, std::size_t size)
    {
        while (size > 0) {
            if (m_used == blockSize)
                handOn();
            const std::size_t part = std::min(size, blockSize - m_used);
            std::memcpy(m_block.get() + m_used, data, part);
            m_used += part;
            data += part;
            size -= part;
        }
        return *this;
    }

    void appendBlanks(std::size_t count)
    {
        while (count > 0) {
            if (m_used == blockSize)
                handOn();
            const std::size_t part = std::min(count, blockSize - m_used);
            std::memset(m_block.get() + m_used, ' ', part);
            m_used += part;
            count -= part;
        }
    }

    // Hands on what is left; whether every block was taken.
    bool finish()
    {
        handOn();
        return m_taken;
    }

private:
    static constexpr std::size_t blockSize = 256 * 1024;

    void handOn()
    {
        if (m_taken && m_used > 0)
            m_taken = m_take(m_block.get(), qint64(m_used));
        m_used = 0;
    }

    Take m_take;
    std::unique_ptr<char[]> m_block;
    std::size_t m_used = 0;
    bool m_taken = true;
};

class Serialiser
{
public:
    Serialiser(int indent, OutputBlocks &out) : m_indent(qMax(0, indent)), m_out(out) {}

    void write(const XmlDocument &document)
    {
        m_out += QByteArray("<?") + kDeclarationTarget.latin1() + ' ' + xmlDeclarationData.toLatin1() + "?>\n";
        for (XmlNode node = document.firstChild(); !node.isNull(); node = node.nextSibling()) {
            if (node.isProcessingInstruction() && node.nodeName().compare(kDeclarationTarget, Qt::CaseInsensitive) == 0) {
                qCDebug(lcFoundation).noquote() << QStringLiteral("latin1XmlBytes: declaration <?%1 %2?> replaced by the "
                                                                  "writer's own").arg(node.nodeName(), node.nodeValue());
                continue;
            }
            if (!node.isText())
                writeChild(node, 0, false);
        }
    }

private:
    // A tag or an attribute name as written, worked out once for each name of the document.
    struct WrittenName
    {
        bool known = false;
        bool same = false; // written as it stands
        QString text;
        QByteArray bytes;
    };

    const WrittenName &writtenName(quint32 key, const QString &name)
    {
        if (key >= m_names.size())
            m_names.resize(key + 1);
        WrittenName &written = m_names[key];
        if (!written.known) {
            written.known = true;
            written.text = writableName(name);
            written.same = !name.isEmpty() && written.text == name;
            written.bytes = written.text.toLatin1();
        }
        return written;
    }

    // The names the attributes are written under, into m_attributeNames when one of them is
    // not written as it stands; false when all are.
    bool renameAttributes(const QString &tagName)
    {
        bool renamed = false;
        for (const XmlElement::AttributeView &attribute : m_attributes)
            renamed = renamed || !writtenName(attribute.nameKey, attribute.name).same;
        if (!renamed)
            return false;
        QVector<XmlElement::Attribute> attributes;
        attributes.reserve(int(m_attributes.size()));
        for (const XmlElement::AttributeView &attribute : m_attributes)
            attributes.append({attribute.name, QString()});
        m_attributeNames = attributeNames(attributes, tagName);
        return true;
    }

    void writeElement(const XmlElement &element, int depth, bool afterText)
    {
        const WrittenName &written = writtenName(element.nameKey(), element.tagName());
        const QString tagName = written.text;
        if (!written.same)
            qCDebug(lcFoundation).noquote() << QStringLiteral("latin1XmlBytes: element <%1> written as <%2>")
                                                   .arg(element.tagName(), tagName);
        const QByteArray tag = written.bytes;
        if (!afterText)
            writeIndent(depth);
        m_out += '<';
        m_out += tag;
        element.readAttributes(m_attributes);
        const bool renamed = renameAttributes(tagName);
        for (std::size_t i = 0; i < m_attributes.size(); ++i) {
            const XmlElement::AttributeView &attribute = m_attributes[i];
            if (renamed && m_attributeNames.at(int(i)).isEmpty())
                continue;
            m_out += ' ';
            m_out += renamed ? m_attributeNames.at(int(i)).toLatin1() : m_names[attribute.nameKey].bytes;
            m_out += "=\"";
            writeEscaped(attribute.value, true, [&] {
                return QStringLiteral("attribute \"%1\" of <%2>").arg(attribute.name, tagName);
            });
            m_out += '"';
        }
        if (!element.hasChildNodes()) {
            m_out += "/>";
        } else {
            m_out += '>';
            if (holdsElements(element)) {
                writeLaidOut(element, depth);
            } else {
                // Texts, comments and instructions only: no layout, since the reader keeps every
                // blank of such an element as text.
                for (XmlNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
                    writeInline(child);
            }
            m_out += "</";
            m_out += tag;
            m_out += '>';
        }
        if (!element.nextSibling().isText())
            m_out += '\n';
    }

    // The children of an element that holds child elements, one per line, indented; text stays
    // on the line of what comes before and after it.
    void writeLaidOut(const XmlElement &element, int depth)
    {
        if (!element.firstChild().isText())
            m_out += '\n';
        XmlNode last;
        for (XmlNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
            writeChild(child, depth + 1, last.isText());
            last = child;
        }
        if (!last.isText())
            writeIndent(depth);
    }

    static bool holdsElements(const XmlElement &element)
    {
        for (XmlNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (child.isElement())
                return true;
        }
        return false;
    }

    // A child of an element without child elements, written without indentation or line end.
    void writeInline(const XmlNode &child)
    {
        switch (child.kind()) {
        case XmlNode::Kind::Text:
            writeText(child);
            break;
        case XmlNode::Kind::ProcessingInstruction:
            writeMarkup(child, "<?", "?>");
            break;
        case XmlNode::Kind::Comment:
            writeMarkup(child, "<!--", "-->");
            break;
        default:
            break;
        }
    }

    void writeText(const XmlNode &text)
    {
        writeEscaped(text.valueView(), false, [&text] {
            return QStringLiteral("text of <%1>").arg(writableName(text.parentNode().nodeName()));
        });
    }

    void writeChild(const XmlNode &child, int depth, bool afterText)
    {
        switch (child.kind()) {
        case XmlNode::Kind::Element:
            writeElement(child.toElement(), depth, afterText);
            break;
        case XmlNode::Kind::Text:
            writeText(child);
            break;
        case XmlNode::Kind::ProcessingInstruction:
        case XmlNode::Kind::Comment:
            if (!afterText)
                writeIndent(depth);
            writeInline(child);
            if (!child.nextSibling().isText())
                m_out += '\n';
            break;
        default:
            break;
        }
    }

    // A processing instruction (target and data) or a comment. Neither can hold a reference, so a
    // character that Latin-1 or XML cannot carry becomes "?", and what would end it early ("?>",
    // "--", a final "-") is broken with a space.
    void writeMarkup(const XmlNode &node, const char *open, const char *close)
    {
        const bool instruction = node.isProcessingInstruction();
        QString value = readableLineEnds(latin1MarkupText(node.nodeValue()));
        if (instruction) {
            value.replace(QLatin1String("?>"), QLatin1String("? >"));
            value.remove(0, leadingBlanks(value));
        } else {
            while (value.contains(QLatin1String("--")))
                value.replace(QLatin1String("--"), QLatin1String("- -"));
            if (value.endsWith(QLatin1Char('-')))
                value += QLatin1Char(' ');
        }
        const QString target = instruction ? writableTarget(node.nodeName()) : QString();
        if (value != node.nodeValue() || target != node.nodeName())
            qCDebug(lcFoundation).noquote() << QStringLiteral("latin1XmlBytes: %1 %2 written as %3")
                                                   .arg(instruction ? QStringLiteral("processing instruction")
                                                                    : QStringLiteral("comment"),
                                                        markup(open, node.nodeName(), node.nodeValue(), close),
                                                        markup(open, target, value, close));
        m_out += open;
        if (instruction) {
            m_out += target.toLatin1();
            if (!value.isEmpty())
                m_out += ' ';
        }
        m_out += value.toLatin1();
        m_out += close;
    }

    // A processing instruction or comment as written, for a log line.
    static QString markup(const char *open, const QString &target, const QString &value, const char *close)
    {
        const QString separator = target.isEmpty() || value.isEmpty() ? QString() : QStringLiteral(" ");
        return QLatin1String(open) + target + separator + value + QLatin1String(close);
    }

    // The names the attributes are written under, one per attribute, empty for one left out (an
    // attribute without a name). A name XML in Latin-1 can carry stays; another is written as
    // writableName gives it, with "_2", "_3"... after it when another attribute of the element
    // has that name, so that no two attributes become one.
    static QStringList attributeNames(const QVector<XmlElement::Attribute> &attributes, const QString &tag)
    {
        QSet<QString> taken;
        for (const XmlElement::Attribute &attribute : attributes) {
            if (!attribute.first.isEmpty() && writableName(attribute.first) == attribute.first)
                taken.insert(attribute.first);
        }
        QHash<QString, int> lastNumber;
        QStringList names;
        names.reserve(attributes.size());
        for (const XmlElement::Attribute &attribute : attributes) {
            const QString &name = attribute.first;
            if (name.isEmpty()) {
                qCDebug(lcFoundation).noquote()
                    << QStringLiteral("latin1XmlBytes: attribute without a name of <%1> left out").arg(tag);
                names.append(QString());
                continue;
            }
            QString written = writableName(name);
            if (written == name) {
                names.append(name);
                continue;
            }
            if (taken.contains(written)) {
                const QString base = written;
                int &number = lastNumber[base];
                number = qMax(number, 1);
                do
                    written = base + QLatin1Char('_') + QString::number(++number);
                while (taken.contains(written));
            }
            taken.insert(written);
            qCDebug(lcFoundation).noquote()
                << QStringLiteral("latin1XmlBytes: attribute \"%1\" of <%2> written as \"%3\"").arg(name, tag, written);
            names.append(written);
        }
        return names;
    }

    // A reader turns every line end into a line feed (a carriage return followed by a line feed,
    // or a carriage return alone) and markup cannot hold a reference: written as it reads back.
    static QString readableLineEnds(QString text)
    {
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        return text;
    }

    // The blanks an instruction's data starts with, which a reader takes for the separator after
    // its target.
    static int leadingBlanks(const QString &text)
    {
        int count = 0;
        while (count < text.size() && isXmlBlank(text.at(count)))
            ++count;
        return count;
    }

    static QString latin1MarkupText(QString text)
    {
        for (QChar &c : text) {
            if (c.unicode() > 0xFF || !isXmlChar(c.unicode()))
                c = QLatin1Char('?');
        }
        return text;
    }

    // The characters of Latin-1 that start an XML name (without a colon): the letters of the
    // name-start ranges, which leave out the letters U+00AA, U+00B5 and U+00BA.
    static bool isNameStart(QChar c)
    {
        const ushort u = c.unicode();
        return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' || (u >= 0xC0 && u <= 0xD6)
            || (u >= 0xD8 && u <= 0xF6) || (u >= 0xF8 && u <= 0xFF);
    }

    static bool isNameChar(QChar c)
    {
        const ushort u = c.unicode();
        return isNameStart(c) || (u >= '0' && u <= '9') || u == '-' || u == '.' || u == 0xB7;
    }

    // The name as an XML name without a colon in Latin-1: every character that cannot stand in
    // one becomes "_", and a name that cannot start so (or is empty) gets "_" in front.
    static QString writableLocalName(const QString &name)
    {
        QString written = name;
        for (QChar &c : written) {
            if (!isNameChar(c))
                c = QLatin1Char('_');
        }
        if (written.isEmpty() || !isNameStart(written.at(0)))
            written.prepend(QLatin1Char('_'));
        return written;
    }

    // A tag or an attribute name: a name without a colon, or a prefix and a local name joined by
    // the first colon (any later colon becomes "_").
    static QString writableName(const QString &name)
    {
        const int colon = name.indexOf(QLatin1Char(':'));
        if (colon < 0)
            return writableLocalName(name);
        return writableLocalName(name.left(colon)) + QLatin1Char(':') + writableLocalName(name.mid(colon + 1));
    }

    // The target of a processing instruction: a name without a colon, and never "xml" in any
    // case, which only a declaration at the start of the file may use.
    static QString writableTarget(const QString &name)
    {
        const QString written = writableLocalName(name);
        return written.compare(kDeclarationTarget, Qt::CaseInsensitive) == 0 ? QLatin1Char('_') + written : written;
    }

    void writeIndent(int depth)
    {
        m_out.appendBlanks(std::size_t(depth) * std::size_t(m_indent));
    }

    void writeReference(uint codePoint)
    {
        m_out += "&#x";
        m_out += QByteArray::number(codePoint, 16);
        m_out += ';';
    }

    // Whether a Latin-1 character goes out as it stands, in a text or an attribute value.
    static bool isPlainLatin1(uchar c, bool attribute)
    {
        return c >= 0x20 && c != '<' && c != '&' && c != '>' && (c != '"' || !attribute);
    }

    // Text or an attribute value: markup escaped, every character outside Latin-1 as a
    // reference, every character XML cannot carry as U+FFFD (logged, with what `where` names).
    template<typename Where>
    void writeEscaped(const XmlNode::TextView &text, bool attribute, const Where &where)
    {
        int replaced = 0;
        if (text.isLatin1()) {
            // Runs of characters that need nothing go out whole.
            const char *data = text.latin1();
            const int size = text.size();
            int i = 0;
            while (i < size) {
                const int start = i;
                while (i < size && isPlainLatin1(uchar(data[i]), attribute))
                    ++i;
                m_out.append(data + start, std::size_t(i - start));
                if (i == size)
                    break;
                uint code = uchar(data[i++]);
                if (!isXmlChar(code)) {
                    code = QChar::ReplacementCharacter;
                    ++replaced;
                }
                writeEscapedCode(code, attribute);
            }
        } else {
            for (int i = 0; i < text.size(); ++i) {
                const QChar c = text.at(i);
                uint code = c.unicode();
                if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                    code = QChar::surrogateToUcs4(c, text.at(++i));
                } else if (!isXmlChar(code)) {
                    code = QChar::ReplacementCharacter;
                    ++replaced;
                }
                writeEscapedCode(code, attribute);
            }
        }
        if (replaced > 0)
            qCDebug(lcFoundation).noquote() << QStringLiteral("latin1XmlBytes: %1 character(s) XML cannot carry in the %2 "
                                                              "written as U+FFFD").arg(replaced).arg(where());
    }

    void writeEscapedCode(uint code, bool attribute)
    {
        switch (code) {
        case '<':
            m_out += "&lt;";
            break;
        case '&':
            m_out += "&amp;";
            break;
        case '>':
            m_out += "&gt;";
            break;
        case '"':
            m_out += attribute ? "&quot;" : "\"";
            break;
        case '\t':
        case '\n':
            if (attribute)
                writeReference(code);
            else
                m_out += char(code);
            break;
        case '\r':
            writeReference(code);
            break;
        default:
            if (code <= 0xFF)
                m_out += char(code);
            else
                writeReference(code);
            break;
        }
    }

    const int m_indent;
    OutputBlocks &m_out;
    std::vector<WrittenName> m_names; // by name key
    std::vector<XmlElement::AttributeView> m_attributes; // of the element being written
    QStringList m_attributeNames;
};

// Builds the tree from the reader's tokens, refusing what the reader refuses and nesting
// deeper than the limit.
//
// A run of white space is indentation, and dropped, only where it lies between two pieces of
// markup in an element that holds child elements. Anywhere else it is text: the whole text of an
// element holding nothing else, blanks next to text or a CDATA section, blanks around a comment
// or a processing instruction in an element without child elements. Until an element shows
// whether it holds child elements, its children are held back, and appended once it is known.
class TreeBuilder
{
public:
    TreeBuilder(QXmlStreamReader &reader, XmlDocument &document)
        : m_reader(reader)
        , m_document(document)
    {
        m_open.emplace_back(document, true);
    }

    bool build(QString *error)
    {
        m_reader.setNamespaceProcessing(false);
        while (!m_reader.atEnd() && !m_reader.hasError())
            take(m_reader.readNext());
        if (!m_reader.hasError() && m_document.documentElement().isNull())
            m_reader.raiseError(QStringLiteral("no document element"));
        if (!m_reader.hasError())
            return true;
        if (error)
            *error = QStringLiteral("%1 at line %2").arg(m_reader.errorString()).arg(m_reader.lineNumber());
        m_document = XmlDocument();
        return false;
    }

private:
    struct Held
    {
        XmlNode node;
        bool loose; // blanks between two pieces of markup
    };

    // An element being read (the document at the bottom).
    struct Open
    {
        explicit Open(const XmlNode &node, bool holdsElements = false)
            : node(node)
            , holdsElements(holdsElements)
        {
        }

        XmlNode node;
        bool holdsElements = false;
        bool afterText = false; // the last child placed is text
        QString blanks; // white space read since then, not yet placed
        QVector<Held> held; // the children placed, while holdsElements is unknown
    };

    void take(QXmlStreamReader::TokenType token)
    {
        switch (token) {
        case QXmlStreamReader::StartElement:
            startElement();
            break;
        case QXmlStreamReader::EndElement:
            endElement();
            break;
        case QXmlStreamReader::Characters:
            characters();
            break;
        case QXmlStreamReader::ProcessingInstruction:
            markup(m_document.createProcessingInstruction(m_reader.processingInstructionTarget().toString(),
                                                          m_reader.processingInstructionData().toString()));
            break;
        case QXmlStreamReader::Comment:
            markup(m_document.createComment(m_reader.text().toString()));
            break;
        default:
            break;
        }
    }

    void startElement()
    {
        if (int(m_open.size()) > maximumXmlDepth) {
            m_reader.raiseError(QStringLiteral("elements nested deeper than %1 levels").arg(maximumXmlDepth));
            return;
        }
        XmlElement element = m_document.createElement(m_reader.qualifiedName().toString());
        for (const QXmlStreamAttribute &attribute : m_reader.attributes())
            element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
        Open &parent = m_open.back();
        if (!parent.holdsElements) {
            release(parent, false);
            parent.holdsElements = true;
        }
        placeBlanks(parent, false);
        parent.node.appendChild(element);
        parent.afterText = false;
        m_open.emplace_back(element);
    }

    void endElement()
    {
        Open &open = m_open.back();
        placeBlanks(open, false);
        if (!open.holdsElements)
            release(open, true);
        m_open.pop_back();
        m_open.back().afterText = false;
    }

    void characters()
    {
        // White space outside the document element is no content.
        if (m_open.size() == 1)
            return;
        Open &open = m_open.back();
        if (!m_reader.isCDATA() && m_reader.isWhitespace()) {
            open.blanks += m_reader.text();
            return;
        }
        placeBlanks(open, true);
        place(open, m_document.createTextNode(m_reader.text().toString()), false);
        open.afterText = true;
    }

    void markup(const XmlNode &node)
    {
        Open &open = m_open.back();
        placeBlanks(open, false);
        place(open, node, false);
        open.afterText = false;
    }

    // The blanks read since the last child, before text or before markup.
    void placeBlanks(Open &open, bool beforeText)
    {
        if (open.blanks.isEmpty())
            return;
        const bool loose = !beforeText && !open.afterText;
        if (!loose || !open.holdsElements)
            place(open, m_document.createTextNode(open.blanks), loose);
        open.blanks.clear();
    }

    static void place(Open &open, const XmlNode &node, bool loose)
    {
        if (open.holdsElements)
            open.node.appendChild(node);
        else
            open.held.append(Held{node, loose});
    }

    // Appends the children held back; the loose blanks only when asked (the element ended
    // without a child element).
    static void release(Open &open, bool keepLoose)
    {
        for (const Held &held : qAsConst(open.held)) {
            if (keepLoose || !held.loose)
                open.node.appendChild(held.node);
        }
        open.held.clear();
    }

    QXmlStreamReader &m_reader;
    XmlDocument &m_document;
    std::vector<Open> m_open;
};

bool buildTree(QXmlStreamReader &reader, XmlDocument &document, QString *error)
{
    return TreeBuilder(reader, document).build(error);
}

} // namespace

QByteArray latin1XmlBytes(const XmlDocument &document, int indent)
{
    QByteArray bytes;
    OutputBlocks out([&bytes](const char *data, qint64 size) {
        bytes.append(data, int(size));
        return true;
    });
    Serialiser(indent, out).write(document);
    out.finish();
    return bytes;
}

bool saveLatin1XmlFile(const QString &path, const XmlDocument &document, int indent, QString *error)
{
    const auto fail = [error, &path](const QString &reason) {
        if (error)
            *error = path + QLatin1Char(' ') + reason;
        return false;
    };
    const QString problem = unusableFileReason(path);
    if (!problem.isEmpty())
        return fail(problem);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot be written"));
    // Streamed in large blocks, each checked: a write the file system cuts short must fail the
    // save.
    OutputBlocks out([&file](const char *data, qint64 size) {
        return file.write(data, size) == size && file.flush();
    });
    Serialiser(indent, out).write(document);
    if (!out.finish()) {
        file.cancelWriting();
        return fail(QStringLiteral("cannot be written"));
    }
    return file.commit() || fail(QStringLiteral("cannot be written"));
}

bool parseXml(const QByteArray &content, XmlDocument &document, QString *error)
{
    document = XmlDocument();
    QXmlStreamReader reader(content);
    return buildTree(reader, document, error);
}

bool parseXmlText(const QString &text, XmlDocument &document, QString *error)
{
    document = XmlDocument();
    QXmlStreamReader reader(text);
    return buildTree(reader, document, error);
}

bool readXmlFile(const QString &path, XmlDocument &document, QString *error)
{
    document = XmlDocument();
    const QString problem = path.isEmpty() ? QStringLiteral("names no file") : unreadableFileReason(path);
    QFile file(path);
    if (!problem.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = path + QLatin1Char(' ') + (problem.isEmpty() ? QStringLiteral("cannot be read") : problem);
        return false;
    }
    QXmlStreamReader reader(&file);
    QString reason;
    if (buildTree(reader, document, &reason))
        return true;
    if (error)
        *error = reason + QStringLiteral(" of ") + path;
    return false;
}
