/*
 * Reads the material library file. "Mat" elements of type Bdd are library records, kept only when
 * their standard is admitted. "Mat" elements of type Eskol are grades that name a record by its
 * id. A grade sees only the records read before it, so file order matters, and a grade under a
 * dropped record is skipped. The grades are appended to the list, then the material map is read.
 * reloadMaterialLibrary wraps this with version rules, a separate list and a restart of the
 * property-table numbering that is undone on failure.
 */
#include "model/MaterialLibrary.h"

#include "foundation/vocabulary/ExchangeVocabulary.h"
#include "foundation/services/FileUtilities.h"
#include "foundation/services/Latin1XmlFile.h"
#include "foundation/services/LogWriter.h"
#include "foundation/vocabulary/MaterialVocabulary.h"
#include "foundation/vocabulary/SettingsKeys.h"
#include "foundation/services/VersionNumber.h"
#include "model/MaterialLinkFile.h"
#include "model/ModelLogging.h"
#include "model/StudyScope.h"

#include <QHash>

namespace {

const QString kLogLine = QStringLiteral("Lecture Liste Materiaux ESKOL ");
const QString kStandardEC5 = QStringLiteral("EC5");
const QString kStandardSIA = QStringLiteral("SIA");
// The older name of the glued solid timber table.
const QString kOldSolidTimberTable = QStringLiteral("WOOD_EC5_BMR_EN14080");
const QString kReloadDefaultGrade = QStringLiteral("C18");
const QString kSiaVersion = QStringLiteral("6.3.0.0");

// A library record of the file, held while the grades are read.
struct LibraryRecord {
    int id = 0;
    QString libraryTable;
    QString libraryName;
    QString definitionType;
    QString materialType;
    QString libraryStandard;
};

// The values of an entry's children, by their "Name" attribute.
QHash<QString, QString> namedValues(const XmlElement &element)
{
    // Repeated names keep the text of the last child, since insert replaces the earlier value.
    QHash<QString, QString> values;
    for (XmlElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        values.insert(child.attribute(xmlName), child.text());
    return values;
}

LibraryRecord readRecord(const XmlElement &element)
{
    const QHash<QString, QString> values = namedValues(element);
    LibraryRecord record;
    // A missing or non-numeric Id reads as 0.
    record.id = element.attribute(xmlId, QStringLiteral("0")).toInt();
    record.libraryTable = values.value(xmlLibraryTable);
    // The old table name is replaced before libraryTableCode sees it, so files of both ages give
    // the same code.
    if (record.libraryTable == kOldSolidTimberTable)
        record.libraryTable = libraryTableWOODEC5BMREN14080EN3382016;
    record.libraryName = values.value(xmlLibraryName);
    record.definitionType = values.value(xmlDefinitionType);
    record.materialType = values.value(xmlMaterialType);
    record.libraryStandard = values.value(xmlLibraryStandard);
    return record;
}

bool admits(const LibraryRecord &record, bool siaMode)
{
    // Only the other standard is excluded: SIA mode drops EC5 records, otherwise SIA records are
    // dropped. A record of any other standard, or with none, is kept in both modes.
    return record.libraryStandard != (siaMode ? kStandardEC5 : kStandardSIA);
}

const LibraryRecord *findRecord(const QVector<LibraryRecord> &records, int id)
{
    // With duplicate ids, the first record read wins.
    for (const LibraryRecord &record : records) {
        if (record.id == id)
            return &record;
    }
    return nullptr;
}

// The grade of a "Mat" element under the first record read before it that it names, or null
// when it has no id or names no such record.
std::unique_ptr<Material> readGrade(const XmlElement &element,
                                    const QVector<LibraryRecord> &records, const QString &defaultGrade)
{
    const QString grade = element.attribute(xmlId);
    const QHash<QString, QString> values = namedValues(element);
    // A grade needs both an id and a Bdd child; a Bdd value that is not a number reads as 0 and
    // then matches only a record of id 0.
    if (grade.isEmpty() || !values.contains(xmlBdd))
        return nullptr;
    const LibraryRecord *record = findRecord(records, values.value(xmlBdd).toInt());
    if (!record)
        return nullptr;
    // A library grade carries its grade both as user name and as uniqueId, with kind 0.
    auto material = std::make_unique<Material>(grade, grade, defaultGrade, 0);
    // A missing value reads as an empty text, giving 0 for the service class and 0.0 for the
    // humidity.
    material->setServiceClass(values.value(xmlServiceClass).toInt());
    material->setInitialHumidity(values.value(xmlInitialHumidity).toDouble());
    material->setLibraryTable(libraryTableCode(record->libraryTable));
    material->setLibraryName(record->libraryName);
    material->setManual(record->definitionType == definitionManual);
    material->setMaterialType(materialTypeCode(record->materialType));
    return material;
}

} // namespace

bool readMaterialLibrary(MaterialList &list, const QString &userFolder, const QString &legacyFolder,
                         bool siaMode, bool forceTemplate, const QString &defaultGrade,
                         const QString &path)
{
    writeLog(kLogLine + userFolder);
    const QString file = userSettingsPath(path, userFolder, materialLibraryBaseName, legacyFolder,
                                          materialLibraryFileName, forceTemplate);
    XmlDocument document;
    QString error;
    // On failure nothing has been added to the list and the material map is not read.
    if (!readXmlFile(file, document, &error)) {
        qCDebug(lcModel).noquote() << "readMaterialLibrary: library not read," << error;
        return false;
    }
    QVector<LibraryRecord> records;
    const XmlElement root = document.documentElement();
    // Elements are taken in file order, and "Mat" types other than Bdd and Eskol are ignored.
    for (XmlElement mat = root.firstChildElement(xmlMat); !mat.isNull();
         mat = mat.nextSiblingElement(xmlMat)) {
        const QString type = mat.attribute(xmlType);
        if (type == xmlBdd) {
            const LibraryRecord record = readRecord(mat);
            if (admits(record, siaMode))
                records.append(record);
        } else if (type == xmlEskol) {
            if (std::unique_ptr<Material> grade = readGrade(mat, records, defaultGrade))
                list.push_back(std::move(grade));
        }
    }
    // The map's result becomes the result of the whole read.
    return readMaterialMap(list, userFolder, legacyFolder, defaultGrade);
}

Material *findMaterialByName(const MaterialList &list, const QString &name)
{
    for (const auto &entry : list) {
        if (entry->userName() == name)
            return entry.get();
    }
    return nullptr;
}

bool reloadMaterialLibrary(MaterialList &list, const QString &userFolder, const QString &legacyFolder,
                           bool swissProject, const VersionNumber &installedVersion,
                           const VersionNumber &storedMaterialVersion)
{
    // The counter is saved before the numbering restarts so that a failed read can put it back.
    const int tableCounter = StudyScope::propTableCount.value();
    StudyScope::propTableCount.reset();
    const VersionNumber siaVersion = VersionNumber::parse(kSiaVersion);
    const bool siaMode = swissProject && installedVersion > siaVersion;
    const bool forceTemplate = storedMaterialVersion < siaVersion;
    // Reading into a separate list leaves the caller's list untouched on failure.
    MaterialList library;
    if (!readMaterialLibrary(library, userFolder, legacyFolder, siaMode, forceTemplate, kReloadDefaultGrade)) {
        // The partly read entries are released before the numbering goes back to its saved value.
        library.clear();
        StudyScope::propTableCount.reset(tableCounter);
        return false;
    }
    // The whole list is replaced, and its old entries are destroyed.
    list = std::move(library);
    return true;
}
