/*
 * Handles study materials and material-library entries as property tables. It reads a member's
 * material from the host, finds an equal table to reuse, and writes the material out. It also
 * binds a material to a library entry: the link mode picks the entry, and the entry's library
 * values, exported flag and, in most cases, its grade are then copied in. The material is marked
 * bound, and map lookups prefer bound entries. Free functions convert library-table and
 * material-type names to their codes and back.
 */
#include "model/Material.h"

#include "foundation/host/ElementKinds.h"
#include "foundation/host/HostText.h"
#include "foundation/vocabulary/LoadCaseVocabulary.h"
#include "foundation/vocabulary/MaterialVocabulary.h"
#include "model/EqualTable.h"
#include "model/ModelTrace.h"
#include "model/PropertyWriters.h"

#include <cmath>

namespace {

const char *const kClassName = "Material";
const QString kDefaultLibrary = QStringLiteral("Praxon_Wood");

template <class Entries>
const Material *findByUserName(const Entries &entries, const QString &name)
{
    for (const auto &entry : entries) {
        if (entry->userName() == name)
            return &*entry;
    }
    return nullptr;
}

// The entry a Sylvor material name maps to: the user's own map entry of that name (bound) before
// a grade of the same name, so that a choice made for a host material named like a grade holds.
template <class Entries>
const Material *findByMapName(const Entries &entries, const QString &name)
{
    const Material *sameName = nullptr;
    // A bound entry wins even when an unbound one of the same name comes before it; without a
    // bound one, the first entry of that name is used.
    for (const auto &entry : entries) {
        if (entry->userName() != name)
            continue;
        if (entry->isBound())
            return &*entry;
        if (!sameName)
            sameName = &*entry;
    }
    return sameName;
}

template <class Entries>
const Material *findByGrade(const Entries &entries, const QString &grade)
{
    for (const auto &entry : entries) {
        if (entry->uniqueId() == grade)
            return &*entry;
    }
    return nullptr;
}

// The library entry a material binds to under a link mode, and whether it takes the entry's
// grade; null when none fits.
template <class Entries>
const Material *libraryEntryFor(const Material &material, const Entries &entries, int mode, bool *withGrade)
{
    // byCodeThenMap sets both flags, so the code lookup runs first and the map is tried only when
    // the code finds nothing.
    const bool byCode = mode == MaterialLinkMode::byCode || mode == MaterialLinkMode::byCodeThenMap;
    const bool byMap = mode == MaterialLinkMode::byMap || mode == MaterialLinkMode::byCodeThenMap;
    *withGrade = true;
    // The host code is compared with entry user names; on a match withGrade is false, so the
    // material keeps its own uniqueId, the code that matched.
    if (byCode && !material.uniqueId().isEmpty()) {
        if (const Material *entry = findByUserName(entries, material.uniqueId())) {
            *withGrade = false;
            return entry;
        }
    }
    if (byMap) {
        if (const Material *entry = findByMapName(entries, material.userName()))
            return entry;
    }
    // Last resort: the default grade looked up by grade. An empty default grade, or no entry of
    // that grade, gives null.
    if (!material.defaultGrade().isEmpty())
        return findByGrade(entries, material.defaultGrade());
    return nullptr;
}

} // namespace

int libraryTableCode(const QString &name)
{
    // indexOf gives -1 for an unknown name, so the result is 0; the first name gives 1.
    return libraryTableNames.indexOf(name) + 1;
}

QString libraryTableName(int code)
{
    // Codes outside 1 to the table count, 0 among them, give the generic name.
    if (code < 1 || code > libraryTableNames.size())
        return libraryTableGeneric;
    return libraryTableNames.at(code - 1);
}

int materialTypeCode(const QString &name)
{
    if (name == materialWood)
        return Material::Wood;
    if (name == materialSteel)
        return Material::Steel;
    if (name == materialConcrete)
        return Material::Concrete;
    return Material::NoType;
}

QString materialTypeName(int type)
{
    switch (type) {
    case Material::Wood:
        return materialWood;
    case Material::Steel:
        return materialSteel;
    case Material::Concrete:
        return materialConcrete;
    default:
        return materialGeneric;
    }
}

// Every material starts in the default library, with the field defaults declared in the class:
// table 1, wood, service class 2 and humidity 0.12.
Material::Material(const QString &userName, const QString &uniqueId, const QString &defaultGrade,
                   int kind)
    : m_userName(userName),
      m_uniqueId(uniqueId),
      m_libraryName(kDefaultLibrary),
      m_kind(kind),
      m_defaultGrade(defaultGrade)
{
    traceCreated(kClassName, id(), this);
}

Material::~Material()
{
    traceDeleted(kClassName, id(), this);
}

QString Material::writtenGrade() const
{
    return m_uniqueId.isEmpty() ? m_defaultGrade : m_uniqueId;
}

bool Material::writeXml(XmlDocument &document, XmlElement &parent)
{
    XmlElement table = appendTableElement(document, parent, xmlMaterial);
    writeStringProp(document, table, xmlLibraryName, m_libraryName);
    writeStringProp(document, table, xmlLibraryTable, libraryTableName(m_libraryTable));
    // A service class of 0 is left out, as is a humidity of 0; a grade read without these values
    // ends up with both omitted.
    if (m_serviceClass != 0)
        writeIntProp(document, table, xmlServiceClass, m_serviceClass);
    // A humidity that is no number (a library file may hold "nan") is left out like a missing one.
    if (m_initialHumidity != 0.0 && std::isfinite(m_initialHumidity))
        writeDoubleProp(document, table, xmlInitialHumidity, m_initialHumidity);
    writeStringProp(document, table, xmlDefinitionType, m_manual ? definitionManual : definitionLibrary);
    writeStringProp(document, table, xmlMaterialType, materialTypeName(m_materialType));
    // writtenGrade is written, so an empty uniqueId is written as the default grade.
    writeStringProp(document, table, xmlUniqueId, writtenGrade());
    writeStringProp(document, table, xmlUserName, m_userName);
    return true;
}

bool Material::writeReference(XmlDocument &document, XmlElement &parent)
{
    // A reference writes only the id table of this material.
    appendIdTable(document, parent);
    return true;
}

void Material::readFromHost(ISyAPI3DControllerFactory *factory, SyElementId element)
{
    m_userName = elementMaterialName(factory, element);
    ISyAPI3DMaterialController *materials = factory->getMaterialController();
    const SyMaterialId material = materials->getMaterialId(hostChars(m_userName));
    // A material id of 0 means the host knows no such name, so the code is left empty and the
    // default grade is written instead.
    m_uniqueId = material != 0 ? hostText(materials->getMaterialCode(material)) : QString();
    const ISyAPI3DElementType *type = factory->getAttributeController()->getElementType(element);
    // Only profile elements change the type. A missing element type or a non-profile keeps the
    // current type, Wood by default. Kinds other than 0 and 1 change nothing either.
    if (!type || !type->isProfile())
        return;
    if (m_kind == 1) {
        m_materialType = Wood;
        // In an express study the host code is replaced by the default grade.
        m_uniqueId = m_defaultGrade;
    } else if (m_kind == 0) {
        m_materialType = Steel;
    }
}

PropTable *Material::findEqual(QVector<PropTable *> tables)
{
    return findEqualTable<Material>(tables, [this](const Material &other) {
        // Library name, service class and humidity are not compared, so two materials that differ
        // only in these match.
        return other.m_uniqueId == m_uniqueId && other.m_userName == m_userName
            && other.m_manual == m_manual && other.m_materialType == m_materialType
            && other.m_libraryTable == m_libraryTable;
    });
}

void Material::copyLibraryValues(const Material &from)
{
    m_libraryName = from.m_libraryName;
    m_libraryTable = from.m_libraryTable;
    m_manual = from.m_manual;
    m_materialType = from.m_materialType;
    m_serviceClass = from.m_serviceClass;
    m_initialHumidity = from.m_initialHumidity;
}

void Material::bindTo(const Material &entry, bool withGrade)
{
    // Copy the grade first: the entry may be this material itself.
    if (withGrade)
        m_uniqueId = entry.m_uniqueId;
    copyLibraryValues(entry);
    // The exported flag is copied and the material is marked bound even when the grade is kept.
    m_exported = entry.m_exported;
    m_bound = true;
}

void Material::bindToLibrary(const MaterialList &entries, int mode)
{
    // withGrade is always overwritten by libraryEntryFor before it is read.
    bool withGrade = true;
    if (const Material *entry = libraryEntryFor(*this, entries, mode, &withGrade))
        bindTo(*entry, withGrade);
}

void Material::bindToLibrary(const MaterialRefs &entries, int mode)
{
    bool withGrade = true;
    if (const Material *entry = libraryEntryFor(*this, entries, mode, &withGrade))
        bindTo(*entry, withGrade);
}

// The pointers borrow from the list and stay valid only while the list still owns those entries.
MaterialRefs materialRefs(const MaterialList &list)
{
    MaterialRefs refs;
    refs.reserve(int(list.size()));
    for (const auto &entry : list)
        refs.append(entry.get());
    return refs;
}
