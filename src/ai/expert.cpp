#include "ai/expert.h"

#include <algorithm>

#include "ai/boardgraph.h"
#include "ai/search.h"

namespace tessary {

ExpertMemory::ExpertMemory(int maxTableBits)
    : maxBits_(maxTableBits)
{
}

ExpertMemory::~ExpertMemory() = default;

void ExpertMemory::Reserve(int gridSize)
{
    // About as many bits as the board has lines: a 3 x 3 board never fills
    // more than a few thousand entries.
    const int lines = 2 * gridSize * (gridSize - 1);
    const int bits = std::clamp(lines, 10, maxBits_);
    if (!table_ || table_->Bits() < bits)
        table_ = std::make_unique<SearchTable>(bits);
}

SearchTable& ExpertMemory::Table(int gridSize)
{
    Reserve(gridSize);
    return *table_;
}

namespace {
std::optional<LineRef> Choose(const GameState& state, const ExpertBudget& budget, const UniformSource& random,
                              ExpertMemory* memory)
{
    if (state.GridSize < 2 || state.GridSize > MaxGridSize)
        return std::nullopt;
    const BoxGraph graph(state.GridSize);
    const Position position = PositionOf(graph, state);
    if (position.FreeCount == 0)
        return std::nullopt;
    std::optional<Searcher> searcher;
    if (memory)
        searcher.emplace(graph, position, budget.NowMs, budget.DeadlineMs, memory->Table(state.GridSize));
    else
        searcher.emplace(graph, position, budget.NowMs, budget.DeadlineMs);
    const SearchOutcome outcome = searcher->Choose(random);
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
}  // namespace

std::optional<LineRef> ChooseExpertLine(const GameState& state, const ExpertBudget& budget,
                                        const UniformSource& random)
{
    return Choose(state, budget, random, nullptr);
}

std::optional<LineRef> ChooseExpertLine(const GameState& state, const ExpertBudget& budget,
                                        const UniformSource& random, ExpertMemory& memory)
{
    return Choose(state, budget, random, &memory);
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
