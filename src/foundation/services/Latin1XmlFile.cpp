#include "foundation/services/Latin1XmlFile.h"

#include "foundation/services/FileUtilities.h"
#include "foundation/vocabulary/SettingsKeys.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

const QLatin1String kDeclarationTarget("xml");

// Whether XML 1.0 can carry the code point.
bool isXmlChar(uint c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

class Serialiser
{
public:
    explicit Serialiser(int indent) : m_indent(qMax(0, indent)) {}

    void write(const XmlDocument &document)
    {
        m_out = QByteArray("<?") + kDeclarationTarget.latin1() + ' ' + xmlDeclarationData.toLatin1() + "?>\n";
        for (XmlNode node = document.firstChild(); !node.isNull(); node = node.nextSibling()) {
            if (node.isProcessingInstruction() && node.nodeName().compare(kDeclarationTarget, Qt::CaseInsensitive) == 0)
                continue;
            if (!node.isText())
                writeChild(node, 0, false);
        }
    }

    QByteArray bytes() const { return m_out; }

private:
    void writeElement(const XmlElement &element, int depth, bool afterText)
    {
        const QByteArray tag = writableName(element.tagName()).toLatin1();
        if (!afterText)
            writeIndent(depth);
        m_out += '<';
        m_out += tag;
        // An attribute without a name, or one whose writable name another attribute already
        // took, is left out: the element must read back well-formed.
        QSet<QString> written;
        for (const XmlElement::Attribute &attribute : element.attributes()) {
            const QString name = writableName(attribute.first);
            if (attribute.first.isEmpty() || written.contains(name))
                continue;
            written.insert(name);
            m_out += ' ';
            m_out += name.toLatin1();
            m_out += "=\"";
            writeEscaped(attribute.second, true);
            m_out += '"';
        }
        const int count = element.childCount();
        if (count == 0) {
            m_out += "/>";
        } else {
            m_out += '>';
            if (!element.firstChild().isText())
                m_out += '\n';
            XmlNode last;
            for (int i = 0; i < count; ++i) {
                last = element.childAt(i);
                writeChild(last, depth + 1, i > 0 && element.childAt(i - 1).isText());
            }
            if (!last.isText())
                writeIndent(depth);
            m_out += "</";
            m_out += tag;
            m_out += '>';
        }
        if (!element.nextSibling().isText())
            m_out += '\n';
    }

    void writeChild(const XmlNode &child, int depth, bool afterText)
    {
        switch (child.kind()) {
        case XmlNode::Kind::Element:
            writeElement(child.toElement(), depth, afterText);
            break;
        case XmlNode::Kind::Text:
            writeEscaped(child.nodeValue(), false);
            break;
        case XmlNode::Kind::ProcessingInstruction:
            writeMarkup(child, depth, afterText, "<?", "?>");
            break;
        case XmlNode::Kind::Comment:
            writeMarkup(child, depth, afterText, "<!--", "-->");
            break;
        default:
            break;
        }
    }

    // A processing instruction (target and data) or a comment. Neither can hold a reference, so a
    // character that Latin-1 or XML cannot carry becomes "?", and what would end it early ("?>",
    // "--", a final "-") is broken with a space.
    void writeMarkup(const XmlNode &node, int depth, bool afterText, const char *open, const char *close)
    {
        const bool instruction = node.isProcessingInstruction();
        QString value = latin1MarkupText(node.nodeValue());
        if (instruction) {
            value.replace(QLatin1String("?>"), QLatin1String("? >"));
        } else {
            while (value.contains(QLatin1String("--")))
                value.replace(QLatin1String("--"), QLatin1String("- -"));
            if (value.endsWith(QLatin1Char('-')))
                value += QLatin1Char(' ');
        }
        if (!afterText)
            writeIndent(depth);
        m_out += open;
        if (instruction) {
            m_out += writableName(node.nodeName()).toLatin1();
            if (!value.isEmpty())
                m_out += ' ';
        }
        m_out += value.toLatin1();
        m_out += close;
        if (!node.nextSibling().isText())
            m_out += '\n';
    }

    static QString latin1MarkupText(QString text)
    {
        for (QChar &c : text) {
            if (c.unicode() > 0xFF || !isXmlChar(c.unicode()))
                c = QLatin1Char('?');
        }
        return text;
    }

    static bool isNameStart(QChar c)
    {
        return c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char(':');
    }

    static bool isNameChar(QChar c)
    {
        return isNameStart(c) || c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.')
            || c.unicode() == 0xB7;
    }

    // The name as an XML name in Latin-1: every character that cannot stand in one becomes "_",
    // and a name that cannot start so (or is empty) gets "_" in front.
    static QString writableName(const QString &name)
    {
        QString written = name;
        for (QChar &c : written) {
            if (c.unicode() > 0xFF || !isNameChar(c))
                c = QLatin1Char('_');
        }
        if (written.isEmpty() || !isNameStart(written.at(0)))
            written.prepend(QLatin1Char('_'));
        return written;
    }

    void writeIndent(int depth)
    {
        m_out += QByteArray(depth * m_indent, ' ');
    }

    void writeReference(uint codePoint)
    {
        m_out += "&#x";
        m_out += QByteArray::number(codePoint, 16);
        m_out += ';';
    }

    // Text or an attribute value: markup escaped, every character outside Latin-1 as a
    // reference, every character XML cannot carry as U+FFFD.
    void writeEscaped(const QString &text, bool attribute)
    {
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            uint code = c.unicode();
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                code = QChar::surrogateToUcs4(c, text.at(++i));
            else if (!isXmlChar(code))
                code = QChar::ReplacementCharacter;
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
    }

    const int m_indent;
    QByteArray m_out;
};

// Builds the tree from the reader's tokens, refusing what the reader refuses and nesting
// deeper than the limit.
bool buildTree(QXmlStreamReader &reader, XmlDocument &document, QString *error)
{
    reader.setNamespaceProcessing(false);
    XmlNode current = document;
    int depth = 0;
    // White space that may be an element's whole text: kept once the element ends with nothing
    // else inside, dropped as indentation otherwise.
    QString blanks;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token != QXmlStreamReader::Characters && token != QXmlStreamReader::EndElement)
            blanks.clear();
        switch (token) {
        case QXmlStreamReader::StartElement: {
            if (++depth > maximumXmlDepth) {
                reader.raiseError(QStringLiteral("elements nested deeper than %1 levels").arg(maximumXmlDepth));
                break;
            }
            XmlElement element = document.createElement(reader.qualifiedName().toString());
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            current = current.appendChild(element);
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!blanks.isEmpty() && current.firstChild().isNull())
                current.appendChild(document.createTextNode(blanks));
            blanks.clear();
            --depth;
            current = current.parentNode();
            break;
        case QXmlStreamReader::Characters:
            if (depth > 0 && (reader.isCDATA() || !reader.isWhitespace()))
                current.appendChild(document.createTextNode(reader.text().toString()));
            else if (depth > 0 && current.firstChild().isNull())
                blanks += reader.text();
            break;
        case QXmlStreamReader::ProcessingInstruction:
            current.appendChild(document.createProcessingInstruction(reader.processingInstructionTarget().toString(),
                                                                     reader.processingInstructionData().toString()));
            break;
        case QXmlStreamReader::Comment:
            current.appendChild(document.createComment(reader.text().toString()));
            break;
        default:
            break;
        }
    }
    if (!reader.hasError() && document.documentElement().isNull())
        reader.raiseError(QStringLiteral("no document element"));
    if (!reader.hasError())
        return true;
    if (error)
        *error = QStringLiteral("%1 at line %2").arg(reader.errorString()).arg(reader.lineNumber());
    document = XmlDocument();
    return false;
}

} // namespace

QByteArray latin1XmlBytes(const XmlDocument &document, int indent, QString *error)
{
    Serialiser serialiser(indent);
    serialiser.write(document);
    if (error)
        error->clear();
    return serialiser.bytes();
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
    QString reason;
    const QByteArray content = latin1XmlBytes(document, indent, &reason);
    if (content.isEmpty())
        return fail(QStringLiteral("is not written: ") + reason);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot be written"));
    // Written in blocks, each checked: a write the file system cuts short must fail the save.
    constexpr qint64 blockSize = 512;
    for (qint64 offset = 0; offset < content.size(); offset += blockSize) {
        const qint64 size = std::min(blockSize, qint64(content.size()) - offset);
        if (file.write(content.constData() + offset, size) != size || !file.flush()) {
            file.cancelWriting();
            return fail(QStringLiteral("cannot be written"));
        }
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
