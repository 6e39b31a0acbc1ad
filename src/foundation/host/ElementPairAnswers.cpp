/*
 * Keeps both answers of an unordered pair in one slot of a linearly probed table. find and keep
 * put the smaller id first, and slotOf walks from the pair's start slot to its own slot or to the
 * first free one. keep grows the table before it passes half full, so every walk ends.
 */
#include "foundation/host/ElementPairAnswers.h"

#include <algorithm>

namespace {

constexpr std::size_t initialSlots = 1024;
// The pairs of one element start within this many slots of each other.
constexpr std::size_t neighbourhood = 8;

// Spreads an id over every bit (the finaliser of SplitMix64).
std::uint64_t mixed(std::uint64_t h)
{
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ULL;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBULL;
    return h ^ (h >> 31);
}

std::size_t firstSlot(SyElementId first, SyElementId second)
{
    // Only the second id's hash is taken modulo 8, so all pairs with one first id start within 8
    // slots of mixed(first).
    return static_cast<std::size_t>(mixed(first) + mixed(second + 0x9E3779B97F4A7C15ULL) % neighbourhood);
}

int indexOf(ContactQuestion question)
{
    return question == ContactQuestion::Collision ? 0 : 1;
}

} // namespace

std::size_t ElementPairAnswers::slotOf(SyElementId first, SyElementId second) const
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = firstSlot(first, second) & mask;
    while (m_slots[slot].used && (m_slots[slot].first != first || m_slots[slot].second != second))
        slot = (slot + 1) & mask;
    return slot;
}

std::optional<bool> ElementPairAnswers::find(ContactQuestion question, SyElementId a, SyElementId b) const
{
    // An empty table has no slots to probe, so the look-up stops here.
    if (m_count == 0)
        return std::nullopt;
    const Slot &slot = m_slots[slotOf(std::min(a, b), std::max(a, b))];
    const Answer answer = slot.used ? slot.answers[indexOf(question)] : Unknown;
    if (answer == Unknown)
        return std::nullopt;
    return answer == Yes;
}

void ElementPairAnswers::keep(ContactQuestion question, SyElementId a, SyElementId b, bool answer)
{
    // The first keep makes 1024 slots, and the 513th pair doubles them to 2048 (2 * 513 > 1024).
    if (2 * (m_count + 1) > m_slots.size())
        grow();
    const SyElementId first = std::min(a, b);
    const SyElementId second = std::max(a, b);
    Slot &slot = m_slots[slotOf(first, second)];
    if (!slot.used) {
        slot.used = true;
        slot.first = first;
        slot.second = second;
        ++m_count;
    }
    slot.answers[indexOf(question)] = answer ? Yes : No;
}

void ElementPairAnswers::clear()
{
    // Swapping with an empty vector also frees the capacity, which clear() on the vector would
    // keep.
    std::vector<Slot>().swap(m_slots);
    m_count = 0;
}

void ElementPairAnswers::grow()
{
    std::vector<Slot> old(m_slots.empty() ? initialSlots : 2 * m_slots.size());
    old.swap(m_slots);
    for (const Slot &kept : old) {
        if (kept.used)
            m_slots[slotOf(kept.first, kept.second)] = kept;
    }
}
