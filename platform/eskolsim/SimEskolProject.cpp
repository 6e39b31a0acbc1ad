/*
 * Reads the project XML with QDom and writes it with QXmlStreamWriter. open parses each Study
 * element into a SimEskolStudy, and document serialises the studies back. save and
 * writeWorkingCopy put that document into files through QSaveFile. Working data is held as a flat
 * list of path and value pairs: it is folded into a DataNode tree when written and unfolded by
 * readWorkingData when read. Studies are found, replaced and removed by name.
 */
#include "eskolsim/SimEskolProject.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace {

const QString kRoot = QStringLiteral("EskolProject");
const QString kProject = QStringLiteral("Project");
const QString kStudy = QStringLiteral("Study");
const QString kExchange = QStringLiteral("Exchange");
const QString kData = QStringLiteral("Data");

// The working data of a study as a tree of elements below "Data": the parts of a value's path
// name the elements, values whose paths begin alike share those elements.
struct DataNode
{
    QString name;
    QString text;
    QVector<DataNode> children;

    // Consumes one path part per depth, reusing a child of the same name or appending one, and
    // stores the value at the last part; "A/B" then "A/C" give one A with children B and C, and a
    // repeated path overwrites the earlier text.
    void insert(const QStringList &path, int depth, const QString &value)
    {
        // A name made only of slashes splits to nothing and sets the text of "Data" itself.
        if (depth == path.size()) {
            text = value;
            return;
        }
        for (DataNode &child : children) {
            if (child.name == path.at(depth))
                return child.insert(path, depth + 1, value);
        }
        children.append(DataNode{path.at(depth), QString(), {}});
        children.last().insert(path, depth + 1, value);
    }

    void write(QXmlStreamWriter &writer) const
    {
        writer.writeStartElement(name);
        // Only leaves carry text, so a node that got a value and later children loses that value
        // on output.
        if (children.isEmpty())
            writer.writeCharacters(text);
        for (const DataNode &child : children)
            child.write(writer);
        writer.writeEndElement();
    }
};

void writeWorkingData(QXmlStreamWriter &writer, const QVector<SimEskolDesignValue> &values)
{
    // A study without working data gets no Data element at all.
    if (values.isEmpty())
        return;
    DataNode data{kData, QString(), {}};
    for (const SimEskolDesignValue &value : values)
        data.insert(value.name.split(QLatin1Char('/'), Qt::SkipEmptyParts), 0, value.value);
    data.write(writer);
}

void readWorkingData(const QDomElement &element, const QString &path, QVector<SimEskolDesignValue> &values)
{
    // An element with no child elements is a leaf: its path and text become one value, so writing
    // "A/B" and "A/C" and reading them back gives those same paths.
    if (element.firstChildElement().isNull()) {
        values.append({QString(), path, element.text()});
        return;
    }
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        readWorkingData(child, path + QLatin1Char('/') + child.tagName(), values);
}

// Major and minor of a version text, compared as numbers.
bool isOlderThan(const QString &version, const QString &reference)
{
    const QStringList mine = version.split(QLatin1Char('.'));
    const QStringList theirs = reference.split(QLatin1Char('.'));
    // Only the first two parts count: "6.2.9" is older than "6.3", "6.3.5" is not, and a missing
    // or non-numeric part reads as 0, so an absent Version attribute is older.
    for (int i = 0; i < 2; ++i) {
        const int a = mine.value(i).toInt();
        const int b = theirs.value(i).toInt();
        if (a != b)
            return a < b;
    }
    return false;
}

SimEskolStudy studyFromElement(const QDomElement &element)
{
    SimEskolStudy study;
    study.type = element.attribute(QStringLiteral("Id"));
    study.name = element.attribute(QStringLiteral("UId"));
    study.label = element.attribute(QStringLiteral("Name"));
    study.layoutId = element.attribute(QStringLiteral("LayoutId"));
    study.id = element.attribute(QStringLiteral("StudyId"));
    // A missing Exchange element gives empty text and so an empty byte array.
    study.exchange = QByteArray::fromBase64(element.firstChildElement(kExchange).text().toLatin1());
    const QDomElement data = element.firstChildElement(kData);
    for (QDomElement child = data.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        readWorkingData(child, child.tagName(), study.workingData);
    return study;
}

} // namespace

const QString SimEskolProject::formatVersion = QStringLiteral("6.3");

QString SimEskolProject::name() const
{
    return m_file.isEmpty() ? QString() : QFileInfo(m_file).completeBaseName();
}

SimEskolProject::Open SimEskolProject::open(const QString &file)
{
    // The result is built in a copy and assigned only at the end, so a refused file leaves the
    // current project untouched.
    SimEskolProject opened;
    opened.m_file = file;
    QFileInfo info(file);
    // A missing file is not an error: the copy keeps only the file name, with no studies and both
    // flags false.
    if (info.exists()) {
        QFile input(file);
        QDomDocument document;
        if (!input.open(QIODevice::ReadOnly) || !document.setContent(&input)
            || document.documentElement().tagName() != kRoot)
            return Open::Refused;
        const QDomElement root = document.documentElement();
        for (QDomElement study = root.firstChildElement(kProject).firstChildElement(kStudy); !study.isNull();
             study = study.nextSiblingElement(kStudy))
            opened.m_studies.append(studyFromElement(study));
        opened.m_needsNewName = isOlderThan(root.attribute(QStringLiteral("Version")), formatVersion);
        // Read-only by its attribute, whoever runs the program.
        opened.m_readOnly = !(info.permissions() & QFileDevice::WriteOwner);
    }
    *this = opened;
    // ReadOnly is reported ahead of NeedsNewName when both hold.
    if (m_readOnly)
        return Open::ReadOnly;
    return m_needsNewName ? Open::NeedsNewName : Open::Opened;
}

bool SimEskolProject::save(const QString &file)
{
    // QSaveFile replaces the target only on a successful commit, so a failed save keeps the old
    // file, m_file and flag.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile output(file);
    if (!output.open(QIODevice::WriteOnly) || output.write(document(true)) < 0 || !output.commit())
        return false;
    // The file now holds formatVersion, so the new-name requirement is met whatever name was used.
    m_file = file;
    m_needsNewName = false;
    return true;
}

SimEskolStudy *SimEskolProject::study(const QString &name)
{
    // The first study of that name is returned; the pointer points into m_studies and goes stale
    // after any later append or removal.
    for (SimEskolStudy &study : m_studies) {
        if (study.name == name)
            return &study;
    }
    return nullptr;
}

void SimEskolProject::putStudy(const SimEskolStudy &study)
{
    if (SimEskolStudy *existing = this->study(study.name))
        *existing = study;
    else
        m_studies.append(study);
}

bool SimEskolProject::removeStudy(const QString &name)
{
    // Only the first study of that name is removed.
    for (int i = 0; i < m_studies.size(); ++i) {
        if (m_studies.at(i).name == name) {
            m_studies.remove(i);
            return true;
        }
    }
    return false;
}

QString SimEskolProject::writeWorkingCopy(const QString &userFolder, const QString &session) const
{
    const QString projectName = name();
    if (projectName.isEmpty() || userFolder.isEmpty())
        return QString();
    // For user folder U, session S and file "a.b.xml", the name is the complete base name "a.b"
    // and the copy goes to U/S/a.b/a.b.ixa.
    const QString folder = userFolder + QLatin1Char('/') + session + QLatin1Char('/') + projectName;
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + projectName + QStringLiteral(".ixa");
    QSaveFile output(path);
    if (!output.open(QIODevice::WriteOnly) || output.write(document(false)) < 0 || !output.commit())
        return QString();
    return path;
}

QByteArray SimEskolProject::document(bool withExchange) const
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(kRoot);
    writer.writeAttribute(QStringLiteral("Name"), name());
    writer.writeAttribute(QStringLiteral("Version"), formatVersion);
    writer.writeStartElement(kProject);
    writer.writeAttribute(QStringLiteral("Name"), name());
    for (const SimEskolStudy &study : m_studies) {
        writer.writeStartElement(kStudy);
        writer.writeAttribute(QStringLiteral("Id"), study.type);
        writer.writeAttribute(QStringLiteral("UId"), study.name);
        writer.writeAttribute(QStringLiteral("Name"), study.label);
        writer.writeAttribute(QStringLiteral("StudyId"), study.id);
        if (!study.layoutId.isEmpty())
            writer.writeAttribute(QStringLiteral("LayoutId"), study.layoutId);
        // The layout id is also written as the Study's text, ahead of its child elements.
        writer.writeCharacters(study.layoutId);
        writeWorkingData(writer, study.workingData);
        // Only the project file carries the exchange bytes; the working copy passes false and
        // leaves them out.
        if (withExchange)
            writer.writeTextElement(kExchange, QString::fromLatin1(study.exchange.toBase64()));
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    return bytes;
}
