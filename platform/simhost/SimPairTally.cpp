/*
 * Tallies calls per unordered pair lazily. add only appends the pair with its ids ordered and
 * marks the counts stale. The first count asked for after that sorts all calls and counts the runs
 * of equal pairs.
 */
#include "simhost/SimPairTally.h"

#include <algorithm>
#include <tuple>

void SimPairTally::add(std::uint64_t a, std::uint64_t b)
{
    // Storing the smaller id first makes (a, b) and (b, a) the same pair.
    m_calls.push_back({std::min(a, b), std::max(a, b)});
    m_counted = false;
}

int SimPairTally::pairCount() const
{
    count();
    return m_pairs;
}

int SimPairTally::mostCalls() const
{
    count();
    return m_most;
}

void SimPairTally::count() const
{
    if (m_counted)
        return;
    const auto sameOrder = [](const Pair &x, const Pair &y) {
        return std::tie(x.low, x.high) < std::tie(y.low, y.high);
    };
    std::sort(m_calls.begin(), m_calls.end(), sameOrder);
    m_pairs = 0;
    m_most = 0;
    for (std::size_t i = 0; i < m_calls.size();) {
        std::size_t next = i + 1;
        while (next < m_calls.size() && m_calls[next].low == m_calls[i].low && m_calls[next].high == m_calls[i].high)
            ++next;
        // Calls (1,2), (1,2) and (3,4) give two runs: two pairs, most calls 2.
        ++m_pairs;
        m_most = std::max(m_most, int(next - i));
        i = next;
    }
    m_counted = true;
}
