// The pure core on its own: a press resolved on each grid size, the scan
// for newly completed boxes, and the computer's choice of line on a 12 x 12
// board that is empty, half full and in its endgame. No Qt, no display.
#include <array>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "ai/computerplayer.h"
#include "engine/board.h"

using namespace tessary;

namespace {

constexpr int TwelveByTwelve = 3;

GameState FreshBoard(int choice)
{
    GameState s;
    SetGridSize(s, choice);
    ClearBoard(s);
    StartFirstTurnState(s);
    return s;
}

// One move of the computer's strategy, as both players of a simulated game.
bool ComputerStep(GameState& s, std::mt19937_64& random)
{
    if (const auto box = FindThreeSidedBox(s)) {
        PlayLine(s, box->MissingSide);
        return true;
    }
    CandidateLists lists;
    BuildCandidateLists(s, lists);
    const auto line = ChooseLine(lists, std::uniform_real_distribution<double>(0.0, 1.0)(random));
    if (!line)
        return false;
    PlayLine(s, *line);
    return true;
}

bool HasSafeLine(const GameState& s)
{
    CandidateLists lists;
    BuildCandidateLists(s, lists);
    return lists.SafeCount > 0;
}

// A 12 x 12 game between two copies of the computer, stopped at the first
// position with no three-sided box (so that the whole choice runs) that
// meets `stop`.
template <class Stop>
GameState PositionWhere(Stop stop)
{
    GameState s = FreshBoard(TwelveByTwelve);
    std::mt19937_64 random(20240611);
    while (s.LinesLeft > 0) {
        if (!FindThreeSidedBox(s) && stop(s))
            return s;
        if (!ComputerStep(s, random))
            break;
    }
    return s;
}

GameState EmptyBoard()
{
    return FreshBoard(TwelveByTwelve);
}

GameState HalfFullBoard()
{
    return PositionWhere([](const GameState& s) { return s.LinesLeft <= LineCount(s) / 2; });
}

// The crunch, the first position where every free line gives a box away.
GameState CrunchBoard()
{
    return PositionWhere([](const GameState& s) { return !HasSafeLine(s); });
}

// Late in the game: an eighth of the lines left, chains being handed over.
GameState EndgameBoard()
{
    return PositionWhere([](const GameState& s) { return s.LinesLeft <= LineCount(s) / 8; });
}

// Presses spread over the whole play field (329 pixels square) and a
// little beyond it, fixed so every run resolves the same points.
std::vector<std::array<float, 2>> PressPoints()
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<float> coordinate(-5.0f, 334.0f);
    std::vector<std::array<float, 2>> points(1024);
    for (auto& p : points)
        p = {coordinate(random), coordinate(random)};
    return points;
}

void ResolvePressOnGrid(benchmark::State& state)
{
    const int choice = static_cast<int>(state.range(0));
    const GameState s = FreshBoard(choice);
    const auto points = PressPoints();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& p = points[i++ & (points.size() - 1)];
        benchmark::DoNotOptimize(ResolvePress(s, p[0], p[1]));
    }
    state.SetLabel(GridSizes[static_cast<std::size_t>(choice)].Caption);
}
BENCHMARK(ResolvePressOnGrid)->DenseRange(0, 3)->Unit(benchmark::kNanosecond);

// The scan ScoreCompletedBoxes runs after every drawn line.
void BoxScan12x12(benchmark::State& state)
{
    const GameState s = HalfFullBoard();
    for (auto _ : state) {
        int found = 0;
        ForEachNewlyCompletedBox(s, [&](int, int) { ++found; });
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BoxScan12x12)->Unit(benchmark::kNanosecond);

// What ComputerMove decides before it draws: a three-sided box, or the
// candidate lists and the pick among them.
void ComputerChoice(benchmark::State& state, GameState (*position)())
{
    const GameState s = position();
    std::size_t i = 0;
    for (auto _ : state) {
        std::optional<LineRef> line;
        if (const auto box = FindThreeSidedBox(s)) {
            line = box->MissingSide;
        } else {
            CandidateLists lists;
            BuildCandidateLists(s, lists);
            line = ChooseLine(lists, double(i++ % 997) / 997.0);
        }
        benchmark::DoNotOptimize(line);
    }
    state.counters["lines_left"] = s.LinesLeft;
    state.counters["has_safe_line"] = HasSafeLine(s) ? 1 : 0;
}
BENCHMARK_CAPTURE(ComputerChoice, 12x12_empty, EmptyBoard)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(ComputerChoice, 12x12_half_full, HalfFullBoard)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(ComputerChoice, 12x12_crunch, CrunchBoard)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(ComputerChoice, 12x12_endgame, EndgameBoard)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
