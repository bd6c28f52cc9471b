// The Expert's time per move over whole games against the Standard level,
// on each of the four boards: median and maximum. Then how far the exact
// search reaches within the budget: positions with F free lines from games
// of the Standard level against the rule bot on 6 x 6, solved on the clock.
//
//   expert_times [--games N] [--budget MS] [--seed S] [--fresh] [--sizes 6,8,10,12] [--helpers N]
//   expert_times --stalls THREADS [--seconds S]
//
// --games per board (default 3; 0 skips the whole games); --budget per move
// (default 350 ms, as in the game); --fresh makes a new table for every
// move (as before the table was kept from one move to the next); --helpers
// the threads searching beside the Expert's own (default 0; the game and
// the engine program use 1).
// --stalls says whether a slow move was the search's or the machine's: that
// many threads only read the clock for S seconds (default 20), and the
// longest gap between two readings is printed. On the 2-core machines this
// was measured on, one thread saw no gap over 2 ms; two threads, or one
// beside any other busy process, saw gaps of about 100 ms a few times in
// 20 s: the machine stops a busy core now and then, whatever it runs.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ai/search.h"
#include "players/expert_players.h"

using namespace tessary;
using namespace tessary::players;

namespace {
struct Timed {
    LineRef Line;
    double Ms = 0;
    std::uint64_t Nodes = 0;
    int Depth = 0;
};

// ChooseExpertLine's work, with the searcher's figures.
Timed TimedExpertMove(const GameState& s, std::mt19937_64& rng, double budgetMs, ExpertMemory* kept, int helpers)
{
    if (kept)
        kept->Reserve(s.GridSize);  // outside the clock, as the game does
    const double start = NowMs();
    const BoxGraph graph(s.GridSize);
    const Position position = PositionOf(graph, s);
    std::optional<Searcher> searcher;
    if (kept) {
        searcher.emplace(graph, position, NowMs, start + budgetMs, kept->Table(s.GridSize));
        searcher->SetRootNimstring(kept->RootNimstring(s.GridSize));
    } else
        searcher.emplace(graph, position, NowMs, start + budgetMs);
    searcher->SetHelpers(helpers);
    const SearchOutcome out
        = searcher->Choose([&rng] { return std::uniform_real_distribution<double>(0, 1)(rng); });
    Timed t;
    t.Line = graph.Line(out.Line).Ref;
    t.Ms = NowMs() - start;
    t.Nodes = out.Nodes;
    t.Depth = out.Depth;
    return t;
}

int ProbeStalls(int threads, double seconds)
{
    struct Gaps {
        double LongestMs = 0;
        int Over10Ms = 0;
    };
    std::atomic<bool> stop{false};
    std::vector<Gaps> gaps(static_cast<std::size_t>(threads));
    std::vector<std::thread> running;
    for (int i = 0; i < threads; ++i) {
        running.emplace_back([&stop, &g = gaps[static_cast<std::size_t>(i)]] {
            using Clock = std::chrono::steady_clock;
            Clock::time_point last = Clock::now();
            while (!stop.load(std::memory_order_relaxed)) {
                const Clock::time_point now = Clock::now();
                const double ms = std::chrono::duration<double, std::milli>(now - last).count();
                g.LongestMs = std::max(g.LongestMs, ms);
                g.Over10Ms += ms > 10 ? 1 : 0;
                last = now;
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    stop.store(true);
    for (std::thread& t : running)
        t.join();
    std::printf("%d busy threads for %.0f s, the longest gap between two clock readings:\n", threads, seconds);
    for (std::size_t i = 0; i < gaps.size(); ++i)
        std::printf("  thread %zu: %.1f ms (%d gaps over 10 ms)\n", i, gaps[i].LongestMs, gaps[i].Over10Ms);
    return 0;
}
}  // namespace

int main(int argc, char** argv)
{
    int games = 3;
    double budgetMs = 350;
    unsigned long seed = 1;
    int helpers = 0;
    bool fresh = false;
    int stallThreads = 0;
    double stallSeconds = 20;
    std::vector<int> sizes{6, 8, 10, 12};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--games" && i + 1 < argc)
            games = std::max(0, std::atoi(argv[++i]));
        else if (arg == "--budget" && i + 1 < argc)
            budgetMs = std::atof(argv[++i]);
        else if (arg == "--seed" && i + 1 < argc)
            seed = std::strtoul(argv[++i], nullptr, 10);
        else if (arg == "--fresh")
            fresh = true;
        else if (arg == "--stalls" && i + 1 < argc)
            stallThreads = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--seconds" && i + 1 < argc)
            stallSeconds = std::atof(argv[++i]);
        else if (arg == "--helpers" && i + 1 < argc)
            helpers = std::atoi(argv[++i]);
        else if (arg == "--sizes" && i + 1 < argc) {
            sizes.clear();
            for (char* p = argv[++i]; *p;) {
                sizes.push_back(static_cast<int>(std::strtol(p, &p, 10)));
                while (*p == ',')
                    ++p;
            }
        } else {
            std::fprintf(stderr,
                         "usage: %s [--games N] [--budget MS] [--seed S] [--fresh] [--sizes 6,8,10,12] [--helpers N]\n"
                         "       %s --stalls THREADS [--seconds S]\n",
                         argv[0], argv[0]);
            return 1;
        }
    }
    if (stallThreads > 0)
        return ProbeStalls(stallThreads, stallSeconds);
    std::printf("Expert time per move against Standard, budget %.0f ms, %d games per board, %s\n", budgetMs, games,
                fresh ? "a fresh table every move" : "one table kept for the whole run");
    for (const GridSizeRow& row : GridSizes) {
        if (games == 0)
            break;
        if (std::find(sizes.begin(), sizes.end(), row.GridSize) == sizes.end())
            continue;
        std::mt19937_64 rng(seed);
        std::vector<double> times;
        std::uint64_t nodes = 0;
        long depths = 0;
        int exactMoves = 0;
        std::optional<ExpertMemory> kept;
        if (!fresh)
            kept.emplace();
        for (int game = 0; game < games; ++game) {
            GameState s = EmptyBoard(row.GridSize);
            bool expertToMove = game % 2 == 0;
            int freeLines = 2 * row.GridSize * (row.GridSize - 1);
            while (freeLines > 0) {
                LineRef line;
                if (expertToMove) {
                    const Timed t = TimedExpertMove(s, rng, budgetMs, kept ? &*kept : nullptr, helpers);
                    line = t.Line;
                    times.push_back(t.Ms);
                    nodes += t.Nodes;
                    depths += t.Depth;
                    exactMoves += t.Ms < budgetMs * 0.9 ? 1 : 0;
                } else {
                    line = StandardMove(s, rng);
                }
                const int closed = Play(s, line);
                --freeLines;
                if (closed == 0)
                    expertToMove = !expertToMove;
            }
        }
        std::sort(times.begin(), times.end());
        const double median = times.empty() ? 0 : times[times.size() / 2];
        const double maximum = times.empty() ? 0 : times.back();
        const double moves = std::max<double>(1, static_cast<double>(times.size()));
        std::printf("%-8s %4zu moves: median %7.1f ms, max %7.1f ms, %d finished early (exact or forced),"
                    " %.0f nodes and depth %.1f a move on average\n",
                    row.Caption, times.size(), median, maximum, exactMoves, static_cast<double>(nodes) / moves,
                    static_cast<double>(depths) / moves);
        std::fflush(stdout);
    }

    std::printf("Exact search on 6 x 6 within the budget, 10 positions each with no box on offer"
                " (Standard against the rule bot)\n");
    for (const int freeLines : {24, 28, 32, 36, 40}) {
        std::mt19937_64 rng(seed + static_cast<unsigned long>(freeLines));
        std::vector<double> times;
        int exact = 0;
        for (int game = 0; game < 10; ++game) {
            GameState s = EmptyBoard(6);
            bool standardToMove = game % 2 == 0;
            int left = 60;
            // Stop at the first position with no box on offer (where a move
            // would be forced and nothing searched).
            while (left > freeLines || FindThreeSidedBox(s)) {
                const LineRef line = standardToMove ? StandardMove(s, rng) : RuleBotMove(s, rng);
                if (Play(s, line) == 0)
                    standardToMove = !standardToMove;
                --left;
            }
            const double start = NowMs();
            const BoxGraph graph(6);
            Searcher searcher(graph, PositionOf(graph, s), NowMs, start + budgetMs);
            const SearchOutcome outcome = searcher.Choose({});
            times.push_back(NowMs() - start);
            exact += outcome.Exact ? 1 : 0;
        }
        std::sort(times.begin(), times.end());
        std::printf("%2d free lines or fewer: %2d of 10 solved exactly, median %7.1f ms, max %7.1f ms\n", freeLines, exact,
                    times[times.size() / 2], times.back());
        std::fflush(stdout);
    }
    return 0;
}
