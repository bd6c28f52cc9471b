#include "ai/expert.h"

#ifdef __linux__
#include <sched.h>
#endif

#include <algorithm>
#include <thread>
#include <vector>

#include "ai/boardgraph.h"
#include "ai/nimstring.h"
#include "ai/search.h"

namespace tessary {

namespace {
// The root filter's Nimstring memo: 2^20 entries of 16 bytes, 24 on 7 x 7 and
// 8 x 8 (atomic words, shared by the filter's threads; fewer entries when
// the caller asked for a smaller table, as the fuzz target does). At 40 free
// lines on 6 x 6 a position takes about 230,000 on average.
constexpr int RootNimstringMemoBits = 20;

// A line that completes a box if there is one, else one that offers none,
// else any; at random within the best kind.
int QuickLine(const BoxGraph& graph, const Position& position, const UniformSource& random)
{
    std::vector<int> best;
    int bestKind = 3;
    position.Free.ForEach([&](int line) {
        const int kind = position.Completes(graph, line) > 0 ? 0 : position.IsUnsafe(graph, line) ? 2 : 1;
        if (kind < bestKind) {
            bestKind = kind;
            best.clear();
        }
        if (kind == bestKind)
            best.push_back(line);
    });
    const double u = random ? std::clamp(random(), 0.0, 1.0) : 0.0;
    const auto pick = std::min(best.size() - 1, static_cast<std::size_t>(u * static_cast<double>(best.size())));
    return best[pick];
}
}  // namespace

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
    if (Nimstring::FitsWord(lines) && nimstringGrid_ != gridSize) {
        // The solver's memo is made for the board (and its pages faulted
        // in) here, outside any move's budget: a call with no work to do
        // is enough.
        if (!nimstring_)
            nimstring_ = std::make_unique<Nimstring>(std::min(RootNimstringMemoBits, maxBits_));
        nimstring_->MoverWins(BoxGraph(gridSize), Position{}, 0);
        nimstringGrid_ = gridSize;
    }
}

Nimstring* ExpertMemory::RootNimstring(int gridSize)
{
    Reserve(gridSize);
    return rootNimstring_ && nimstringGrid_ == gridSize ? nimstring_.get() : nullptr;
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
    std::function<double()> nowMs = budget.NowMs;
    if (nowMs) {
        // No time left before the search starts (a stalled machine, or a
        // caller that passed a deadline already gone): the search would
        // fault in megabytes of table only to play its cheap ordering's
        // first line. Give such a line at once. The reading is handed on as
        // the searcher's first, so the clock is read as often as before.
        const double first = nowMs();
        if (first >= budget.DeadlineMs)
            return graph.Line(QuickLine(graph, position, random)).Ref;
        nowMs = [first, read = false, clock = budget.NowMs]() mutable {
            if (read)
                return clock();
            read = true;
            return first;
        };
    }
    std::optional<Searcher> searcher;
    if (memory) {
        searcher.emplace(graph, position, nowMs, budget.DeadlineMs, memory->Table(state.GridSize));
        searcher->SetHelpers(memory->Helpers());
        searcher->SetRootNimstring(memory->RootNimstring(state.GridSize));
    } else
        searcher.emplace(graph, position, nowMs, budget.DeadlineMs);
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

int DefaultExpertHelpers()
{
    // The cores this process may run on (a container or `taskset` may give
    // it fewer than the machine has); 0 when the system does not say: one
    // helper, as on two cores.
    int cores = static_cast<int>(std::thread::hardware_concurrency());
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        cores = CPU_COUNT(&set);
#endif
    return std::clamp(cores - 1, 1, 3);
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
