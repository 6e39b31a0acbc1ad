#pragma once

// Numbering and modes shared by the model objects of the study being built.
// One study builds its model at a time, on the GUI thread; the study's base
// constructor resets everything here, so the objects of every study are
// numbered afresh.

#include <QtGlobal>

// The study type numbers the model code tells apart.
namespace StudyTypeNumber {
constexpr int frame2D = 16; // the three 2D frame studies, told apart by their layout
constexpr int frame3D = 19;
} // namespace StudyTypeNumber

// The id counter of a table family: a new table takes the current value and
// the counter moves on. A destroyed table gives its id back only when it holds
// the newest id, which covers the usual case (a new table destroyed at once
// because an equal one is kept) without ever handing a live table's id to a
// later one.
class TableIdCounter
{
public:
    constexpr explicit TableIdCounter(int start = 0) : m_next(start) {}

    int take() { return m_next++; }
    void giveBack(qint64 id)
    {
        if (id == m_next - 1)
            --m_next;
    }
    void reset(int start = 0) { m_next = start; }
    int value() const { return m_next; }

private:
    int m_next;
};

class StudyScope
{
public:
    // Nodes and edges: the counter moves first, so the first id after a reset is 1.
    static int vertexCounter;
    static quint64 edgeCounter;

    // Table families: the first id after a reset is 0 (load-map sets: 1).
    static TableIdCounter propTableCount;
    static TableIdCounter attributeTableCount;
    static TableIdCounter supportTableCount;
    static TableIdCounter loadTableCount;
    static TableIdCounter loadCaseCount;
    static TableIdCounter loadMapSetCount;

    // The next id of a member the study makes of its own (a length split off a member).
    static int nextMemberId;
    // The number of the next face.
    static int nextFaceNumber;
    // The counter from which the wireframe step numbers its link members.
    static int linkMemberCounter;

    // True while the vertical-plane 2D study builds its members: y is then the
    // height and x the horizontal coordinate.
    static bool verticalPlaneMode;
    // False while another 2D frame study builds its members: member fusion then
    // asks for no common crossing member.
    static bool crossMemberFusionCheck;

    // What every study's base constructor does to the model's numbering.
    static void resetCounters();

    static int takeVertexId() { return ++vertexCounter; }
    static quint64 takeEdgeId() { return ++edgeCounter; }
};
