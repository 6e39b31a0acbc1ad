#include "eskolsim/SimEskolAnswerFiles.h"

#include "eskolsim/SimEskolEndPlateDesigns.h"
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

QDomElement studyElement(const QDomDocument &exchange)
{
    return exchange.documentElement().firstChildElement(QStringLiteral("VizarudAveRevir"));
}

QDomElement tableOfType(const QDomElement &study, const QString &type)
{
    for (QDomElement table = study.firstChildElement(kPropTable); !table.isNull();
         table = table.nextSiblingElement(kPropTable)) {
        if (table.attribute(kType) == type)
            return table;
    }
    return QDomElement();
}

QString valueOf(const QDomElement &table, const QString &name)
{
    for (QDomElement value = table.firstChildElement(); !value.isNull(); value = value.nextSiblingElement()) {
        if (value.attribute(kName) == name)
            return value.text();
    }
    return QString();
}

void appendValue(QDomDocument &document, QDomElement &parent, const QString &tag, const QString &name,
                 const QString &value, const SimEskolStudy &study)
{
    QDomElement element = document.createElement(tag);
    element.setAttribute(kName, name);
    element.appendChild(document.createTextNode(study.edits.value(name, value)));
    parent.appendChild(element);
}

// Every element below the parent that carries a name, in document order.
void collectNamedValues(const QDomElement &parent, QVector<QDomElement> &values)
{
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.hasAttribute(kName) && child.firstChildElement().isNull())
            values.append(child);
        else
            collectNamedValues(child, values);
    }
}

bool save(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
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
        appendValue(document, table, QStringLiteral("dProp"), QStringLiteral("1-1-h"), valueOf(section, QStringLiteral("h")), study);
        appendValue(document, table, QStringLiteral("dProp"), QStringLiteral("1-1-b"), valueOf(section, QStringLiteral("b")), study);
        const QString uniqueId = valueOf(section, QStringLiteral("UniqueId"));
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
        appendValue(document, table, QStringLiteral("sProp"), QStringLiteral("UniqueId"),
                    valueOf(material, QStringLiteral("UniqueId")), study);
    }
    return document.toByteArray(1);
}

QByteArray propertiesFile(const SimEskolStudy &study, const QDomElement &source)
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("VizarudAveRevir"));
    root.setAttribute(kType, study.type);
    root.setAttribute(QStringLiteral("UId"), study.name);
    root.setAttribute(kName, study.label);
    document.appendChild(root);
    QDomElement dimensions = document.createElement(kInternalDimensions);
    root.appendChild(dimensions);
    QVector<QDomElement> values;
    collectNamedValues(source.firstChildElement(kInternalDimensions), values);
    collectNamedValues(source.firstChildElement(QStringLiteral("Construction")), values);
    QStringList written;
    for (const QDomElement &value : qAsConst(values)) {
        appendValue(document, dimensions, value.tagName(), value.attribute(kName), value.text(), study);
        written << value.attribute(kName);
    }
    // The program's design of an end-plate connection: what the study did not set itself.
    for (const SimEskolDesignValue &value : endPlateDesign(study.type)) {
        if (!written.contains(value.name))
            appendValue(document, dimensions, value.tag, value.name, value.text, study);
    }
    for (QDomElement table = source.firstChildElement(kPropTable); !table.isNull();
         table = table.nextSiblingElement(kPropTable)) {
        QDomElement answer = document.importNode(table, true).toElement();
        if (!endPlateDesign(study.type).isEmpty()) {
            appendValue(document, answer, QStringLiteral("sProp"), QStringLiteral("Family"),
                        valueOf(table, QStringLiteral("LibraryTable")), study);
            appendValue(document, answer, QStringLiteral("sProp"), kName, valueOf(table, QStringLiteral("UniqueId")), study);
        }
        root.appendChild(answer);
    }
    return document.toByteArray(1);
}

QByteArray btlFile(const SimEskolStudy &study, const QString &projectName)
{
    const QString text = QStringLiteral("[GENERAL]\r\nPROJECTNAME: \"%1\"\r\nLISTNAME: \"%2\"\r\n"
                                        "[PART]\r\nSINGLEMEMBERNUMBER: 1\r\nDESIGNATION: \"%3\"\r\n")
                             .arg(projectName, study.label, study.type);
    return text.toUtf8();
}

} // namespace

bool writeStudyAnswer(const SimEskolStudy &study, const QString &projectName, const SimEskolRequest &request)
{
    QDomDocument exchange;
    exchange.setContent(study.exchange);
    const QDomElement source = studyElement(exchange);
    switch (request.command) {
    case SimEskolRequest::Command::Sections:
        return save(request.path, sectionsFile(study, source));
    case SimEskolRequest::Command::Materials:
        return save(request.path, materialsFile(study, source));
    case SimEskolRequest::Command::StudyProperties:
        return save(request.path, propertiesFile(study, source));
    case SimEskolRequest::Command::Btl:
        return save(request.path, btlFile(study, projectName));
    }
    return false;
}
