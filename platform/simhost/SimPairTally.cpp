#include "simhost/SimPairTally.h"

#include <algorithm>

std::size_t SimPairTally::hash(std::uint64_t low, std::uint64_t high)
{
    std::uint64_t h = (low * 0x9E3779B97F4A7C15ull) ^ high;
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ull;
    h ^= h >> 32;
    return std::size_t(h);
}

SimPairTally::Slot &SimPairTally::slotOf(std::vector<Slot> &table, std::uint64_t low, std::uint64_t high)
{
    const std::size_t mask = table.size() - 1;
    for (std::size_t i = hash(low, high) & mask;; i = (i + 1) & mask) {
        Slot &slot = table[i];
        if (slot.calls == 0 || (slot.low == low && slot.high == high))
            return slot;
    }
}

void SimPairTally::grow()
{
    std::vector<Slot> larger(m_slots.empty() ? 64 : m_slots.size() * 2);
    for (const Slot &slot : m_slots) {
        if (slot.calls != 0)
            slotOf(larger, slot.low, slot.high) = slot;
    }
    m_slots.swap(larger);
}

void SimPairTally::add(std::uint64_t a, std::uint64_t b)
{
    // At most half the slots in use keeps the runs short.
    if (std::size_t(m_pairs + 1) * 2 > m_slots.size())
        grow();
    const std::uint64_t low = std::min(a, b);
    const std::uint64_t high = std::max(a, b);
    Slot &slot = slotOf(m_slots, low, high);
    if (slot.calls == 0) {
        slot.low = low;
        slot.high = high;
        ++m_pairs;
    }
    m_most = std::max(m_most, ++slot.calls);
}
