// The players of the Expert's benchmarks: the Expert on a wall-clock
// budget, the Standard level as the game plays it, and a rule bot that plays
// like KSquares "Hard". Plain C++ on the pure core.
#pragma once

#include <chrono>
#include <optional>
#include <random>

#include "ai/boardgraph.h"
#include "ai/chains.h"
#include "ai/computerplayer.h"
#include "ai/expert.h"

namespace tessary::bench {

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

// Boxes the opponent can then take in a row after `line` is drawn.
inline int GreedyGift(const BoxGraph& g, Position p, int line)
{
    p.Draw(g, line);
    int taken = 0;
    for (bool more = true; more;) {
        more = false;
        for (int b = 0; b < g.BoxCount(); ++b) {
            if (p.FreeSides[static_cast<std::size_t>(b)] != 1)
                continue;
            for (const int side : g.Sides(b))
                if (p.Free.Has(side)) {
                    taken += p.Draw(g, side);
                    break;
                }
            more = true;
        }
    }
    return taken;
}

// Like KSquares "Hard": takes boxes on offer one at a time, except that it
// declines the last two of a chain whenever a long chain remains elsewhere
// (it does not know loops and never checks whether keeping control pays);
// plays a random safe line while there is one; else gives away as few boxes
// as it can.
inline LineRef RuleBotMove(const GameState& s, std::mt19937_64& rng)
{
    const BoxGraph g(s.GridSize);
    const Position p = PositionOf(g, s);
    if (p.Offered > 0) {
        std::vector<Component> components;
        std::array<std::int8_t, MaxBoxes> owner{};
        FindComponents(g, p, components, &owner);
        for (int b = 0; b < g.BoxCount(); ++b)
            if (p.FreeSides[static_cast<std::size_t>(b)] == 1 && ReadOffer(g, p, b).FreeTake)
                return g.Line(ReadOffer(g, p, b).Take).Ref;
        for (int b = 0; b < g.BoxCount(); ++b) {
            if (p.FreeSides[static_cast<std::size_t>(b)] != 1)
                continue;
            const Offer offer = ReadOffer(g, p, b);
            if (offer.Decline >= 0 && offer.Boxes == 2) {
                bool longChainLeft = false;
                for (std::size_t c = 0; c < components.size(); ++c)
                    if (static_cast<int>(c) != owner[static_cast<std::size_t>(b)] && components[c].Boxes >= 3)
                        longChainLeft = true;
                if (longChainLeft)
                    return g.Line(offer.Decline).Ref;
            }
            return g.Line(offer.Take).Ref;
        }
    }
    std::vector<int> safe;
    std::vector<int> all;
    p.Free.ForEach([&](int line) {
        all.push_back(line);
        if (!p.IsUnsafe(g, line))
            safe.push_back(line);
    });
    if (!safe.empty())
        return g.Line(safe[std::uniform_int_distribution<std::size_t>(0, safe.size() - 1)(rng)]).Ref;
    int best = -1;
    int fewest = 1 << 20;
    std::shuffle(all.begin(), all.end(), rng);
    for (const int line : all) {
        const int gift = GreedyGift(g, p, line);
        if (gift < fewest) {
            fewest = gift;
            best = line;
        }
    }
    return g.Line(best).Ref;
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

}  // namespace tessary::bench
