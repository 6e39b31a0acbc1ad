/*
 * Holds a fixed table of element kinds, each giving a scene kind name, a bit mask of the type
 * tests it passes, its shape, wall and opening flags, and default name and material texts. Lookup
 * goes by exact name through a linear scan. applyKind copies a kind's traits onto an element. The
 * table is built once on first use and never changed, so pointers handed out by find stay valid
 * for the rest of the program.
 */
#include "simhost/SimElementKinds.h"

#include <QVector>

namespace SimElementKinds {

// Each position sets bit p, so {14, 15} gives (1 << 14) | (1 << 15) = 49152. Repeated positions
// change nothing, and every position must lie within 0 to 31 because 1u is shifted by it.
quint32 typeTestMask(std::initializer_list<int> positions)
{
    quint32 mask = 0;
    for (int p : positions)
        mask |= 1u << p;
    return mask;
}

namespace {

const QVector<SimElementKind> &table()
{
    // As a function-local static, the table is built the first time it is needed and then reused;
    // names() returns kinds in the order listed here.
    static const QVector<SimElementKind> kinds = {
        // Rectangular timber (type test 22).
        {QStringLiteral("beam"), typeTestMask({22}), SimShape::Solid, false, false, {}, {}},
        {QStringLiteral("rafter"), typeTestMask({22}), SimShape::Solid, false, false, {}, {}},
        {QStringLiteral("purlin"), typeTestMask({22}), SimShape::Solid, false, false, {}, {}},
        {QStringLiteral("post"), typeTestMask({22}), SimShape::Solid, false, false, {}, {}},
        {QStringLiteral("column"), typeTestMask({22}), SimShape::Solid, false, false, {}, {}},
        {QStringLiteral("joist"), typeTestMask({22}), SimShape::Solid, false, false, {}, {}},
        // A support: a small rectangular element named and made as the plug-in recognises.
        {QStringLiteral("support"), typeTestMask({22}), SimShape::Solid, false, false,
         QStringLiteral("Appui Articulé"), QStringLiteral("Appuis")},
        // Round timber (23) and library profiles (24).
        {QStringLiteral("round"), typeTestMask({23}), SimShape::Solid, false, false, {}, {}},
        {QStringLiteral("profile"), typeTestMask({24}), SimShape::Solid, false, false, {}, {}},
        // Walls and openings (14, 15; 16 and 17 further wall kinds).
        {QStringLiteral("wall"), typeTestMask({14}), SimShape::Solid, true, false, {}, {}},
        {QStringLiteral("opening"), typeTestMask({15}), SimShape::Solid, false, true, {}, {}},
        {QStringLiteral("frame-wall"), typeTestMask({16}), SimShape::Solid, true, false, {}, {}},
        {QStringLiteral("log-wall"), typeTestMask({17}), SimShape::Solid, true, false, {}, {}},
        // Flat kinds: roof faces (18), floors (20), plates (25).
        {QStringLiteral("roof"), typeTestMask({18}), SimShape::Solid, false, false, {}, {}},
        {QStringLiteral("floor"), typeTestMask({20}), SimShape::Solid, false, false, {}, {}},
        {QStringLiteral("plate"), typeTestMask({25}), SimShape::Solid, false, false, {}, {}},
        // Surfaces (11) and lines (2).
        {QStringLiteral("surface"), typeTestMask({11}), SimShape::Surface, false, false, {}, {}},
        {QStringLiteral("line"), typeTestMask({2}), SimShape::Line, false, false, {}, {}},
        // Hardware (8) and machining (9), which studies leave out.
        {QStringLiteral("connector"), typeTestMask({8}), SimShape::Solid, false, false, {}, {}},
        {QStringLiteral("machining"), typeTestMask({9}), SimShape::Solid, false, false, {}, {}},
    };
    return kinds;
}

} // namespace

// Matching is exact and case-sensitive, and the first entry in table order wins. The returned
// pointer points into the static table.
const SimElementKind *find(const QString &name)
{
    for (const SimElementKind &kind : table()) {
        if (kind.name == name)
            return &kind;
    }
    return nullptr;
}

QStringList names()
{
    QStringList result;
    for (const SimElementKind &kind : table())
        result << kind.name;
    return result;
}

// For an unknown kind, the function returns false and leaves the element untouched.
bool applyKind(SimElement &element)
{
    const SimElementKind *kind = find(element.kind);
    if (!kind)
        return false;
    // Type tests, shape and the two flags are always overwritten with the kind's values.
    element.typeTests = kind->typeTests;
    element.shape = kind->shape;
    element.wall = kind->wall;
    element.opening = kind->opening;
    // Only an empty name gets filled: a "support" with no name becomes "Appui Articulé", while a
    // "beam" keeps its empty name because that kind's default is empty.
    if (element.name.isEmpty())
        element.name = kind->defaultName;
    return true;
}

} // namespace SimElementKinds
