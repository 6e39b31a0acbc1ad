// The calls of one operation per unordered pair of element ids. A call only appends its pair
// (a long run asks about a million pairs, and a table looked up at every call would cost the
// run a cache miss each time); the pairs are counted when a count is asked for.
#pragma once

#include <cstdint>
#include <vector>

class SimPairTally
{
public:
    void add(std::uint64_t a, std::uint64_t b);
    // The pairs tallied, and the most calls one of them had.
    int pairCount() const;
    int mostCalls() const;

private:
    struct Pair
    {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
    };
    // Sorts the calls so that the calls of one pair stand together, and counts them.
    void count() const;

    mutable std::vector<Pair> m_calls;
    mutable bool m_counted = true;
    mutable int m_pairs = 0;
    mutable int m_most = 0;
};
