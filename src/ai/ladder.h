// The ladder of computer levels: one list (name, what it knows, its
// measured rating) that the menu, tessary-engine's "levels" and the help
// all read, and the choice of line for each level. Pure C++: the caller
// owns the clock and the random source.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "ai/expert.h"
#include "ai/level.h"
#include "engine/board.h"

namespace tessary {

struct LevelInfo {
    ComputerLevel Level;
    // Lower case, one word: tessary-engine's and the game files' name for
    // it, and the word the settings keep.
    std::string_view Key;
    // The menu's text (without an access key) and the help's heading.
    std::string_view Title;
    // The name the computer plays under (at most 20 characters, the
    // records' name width), so that each level's results stand apart in
    // the Hall of Records. Standard keeps the game's own "Computer".
    std::string_view PlayerName;
    // Measured by bench/ladder_calibration on one Bradley-Terry scale with
    // Standard fixed at 1000 (6 x 6 and 8 x 8 games together).
    int Rating;
    // What it knows and what it does not, in a sentence or two.
    std::string_view Knows;
};

// Every level, weakest first.
std::span<const LevelInfo> Levels();
const LevelInfo& InfoOf(ComputerLevel level);
// The level of that key (exact, lower case), if any.
std::optional<ComputerLevel> LevelByKey(std::string_view key);
// The level whose rating is nearest `rating` (the weaker one on a tie).
ComputerLevel NearestLevel(double rating);

// The line `level` draws for the player to move (the geometry fields and
// the line flags are read; scores and turn are not needed). Expert thinks
// until budget.DeadlineMs on budget's clock; the other levels never read
// the clock (the search levels count their own work instead, so they play
// the same on every machine). `memory` is kept for a whole game, as for
// the Expert. Nothing when no line is free.
std::optional<LineRef> ChooseLevelLine(ComputerLevel level, const GameState& state, const ExpertBudget& budget,
                                       const UniformSource& random, ExpertMemory& memory);

}  // namespace tessary
