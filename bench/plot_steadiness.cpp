// The review plot's steadiness: games of the Expert (20 ms a move) against
// the Standard level on 6 x 6, every position valued as the plot values it
// (300 ms), and the mean step of the plot between two neighbouring
// estimated positions, for estimates from the last search depth alone and
// for the mean of the last two depths (what the review shows). A step that
// large between two moves that are not mistakes is the zig-zag.
//
//   plot_steadiness [--games N] [--budget MS] [--seed S]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "ai/boardgraph.h"
#include "ai/search.h"
#include "players/expert_players.h"

using namespace tessary;

namespace {
struct Values {
    int LastDepth = 0;
    int MeanOfTwo = 0;
    bool Exact = false;
};

// The position's value for its mover as the analysis reaches it: forced
// captures made and counted, then one search on the clock.
Values ValueOf(const GameState& s, double budgetMs)
{
    const BoxGraph g(s.GridSize);
    Position p = PositionOf(g, s);
    SearchTable table(Searcher::DefaultTableBits(p.FreeCount, true));
    int taken = 0;
    while (p.FreeCount > 0) {
        Searcher searcher(g, p, players::NowMs, players::NowMs() + budgetMs, table);
        const SearchOutcome out = searcher.Choose({});
        if (out.Depth == 0 && p.Offered > 0 && p.Completes(g, out.Line) > 0) {
            taken += p.Draw(g, out.Line);
            continue;
        }
        const int mean = out.PreviousDepth > 0 && !out.Exact ? (out.Value + out.PreviousValue) / 2 : out.Value;
        return {taken + out.Value, taken + mean, out.Exact};
    }
    return {taken, taken, true};
}
}  // namespace

int main(int argc, char** argv)
{
    int games = 4;
    double budgetMs = 300;
    unsigned long seed = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--games"))
            games = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--budget"))
            budgetMs = std::atof(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--seed"))
            seed = std::strtoul(argv[i + 1], nullptr, 10);
    }
    std::mt19937_64 rng(seed);
    double lastSum = 0, meanSum = 0;
    int steps = 0;
    for (int game = 0; game < games; ++game) {
        GameState s = players::EmptyBoard(6);
        bool previousEstimated = false;
        int lastBefore = 0, meanBefore = 0;
        while (DrawnLineCount(s) < LineCount(s)) {
            const Values v = ValueOf(s, budgetMs);
            const int side = s.CurrentPlayer == 0 ? 1 : -1;
            const int last = s.Scores[0] - s.Scores[1] + side * v.LastDepth;
            const int mean = s.Scores[0] - s.Scores[1] + side * v.MeanOfTwo;
            if (!v.Exact && previousEstimated) {
                lastSum += std::abs(last - lastBefore);
                meanSum += std::abs(mean - meanBefore);
                ++steps;
            }
            previousEstimated = !v.Exact;
            lastBefore = last;
            meanBefore = mean;
            double elapsed = 0;
            const LineRef line = s.CurrentPlayer == 0 ? players::ExpertMove(s, rng, 20, elapsed)
                                                      : players::StandardMove(s, rng);
            PlayLine(s, line);
        }
    }
    std::printf("6 x 6, %d games, %.0f ms a position: %d steps between estimated neighbours\n", games, budgetMs,
                steps);
    std::printf("  mean step of the plot: last depth alone %.2f boxes, mean of the last two depths %.2f boxes\n",
                steps ? lastSum / steps : 0.0, steps ? meanSum / steps : 0.0);
    return 0;
}
