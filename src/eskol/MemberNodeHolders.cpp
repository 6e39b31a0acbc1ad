/*
 * Keeps, for each node, the members that hold it, sorted by each member's index in the list given
 * to the constructor. The constructor records those indexes first and then adds every member's
 * nodes. `add` inserts a member into a node's list at its sorted place. `refresh` drops the member
 * from the former nodes it no longer holds, then adds all its current nodes.
 */
#include "eskol/MemberNodeHolders.h"

#include <algorithm>

MemberNodeHolders::MemberNodeHolders(const MemberList &members)
{
    m_position.reserve(members.size());
    for (int i = 0; i < members.size(); ++i)
        m_position.insert(members.at(i), i);
    for (Member *member : members) {
        for (const Vertex *node : member->nodes())
            add(member, node);
    }
}

MemberList MemberNodeHolders::holders(const Vertex *node) const
{
    return m_holders.value(node);
}

void MemberNodeHolders::add(Member *member, const Vertex *node)
{
    MemberList &list = m_holders[node];
    if (list.contains(member))
        return;
    // A member that was not in the constructor's list gets the index one past the last, so it
    // sorts after every listed member.
    const int position = m_position.value(member, m_position.size());
    const auto at = std::upper_bound(list.begin(), list.end(), position,
                                     [this](int p, const Member *m) {
                                         return p < m_position.value(m, m_position.size());
                                     });
    list.insert(at, member);
}

void MemberNodeHolders::refresh(Member *member, const VertexList &formerNodes)
{
    for (const Vertex *node : formerNodes) {
        if (!member->holdsVertex(node)) {
            const auto found = m_holders.find(node);
            if (found != m_holders.end())
                found->removeAll(member);
        }
    }
    for (const Vertex *node : member->nodes())
        add(member, node);
}
