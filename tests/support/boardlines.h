// Small board helpers shared by the game tests.
#pragma once

#include <optional>

#include "engine/board.h"

namespace tessary {

// The first undrawn line: horizontal lines column by column, then vertical.
inline std::optional<LineRef> FirstFreeLine(const GameState& s)
{
    for (int c = 1; c <= s.GridSize - 1; ++c)
        for (int r = 1; r <= s.GridSize; ++r)
            if (!s.HorizontalLines(c, r))
                return LineRef{true, c, r};
    for (int c = 1; c <= s.GridSize; ++c)
        for (int r = 1; r <= s.GridSize - 1; ++r)
            if (!s.VerticalLines(c, r))
                return LineRef{false, c, r};
    return std::nullopt;
}

}  // namespace tessary
