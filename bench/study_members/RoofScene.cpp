#include "RoofScene.h"

#include "common/SimBox.h"

#include <cmath>

namespace {

constexpr double rafterSpacing = 600.0;
constexpr double purlinSpacing = 1200.0;

} // namespace

RoofScene buildRoofScene(int elements)
{
    RoofScene roof;
    roof.host = std::make_unique<SimHost>();
    // Purlins p, rafters r = 8 p, supports 2 p: 11 p elements. A support's top end is the purlin's end
    // node, so it takes its tables there.
    roof.purlins = std::max(2, elements / 11);
    roof.rafters = 8 * roof.purlins;
    // Purlins are split in bays of 16 rafters, so that no element grows with the roof.
    const int bays = std::max(1, roof.rafters / 16);
    const int purlinRows = std::max(1, roof.purlins / bays);
    const double bayLength = 16 * rafterSpacing;
    SimHost &host = *roof.host;
    for (int row = 0; row < purlinRows; ++row) {
        const double y = row * purlinSpacing;
        for (int bay = 0; bay < bays; ++bay) {
            const double x0 = bay * bayLength;
            roof.elements.append(addSimBox(host, QStringLiteral("purlin"), HostXYZ{x0, y, 0},
                                           HostXYZ{x0 + bayLength, y, 0}, 120, 200));
            roof.elements.append(addSimBox(host, QStringLiteral("support"), HostXYZ{x0, y, -400},
                                           HostXYZ{x0, y, 0}, 120, 120, QStringLiteral("Appui Articulé")));
            roof.elements.append(addSimBox(host, QStringLiteral("support"), HostXYZ{x0 + bayLength, y, -400},
                                           HostXYZ{x0 + bayLength, y, 0}, 120, 120,
                                           QStringLiteral("Appui Articulé")));
        }
    }
    // Rafters span two purlin rows each, one run of rafters per pair of rows.
    const double depth = std::max(1, purlinRows - 1) * purlinSpacing;
    const int columns = bays * 16;
    const int runs = std::max(1, roof.rafters / columns);
    const double runDepth = depth / runs;
    for (int run = 0; run < runs; ++run) {
        for (int i = 0; i < columns; ++i) {
            const double x = i * rafterSpacing + rafterSpacing / 2;
            roof.elements.append(addSimBox(host, QStringLiteral("rafter"), HostXYZ{x, run * runDepth, 180},
                                           HostXYZ{x, (run + 1) * runDepth, 180}, 60, 160));
        }
    }
    return roof;
}

ISyAPI3DElementIDList *hostList(SimHost &host, const QVector<SyElementId> &ids)
{
    ISyAPI3DElementIDList *list = host.factory()->createElementIdList();
    for (const SyElementId id : ids)
        list->append(id);
    return list;
}
