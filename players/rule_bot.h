// The benchmarks' rule bot: the "Hard" level of KSquares (a public
// dots-and-boxes program, read for its rules), rebuilt here on the pure core
// so that the Expert can be measured against a known, fixed opponent.
//
// What it does, in the order it asks:
//
// 1. A box on offer: it plans to take everything on offer, string by string
//    (from the lowest-numbered box with three sides, following the chain
//    while the next box has two sides drawn), and plays the first line of
//    the shortest string. It declines only at the end of the game (no safe
//    line on the board), when exactly two lines are left to take (the last
//    two boxes of a chain) or three lines for four boxes (the last four of
//    a loop), the string has more than one line, and some line elsewhere
//    would give away more than three lines' worth (a chain of 3 or more, or
//    a loop). It then draws the line after which another of its lines
//    would close two boxes at once: the far end of the last two, the middle
//    of the last four. It never asks whether keeping control pays.
// 2. A safe line (no box beside it has two sides drawn): one at random.
// 3. Otherwise a sacrifice: every free line is scored by the boxes the
//    opponent then takes in a row, counted one per box found with three
//    sides, so closing the last two boxes of a loop with one line counts
//    once (a loop of n scores n - 1 and beats a chain of n). The lowest
//    score wins; when it is 2 and the chain of the last such line reaches
//    the border, the bot draws the line that leaves both boxes to be taken
//    by one line (the middle: a hard-hearted handout that cannot be
//    declined). Chains are not told from junction groups, nor parity
//    counted.
//
// Its random picks keep that program's habits: lines are tried in its
// numbering (row by row of boxes: the line above each box, then the lines
// beside it), a line beside two two-sided boxes is entered twice among the
// sacrifices, and a draw from a list of k never lands on its last entry.
#pragma once

#include <algorithm>
#include <random>
#include <vector>

#include "ai/boardgraph.h"

namespace tessary::players {
namespace rulebot {

// The lines in that program's numbering. Its boxes are numbered row by row
// as ours are column by column, so its rows are our columns: the side
// between two of our columns comes first, then the sides within the column.
inline std::vector<int> LinesInItsOrder(const BoxGraph& g)
{
    const int w = g.GridSize() - 1;
    auto rank = [w](const LineRef& ref) {
        return (ref.C - 1) * (2 * w + 1) + (ref.Horizontal ? w : 0) + (ref.R - 1);
    };
    std::vector<int> order(static_cast<std::size_t>(g.LineCount()));
    for (int i = 0; i < g.LineCount(); ++i)
        order[static_cast<std::size_t>(i)] = i;
    std::sort(order.begin(), order.end(), [&](int a, int b) { return rank(g.Line(a).Ref) < rank(g.Line(b).Ref); });
    return order;
}

inline int FreeSide(const BoxGraph& g, const Position& p, int box)
{
    for (const int side : g.Sides(box))
        if (p.Free.Has(side))
            return side;
    return -1;
}

inline int FirstOfferedBox(const BoxGraph& g, const Position& p)
{
    for (int b = 0; b < g.BoxCount(); ++b)
        if (p.FreeSides[static_cast<std::size_t>(b)] == 1)
            return b;
    return -1;
}

// Everything on offer, taken string by string.
struct Harvest {
    std::vector<std::vector<int>> Strings;  // the lines of each string, in the order drawn
    int Lines = 0;
    int Boxes = 0;
    Position After;  // the position once all of it is taken
};

inline Harvest TakeEverything(const BoxGraph& g, Position p)
{
    Harvest h;
    for (int box = FirstOfferedBox(g, p); box >= 0; box = FirstOfferedBox(g, p)) {
        std::vector<int> string;
        while (p.FreeSides[static_cast<std::size_t>(box)] == 1) {
            const int side = FreeSide(g, p, box);
            const int across = g.Across(side, box);
            int next = -1;
            if (across != Ground) {
                const int sides = p.FreeSides[static_cast<std::size_t>(across)];
                h.Boxes += sides == 1 ? 1 : 0;  // the line closes that box too
                next = sides == 2 ? across : -1;
            }
            p.Draw(g, side);
            string.push_back(side);
            ++h.Lines;
            ++h.Boxes;
            if (next >= 0)
                box = next;
        }
        h.Strings.push_back(std::move(string));
    }
    h.After = p;
    return h;
}

// The opponent's take after `line`: the boxes it scores (one per box found
// with three sides) and every line drawn, `line` included.
inline int GiveAway(const BoxGraph& g, Position p, int line, LineSet& drawn)
{
    drawn = LineSet{};
    drawn.Set(line);
    p.Draw(g, line);
    int count = 0;
    for (int box = FirstOfferedBox(g, p); box >= 0; box = FirstOfferedBox(g, p)) {
        const int side = FreeSide(g, p, box);
        drawn.Set(side);
        p.Draw(g, side);
        ++count;
    }
    return count;
}

// Whether some free line would give away more than three lines.
inline bool LongStringLeft(const BoxGraph& g, const Position& p)
{
    bool found = false;
    p.Free.ForEach([&](int line) {
        LineSet drawn;
        if (!found) {
            GiveAway(g, p, line, drawn);
            found = drawn.Count() > 3;
        }
    });
    return found;
}

// The boxes beside `line` that have three sides drawn.
inline int ThreeSidedBeside(const BoxGraph& g, const Position& p, int line)
{
    int n = 0;
    for (const int box : g.Line(line).Box)
        n += box != Ground && p.FreeSides[static_cast<std::size_t>(box)] == 1 ? 1 : 0;
    return n;
}

inline int BoxesBeside(const BoxGraph& g, int line)
{
    int n = 0;
    for (const int box : g.Line(line).Box)
        n += box != Ground ? 1 : 0;
    return n;
}

// Its random draw from a list of k: uniform over the first k - 1 entries.
inline std::size_t ItsPick(std::size_t k, std::mt19937_64& rng)
{
    return k <= 1 ? 0 : std::uniform_int_distribution<std::size_t>(0, k - 2)(rng);
}

inline int TakeOrDecline(const BoxGraph& g, const Position& p)
{
    const Harvest h = TakeEverything(g, p);
    const std::vector<int>* shortest = &h.Strings.front();
    for (const std::vector<int>& string : h.Strings)
        if (string.size() < shortest->size())
            shortest = &string;
    const std::vector<int>& own = *shortest;
    bool safeLine = false;
    p.Free.ForEach([&](int line) { safeLine = safeLine || !p.IsUnsafe(g, line); });
    const bool lastOfAString = h.Lines == 2 || (h.Lines == 3 && h.Boxes == 4);
    if (lastOfAString && own.size() > 1 && !safeLine && LongStringLeft(g, h.After)) {
        // The line after which another of its lines closes two boxes at once.
        std::size_t decline = 1;
        for (std::size_t i = 0; i < own.size(); ++i) {
            Position q = p;
            q.Draw(g, own[i]);
            for (std::size_t j = 0; j < own.size(); ++j)
                if (j != i && ThreeSidedBeside(g, q, own[j]) == 2)
                    decline = i;
        }
        return own[decline];
    }
    return own.front();
}

inline int Sacrifice(const BoxGraph& g, const Position& p, const std::vector<int>& order, std::mt19937_64& rng)
{
    // Every free line with its score and what it gives away, in its order.
    struct Scored {
        int Line;
        int Score;
        LineSet Drawn;
    };
    std::vector<Scored> scored;
    int lowest = 1 << 20;
    for (const int line : order) {
        if (!p.Free.Has(line) || !p.IsUnsafe(g, line))
            continue;
        Scored s{line, 0, {}};
        s.Score = GiveAway(g, p, line, s.Drawn);
        lowest = std::min(lowest, s.Score);
        scored.push_back(s);
    }
    if (lowest == 2) {
        int last = -1;
        for (const Scored& s : scored)
            if (s.Score == 2)
                last = s.Line;
        // The last distinct string (first seen in its order) that holds it.
        const LineSet* string = nullptr;
        for (std::size_t i = 0; i < scored.size(); ++i) {
            bool seenBefore = false;
            for (std::size_t k = 0; k < i && !seenBefore; ++k)
                seenBefore = scored[k].Drawn == scored[i].Drawn;
            if (!seenBefore && scored[i].Drawn.Has(last))
                string = &scored[i].Drawn;
        }
        int handout = -1;
        string->ForEach([&](int i) {
            Position q = p;
            q.Draw(g, i);
            string->ForEach([&](int j) {
                if (j != i && ThreeSidedBeside(g, q, j) == BoxesBeside(g, j))
                    handout = i;
            });
        });
        if (handout >= 0)
            return handout;
    }
    // The lowest-scoring lines, latest first, a line beside two two-sided boxes twice.
    std::vector<int> best;
    for (auto s = scored.rbegin(); s != scored.rend(); ++s) {
        if (s->Score != lowest)
            continue;
        int twoSided = 0;
        for (const int box : g.Line(s->Line).Box)
            twoSided += box != Ground && p.FreeSides[static_cast<std::size_t>(box)] == 2 ? 1 : 0;
        best.insert(best.end(), static_cast<std::size_t>(twoSided), s->Line);
    }
    return best[ItsPick(best.size(), rng)];
}

}  // namespace rulebot

// KSquares' "Hard" level as described above.
inline LineRef RuleBotMove(const GameState& s, std::mt19937_64& rng)
{
    const BoxGraph g(s.GridSize);
    const Position p = PositionOf(g, s);
    if (p.Offered > 0)
        return g.Line(rulebot::TakeOrDecline(g, p)).Ref;
    const std::vector<int> order = rulebot::LinesInItsOrder(g);
    std::vector<int> safe;
    for (const int line : order)
        if (p.Free.Has(line) && !p.IsUnsafe(g, line))
            safe.push_back(line);
    if (!safe.empty())
        return g.Line(safe[rulebot::ItsPick(safe.size(), rng)]).Ref;
    return g.Line(rulebot::Sacrifice(g, p, order, rng)).Ref;
}

}  // namespace tessary::players
