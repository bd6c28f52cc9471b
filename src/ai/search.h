// Alpha-beta on net boxes over the free lines, for the Expert.
//
// Values are the boxes the player to move will still take minus the boxes
// the opponent will take, with best play. Boxes on offer are taken at once
// when taking cannot hand anything back; otherwise the choice is between
// taking and the double-dealing decline. A position where no safe line is
// left and every group of boxes is a plain chain or loop is valued exactly
// by the loony-endgame recurrence. At the depth limit the evaluation guesses
// who will get control (safe lines drawn until none is left, then the
// Nimstring value of the network reached) and roughly what it is worth (the
// controlled value).
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ai/boardgraph.h"
#include "ai/chains.h"
#include "ai/endgame.h"
#include "ai/nimstring.h"

namespace tessary {

// The transposition table: net-box values keyed on the free-line set's
// Zobrist signature. A value depends on the free lines only, so entries stay
// true from one search to the next on the same board size: the caller may
// keep one table for a whole game (or session) and hand it to each Searcher,
// which also spares faulting fresh pages in on every move.
//
// Several searchers may read and write one table at once (the Expert's
// helper thread does). Each slot is two words, the packed entry and the key
// XOR-ed with it, so a slot that one thread reads while another writes it
// fails the key check and reads as empty instead of handing back half of
// one entry and half of another.
class SearchTable {
public:
    // Both bounds are kept, so that a null-window pass that proves the
    // value above one bound does not wipe out the other bound that an
    // earlier pass proved (MTD(f) and the re-searches go back and forth).
    struct Entry {
        std::uint64_t Key = 0;  // the free-line set's Zobrist signature
        std::int8_t Lower = NoLower;  // the value is at least this
        std::int8_t Upper = NoUpper;  // and at most this
        std::uint8_t Depth = 0;  // remaining depth; ExactDepth when no evaluation was used below
        std::uint8_t Generation = 0;  // the search that wrote it (see UnlimitedDepth)
        std::int16_t Move = -1;
    };
    // Beyond any value (a board has at most 121 boxes).
    static constexpr std::int8_t NoLower = -128;
    static constexpr std::int8_t NoUpper = 127;
    static constexpr std::uint8_t ExactDepth = 255;
    // Written by a search without a depth limit that still guessed somewhere
    // below (an endgame too big for its share of the clock). Such a value is
    // trusted only by the search that wrote it: a later one, with its own
    // clock, would otherwise take the guess for a full-depth result for ever.
    static constexpr std::uint8_t UnlimitedDepth = 254;

    // 2^bits slots of 16 bytes.
    explicit SearchTable(int bits);
    int Bits() const { return bits_; }
    // The board size the entries belong to (0: none yet); a table used for
    // another size is cleared first, since the keys would collide.
    int GridSize() const { return gridSize_; }
    void UseFor(int gridSize);
    void Clear();
    // A new number for each search on the table (wrapping).
    std::uint8_t NextGeneration() { return ++generation_; }

    // The entry stored under `key`, if its slot holds one for that key.
    bool Probe(std::uint64_t key, Entry& out) const { return Unpack(slots_[key & mask_], out) && out.Key == key; }
    // Starts loading `key`'s slot into the cache: a probe is a cache miss
    // most of the time, and a node's children's slots can load together.
    void Prefetch(std::uint64_t key) const { __builtin_prefetch(&slots_[key & mask_]); }
    // Stores `e`, keeping the bounds already stored for the same key and
    // depth (and generation, for UnlimitedDepth) that it does not tighten.
    void Store(const Entry& e);
    // Slot by slot, whatever key it holds (for tests and tools).
    bool ReadSlot(std::uint64_t index, Entry& out) const { return Unpack(slots_[index & mask_], out); }

private:
    struct Slot {
        std::atomic<std::uint64_t> Check{0};  // key ^ data
        std::atomic<std::uint64_t> Data{0};
    };
    static std::uint64_t Pack(const Entry& e);
    static bool Unpack(const Slot& slot, Entry& out);

    int bits_;
    int gridSize_ = 0;
    std::uint8_t generation_ = 0;
    std::uint64_t mask_;
    std::unique_ptr<Slot[]> slots_;
};

struct SearchOutcome {
    int Line = -1;       // the chosen line index, -1 when none is free
    int Value = 0;       // net boxes for the mover (exact when Exact)
    bool Exact = false;  // the value is the exact game value
    int Depth = 0;       // the deepest iteration that completed
    // The iteration before the last one that completed (depth 0: none).
    // Estimates cut off at alternating depths lean to alternating sides;
    // the mean of two neighbouring depths does not.
    int PreviousDepth = 0;
    int PreviousValue = 0;
    std::uint64_t Nodes = 0;
};

class Searcher {
public:
    // `nowMs` empty: no time limit. The searcher makes a table of its own,
    // sized for the position.
    Searcher(const BoxGraph& graph, const Position& root, std::function<double()> nowMs, double deadlineMs);
    // The same on the caller's table, which outlives the searcher and keeps
    // what it learnt for the next one.
    Searcher(const BoxGraph& graph, const Position& root, std::function<double()> nowMs, double deadlineMs,
             SearchTable& table);

    // Parts of it (the Nimstring clock) point back at the searcher.
    Searcher(const Searcher&) = delete;
    Searcher& operator=(const Searcher&) = delete;

    // The table bits a searcher of its own uses for `freeLines` free lines.
    static int DefaultTableBits(int freeLines, bool onClock);

    // The exact value of the root (runs to the end; meant for no time limit).
    int SolveExactly();

    // Iterative deepening until the value is exact or the deadline passes.
    // `uniform` (may be empty) shuffles the root moves so that equal moves
    // are chosen at random.
    SearchOutcome Choose(const std::function<double()>& uniform);

    // Every line worth trying in the current position, best first by the
    // cheap ordering (used at the root and by tests).
    std::vector<int> RootMoves();

    // The exact value for the player to move of drawing `line` now (which
    // must be free): boxes it completes plus what follows, with best play.
    // No time limit; any free line, not only those the search would try.
    int ExactValueOf(int line);

    // What the search makes of drawing `line` now when it looks `depth`
    // turn-passing lines ahead and evaluates there (no time limit, so the
    // answer is the same on every machine); `exact` tells whether no
    // evaluation was used. For analysis and tests.
    int ValueAtDepth(int line, int depth, bool& exact);

    // The exact value of drawing `line` when it lies strictly between
    // `alpha` and `beta`; otherwise a bound on the same side (at most alpha,
    // at least beta). Narrow windows cut far more than a full one.
    int ExactValueOf(int line, int alpha, int beta);

    // The table key of the position searched (for tests and tools).
    std::uint64_t TableKey() const { return hash_; }

    // Nodes visited so far by this searcher.
    std::uint64_t Nodes() const { return nodes_; }

    // Threads that Choose runs beside its own on the same table (Lazy SMP):
    // each searches the same root with no clock of its own until Choose is
    // done, and what they store serves the main search. Choose returns only
    // after they have stopped. Only on a clock; 0 (the default) is none.
    void SetHelpers(int count) { helpers_ = count; }

    // A Nimstring solver kept from move to move (its memo is what makes it
    // fast enough): before deepening, Choose keeps only the root's lines
    // that win the Nimstring game when the mover wins it, if the solver
    // proves that within its share of the clock (on the main thread and
    // as many more as there are helpers, before these start). Only on boards the word
    // solvers take (8 x 8 and smaller), and only when the search does not
    // finish exactly first. Null (the default): every line is searched.
    void SetRootNimstring(Nimstring* nimstring) { rootNimstring_ = nimstring; }

    // The mover's boxes so far less the opponent's, for ProveResult (0 by
    // default): who wins depends on it and on the net boxes still to come.
    void SetLead(int lead) { lead_ = lead; }

    // The result with best play for the player to move, given the lead:
    // 1 a win (more than half the boxes), 0 a draw, -1 a loss, by null
    // windows at those thresholds only. No time limit. (The Expert's move
    // does not use it: played near the end it measured no better than the
    // exact value's search; see docs/expert.md.)
    int ProveResult();

private:
    // A helper: searches `root` on `table` with the main search's
    // generation until `stop` is set.
    Searcher(const BoxGraph& graph, const Position& root, const std::atomic<bool>& stop, SearchTable& table,
             std::uint8_t generation);
    void RunHelper(int index, std::vector<int> moves, SearchOutcome& out);
    // Deepens `moves`; `all` (when not empty) holds every root line, the
    // exact search's, where the root filter dropped some from `moves`.
    SearchOutcome ChooseAlone(std::vector<int>& moves, const std::vector<int>& all);
    // The lines of `moves` that keep the Nimstring game won, when the mover
    // wins it and the solver says so by `deadline`; else `moves` as given.
    std::vector<int> NimstringWinning(const std::vector<int>& moves, double deadline);
    using Entry = SearchTable::Entry;
    static constexpr std::uint8_t ExactDepth = SearchTable::ExactDepth;
    static constexpr std::uint8_t UnlimitedDepth = SearchTable::UnlimitedDepth;

    void Prepare(bool newGeneration);
    int Node(int depth, int alpha, int beta, bool& exact, int ply);
    void GenerateMoves(std::vector<int>& moves, int ttMove, bool& anySafe);
    // The boxes an unsafe line hands out (the strings it opens).
    int HandoutSize(int line) const;
    // The value of drawing `line` now: the boxes it completes plus the rest
    // (the same player moves again after a capture).
    int Child(int line, int depth, int alpha, int beta, bool& exact, int ply);
    // The same with no clock and no bounded endgames, at the root.
    int ChildWithoutClock(int line, int depth, int alpha, int beta, bool& exact);
    int Evaluate();
    int JunctionEstimate();
    // One pass over the root's moves to `depth`; false when the clock ran out.
    bool SearchRoot(int depth, const std::vector<int>& moves, SearchOutcome& out);
    // The same without a depth limit, by null windows (MTD(f)).
    bool SearchRootExactly(const std::vector<int>& moves, SearchOutcome& out);
    void DropSymmetricMoves(std::vector<int>& moves) const;
    int RuleOfLongChains();
    int JunctionControlledValue() const;
    static int ControlledValue(const ChainsAndLoops& parts);
    bool TimeUp();
    int DrawLine(int line);
    void UndrawLine(int line);
    // The signature's change for drawing or undrawing `line`.
    // What drawing or undrawing `line` does to the key.
    std::uint64_t KeyChange(int line) const;
    void ToggleKeys(int line);
    // The line that the move generator tries for `line`: of two free lines
    // from a corner box to the border, the lower; for a drawn one whose
    // partner is free (a table move from the other of two equal
    // positions), the partner.
    int Representative(int line) const;

    const BoxGraph& g_;
    Position p_;
    // The free lines' signature. The two lines from a corner box to the
    // border are interchangeable (either leaves the same strings and
    // coins): they count in it by how many of them are free, not which.
    std::uint64_t hash_ = 0;
    std::vector<std::uint64_t> keyAlone_;   // a line's key change when its partner is drawn (or it has none)
    std::vector<std::uint64_t> keyPaired_;  // the same when its partner is free
    std::vector<int> partner_;              // the other border line of its corner box, -1 if none
    std::vector<int> byCentre_;  // line indices, middle of the board first
    std::unique_ptr<SearchTable> ownTable_;
    SearchTable* table_ = nullptr;
    std::vector<std::vector<int>> moveStack_;
    std::uint8_t generation_ = 0;
    std::vector<Component> components_;
    std::array<std::int8_t, MaxBoxes> owner_{};
    ChainsAndLoops simple_;
    LoonyEndgame endgame_;
    Nimstring nimstring_;
    std::function<double()> now_;
    double deadline_;
    // Whether the search is bounded in time (a clock, or a stop flag for a
    // helper): endgames then get a bounded share of it.
    bool clocked_ = false;
    const std::atomic<bool>* stop_ = nullptr;
    int helpers_ = 0;
    Nimstring* rootNimstring_ = nullptr;
    int lead_ = 0;
    bool aborted_ = false;
    std::uint64_t nodes_ = 0;
};

}  // namespace tessary
