#include "support/DomText.h"

#include <QDomNamedNodeMap>
#include <QStringList>

#include <algorithm>

namespace {

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace

QString canonicalXml(const QDomElement &element)
{
    if (element.isNull())
        return QString();
    QStringList attributes;
    const QDomNamedNodeMap map = element.attributes();
    for (int i = 0; i < map.count(); ++i) {
        const QDomAttr attribute = map.item(i).toAttr();
        attributes << attribute.name() + QStringLiteral("=\"") + escaped(attribute.value())
                          + QLatin1Char('"');
    }
    std::sort(attributes.begin(), attributes.end());
    QString text = QLatin1Char('<') + element.tagName();
    for (const QString &attribute : attributes)
        text += QLatin1Char(' ') + attribute;
    QString body;
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement())
            body += canonicalXml(child.toElement());
        else if (child.isText() || child.isCDATASection())
            body += escaped(child.nodeValue());
    }
    if (body.isEmpty())
        return text + QStringLiteral("/>");
    return text + QLatin1Char('>') + body + QStringLiteral("</") + element.tagName()
        + QLatin1Char('>');
}

QString canonicalChildrenXml(const QDomElement &parent)
{
    QString text;
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        text += canonicalXml(e);
    return text;
}

QString xmlOf(const std::function<void(QDomDocument &, QDomElement &)> &write)
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("root"));
    document.appendChild(root);
    write(document, root);
    return canonicalChildrenXml(root);
}
