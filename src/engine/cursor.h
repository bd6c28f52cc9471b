// The keyboard cursor: a dot of the board, the arrow keys' steps from it,
// the line Shift+arrow draws, and the words that describe it to a screen
// reader. Pure rules, no Qt.
#pragma once

#include <optional>
#include <string>

#include "engine/board.h"

namespace tessary {

enum class Direction { Right, Down, Left, Up };

// A dot by column and row, both from 1 (dot (1, 1) is the top-left one).
struct Dot {
    int C = 1;
    int R = 1;
    friend bool operator==(const Dot&, const Dot&) = default;
};

// The dot one step away in `direction`; the same dot at the board's edge.
Dot StepCursor(int gridSize, Dot from, Direction direction);

// The line from `from` to its neighbour in `direction`, or nothing at the
// board's edge.
std::optional<LineRef> LineTowards(int gridSize, Dot from, Direction direction);

// The line a cursor on `at` heading `heading` points at (what a screen
// reader reads as the focused line): the one that way, else the first line
// from the dot (at the board's edge); nothing on a board without lines.
std::optional<LineRef> PointedLine(int gridSize, Dot at, Direction heading);

// The dot kept inside a board of `gridSize` dots a side.
Dot ClampToBoard(int gridSize, Dot dot);

// The exact middle of a line in play-field pixels. A press there resolves
// to that very line on every board.
DotPoint LineMiddle(const GameState& state, const LineRef& line);

// "dot (2, 3); free lines: right, down" ("free lines: none" when every
// line from the dot is drawn).
std::string CursorDescription(const GameState& state, Dot dot);

}  // namespace tessary
