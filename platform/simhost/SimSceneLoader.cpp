/*
 * Loads a scene from JSON text into a SimHost, in two phases. First `parseScene` walks the
 * document into a `ParsedScene` without touching the host; any rule it breaks throws a
 * `SceneFault`, which `loadData` turns into a message naming the place, such as "elements[3] (id
 * 7).from". Then `loadData` checks that no element id is already in the host. Only after that does
 * it copy the project and add materials, elements, container members, scripted picks and
 * placements, and sections, in that order. A load that fails any check leaves the host as it was.
 */
#include "simhost/SimSceneLoader.h"

#include "simhost/SimElementKinds.h"
#include "simhost/SimHost.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace {

// A fault in the scene: its place ("elements[3].from") and what is wrong.
struct SceneFault
{
    QString place;
    QString message;
};

// One element as read, before it is handed to the host, together with the facts that `SimElement`
// itself does not carry.
struct ParsedElement
{
    SimElement element;
    // Kept apart from the element because `loadData` passes the material name to `addElement`
    // separately. It is empty when the element names none.
    QString material;
    // Tells ids given in the JSON from ids handed out afterwards by `parseElements`. Only given
    // ids take part in the duplicate check and in choosing the first free number.
    bool hasId = false;
};

// A section the model holds, by the name a part of it is created with.
struct NamedSection
{
    QString name;
    double width = 0.0;
    double height = 0.0;
};

// Everything one scene adds to the host. It is built whole by `parseScene` and applied only once
// every check has passed.
struct ParsedScene
{
    SimProject project;
    QVector<SimMaterial> materials;
    QVector<ParsedElement> elements;
    // Container name to member ids; `loadData` appends these ids to any members the host's
    // container already has.
    QMap<QString, QVector<SyElementId>> containers;
    // Scripted picks in JSON order. An empty optional stands for a cancelled pick and is replayed
    // as `cancelPick`.
    QVector<std::optional<QVector<SyElementId>>> picks;
    // Scripted placements in JSON order. An empty optional is replayed as `cancelPlacement`.
    QVector<std::optional<HostXYZ>> placements;
    QVector<NamedSection> sections;
};

// Every key an element object may carry; `parseElement` rejects any other key before reading the
// object.
const QStringList elementKeys = {
    QStringLiteral("id"), QStringLiteral("kind"), QStringLiteral("name"), QStringLiteral("from"),
    QStringLiteral("to"), QStringLiteral("section"), QStringLiteral("material"), QStringLiteral("group"),
    QStringLiteral("subgroup"), QStringLiteral("color"), QStringLiteral("heightTowards"),
    QStringLiteral("profileName"), QStringLiteral("sideProfile"), QStringLiteral("outline"),
    QStringLiteral("attributes"), QStringLiteral("typeTests"), QStringLiteral("visible"),
    QStringLiteral("active"), QStringLiteral("wall"), QStringLiteral("opening")};

// Declared `[[noreturn]]`, so the validation helpers can call it and then go on as if the value
// were good.
[[noreturn]] void throwSceneFault(const QString &place, const QString &message) { throw SceneFault{place, message}; }

QString quoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// Like the other `...At` helpers, it returns the value when it has the right JSON type and throws
// a fault at `place` otherwise.
QJsonObject objectAt(const QJsonValue &value, const QString &place)
{
    if (!value.isObject())
        throwSceneFault(place, QStringLiteral("must be an object"));
    return value.toObject();
}

QJsonArray arrayAt(const QJsonValue &value, const QString &place)
{
    if (!value.isArray())
        throwSceneFault(place, QStringLiteral("must be an array"));
    return value.toArray();
}

// A missing key yields `fallback`, while a present key that is not a string is a fault. An
// explicit "" is returned as given, which lets callers treat it like a missing key when the
// fallback is empty.
QString textAt(const QJsonObject &object, const QString &key, const QString &place, const QString &fallback = {})
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return fallback;
    if (!value.isString())
        throwSceneFault(place + QLatin1Char('.') + key, QStringLiteral("must be a text"));
    return value.toString();
}

// JSON numbers arrive as doubles; infinities and NaN are refused so that later arithmetic starts
// from finite values.
double numberAt(const QJsonValue &value, const QString &place)
{
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        throwSceneFault(place, QStringLiteral("must be a number"));
    return value.toDouble();
}

int integerAt(const QJsonValue &value, const QString &place)
{
    const double n = numberAt(value, place);
    // The 1e9 bound keeps the value inside the range of `int` before the cast. For example, 3.0
    // gives 3, while 2.5 and 3e9 are faults.
    if (n != std::floor(n) || std::abs(n) > 1e9)
        throwSceneFault(place, QStringLiteral("must be an integer"));
    return static_cast<int>(n);
}

// A missing key yields `fallback`; a present key that is not `true` or `false` is a fault.
bool booleanAt(const QJsonObject &object, const QString &key, const QString &place, bool fallback)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return fallback;
    if (!value.isBool())
        throwSceneFault(place + QLatin1Char('.') + key, QStringLiteral("must be true or false"));
    return value.toBool();
}

HostXYZ pointAt(const QJsonValue &value, const QString &place)
{
    // `toArray` gives an empty array for a non-array, so the size test alone would already fail.
    // The `isArray` test only makes the intent plain.
    const QJsonArray a = value.toArray();
    if (!value.isArray() || a.size() != 3)
        throwSceneFault(place, QStringLiteral("must be an array of three numbers"));
    return {numberAt(a[0], place + QStringLiteral("[0]")), numberAt(a[1], place + QStringLiteral("[1]")),
            numberAt(a[2], place + QStringLiteral("[2]"))};
}

SyElementId idAt(const QJsonValue &value, const QString &place)
{
    // A non-number becomes -1 so it fails the same test as zero and negatives. Writing `!(n >=
    // 1.0)` also rejects NaN.
    const double n = value.isDouble() ? value.toDouble() : -1.0;
    // 9007199254740992 is 2^53, the largest value up to which doubles hold every integer exactly.
    // Larger numbers could not be told apart from their neighbours.
    if (!(n >= 1.0) || n != std::floor(n) || n > 9007199254740992.0)
        throwSceneFault(place, QStringLiteral("must be a positive integer"));
    return static_cast<SyElementId>(n);
}

// The most user attributes a scene may declare; more is taken for a mistake.
constexpr int maximumUserAttributeCount = 10000;

using ProfilePoint = std::array<double, 2>;

// Z part of the cross product of (a - o) and (b - o). It is positive when o, a, b turn
// counter-clockwise, negative when they turn clockwise, and zero when they are collinear.
double crossOf(const ProfilePoint &o, const ProfilePoint &a, const ProfilePoint &b)
{
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
}

// Whether the segments a-b and c-d share a point (touching counts).
bool segmentsMeet(const ProfilePoint &a, const ProfilePoint &b, const ProfilePoint &c, const ProfilePoint &d)
{
    // Checks that r lies inside the bounding box of p-q. It is only used once r is known to be
    // collinear with p and q, so inside the box means on the segment.
    const auto within = [](const ProfilePoint &p, const ProfilePoint &q, const ProfilePoint &r) {
        return std::min(p[0], q[0]) <= r[0] && r[0] <= std::max(p[0], q[0]) && std::min(p[1], q[1]) <= r[1]
            && r[1] <= std::max(p[1], q[1]);
    };
    // d1 and d2 give the sides of line c-d on which a and b lie; d3 and d4 give the sides of line
    // a-b on which c and d lie.
    const double d1 = crossOf(c, d, a), d2 = crossOf(c, d, b), d3 = crossOf(a, b, c), d4 = crossOf(a, b, d);
    // A proper crossing: each segment's ends lie strictly on opposite sides of the other segment's
    // line.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    // Otherwise the segments meet only if an endpoint lies exactly on the other segment. The zero
    // tests are exact, with no tolerance.
    return (d1 == 0 && within(c, d, a)) || (d2 == 0 && within(c, d, b)) || (d3 == 0 && within(a, b, c))
        || (d4 == 0 && within(a, b, d));
}

// A side profile must be a simple polygon: no point given twice, no edge crossing or touching
// another one that is not its neighbour. Profiles hold a handful of points.
void checkSideProfile(const QVector<ProfilePoint> &profile, const QString &place)
{
    // Edge i runs from point i to point (i + 1) mod n, so the last edge closes the polygon back to
    // point 0.
    const int n = profile.size();
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            // Points closer than the contact tolerance count as the same point. The fault is
            // placed at the later index j and names the earlier index i.
            if (std::hypot(profile[i][0] - profile[j][0], profile[i][1] - profile[j][1]) <= SimGeometry::contactTolerance)
                throwSceneFault(place + QStringLiteral("[%1]").arg(j), QStringLiteral("repeats point %1").arg(i));
        }
    }
    for (int i = 0; i < n; ++i) {
        // Starting at i + 2 skips edge i + 1, which shares a point with edge i and would always
        // "meet" it. For n = 4 the pairs tested are (0, 2) and (1, 3); for n = 3 the only
        // candidate pair (0, 2) is skipped, so a triangle is checked for repeated points only.
        for (int j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue; // neighbours across the closing edge
            if (segmentsMeet(profile[i], profile[(i + 1) % n], profile[j], profile[(j + 1) % n]))
                throwSceneFault(place, QStringLiteral("edges %1 and %2 cross").arg(i).arg(j));
        }
    }
}

// Numbered texts: {"12": "text", ...}.
QMap<int, QString> numberedTexts(const QJsonValue &value, const QString &place)
{
    // Several keys can parse to the same number, such as "1" and "01". Later entries overwrite
    // earlier ones in the result.
    QMap<int, QString> result;
    const QJsonObject object = objectAt(value, place);
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool ok = false;
        const int number = it.key().toInt(&ok);
        const QString itemPlace = place + QLatin1Char('.') + it.key();
        if (!ok)
            throwSceneFault(itemPlace, QStringLiteral("the key must be a number"));
        if (!it.value().isString())
            throwSceneFault(itemPlace, QStringLiteral("must be a text"));
        result[number] = it.value().toString();
    }
    return result;
}

// Fields that the JSON leaves out keep the values `project` already holds. `parseScene` fills
// `project` with the host's current project first, so a scene changes only what it names.
void parseProject(const QJsonValue &value, SimProject &project)
{
    const QString place = QStringLiteral("project");
    const QJsonObject p = objectAt(value, place);
    project.currentFilePath = textAt(p, QStringLiteral("file"), place, project.currentFilePath);
    project.installationDirectory =
        textAt(p, QStringLiteral("installationDirectory"), place, project.installationDirectory);
    project.pluginDirectory = textAt(p, QStringLiteral("pluginDirectory"), place, project.pluginDirectory);
    project.language = textAt(p, QStringLiteral("language"), place, project.language);
    project.lengthUnit = textAt(p, QStringLiteral("lengthUnit"), place, project.lengthUnit);
    // Plain text fields, paired with the member each one fills, so that one loop reads them all
    // with the same fallback rule.
    const QVector<QPair<QString, QString *>> fields = {
        {QStringLiteral("name"), &project.projectName},       {QStringLiteral("client"), &project.projectClient},
        {QStringLiteral("comments"), &project.projectComments}, {QStringLiteral("guid"), &project.projectGuid},
        {QStringLiteral("address"), &project.projectAddress},   {QStringLiteral("zipCode"), &project.projectZipCode},
        {QStringLiteral("city"), &project.projectCity},         {QStringLiteral("country"), &project.projectCountry}};
    for (const auto &field : fields)
        *field.second = textAt(p, field.first, place, *field.second);
    const QVector<QPair<QString, double *>> site = {{QStringLiteral("latitude"), &project.latitude},
                                                    {QStringLiteral("longitude"), &project.longitude},
                                                    {QStringLiteral("altitude"), &project.altitude}};
    // `contains` is tested first because `numberAt` has no fallback; a missing coordinate keeps
    // its current value.
    for (const auto &field : site) {
        if (p.contains(field.first))
            *field.second = numberAt(p.value(field.first), place + QLatin1Char('.') + field.first);
    }
    project.clientNumber = textAt(p, QStringLiteral("clientNumber"), place, project.clientNumber);
    if (p.contains(QStringLiteral("userAttributeCount")))
    {
        const QString countPlace = place + QStringLiteral(".userAttributeCount");
        project.userAttributeCount = integerAt(p.value(QStringLiteral("userAttributeCount")), countPlace);
        // Checked after `integerAt`, which already limits the value to plus or minus 1e9. The
        // tighter bound rejects negative counts and counts above `maximumUserAttributeCount`.
        if (project.userAttributeCount < 0 || project.userAttributeCount > maximumUserAttributeCount)
            throwSceneFault(countPlace, QStringLiteral("must lie between 0 and %1").arg(maximumUserAttributeCount));
    }
    if (p.contains(QStringLiteral("userAttributeNames"))) {
        const auto names = numberedTexts(p.value(QStringLiteral("userAttributeNames")),
                                         place + QStringLiteral(".userAttributeNames"));
        // Names are merged into the existing map: numbers the scene gives overwrite, and the
        // others stay as they were.
        for (auto it = names.begin(); it != names.end(); ++it)
            project.userAttributeNames[it.key()] = it.value();
    }
    if (p.contains(QStringLiteral("data"))) {
        const QString dataPlace = place + QStringLiteral(".data");
        const QJsonObject data = objectAt(p.value(QStringLiteral("data")), dataPlace);
        for (auto it = data.begin(); it != data.end(); ++it) {
            if (!it.value().isString())
                throwSceneFault(dataPlace + QLatin1Char('.') + it.key(), QStringLiteral("must be a text"));
            // Every value must be a string. Entries are merged by key in the same way as the
            // attribute names.
            project.data[it.key()] = it.value().toString();
        }
    }
    // Attribute names and attribute values are read by the same rule and merged the same way.
    if (p.contains(QStringLiteral("attributeNames"))) {
        const auto names = numberedTexts(p.value(QStringLiteral("attributeNames")), place + QStringLiteral(".attributeNames"));
        for (auto it = names.begin(); it != names.end(); ++it)
            project.attributeNames[it.key()] = it.value();
    }
    if (p.contains(QStringLiteral("attributes"))) {
        const auto values = numberedTexts(p.value(QStringLiteral("attributes")), place + QStringLiteral(".attributes"));
        for (auto it = values.begin(); it != values.end(); ++it)
            project.attributeValues[it.key()] = it.value();
    }
}

// Material names must be non-empty and unique within the scene. The check uses exact,
// case-sensitive comparison, and any earlier entry with the same name makes the later one a fault.
QVector<SimMaterial> parseMaterials(const QJsonValue &value)
{
    QVector<SimMaterial> materials;
    QSet<QString> names;
    const QJsonArray array = arrayAt(value, QStringLiteral("materials"));
    for (int i = 0; i < array.size(); ++i) {
        const QString place = QStringLiteral("materials[%1]").arg(i);
        const QJsonObject m = objectAt(array[i], place);
        SimMaterial material;
        material.name = textAt(m, QStringLiteral("name"), place);
        if (material.name.isEmpty())
            throwSceneFault(place, QStringLiteral("missing \"name\""));
        if (names.contains(material.name))
            throwSceneFault(place, QStringLiteral("duplicate material ") + quoted(material.name));
        names.insert(material.name);
        // `code` and `group` are optional and default to empty text.
        material.code = textAt(m, QStringLiteral("code"), place);
        material.group = textAt(m, QStringLiteral("group"), place);
        materials.append(material);
    }
    return materials;
}

// The volume of a solid: the section (or side profile) swept along its axis. Only its being
// finite matters; the side profile's bounding box stands for its area.
double solidVolume(const SimElement &element, double length)
{
    // Without a side profile the solid is a box: width times height times axis length. For
    // example, 0.2 × 0.5 × 4 gives 0.4.
    if (element.profile.isEmpty())
        return element.width * element.height * length;
    // The bounds start at zero rather than at the first point, so the box always spans the origin.
    // This is enough here, since only finiteness is tested.
    double low = 0.0, high = 0.0, bottom = 0.0, top = 0.0;
    for (const auto &point : element.profile) {
        low = std::min(low, point[0]);
        high = std::max(high, point[0]);
        bottom = std::min(bottom, point[1]);
        top = std::max(top, point[1]);
    }
    // With a side profile, the profile's box stands for the area and `width` for the depth. The
    // length argument plays no part in this case.
    return (high - low) * (top - bottom) * element.width;
}

void parseSolid(const QJsonObject &e, const QString &place, SimElement &element)
{
    // All three keys are required before any of them is read, so a missing one is reported at the
    // element, not at the key.
    for (const QString &key : {QStringLiteral("from"), QStringLiteral("to"), QStringLiteral("section")}) {
        if (!e.contains(key))
            throwSceneFault(place, QStringLiteral("missing ") + quoted(key));
    }
    const QJsonArray section = e.value(QStringLiteral("section")).toArray();
    // The section must be exactly two numbers, read as width then height. Zero is allowed for
    // either; only negative values are refused below.
    if (!e.value(QStringLiteral("section")).isArray() || section.size() != 2)
        throwSceneFault(place + QStringLiteral(".section"), QStringLiteral("must be [width, height]"));
    element.width = numberAt(section[0], place + QStringLiteral(".section[0]"));
    element.height = numberAt(section[1], place + QStringLiteral(".section[1]"));
    if (element.width < 0.0 || element.height < 0.0)
        throwSceneFault(place + QStringLiteral(".section"), QStringLiteral("width and height must not be negative"));
    if (e.contains(QStringLiteral("sideProfile"))) {
        const QString profilePlace = place + QStringLiteral(".sideProfile");
        const QJsonArray profile = arrayAt(e.value(QStringLiteral("sideProfile")), profilePlace);
        // A closed profile needs at least three points. Each point is [x, z] in the profile's own
        // plane.
        if (profile.size() < 3)
            throwSceneFault(profilePlace, QStringLiteral("needs at least three points [x, z]"));
        for (int i = 0; i < profile.size(); ++i) {
            const QString pointPlace = profilePlace + QStringLiteral("[%1]").arg(i);
            const QJsonArray p = profile[i].toArray();
            if (!profile[i].isArray() || p.size() != 2)
                throwSceneFault(pointPlace, QStringLiteral("must be [x, z]"));
            element.profile.append({numberAt(p[0], pointPlace), numberAt(p[1], pointPlace)});
        }
        // Checked only after all points are read, so a bad point is reported as such before any
        // shape fault.
        checkSideProfile(element.profile, profilePlace);
    }
}

void parseSurface(const QJsonObject &e, const QString &place, SimElement &element)
{
    // Surfaces are placed by their outline alone, so they take no `from`, `to` or section.
    if (!e.contains(QStringLiteral("outline")))
        throwSceneFault(place, QStringLiteral("missing \"outline\""));
    const QString outlinePlace = place + QStringLiteral(".outline");
    const QJsonArray outline = arrayAt(e.value(QStringLiteral("outline")), outlinePlace);
    if (outline.size() < 3)
        throwSceneFault(outlinePlace, QStringLiteral("needs at least three points"));
    for (int i = 0; i < outline.size(); ++i)
        element.outline.append(pointAt(outline[i], outlinePlace + QStringLiteral("[%1]").arg(i)));
    // An outline whose area is a finite value of zero or less is refused as degenerate. Examples
    // are three points on one line, or all points the same.
    const double area = SimGeometry::polygonArea(element.outline);
    if (std::isfinite(area) && area <= 0.0)
        throwSceneFault(outlinePlace, QStringLiteral("is not a polygon"));
    // Very large coordinates can overflow the area or the normal to infinity. That case gets its
    // own message, separate from the degenerate one.
    if (!std::isfinite(area) || !std::isfinite(SimGeometry::norm(SimGeometry::polygonNormal(element.outline))))
        throwSceneFault(outlinePlace, QStringLiteral("is too large: its area is not a finite number"));
}

// Reads one element in a fixed order: id, unknown keys, kind, geometry by shape, then the optional
// fields. The first rule broken throws, so the message names the first fault in that order.
ParsedElement parseElement(const QJsonValue &value, const QString &indexPlace)
{
    const QJsonObject e = objectAt(value, indexPlace);
    ParsedElement parsed;
    SimElement &element = parsed.element;
    // Once the id is known, later faults are placed as "elements[3] (id 7)" so they can be found
    // by either. The id fault itself uses the bare index place.
    QString place = indexPlace;
    if (e.contains(QStringLiteral("id"))) {
        element.id = idAt(e.value(QStringLiteral("id")), indexPlace + QStringLiteral(".id"));
        parsed.hasId = true;
        place = indexPlace + QStringLiteral(" (id %1)").arg(element.id);
    }
    // Unknown keys are checked after the id so that the message can already carry it.
    for (auto it = e.begin(); it != e.end(); ++it) {
        if (!elementKeys.contains(it.key()))
            throwSceneFault(place, QStringLiteral("unknown key ") + quoted(it.key()));
    }
    element.kind = textAt(e, QStringLiteral("kind"), place);
    if (element.kind.isEmpty())
        throwSceneFault(place, QStringLiteral("missing \"kind\""));
    // The kind is handed to `SimElementKinds::applyKind`; a false return is a fault listing every
    // known kind name. The element's shape is read only after this call.
    if (!SimElementKinds::applyKind(element))
        throwSceneFault(place + QStringLiteral(".kind"), QStringLiteral("unknown kind ") + quoted(element.kind) +
                                                  QStringLiteral(" (known: ") +
                                                  SimElementKinds::names().join(QLatin1String(", ")) +
                                                  QLatin1Char(')'));
    if (element.shape == SimShape::Surface) {
        parseSurface(e, place, element);
    } else {
        if (element.shape == SimShape::Solid) {
            parseSolid(e, place, element);
        } else {
            // Shapes other than surfaces and solids need only the axis ends, with no section.
            for (const QString &key : {QStringLiteral("from"), QStringLiteral("to")}) {
                if (!e.contains(key))
                    throwSceneFault(place, QStringLiteral("missing ") + quoted(key));
            }
        }
        element.start = pointAt(e.value(QStringLiteral("from")), place + QStringLiteral(".from"));
        element.end = pointAt(e.value(QStringLiteral("to")), place + QStringLiteral(".to"));
        // The axis length must be finite and longer than the contact tolerance. Points such as [0,
        // 0, 0] and [0, 0, 0.0000001] count as one point if the tolerance is larger than their
        // distance.
        const double length = SimGeometry::distance(element.start, element.end);
        if (!std::isfinite(length))
            throwSceneFault(place, QStringLiteral("\"from\" and \"to\" lie too far apart: the axis is not finite"));
        if (length <= SimGeometry::contactTolerance)
            throwSceneFault(place, QStringLiteral("\"from\" and \"to\" are the same point"));
        // Checked here because the volume needs the axis length, which is only known after `from`
        // and `to` are read.
        if (element.shape == SimShape::Solid && !std::isfinite(solidVolume(element, length)))
            throwSceneFault(place + QStringLiteral(".section"), QStringLiteral("makes the volume not a finite number"));
    }
    if (e.contains(QStringLiteral("heightTowards"))) {
        const QString towardsPlace = place + QStringLiteral(".heightTowards");
        element.zAxis = pointAt(e.value(QStringLiteral("heightTowards")), towardsPlace);
        // Only the direction's norm is tested for being finite; a zero vector passes this check.
        if (!std::isfinite(SimGeometry::norm(element.zAxis)))
            throwSceneFault(towardsPlace, QStringLiteral("is too large: the axis is not finite"));
    }
    // An empty or missing name keeps whatever name the element already holds, rather than clearing
    // it.
    const QString name = textAt(e, QStringLiteral("name"), place);
    if (!name.isEmpty())
        element.name = name;
    element.group = textAt(e, QStringLiteral("group"), place);
    element.subgroup = textAt(e, QStringLiteral("subgroup"), place);
    element.profileName = textAt(e, QStringLiteral("profileName"), place);
    parsed.material = textAt(e, QStringLiteral("material"), place);
    // Optional colour, read as an integer within plus or minus 1e9.
    if (e.contains(QStringLiteral("color")))
        element.color = integerAt(e.value(QStringLiteral("color")), place + QStringLiteral(".color"));
    if (e.contains(QStringLiteral("attributes")))
        element.userAttributes = numberedTexts(e.value(QStringLiteral("attributes")), place + QStringLiteral(".attributes"));
    if (e.contains(QStringLiteral("typeTests"))) {
        const QString testsPlace = place + QStringLiteral(".typeTests");
        const QJsonArray tests = arrayAt(e.value(QStringLiteral("typeTests")), testsPlace);
        // Listing `typeTests` replaces the existing mask with one built from the list; leaving the
        // key out keeps the mask as it is.
        element.typeTests = 0;
        for (int i = 0; i < tests.size(); ++i) {
            const int n = integerAt(tests[i], testsPlace + QStringLiteral("[%1]").arg(i));
            if (n < 0 || n > 31)
                throwSceneFault(testsPlace + QStringLiteral("[%1]").arg(i), QStringLiteral("must lie between 0 and 31"));
            // Each number sets one bit. For example, [0, 3] gives 1 | 8 = 9, and a repeated number
            // sets the same bit again. The 0..31 range keeps the shift inside 32 bits.
            element.typeTests |= 1u << n;
        }
    }
    // `visible` defaults to true and `active` to false. `wall` and `opening` default to the value
    // the element already holds.
    element.visible = booleanAt(e, QStringLiteral("visible"), place, true);
    element.active = booleanAt(e, QStringLiteral("active"), place, false);
    element.wall = booleanAt(e, QStringLiteral("wall"), place, element.wall);
    element.opening = booleanAt(e, QStringLiteral("opening"), place, element.opening);
    return parsed;
}

// Parses every element in array order and checks given ids for duplicates, then hands out ids to
// the elements that have none.
QVector<ParsedElement> parseElements(const QJsonValue &value)
{
    QVector<ParsedElement> elements;
    // Maps each given id to the index where it first appears, so that a duplicate's message can
    // point back to it. Being a `QMap`, it is sorted, so `lastKey` is the highest given id.
    QMap<SyElementId, int> firstIndex;
    const QJsonArray array = arrayAt(value, QStringLiteral("elements"));
    for (int i = 0; i < array.size(); ++i) {
        const QString place = QStringLiteral("elements[%1]").arg(i);
        ParsedElement parsed = parseElement(array[i], place);
        if (parsed.hasId) {
            const SyElementId id = parsed.element.id;
            if (firstIndex.contains(id))
                throwSceneFault(place + QStringLiteral(".id"),
                     QStringLiteral("duplicate id %1 (also elements[%2])").arg(id).arg(firstIndex.value(id)));
            firstIndex.insert(id, i);
        }
        elements.append(parsed);
    }
    // Elements without an id are numbered after the highest id given.
    SyElementId next = firstIndex.isEmpty() ? 1 : firstIndex.lastKey() + 1;
    // For example, with given ids 5 and 2 and two elements without one, those two get 6 and then
    // 7, in array order.
    for (ParsedElement &parsed : elements) {
        if (!parsed.hasId)
            parsed.element.id = next++;
    }
    return elements;
}

// Members must be ids of elements in this same scene (`ids`), not of elements already in the host.
// The same id may be listed twice, and both entries are kept.
QMap<QString, QVector<SyElementId>> parseContainers(const QJsonValue &value, const QSet<SyElementId> &ids)
{
    QMap<QString, QVector<SyElementId>> containers;
    const QJsonObject object = objectAt(value, QStringLiteral("containers"));
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString place = QStringLiteral("containers.") + it.key();
        const QJsonArray members = arrayAt(it.value(), place);
        // `operator[]` creates the entry, so a container with an empty member list is still
        // recorded.
        QVector<SyElementId> &list = containers[it.key()];
        for (int i = 0; i < members.size(); ++i) {
            const QString memberPlace = place + QStringLiteral("[%1]").arg(i);
            const SyElementId id = idAt(members[i], memberPlace);
            if (!ids.contains(id))
                throwSceneFault(memberPlace, QStringLiteral("no element has the id %1").arg(id));
            list.append(id);
        }
    }
    return containers;
}

// Used for script steps, which are only validated; nothing is stored.
void checkTexts(const QJsonValue &value, const QString &place)
{
    const QJsonArray array = arrayAt(value, place);
    for (int i = 0; i < array.size(); ++i) {
        if (!array[i].isString())
            throwSceneFault(place + QStringLiteral("[%1]").arg(i), QStringLiteral("must be a text"));
    }
}

// An answer of the script: a text, or {"answer": text, "dialog": text} for the dialog it names.
void checkAnswers(const QJsonValue &value, const QString &place)
{
    const QJsonArray array = arrayAt(value, place);
    for (int i = 0; i < array.size(); ++i) {
        const QString answerPlace = place + QStringLiteral("[%1]").arg(i);
        // A plain string is a complete answer. An object must have an `answer` string and may have
        // a `dialog` string, and nothing else.
        if (array[i].isString())
            continue;
        if (!array[i].isObject())
            throwSceneFault(answerPlace, QStringLiteral("must be a text or an object"));
        const QJsonObject named = array[i].toObject();
        for (auto it = named.begin(); it != named.end(); ++it) {
            if (it.key() != QLatin1String("answer") && it.key() != QLatin1String("dialog"))
                throwSceneFault(answerPlace, QStringLiteral("unknown key ") + quoted(it.key()));
            if (!it.value().isString())
                throwSceneFault(answerPlace + QLatin1Char('.') + it.key(), QStringLiteral("must be a text"));
        }
        if (!named.contains(QStringLiteral("answer")))
            throwSceneFault(answerPlace, QStringLiteral("missing ") + quoted(QStringLiteral("answer")));
    }
}

// "placements": [[x, y, z] or null, ...]: where the user drops each placement, or a cancel.
QVector<std::optional<HostXYZ>> parsePlacements(const QJsonValue &value, const QString &place)
{
    // Items keep their positions: null becomes an empty optional for a cancel, and any other item
    // must be a point [x, y, z].
    QVector<std::optional<HostXYZ>> placements;
    const QJsonArray array = arrayAt(value, place);
    for (int i = 0; i < array.size(); ++i) {
        if (array[i].isNull())
            placements.append(std::nullopt);
        else
            placements.append(pointAt(array[i], place + QStringLiteral("[%1]").arg(i)));
    }
    return placements;
}

// "sections": [{"name": text, "section": [width, height]}, ...]: the sections the model holds.
QVector<NamedSection> parseSections(const QJsonValue &value)
{
    // Section names must be non-empty and unique, and both sizes must be strictly positive. That
    // is stricter than an element's own section, which allows zero.
    QVector<NamedSection> sections;
    QSet<QString> names;
    const QJsonArray array = arrayAt(value, QStringLiteral("sections"));
    for (int i = 0; i < array.size(); ++i) {
        const QString place = QStringLiteral("sections[%1]").arg(i);
        const QJsonObject object = objectAt(array[i], place);
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key() != QLatin1String("name") && it.key() != QLatin1String("section"))
                throwSceneFault(place, QStringLiteral("unknown key ") + quoted(it.key()));
        }
        NamedSection section;
        section.name = textAt(object, QStringLiteral("name"), place);
        if (section.name.isEmpty())
            throwSceneFault(place, QStringLiteral("missing \"name\""));
        if (names.contains(section.name))
            throwSceneFault(place, QStringLiteral("duplicate section ") + quoted(section.name));
        names.insert(section.name);
        // A missing or non-array `section` gives an empty array here and so fails the size test
        // with the same message.
        const QJsonArray size = object.value(QStringLiteral("section")).toArray();
        if (size.size() != 2)
            throwSceneFault(place + QStringLiteral(".section"), QStringLiteral("must be [width, height]"));
        section.width = numberAt(size[0], place + QStringLiteral(".section[0]"));
        section.height = numberAt(size[1], place + QStringLiteral(".section[1]"));
        if (section.width <= 0.0 || section.height <= 0.0)
            throwSceneFault(place + QStringLiteral(".section"), QStringLiteral("width and height must be positive"));
        sections.append(section);
    }
    return sections;
}

// "script": {"steps": [texts], "picks": [[ids] or null], "placements": [[x, y, z] or null],
// "answers": [answers], "zoningService": text}. The picks and placements go to the scripted
// user; the rest is the host program's.
void parseScript(const QJsonValue &value, const QSet<SyElementId> &ids, ParsedScene &scene)
{
    // Keys are handled in the order the object yields them. Picks are appended to `scene.picks` as
    // they are read, while `placements` replaces the whole list.
    QVector<std::optional<QVector<SyElementId>>> &picks = scene.picks;
    const QJsonObject script = objectAt(value, QStringLiteral("script"));
    for (auto it = script.begin(); it != script.end(); ++it) {
        const QString place = QStringLiteral("script.") + it.key();
        // Steps, answers and `zoningService` are only validated here; nothing of them is kept in
        // `scene`.
        if (it.key() == QLatin1String("steps")) {
            checkTexts(it.value(), place);
        } else if (it.key() == QLatin1String("answers")) {
            checkAnswers(it.value(), place);
        } else if (it.key() == QLatin1String("placements")) {
            scene.placements = parsePlacements(it.value(), place);
        } else if (it.key() == QLatin1String("zoningService")) {
            if (!it.value().isString())
                throwSceneFault(place, QStringLiteral("must be a text"));
        } else if (it.key() == QLatin1String("picks")) {
            const QJsonArray array = arrayAt(it.value(), place);
            for (int i = 0; i < array.size(); ++i) {
                const QString pickPlace = place + QStringLiteral("[%1]").arg(i);
                // A null entry stands for a cancelled pick. Any other entry must be an array of
                // ids from this scene, and may be empty.
                if (array[i].isNull()) {
                    picks.append(std::nullopt);
                    continue;
                }
                QVector<SyElementId> pick;
                const QJsonArray members = arrayAt(array[i], pickPlace);
                for (int j = 0; j < members.size(); ++j) {
                    const QString memberPlace = pickPlace + QStringLiteral("[%1]").arg(j);
                    const SyElementId id = idAt(members[j], memberPlace);
                    if (!ids.contains(id))
                        throwSceneFault(memberPlace, QStringLiteral("no element has the id %1").arg(id));
                    pick.append(id);
                }
                picks.append(pick);
            }
        } else {
            // Unknown script keys are placed at "script" rather than at the key itself.
            throwSceneFault(QStringLiteral("script"), QStringLiteral("unknown key ") + quoted(it.key()));
        }
    }
}

// Unknown top-level keys are refused before anything is read. After that the order matters:
// `elements` is required and parsed before containers and script picks, because both check their
// ids against the scene's elements.
ParsedScene parseScene(const QJsonObject &root, const SimProject &currentProject)
{
    for (auto it = root.begin(); it != root.end(); ++it) {
        static const QStringList keys = {QStringLiteral("project"), QStringLiteral("materials"),
                                         QStringLiteral("elements"), QStringLiteral("containers"),
                                         QStringLiteral("sections"), QStringLiteral("script")};
        if (!keys.contains(it.key()))
            throwSceneFault(QStringLiteral("scene"), QStringLiteral("unknown key ") + quoted(it.key()));
    }
    ParsedScene scene;
    // Starting from a copy of the host's project lets `parseProject` keep every field the scene
    // leaves out.
    scene.project = currentProject;
    if (root.contains(QStringLiteral("project")))
        parseProject(root.value(QStringLiteral("project")), scene.project);
    if (root.contains(QStringLiteral("materials")))
        scene.materials = parseMaterials(root.value(QStringLiteral("materials")));
    if (!root.contains(QStringLiteral("elements")))
        throwSceneFault(QStringLiteral("scene"), QStringLiteral("missing \"elements\""));
    scene.elements = parseElements(root.value(QStringLiteral("elements")));
    // The set of this scene's ids, both given and assigned, used to check container members and
    // picks.
    QSet<SyElementId> ids;
    for (const ParsedElement &parsed : scene.elements)
        ids.insert(parsed.element.id);
    if (root.contains(QStringLiteral("containers")))
        scene.containers = parseContainers(root.value(QStringLiteral("containers")), ids);
    if (root.contains(QStringLiteral("sections")))
        scene.sections = parseSections(root.value(QStringLiteral("sections")));
    if (root.contains(QStringLiteral("script")))
        parseScript(root.value(QStringLiteral("script")), ids, scene);
    return scene;
}

// Line and column (from 1) of a byte offset.
QString lineAndColumn(const QByteArray &data, int offset)
{
    int line = 1;
    int column = 1;
    for (int i = 0; i < offset && i < data.size(); ++i) {
        if (data[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}

} // namespace

// `error` may be null, in which case only the return value reports failure. A file that cannot be
// opened is reported with the device's error text.
bool SimSceneLoader::load(const QString &path, SimHost &host, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString());
        return false;
    }
    return loadData(file.readAll(), path, host, error);
}

// Parse errors, a non-object root, scene faults and ids already in the host each return false with
// a message prefixed by `fileName`. The host is written only after all of these checks pass.
bool SimSceneLoader::loadData(const QByteArray &json, const QString &fileName, SimHost &host, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // `QJsonParseError::offset` is a byte offset into `json`. `lineAndColumn` turns it into a line
    // and column for the message.
    if (parseError.error != QJsonParseError::NoError) {
        if (error)
            *error = QStringLiteral("%1: %2: %3")
                         .arg(fileName, lineAndColumn(json, parseError.offset), parseError.errorString());
        return false;
    }
    if (!document.isObject()) {
        if (error)
            *error = fileName + QStringLiteral(": scene: must be an object");
        return false;
    }
    ParsedScene scene;
    try {
        // `host.project()` is only read here; the parsed copy replaces it later.
        scene = parseScene(document.object(), host.project());
    } catch (const SceneFault &fault) {
        if (error)
            *error = QStringLiteral("%1: %2: %3").arg(fileName, fault.place, fault.message);
        return false;
    }
    // The scene's own ids are already unique. This step only refuses ids the host holds already,
    // before any change is made.
    for (const ParsedElement &parsed : scene.elements) {
        if (host.contains(parsed.element.id)) {
            if (error)
                *error = QStringLiteral("%1: elements: the id %2 is already in the model").arg(fileName).arg(parsed.element.id);
            return false;
        }
    }

    // Applied in a fixed order: the project first, then materials before elements, since elements
    // refer to materials by name. Containers come after elements, since they list element ids.
    host.project() = scene.project;
    for (const SimMaterial &material : scene.materials)
        host.addMaterial(material.name, material.code, material.group);
    for (const ParsedElement &parsed : scene.elements)
        host.addElement(parsed.element, parsed.material);
    // Members are appended to the host's container of that name, so loading two scenes into one
    // container joins their lists.
    for (auto it = scene.containers.begin(); it != scene.containers.end(); ++it)
        host.containers()[it.key()] += it.value();
    // Picks and placements are queued on the host's script in JSON order, with each empty optional
    // becoming the matching cancel.
    for (const std::optional<QVector<SyElementId>> &pick : scene.picks)
        pick ? host.script().pick(*pick) : host.script().cancelPick();
    for (const std::optional<HostXYZ> &placement : scene.placements)
        placement ? host.script().place(*placement) : host.script().cancelPlacement();
    for (const NamedSection &section : scene.sections)
        host.defineSection(section.name, section.width, section.height);
    // Sections are defined last, after everything else the scene adds.
    return true;
}
