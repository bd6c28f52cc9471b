// Puzzles cut from real games: the position reached by a game's lines, the
// theme it teaches, its difficulty rating and every line that solves it
// (every line that keeps the exact best value). Pure C++.
//
// One puzzle a line, the same text that `tessary-engine puzzles` writes:
//
//   ID THEME RATING SIZE | L1; L2; ... | S1; S2; ...
//
// ID: letters, digits and '-'; THEME: an idea's name (see judge.h);
// RATING: 100..3000; SIZE: dots a side (2..12); L: the lines played to
// reach the position, in play order ("h C R" or "v C R"); the player to
// move after them is the one to solve; S: every solving line. Empty lines
// and lines starting with '#' are comments.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ai/judge.h"
#include "engine/board.h"

namespace tessary {

struct Puzzle {
    std::string Id;
    Idea Theme = Idea::None;
    int Rating = 0;
    int Size = 0;
    std::vector<LineRef> Played;
    std::vector<LineRef> Solutions;
};

// The position after the puzzle's lines: geometry for a board of its size,
// the boxes closed and the scores, the player to move. Nothing when a line
// is off the board or drawn twice.
std::optional<GameState> PuzzleState(int size, const std::vector<LineRef>& played);

// Geometry for a teaching board of `size` dots (3..12): the game's own for
// its sizes, a roomy spacing for the small ones.
void SetTeachingGeometry(GameState& state, int size);

std::string FormatPuzzle(const Puzzle& puzzle);

// One puzzle line; `error` says what is wrong when it returns nothing.
std::optional<Puzzle> ParsePuzzle(std::string_view text, std::string& error);

struct PuzzleSet {
    std::vector<Puzzle> Puzzles;
    std::vector<std::string> Errors;  // "line 12: ..." for each refused line
};
// Every good line of `text`; the others are refused with their line number
// (a repeated ID too), and the rest still loads.
PuzzleSet LoadPuzzles(std::string_view text);

// The puzzle file built into the program (assets/puzzles/puzzles.txt).
std::string_view ShippedPuzzleText();

}  // namespace tessary
