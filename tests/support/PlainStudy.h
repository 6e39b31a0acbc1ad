// The smallest concrete study: what every study kind must give, answered as the express and
// connection studies do (nothing to read, nothing written). Tests build models in it.
#pragma once

#include "eskol/EskolBoxStudy.h"

class PlainStudy : public EskolBoxStudy
{
public:
    PlainStudy(EskolBoxProject *project, int type, quint64 id, const QString &label = QString(),
               const QString &version = QString(), const QString &uId = QString(),
               const QString &layoutId = QString());

    bool updateStudy(bool *cancelled) override;
    bool createDefaultLoads() override { return true; }
    QString applyConnectionDocument(XmlDocument &, bool) override { return QString(); }
    QString readStudyXProperties(const QString &) override { return QString(); }
    void importBtl(const QString &) override {}
    bool writeExtraProps(XmlDocument &, XmlElement &) override { return true; }
    bool writeAttributeTables(XmlDocument &, XmlElement &) override { return true; }

    // What updateStudy answers.
    bool updated = true;

    // The model's lists, for tests that build a model by hand (the study owns what is added).
    QList<Member *> &memberList() { return m_members; }
    QVector<PropTable *> &propTableList() { return m_propTables; }
    QList<Vertex *> &vertexList() { return m_vertices; }
    QVector<Edge *> &edgeList() { return m_edges; }
    QList<Face *> &faceList() { return m_faces; }
    QList<Envelop *> &envelopList() { return m_envelops; }
};
