// The nodes of a generated building frame, met as a study meets them: columns
// on a grid of bays and beams along both grid lines at every storey, each
// member divided into equal segments, member after member from its first end.
// A point shared by several members repeats bit for bit.
#pragma once

#include "syapi3d/SyAPI3D.h"

#include <QVector>

struct FrameShape
{
    int bays = 1;     // in x and in y
    int storeys = 1;
    int segments = 1; // per member
};

QVector<HostXYZ> framePoints(const FrameShape &shape);
// The distinct points of framePoints.
int frameNodeCount(const FrameShape &shape);
// The smallest square frame, with half as many storeys as bays and members of
// four segments, that has at least that many nodes.
FrameShape frameShapeFor(int nodeCount);
