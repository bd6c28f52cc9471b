// Nimstring values of loony positions: who will have to open the first long
// chain when nobody gives more away than a short chain at a time.
//
// In a position with no safe line and no box on offer, every free line lies
// in an arm: a string of boxes with two free sides between two ends, each a
// junction box (three or four free sides) or the border. Opening an arm of
// three boxes or more (or a loop) lets the taker decline the last two and
// keep control: a loony move, which loses the Nimstring game. Opening an arm
// of one or two boxes in its middle is a plain handout: the taker takes it,
// and the boxes at its ends lose a free side (a junction left with two
// becomes part of a longer arm). So the Nimstring value of a position is the
// mex over the short arms of the values after each, and the player to move
// gets control exactly when the value (summed by XOR over the groups) is not
// zero (Berlekamp, "The Dots and Boxes Game", ch. on Nimstring).
//
// The same game from any position (safe lines still left) is solved by
// MoverWins, part by part where the board has split into parts sharing no
// box.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ai/boardgraph.h"
#include "ai/wordnimstring.h"

namespace tessary {

class Nimstring {
public:
    // `wordMemoBits`: the word solver's memo size (see WordNimstring).
    explicit Nimstring(int wordMemoBits = 18) : wordMemoBits_(wordMemoBits) {}

    // The value of a position with no safe line and no box on offer;
    // nothing when working it out would take more than `budget` new memo
    // entries (a network with very many short arms).
    std::optional<int> Value(const BoxGraph& g, const Position& p, long budget);

    // Asked every 16 new entries; true makes the call give up (the clock of
    // a search that has run out of time).
    void SetStop(std::function<bool()> stop) { stop_ = std::move(stop); }

    // An arm between nodes A and B (0 the border, 1.. junctions); Long for
    // three boxes or more.
    struct Arm {
        std::uint8_t A = 0;
        std::uint8_t B = 0;
        bool Long = false;
    };
    // The value of one network of arms (for tests and the position above).
    std::optional<int> ValueOfArms(std::vector<Arm> arms, long budget);

    // Whether the player to move wins the Nimstring game from any position
    // (safe lines left, boxes on offer): nothing when it would take more
    // than `budget` new positions. Safe lines and handouts are the moves;
    // a player offered a chain that can be declined wins.
    std::optional<bool> MoverWins(const BoxGraph& g, const Position& p, long budget);

    // Of `lines` (free in `p`), those not shown to lose the Nimstring game
    // for the player who draws them (completing a box, they move again):
    // with no limit, exactly the winning ones. A line whose answer the
    // solver gave up on (the budget counts per line, as in MoverWins, and
    // the stop function) is kept. Nothing when the mover's own win is not
    // shown: then no line is known to be better than another. With
    // `threads` above 1 on boards the word solvers take, the lines are
    // solved on that many threads (the caller's among them) sharing the
    // memo; the stop function is read on the caller's thread only.
    std::optional<std::vector<int>> WinningLines(const BoxGraph& g, const Position& p, const std::vector<int>& lines,
                                                 long budget, int threads = 1);

    // The same on the general solver even where the board fits a machine
    // word (for tests: the two must agree).
    std::optional<bool> MoverWinsGeneral(const BoxGraph& g, const Position& p, long budget);

    // Memo entries made by all calls so far (the work done, for the clock).
    std::uint64_t EntriesMade() const
    {
        return made_ + (word_ ? word_->EntriesMade() : 0) + (wide_ ? wide_->EntriesMade() : 0);
    }

    // Whether MoverWins takes a board of `lineCount` lines on a word solver
    // (8 x 8 and smaller), fast enough for a search to ask it.
    static bool FitsWord(int lineCount);

private:
    template <class Solver>
    std::optional<std::vector<int>> WinningLinesOnThreads(Solver& solver, const BoxGraph& g, const Position& p,
                                                          const std::vector<int>& lines, long budget, int threads);
    // 1 win, 0 loss, -1 gave up; `hash` the free lines' signature.
    int Wins(const BoxGraph& g, Position& p, std::uint64_t hash);
    // Groups of free lines that share no box (the border is no box): separate
    // Nimstring games, whose values add up by XOR.
    struct Region {
        LineSet Lines;
        std::uint64_t Hash = 0;
    };
    std::vector<Region> Split(const BoxGraph& g, const LineSet& lines) const;
    // The value of one region (no box on offer in it); -1 gave up.
    int Grundy(const BoxGraph& g, Position& p, const Region& region);
    // The value of several, XOR-ed; -1 gave up.
    int SumOf(const BoxGraph& g, Position& p, const std::vector<Region>& regions);
    // After a move: takes what may be taken (pushing the lines on `drawn`);
    // false when the taker could decline a chain (the move was loony).
    bool TakeOffers(const BoxGraph& g, Position& p, std::vector<int>& drawn) const;
    static void UndrawAll(const BoxGraph& g, Position& p, const std::vector<int>& drawn);
    // Spends one entry of the budget; true when none is left or the stop
    // function says so.
    bool OutOfWork();
    std::vector<std::uint64_t> zobrist_;
    std::unordered_map<std::uint64_t, bool> wins_;
    std::unordered_map<std::uint64_t, std::int8_t> grundy_;
    long winBudget_ = 0;

    int Solve(std::vector<Arm>& arms);
    static void Normalise(std::vector<Arm>& arms);
    static std::vector<std::vector<Arm>> Groups(const std::vector<Arm>& arms);
    static std::string Key(const std::vector<Arm>& arms);
    long budget_ = 0;
    std::uint64_t made_ = 0;
    std::function<bool()> stop_;
    // The word solver made for the board in use: 64 bits for boards of at
    // most 60 lines, else 128 bits.
    std::unique_ptr<WordNimstring> word_;
    std::unique_ptr<WideWordNimstring> wide_;
    int wordGrid_ = 0;
    int wordMemoBits_;
    bool gaveUp_ = false;
    std::unordered_map<std::string, int> memo_;
};

}  // namespace tessary
