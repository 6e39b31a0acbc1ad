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

const Material *findByUserName(const MaterialList &entries, const QString &name)
{
    for (const auto &entry : entries) {
        if (entry->userName() == name)
            return entry.get();
    }
    return nullptr;
}

const Material *findByGrade(const MaterialList &entries, const QString &grade)
{
    for (const auto &entry : entries) {
        if (entry->uniqueId() == grade)
            return entry.get();
    }
    return nullptr;
}

} // namespace

int libraryTableCode(const QString &name)
{
    return libraryTableNames.indexOf(name) + 1;
}

QString libraryTableName(int code)
{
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
    if (m_serviceClass != 0)
        writeIntProp(document, table, xmlServiceClass, m_serviceClass);
    // A humidity that is no number (a library file may hold "nan") is left out like a missing one.
    if (m_initialHumidity != 0.0 && std::isfinite(m_initialHumidity))
        writeDoubleProp(document, table, xmlInitialHumidity, m_initialHumidity);
    writeStringProp(document, table, xmlDefinitionType, m_manual ? definitionManual : definitionLibrary);
    writeStringProp(document, table, xmlMaterialType, materialTypeName(m_materialType));
    writeStringProp(document, table, xmlUniqueId, writtenGrade());
    writeStringProp(document, table, xmlUserName, m_userName);
    return true;
}

bool Material::writeReference(XmlDocument &document, XmlElement &parent)
{
    appendIdTable(document, parent);
    return true;
}

void Material::readFromHost(ISyAPI3DControllerFactory *factory, SyElementId element)
{
    m_userName = elementMaterialName(factory, element);
    ISyAPI3DMaterialController *materials = factory->getMaterialController();
    const SyMaterialId material = materials->getMaterialId(hostChars(m_userName));
    m_uniqueId = material != 0 ? hostText(materials->getMaterialCode(material)) : QString();
    const ISyAPI3DElementType *type = factory->getAttributeController()->getElementType(element);
    if (!type || !type->isProfile())
        return;
    if (m_kind == 1) {
        m_materialType = Wood;
        m_uniqueId = m_defaultGrade;
    } else if (m_kind == 0) {
        m_materialType = Steel;
    }
}

PropTable *Material::findEqual(QVector<PropTable *> tables)
{
    return findEqualTable<Material>(tables, [this](const Material &other) {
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
    m_exported = entry.m_exported;
    m_bound = true;
}

void Material::bindToLibrary(const MaterialList &entries, int mode)
{
    const bool byCode = mode == MaterialLinkMode::byCode || mode == MaterialLinkMode::byCodeThenMap;
    const bool byMap = mode == MaterialLinkMode::byMap || mode == MaterialLinkMode::byCodeThenMap;
    if (byCode && !m_uniqueId.isEmpty()) {
        if (const Material *entry = findByUserName(entries, m_uniqueId)) {
            bindTo(*entry, false);
            return;
        }
    }
    if (byMap) {
        if (const Material *entry = findByUserName(entries, m_userName)) {
            bindTo(*entry, true);
            return;
        }
    }
    if (!m_defaultGrade.isEmpty()) {
        if (const Material *entry = findByGrade(entries, m_defaultGrade))
            bindTo(*entry, true);
    }
}
