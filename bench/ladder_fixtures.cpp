// Finds positions for test_ladder's searchLevelsSeeFurther: a position where
// a search level draws a best line under each of seeds 0-7 and the level
// below, seeing less far, never does. The search levels count their work,
// so any change to the search's order or evaluation can move these; this
// prints fresh ones as board text in the test's format.
//
//   ladder_fixtures [--level KEY] [--size N] [--free LO-HI] [--tries N]
//
// Positions come from games of the Standard rule against random lines
// (tests/ai/boards.h); --free the free lines they are cut at (default
// 20-26 on 5 x 5), --tries how many to look at per level (default 400).
// Without --level every search level is looked for.
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "ai/boardgraph.h"
#include "ai/ladder.h"
#include "ai/search.h"
#include "ai/boards.h"

using namespace tessary;
using namespace tessary::test;

namespace {
LineRef LevelLine(ComputerLevel level, const GameState& s, unsigned seed)
{
    std::mt19937 rng(seed);
    ExpertMemory memory(14);
    return *ChooseLevelLine(level, s, ExpertBudget{},
                            [&rng] { return std::uniform_real_distribution<double>(0, 1)(rng); }, memory);
}

std::vector<std::string> BoardText(const GameState& s)
{
    const int n = s.GridSize;
    std::vector<std::string> rows;
    for (int r = 1; r <= n; ++r) {
        std::string dots;
        for (int c = 1; c <= n; ++c) {
            dots += '+';
            if (c < n)
                dots += s.HorizontalLines(c, r) ? '-' : ' ';
        }
        rows.push_back(dots);
        if (r == n)
            break;
        std::string boxes;
        for (int c = 1; c <= n; ++c) {
            boxes += s.VerticalLines(c, r) ? '|' : ' ';
            if (c < n)
                boxes += ' ';
        }
        rows.push_back(boxes);
    }
    return rows;
}

bool Find(ComputerLevel level, int size, int freeLo, int freeHi, int tries)
{
    const auto below = static_cast<ComputerLevel>(static_cast<int>(level) - 1);
    const BoxGraph g(size);
    for (int t = 0; t < tries; ++t) {
        const int free = freeLo + t % (freeHi - freeLo + 1);
        const GameState s = SampledPosition(size, static_cast<unsigned>(1000 + t), free);
        // Boxes on offer make the line obvious; look at quiet positions.
        if (FindThreeSidedBox(s))
            continue;
        const std::set<int> optimal = OptimalLines(s);
        auto best = [&](const LineRef& l) { return optimal.count(g.IndexOf(l)) > 0; };
        bool found = true;
        for (unsigned seed = 0; seed < 8 && found; ++seed)
            found = best(LevelLine(level, s, seed)) && !best(LevelLine(below, s, seed));
        if (!found)
            continue;
        std::printf("%s over %s (%d free lines):\n", std::string(InfoOf(level).Key).c_str(),
                    std::string(InfoOf(below).Key).c_str(), free);
        for (const std::string& row : BoardText(s))
            std::printf("    \"%s\",\n", row.c_str());
        return true;
    }
    std::printf("%s: none in %d tries\n", std::string(InfoOf(level).Key).c_str(), tries);
    return false;
}
}  // namespace

int main(int argc, char** argv)
{
    std::string only;
    int size = 5;
    int freeLo = 20;
    int freeHi = 26;
    int tries = 400;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--level" && i + 1 < argc)
            only = argv[++i];
        else if (arg == "--size" && i + 1 < argc)
            size = std::atoi(argv[++i]);
        else if (arg == "--free" && i + 1 < argc)
            std::sscanf(argv[++i], "%d-%d", &freeLo, &freeHi);
        else if (arg == "--tries" && i + 1 < argc)
            tries = std::atoi(argv[++i]);
        else {
            std::fprintf(stderr, "usage: ladder_fixtures [--level KEY] [--size N] [--free LO-HI] [--tries N]\n");
            return 2;
        }
    }
    if (freeHi < freeLo || size < 3 || size > 8) {
        std::fprintf(stderr, "ladder_fixtures: the board is 3 to 8 dots a side, --free LO-HI with LO <= HI\n");
        return 2;
    }
    int missing = 0;
    for (const LevelInfo& info : Levels()) {
        // The levels that count their work (the rule levels never look ahead;
        // the Expert is on the clock).
        if (info.Level < ComputerLevel::Strategist || info.Level > ComputerLevel::Challenger)
            continue;
        if (!only.empty() && only != info.Key)
            continue;
        missing += Find(info.Level, size, freeLo, freeHi, tries) ? 0 : 1;
    }
    return missing;
}
