// The calls of one operation per unordered pair of element ids, in one open-addressed table:
// tallying a pair allocates nothing but when the table grows.
#pragma once

#include <cstdint>
#include <vector>

class SimPairTally
{
public:
    void add(std::uint64_t a, std::uint64_t b);
    // The pairs tallied, and the most calls one of them had.
    int pairCount() const { return m_pairs; }
    int mostCalls() const { return m_most; }

private:
    // A pair, its smaller id first; no calls: a free slot.
    struct Slot
    {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        int calls = 0;
    };
    static std::size_t hash(std::uint64_t low, std::uint64_t high);
    // The slot of the pair in `table` (its size a power of two, never full), or the free slot
    // where it goes.
    static Slot &slotOf(std::vector<Slot> &table, std::uint64_t low, std::uint64_t high);
    void grow();

    std::vector<Slot> m_slots;
    int m_pairs = 0;
    int m_most = 0;
};
