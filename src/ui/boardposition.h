// A board position as the review and the lessons show it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/board.h"

namespace tessary {

// A position as the review shows it: the board, who owns each box, and the
// line drawn last.
struct ReviewPosition {
    GameState State;
    std::array<std::int8_t, (MaxGridSize - 1) * (MaxGridSize - 1)> Owners{};  // -1 nobody
    std::optional<LineRef> Newest;

    int Owner(int c, int r) const { return Owners[static_cast<std::size_t>((c - 1) * (MaxGridSize - 1) + (r - 1))]; }
};

}  // namespace tessary
