// Links between members (with their kind), the members touching two others, and the contact
// area between two elements. The member-side operations (Member::linkIfTouching, joins, fusion)
// are declared with Member.
#pragma once

#include "syapi3d/SyAPI3D.h"

#include <QList>

class Member;

// Kinds of link: 0 the host reports the elements in contact; 1 a shared end node, a declared
// contact, a collision, or a link made whatever the host says; 2 a plain link.
enum MemberLinkKind { LinkByContact = 0, LinkByTouch = 1, LinkPlain = 2 };

// Links the two members both ways, each at most once, and files the link under its kind.
void linkMembers(Member *member, Member *other, int kind);
// Breaks the link between the members and between each and the other's twin; the kind lists stay.
void unlinkMembers(Member *member, Member *other);

// The members of the list touching both members: declared contacts of both, or reported by the
// host in contact or colliding with each.
QList<Member *> commonTouchingMembers(Member *member, Member *other, const QList<Member *> &list);

// How far apart the midpoints of this member and another one it can merge with can be at most
// (Member::canMergeWith): the spacing of a doubled bar in widths of its section, and the gap of
// the ends.
double mergeReach(const Member *member);

// The total area of the contact polygons between the member's element and the other element, mm².
double contactArea(const Member *member, SyElementId otherElementId);
