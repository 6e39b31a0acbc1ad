// The host's yes-or-no answers about pairs of elements, kept per unordered pair in one
// open-addressed table: a study asks about a million pairs of a large model, mostly each pair
// once for whether the two collide and then whether they touch. Both answers of a pair share
// one slot, and the pairs of one element lie near each other in the table, so that a look-up is
// one probe into memory the last one often brought in, rather than a bucket and a node.
#pragma once

#include "syapi3d/SyAPI3D.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The two questions whose answers are kept.
enum class ContactQuestion { Collision, Contact };

class ElementPairAnswers
{
public:
    // The answer kept for the pair, in either order, or none.
    std::optional<bool> find(ContactQuestion question, SyElementId a, SyElementId b) const;
    // Keeps the answer for the pair, replacing one kept before.
    void keep(ContactQuestion question, SyElementId a, SyElementId b, bool answer);
    // Forgets every answer and gives back the table's memory.
    void clear();

private:
    enum Answer : std::uint8_t { Unknown, No, Yes };
    struct Slot
    {
        SyElementId first = 0;
        SyElementId second = 0;
        bool used = false;
        Answer answers[2] = {Unknown, Unknown};
    };

    // The slot that holds the pair (smaller id first), or the free one where it would go.
    std::size_t slotOf(SyElementId first, SyElementId second) const;
    void grow();

    std::vector<Slot> m_slots; // a power of two in size, at most half full
    std::size_t m_count = 0;
};
