// The Expert level: plays the theory of the game (captures, chains and
// loops, control, exact endgames) within a deadline the caller passes in.
// Pure C++: the caller owns the clock and the random source.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/board.h"

namespace tessary {

class Nimstring;
class SearchTable;

// Milliseconds on a monotonic clock the caller owns. The chooser stops its
// search once NowMs() reaches DeadlineMs and plays the best line found so
// far. An empty NowMs never times out (used by tests for exact answers).
struct ExpertBudget {
    std::function<double()> NowMs;
    double DeadlineMs = 0;
};

// Uniform in [0, 1), from the caller's random source; breaks ties between
// equally good lines so that games differ.
using UniformSource = std::function<double()>;

// The Expert's line for the player to move on the current board (the
// geometry fields and the line flags; scores and turn are not needed: the
// choice maximises the mover's net boxes from here). Nothing when no line
// is free.
std::optional<LineRef> ChooseExpertLine(const GameState& state, const ExpertBudget& budget,
                                        const UniformSource& random);

// What the Expert keeps from one move to the next: its search table, whose
// entries stay true for the whole game (they depend on the free lines only)
// and whose pages are faulted in once instead of on every move, and on
// boards up to 8 x 8 the Nimstring solver's memo. One per
// game or engine session, used by one thread at a time. The table is made
// on first use, sized for the board (small boards need little); Reserve()
// makes it ahead, outside any move's budget.
class ExpertMemory {
public:
    static constexpr int DefaultTableBits = 20;  // 16 MiB at most

    explicit ExpertMemory(int maxTableBits = DefaultTableBits);
    // Threads that search beside the caller's on the same table while the
    // Expert thinks (0: none, the default, so that a test's clock alone
    // decides what the search sees). The game and the engine program use
    // DefaultExpertHelpers(): on two cores the Expert then reaches further
    // in the same time. The root filter solves on as many threads more.
    void SetHelpers(int count) { helpers_ = count; }
    int Helpers() const { return helpers_; }
    // Whether the search drops, near the end, the lines that lose the
    // Nimstring game (on by default; off for benchmarks against the Expert
    // without it).
    void SetRootNimstring(bool on) { rootNimstring_ = on; }
    ~ExpertMemory();
    ExpertMemory(const ExpertMemory&) = delete;
    ExpertMemory& operator=(const ExpertMemory&) = delete;

    void Reserve(int gridSize);
    SearchTable& Table(int gridSize);
    // The Nimstring solver whose memo the search's root filter keeps
    // (boards of 8 x 8 and smaller; null on bigger ones).
    Nimstring* RootNimstring(int gridSize);

private:
    int maxBits_;
    int helpers_ = 0;
    bool rootNimstring_ = true;
    std::unique_ptr<SearchTable> table_;
    std::unique_ptr<Nimstring> nimstring_;
    int nimstringGrid_ = 0;  // the board its memo is made for (0: none)
};

// The helper threads the game and the engine program give the Expert: every
// core but one (left for the window and the rest of the desktop), at least
// one, at most three (more was not measured).
int DefaultExpertHelpers();

// The same choice, on the table `memory` keeps from earlier moves.
std::optional<LineRef> ChooseExpertLine(const GameState& state, const ExpertBudget& budget,
                                        const UniformSource& random, ExpertMemory& memory);

// The exact value of the position for the player to move: the boxes they
// will still take minus the boxes the opponent will take, with best play on
// both sides. No time limit: meant for small boards and endgames.
int ExactValue(const GameState& state);

}  // namespace tessary
