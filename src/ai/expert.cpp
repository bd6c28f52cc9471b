#include "ai/expert.h"

#include "ai/boardgraph.h"
#include "ai/search.h"

namespace tessary {

std::optional<LineRef> ChooseExpertLine(const GameState& state, const ExpertBudget& budget,
                                        const UniformSource& random)
{
    if (state.GridSize < 2 || state.GridSize > MaxGridSize)
        return std::nullopt;
    const BoxGraph graph(state.GridSize);
    const Position position = PositionOf(graph, state);
    if (position.FreeCount == 0)
        return std::nullopt;
    Searcher searcher(graph, position, budget.NowMs, budget.DeadlineMs);
    const SearchOutcome outcome = searcher.Choose(random);
    if (outcome.Line >= 0 && position.Free.Has(outcome.Line))
        return graph.Line(outcome.Line).Ref;
    // Not reached while a line is free; kept so that no answer is never given.
    int first = -1;
    position.Free.ForEach([&first](int line) {
        if (first < 0)
            first = line;
    });
    return graph.Line(first).Ref;
}

int ExactValue(const GameState& state)
{
    if (state.GridSize < 2 || state.GridSize > MaxGridSize)
        return 0;
    const BoxGraph graph(state.GridSize);
    Searcher searcher(graph, PositionOf(graph, state), {}, 0);
    return searcher.SolveExactly();
}

}  // namespace tessary
