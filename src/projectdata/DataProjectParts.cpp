// The parts-connection rules: which parts (element names) may connect with which, and which
// parts are connectors; kept in the host project and, as the user's defaults, in
// "PartsConnector.xml".

#include "projectdata/DataProject.h"

#include "foundation/host/ElementKinds.h"
#include "foundation/services/FileUtilities.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/vocabulary/ProductNames.h"
#include "foundation/vocabulary/SettingsKeys.h"
#include "projectdata/HostAttributes.h"
#include "projectdata/PartLinkKeys.h"
#include "projectdata/PartListText.h"
#include "projectdata/ProjectDataLogging.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

// QString() compares equal to the empty string, so this removes every empty item, null or not.
QStringList withoutEmptyItems(QStringList items)
{
    items.removeAll(QString());
    return items;
}

} // namespace

// The path is the plugin user folder, then Settings, then the file name. With no factory it is
// empty.
QString DataProject::partsConnectorFilePath(ISyAPI3DControllerFactory *hostFactory)
{
    if (!hostFactory)
        return QString();
    return joinPath(joinPath(userPluginFolder(hostFactory, productName), QStringLiteral("Settings")),
                    partsConnectorFileName);
}

QStringList DataProject::readConnectionLinks(ISyAPI3DControllerFactory *hostFactory)
{
    // The connection-link key names another host key, and that key's value lists the connector
    // parts. The method Auto, or the list None, means there are no fixed connectors.
    const QString option = readHostAttribute(hostFactory, partsKeyConnectionLink, partsMethodAuto);
    const QStringList items = splitPartNames(readHostAttribute(hostFactory, option, partsListNone));
    if (option == partsMethodAuto || items.first() == partsListNone)
        return QStringList();
    if (items.first() != partsListAll)
        return withoutEmptyItems(items);
    // Every part offered when the rules were saved is a connector.
    const QStringList known = splitPartNames(readHostAttribute(hostFactory, partsKeyPartList, partsListInit));
    if (known.first() == partsListInit)
        return QStringList();
    return withoutEmptyItems(known);
}

QMap<QString, QStringList> DataProject::readPartLinkMap(ISyAPI3DControllerFactory *hostFactory)
{
    QMap<QString, QStringList> map;
    if (!hostFactory)
        return map;
    // Parts selected now but missing from the part list saved with the rules count as new. They
    // are added to each explicit rule list, so they may connect with every listed part. For
    // example, saved A,B with A,B,C selected and a rule "B" for A maps A to B,C.
    const QStringList parts = selectedElementNames(hostFactory);
    const QString method = readHostAttribute(hostFactory, partsKeyMethodLink, partsMethodAuto);
    const QStringList knownList = splitPartNames(readHostAttribute(hostFactory, partsKeyPartList, partsListInit));
    const QSet<QString> known(knownList.cbegin(), knownList.cend());
    QStringList newParts;
    for (const QString &part : parts) {
        if (!known.contains(part))
            newParts << part;
    }
    // A part with no key, or no stored value, falls back to None under the Unlink method and to
    // All otherwise.
    const QString fallback = method == partsMethodUnlink ? partsListNone : partsListAll;
    for (const QString &part : parts) {
        const QString key = partLinkKey(part, method);
        const QStringList items =
            splitPartNames(key.isEmpty() ? fallback : readHostAttribute(hostFactory, key, fallback));
        // Under Auto, or All, a part may connect with every selected part, itself included.
        if (method == partsMethodAuto || items.first() == partsListAll)
            map.insert(part, parts);
        else if (items.first() == partsListNone)
            map.insert(part, QStringList());
        else
            map.insert(part, items + newParts);
    }
    return map;
}

void DataProject::loadPartsConnector(ISyAPI3DControllerFactory *hostFactory,
                                     QMap<QString, QStringList> &partLinkMap, QStringList &connectorParts)
{
    // A missing file leaves both the map and the connector list untouched.
    const QString path = partsConnectorFilePath(hostFactory);
    if (!fileExists(path))
        return;
    XmlDocument document;
    QString error;
    if (!readXmlFile(path, document, &error)) {
        qCWarning(lcProjectData) << "parts-connection defaults not read:" << error;
        return;
    }
    // Only the first child of the root is read, and it must be a section element.
    const XmlNode firstNode = document.documentElement().firstChild();
    const XmlElement first = firstNode.toElement();
    if (first.isNull() || first.tagName() != settingsSectionElement)
        return;
    for (XmlElement entry = first.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
        const QString text = entry.text();
        if (entry.tagName() == partsElement) {
            const QString name = entry.attribute(settingsNameAttribute);
            // Entries add to or overwrite the map without clearing it first. Nameless or empty
            // entries are skipped, while a connectors entry replaces the whole list.
            if (!name.isEmpty() && !text.isEmpty())
                partLinkMap.insert(name, splitPartNames(text));
        } else if (entry.tagName() == connectorsElement) {
            connectorParts = withoutEmptyItems(splitPartNames(text));
        }
    }
}

bool DataProject::savePartsConnector(ISyAPI3DControllerFactory *hostFactory,
                                     const QMap<QString, QStringList> &partLinkMap,
                                     const QStringList &connectorParts)
{
    const QString path = partsConnectorFilePath(hostFactory);
    if (path.isEmpty())
        return false;
    // The Settings folder is created before writing, because partsConnectorFilePath does not
    // create it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    XmlDocument document;
    XmlElement root = document.createElement(settingsRootElement);
    document.appendChild(root);
    XmlElement section = document.createElement(settingsSectionElement);
    root.appendChild(section);
    // QMap iterates in key order, so parts are written sorted by name, and the connectors entry
    // comes last.
    for (auto it = partLinkMap.cbegin(); it != partLinkMap.cend(); ++it) {
        XmlElement parts = document.createElement(partsElement);
        parts.setAttribute(settingsNameAttribute, it.key());
        parts.appendChild(document.createTextNode(joinPartNames(it.value())));
        section.appendChild(parts);
    }
    XmlElement connectors = document.createElement(connectorsElement);
    connectors.appendChild(document.createTextNode(joinPartNames(connectorParts)));
    section.appendChild(connectors);
    if (!saveLatin1XmlFile(path, document)) {
        qCWarning(lcProjectData) << "parts-connection defaults not written:" << path;
        return false;
    }
    return true;
}
