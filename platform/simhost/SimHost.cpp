/*
 * Holds the simulated host's model: elements by id, materials, sections, standard element files
 * and records of the calls made to it. Geometry is derived from element fields: length, profile,
 * volume, solid, facets, and convex solids kept for the collision and contact tests. Element
 * changes go through addElement, removeElement, moveElements and setVisible, which emit
 * modelChanged, while activity changes emit activeElementsChanged. Imports check the path, run a
 * replaceable reader and add each read element under a fresh id. Each outcome is left in the last
 * status: the problem text with code 0, or empty text with -1 on success.
 */
#include "simhost/SimHost.h"

#include "simhost/ElementFile.h"
#include "simhost/SimElementIdList.h"
#include "simhost/SimElementKinds.h"
#include "simhost/SimFactory.h"
#include "simhost/SimString.h"
#include "simhost/SimVertexList.h"

#include <QFileInfo>


namespace {

// Why a path cannot be imported before it is opened: missing, a folder, or something other
// than a readable file (a pipe or a device would block or read as nothing).
QString elementFileProblem(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("File not found: ") + path;
    if (info.isDir())
        return QStringLiteral("Element file %1 is a directory").arg(path);
    if (!info.isFile() || !info.isReadable())
        return QStringLiteral("Element file %1 cannot be read").arg(path);
    return QString();
}

// A support file becomes one support: its block under the origin, the point it is placed at,
// named by its element name (the plug-in knows the support kinds by their names).
SimElement supportElement(const ElementFile &file)
{
    const ElementFile::Part *block = file.block();
    SimElement element;
    element.kind = QStringLiteral("support");
    SimElementKinds::applyKind(element);
    element.name = file.name;
    element.width = block->width;
    element.height = block->height;
    // The axis runs from the block's underside up to the origin, so the support's length equals
    // the block thickness.
    element.start = {0.0, 0.0, -block->thickness};
    element.end = {0.0, 0.0, 0.0};
    return element;
}

// A standard element file becomes one connector standing upright at the origin, as long as its
// shank (ten diameters when the file gives no length).
SimElement standardElement(const QString &language, const ElementFile &file)
{
    // Later shank parts with a positive height override earlier ones. A diameter of 12 with no
    // such part gives a shank of 120.
    double length = 10.0 * file.diameter;
    for (const ElementFile::Part &part : file.parts) {
        if (part.kind == QLatin1String("shank") && part.height > 0.0)
            length = part.height;
    }
    SimElement element;
    element.kind = QStringLiteral("connector");
    SimElementKinds::applyKind(element);
    // Only the first two characters of the language are passed when picking the display name.
    element.name = file.displayName(language.left(2));
    element.profileName = file.name;
    element.width = file.diameter;
    element.height = file.diameter;
    element.end = {0.0, 0.0, length};
    return element;
}

// The default element-file reader.
bool readElementFile(const QString &language, const QString &path, QVector<SimElement> *elements, QString *error)
{
    ElementFile file;
    if (!ElementFile::read(path, &file, error))
        return false;
    // Each file read this way adds exactly one element.
    elements->append(file.isSupport() ? supportElement(file) : standardElement(language, file));
    return true;
}

} // namespace

SimHost::SimHost(QObject *parent) : QObject(parent), m_factory(std::make_unique<SimFactory>(*this))
{
    // The lambda captures this and reads m_project.language on each call. A language set after
    // construction is therefore used by later imports.
    m_elementFileReader = [this](const QString &path, QVector<SimElement> *elements, QString *error) {
        return readElementFile(m_project.language, path, elements, error);
    };
}

SimHost::~SimHost() = default;

ISyAPI3DControllerFactory *SimHost::factory() { return m_factory.get(); }

// ---- Model ------------------------------------------------------------------------------

void SimHost::completeAxes(SimElement &element) const
{
    // Surfaces take their axis from the first outline edge, with the outline's normal as the z
    // hint. A degenerate outline gives a (0, 0, 0) hint and falls back to the hint-less frame.
    if (element.shape == SimShape::Surface && element.outline.size() >= 2) {
        element.start = element.outline[0];
        element.end = element.outline[1];
        const HostXYZ normal = SimGeometry::polygonNormal(element.outline);
        const SimGeometry::Frame frame =
            SimGeometry::frameFromXAndZHint(SimGeometry::sub(element.end, element.start), normal);
        element.xAxis = frame.x;
        element.yAxis = frame.y;
        element.zAxis = frame.z;
        return;
    }
    const HostXYZ direction = SimGeometry::sub(element.end, element.start);
    // A zero-length axis keeps any given xAxis and falls back to the global x only when that is
    // zero too.
    if (SimGeometry::norm(direction) == 0.0) {
        if (SimGeometry::norm(element.xAxis) == 0.0)
            element.xAxis = {1.0, 0.0, 0.0};
    } else {
        element.xAxis = direction;
    }
    // A nonzero given zAxis steers the frame, otherwise the global z does. The frame then makes
    // all three axes orthonormal.
    const HostXYZ hint = SimGeometry::norm(element.zAxis) > 0.0 ? element.zAxis : HostXYZ{0.0, 0.0, 1.0};
    const SimGeometry::Frame frame = SimGeometry::frameFromXAndZHint(element.xAxis, hint);
    element.xAxis = frame.x;
    element.yAxis = frame.y;
    element.zAxis = frame.z;
}

SyElementId SimHost::addElement(SimElement element, const QString &materialName)
{
    // Id 0 asks for the next free id. m_nextId always stays above every stored id, so an explicit
    // id of 10 with m_nextId at 3 moves it to 11, and later automatic ids cannot clash.
    if (element.id == 0)
        element.id = m_nextId;
    m_nextId = std::max(m_nextId, element.id + 1);
    completeAxes(element);
    QString material = materialName;
    // An explicit material name wins. Otherwise the kind's default is used, but only when the
    // element has no material yet. addMaterial reuses a material already known by that name.
    if (material.isEmpty() && element.material == 0) {
        if (const SimElementKind *kind = SimElementKinds::find(element.kind))
            material = kind->defaultMaterial;
    }
    if (!material.isEmpty())
        element.material = addMaterial(material);
    const SyElementId id = element.id;
    SimElement &stored = m_elements[id];
    stored = std::move(element);
    // The index keeps a pointer into m_elements. Inserting into this map does not move existing
    // entries, so the pointer stays valid until removeElement erases both.
    m_elementById[id] = &stored;
    // A kept convex solid for this id is dropped, since the element under it may have been
    // replaced.
    m_convexSolids.forget(id);
    notifyModelChanged();
    return id;
}

void SimHost::removeElement(SyElementId id)
{
    // An unknown id does nothing and sends no notification. A known one is also taken out of every
    // container.
    if (m_elements.erase(id) == 0)
        return;
    m_elementById.erase(id);
    m_convexSolids.forget(id);
    for (QVector<SyElementId> &members : m_containers)
        members.removeAll(id);
    notifyModelChanged();
}

bool SimHost::contains(SyElementId id) const { return m_elementById.count(id) != 0; }

SimElement *SimHost::element(SyElementId id)
{
    const auto it = m_elementById.find(id);
    return it == m_elementById.end() ? nullptr : it->second;
}

const SimElement *SimHost::element(SyElementId id) const
{
    const auto it = m_elementById.find(id);
    return it == m_elementById.end() ? nullptr : it->second;
}

QVector<SyElementId> SimHost::elementIds() const
{
    QVector<SyElementId> ids;
    ids.reserve(static_cast<int>(m_elements.size()));
    for (const auto &entry : m_elements)
        ids.append(entry.first);
    return ids;
}

QVector<SyElementId> SimHost::elementIdsWhere(bool SimElement::*flag) const
{
    QVector<SyElementId> ids;
    for (const auto &entry : m_elements) {
        if (entry.second.*flag)
            ids.append(entry.first);
    }
    return ids;
}

QVector<SyElementId> SimHost::activeElementIds() const { return elementIdsWhere(&SimElement::active); }

QVector<SyElementId> SimHost::visibleElementIds() const { return elementIdsWhere(&SimElement::visible); }

SyElementId SimHost::copyElement(SyElementId id, const HostXYZ &offset)
{
    const SimElement *original = element(id);
    if (!original)
        return 0;
    // The copy gets a fresh id and starts inactive. It is added in place and then shifted, so two
    // modelChanged signals are emitted. A missing original returns 0 and adds nothing.
    SimElement copy = *original;
    copy.id = 0;
    copy.active = false;
    const SyElementId copyId = addElement(copy);
    moveElements({copyId}, SimGeometry::RigidMotion::translation(offset));
    return copyId;
}

void SimHost::setActiveElements(const QVector<SyElementId> &ids)
{
    // Every element is touched: ids not in the list become inactive.
    for (auto &entry : m_elements)
        entry.second.active = ids.contains(entry.first);
    emit activeElementsChanged();
}

void SimHost::setActive(const QVector<SyElementId> &ids, bool active)
{
    for (SyElementId id : ids) {
        if (SimElement *e = element(id))
            e->active = active;
    }
    emit activeElementsChanged();
}

void SimHost::setVisible(const QVector<SyElementId> &ids, bool visible)
{
    for (SyElementId id : ids) {
        if (SimElement *e = element(id))
            e->visible = visible;
    }
    notifyModelChanged();
}

void SimHost::moveElements(const QVector<SyElementId> &ids, const SimGeometry::RigidMotion &motion)
{
    for (SyElementId id : ids) {
        SimElement *e = element(id);
        if (!e)
            continue;
        e->start = motion.applyToPoint(e->start);
        e->end = motion.applyToPoint(e->end);
        // Axes are vectors, so only the rotation part applies. Points (ends, outline, holes, facet
        // outlines) take the full motion.
        e->xAxis = motion.applyToVector(e->xAxis);
        e->yAxis = motion.applyToVector(e->yAxis);
        e->zAxis = motion.applyToVector(e->zAxis);
        for (HostXYZ &p : e->outline)
            p = motion.applyToPoint(p);
        for (QVector<QVector<HostXYZ>> *polygons : {&e->holes, &e->facetOutlines}) {
            for (QVector<HostXYZ> &polygon : *polygons) {
                for (HostXYZ &p : polygon)
                    p = motion.applyToPoint(p);
            }
        }
    }
    notifyModelChanged();
}

void SimHost::notifyModelChanged() { emit modelChanged(); }

// ---- Geometry ---------------------------------------------------------------------------

double SimHost::length(SyElementId id) const
{
    const SimElement *e = element(id);
    return e ? SimGeometry::distance(e->start, e->end) : 0.0;
}

QVector<std::array<double, 2>> SimHost::profile(SyElementId id) const
{
    const SimElement *e = element(id);
    if (!e || e->shape != SimShape::Solid)
        return {};
    if (!e->profile.isEmpty())
        return e->profile;
    const double l = length(id);
    const double h = e->height / 2.0;
    // The default profile is a rectangle along the axis, centred on it in z. A length of 2000 and
    // a height of 200 give (0, -100), (2000, -100), (2000, 100), (0, 100).
    return {{0.0, -h}, {l, -h}, {l, h}, {0.0, h}};
}

double SimHost::volume(SyElementId id) const
{
    const SimElement *e = element(id);
    if (!e || e->shape != SimShape::Solid)
        return 0.0;
    const auto p = profile(id);
    double area = 0.0;
    // Shoelace area of the profile times the width. The rectangle above sums to 800000, giving an
    // area of 400000, and a width of 100 gives a volume of 40000000. The absolute value makes
    // either winding positive.
    for (int i = 0; i < p.size(); ++i) {
        const auto &a = p[i];
        const auto &b = p[(i + 1) % p.size()];
        area += a[0] * b[1] - b[0] * a[1];
    }
    return std::abs(area) / 2.0 * e->width;
}

SimGeometry::Solid SimHost::solid(SyElementId id) const
{
    const SimElement *e = element(id);
    if (!e || e->shape != SimShape::Solid)
        return {};
    // Explicit facet outlines take precedence over the profile and are used as given, without
    // holes.
    if (!e->facetOutlines.isEmpty()) {
        SimGeometry::Solid given;
        for (const SimGeometry::Polygon &outline : e->facetOutlines)
            given.facets.append(SimGeometry::Facet{outline, {}});
        return given;
    }
    return SimGeometry::prism(profile(id), e->width, e->start, SimGeometry::Frame{e->xAxis, e->yAxis, e->zAxis});
}

QVector<SimGeometry::Facet> SimHost::facets(SyElementId id) const
{
    const SimElement *e = element(id);
    if (!e)
        return {};
    // A surface is one facet with its holes. Other shapes go through solid, which is empty for
    // anything but solids.
    if (e->shape == SimShape::Surface)
        return {SimGeometry::Facet{e->outline, e->holes}};
    return solid(id).facets;
}

const SimConvexSolid &SimHost::convexSolid(SyElementId id) const
{
    // Missing or non-solid ids all share this one empty instance. Other solids are looked up in
    // m_convexSolids and built from solid(id) on the first request.
    static const SimConvexSolid none;
    const SimElement *e = element(id);
    if (!e || e->shape != SimShape::Solid)
        return none;
    if (const SimConvexSolid *kept = m_convexSolids.find(id, *e))
        return *kept;
    return m_convexSolids.keep(id, *e, solid(id));
}

bool SimHost::collide(SyElementId a, SyElementId b) const
{
    // An element never collides with, or touches, itself.
    return a != b && SimGeometry::collide(convexSolid(a), convexSolid(b));
}

bool SimHost::inContact(SyElementId a, SyElementId b) const
{
    return a != b && SimGeometry::inContact(convexSolid(a), convexSolid(b));
}

QVector<SimGeometry::Polygon> SimHost::contactPolygons(SyElementId a, SyElementId b) const
{
    const SimElement *first = element(a);
    // While m_contactOutlinesMissing is set, every contact query comes back empty. The first
    // element's x axis selects which of its faces count as end faces in a collision.
    if (a == b || !first || m_contactOutlinesMissing)
        return {};
    return SimGeometry::touchingPolygons(convexSolid(a), first->xAxis, convexSolid(b));
}

// ---- Materials --------------------------------------------------------------------------

SyMaterialId SimHost::addMaterial(const QString &name, const QString &code, const QString &group)
{
    if (const SyMaterialId existing = materialId(name))
        return existing;
    // New materials take sequential ids. The code defaults to the name when none is given.
    const SyMaterialId id = m_nextMaterialId++;
    m_materials[id] = SimMaterial{id, name, code.isEmpty() ? name : code, group, QString()};
    return id;
}

SyMaterialId SimHost::materialId(const QString &name) const
{
    for (const auto &entry : m_materials) {
        if (entry.second.name == name)
            return entry.first;
    }
    // 0 means no material of that name. addMaterial relies on this to detect a new name.
    return 0;
}

SimMaterial *SimHost::material(SyMaterialId id)
{
    const auto it = m_materials.find(id);
    return it == m_materials.end() ? nullptr : &it->second;
}

const SimMaterial *SimHost::material(SyMaterialId id) const
{
    const auto it = m_materials.find(id);
    return it == m_materials.end() ? nullptr : &it->second;
}

QString SimHost::materialName(SyMaterialId id) const
{
    const SimMaterial *m = material(id);
    return m ? m->name : QString();
}

// ---- Calls and status -------------------------------------------------------------------

void SimHost::record(const char *controller, const char *operation, const QString &arguments)
{
    // Either the full call is kept, named "controller::operation" with its arguments, or only a
    // count per controller and operation.
    if (m_recorder.keepsCalls())
        m_recorder.record(QLatin1String(controller) + QLatin1String("::") + QLatin1String(operation), arguments);
    else
        m_recorder.countCall(controller, operation);
}

void SimHost::setLastStatus(const QString &text, int code)
{
    m_statusText = text;
    m_statusCode = code;
}

// ---- Imports ----------------------------------------------------------------------------

void SimHost::setElementFileReader(ElementFileReader reader) { m_elementFileReader = std::move(reader); }

QVector<SyElementId> SimHost::importElementFile(const QString &path)
{
    QVector<SimElement> read;
    QString error;
    // Path problems are reported before the reader runs, so a reader never sees a missing file, a
    // folder or an unreadable path.
    const QString problem = elementFileProblem(path);
    if (!problem.isEmpty()) {
        setLastStatus(problem, 0);
        return {};
    }
    if (!m_elementFileReader) {
        setLastStatus(QStringLiteral("No reader for element files"), 0);
        return {};
    }
    if (!m_elementFileReader(path, &read, &error)) {
        setLastStatus(error, 0);
        return {};
    }
    QVector<SyElementId> ids;
    for (SimElement element : read) {
        // Ids from the reader are discarded, so each imported element gets a fresh id.
        element.id = 0;
        ids.append(addElement(element));
    }
    setLastStatus(QString(), -1);
    return ids;
}

void SimHost::setBtlReader(ElementFileReader reader) { m_btlReader = std::move(reader); }

void SimHost::importBtl(const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        setLastStatus(QStringLiteral("BTL file not found: ") + path, 0);
        return;
    }
    // The path is listed before reading, so it stays listed even when the reader then fails.
    m_btlFiles.append(path);
    QVector<SimElement> parts;
    QString error;
    // Without a BTL reader no parts are added, yet the import still reports success.
    if (m_btlReader && !m_btlReader(path, &parts, &error)) {
        setLastStatus(error, 0);
        return;
    }
    QVector<SyElementId> ids;
    for (SimElement part : qAsConst(parts)) {
        part.id = 0;
        ids.append(addElement(part));
    }
    // Imported parts become active. Elements already active stay so.
    setActive(ids, true);
    setLastStatus(QString(), -1);
}

// ---- Standard elements and sections --------------------------------------------------------

bool SimHost::loadStandardElementFile(const QString &path)
{
    QString error = elementFileProblem(path);
    if (error.isEmpty() && m_standardElements.load(path, &error)) {
        setLastStatus(QString(), -1);
        return true;
    }
    setLastStatus(error, 0);
    return false;
}

SyElementId SimHost::placeStandardElement(const QString &name, const HostXYZ &first, const HostXYZ &second)
{
    const ElementFile *file = m_standardElements.find(name);
    // A missing file is reported in preference to coinciding ends. Ends no more than
    // contactTolerance apart count as coinciding.
    if (!file || SimGeometry::distance(first, second) <= SimGeometry::contactTolerance) {
        setLastStatus(file ? QStringLiteral("Standard element not placed: its ends coincide")
                           : QStringLiteral("Standard element not loaded: ") + name, 0);
        return 0;
    }
    SimElement element;
    element.kind = QStringLiteral("connector");
    SimElementKinds::applyKind(element);
    element.name = file->displayName(m_project.language.left(2));
    element.profileName = file->name;
    element.standardElementName = file->name;
    element.width = file->diameter;
    element.height = file->diameter;
    element.start = first;
    element.end = second;
    setLastStatus(QString(), -1);
    return addElement(element);
}

void SimHost::defineSection(const QString &name, double width, double height, int statusCode)
{
    m_sections.insert(name, SimSection{width, height, statusCode});
}

const SimSection *SimHost::section(const QString &name) const
{
    const auto it = m_sections.constFind(name);
    return it == m_sections.constEnd() ? nullptr : &it.value();
}

// ---- Objects handed out -----------------------------------------------------------------

SimString *SimHost::newString(const QString &text) { return own<SimString>(text); }

SimElementIdList *SimHost::newIdList(const QVector<SyElementId> &ids) { return own<SimElementIdList>(ids); }

SimVertexList *SimHost::newVertexList(const QVector<HostXYZ> &points) { return own<SimVertexList>(points); }

void SimHost::refuseCreation(const QString &operation, int ordinal)
{
    // The ordinal counts from the calls already made. After 3 calls, ordinal 2 refuses the 5th
    // call of that operation.
    m_refusedCreations[operation].insert(m_creationCalls.value(operation) + ordinal);
}

void SimHost::noteRefusedPart(const QString &status)
{
    setLastStatus(status, 0);
    // The status is also kept in a list, so refusals survive later status changes.
    m_refusedParts.append(status);
}

bool SimHost::creationRefused(const QString &operation)
{
    const auto planned = m_refusedCreations.constFind(operation);
    if (planned == m_refusedCreations.constEnd())
        return false;
    // Calls are only counted for operations that have planned refusals. Each call advances the
    // count, and the call whose new count was planned is refused.
    return planned->contains(++m_creationCalls[operation]);
}
