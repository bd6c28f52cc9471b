// The players the Expert is measured with, shared by the benchmarks and the
// referee: the Expert on a wall-clock budget, the Standard level as the game
// plays it, and the rule bot that plays KSquares' "Hard" level (rule_bot.h).
// Plain C++ on the pure core.
#pragma once

#include <chrono>
#include <optional>
#include <random>

#include "ai/boardgraph.h"
#include "ai/chains.h"
#include "ai/computerplayer.h"
#include "ai/expert.h"
#include "rule_bot.h"

namespace tessary::players {

inline double NowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Draws `line` and returns the boxes it closed (0, 1 or 2).
inline int Play(GameState& s, const LineRef& line)
{
    LineFlag(s, line) = True;
    int closed = 0;
    auto boxDone = [&s](int c, int r) {
        return c >= 1 && r >= 1 && c <= s.GridSize - 1 && r <= s.GridSize - 1 && DrawnSides(s, c, r) == 4;
    };
    if (line.Horizontal) {
        closed += boxDone(line.C, line.R - 1) ? 1 : 0;
        closed += boxDone(line.C, line.R) ? 1 : 0;
    } else {
        closed += boxDone(line.C - 1, line.R) ? 1 : 0;
        closed += boxDone(line.C, line.R) ? 1 : 0;
    }
    return closed;
}

inline GameState EmptyBoard(int gridSize)
{
    GameState s;
    s.GridSize = static_cast<std::int16_t>(gridSize);
    return s;
}

// The Standard level exactly as the game runs it: a three-sided box first,
// else the candidate lists' rule.
inline LineRef StandardMove(const GameState& s, std::mt19937_64& rng)
{
    if (const std::optional<ThreeSidedBox> box = FindThreeSidedBox(s))
        return box->MissingSide;
    CandidateLists lists;
    BuildCandidateLists(s, lists);
    return *ChooseLine(lists, std::uniform_real_distribution<double>(0, 1)(rng));
}

// The Expert on a budget of `budgetMs` from the call; `elapsedMs` gets the
// time the choice took. With `memory` the table is kept between moves, as
// the game and the engine program do; without, each move makes its own.
inline LineRef ExpertMove(const GameState& s, std::mt19937_64& rng, double budgetMs, double& elapsedMs,
                          ExpertMemory* memory = nullptr)
{
    if (memory)
        memory->Reserve(s.GridSize);  // outside the clock, as the game does
    const double start = NowMs();
    ExpertBudget budget{NowMs, start + budgetMs};
    UniformSource uniform = [&rng] { return std::uniform_real_distribution<double>(0, 1)(rng); };
    const std::optional<LineRef> line
        = memory ? ChooseExpertLine(s, budget, uniform, *memory) : ChooseExpertLine(s, budget, uniform);
    elapsedMs = NowMs() - start;
    return *line;
}

}  // namespace tessary::players
