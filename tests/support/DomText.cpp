/*
 * Turns DOM elements into one-line text so that tests can compare XML as strings. xmlOf builds a
 * throwaway document, lets the callback write under its root, then joins the canonical text of the
 * root's child elements.
 */
#include "support/DomText.h"

QString canonicalXml(const XmlElement &element)
{
    if (element.isNull())
        return QString();
    QString text = QLatin1Char('<') + element.tagName();
    // Only attribute values and text are escaped; tag and attribute names are written as they are.
    for (const XmlElement::Attribute &attribute : element.attributes())
        text += QLatin1Char(' ') + attribute.first + QStringLiteral("=\"") + attribute.second.toHtmlEscaped()
            + QLatin1Char('"');
    QString body;
    for (XmlNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement())
            body += canonicalXml(child.toElement());
        else if (child.isText())
            body += child.nodeValue().toHtmlEscaped();
    }
    // Comments and other nodes that are neither element nor text add nothing, so <a><!--c--></a>
    // comes out as <a/>.
    if (body.isEmpty())
        return text + QStringLiteral("/>");
    return text + QLatin1Char('>') + body + QStringLiteral("</") + element.tagName() + QLatin1Char('>');
}

QString canonicalChildrenXml(const XmlElement &parent)
{
    QString text;
    for (XmlElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        text += canonicalXml(e);
    return text;
}

QString xmlOf(const std::function<void(XmlDocument &, XmlElement &)> &write)
{
    XmlDocument document;
    XmlElement root = document.createElement(QStringLiteral("root"));
    document.appendChild(root);
    write(document, root);
    return canonicalChildrenXml(root);
}
