#pragma once

#include "model/PropTable.h"

#include <QString>
#include <QVector>

#include <memory>
#include <vector>

class Material;

// A list of materials that owns its entries.
using MaterialList = std::vector<std::unique_ptr<Material>>;
// A list of materials that borrows its entries.
using MaterialRefs = QVector<Material *>;

// The entries of an owning list, borrowed.
MaterialRefs materialRefs(const MaterialList &list);

// How a study material finds its library grade: by the host's material code, by the
// Sylvor-to-Eskol map, or by the code and then the map.
namespace MaterialLinkMode {
constexpr int byCode = 0;
constexpr int byMap = 1;
constexpr int byCodeThenMap = 2;
} // namespace MaterialLinkMode

// The material of a study's members under the grade the analysis program knows ("C24"), and
// also an entry of the material library (a grade, or an entry of the material map).
class Material : public PropTable
{
public:
    enum Type { NoType = 0, Wood = 1, Steel = 2, Concrete = 3 };

    // kind: 0 for frame studies and library entries, 1 for express studies. An empty uniqueId
    // stands for the default grade.
    Material(const QString &userName, const QString &uniqueId, const QString &defaultGrade, int kind);
    ~Material() override;

    bool writeXml(XmlDocument &document, XmlElement &parent) override;
    bool writeReference(XmlDocument &document, XmlElement &parent) override;
    // The element's material name and the code the host keeps for it; a profile is steel in a
    // frame study, wood of the default grade in an express study.
    void readFromHost(ISyAPI3DControllerFactory *factory, SyElementId element) override;
    // The first material with the same grade, name, definition, type and library table.
    PropTable *findEqual(QVector<PropTable *> tables) override;

    // Takes the library values of the entry that the link mode finds (by grade, by name, else
    // the default grade); a material that finds none keeps its own.
    void bindToLibrary(const MaterialList &entries, int mode);
    void bindToLibrary(const MaterialRefs &entries, int mode);

    // The library values of another entry: library, table, definition, type, service class and
    // humidity.
    void copyLibraryValues(const Material &from);

    const QString &userName() const { return m_userName; }
    void setUserName(const QString &name) { m_userName = name; }
    const QString &uniqueId() const { return m_uniqueId; }
    void setUniqueId(const QString &grade) { m_uniqueId = grade; }
    bool isExported() const { return m_exported; }
    void setExported(bool exported) { m_exported = exported; }
    const QString &libraryName() const { return m_libraryName; }
    void setLibraryName(const QString &name) { m_libraryName = name; }
    int libraryTable() const { return m_libraryTable; }
    void setLibraryTable(int code) { m_libraryTable = code; }
    bool isManual() const { return m_manual; }
    void setManual(bool manual) { m_manual = manual; }
    int materialType() const { return m_materialType; }
    void setMaterialType(int type) { m_materialType = type; }
    int kind() const { return m_kind; }
    int serviceClass() const { return m_serviceClass; }
    void setServiceClass(int serviceClass) { m_serviceClass = serviceClass; }
    double initialHumidity() const { return m_initialHumidity; }
    void setInitialHumidity(double humidity) { m_initialHumidity = humidity; }
    bool isBound() const { return m_bound; }
    void setBound(bool bound) { m_bound = bound; }
    const QString &defaultGrade() const { return m_defaultGrade; }
    // The grade written: uniqueId, or the default grade when it is empty.
    QString writtenGrade() const;

private:
    void bindTo(const Material &entry, bool withGrade);

    QString m_userName;
    QString m_uniqueId;
    bool m_exported = true;
    QString m_libraryName;
    int m_libraryTable = 1;
    bool m_manual = false;
    int m_materialType = Wood;
    int m_kind;
    int m_serviceClass = 2;
    double m_initialHumidity = 0.12;
    bool m_bound = false;
    QString m_defaultGrade;
};

// The code 1 to 16 of a library table name, 0 for any other text; and back ("GENERIC" for 0
// or an unknown code).
int libraryTableCode(const QString &name);
QString libraryTableName(int code);

// "Wood", "Steel", "Concrete" to 1, 2, 3, any other text 0; and back ("GENERIC" for others).
int materialTypeCode(const QString &name);
QString materialTypeName(int type);
