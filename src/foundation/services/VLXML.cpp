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
    // The text is put together from the pieces of text and the texts of the child elements, each
    // computed once: a single piece is shared, not copied.
    QVector<QString> pieces;
    for (XmlNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isText()) {
            pieces.append(child.nodeValue());
            continue;
        }
        node.children.append(toNode(child.toElement()));
        if (child.isElement() && !node.children.constLast().text.isEmpty())
            pieces.append(node.children.constLast().text);
    }
    if (pieces.size() == 1) {
        node.text = pieces.constFirst();
    } else {
        int size = 0;
        for (const QString &piece : pieces)
            size += piece.size();
        node.text.reserve(size);
        for (const QString &piece : pieces)
            node.text += piece;
    }
    return node;
}
