// Runs of polyline nodes that lie on one circle, so that a curved member can be written with
// arc edges. A circular arc turns by a constant angle per length: in the turning diagram
// (normalised arc length against normalised cumulative turn) it is a straight run.
#pragma once

#include "geometry/VLPoint3D.h"
#include "geometry/VLVector3D.h"

#include <QVector>

using PointList = QVector<VLPoint3D>;

struct DetectedArc
{
    VLPoint3D centre{0.0, 0.0, 0.0};
    // Signed sweep from first to last about the reference normal, radians, at most pi in size.
    double sweep = 0.0;
    // Positions of the arc's ends in the point list.
    int first = 0;
    int last = 0;
};

// The arcs of the polyline, in polyline order; normal is the reference normal of its plane.
QVector<DetectedArc> findArcs(const VLVector3D &normal, const PointList &points);

// One diagram point per inner polyline point: x the normalised arc length at the middle of the
// segment before it, y the normalised cumulative turn before it (z 0).
PointList turningFunction(const PointList &points, const VLVector3D &normal);

// The straight runs of diagram[first .. end): each run as (start index, end index excluded, 0).
// An empty range has no run.
PointList splitIntoLinearRuns(const PointList &diagram, int first, int end);

// An arc for each run of at least four segments whose end bisectors meet.
QVector<DetectedArc> arcsFromRuns(const PointList &runs, const PointList &points, const VLVector3D &normal);

// The arc through points[first], the point half-way along the run and points[last]; its centre is
// undefinedPoint when the chords' bisectors do not meet.
DetectedArc arcThroughRun(const PointList &points, int first, int last, const VLVector3D &normal);

// The meeting point of the lines p1 + t·d1 and p2 + s·d2, or undefinedPoint when they are
// parallel or pass each other farther apart than tolerance.
VLPoint3D intersectLines(const VLPoint3D &p1, const VLPoint3D &p2, const VLVector3D &d1,
                         const VLVector3D &d2, double tolerance);
