// The review's analysis on 6 x 6: the time to value every free line of a
// position at 20, 28 and 36 free lines (median, maximum, how many came out
// exact), and the time to value every position of a whole game for the
// plot at the review window's budget per position.
//
//   expert_analysis [--positions N] [--budget MS] [--games N] [--plot-budget MS] [--seed S]
//
// Positions from games of the Standard level against the rule bot (10 per
// count by default, 2000 ms each: the review window's budget); games of the
// Expert against Standard for the plot (3 by default, 300 ms a position).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ai/analysis.h"
#include "players/expert_players.h"

using namespace tessary;
using namespace tessary::players;

namespace {
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double Maximum(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }
}  // namespace

int main(int argc, char** argv)
{
    int positions = 10;
    double budgetMs = 2000;
    int games = 3;
    double plotBudgetMs = 300;
    unsigned long seed = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--positions" && i + 1 < argc)
            positions = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--budget" && i + 1 < argc)
            budgetMs = std::atof(argv[++i]);
        else if (arg == "--games" && i + 1 < argc)
            games = std::max(0, std::atoi(argv[++i]));
        else if (arg == "--plot-budget" && i + 1 < argc)
            plotBudgetMs = std::atof(argv[++i]);
        else if (arg == "--seed" && i + 1 < argc)
            seed = std::strtoul(argv[++i], nullptr, 10);
        else {
            std::fprintf(stderr, "usage: %s [--positions N] [--budget MS] [--games N] [--plot-budget MS] [--seed S]\n",
                         argv[0]);
            return 1;
        }
    }

    std::printf("Every free line of a 6 x 6 position valued, budget %.0f ms, %d positions each\n", budgetMs, positions);
    for (const int freeLines : {20, 28, 36}) {
        std::mt19937_64 rng(seed + static_cast<unsigned long>(freeLines));
        std::vector<double> times;
        int exact = 0;
        for (int n = 0; n < positions; ++n) {
            GameState s = EmptyBoard(6);
            bool standardToMove = n % 2 == 0;
            int left = 60;
            while (left > freeLines) {
                const LineRef line = standardToMove ? StandardMove(s, rng) : RuleBotMove(s, rng);
                if (Play(s, line) == 0)
                    standardToMove = !standardToMove;
                --left;
            }
            AnalysisBudget budget;
            budget.NowMs = NowMs;
            const double start = NowMs();
            budget.DeadlineMs = start + budgetMs;
            const std::optional<PositionAnalysis> a = AnalysePosition(s, budget);
            times.push_back(NowMs() - start);
            exact += a && a->Exact ? 1 : 0;
        }
        std::printf("%2d free lines: %2d of %d exact, median %7.1f ms, max %7.1f ms\n", freeLines, exact, positions,
                    Median(times), Maximum(times));
        std::fflush(stdout);
    }

    if (games > 0)
        std::printf("Whole 6 x 6 games (Expert against Standard) valued for the plot, %.0f ms a position\n",
                    plotBudgetMs);
    for (int game = 0; game < games; ++game) {
        std::mt19937_64 rng(seed + 1000 + static_cast<unsigned long>(game));
        GameState s = EmptyBoard(6);
        std::vector<LineRef> lines;
        bool expertToMove = game % 2 == 0;
        for (int left = 60; left > 0; --left) {
            double ms = 0;
            const LineRef line = expertToMove ? ExpertMove(s, rng, 100, ms) : StandardMove(s, rng);
            lines.push_back(line);
            if (Play(s, line) == 0)
                expertToMove = !expertToMove;
        }
        const double start = NowMs();
        int exact = 0;
        std::vector<double> each;
        GameState replay = EmptyBoard(6);
        std::vector<GameState> states{replay};
        for (const LineRef& line : lines) {
            Play(replay, line);
            states.push_back(replay);
        }
        for (std::size_t k = states.size(); k-- > 0;) {
            AnalysisBudget budget;
            budget.NowMs = NowMs;
            const double t = NowMs();
            budget.DeadlineMs = t + plotBudgetMs;
            const std::optional<PositionValue> v = ValuePosition(states[k], budget);
            each.push_back(NowMs() - t);
            exact += v && v->Exact ? 1 : 0;
        }
        std::printf("game %d: %.0f ms for 61 positions (%d exact), per position median %.1f ms, max %.1f ms\n",
                    game + 1, NowMs() - start, exact, Median(each), Maximum(each));
        std::fflush(stdout);
    }
    return 0;
}
