// The board as a graph for the Expert: boxes are nodes, lines are edges, and
// the border is one "ground" node. Lines and boxes get dense indices so that
// a position is a set of free lines plus a free-side count per box.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/board.h"

namespace tessary {

inline constexpr int MaxLines = 2 * MaxGridSize * (MaxGridSize - 1);  // 264
inline constexpr int MaxBoxes = (MaxGridSize - 1) * (MaxGridSize - 1);  // 121
inline constexpr int Ground = -1;

// A set of line indices, up to MaxLines.
struct LineSet {
    static constexpr int Words = (MaxLines + 63) / 64;
    std::array<std::uint64_t, Words> W{};

    bool Has(int i) const { return (W[static_cast<std::size_t>(i >> 6)] >> (i & 63)) & 1U; }
    void Set(int i) { W[static_cast<std::size_t>(i >> 6)] |= std::uint64_t{1} << (i & 63); }
    void Clear(int i) { W[static_cast<std::size_t>(i >> 6)] &= ~(std::uint64_t{1} << (i & 63)); }
    int Count() const;
    bool Empty() const;
    friend bool operator==(const LineSet&, const LineSet&) = default;

    // Calls f(index) for every member in increasing order.
    template <class F>
    void ForEach(F&& f) const
    {
        for (std::size_t w = 0; w < W.size(); ++w) {
            std::uint64_t bits = W[w];
            while (bits) {
                const int bit = std::countr_zero(bits);
                bits &= bits - 1;
                f(static_cast<int>(w) * 64 + bit);
            }
        }
    }
};

struct GraphLine {
    LineRef Ref;
    std::array<int, 2> Box{Ground, Ground};  // the boxes on either side, Ground at the border
    int Centrality = 0;                      // larger nearer the middle; orders the search
};

// The fixed geometry of an N x N dot board (N = 2..12).
class BoxGraph {
public:
    explicit BoxGraph(int gridSize);

    int GridSize() const { return n_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    int BoxCount() const { return static_cast<int>(boxSides_.size()); }
    const GraphLine& Line(int i) const { return lines_[static_cast<std::size_t>(i)]; }
    const std::array<int, 4>& Sides(int box) const { return boxSides_[static_cast<std::size_t>(box)]; }
    // The box across line `line` from `box` (Ground at the border).
    int Across(int line, int box) const
    {
        const GraphLine& l = Line(line);
        return l.Box[0] == box ? l.Box[1] : l.Box[0];
    }
    int IndexOf(const LineRef& ref) const;  // -1 when off the board
    int BoxIndex(int c, int r) const { return (c - 1) * (n_ - 1) + (r - 1); }

    // The eight symmetries of the square, as line permutations.
    const std::vector<std::vector<int>>& Symmetries() const { return symmetries_; }

private:
    int n_;
    std::vector<GraphLine> lines_;
    std::vector<std::array<int, 4>> boxSides_;
    std::vector<std::vector<int>> symmetries_;
};

// A position: the free lines and each box's number of free sides.
struct Position {
    LineSet Free;
    std::array<std::int8_t, MaxBoxes> FreeSides{};
    int BoxesLeft = 0;  // boxes with at least one free side
    int Offered = 0;    // boxes with exactly one free side
    int FreeCount = 0;

    // Draws `line`; returns the number of boxes it completes (0, 1 or 2).
    int Draw(const BoxGraph& g, int line);
    // Undoes Draw(line).
    void Undraw(const BoxGraph& g, int line);
    // True when drawing `line` leaves a box with one free side for the opponent.
    bool IsUnsafe(const BoxGraph& g, int line) const;
    int Completes(const BoxGraph& g, int line) const;
};

// The free lines of `state` (only GridSize and the line flags are read).
Position PositionOf(const BoxGraph& g, const GameState& state);
Position PositionFromFree(const BoxGraph& g, const LineSet& free);

// One pseudo-random key per line (SplitMix64 from `seed`), for signatures of
// free-line sets: the same seed gives the same keys.
std::vector<std::uint64_t> ZobristKeys(int lineCount, std::uint64_t seed);

}  // namespace tessary
