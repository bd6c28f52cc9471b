#include "ai/ladder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "ai/boardgraph.h"
#include "ai/chains.h"
#include "ai/computerplayer.h"

namespace tessary {

namespace {

// Ratings from bench/ladder_calibration (6 x 6 and 8 x 8 together).
constexpr std::array<LevelInfo, 7> LevelList{{
    {ComputerLevel::Beginner, "beginner", "Beginner", "Beginner", 760,
     "Takes a box and avoids giving one away most of the time, but now and then it misses a box or "
     "draws a third side for no reason, as a first-time player does."},
    {ComputerLevel::Standard, "standard", "Standard", "Computer", 1000,
     "Always takes a box it can and never draws a third side while another line is safe; when every "
     "line gives something away it draws any of them, even one that hands over a long chain."},
    {ComputerLevel::Careful, "careful", "Careful", "Careful", 1200,
     "Like Standard, but when every line gives something away it hands over the fewest boxes. It "
     "always takes every box on offer, so it never keeps control by declining the last two."},
    {ComputerLevel::Tactician, "tactician", "Tactician", "Tactician", 1400,
     "Hands over the fewest boxes and declines the last two boxes of a chain (the last four of a loop) "
     "to keep control while a long chain is left. It does not count chains, so it cannot fight for "
     "control before the safe lines run out."},
    {ComputerLevel::Strategist, "strategist", "Strategist", "Strategist", 1600,
     "Counts chains for the long-chain rule and plays endgames of chains and loops exactly, looking a "
     "few lines ahead; it does not see far enough to win the fight for control in the middle game."},
    {ComputerLevel::Master, "master", "Master", "Master", 1800,
     "Searches the fight for control several lines ahead with the Expert's judgement, on a small "
     "budget: it misses deeper sacrifices and the longest combinations."},
    {ComputerLevel::Expert, "expert", "Expert", "Expert", 2000,
     "The game's theory searched as deep as it can in about a third of a second: chains, loops, the "
     "fight for control and exact play of every endgame it can reach."},
}};

double Draw(const UniformSource& random) { return random ? std::clamp(random(), 0.0, 1.0) : 0.0; }

template <class T>
const T& PickAtRandom(const std::vector<T>& items, const UniformSource& random)
{
    const auto k = static_cast<std::size_t>(Draw(random) * static_cast<double>(items.size()));
    return items[std::min(k, items.size() - 1)];
}

std::optional<LineRef> FirstFree(const GameState& state)
{
    const BoxGraph g(state.GridSize);
    const Position p = PositionOf(g, state);
    int first = -1;
    p.Free.ForEach([&first](int line) {
        if (first < 0)
            first = line;
    });
    if (first < 0)
        return std::nullopt;
    return g.Line(first).Ref;
}

// --- Beginner: the Standard rule with a beginner's slips. ---

// How often it overlooks a box on offer, and how often it draws any line
// instead of a safe one (measured so that Standard wins about three games
// in four against it).
constexpr double MissBoxChance = 0.25;
constexpr double CarelessChance = 0.10;

std::optional<LineRef> BeginnerLine(const GameState& state, const UniformSource& random)
{
    if (const std::optional<ThreeSidedBox> box = FindThreeSidedBox(state); box && Draw(random) >= MissBoxChance)
        return box->MissingSide;
    CandidateLists lists;
    BuildCandidateLists(state, lists);
    if (lists.FreeCount > 0 && Draw(random) < CarelessChance)
        return lists.Free[std::min<std::size_t>(static_cast<std::size_t>(Draw(random) * lists.FreeCount),
                                                static_cast<std::size_t>(lists.FreeCount - 1))];
    return ChooseLine(lists, Draw(random));
}

// --- The rule levels: Careful and Tactician, on the board graph. ---

std::vector<int> SafeLines(const BoxGraph& g, const Position& p)
{
    std::vector<int> safe;
    p.Free.ForEach([&](int line) {
        if (!p.IsUnsafe(g, line))
            safe.push_back(line);
    });
    return safe;
}

// Every box on offer taken, one after another, as a greedy opponent does.
int TakeEverything(const BoxGraph& g, Position& p)
{
    int boxes = 0;
    while (p.Offered > 0) {
        int take = -1;
        for (int b = 0; b < g.BoxCount() && take < 0; ++b)
            if (p.FreeSides[static_cast<std::size_t>(b)] == 1)
                for (const int side : g.Sides(b))
                    if (p.Free.Has(side))
                        take = side;
        boxes += p.Draw(g, take);
    }
    return boxes;
}

// The boxes the opponent takes after `line`, taking everything it is given.
int BoxesHandedOver(const BoxGraph& g, Position p, int line)
{
    p.Draw(g, line);
    return TakeEverything(g, p);
}

// Whether every box on offer can be taken without the choice of declining.
bool NothingToDecline(const BoxGraph& g, const Position& p)
{
    for (int b = 0; b < g.BoxCount(); ++b)
        if (p.FreeSides[static_cast<std::size_t>(b)] == 1 && ReadOffer(g, p, b).Decline >= 0)
            return false;
    return true;
}

// With no safe line: the lines that hand over the fewest boxes. A player
// who knows double-dealing (`hardHearted`) opens a 2-chain so that the
// opponent cannot decline it.
int FewestBoxesLine(const BoxGraph& g, const Position& p, bool hardHearted, const UniformSource& random)
{
    std::vector<int> best;
    int fewest = 1 << 20;
    p.Free.ForEach([&](int line) {
        const int given = BoxesHandedOver(g, p, line);
        if (given < fewest) {
            fewest = given;
            best.clear();
        }
        if (given == fewest)
            best.push_back(line);
    });
    if (hardHearted) {
        std::vector<int> undeclinable;
        for (const int line : best) {
            Position q = p;
            q.Draw(g, line);
            if (NothingToDecline(g, q))
                undeclinable.push_back(line);
        }
        if (!undeclinable.empty())
            return PickAtRandom(undeclinable, random);
    }
    return PickAtRandom(best, random);
}

// Whether some line would hand over three boxes or more.
bool LongStringLeft(const BoxGraph& g, const Position& p)
{
    bool found = false;
    p.Free.ForEach([&](int line) { found = found || BoxesHandedOver(g, p, line) >= 3; });
    return found;
}

// With boxes on offer: take them; a Tactician declines the last two of a
// chain (four of a loop) when no safe line is left and a long string still
// waits, so that the opponent must open it.
int TakeOrDecline(const BoxGraph& g, const Position& p, bool keepsControl)
{
    int free = -1;
    int longer = -1;
    int lastOfString = -1;
    Offer last;
    for (int b = 0; b < g.BoxCount(); ++b) {
        if (p.FreeSides[static_cast<std::size_t>(b)] != 1)
            continue;
        const Offer offer = ReadOffer(g, p, b);
        if (offer.FreeTake && free < 0)
            free = offer.Take;
        else if (offer.Decline < 0 && longer < 0)
            longer = offer.Take;
        else if (offer.Decline >= 0 && lastOfString < 0) {
            lastOfString = b;
            last = offer;
        }
    }
    // What cannot hand anything back first, then the long end of a string,
    // so that the choice is made at its last two boxes.
    if (free >= 0)
        return free;
    if (longer >= 0)
        return longer;
    if (keepsControl) {
        Position rest = p;
        TakeEverything(g, rest);
        if (SafeLines(g, rest).empty() && LongStringLeft(g, rest))
            return last.Decline;
    }
    return last.Take;
}

int RuleLevelLine(const BoxGraph& g, const Position& p, bool keepsControl, const UniformSource& random)
{
    if (p.Offered > 0)
        return TakeOrDecline(g, p, keepsControl);
    const std::vector<int> safe = SafeLines(g, p);
    if (!safe.empty())
        return PickAtRandom(safe, random);
    return FewestBoxesLine(g, p, keepsControl, random);
}

// --- The search levels: the Expert's search on a budget of work, not time.

// Looks at the search's clock: every look is one tick, about 16 nodes.
// Counting instead of timing makes the level as strong on a slow machine
// as on a fast one, and its games repeatable from a seed.
std::optional<LineRef> SearchLevelLine(const GameState& state, double ticks, const UniformSource& random,
                                       ExpertMemory& memory)
{
    auto counter = std::make_shared<double>(0);
    ExpertBudget budget;
    budget.NowMs = [counter] { return (*counter)++; };
    budget.DeadlineMs = ticks;
    const int helpers = memory.Helpers();
    memory.SetHelpers(0);  // a helper would search beside it on the real clock
    const std::optional<LineRef> line = ChooseExpertLine(state, budget, random, memory);
    memory.SetHelpers(helpers);
    return line;
}

// Ticks a move for the search levels (about 16 nodes each).
constexpr double StrategistTicks = 30;
constexpr double MasterTicks = 600;

}  // namespace

std::span<const LevelInfo> Levels() { return LevelList; }

const LevelInfo& InfoOf(ComputerLevel level)
{
    for (const LevelInfo& info : LevelList)
        if (info.Level == level)
            return info;
    return LevelList[1];
}

std::optional<ComputerLevel> LevelByKey(std::string_view key)
{
    for (const LevelInfo& info : LevelList)
        if (info.Key == key)
            return info.Level;
    return std::nullopt;
}

ComputerLevel NearestLevel(double rating)
{
    const LevelInfo* best = &LevelList.front();
    for (const LevelInfo& info : LevelList)
        if (std::abs(info.Rating - rating) < std::abs(best->Rating - rating))
            best = &info;
    return best->Level;
}

std::optional<LineRef> ChooseLevelLine(ComputerLevel level, const GameState& state, const ExpertBudget& budget,
                                       const UniformSource& random, ExpertMemory& memory)
{
    if (state.GridSize < 2 || state.GridSize > MaxGridSize)
        return std::nullopt;
    switch (level) {
    case ComputerLevel::Beginner:
        return BeginnerLine(state, random);
    case ComputerLevel::Standard: {
        if (const std::optional<ThreeSidedBox> box = FindThreeSidedBox(state))
            return box->MissingSide;
        CandidateLists lists;
        BuildCandidateLists(state, lists);
        return ChooseLine(lists, Draw(random));
    }
    case ComputerLevel::Careful:
    case ComputerLevel::Tactician: {
        const BoxGraph g(state.GridSize);
        const Position p = PositionOf(g, state);
        if (p.FreeCount == 0)
            return std::nullopt;
        return g.Line(RuleLevelLine(g, p, level == ComputerLevel::Tactician, random)).Ref;
    }
    case ComputerLevel::Strategist:
        return SearchLevelLine(state, StrategistTicks, random, memory);
    case ComputerLevel::Master:
        return SearchLevelLine(state, MasterTicks, random, memory);
    case ComputerLevel::Expert:
        return ChooseExpertLine(state, budget, random, memory);
    }
    return FirstFree(state);
}

}  // namespace tessary
