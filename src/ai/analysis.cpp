#include "ai/analysis.h"

#include <algorithm>
#include <limits>

#include "ai/boardgraph.h"
#include "ai/search.h"

namespace tessary {

namespace {

bool Cancelled(const AnalysisBudget& budget)
{
    return budget.Cancel && budget.Cancel->load(std::memory_order_relaxed);
}

// The search's clock: a cancelled analysis reads as past every deadline,
// so the search unwinds at its next look at the clock.
std::function<double()> SearchClock(const AnalysisBudget& budget)
{
    if (!budget.NowMs && !budget.Cancel)
        return {};
    return [budget] {
        if (Cancelled(budget))
            return std::numeric_limits<double>::infinity();
        return budget.NowMs ? budget.NowMs() : 0.0;
    };
}

// The value of `position` for its mover. A move the search plays without
// thinking (a forced capture) gets no value from it, so such moves are made
// here and counted. Every search of one analysis shares `table`, so what
// one line's search works out serves the next.
PositionValue ValueOf(const BoxGraph& graph, Position position, const AnalysisBudget& budget, double deadline,
                      SearchTable& table)
{
    int taken = 0;
    bool sure = true;
    while (position.FreeCount > 0) {
        const std::function<double()> clock = SearchClock(budget);
        Searcher searcher(graph, position, clock, clock ? deadline : 0, table);
        const SearchOutcome out = searcher.Choose({});
        if (out.Line < 0)
            break;
        if (out.Depth == 0 && position.Offered > 0 && position.Completes(graph, out.Line) > 0) {
            // A capture the search plays without valuing it (the only line
            // worth trying, up to symmetry), or the clock ran out: made here
            // and counted. It keeps the turn.
            if (clock && clock() >= deadline)
                sure = false;
            taken += position.Draw(graph, out.Line);
            continue;
        }
        // Depth 0: the clock ran out before one iteration finished; the
        // value is a bare guess.
        const bool exact = sure && out.Exact && out.Depth > 0;
        // An estimate is the mean of the last two depths (rounded towards
        // zero, the same for either side): one depth alone leans to the
        // side that moves at its horizon, and the plot zig-zagged.
        if (!exact && out.PreviousDepth > 0)
            return {taken + (out.Value + out.PreviousValue) / 2, false, out.Depth};
        return {taken + (out.Depth > 0 ? out.Value : 0), exact, exact ? 0 : out.Depth};
    }
    return {taken, sure};
}

}  // namespace

std::optional<PositionValue> ValuePosition(const GameState& state, const AnalysisBudget& budget)
{
    if (state.GridSize < 2 || state.GridSize > MaxGridSize || Cancelled(budget))
        return std::nullopt;
    const BoxGraph graph(state.GridSize);
    const Position position = PositionOf(graph, state);
    SearchTable table(Searcher::DefaultTableBits(position.FreeCount, static_cast<bool>(budget.NowMs)));
    const PositionValue value = ValueOf(graph, position, budget, budget.DeadlineMs, table);
    if (Cancelled(budget))
        return std::nullopt;
    return value;
}

std::optional<PositionAnalysis> AnalysePosition(const GameState& state, const AnalysisBudget& budget)
{
    if (state.GridSize < 2 || state.GridSize > MaxGridSize || Cancelled(budget))
        return std::nullopt;
    const BoxGraph graph(state.GridSize);
    const Position root = PositionOf(graph, state);
    if (root.FreeCount == 0)
        return std::nullopt;

    // One table for every line's search: the lines' subtrees overlap, and
    // a table of its own per line left 36 free lines on 6 x 6 unsolved
    // within two seconds. Sized as an unhurried search's.
    SearchTable table(Searcher::DefaultTableBits(root.FreeCount, false));

    std::vector<int> free;
    root.Free.ForEach([&free](int line) { free.push_back(line); });
    // Lines that a symmetry of the position maps onto each other have one
    // value: search the smallest of each orbit. The symmetries that keep
    // the free lines form a group, so the orbit's smallest member is the
    // same from each of its lines.
    std::vector<int> representative(static_cast<std::size_t>(graph.LineCount()), -1);
    for (int line : free)
        representative[static_cast<std::size_t>(line)] = line;
    for (const std::vector<int>& map : graph.Symmetries()) {
        bool keepsPosition = true;
        root.Free.ForEach([&](int line) {
            if (!root.Free.Has(map[static_cast<std::size_t>(line)]))
                keepsPosition = false;
        });
        if (!keepsPosition)
            continue;
        for (int line : free) {
            int& rep = representative[static_cast<std::size_t>(line)];
            rep = std::min(rep, map[static_cast<std::size_t>(line)]);
        }
    }
    std::vector<int> toSearch;
    for (int line : free)
        if (representative[static_cast<std::size_t>(line)] == line)
            toSearch.push_back(line);

    // The budget is shared out among the lines still to search, so the
    // later ones get what the quick ones left. A second pass gives the time
    // still left to the lines that came out as estimates.
    std::vector<std::optional<LineValue>> byLine(static_cast<std::size_t>(graph.LineCount()));
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<int> lines;
        for (int line : toSearch)
            if (pass == 0 || !byLine[static_cast<std::size_t>(line)]->Exact)
                lines.push_back(line);
        if (pass == 1 && (!budget.NowMs || lines.empty() || budget.NowMs() >= budget.DeadlineMs))
            break;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const int line = lines[i];
            double deadline = 0;
            if (budget.NowMs) {
                const double now = budget.NowMs();
                deadline = now + std::max(0.0, budget.DeadlineMs - now) / static_cast<double>(lines.size() - i);
            }
            Position child = root;
            const int boxes = child.Draw(graph, line);
            const PositionValue after = ValueOf(graph, child, budget, deadline, table);
            if (Cancelled(budget))
                return std::nullopt;
            // Closing a box keeps the turn; otherwise the opponent moves next.
            const int value = boxes > 0 ? boxes + after.Value : -after.Value;
            // The second look searched longer: it replaces the first.
            byLine[static_cast<std::size_t>(line)] = LineValue{graph.Line(line).Ref, value, after.Exact};
        }
    }

    PositionAnalysis result;
    result.Exact = true;
    result.Best = std::numeric_limits<int>::min();
    // Board order: horizontal lines column by column, then vertical ones.
    std::vector<LineValue> values;
    for (int line : free) {
        const int rep = representative[static_cast<std::size_t>(line)];
        LineValue v = *byLine[static_cast<std::size_t>(rep)];
        v.Line = graph.Line(line).Ref;
        values.push_back(v);
    }
    std::sort(values.begin(), values.end(), [](const LineValue& a, const LineValue& b) {
        if (a.Line.Horizontal != b.Line.Horizontal)
            return a.Line.Horizontal;
        return a.Line.C != b.Line.C ? a.Line.C < b.Line.C : a.Line.R < b.Line.R;
    });
    for (const LineValue& v : values) {
        result.Exact = result.Exact && v.Exact;
        result.Best = std::max(result.Best, v.Value);
    }
    result.Lines = std::move(values);
    return result;
}

std::vector<GamePoint> GamePoints(int gridSize, const std::vector<LineRef>& lines,
                                  const std::vector<PositionValue>& values)
{
    std::vector<GamePoint> points;
    GameState s;
    s.GridSize = static_cast<std::int16_t>(gridSize);
    s.BoxesPerSide = static_cast<std::int16_t>(gridSize - 1);
    ClearBoard(s);
    StartFirstTurnState(s);
    for (std::size_t k = 0; k <= lines.size() && k < values.size(); ++k) {
        if (k > 0) {
            const LineRef& line = lines[k - 1];
            if (!IsOnBoard(s, line) || LineFlag(s, line))
                break;
            const int mover = s.CurrentPlayer;
            const int boxes = PlayLine(s, line);
            // What the line was worth to its mover against what the
            // position before promised them.
            const int got = boxes + (s.CurrentPlayer == mover ? values[k].Value : -values[k].Value);
            GamePoint point;
            point.Move = static_cast<int>(k);
            point.Exact = values[k].Exact;
            const int forPlayer1 = s.CurrentPlayer == 0 ? values[k].Value : -values[k].Value;
            point.Margin = s.Scores[0] - s.Scores[1] + forPlayer1;
            const int bestBefore = values[k - 1].Value;
            point.Loss = std::max(0, bestBefore - got);
            point.Mistake = point.Loss >= MistakeLoss;
            points.push_back(point);
            continue;
        }
        GamePoint start;
        start.Move = 0;
        start.Exact = values[0].Exact;
        start.Margin = s.CurrentPlayer == 0 ? values[0].Value : -values[0].Value;
        points.push_back(start);
    }
    return points;
}

}  // namespace tessary
