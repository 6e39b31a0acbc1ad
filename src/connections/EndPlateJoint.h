#pragma once

// Host steps the end-plate connections share: id lists, member ends, the contact face's
// extent and the finishing of the connection parts.

#include "syapi3d/SyAPI3D.h"

#include <QString>

#include <initializer_list>

struct HostControllers;

// A new host list of the ids.
ISyAPI3DElementIDList *hostIdList(const HostControllers &host, std::initializer_list<SyElementId> ids);
// Appends every id of `from` to `to`.
void appendIds(ISyAPI3DElementIDList *to, const ISyAPI3DElementIDList *from);

// Whether the element's start point lies nearer the point than its end point (a tie: false).
bool startIsNearer(const HostControllers &host, SyElementId element, const HostXYZ &point);
// The slope (radians) from `from` to `to` over the element's length.
double slopeBetween(const HostControllers &host, SyElementId element, const HostXYZ &from, const HostXYZ &to);

// The extent of a contact polygon.
struct PolygonExtent
{
    bool valid = false;
    HostXYZ first{0.0, 0.0, 0.0};
    HostXYZ lowest{0.0, 0.0, 0.0};
    HostXYZ highest{0.0, 0.0, 0.0};
};
// The largest contact polygon of the two elements; not valid when they have none.
PolygonExtent largestContactExtent(const HostControllers &host, SyElementId a, SyElementId b);

// Hands the parts to the host as one connection in the catalogue's group of steel connections
// (translated, as for every steel connection) and the subgroup, their connection attribute set
// to the key.
void finishSteelConnectionParts(const HostControllers &host, const ISyAPI3DElementIDList *parts,
                                const QString &subgroup, int connectAttribute, const QString &key);

// The part key of an end-plate joint: "True"/"False" of each member end, then the plate
// thickness.
QString endPlatePartKey(bool member1AtStart, bool member2AtStart, double thickness);
