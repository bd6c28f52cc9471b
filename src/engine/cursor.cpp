/*
 * Moves a keyboard cursor between dots and finds the lines that leave a dot. It keeps no state:
 * the caller passes the dot in and stores the one returned. Neighbour may step off the board, so
 * its callers test the result with Inside. PointedLine and CursorDescription both rest on
 * LineTowards.
 */
#include "engine/cursor.h"

#include <algorithm>
#include <array>

namespace tessary {

namespace {
Dot Neighbour(Dot from, Direction direction)
{
    switch (direction) {
    case Direction::Right:
        return {from.C + 1, from.R};
    case Direction::Down:
        return {from.C, from.R + 1};
    case Direction::Left:
        return {from.C - 1, from.R};
    case Direction::Up:
        return {from.C, from.R - 1};
    }
    return from;
}

bool Inside(int gridSize, Dot dot)
{
    return dot.C >= 1 && dot.C <= gridSize && dot.R >= 1 && dot.R <= gridSize;
}
}  // namespace

Dot ClampToBoard(int gridSize, Dot dot)
{
    // The size is clamped first because std::clamp needs its lower bound not above the upper; a
    // size of 0 gives dot (1, 1).
    const int n = std::clamp(gridSize, 1, MaxGridSize);
    return {std::clamp(dot.C, 1, n), std::clamp(dot.R, 1, n)};
}

Dot StepCursor(int gridSize, Dot from, Direction direction)
{
    const Dot to = Neighbour(from, direction);
    return Inside(gridSize, to) ? to : from;
}

std::optional<LineRef> LineTowards(int gridSize, Dot from, Direction direction)
{
    if (gridSize < 2 || gridSize > MaxGridSize || !Inside(gridSize, from) || !Inside(gridSize, Neighbour(from, direction)))
        return std::nullopt;
    // Going left or up, the neighbour is the line's first dot and gives the index: from (3, 2),
    // left is "h 2 2" and up is "v 3 1".
    switch (direction) {
    case Direction::Right:
        return LineRef{true, from.C, from.R};
    case Direction::Down:
        return LineRef{false, from.C, from.R};
    case Direction::Left:
        return LineRef{true, from.C - 1, from.R};
    case Direction::Up:
        return LineRef{false, from.C, from.R - 1};
    }
    return std::nullopt;
}

std::optional<LineRef> PointedLine(int gridSize, Dot at, Direction heading)
{
    if (const std::optional<LineRef> ahead = LineTowards(gridSize, at, heading))
        return ahead;
    // At the top right corner of a 6-dot board, heading up finds nothing, nor does right, so the
    // line down, "v 6 1", is returned. Drawn lines count too, as no board state is consulted.
    for (const Direction d : {Direction::Right, Direction::Down, Direction::Left, Direction::Up})
        if (const std::optional<LineRef> line = LineTowards(gridSize, at, d))
            return line;
    return std::nullopt;
}

DotPoint LineMiddle(const GameState& state, const LineRef& line)
{
    const float s = state.DotSpacing;
    const float x = static_cast<float>(line.C) * s;
    const float y = static_cast<float>(line.R) * s;
    // Both ends are equally near here, and ResolvePress gives the same line whichever of them it
    // takes as nearest.
    return line.Horizontal ? DotPoint{x + s / 2, y} : DotPoint{x, y + s / 2};
}

std::string CursorDescription(const GameState& state, Dot dot)
{
    static constexpr std::array<std::pair<Direction, const char*>, 4> Words{{
        {Direction::Right, "right"},
        {Direction::Down, "down"},
        {Direction::Left, "left"},
        {Direction::Up, "up"},
    }};
    std::string text = "dot (" + std::to_string(dot.C) + ", " + std::to_string(dot.R) + "); free lines: ";
    bool any = false;
    for (const auto& [direction, word] : Words) {
        const std::optional<LineRef> line = LineTowards(state.GridSize, dot, direction);
        // A missing line must be ruled out before LineFlag can look it up.
        if (!line || LineFlag(state, *line))
            continue;
        text += any ? ", " : "";
        text += word;
        any = true;
    }
    return any ? text : text + "none";
}

}  // namespace tessary
