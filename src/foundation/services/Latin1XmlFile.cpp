#include "foundation/services/Latin1XmlFile.h"

#include "foundation/vocabulary/SettingsKeys.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

void appendCharacterReference(QByteArray &out, uint codePoint)
{
    out += "&#x";
    out += QByteArray::number(codePoint, 16);
    out += ';';
}

// Latin-1 bytes of the text; a code point above U+00FF becomes a character reference (a pair of
// surrogates gives one reference, a lone surrogate the replacement character).
QByteArray toLatin1WithReferences(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() <= 0xFF) {
            out += static_cast<char>(c.unicode());
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            appendCharacterReference(out, QChar::surrogateToUcs4(c, text.at(i + 1)));
            ++i;
        } else if (c.isSurrogate()) {
            appendCharacterReference(out, QChar::ReplacementCharacter);
        } else {
            appendCharacterReference(out, c.unicode());
        }
    }
    return out;
}

// The nodes of the document after its declaration, unescaped beyond XML's own rules: the
// serialiser is given a codec that encodes everything, so that the references are ours.
QString bodyText(const QDomDocument &document, int indent)
{
    QString text;
    QTextStream stream(&text);
    stream.setCodec("UTF-8");
    document.save(stream, indent, QDomNode::EncodingFromTextStream);
    stream.flush();
    // The serialiser starts with a declaration of its own, ended by "?>" and a line break.
    const int end = text.indexOf(QLatin1String("?>\n"));
    return end < 0 ? text : text.mid(end + 3);
}

} // namespace

QByteArray latin1XmlBytes(const QDomDocument &document, int indent)
{
    QByteArray out = "<?" + xmlDeclarationTarget.toLatin1() + ' ' + xmlDeclarationData.toLatin1() + "?>\n";
    out += toLatin1WithReferences(bodyText(document, indent));
    return out;
}

bool saveLatin1XmlFile(const QString &path, const QDomDocument &document, int indent)
{
    const QByteArray content = latin1XmlBytes(document, indent);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Written in blocks, each checked: a write the file system cuts short must fail the save.
    constexpr qint64 blockSize = 512;
    for (qint64 offset = 0; offset < content.size(); offset += blockSize) {
        const qint64 size = std::min(blockSize, qint64(content.size()) - offset);
        if (file.write(content.constData() + offset, size) != size || !file.flush()) {
            file.cancelWriting();
            return false;
        }
    }
    return file.commit();
}

bool readXmlFile(const QString &path, QDomDocument &document, QString *error)
{
    document = QDomDocument();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot open ") + path;
        return false;
    }
    // The stream reader decodes character references beyond U+FFFF, which the older DOM
    // parser cuts to 16 bits.
    QXmlStreamReader reader(&file);
    QString message;
    int line = 0;
    if (!document.setContent(&reader, false, &message, &line)) {
        document = QDomDocument();
        if (error)
            *error = QStringLiteral("%1 at line %2 of %3").arg(message).arg(line).arg(path);
        return false;
    }
    return true;
}
