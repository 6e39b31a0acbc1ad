#pragma once

// Free 3D tools on host points and on Qt's single-precision vectors: angles,
// distances, planes given as coefficients, lines and segments. Angles are in
// radians unless the degrees flag is set. Lengths are millimetres.

#include "syapi3d/SyAPI3D.h"

#include <QVector3D>

class QString;

// Angles.
double angleBetweenVectors(const HostXYZ &a, const HostXYZ &b, bool degrees);
// axis "X", "Y", or any other text (used with "Z").
double inclinationInPlane(const HostXYZ &p1, const HostXYZ &p2, const QString &axis, bool degrees);
double elevationAngle(const QVector3D &v, bool degrees);
double slopeAngle(const HostXYZ &p1, const HostXYZ &p2, const QString &axis, bool degrees);

// Distances and areas.
double distanceBetweenPoints(const HostXYZ &a, const HostXYZ &b);
double floatPointDistance(const QVector3D &a, const QVector3D &b);
double triangleArea(const HostXYZ &p1, const HostXYZ &p2, const HostXYZ &p3);
HostXYZ polygonCentroid(const ISyAPI3DVertexList *list);
double polygonArea(const ISyAPI3DVertexList *list);
double distanceToLine(const QVector3D &p, const QVector3D &linePoint, const QVector3D &direction,
                      double &distance, QVector3D &foot);

// Planes a·x + b·y + c·z + d = 0.
double planeThroughPoints(const HostXYZ &p1, const HostXYZ &p2, const HostXYZ &p3, double &a,
                          double &b, double &c, double &d);
void planeFromPointAndNormal(const HostXYZ &point, const HostXYZ &normal, double &a, double &b,
                             double &c, double &d);
double signedDistanceToPlane(const HostXYZ &p, double a, double b, double c, double d);
HostXYZ projectOntoPlane(const HostXYZ &p, double a, double b, double c, double d);
bool isSegmentParallelToPlane(const HostXYZ &p1, const HostXYZ &p2, double a, double b, double c,
                              double d, double &distance1);
bool isSegmentInPlane(const HostXYZ &p1, const HostXYZ &p2, const HostXYZ &planePoint,
                      const HostXYZ &normal);
bool isPointInPlane(const HostXYZ &p, const HostXYZ &planePoint, const HostXYZ &normal, double tol);

// Lines and segments.
bool isBetween(double a, double b, double v);
bool isInBox(const HostXYZ &corner1, const HostXYZ &corner2, const HostXYZ &p);
bool isOnLine(const HostXYZ &p, const HostXYZ &a, const HostXYZ &b);
bool isOnLineSingle(const QVector3D &p, const QVector3D &a, const QVector3D &b);
bool isOnSegment(const HostXYZ &p, const HostXYZ &a, const HostXYZ &b);
// 1 with the crossing in xy, 0 (parallel set) when the lines are parallel.
int intersectLines2D(HostXYZ &xy, bool &parallel, const HostXYZ &p1, const HostXYZ &p2,
                     const HostXYZ &p3, const HostXYZ &p4);
// 0 parallel, 2 on both segments, 3 on the first only, 4 on the second only,
// 1 on neither.
int intersectSegmentsXZ(HostXYZ &point, bool &parallel, const HostXYZ &p1, const HostXYZ &p2,
                        const HostXYZ &p3, const HostXYZ &p4);
// status 0: point is the crossing; 1: the line lies in the plane; 2: parallel.
void intersectLinePlane(HostXYZ &point, const HostXYZ &linePoint, const HostXYZ &direction,
                        const HostXYZ &planePoint, const HostXYZ &normal, int &status);
bool isAbovePolygon(const HostXYZ &p, const ISyAPI3DVertexList *list);
bool spansPoint(const HostXYZ &a, const HostXYZ &b, const HostXYZ &c);
