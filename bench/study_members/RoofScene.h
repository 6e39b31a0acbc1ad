// The generated timber roof the study benchmarks build: purlins along x, rafters along y lying on
// them (touching their tops), and a support under each end of every purlin. Every rafter crosses
// every purlin, so the structure is one contact group.
#pragma once

#include "simhost/SimHost.h"

#include <QVector>

#include <memory>

struct RoofScene
{
    std::unique_ptr<SimHost> host;
    QVector<SyElementId> elements; // purlins, rafters, supports
    int purlins = 0;
    int rafters = 0;
};

// A roof of about `elements` elements.
RoofScene buildRoofScene(int elements);
// A host list of the ids.
ISyAPI3DElementIDList *hostList(SimHost &host, const QVector<SyElementId> &ids);
