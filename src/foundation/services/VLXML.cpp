#include "foundation/services/VLXML.h"

#include "foundation/services/FoundationLogging.h"
#include "foundation/widgets/StatusLineAndMessageBox.h"

#include <QFile>
#include <QMessageBox>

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
    XmlDocument document;
    if (!parseXml(content, document))
        return VLXMLNode();
    return toNode(document.documentElement());
}

VLXMLNode VLXML::toNode(const XmlElement &element)
{
    VLXMLNode node;
    if (element.isNull())
        return node;
    node.tag = element.tagName();
    node.attributes = element.attributes();
    // Each piece of text is kept once, in the element that holds it; the whole text of a node is
    // put together on demand (VLXMLNode::text), so memory stays linear in the file.
    for (XmlNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isText()) {
            node.ownText += child.nodeValue();
            continue;
        }
        node.childTextAt.append(node.ownText.size());
        node.children.append(toNode(child.toElement()));
    }
    return node;
}
