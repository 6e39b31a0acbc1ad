// Yes-or-no answers kept per unordered pair of elements, in one open-addressed table: a study
// asks the host about a million pairs on a large model, and a look-up then costs one probe into
// contiguous memory rather than a bucket and a node of its own.
#pragma once

#include "syapi3d/SyAPI3D.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class ElementPairAnswers
{
public:
    // The answer kept for the pair, in either order, or none.
    std::optional<bool> find(SyElementId a, SyElementId b) const;
    // Keeps the answer for the pair, replacing one kept before.
    void keep(SyElementId a, SyElementId b, bool answer);
    // Forgets every answer and gives back the table's memory.
    void clear();
    int count() const { return static_cast<int>(m_count); }

private:
    enum class SlotState : std::uint8_t { Empty, No, Yes };
    struct Slot
    {
        SyElementId first = 0;
        SyElementId second = 0;
        SlotState state = SlotState::Empty;
    };

    // The slot that holds the pair (smaller id first), or the empty one where it would go.
    std::size_t slotOf(SyElementId first, SyElementId second) const;
    void grow();

    std::vector<Slot> m_slots; // a power of two in size, at most half full
    std::size_t m_count = 0;
};
