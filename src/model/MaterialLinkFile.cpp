#include "model/MaterialLinkFile.h"

#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "foundation/services/FileUtilities.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/vocabulary/LoadCaseVocabulary.h"
#include "foundation/services/LogWriter.h"
#include "foundation/vocabulary/SettingsKeys.h"
#include "foundation/vocabulary/TextFormats.h"
#include "model/ModelLogging.h"
#include "model/ReferenceElements.h"

#include <algorithm>

namespace {

const QString kLogLine = QStringLiteral("Lecture Map Materiaux SYLVOR-ESKOL ");

const Material *findUnboundGrade(const MaterialList &list, const QString &grade)
{
    for (const auto &entry : list) {
        if (!entry->isBound() && entry->userName() == grade)
            return entry.get();
    }
    return nullptr;
}

std::unique_ptr<Material> readEntry(const QDomElement &map, const MaterialList &list,
                                    const QString &defaultGrade)
{
    auto entry = std::make_unique<Material>(QString(), QString(), defaultGrade, 0);
    entry->setBound(true);
    const QDomElement object = map.firstChildElement(idTag(xmlObject));
    entry->setUserName(object.text());
    entry->setExported(object.attribute(xmlExport, trueText) == trueText);
    entry->setUniqueId(map.firstChildElement(idTag(xmlTable)).text());
    if (const Material *grade = findUnboundGrade(list, entry->uniqueId()))
        entry->copyLibraryValues(*grade);
    return entry;
}

bool isWrittenToMap(const Material *entry)
{
    return entry->isBound() && !entry->userName().isEmpty()
        && (!entry->uniqueId().isEmpty() || !entry->isExported());
}

void appendTextElement(QDomDocument &document, QDomElement &parent, QDomElement element,
                       const QString &text)
{
    element.appendChild(document.createTextNode(text));
    parent.appendChild(element);
}

} // namespace

bool readMaterialMap(MaterialList &list, const QString &userFolder, const QString &legacyFolder,
                     const QString &defaultGrade, const QString &path)
{
    std::stable_sort(list.begin(), list.end(), [](const auto &a, const auto &b) {
        return a->uniqueId() < b->uniqueId();
    });
    const QString file = userSettingsPath(path, userFolder, materialLinkBaseName, legacyFolder,
                                          materialLinkFileName, false);
    writeLog(kLogLine + file);
    QDomDocument document;
    QString error;
    if (!readXmlFile(file, document, &error)) {
        qCDebug(lcModel).noquote() << "readMaterialMap: material map not read," << error;
        return false;
    }
    const QDomElement root = document.documentElement();
    for (QDomElement set = root.firstChildElement(xmlPropMapSet); !set.isNull();
         set = set.nextSiblingElement(xmlPropMapSet)) {
        for (QDomElement map = set.firstChildElement(xmlMap); !map.isNull();
             map = map.nextSiblingElement(xmlMap))
            list.push_back(readEntry(map, list, defaultGrade));
    }
    return true;
}

bool saveMaterialLinkFile(const MaterialList &list, const QString &userFolder, const QString &path)
{
    const QString file = userSettingsPath(path, userFolder, materialLinkBaseName, QString(),
                                          materialLinkFileName, false);
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(xmlDeclarationTarget, xmlDeclarationData));
    QDomElement root = document.createElement(xmlMaterial);
    document.appendChild(root);
    QDomElement set = document.createElement(xmlPropMapSet);
    set.setAttribute(xmlName, materialLinkMapSetName);
    set.setAttribute(xmlId, QStringLiteral("0"));
    root.appendChild(set);
    for (const auto &entry : list) {
        if (!isWrittenToMap(entry.get()))
            continue;
        QDomElement map = document.createElement(xmlMap);
        QDomElement object = document.createElement(idTag(xmlObject));
        object.setAttribute(xmlType, xmlSylvor);
        object.setAttribute(xmlExport, boolToText(entry->isExported()));
        appendTextElement(document, map, object, entry->userName());
        appendTextElement(document, map, document.createElement(idTag(xmlTable)), entry->uniqueId());
        set.appendChild(map);
    }
    if (!saveLatin1XmlFile(file, document)) {
        qCDebug(lcModel).noquote() << "saveMaterialLinkFile: cannot write" << file;
        return false;
    }
    return true;
}
