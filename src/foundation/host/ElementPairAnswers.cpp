#include "foundation/host/ElementPairAnswers.h"

#include <utility>

namespace {

constexpr std::size_t initialSlots = 1024;

// Spreads both ids over every bit of the slot number (the finaliser of SplitMix64).
std::size_t mixedHash(SyElementId first, SyElementId second)
{
    std::uint64_t h = first * 0x9E3779B97F4A7C15ULL ^ (second + 0x632BE59BD9B4E019ULL);
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ULL;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<std::size_t>(h ^ (h >> 31));
}

} // namespace

std::size_t ElementPairAnswers::slotOf(SyElementId first, SyElementId second) const
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = mixedHash(first, second) & mask;
    while (m_slots[slot].state != SlotState::Empty
           && (m_slots[slot].first != first || m_slots[slot].second != second))
        slot = (slot + 1) & mask;
    return slot;
}

std::optional<bool> ElementPairAnswers::find(SyElementId a, SyElementId b) const
{
    if (m_count == 0)
        return std::nullopt;
    const Slot &slot = m_slots[slotOf(std::min(a, b), std::max(a, b))];
    if (slot.state == SlotState::Empty)
        return std::nullopt;
    return slot.state == SlotState::Yes;
}

void ElementPairAnswers::keep(SyElementId a, SyElementId b, bool answer)
{
    if (2 * (m_count + 1) > m_slots.size())
        grow();
    const SyElementId first = std::min(a, b);
    const SyElementId second = std::max(a, b);
    Slot &slot = m_slots[slotOf(first, second)];
    if (slot.state == SlotState::Empty)
        ++m_count;
    slot = {first, second, answer ? SlotState::Yes : SlotState::No};
}

void ElementPairAnswers::clear()
{
    std::vector<Slot>().swap(m_slots);
    m_count = 0;
}

void ElementPairAnswers::grow()
{
    std::vector<Slot> old(m_slots.empty() ? initialSlots : 2 * m_slots.size());
    old.swap(m_slots);
    for (const Slot &kept : old) {
        if (kept.state != SlotState::Empty)
            m_slots[slotOf(kept.first, kept.second)] = kept;
    }
}
