// Lines, boxes and the resolution of a press into a line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/gamestate.h"

namespace tessary {

// A line indexed by its top or left dot.
struct LineRef {
    bool Horizontal = true;
    int C = 0;
    int R = 0;
    friend bool operator==(const LineRef&, const LineRef&) = default;
};

struct DotPoint {
    float X = 0;
    float Y = 0;
};

// What a press resolves to: the nearest and second-nearest dots (the newest
// line is drawn from the first to the second) and the line between them.
struct PressResolution {
    DotPoint Nearest;
    DotPoint Second;
    LineRef Line;
};

// The two dots nearest to (x, y), searched row by row with 32-bit float
// counters and distances rounded to float, ties as the rules say. Returns
// nothing when the point yields no pair of neighbouring dots (a point far
// from the board, NaN or infinity: only a peer can send one).
std::optional<PressResolution> ResolvePress(const GameState& state, float x, float y);

Flag& LineFlag(GameState& state, const LineRef& line);
Flag LineFlag(const GameState& state, const LineRef& line);

// A line in the engine's and the game files' notation: "h 3 2" joins dot
// (3, 2) to (4, 2), "v 1 4" dot (1, 4) to (1, 5).
std::string LineText(const LineRef& line);
// The same read back (surrounding blanks allowed; nothing when malformed;
// whether the line is on a board is the caller's to check).
std::optional<LineRef> ParseLineText(std::string_view text);

// True when every index of the line lies inside the current board.
bool IsOnBoard(const GameState& state, const LineRef& line);

// End points of a line in play-field pixels, first dot first.
void LineEnds(const GameState& state, const LineRef& line, float& x1, float& y1, float& x2, float& y2);

// Draws a free line for the player to move without any display: the boxes
// it closes become theirs and count for them, and the turn passes when it
// closes none. Returns the boxes closed (0, 1 or 2).
int PlayLine(GameState& state, const LineRef& line);

// Drawn sides of box (c, r).
int DrawnSides(const GameState& state, int c, int r);

// Visits every box that has four sides and is not yet owned, column by
// column and within a column row by row. The visitor may mark the box
// owned: each box's test does not depend on the others.
template <class Visitor>
void ForEachNewlyCompletedBox(const GameState& state, Visitor&& visit)
{
    const int n = state.GridSize;
    for (int c = 1; c <= n - 1; ++c)
        for (int r = 1; r <= n - 1; ++r)
            if (state.HorizontalLines(c, r) && state.HorizontalLines(c, r + 1) && state.VerticalLines(c, r)
                && state.VerticalLines(c + 1, r) && !state.BoxOwned(c, r))
                visit(c, r);
}

}  // namespace tessary
