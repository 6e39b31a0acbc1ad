/*
 * Writes the answer files the simulated program produces when a study is asked for its sections,
 * materials, properties or BTL. writeStudyAnswer parses the study's stored exchange XML, takes its
 * study element and hands it to one builder per request command; each builder returns the bytes of
 * a new document, and save writes them to the requested path. Values go out through appendValue,
 * so a user edit with the same name replaces the exchange's value. For connection studies, the
 * properties builder also layers the kind's design and the given overrides, via designedConnection
 * and putDesignValue, over the exchange's values and tables.
 */
#include "eskolsim/SimEskolAnswerFiles.h"

#include "eskolsim/SimEskolConnectionDesign.h"
#include "eskolsim/SimEskolStudy.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString kName = QStringLiteral("Name");
const QString kType = QStringLiteral("Type");
const QString kPropTable = QStringLiteral("PropTable");
const QString kInternalDimensions = QStringLiteral("InternalDimensions");
// The section type of a square, which the exchange file gives by its width alone.
const QString kSquareSectionType = QStringLiteral("1");
// The section type of a round section, which the exchange file gives by its diameter alone.
const QString kRoundSectionType = QStringLiteral("2");

// The study is the first "VizarudAveRevir" child of the root; when there is none the result is a
// null element, and every lookup below then finds nothing.
QDomElement studyElement(const QDomDocument &exchange)
{
    return exchange.documentElement().firstChildElement(QStringLiteral("VizarudAveRevir"));
}

// Returns the first table whose Type matches; a null element when none does, which the builders
// take as a table to leave out.
QDomElement tableOfType(const QDomElement &study, const QString &type)
{
    for (QDomElement table = study.firstChildElement(kPropTable); !table.isNull();
         table = table.nextSiblingElement(kPropTable)) {
        if (table.attribute(kType) == type)
            return table;
    }
    return QDomElement();
}

// Searches direct children only, and the first match wins; a missing name gives an empty string,
// the same as a value with empty text.
QString valueOf(const QDomElement &table, const QString &name)
{
    for (QDomElement value = table.firstChildElement(); !value.isNull(); value = value.nextSiblingElement()) {
        if (value.attribute(kName) == name)
            return value.text();
    }
    return QString();
}

void appendElement(QDomDocument &document, QDomElement &parent, const QString &tag, const QString &name,
                   const QString &text)
{
    QDomElement element = document.createElement(tag);
    element.setAttribute(kName, name);
    element.appendChild(document.createTextNode(text));
    parent.appendChild(element);
}

void appendValue(QDomDocument &document, QDomElement &parent, const QString &tag, const QString &name,
                 const QString &value, const SimEskolStudy &study)
{
    // The edits are keyed by name alone, so an edit of "1-1-h" replaces that value in whichever
    // table it is written.
    appendElement(document, parent, tag, name, study.edits.value(name, value));
}

// Every element below the parent that carries a name, in document order.
void collectNamedValues(const QDomElement &parent, QVector<QDomElement> &values)
{
    // A named leaf, with a Name and no child elements, is collected; any other element, including
    // a named one with children, is descended into, so nested groups flatten in document order.
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.hasAttribute(kName) && child.firstChildElement().isNull())
            values.append(child);
        else
            collectNamedValues(child, values);
    }
}

bool save(const QString &path, const QByteArray &content)
{
    // The parent folder is created first, since the request may name a folder that does not exist
    // yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so an open failure, a short write or a failed
    // commit returns false and leaves any earlier file untouched.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}

QByteArray sectionsFile(const SimEskolStudy &study, const QDomElement &source)
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("WStrSection"));
    document.appendChild(root);
    const QDomElement section = tableOfType(source, QStringLiteral("Section"));
    if (!section.isNull()) {
        QDomElement table = document.createElement(kPropTable);
        table.setAttribute(kType, QStringLiteral("Section"));
        table.setAttribute(QStringLiteral("Id"), section.attribute(QStringLiteral("Id")));
        root.appendChild(table);
        // Example: SectionType "2" with d = 0.2 gives width and height 0.2; type "1" with b = 0.1
        // gives both 0.1; any other type takes b and h separately.
        const QString sectionType = valueOf(section, QStringLiteral("SectionType"));
        // A round section's width and height are both its diameter, as a square's are its width.
        const bool round = sectionType == kRoundSectionType;
        const QString width = valueOf(section, round ? QStringLiteral("d") : QStringLiteral("b"));
        const bool square = round || sectionType == kSquareSectionType;
        const QString height = square ? width : valueOf(section, QStringLiteral("h"));
        appendValue(document, table, QStringLiteral("dProp"), QStringLiteral("1-1-h"), height, study);
        appendValue(document, table, QStringLiteral("dProp"), QStringLiteral("1-1-b"), width, study);
        const QString uniqueId = valueOf(section, QStringLiteral("UniqueId"));
        // The section's UniqueId is written only when the exchange has a non-empty one.
        if (!uniqueId.isEmpty())
            appendValue(document, table, QStringLiteral("sProp"), QStringLiteral("UniqueId"), uniqueId, study);
    }
    return document.toByteArray(1);
}

QByteArray materialsFile(const SimEskolStudy &study, const QDomElement &source)
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("WStrMaterial"));
    document.appendChild(root);
    const QDomElement material = tableOfType(source, QStringLiteral("Material"));
    if (!material.isNull()) {
        QDomElement table = document.createElement(kPropTable);
        table.setAttribute(kType, QStringLiteral("Material"));
        table.setAttribute(QStringLiteral("Id"), material.attribute(QStringLiteral("Id")));
        root.appendChild(table);
        // Unlike the section's, the material's UniqueId is written even when it is empty.
        appendValue(document, table, QStringLiteral("sProp"), QStringLiteral("UniqueId"),
                    valueOf(material, QStringLiteral("UniqueId")), study);
    }
    return document.toByteArray(1);
}

// The named values of the study's InternalDimensions, then those of its Construction.
QVector<SimEskolDesignValue> studyValues(const QDomElement &source)
{
    QVector<QDomElement> elements;
    // A missing InternalDimensions or Construction is a null element, which has no children, so it
    // adds nothing.
    collectNamedValues(source.firstChildElement(kInternalDimensions), elements);
    collectNamedValues(source.firstChildElement(QStringLiteral("Construction")), elements);
    QVector<SimEskolDesignValue> values;
    for (const QDomElement &element : qAsConst(elements))
        values.append({element.tagName(), element.attribute(kName), element.text()});
    return values;
}

// A property table of a connection's result document: the exchange file's table with its library
// table as "Family" and its catalogue entry as "Name", then the design's values of that table.
QDomElement connectionTable(QDomDocument &document, const QDomElement &table, const SimEskolConnectionDesign &design)
{
    QVector<SimEskolDesignValue> values;
    for (QDomElement value = table.firstChildElement(); !value.isNull(); value = value.nextSiblingElement()) {
        QString name = value.attribute(kName);
        // The exchange's LibraryTable is written as "Family" and its UniqueId as "Name".
        if (name == QLatin1String("LibraryTable"))
            name = QStringLiteral("Family");
        else if (name == QLatin1String("UniqueId"))
            name = kName;
        values.append({value.tagName(), name, value.text()});
    }
    const QString id = table.attribute(QStringLiteral("Id"));
    for (const SimEskolDesignValue &value : design.tables) {
        // Only design values whose tag is this table's Id apply; matching ignores the tag, so a
        // design value replaces an exchange value of the same name whatever its element tag, and
        // is written as sProp.
        if (value.tag == id)
            putDesignValue(values, {QStringLiteral("sProp"), value.name, value.value}, false);
    }
    QDomElement result = document.createElement(kPropTable);
    result.setAttribute(QStringLiteral("Id"), id);
    result.setAttribute(kType, table.attribute(kType));
    for (const SimEskolDesignValue &value : qAsConst(values))
        appendElement(document, result, value.tag, value.name, value.value);
    return result;
}

QByteArray propertiesFile(const SimEskolStudy &study, const QDomElement &source, const SimEskolConnectionDesign &overrides)
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("VizarudAveRevir"));
    root.setAttribute(kType, study.type);
    root.setAttribute(QStringLiteral("UId"), study.name);
    root.setAttribute(kName, study.label);
    document.appendChild(root);
    const bool connection = isConnectionStudyType(study.type);
    const SimEskolConnectionDesign design = designedConnection(study.type, overrides);
    QVector<SimEskolDesignValue> values = studyValues(source);
    // Design dimensions apply only to connection studies; for other types the design, empty or
    // overrides only, is left unused here.
    if (connection) {
        for (const SimEskolDesignValue &value : qAsConst(design.dimensions))
            putDesignValue(values, value, false);
    }
    QDomElement dimensions = document.createElement(kInternalDimensions);
    root.appendChild(dimensions);
    // Edits are applied as each value is written, after the design, so a user edit beats a design
    // value of the same name.
    for (const SimEskolDesignValue &value : qAsConst(values))
        appendValue(document, dimensions, value.tag, value.name, value.value, study);
    for (QDomElement table = source.firstChildElement(kPropTable); !table.isNull();
         table = table.nextSiblingElement(kPropTable))
        root.appendChild(connection ? connectionTable(document, table, design) : document.importNode(table, true));
    return document.toByteArray(1);
}

QByteArray btlFile(const SimEskolStudy &study, const QString &projectName)
{
    // Lines end in CRLF; the three-argument arg fills the placeholders in one pass, so a "%1"
    // inside the project name is not substituted again.
    const QString text = QStringLiteral("[GENERAL]\r\nPROJECTNAME: \"%1\"\r\nLISTNAME: \"%2\"\r\n"
                                        "[PART]\r\nSINGLEMEMBERNUMBER: 1\r\nDESIGNATION: \"%3\"\r\n")
                             .arg(projectName, study.label, study.type);
    return text.toUtf8();
}

} // namespace

bool writeStudyAnswer(const SimEskolStudy &study, const QString &projectName, const SimEskolRequest &request,
                      const SimEskolConnectionDesign &overrides)
{
    QDomDocument exchange;
    // When the exchange text does not parse, the document stays empty and source is null, so the
    // answers carry only what does not come from the exchange.
    exchange.setContent(study.exchange);
    const QDomElement source = studyElement(exchange);
    switch (request.command) {
    case SimEskolRequest::Command::Sections:
        return save(request.path, sectionsFile(study, source));
    case SimEskolRequest::Command::Materials:
        return save(request.path, materialsFile(study, source));
    case SimEskolRequest::Command::StudyProperties:
        return save(request.path, propertiesFile(study, source, overrides));
    case SimEskolRequest::Command::Btl:
        return save(request.path, btlFile(study, projectName));
    }
    // Reached for a command outside the four cases: no file is written.
    return false;
}
