// Alpha-beta on net boxes over the free lines, for the Expert.
//
// Values are the boxes the player to move will still take minus the boxes
// the opponent will take, with best play. Boxes on offer are taken at once
// when taking cannot hand anything back; otherwise the choice is between
// taking and the double-dealing decline. A position where no safe line is
// left and every group of boxes is a plain chain or loop is valued exactly
// by the loony-endgame recurrence. At the depth limit the evaluation guesses
// who will get control (safe lines drawn until none is left, or the
// long-chain rule) and roughly what it is worth (the controlled value).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ai/boardgraph.h"
#include "ai/chains.h"
#include "ai/endgame.h"

namespace tessary {

struct SearchOutcome {
    int Line = -1;       // the chosen line index, -1 when none is free
    int Value = 0;       // net boxes for the mover (exact when Exact)
    bool Exact = false;  // the value is the exact game value
    int Depth = 0;       // the deepest iteration that completed
    std::uint64_t Nodes = 0;
};

class Searcher {
public:
    // `nowMs` empty: no time limit.
    Searcher(const BoxGraph& graph, const Position& root, std::function<double()> nowMs, double deadlineMs);

    // The exact value of the root (runs to the end; meant for no time limit).
    int SolveExactly();

    // Iterative deepening until the value is exact or the deadline passes.
    // `uniform` (may be empty) shuffles the root moves so that equal moves
    // are chosen at random.
    SearchOutcome Choose(const std::function<double()>& uniform);

    // Every line worth trying in the current position, best first by the
    // cheap ordering (used at the root and by tests).
    std::vector<int> RootMoves();

private:
    struct Entry {
        std::uint64_t Key = 0;  // the free-line set's Zobrist signature
        std::int8_t Value = 0;
        std::uint8_t Bound = 0;  // 0 empty, 1 lower, 2 upper, 3 exact
        std::uint8_t Depth = 0;  // remaining depth; ExactDepth when no evaluation was used below
        std::int16_t Move = -1;
    };
    static constexpr std::uint8_t ExactDepth = 255;

    int Node(int depth, int alpha, int beta, bool& exact, int ply);
    void GenerateMoves(std::vector<int>& moves, int ttMove, bool& anySafe);
    int Evaluate();
    // One pass over the root's moves to `depth`; false when the clock ran out.
    bool SearchRoot(int depth, const std::vector<int>& moves, SearchOutcome& out);
    void DropSymmetricMoves(std::vector<int>& moves) const;
    int RuleOfLongChains();
    static int ControlledValue(const ChainsAndLoops& parts);
    bool TimeUp();
    int DrawLine(int line);
    void UndrawLine(int line);
    Entry& Slot();

    const BoxGraph& g_;
    Position p_;
    std::uint64_t hash_ = 0;
    std::vector<std::uint64_t> zobrist_;
    std::vector<int> byCentre_;  // line indices, middle of the board first
    std::vector<Entry> table_;
    std::uint64_t tableMask_ = 0;
    std::vector<std::vector<int>> moveStack_;
    std::vector<Component> components_;
    std::array<std::int8_t, MaxBoxes> owner_{};
    ChainsAndLoops simple_;
    LoonyEndgame endgame_;
    std::function<double()> now_;
    double deadline_;
    bool aborted_ = false;
    std::uint64_t nodes_ = 0;
};

}  // namespace tessary
