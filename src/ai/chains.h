// Reading a position as chains and loops, and the boxes on offer.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ai/boardgraph.h"
#include "ai/endgame.h"

namespace tessary {

// One connected group of boxes that still have free sides, joined through
// free lines (the border does not join groups).
struct Component {
    enum Kind { Chain, Loop, Other } Type = Other;  // Other: some box has 3 or 4 free sides
    int Boxes = 0;
    int Opening = -1;  // Chain/Loop: the line that opens it best (an end; the middle of a 2-chain)
};

// The components of a position with no box on offer (every box has 0, 2, 3
// or 4 free sides). `owner`, when given, receives each box's component index.
void FindComponents(const BoxGraph& g, const Position& p, std::vector<Component>& out,
                    std::array<std::int8_t, MaxBoxes>* owner = nullptr);

// Chains and loops of `components`; false when one of them is Other.
bool SimpleComponents(const std::vector<Component>& components, ChainsAndLoops& out);

// Boxes on offer: a box with one free side. Taking it is the line `Take`.
// When the boxes behind it form the last 2 of a chain (or the last 4 of an
// opened loop), `Decline` is the double-dealing line that leaves them to the
// opponent; -1 otherwise. `FreeTake` says taking cannot hand anything back
// (the box behind is the border, another offered box, or has 3+ free sides).
struct Offer {
    int Take = -1;
    int Decline = -1;
    bool FreeTake = false;
    int Boxes = 0;  // boxes along the offered string (with the far end's, when it is on offer too)
};
Offer ReadOffer(const BoxGraph& g, const Position& p, int box);

}  // namespace tessary
