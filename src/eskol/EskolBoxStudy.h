#pragma once

// The base of every study handed to the analysis program. A study owns the analysis model it
// builds from the host selection and numbers it afresh; its virtual operations are what the
// study road calls, in a fixed order, for every kind of study.

#include "catalogue/SteelSectionCatalogue.h"
#include "model/Material.h"
#include "model/VertexIndex.h"
#include "syapi3d/SyAPI3D.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <optional>

class AttributeTable;
class Configuration;
class CTranslate;
class DataProject;
class Edge;
class EskolBoxProject;
class Envelop;
class Face;
class LoadCase;
class LoadMapSet;
class LoadTable;
struct LoadCaseDefinition;
class Member;
class MemberNodeHolders;
class PropTable;
class XmlDocument;
class XmlElement;
class XmlNode;
class QProgressBar;
class QTextEdit;
class SupportTable;
class Vertex;
class VertexIndex;
class VLFacet3D;
class ElementBoxIndex;

class EskolBoxStudy : public QObject
{
    Q_OBJECT

public:
    // The study-kind numbers the connection studies read.
    enum StudyKind { ElementStudyKind = 1, FrameStudyKind = 3 };

    // The uId argument is replaced: a study's UId starts as its type name, "_" and the id.
    // The project may be null (the host factory then comes from setSessionHostFactory).
    EskolBoxStudy(EskolBoxProject *project, int type, quint64 id, const QString &label,
                  const QString &version, const QString &uId, const QString &layoutId);
    ~EskolBoxStudy() override;

    // The host factory a study without a project takes when it is constructed.
    static void setSessionHostFactory(ISyAPI3DControllerFactory *factory);

    // ---- What the study road calls, in slot order ------------------------------------------
    // Reads the selection and builds the model; false stops the road.
    virtual bool updateStudy(bool *cancelled) = 0;
    // The load-map sets of the built-in load scheme.
    virtual bool createDefaultLoads() = 0;
    // A basic case per load-map set, then the combinations of the project's code (Eurocode or
    // Swiss), in the order the analysis program lists them. True.
    virtual bool createLoadCases();
    // Load-map sets and load cases from a load-case init file. False, with nothing added, when
    // the path is empty or the file cannot be read, is not well-formed or does not start with
    // its definitions; the road then falls back on the built-in scheme.
    virtual bool importLoadCases(const QString &file, double angle);
    // A connection study's stored parts; the base has none (false).
    virtual bool restoreFromHost();
    // Applies a stored or returned connection document; may answer "REDO_ASS".
    virtual QString applyConnectionDocument(XmlDocument &document, bool redo) = 0;
    // The study properties the analysis program wrote.
    virtual QString readStudyXProperties(const QString &file) = 0;
    virtual void importBtl(const QString &file) = 0;
    // Draws the model back into the host; the base does nothing (true).
    virtual bool updateHostModel();
    // True when an active member is bent.
    virtual bool hasBrokenFibres();
    // True when an active member holds elements it could not be connected to.
    virtual bool hasUnconnectedMembers();
    // The parts of the exchange file, in the order writeStudy calls them. The base writes the
    // model, its tables, maps and load cases; each writer answers true.
    virtual bool writeExtraProps(XmlDocument &document, XmlElement &parent) = 0;
    virtual bool writeBodyConstructionStudy(XmlDocument &document, XmlElement &parent);
    virtual bool writePropTables(XmlDocument &document, XmlElement &parent);
    virtual bool writeBCTables(XmlDocument &document, XmlElement &parent);
    virtual bool writeLoadTables(XmlDocument &document, XmlElement &parent);
    virtual bool writeAttributeTables(XmlDocument &document, XmlElement &parent) = 0;
    virtual bool writePropMapSet(XmlDocument &document, XmlNode &parent);
    virtual bool writeBCMapSet(XmlDocument &document, XmlNode &parent);
    virtual bool writeLoadMapSets(XmlDocument &document, XmlElement &parent);
    virtual bool writeAttributeMapSet(XmlDocument &document, XmlNode &parent);
    virtual bool writeLoadCases(XmlDocument &document, XmlElement &parent);
    // Label, id and UId from the names, groups and ids of the study's host elements.
    virtual void buildStudyLabel(const ISyAPI3DElementIDList *elements);
    // Adds the UId to each element's study attribute; the number of elements of the list.
    virtual int tagHostElements(const ISyAPI3DElementIDList *elements);
    // A point of the model in the study's plane; the base copies it unchanged.
    virtual HostXYZ toStudyPlane(HostXYZ &out, const HostXYZ &point, bool isDirection);
    // The model is built in a vertical plane: its second coordinate is the height. The base
    // answers false.
    virtual bool usesVerticalPlane() const;
    // The steel connection studies (types 28 to 34).
    virtual bool isSteelConnection() const;

    // ---- Exchange file and loads ---------------------------------------------------------
    // Appends the study's VizarudAveRevir element to the parent and lets the eleven writers
    // fill it in order. True.
    bool writeStudy(XmlDocument &document, XmlElement &parent);
    // A load-map set of the built-in scheme (the self-weight table first for nature 0, then the
    // general load table); the angle is the plane angle of a 2D study, 0 otherwise.
    LoadMapSet *addLoadMap(int nature, int category, int variant, double angle);
    // A load-map set of an init file's basic case, its general load table copied from it.
    LoadMapSet *addLoadMapFromDefinition(const LoadCaseDefinition &definition, double angle);
    // The snow sets (category by the host altitude) and, when asked, the exceptional-snow sets,
    // each with its two redistribution variants when asked.
    void addSnowLoadMaps(bool redistribution, bool exceptionalSnow);
    // The climatic sets of a frame's built-in scheme: the snow sets of the project, the two wind
    // sets and, when the project asks for it, the seismic set.
    void addClimaticLoadMaps(const DataProject &data);
    // The project data of the study's session; null without one.
    DataProject *dataProject() const;

    // ---- Identity -----------------------------------------------------------------------
    int type() const { return m_type; }
    QString typeName() const;
    quint64 id() const { return m_id; }
    QString idSuffix() const { return m_idSuffix; }
    QString label() const { return m_label; }
    QString version() const { return m_version; }
    QString uId() const { return m_uId; }
    QString hostKey() const { return m_hostKey; }
    QString layoutId() const { return m_layoutId; }
    int studyKind() const { return m_studyKind; }
    bool steelProfileUnknown() const { return m_steelProfileUnknown; }
    bool connectFlag() const { return m_connectFlag; }
    EskolBoxProject *project() const { return m_project; }
    // The settings of the study's session (the settings singleton without a session).
    Configuration *configuration() const;

    // The label made file-name safe (each of < > " : / \ | ? * & becomes "_").
    void setLabel(const QString &label);
    void setUId(const QString &uId) { m_uId = uId; }
    void setHostKey(const QString &key) { m_hostKey = key; }
    // "_" and the number.
    void setIdSuffix(uint number);
    void setConnectFlag(bool redo) { m_connectFlag = redo; }

    bool isSingleElementExpress() const { return m_type >= 2 && m_type <= 7; }
    bool isTrussExpress() const { return m_type >= 8 && m_type <= 13; }
    bool hasConnectionProperties() const { return m_type == 21 || m_type == 26 || m_type == 27; }

    // tagHostElements with the study's own elements.
    int tagStudyElements();
    // The connection document kept in the host project under the host key + "_File".
    virtual QString readStoredDocument() const;

    // Where the study's status texts and progress go; the session sets both.
    void setLogView(QTextEdit *view) { m_logView = view; }
    QTextEdit *logView() const { return m_logView; }
    void setProgressBar(QProgressBar *bar) { m_progressBar = bar; }
    QProgressBar *progressBar() const { return m_progressBar; }

    // ---- Tables ------------------------------------------------------------------------
    // Registries: the study takes the new table and answers the table it keeps, a kept one
    // of equal content (the new one is then dropped) or else the new one. Callers go on with
    // the answer.
    PropTable *addPropTable(std::unique_ptr<PropTable> table, SyElementId element);
    AttributeTable *addAttributeTable(std::unique_ptr<AttributeTable> table);
    SupportTable *addSupportTableFromHost(std::unique_ptr<SupportTable> table, SyElementId element);
    SupportTable *addDefaultSupportTable(std::unique_ptr<SupportTable> table);

    // Binds every material table to the library with the link mode; true.
    bool setMaterials(const MaterialList &library, int mode);
    // Resolves every library-profile section against the catalogue; the first one that does not
    // resolve marks the study (steelProfileUnknown). True.
    bool setSteelSections(const SteelSectionList &catalogue);

    // ---- Members, nodes and supports from the selection (EskolBoxStudyMembers.cpp) ---------
    // Members, supports and connector links of the elements; true when a member exists.
    bool createPieces(const ISyAPI3DElementIDList *elements);
    Member *createStraightMember(SyElementId element);
    // Null (and a straight member made) when the element has no section break points.
    Member *createVariableMember(SyElementId element);
    // True when the support's tables went onto an existing node; else the node is pending.
    bool createSupport(SyElementId element);
    // The members touching the connector and the selected parts chained to it become contacts
    // of each other; true when at least two were linked. Without a kept selection (elements
    // picked by hand) the connector's group is empty and nothing is linked.
    bool linkMembersAroundElement(SyElementId element);
    // The bent-member steps the simplification loop calls: true when a member was
    // straightened, respectively a node was inserted.
    virtual bool straightenBentMembers();
    bool checkMemberAlignment();
    virtual bool intersectBentMembers();
    // Unlinks the node from every member, face, envelope and the pending list, then deletes it;
    // nothing when the study's node list does not hold it.
    void removeVertex(Vertex *vertex);
    Member *createLinkMember(int number, Vertex *a, Vertex *b, const HostXYZ &xAxis,
                             const HostXYZ &yAxis, const HostXYZ &zAxis);
    bool allSectionsAreIHProfiles();

    // ---- Supports and wireframe (EskolBoxStudySupports.cpp, EskolBoxStudyWireframe.cpp) ----
    void attachSupportsToMembers();
    void snapFacesToMemberNodes();
    void attachSupportsToEnvelops();
    void attachRemainingSupports();
    void createArcCentres(Member *member);
    void buildWireframe();

    // ---- Contact searches (EskolBoxStudyContacts.cpp) -------------------------------------
    QList<Member *> membersInContactWith(SyElementId element);
    // New host lists.
    ISyAPI3DElementIDList *elementsTouching(SyElementId element, const ISyAPI3DElementIDList *list);
    ISyAPI3DElementIDList *connectedElementGroup(SyElementId element, const ISyAPI3DElementIDList *list);

    // ---- Nodes --------------------------------------------------------------------------
    // The first node of the study near the point (findVertexNear over the node list), through
    // the study's node index.
    Vertex *findVertex(const HostXYZ &point, double tolerance);
    // That node, or a new one at the point appended to the study's nodes.
    Vertex *findOrCreateVertex(const HostXYZ &point, double tolerance);
    const QList<Vertex *> &pendingSupportVertices() const { return m_pendingSupportVertices; }
    void setSelection(ISyAPI3DElementIDList *selection) { m_selection = selection; }

    ISyAPI3DElementIDList *studyElements() const { return m_studyElements; }
    ISyAPI3DElementIDList *selection() const { return m_selection; }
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

    // ---- Analysis options ----------------------------------------------------------------
    // The analysis options the model steps read: those set here, else the session's project
    // data; null without either.
    const DataProject *analysisOptions() const;
    void setAnalysisOptions(const DataProject *options) { m_analysisOptions = options; }

    // ---- Faces, walls and envelopes (EskolBoxStudyFaces.cpp) -----------------------------
    // Faces of the plate elements and envelopes of the walls of the list, as the options ask.
    void createSurfaceAndWall(const ISyAPI3DElementIDList *elements);
    // One face from a plate element; always false.
    bool createFace(SyElementId element);
    // One envelope from a wall element; the reference facet is copied. Always false.
    bool createEnvelop(SyElementId element, const VLFacet3D *referenceFacet);
    // Supports along the lowest level of the envelopes.
    void addEnvelopBaseSupports();

    // ---- Model simplification (EskolBoxStudySimplify.cpp) --------------------------------
    void fuseDoubleParts();
    // The simplification loop; the last answer of straightenBentMembers.
    bool simplifyModel();
    // True when a member was changed.
    bool mergeCloseNodes(int distance, int pass);
    bool snapMemberEndsToJoints();
    // False when the nodes are equal or one is missing.
    bool moveMemberNode(Member *member, Vertex *oldNode, Vertex *newNode);
    // Active members, active faces (contour and each hole) and active envelopes (outline and
    // each hole) holding the node.
    uint countVertexUses(const Vertex *node) const;
    void deletePartEnds();
    void alignFacesToMembers();
    void assignTopLevel();
    void dropJoinsOfJoinedMembers();

    // The passes of the simplification loop and the calls of straightenBentMembers after it.
    static constexpr int simplificationPasses = 10;
    static constexpr int straighteningCalls = 5;

protected:
    void setStudyKind(int kind) { m_studyKind = kind; }
    // The parts-connection rules are read over the host's active elements: a study keeps them
    // while its selection is active, and its contact search takes the kept ones (read now when
    // none were kept).
    void keepPartLinkMap();
    QMap<QString, QStringList> partLinkMap() const;
    // Every attribute table writes itself into the parent, in order.
    void writeEveryAttributeTable(XmlDocument &document, XmlElement &parent);
    void showStudyStatus(const QString &text) const;
    void showStudyStatus(const QString &text, int kind) const;
    // A failure the user must read: kept with the project, whose window shows it once its action
    // has ended; a study without a project shows it in its view.
    void reportToUser(const QString &text) const;
    // Appends a node to the study's nodes and to the node index.
    void appendVertex(Vertex *vertex);
    // After nodes moved or left the list: the index is rebuilt before the next look-up.
    void invalidateVertexIndex() { m_vertexIndexStale = true; }
    // The study's progress bar, when it has one: from 0 to the maximum and shown, one step, hidden.
    void startProgress(int maximum);
    void stepProgress();
    void hideProgress();

    QTextEdit *m_logView = nullptr;
    QProgressBar *m_progressBar = nullptr;
    CTranslate *m_translate = nullptr;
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
    int m_studyKind;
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
    const DataProject *m_analysisOptions = nullptr;

private:
    // The steps of the simplification over one index of the members holding each node.
    bool moveMemberNode(Member *member, Vertex *oldNode, Vertex *newNode,
                        MemberNodeHolders &holders);
    void fusePair(Member *first, Member *second, VertexIndex &nodeIndex);
    // The face and envelope node near the point (the table of tolerances of each list), else
    // a new node of the study.
    Vertex *nodeNear(const HostXYZ &point, double tolerance) const;
    Vertex *newStudyNode(const HostXYZ &point);
    void buildEnvelopOutlines();
    void buildEnvelopOpenings();
    // The index of the study's nodes while faces and envelopes are built.
    VertexIndex *m_faceNodeIndex = nullptr;

    struct ConnectorSearch;
    void syncVertexIndex();
    bool linkMembersAround(SyElementId element, const ConnectorSearch &search);
    QList<Member *> groupMembers(const ISyAPI3DElementIDList *group, const ConnectorSearch &search) const;
    ISyAPI3DElementIDList *contactGroup(SyElementId element, const ElementBoxIndex &within) const;
    Edge *edgeBetween(Vertex *a, Vertex *b, bool &sameDirection) const;
    Edge *appendEdge(std::unique_ptr<Edge> edge);
    void walkMember(Member *member);
    void edgesOfFaces();
    void edgesOfEnvelops();
    Edge *linkEdge(Vertex *a, Vertex *b, const HostXYZ &normal, bool &sense);
    void autoSupportHoles(Envelop *envelop);
    void detachVertex(const Vertex *vertex);

    std::optional<QMap<QString, QStringList>> m_partLinkMap;
    VertexIndex m_vertexIndex{10.0};
    bool m_vertexIndexStale = true;
    // Edges by their two nodes, while the wireframe is built.
    QHash<QPair<const Vertex *, const Vertex *>, Edge *> m_edgeByNodes;
};
