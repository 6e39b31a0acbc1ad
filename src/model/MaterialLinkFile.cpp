/*
 * Reads and writes the user's material map file, which pairs material names with library grades
 * and an export flag. Reading first orders the list by grade and indexes the unbound grades
 * already in it by name. It then appends one bound entry per map element, copying library values
 * from the grade the entry names. Writing collects the names of the unbound grades, keeps only the
 * bound entries that carry a real choice, and saves them in list order as one map set.
 */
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

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

const QString kLogLine = QStringLiteral("Lecture Map Materiaux SYLVOR-ESKOL ");

// The first unbound entry (a library grade) of each name: the entries read from the map are
// bound, so the index stays true while they are appended, and each one is found at once.
QHash<QString, const Material *> unboundGrades(const MaterialList &list)
{
    QHash<QString, const Material *> grades;
    for (const auto &entry : list) {
        // Only the first unbound entry of a name is indexed, so when two library grades share a
        // name, the earlier one in the sorted list supplies the values.
        if (!entry->isBound() && !grades.contains(entry->userName()))
            grades.insert(entry->userName(), entry.get());
    }
    return grades;
}

std::unique_ptr<Material> readEntry(const XmlElement &map,
                                    const QHash<QString, const Material *> &grades,
                                    const QString &defaultGrade)
{
    auto entry = std::make_unique<Material>(QString(), QString(), defaultGrade, 0);
    // Every entry read is marked bound, which keeps it out of the grade index and lets
    // isWrittenToMap write it back.
    entry->setBound(true);
    const XmlElement object = map.firstChildElement(idTag(xmlObject));
    entry->setUserName(object.text());
    // A missing export attribute reads as true, so only an explicit non-true value clears the
    // flag.
    entry->setExported(object.attribute(xmlExport, trueText) == trueText);
    entry->setUniqueId(map.firstChildElement(idTag(xmlTable)).text());
    // The table text is looked up among the grade names; an empty or unknown text finds nothing
    // and the entry keeps its constructed values.
    if (const Material *grade = grades.value(entry->uniqueId()))
        entry->copyLibraryValues(*grade);
    return entry;
}

// A map entry carries a choice: a grade, no export, or the default grade for a name that is also a
// grade's (without the entry that name would map to the grade).
bool isWrittenToMap(const Material *entry, const QSet<QString> &gradeNames)
{
    // For example, a bound, exported entry named Oak with no grade is skipped unless a grade named
    // Oak exists, while the same entry with export cleared is always written.
    return entry->isBound() && !entry->userName().isEmpty()
        && (!entry->uniqueId().isEmpty() || !entry->isExported() || gradeNames.contains(entry->userName()));
}

void appendTextElement(XmlDocument &document, XmlElement &parent, XmlElement element,
                       const QString &text)
{
    element.appendChild(document.createTextNode(text));
    parent.appendChild(element);
}

} // namespace

bool readMaterialMap(MaterialList &list, const QString &userFolder, const QString &legacyFolder,
                     const QString &defaultGrade, const QString &path)
{
    // Only the entries already present are sorted; the entries appended below follow them in file
    // order.
    std::stable_sort(list.begin(), list.end(), [](const auto &a, const auto &b) {
        return a->uniqueId() < b->uniqueId();
    });
    const QString file = userSettingsPath(path, userFolder, materialLinkBaseName, legacyFolder,
                                          materialLinkFileName, false);
    writeLog(kLogLine + file);
    XmlDocument document;
    QString error;
    if (!readXmlFile(file, document, &error)) {
        qCDebug(lcModel).noquote() << "readMaterialMap: material map not read," << error;
        return false;
    }
    // The index is built after the sort and before any append, so it holds only the list's own
    // grades.
    const QHash<QString, const Material *> grades = unboundGrades(list);
    const XmlElement root = document.documentElement();
    for (XmlElement set = root.firstChildElement(xmlPropMapSet); !set.isNull();
         set = set.nextSiblingElement(xmlPropMapSet)) {
        for (XmlElement map = set.firstChildElement(xmlMap); !map.isNull();
             map = map.nextSiblingElement(xmlMap))
            list.push_back(readEntry(map, grades, defaultGrade));
    }
    return true;
}

bool saveMaterialLinkFile(const MaterialList &list, const QString &userFolder, const QString &path)
{
    return saveMaterialLinkFile(materialRefs(list), userFolder, path);
}

bool saveMaterialLinkFile(const MaterialRefs &list, const QString &userFolder, const QString &path)
{
    const QString file = userSettingsPath(path, userFolder, materialLinkBaseName, QString(),
                                          materialLinkFileName, false);
    XmlDocument document;
    document.appendChild(document.createProcessingInstruction(xmlDeclarationTarget, xmlDeclarationData));
    XmlElement root = document.createElement(xmlMaterial);
    document.appendChild(root);
    XmlElement set = document.createElement(xmlPropMapSet);
    set.setAttribute(xmlName, materialLinkMapSetName);
    set.setAttribute(xmlId, QStringLiteral("0"));
    root.appendChild(set);
    QSet<QString> gradeNames;
    for (const Material *entry : list) {
        if (!entry->isBound())
            gradeNames.insert(entry->userName());
    }
    for (const Material *entry : list) {
        if (!isWrittenToMap(entry, gradeNames))
            continue;
        XmlElement map = document.createElement(xmlMap);
        XmlElement object = document.createElement(idTag(xmlObject));
        object.setAttribute(xmlType, xmlSylvor);
        // The export flag is always written explicitly, so a read-back entry gets the same flag
        // whatever the attribute's default.
        object.setAttribute(xmlExport, boolToText(entry->isExported()));
        appendTextElement(document, map, object, entry->userName());
        // An empty grade is written as an empty table element, which reads back as an empty grade.
        appendTextElement(document, map, document.createElement(idTag(xmlTable)), entry->uniqueId());
        set.appendChild(map);
    }
    QString error;
    if (!saveLatin1XmlFile(file, document, 1, &error)) {
        qCDebug(lcModel).noquote() << "saveMaterialLinkFile:" << error;
        return false;
    }
    return true;
}
