/*
 * Picks a line by simple rules that look one move ahead. FindThreeSidedBox reports a box that can
 * be completed at once, while BuildCandidateLists gathers the free lines and marks those that
 * offer no box to the opponent. ChooseLine then turns a number from the caller into one entry, so
 * the choice is repeatable for the same board and number.
 */
#include "ai/computerplayer.h"

#include <cmath>

namespace tessary {

namespace {
// Any nonzero flag counts as one, so the sums below are numbers of sides whatever value a flag
// holds.
int Drawn(Flag f) { return f != 0 ? 1 : 0; }

// `count` must be at least 1. With 7 entries, 0.5 gives 3.5 and so entry 3, while 1.0 gives 7 and
// is held to entry 6. The negated comparison also sends NaN to entry 0.
std::size_t EntryFor(double u, int count)
{
    // Guard against a source that strays outside [0, 1).
    double k = std::floor(u * count);
    if (!(k >= 0))
        k = 0;
    if (k > count - 1)
        k = count - 1;
    return static_cast<std::size_t>(k);
}
}  // namespace

int SidesBelow(const GameState& s, int c, int r)
{
    return Drawn(s.HorizontalLines(c, r)) + Drawn(s.HorizontalLines(c, r + 1)) + Drawn(s.VerticalLines(c, r))
        + Drawn(s.VerticalLines(c + 1, r));
}

// Looks at box (c, r - 1), so it needs r of at least 2; SidesLeft likewise needs c of at least 2.
int SidesAbove(const GameState& s, int c, int r)
{
    return Drawn(s.HorizontalLines(c, r)) + Drawn(s.HorizontalLines(c, r - 1)) + Drawn(s.VerticalLines(c, r - 1))
        + Drawn(s.VerticalLines(c + 1, r - 1));
}

int SidesRight(const GameState& s, int c, int r)
{
    return Drawn(s.VerticalLines(c, r)) + Drawn(s.VerticalLines(c + 1, r)) + Drawn(s.HorizontalLines(c, r))
        + Drawn(s.HorizontalLines(c, r + 1));
}

int SidesLeft(const GameState& s, int c, int r)
{
    return Drawn(s.VerticalLines(c, r)) + Drawn(s.VerticalLines(c - 1, r)) + Drawn(s.HorizontalLines(c - 1, r))
        + Drawn(s.HorizontalLines(c - 1, r + 1));
}

// Scans column by column and returns the first match. At a count of 3 exactly one side was
// undrawn, so `missing` is that side.
std::optional<ThreeSidedBox> FindThreeSidedBox(const GameState& s)
{
    const int n = s.GridSize;
    for (int c = 1; c <= n - 1; ++c) {
        for (int r = 1; r <= n - 1; ++r) {
            const LineRef sides[4] = {{true, c, r}, {true, c, r + 1}, {false, c, r}, {false, c + 1, r}};
            int count = 0;
            LineRef missing;
            for (const LineRef& side : sides) {
                if (LineFlag(s, side))
                    ++count;
                else
                    missing = side;
            }
            if (count == 3)
                return ThreeSidedBox{c, r, missing};
        }
    }
    return std::nullopt;
}

// A free line is safe when each box beside it has at most one side drawn: drawing it makes two and
// leaves two free. A line that would complete a box has three drawn there, so it is listed as free
// but not safe. Border lines have just one box to check.
void BuildCandidateLists(const GameState& s, CandidateLists& lists)
{
    const int n = s.GridSize;
    lists.FreeCount = 0;
    lists.SafeCount = 0;
    auto append = [&lists](const LineRef& line, bool safe) {
        lists.Free[static_cast<std::size_t>(lists.FreeCount++)] = line;
        if (safe)
            lists.Safe[static_cast<std::size_t>(lists.SafeCount++)] = line;
    };

    for (int c = 1; c <= n - 1; ++c) {
        for (int r = 1; r <= n; ++r) {
            if (s.HorizontalLines(c, r))
                continue;
            bool safe;
            if (r == 1)
                safe = SidesBelow(s, c, r) <= 1;
            else if (r == n)
                safe = SidesAbove(s, c, r) <= 1;
            else
                safe = SidesAbove(s, c, r) <= 1 && SidesBelow(s, c, r) <= 1;
            append({true, c, r}, safe);
        }
    }
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n - 1; ++r) {
            if (s.VerticalLines(c, r))
                continue;
            bool safe;
            if (c == 1)
                safe = SidesRight(s, c, r) <= 1;
            else if (c == n)
                safe = SidesLeft(s, c, r) <= 1;
            else
                safe = SidesLeft(s, c, r) <= 1 && SidesRight(s, c, r) <= 1;
            append({false, c, r}, safe);
        }
    }
}

// Unsafe lines come into play only once no safe one is left; an empty result means the board is
// full.
std::optional<LineRef> ChooseLine(const CandidateLists& lists, double u)
{
    if (lists.SafeCount > 0)
        return lists.Safe[EntryFor(u, lists.SafeCount)];
    if (lists.FreeCount > 0)
        return lists.Free[EntryFor(u, lists.FreeCount)];
    return std::nullopt;
}

}  // namespace tessary
