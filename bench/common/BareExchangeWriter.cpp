/*
 * Serializes a study's geometry straight to XML: an ExpressBoxProject root holding one study
 * element, then its vertices in metres, edges naming their two vertex ids, members listing their
 * edges with a sense, and two map sets that tie members to property tables and supported vertices
 * to support tables. Nothing is written in place: QSaveFile keeps the output in a temporary file
 * until commit.
 */
#include "common/BareExchangeWriter.h"

#include "eskol/EskolBoxStudy.h"
#include "model/Edge.h"
#include "model/Member.h"
#include "model/PropTable.h"
#include "model/SupportTable.h"
#include "model/Vertex.h"

#include <QSaveFile>
#include <QXmlStreamWriter>

#include <cmath>

namespace {

// Host coordinates are millimetres and the file takes metres. Magnitudes up to 1e-5 m print as "0"
// so round-off does not show: 0.004 mm gives 4e-6 and so "0", while 1234.5 mm gives "1.2345", with
// up to 10 significant digits.
QString metres(double millimetres)
{
    const double value = millimetres * 0.001;
    return std::abs(value) <= 1e-5 ? QStringLiteral("0") : QString::number(value, 'g', 10);
}

// Writes <tag Type="type">id</tag>, leaving the Type attribute out when type is empty.
void writeReference(QXmlStreamWriter &w, const QString &tag, const QString &type, qint64 id)
{
    w.writeStartElement(tag);
    if (!type.isEmpty())
        w.writeAttribute(QStringLiteral("Type"), type);
    w.writeCharacters(QString::number(id));
    w.writeEndElement();
}

} // namespace

bool writeBareExchangeFile(const EskolBoxStudy &study, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter w(&file);
    w.setCodec("ISO-8859-1");
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(1);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("ExpressBoxProject"));
    w.writeAttribute(QStringLiteral("Name"), QStringLiteral("Frame"));
    w.writeAttribute(QStringLiteral("Version"), QStringLiteral("6.0"));
    w.writeStartElement(QStringLiteral("VizarudAveRevir"));
    w.writeAttribute(QStringLiteral("Name"), study.label());
    w.writeAttribute(QStringLiteral("Type"), study.typeName());
    w.writeAttribute(QStringLiteral("UId"), study.uId());
    for (const Vertex *v : study.vertices()) {
        w.writeStartElement(QStringLiteral("Vertex"));
        w.writeAttribute(QStringLiteral("Id"), QString::number(v->getId()));
        w.writeTextElement(QStringLiteral("x"), metres(v->x()));
        w.writeTextElement(QStringLiteral("y"), metres(v->y()));
        w.writeTextElement(QStringLiteral("z"), metres(v->z()));
        w.writeEndElement();
    }
    for (const Edge *e : study.edges()) {
        w.writeStartElement(QStringLiteral("Edge"));
        w.writeAttribute(QStringLiteral("Type"), QStringLiteral("Line"));
        w.writeAttribute(QStringLiteral("Id"), QString::number(e->getId()));
        // Each edge gets exactly two vertex references, in the order getVertex(0), getVertex(1).
        writeReference(w, QStringLiteral("IdVertex"), QString(), e->getVertex(0)->getId());
        writeReference(w, QStringLiteral("IdVertex"), QString(), e->getVertex(1)->getId());
        w.writeEndElement();
    }
    for (const Member *m : study.members()) {
        w.writeStartElement(QStringLiteral("Member"));
        w.writeAttribute(QStringLiteral("Id"), QString::number(m->getElementId()));
        w.writeAttribute(QStringLiteral("Name"), m->name());
        w.writeAttribute(QStringLiteral("Color"), QString::number(m->color()));
        for (const EdgeRef &ref : m->getEdges()) {
            w.writeStartElement(QStringLiteral("IdEdge"));
            // Sense is "1" for a true ref.sense and "-1" for a false one.
            w.writeAttribute(QStringLiteral("Sense"), ref.sense ? QStringLiteral("1") : QStringLiteral("-1"));
            w.writeCharacters(QString::number(ref.edge->getId()));
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeStartElement(QStringLiteral("PropMapSet"));
    w.writeAttribute(QStringLiteral("Id"), QStringLiteral("1"));
    w.writeAttribute(QStringLiteral("Name"), QStringLiteral("P - 1"));
    for (const Member *m : study.members()) {
        w.writeStartElement(QStringLiteral("Map"));
        // Member ids come from getElementId and are widened to qint64 for the reference.
        writeReference(w, QStringLiteral("IdObject"), QStringLiteral("Member"), qint64(m->getElementId()));
        for (const PropTable *table : m->tables())
            writeReference(w, QStringLiteral("IdTable"), QString(), table->id());
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("BCMapSet"));
    w.writeAttribute(QStringLiteral("Id"), QStringLiteral("1"));
    w.writeAttribute(QStringLiteral("Name"), QStringLiteral("BC - 1"));
    for (const Vertex *v : study.vertices()) {
        // Only vertices with at least one support get a Map; the others are left out of BCMapSet.
        if (v->getSupports().isEmpty())
            continue;
        w.writeStartElement(QStringLiteral("Map"));
        writeReference(w, QStringLiteral("IdObject"), QStringLiteral("Vertex"), v->getId());
        for (const SupportTable *table : v->getSupports())
            writeReference(w, QStringLiteral("IdTable"), QString(), table->id());
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    // Fails on any writer error or failed commit; when the writer has erred, commit is never
    // called, so the temporary file is discarded instead of replacing path.
    return !w.hasError() && file.commit();
}

