// The computer's choice of line: close a three-sided box if there is one,
// else a random safe line, else a random free line. One move deep, fixed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/board.h"

namespace tessary {

// Drawn sides of the box below, above, right of or left of a line; the
// candidate line itself counts as one of the box's sides.
int SidesBelow(const GameState& state, int c, int r);
int SidesAbove(const GameState& state, int c, int r);
int SidesRight(const GameState& state, int c, int r);
int SidesLeft(const GameState& state, int c, int r);

// The first box in column-then-row order with exactly three drawn sides,
// and its missing side.
struct ThreeSidedBox {
    int C = 0;
    int R = 0;
    LineRef MissingSide;
};
std::optional<ThreeSidedBox> FindThreeSidedBox(const GameState& state);

// Every undrawn line (horizontal lines first, column by column), and the
// safe ones among them in the same order.
struct CandidateLists {
    std::array<LineRef, 265> Free{};
    std::array<LineRef, 265> Safe{};
    std::int16_t FreeCount = 0;
    std::int16_t SafeCount = 0;
};
void BuildCandidateLists(const GameState& state, CandidateLists& lists);

// Entry floor(u * count) of the safe list, or of the free list when no
// line is safe; nothing when no line is free. u is uniform in [0, 1).
std::optional<LineRef> ChooseLine(const CandidateLists& lists, double u);

}  // namespace tessary
