// Every free line's exact value: the referee's core, on the Expert's
// Searcher (no time limit; the caller's table, cleared or not). Pure core.
#pragma once

#include <algorithm>

#include "ai/boardgraph.h"
#include "ai/search.h"
#include "position_text.h"

namespace tessary::referee {

inline ReferencePosition SolveEveryLine(const GameState& s, SearchTable& table)
{
    const BoxGraph g(s.GridSize);
    const Position p = PositionOf(g, s);
    Searcher searcher(g, p, {}, 0, table);
    ReferencePosition r;
    r.Size = s.GridSize;
    r.Free = p.FreeCount;
    r.Best = p.FreeCount > 0 ? searcher.SolveExactly() : 0;
    // No line is worth more than the best: each is searched in a narrow
    // window just under it first, widened downwards while it fails low
    // (a full window for every line was far slower).
    constexpr int Unbounded = 1000;
    p.Free.ForEach([&](int line) {
        int upper = r.Best + 1;
        int width = 2;
        for (;;) {
            const int lower = std::max(upper - width, -Unbounded);
            const int v = searcher.ExactValueOf(line, lower, upper);
            if (v > lower || lower == -Unbounded) {
                r.Values.emplace_back(g.Line(line).Ref, v);
                break;
            }
            upper = v + 1;
            width *= 2;
        }
    });
    for (int i = 0; i < g.LineCount(); ++i)
        if (!p.Free.Has(i))
            r.Drawn.push_back(g.Line(i).Ref);
    return r;
}

}  // namespace tessary::referee
