#pragma once

// The base of every study handed to the analysis program. A study owns the
// analysis model it builds from the host selection and numbers it afresh.

#include "syapi3d/SyAPI3D.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

#include <memory>

class AttributeTable;
class Edge;
class EskolBoxProject;
class Envelop;
class Face;
class LoadCase;
class LoadMapSet;
class LoadTable;
class Member;
class PropTable;
class SupportTable;
class Vertex;
class VLFacet3D;

class EskolBoxStudy : public QObject
{
    Q_OBJECT

public:
    EskolBoxStudy(EskolBoxProject *project, int type, quint64 id, const QString &label,
                  const QString &version, const QString &uId, const QString &layoutId);
    ~EskolBoxStudy() override;

    // The host factory a study takes when it is constructed (model/HostControllers.h); the
    // session hands it over.
    static void setSessionHostFactory(ISyAPI3DControllerFactory *factory);

    int type() const { return m_type; }
    quint64 id() const { return m_id; }
    QString label() const { return m_label; }
    QString version() const { return m_version; }
    QString uId() const { return m_uId; }
    QString layoutId() const { return m_layoutId; }
    EskolBoxProject *project() const { return m_project; }

    // Registries: the study takes the new table and answers the table it keeps, a kept one
    // of equal content (the new one is then dropped) or else the new one. Callers go on with
    // the answer.
    PropTable *addPropTable(std::unique_ptr<PropTable> table, SyElementId element);
    AttributeTable *addAttributeTable(std::unique_ptr<AttributeTable> table);
    SupportTable *addSupportTableFromHost(std::unique_ptr<SupportTable> table, SyElementId element);
    SupportTable *addDefaultSupportTable(std::unique_ptr<SupportTable> table);

    const QList<Member *> &members() const { return m_members; }
    const QList<Vertex *> &vertices() const { return m_vertices; }
    const QVector<Edge *> &edges() const { return m_edges; }
    const QVector<PropTable *> &propTables() const { return m_propTables; }
    const QVector<AttributeTable *> &attributeTables() const { return m_attributeTables; }
    const QVector<SupportTable *> &supportTables() const { return m_supportTables; }
    const QVector<LoadTable *> &loadTables() const { return m_loadTables; }
    const QVector<LoadMapSet *> &loadMapSets() const { return m_loadMapSets; }
    const QVector<LoadCase *> &loadCases() const { return m_loadCases; }
    const QList<Face *> &faces() const { return m_faces; }
    const QList<Envelop *> &envelops() const { return m_envelops; }

protected:
    EskolBoxProject *m_project;
    int m_type;
    QString m_label;
    QString m_version;
    quint64 m_id;
    QString m_uId;
    QString m_idSuffix;
    QString m_hostKey;
    QString m_layoutId;
    bool m_steelProfileUnknown = false;
    bool m_connectFlag = false;
    ISyAPI3DElementIDList *m_selection = nullptr;

    QList<Member *> m_members;
    QList<Vertex *> m_pendingSupportVertices;
    QList<Vertex *> m_vertices;
    QVector<Edge *> m_edges;
    QVector<PropTable *> m_propTables;
    QVector<AttributeTable *> m_attributeTables;
    // Load tables (general properties and self weight), one load map set per basic
    // case, and the load cases (basic cases and combination sets), in creation order.
    QVector<LoadTable *> m_loadTables;
    QVector<LoadMapSet *> m_loadMapSets;
    QVector<LoadCase *> m_loadCases;
    QVector<SupportTable *> m_supportTables;
    ISyAPI3DElementIDList *m_studyElements = nullptr;
    // Faces and envelopes, and the facets the envelopes are built on.
    QList<Face *> m_faces;
    QList<Envelop *> m_envelops;
    QList<VLFacet3D *> m_envelopFacets;
};
