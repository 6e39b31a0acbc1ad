#pragma once

// Which members hold a node, for the steps that move nodes between members: a hash from the
// node to its holders in the order of the study's member list, kept up to date by the caller
// after each change of a member's node list.

#include "model/Member.h"

#include <QHash>
#include <QVector>

class MemberNodeHolders
{
public:
    explicit MemberNodeHolders(const MemberList &members);

    // The members holding the node, in list order.
    MemberList holders(const Vertex *node) const;
    // Takes the member's node list again: the nodes it no longer holds among those given and
    // every node it holds now.
    void refresh(Member *member, const VertexList &formerNodes);

private:
    void add(Member *member, const Vertex *node);

    QHash<const Member *, int> m_position;
    QHash<const Vertex *, MemberList> m_holders;
};
