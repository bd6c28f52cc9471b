// The review's judgement of a game: the value of every free line for the
// player to move, the value of the position after every move, and the
// mistakes. Values are net boxes from here to the end with best play after,
// exact where the Expert's search finishes within the budget and its
// estimate otherwise. Pure C++: the caller owns the clock and can cancel.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

#include "engine/board.h"

namespace tessary {

// The time an analysis may take, and a flag that stops it early (set from
// another thread). A cancelled analysis returns nothing.
struct AnalysisBudget {
    std::function<double()> NowMs;  // empty: no limit (tests, exact answers)
    double DeadlineMs = 0;
    const std::atomic<bool>* Cancel = nullptr;
};

struct LineValue {
    LineRef Line;
    int Value = 0;  // net boxes for the player to move if they draw Line
    bool Exact = false;
};

struct PositionAnalysis {
    std::vector<LineValue> Lines;  // every free line once, in board order
    bool Exact = false;            // every value is exact
    int Best = 0;                  // the largest value
};

// Every free line of `state` with its value. Nothing when cancelled or when
// no line is free.
std::optional<PositionAnalysis> AnalysePosition(const GameState& state, const AnalysisBudget& budget);

struct PositionValue {
    int Value = 0;  // net boxes still to come, for the player to move
    bool Exact = false;
    // For an estimate: the deepest search depth it comes from; from depth
    // 2 on it is the mean of that depth's value and the one before, so
    // that neighbouring positions' estimates compare (0 when exact).
    int Depth = 0;
};

// The value of `state` for the player to move (0 and exact at the end).
std::optional<PositionValue> ValuePosition(const GameState& state, const AnalysisBudget& budget);

// One point of the plot: after `Move` lines (0 = the start), the final
// margin player 1 can expect (boxes already won counted), from player 1's
// side, and the move's loss to its mover against the best line.
struct GamePoint {
    int Move = 0;
    int Margin = 0;  // player 1's final boxes minus player 2's, best play from here
    bool Exact = false;
    int Loss = 0;  // for Move >= 1: what line Move cost its mover
    bool Mistake = false;
};

// A mistake lost the mover this many boxes or more against the best line.
inline constexpr int MistakeLoss = 2;

// Joins the value of each position of a game (values[k]: after k lines,
// for the player to move there) into the plot's points.
std::vector<GamePoint> GamePoints(int gridSize, const std::vector<LineRef>& lines,
                                  const std::vector<PositionValue>& values);

}  // namespace tessary
