#pragma once

// Tests on nodes and members that the study uses to sort, classify and
// straighten its members, and the searches over a member list. Heights are z,
// or y while the study works in a vertical plane.

#include "model/Member.h"

class VLFacet3D;

// False when either is null; true when the heights differ by at most the tolerance.
bool sameLevel(const Vertex *a, const Vertex *b, double tolerance);
// False when either is null; true when b - a points straight up or down.
bool isVerticalSegment(const Vertex *a, const Vertex *b, double tolerance);
// The unit vector from a to b; zero when either is null or they coincide.
HostXYZ unitVectorBetween(const Vertex *a, const Vertex *b);

// The midpoints lie within half the summed lengths plus 100 mm.
bool areMembersNear(const Member *a, const Member *b);
// The member's section or variable section is round.
bool hasRoundSection(const Member *member);

Member *findMemberByElementId(const MemberList &members, SyElementId id);
Member *findVerticalMemberAt(const MemberList &members, const Vertex *vertex);
int countMembersHolding(const MemberList &members, const Vertex *vertex);
// Members all of whose nodes lie in the facet's plane (a member without nodes counts).
int countMembersInPlane(const MemberList &members, const VLFacet3D &facet);
// The node of an active member nearest to the vertex (the later one on a tie).
Vertex *findNearestMemberNode(const MemberList &members, const Vertex *vertex);
// The nearest node of any member lying in the facet's plane within maxDistance.
Vertex *findNearestNodeInFacet(const MemberList &members, const Vertex *vertex,
                               const VLFacet3D &facet, double maxDistance);

// The processing order of the study's members: members with fewer than two
// nodes first, then active, horizontal with a vertical z axis, horizontal and
// vertical members, the higher ones, and the smaller element id. No member
// goes before itself, and two members with fewer than two nodes keep their
// order. Heights compare with a dead band, so sort with
// sortMembersForProcessing (a stable merge sort), not std::sort.
bool compareMembersForProcessing(const Member *a, const Member *b);
void sortMembersForProcessing(MemberList &members);
