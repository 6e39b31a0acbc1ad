#include "foundation/services/VLXML.h"

#include "foundation/services/FoundationLogging.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"

#include <QDomDocument>
#include <QFile>
#include <QMessageBox>
#include <QXmlStreamReader>

namespace {

// True when no element of the document lies deeper than the limit. A document that is not
// well-formed may pass; the DOM parser then refuses it.
bool withinDepth(const QByteArray &content, int maximumDepth)
{
    QXmlStreamReader reader(content);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > maximumDepth)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return true;
}

} // namespace

VLXML::VLXML(const QString &fileType, const QString &filePath, QObject *parent)
    : QObject(parent)
    , fileType(fileType)
    , filePath(filePath)
{
}

void VLXML::setFileType(const QString &fileType)
{
    this->fileType = fileType;
}

void VLXML::setFilePath(const QString &filePath)
{
    this->filePath = filePath;
}

VLXMLNode VLXML::read() const
{
    if (filePath.isEmpty())
        return VLXMLNode();
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        askMessageBox(QMessageBox::NoIcon, QString(), QStringLiteral("Fail to Import  ") + filePath, QMessageBox::Ok,
                      QMessageBox::Ok);
        qCDebug(lcFoundation).noquote() << tr("Fail to Import ") + fileType;
        return VLXMLNode();
    }
    const QByteArray content = file.readAll();
    file.close();

    // A parse that fails half way leaves a partial document behind: it must not become a tree.
    QDomDocument document;
    if (!withinDepth(content, maximumDepth) || !document.setContent(content, false))
        return VLXMLNode();
    return toNode(document.documentElement());
}

VLXMLNode VLXML::toNode(const QDomElement &element)
{
    VLXMLNode node;
    node.tag = element.tagName();
    node.text = element.text();
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        node.attributes.append({attribute.name(), attribute.value()});
    }
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isText())
            continue;
        node.children.append(toNode(child.toElement()));
    }
    return node;
}
