#include "ai/ladder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "ai/boardgraph.h"
#include "ai/chains.h"
#include "ai/computerplayer.h"
#include "text/translatable.h"

namespace tessary {

namespace {

// Ratings from bench/ladder_calibration (6 x 6 and 8 x 8 together,
// --games 6:400,8:200 --seed 10), rounded to tens.
constexpr std::array<LevelInfo, 11> LevelList{{
    {ComputerLevel::Beginner, "beginner", QT_TRANSLATE_NOOP("Ladder", "Beginner"), "Beginner", 840,
     QT_TRANSLATE_NOOP("Ladder",
     "Plays like Standard, but now and then it overlooks a box it could take, as a first-time player "
     "does.")},
    {ComputerLevel::Standard, "standard", QT_TRANSLATE_NOOP("Ladder", "Standard"), "Computer", 1000,
     QT_TRANSLATE_NOOP("Ladder",
     "Always takes a box it can and never draws a third side while another line is safe; when every "
     "line gives something away it draws any of them, even one that hands over a long chain.")},
    {ComputerLevel::Novice, "novice", QT_TRANSLATE_NOOP("Ladder", "Novice"), "Novice", 1130,
     QT_TRANSLATE_NOOP("Ladder",
     "Like Standard, but when every line gives something away it gives a single box if it can. It "
     "cannot tell two boxes from a long chain, and it takes every box on offer.")},
    {ComputerLevel::Careful, "careful", QT_TRANSLATE_NOOP("Ladder", "Careful"), "Careful", 1300,
     QT_TRANSLATE_NOOP("Ladder",
     "Like the Novice, and it gives two boxes rather than a long chain. It does not tell one long "
     "chain from another, and it takes every box on offer, so it never keeps control.")},
    {ComputerLevel::Tactician, "tactician", QT_TRANSLATE_NOOP("Ladder", "Tactician"), "Tactician", 1430,
     QT_TRANSLATE_NOOP("Ladder",
     "Like Careful, and it keeps control: it declines the last two boxes of a chain while a long chain "
     "is still to come, and gives two boxes so that they cannot be declined. It takes all four of an "
     "opened loop, and it does not count chains, so it cannot fight for control before the safe lines "
     "run out.")},
    {ComputerLevel::Strategist, "strategist", QT_TRANSLATE_NOOP("Ladder", "Strategist"), "Strategist", 1590,
     QT_TRANSLATE_NOOP("Ladder",
     "Knows the whole theory (the long-chain rule, the value of every endgame of chains and loops, when "
     "control is worth keeping) but looks at only about 270 positions a move on 6 x 6, fewer on bigger "
     "boards: it sees the fight for control a line or two ahead.")},
    {ComputerLevel::Thinker, "thinker", QT_TRANSLATE_NOOP("Ladder", "Thinker"), "Thinker", 1750,
     QT_TRANSLATE_NOOP("Ladder",
     "Knows what the Strategist knows and looks half as far again: about 400 positions a move on "
     "6 x 6.")},
    {ComputerLevel::Planner, "planner", QT_TRANSLATE_NOOP("Ladder", "Planner"), "Planner", 1920,
     QT_TRANSLATE_NOOP("Ladder",
     "Knows what the Strategist knows and looks at about 800 positions a move on 6 x 6: it finds the "
     "simpler sacrifices that win control.")},
    {ComputerLevel::Master, "master", QT_TRANSLATE_NOOP("Ladder", "Master"), "Master", 2140,
     QT_TRANSLATE_NOOP("Ladder",
     "Searches the fight for control several lines ahead, about 6,000 positions a move on 6 x 6 (700 "
     "on 8 x 8): it misses only the deeper sacrifices.")},
    {ComputerLevel::Challenger, "challenger", QT_TRANSLATE_NOOP("Ladder", "Challenger"), "Challenger", 2360,
     QT_TRANSLATE_NOOP("Ladder",
     "Searches like the Expert with a small part of its work: about 30,000 positions a move on 6 x 6, "
     "5,000 on 8 x 8.")},
    {ComputerLevel::Expert, "expert", QT_TRANSLATE_NOOP("Ladder", "Expert"), "Expert", 2610,
     QT_TRANSLATE_NOOP("Ladder",
     "The game's theory searched as deep as it can in about a third of a second: chains, loops, the "
     "fight for control and exact play of every endgame it can reach.")},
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

// It overlooks a box on offer about twice a game, whatever the board (so
// that Standard wins about three games in four against it:
// bench/ladder_calibration).
constexpr double MissedBoxesAGame = 2;

std::optional<LineRef> BeginnerLine(const GameState& state, const UniformSource& random)
{
    const double boxes = (state.GridSize - 1) * (state.GridSize - 1);
    const double missChance = std::min(0.5, MissedBoxesAGame / boxes);
    if (const std::optional<ThreeSidedBox> box = FindThreeSidedBox(state); box && Draw(random) >= missChance)
        return box->MissingSide;
    CandidateLists lists;
    BuildCandidateLists(state, lists);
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

// What a rule level knows beyond Standard. They count the boxes a line
// hands over up to `CountsTo`: a Novice sees "one" or "more", the others
// "one", "two" or "a long chain", whatever its length.
constexpr int LongString = 3;
struct RuleKnowledge {
    int CountsTo = LongString;
    bool KeepsControl = false;  // declines the last two of a chain while a long string waits
    bool HardHearted = false;   // gives two boxes so that they cannot be declined
};

// With no safe line: the lines that hand over the fewest boxes, a long
// string counted as three. A player who knows double-dealing opens a
// 2-chain by its middle line, so that the opponent cannot decline it.
int FewestBoxesLine(const BoxGraph& g, const Position& p, const RuleKnowledge& k, const UniformSource& random)
{
    std::vector<int> best;
    int fewest = 1 << 20;
    p.Free.ForEach([&](int line) {
        const int given = std::min(BoxesHandedOver(g, p, line), k.CountsTo);
        if (given < fewest) {
            fewest = given;
            best.clear();
        }
        if (given == fewest)
            best.push_back(line);
    });
    if (k.HardHearted) {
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

// Whether some line would hand over a long string.
bool LongStringLeft(const BoxGraph& g, const Position& p)
{
    bool found = false;
    p.Free.ForEach([&](int line) { found = found || BoxesHandedOver(g, p, line) >= LongString; });
    return found;
}

// With boxes on offer: take them; a Tactician declines the last two of a
// chain when no safe line is left and a long string still waits, so that
// the opponent must open it. The last four of a loop it takes: that trick
// is learnt later (and without it each step of the ladder holds on 8 x 8).
int TakeOrDecline(const BoxGraph& g, const Position& p, const RuleKnowledge& k)
{
    int free = -1;
    int longer = -1;
    bool lastTwoSeen = false;
    Offer last;
    for (int b = 0; b < g.BoxCount(); ++b) {
        if (p.FreeSides[static_cast<std::size_t>(b)] != 1)
            continue;
        const Offer offer = ReadOffer(g, p, b);
        // The last four of a loop count as a longer string: they are taken.
        const bool lastTwo = offer.Decline >= 0 && offer.Boxes == 2;
        if (offer.FreeTake) {
            if (free < 0)
                free = offer.Take;
        } else if (!lastTwo) {
            if (longer < 0)
                longer = offer.Take;
        } else if (!lastTwoSeen) {
            lastTwoSeen = true;
            last = offer;
        }
    }
    // What cannot hand anything back first, then the long end of a string,
    // so that the choice is made at its last two boxes.
    if (free >= 0)
        return free;
    if (longer >= 0)
        return longer;
    if (k.KeepsControl) {
        Position rest = p;
        TakeEverything(g, rest);
        if (SafeLines(g, rest).empty() && LongStringLeft(g, rest))
            return last.Decline;
    }
    return last.Take;
}

int RuleLevelLine(const BoxGraph& g, const Position& p, const RuleKnowledge& k, const UniformSource& random)
{
    if (p.Offered > 0)
        return TakeOrDecline(g, p, k);
    const std::vector<int> safe = SafeLines(g, p);
    if (!safe.empty())
        return PickAtRandom(safe, random);
    return FewestBoxesLine(g, p, k, random);
}

RuleKnowledge KnowledgeOf(ComputerLevel level)
{
    const bool tactician = level == ComputerLevel::Tactician;
    return RuleKnowledge{level == ComputerLevel::Novice ? 2 : LongString, tactician, tactician};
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

// Ticks a move for each search level (about 16 nodes each), chosen so that
// each wins about three games in four against the level below on 6 x 6 and
// on 8 x 8 (bench/ladder_calibration): a few more ticks are worth more on
// 8 x 8 at the low end, and less at the top. On bigger boards a node costs
// more (up to 0.3 ms a tick on 12 x 12 on a busy machine): there they look
// at fewer, so that every level below the Expert answers within 50 ms.
double TicksOf(ComputerLevel level, int gridSize)
{
    // Strategist, Thinker, Planner, Master, Challenger.
    constexpr std::array<double, 5> SmallBoards{17, 25, 52, 400, 2000};
    constexpr std::array<double, 5> EightByEight{9, 14, 22, 43, 335};
    const auto step = static_cast<std::size_t>(static_cast<int>(level) - static_cast<int>(ComputerLevel::Strategist));
    const double ticks = (gridSize < 8 ? SmallBoards : EightByEight)[std::min<std::size_t>(step, 4)];
    const double most = gridSize <= 8 ? ticks : gridSize <= 10 ? 200 : 120;
    return std::min(ticks, most);
}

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
    case ComputerLevel::Novice:
    case ComputerLevel::Careful:
    case ComputerLevel::Tactician: {
        const BoxGraph g(state.GridSize);
        const Position p = PositionOf(g, state);
        if (p.FreeCount == 0)
            return std::nullopt;
        return g.Line(RuleLevelLine(g, p, KnowledgeOf(level), random)).Ref;
    }
    case ComputerLevel::Strategist:
    case ComputerLevel::Thinker:
    case ComputerLevel::Planner:
    case ComputerLevel::Master:
    case ComputerLevel::Challenger:
    {
        const double ticks = TicksOf(level, state.GridSize);
        return SearchLevelLine(state, budget.LevelTicksCap > 0 ? std::min(ticks, budget.LevelTicksCap) : ticks,
                               random, memory);
    }
    case ComputerLevel::Expert:
        return ChooseExpertLine(state, budget, random, memory);
    }
    return FirstFree(state);
}

}  // namespace tessary
