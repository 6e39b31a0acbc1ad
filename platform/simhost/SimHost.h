// The simulated Sylvor host: an in-memory model (elements, materials, containers, project),
// real solid geometry, scripted user answers, a call recorder, and the controllers of the
// plug-in API over it. Every object it hands out is kept in its arena and freed with it.
#pragma once

#include "simhost/SimCallRecorder.h"
#include "simhost/SimElement.h"
#include "simhost/SimGeometry.h"
#include "simhost/SimHostObject.h"
#include "simhost/SimMaterial.h"
#include "simhost/SimProject.h"
#include "simhost/SimScript.h"
#include "simhost/SimSection.h"
#include "simhost/SimSolidCache.h"
#include "simhost/SimStandardElementLibrary.h"

#include <QMap>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

class SimFactory;
class SimString;
class SimElementIdList;
class SimVertexList;

class SimHost : public QObject
{
    Q_OBJECT

public:
    // The plug-in API version of the simulated host.
    static constexpr int apiVersionMajor = 30;
    static constexpr int apiVersionMinor = 4;

    explicit SimHost(QObject *parent = nullptr);
    ~SimHost() override;

    ISyAPI3DControllerFactory *factory();

    // ---- Model -------------------------------------------------------------------------
    // Adds an element and returns its id (a new one when element.id is 0). Completes what the
    // element leaves open: its axes from start, end and zAxis (the hint for the section's
    // height direction, global z when not given), the start, end and axes of a surface from
    // its outline, and its material from `materialName` (created when unknown).
    SyElementId addElement(SimElement element, const QString &materialName = QString());
    void removeElement(SyElementId id);
    bool contains(SyElementId id) const;
    SimElement *element(SyElementId id);
    const SimElement *element(SyElementId id) const;
    // The elements in model order (ascending id).
    const std::map<SyElementId, SimElement> &elements() const { return m_elements; }
    QVector<SyElementId> elementIds() const;
    QVector<SyElementId> activeElementIds() const;
    QVector<SyElementId> visibleElementIds() const;
    // A copy of an element moved by offset; its id.
    SyElementId copyElement(SyElementId id, const HostXYZ &offset);
    // Makes exactly these elements active.
    void setActiveElements(const QVector<SyElementId> &ids);
    void setActive(const QVector<SyElementId> &ids, bool active);
    void setVisible(const QVector<SyElementId> &ids, bool visible);
    // Moves the elements rigidly.
    void moveElements(const QVector<SyElementId> &ids, const SimGeometry::RigidMotion &motion);
    // Tells the views that elements changed (the controllers call it after changing fields).
    void notifyModelChanged();

    // ---- Geometry ----------------------------------------------------------------------
    double length(SyElementId id) const;
    double volume(SyElementId id) const;
    // The side profile of a solid in its local x-z plane (the default rectangle when none).
    QVector<std::array<double, 2>> profile(SyElementId id) const;
    // The solid of an element (no facets for lines and unknown ids).
    SimGeometry::Solid solid(SyElementId id) const;
    // The facets: those of the solid, or the one facet of a surface.
    QVector<SimGeometry::Facet> facets(SyElementId id) const;
    bool collide(SyElementId a, SyElementId b) const;
    bool inContact(SyElementId a, SyElementId b) const;
    // Those of the faces in contact; for colliding solids the end faces of a inside b
    // (SimGeometry::collisionPolygons).
    QVector<SimGeometry::Polygon> contactPolygons(SyElementId a, SyElementId b) const;
    // A host that reports contact but outlines none: getContactPolygons (and the contact face)
    // answer nothing while checkContact still answers. Off by default.
    void setContactOutlinesMissing(bool missing) { m_contactOutlinesMissing = missing; }

    // ---- Planned refusals --------------------------------------------------------------
    // A host that cannot build an element it is asked for: the ordinal-th call (1 the next one)
    // of the creating operation named (createRectangularPanel, createPolygonPlate,
    // createSectionElement, createRectangularBeam) from now on answers 0 with a status, as for
    // an element of no size. Several refusals may be planned; none by default.
    void refuseCreation(const QString &operation, int ordinal);
    // Counts one call of the operation; whether it is one planned to be refused.
    bool creationRefused(const QString &operation);
    // A connection part the host did not create: the status it left (code 0) is noted, so that
    // whoever runs the host can tell that the model lacks it.
    void noteRefusedPart(const QString &status);
    // The statuses of the parts refused so far, oldest first.
    const QStringList &refusedParts() const { return m_refusedParts; }

    // ---- Materials ---------------------------------------------------------------------
    // Adds a material (its code defaults to its name); the id of the existing one of that name.
    SyMaterialId addMaterial(const QString &name, const QString &code = QString(),
                             const QString &group = QString());
    SyMaterialId materialId(const QString &name) const;   // 0 when absent
    SimMaterial *material(SyMaterialId id);
    const SimMaterial *material(SyMaterialId id) const;
    QString materialName(SyMaterialId id) const;
    const std::map<SyMaterialId, SimMaterial> &materials() const { return m_materials; }

    // ---- Containers, project, script, calls ------------------------------------------
    QMap<QString, QVector<SyElementId>> &containers() { return m_containers; }
    const QMap<QString, QVector<SyElementId>> &containers() const { return m_containers; }
    SimProject &project() { return m_project; }
    const SimProject &project() const { return m_project; }
    SimScript &script() { return m_script; }
    SimCallRecorder &recorder() { return m_recorder; }
    const SimCallRecorder &recorder() const { return m_recorder; }
    // Records a call of controller::operation, both string literals (the recorder keeps them by
    // their address when it only counts calls).
    void record(const char *controller, const char *operation, const QString &arguments = QString());
    // The same, the text of the arguments made by `arguments()` only when calls are kept.
    template <class Arguments, std::enable_if_t<std::is_invocable_r_v<QString, Arguments &>, int> = 0>
    void record(const char *controller, const char *operation, Arguments &&arguments)
    {
        if (m_recorder.keepsCalls())
            record(controller, operation, QString(arguments()));
        else
            m_recorder.countCall(controller, operation);
    }

    // The status of the last interactive or creating operation (-1 success, 1 cancelled).
    void setLastStatus(const QString &text, int code);
    QString lastStatusText() const { return m_statusText; }
    int lastStatusCode() const { return m_statusCode; }

    // The host sequences begun and not yet ended (an end without a begin is ignored).
    void openHostSequence() { ++m_openSequences; }
    void closeHostSequence() { m_openSequences = std::max(0, m_openSequences - 1); }
    int openHostSequences() const { return m_openSequences; }
    // Model changes begun and not yet ended (an end without a begin leaves it at 0).
    void openModelChange() { ++m_openModelChanges; }
    void closeModelChange() { m_openModelChanges = std::max(0, m_openModelChanges - 1); }
    int openModelChanges() const { return m_openModelChanges; }

    // ---- Imports -----------------------------------------------------------------------
    // Reads an element file into elements (start, end, section...), or fails with a message.
    // By default standard element files (ElementFile) are read, each giving one connector.
    using ElementFileReader =
        std::function<bool(const QString &path, QVector<SimElement> *elements, QString *error)>;
    void setElementFileReader(ElementFileReader reader);
    // Imports an element file: the ids of the elements added (none when it cannot be read).
    QVector<SyElementId> importElementFile(const QString &path);
    QStringList &importedBtlFiles() { return m_btlFiles; }
    // Reads a BTL file into the parts it describes; none set: BTL files are only recorded.
    void setBtlReader(ElementFileReader reader);
    // Imports a BTL file: its parts are added and become active, besides the elements active
    // already (the status tells a file that could not be read).
    void importBtl(const QString &path);

    // ---- Standard elements and sections ------------------------------------------------
    SimStandardElementLibrary &standardElements() { return m_standardElements; }
    // Loads an element file into the standard elements; the status tells whether it was read.
    bool loadStandardElementFile(const QString &path);
    // An instance of a loaded standard element from first to second (a connector named after
    // its display name in the host's language); 0 with a status when none is placed.
    SyElementId placeStandardElement(const QString &name, const HostXYZ &first, const HostXYZ &second);
    void defineSection(const QString &name, double width, double height, int statusCode = -1);
    const SimSection *section(const QString &name) const; // null when unknown

    // ---- Objects handed out ------------------------------------------------------------
    template <class T, class... Args>
    T *own(Args &&...args)
    {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        T *pointer = object.get();
        m_arena.push_back(std::move(object));
        return pointer;
    }
    SimString *newString(const QString &text);
    SimElementIdList *newIdList(const QVector<SyElementId> &ids = {});
    SimVertexList *newVertexList(const QVector<HostXYZ> &points = {});
    int ownedObjectCount() const { return static_cast<int>(m_arena.size()); }

signals:
    void modelChanged();
    void activeElementsChanged();
    void refreshed();

private:
    void completeAxes(SimElement &element) const;
    // The contact form of an element's solid (none for lines, surfaces and unknown ids), kept
    // from one contact test to the next while the element keeps its geometry.
    const SimConvexSolid &convexSolid(SyElementId id) const;
    QVector<SyElementId> elementIdsWhere(bool SimElement::*flag) const;

    std::map<SyElementId, SimElement> m_elements;
    // Each element of m_elements by id, for the look-ups of the contact tests.
    std::unordered_map<SyElementId, SimElement *> m_elementById;
    // The contact forms of the solids asked about (the host is used from one thread).
    mutable SimSolidCache m_convexSolids;
    SyElementId m_nextId = 1;
    std::map<SyMaterialId, SimMaterial> m_materials;
    SyMaterialId m_nextMaterialId = 1;
    QMap<QString, QVector<SyElementId>> m_containers;
    SimProject m_project;
    SimScript m_script;
    SimCallRecorder m_recorder;
    QString m_statusText;
    int m_statusCode = -1;
    ElementFileReader m_elementFileReader;
    QStringList m_btlFiles;
    SimStandardElementLibrary m_standardElements;
    QMap<QString, SimSection> m_sections;
    ElementFileReader m_btlReader;
    int m_openSequences = 0;
    int m_openModelChanges = 0;
    bool m_contactOutlinesMissing = false;
    // Per creating operation: its calls counted since the first refusal planned, and the
    // ordinals of that count to refuse.
    QMap<QString, int> m_creationCalls;
    QMap<QString, QSet<int>> m_refusedCreations;
    QStringList m_refusedParts;
    std::vector<std::unique_ptr<SimHostObject>> m_arena;
    std::unique_ptr<SimFactory> m_factory;
};
