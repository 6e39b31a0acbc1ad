#pragma once

class Edge;

// An edge as a member, face or envelope runs along it: sense is true when the
// owner goes from vertex 1 to vertex 2 (written "1", else "-1").
struct EdgeRef
{
    Edge *edge = nullptr;
    bool sense = true;
};
