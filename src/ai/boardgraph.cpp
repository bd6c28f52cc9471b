/*
 * Builds the fixed geometry of a dot grid once and keeps the running counts of a position on it.
 * The BoxGraph constructor numbers the lines, links each to the boxes beside it and derives the
 * symmetry tables from that numbering. PositionOf reads the free lines out of a game state, and
 * PositionFromFree counts each box's free sides from them. From then on Draw and Undraw adjust
 * those counts for the one or two boxes a line touches, so IsUnsafe and Completes need only look
 * up a box's count.
 */
#include "ai/boardgraph.h"

#include <cstdlib>

namespace tessary {

int LineSet::Count() const
{
    int n = 0;
    for (const std::uint64_t w : W)
        n += std::popcount(w);
    return n;
}

bool LineSet::Empty() const
{
    for (const std::uint64_t w : W)
        if (w)
            return false;
    return true;
}

namespace {
// The line joining two neighbouring dots, whichever comes first.
LineRef Join(int c1, int r1, int c2, int r2)
{
    // Equal rows mean a horizontal line, named by its smaller column; otherwise the line is
    // vertical and named by its smaller row. A reflection can swap the two ends, so the order must
    // not matter.
    if (r1 == r2)
        return {true, c1 < c2 ? c1 : c2, r1};
    return {false, c1, r1 < r2 ? r1 : r2};
}

// The three bits of `t` give the eight symmetries, with 0 as the identity. With n = 3 and t = 5,
// dot (1, 3) is transposed to (3, 1) and then reflected to (1, 1).
void MapDot(int t, int n, int c, int r, int& oc, int& or_)
{
    // Transposition first, then reflections across each axis.
    if (t & 4)
        std::swap(c, r);
    if (t & 1)
        c = n + 1 - c;
    if (t & 2)
        r = n + 1 - r;
    oc = c;
    or_ = r;
}
}  // namespace

BoxGraph::BoxGraph(int gridSize) : n_(gridSize)
{
    boxSides_.resize(static_cast<std::size_t>((n_ - 1) * (n_ - 1)));
    auto add = [this](LineRef ref, int boxA, int boxB) {
        GraphLine line;
        line.Ref = ref;
        line.Box = {boxA, boxB};
        // Twice the midpoint's distance from the centre, negated.
        const int mx = 2 * ref.C + (ref.Horizontal ? 1 : 0);
        // With n = 3 the doubled centre is (4, 4): the horizontal line at C = 1, R = 2 has its
        // midpoint at (3, 4) and scores -1, while the one at R = 1 scores -3.
        const int my = 2 * ref.R + (ref.Horizontal ? 0 : 1);
        line.Centrality = -(std::abs(mx - (n_ + 1)) + std::abs(my - (n_ + 1)));
        const int index = static_cast<int>(lines_.size());
        lines_.push_back(line);
        return index;
    };
    // The order of these loops fixes the line numbers, and IndexOf computes the same numbers by
    // formula, so the two must change together. Slots 0 to 3 of a box's sides hold its lines at
    // row r, row r + 1, column c and column c + 1.
    for (int c = 1; c <= n_ - 1; ++c)
        for (int r = 1; r <= n_; ++r) {
            const int above = r > 1 ? BoxIndex(c, r - 1) : Ground;
            const int below = r < n_ ? BoxIndex(c, r) : Ground;
            const int i = add({true, c, r}, above, below);
            if (above != Ground)
                boxSides_[static_cast<std::size_t>(above)][1] = i;
            if (below != Ground)
                boxSides_[static_cast<std::size_t>(below)][0] = i;
        }
    for (int c = 1; c <= n_; ++c)
        for (int r = 1; r <= n_ - 1; ++r) {
            const int left = c > 1 ? BoxIndex(c - 1, r) : Ground;
            const int right = c < n_ ? BoxIndex(c, r) : Ground;
            const int i = add({false, c, r}, left, right);
            if (left != Ground)
                boxSides_[static_cast<std::size_t>(left)][3] = i;
            if (right != Ground)
                boxSides_[static_cast<std::size_t>(right)][2] = i;
        }

    for (int t = 0; t < 8; ++t) {
        std::vector<int> perm(lines_.size());
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const LineRef& ref = lines_[i].Ref;
            const int c2 = ref.Horizontal ? ref.C + 1 : ref.C;
            const int r2 = ref.Horizontal ? ref.R : ref.R + 1;
            int a, bb, c, d;
            MapDot(t, n_, ref.C, ref.R, a, bb);
            MapDot(t, n_, c2, r2, c, d);
            perm[i] = IndexOf(Join(a, bb, c, d));
        }
        symmetries_.push_back(std::move(perm));
    }
}

int BoxGraph::IndexOf(const LineRef& ref) const
{
    if (ref.Horizontal) {
        if (ref.C < 1 || ref.C > n_ - 1 || ref.R < 1 || ref.R > n_)
            return -1;
        return (ref.C - 1) * n_ + (ref.R - 1);
    }
    if (ref.C < 1 || ref.C > n_ || ref.R < 1 || ref.R > n_ - 1)
        return -1;
    // Vertical lines follow the (n - 1) * n horizontal ones. With n = 3 they start at 6, so the
    // vertical line at C = 2, R = 1 is 6 + 2 + 0 = 8.
    return (n_ - 1) * n_ + (ref.C - 1) * (n_ - 1) + (ref.R - 1);
}

// The line must be free, as nothing here checks it and a second draw would upset the counts.
// Between boxes with 1 and 2 free sides, the first is completed and leaves the offered ones while
// the second joins them: Offered ends unchanged and the result is 1.
int Position::Draw(const BoxGraph& g, int line)
{
    Free.Clear(line);
    --FreeCount;
    int completed = 0;
    for (const int box : g.Line(line).Box) {
        if (box == Ground)
            continue;
        const int left = --FreeSides[static_cast<std::size_t>(box)];
        if (left == 0) {
            ++completed;
            --BoxesLeft;
            --Offered;
        } else if (left == 1) {
            ++Offered;
        }
    }
    return completed;
}

// Reads each count before raising it, so every case mirrors one in Draw: 0 to 1 brings a box back
// as offered, and 1 to 2 ends its offer.
void Position::Undraw(const BoxGraph& g, int line)
{
    Free.Set(line);
    ++FreeCount;
    for (const int box : g.Line(line).Box) {
        if (box == Ground)
            continue;
        const int before = FreeSides[static_cast<std::size_t>(box)]++;
        if (before == 0) {
            ++BoxesLeft;
            ++Offered;
        } else if (before == 1) {
            --Offered;
        }
    }
}

bool Position::IsUnsafe(const BoxGraph& g, int line) const
{
    for (const int box : g.Line(line).Box)
        if (box != Ground && FreeSides[static_cast<std::size_t>(box)] == 2)
            return true;
    return false;
}

int Position::Completes(const BoxGraph& g, int line) const
{
    int n = 0;
    for (const int box : g.Line(line).Box)
        if (box != Ground && FreeSides[static_cast<std::size_t>(box)] == 1)
            ++n;
    return n;
}

Position PositionFromFree(const BoxGraph& g, const LineSet& free)
{
    Position p;
    p.Free = free;
    p.FreeCount = free.Count();
    for (int b = 0; b < g.BoxCount(); ++b) {
        int n = 0;
        for (const int side : g.Sides(b))
            n += free.Has(side) ? 1 : 0;
        p.FreeSides[static_cast<std::size_t>(b)] = static_cast<std::int8_t>(n);
        p.BoxesLeft += n > 0 ? 1 : 0;
        p.Offered += n == 1 ? 1 : 0;
    }
    return p;
}

Position PositionOf(const BoxGraph& g, const GameState& state)
{
    LineSet free;
    for (int i = 0; i < g.LineCount(); ++i)
        if (!LineFlag(state, g.Line(i).Ref))
            free.Set(i);
    return PositionFromFree(g, free);
}

// The seed advances by a fixed step per key, so key i does not depend on `lineCount`: a shorter
// list is the beginning of a longer one from the same seed.
std::vector<std::uint64_t> ZobristKeys(int lineCount, std::uint64_t seed)
{
    std::vector<std::uint64_t> keys(static_cast<std::size_t>(lineCount));
    for (std::uint64_t& key : keys) {
        std::uint64_t z = (seed += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        key = z ^ (z >> 31);
    }
    return keys;
}

}  // namespace tessary
