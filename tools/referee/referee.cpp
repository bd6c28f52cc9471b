// The referee: exact values of every free line of a position, with no time
// limit and a large table, and the reference set of 6 x 6 positions built
// from games of the Expert. Pure core; slow on purpose.
//
//   referee show "new 12; play v 9 10; ..."           the board and its components
//   referee values [--table-bits B] "new 6; play ..." every free line's exact value
//   referee last POSITION                             the exact value before the last line
//                                                     played, and that line's
//   referee search [--depth D] POSITION               what the Expert's search makes of each
//                                                     line it tries, depth by depth
//   referee build [--table-bits B] [--games N] [--budget MS] [--free 36,40,44] [--seed S]
//                 > tools/referee/reference-6x6.txt
//
// A position may also be read from standard input ("-"). Values are net
// boxes for the player to move from here to the end.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ai/boardgraph.h"
#include "ai/chains.h"
#include "ai/search.h"
#include "players/expert_players.h"
#include "line_values.h"
#include "position_text.h"

using namespace tessary;
using namespace tessary::referee;

namespace {
double Seconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::string Board(const GameState& s)
{
    const int n = s.GridSize;
    std::string out;
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            out += '+';
            if (c < n)
                out += LineFlag(s, LineRef{true, c, r}) ? "--" : "  ";
        }
        out += '\n';
        if (r == n)
            break;
        for (int c = 1; c <= n; ++c) {
            out += LineFlag(s, LineRef{false, c, r}) ? '|' : ' ';
            if (c < n)
                out += DrawnSides(s, c, r) == 4 ? "##" : "  ";
        }
        out += '\n';
    }
    return out;
}

void Show(const GameState& s)
{
    const BoxGraph g(s.GridSize);
    const Position p = PositionOf(g, s);
    std::printf("%s", Board(s).c_str());
    std::printf("free lines %d, boxes left %d, on offer %d\n", p.FreeCount, p.BoxesLeft, p.Offered);
    int safe = 0;
    p.Free.ForEach([&](int line) { safe += p.IsUnsafe(g, line) ? 0 : 1; });
    std::printf("safe lines %d\n", safe);
    if (p.Offered > 0)
        return;
    std::vector<Component> components;
    FindComponents(g, p, components);
    for (const Component& c : components) {
        const char* kind = c.Type == Component::Chain ? "chain" : c.Type == Component::Loop ? "loop" : "other";
        std::printf("  %s of %d boxes%s%s\n", kind, c.Boxes, c.Opening >= 0 ? ", opened best at " : "",
                    c.Opening >= 0 ? LineName(g.Line(c.Opening).Ref).c_str() : "");
    }
}

// The Expert's view: every line its search tries, valued at depths 1 to
// `maxDepth` (full window, no clock), one row per depth.
void SearchByDepth(const GameState& s, int maxDepth, SearchTable& table)
{
    const BoxGraph g(s.GridSize);
    Searcher searcher(g, PositionOf(g, s), {}, 0, table);
    const std::vector<int> moves = searcher.RootMoves();
    std::printf("depth");
    for (const int m : moves)
        std::printf(" %6s", LineName(g.Line(m).Ref).c_str());
    std::printf("\n");
    for (int depth = 1; depth <= maxDepth; ++depth) {
        const double start = Seconds();
        std::printf("%5d", depth);
        bool allExact = true;
        for (const int m : moves) {
            bool exact = false;
            const int v = searcher.ValueAtDepth(m, depth, exact);
            allExact = allExact && exact;
            std::printf(" %5d%s", v, exact ? "!" : " ");
        }
        std::printf("  (%.1f s)\n", Seconds() - start);
        std::fflush(stdout);
        if (allExact)
            break;
    }
}

// The last line of a game given as commands: the exact value of the
// position before it for its player, and the value of that line (no time
// limit; scripts walk a game backwards with one call per line).
void LastLine(const std::string& commands, SearchTable& table)
{
    const std::size_t cut = commands.rfind("play");
    const std::optional<GameState> before = StateFromCommands(commands.substr(0, cut));
    const std::optional<GameState> after = StateFromCommands(commands);
    if (cut == std::string::npos || !before || !after) {
        std::fprintf(stderr, "referee: no line to judge\n");
        return;
    }
    const BoxGraph g(before->GridSize);
    int line = -1;
    for (int i = 0; i < g.LineCount(); ++i)
        if (LineFlag(*after, g.Line(i).Ref) && !LineFlag(*before, g.Line(i).Ref))
            line = i;
    const Position p = PositionOf(g, *before);
    Searcher searcher(g, p, {}, 0, table);
    const int best = searcher.SolveExactly();
    const int v = searcher.ExactValueOf(line);
    int safe = 0;
    p.Free.ForEach([&](int l) { safe += p.IsUnsafe(g, l) ? 0 : 1; });
    std::printf("%s free %d safe %d offered %d best %d line %d%s\n", LineName(g.Line(line).Ref).c_str(), p.FreeCount,
                safe, p.Offered, best, v, v < best ? " loses" : "");
}

// The commands themselves, read from standard input for "-".
std::string PositionText(const std::string& arg)
{
    if (arg != "-")
        return arg;
    return std::string{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
}

struct BuildOptions {
    int Games = 60;
    double BudgetMs = 100;
    std::vector<int> FreeCounts{36, 40, 44};
    unsigned long Seed = 1;
};

// Games of the Expert against itself (even numbers) and against the rule
// bot (odd), from random openings of 4 safe lines; the position is kept
// each time the free lines reach one of the counts with no box on offer.
void Build(const BuildOptions& o, SearchTable& table)
{
    std::printf("# The Expert's reference positions on 6 x 6: every free line with its exact value.\n");
    std::string counts;
    for (const int n : o.FreeCounts)
        counts += (counts.empty() ? "" : ",") + std::to_string(n);
    std::printf("# Rebuilt with: build/tools/referee/referee build --games %d --budget %.0f --free %s --seed %lu"
                " --table-bits %d\n",
                o.Games, o.BudgetMs, counts.c_str(), o.Seed, table.Bits());
    std::printf("# (the Expert's moves in the sampled games run on a clock, so a rebuild samples other positions)\n");
    std::printf("# Format: see tools/referee/position_text.h.\n");
    std::mt19937_64 rng(o.Seed);
    const int size = 6;
    for (int game = 0; game < o.Games; ++game) {
        const bool selfPlay = game % 2 == 0;
        GameState s = EmptyState(size);
        for (int i = 0; i < 4; ++i) {
            CandidateLists lists;
            BuildCandidateLists(s, lists);
            players::Play(s, *ChooseLine(lists, std::uniform_real_distribution<double>(0, 1)(rng)));
        }
        const bool expertFirst = (game / 2) % 2 == 0;
        bool expertToMove = expertFirst;
        int freeLines = LineCount(s) - DrawnLineCount(s);
        while (freeLines > 0) {
            if (std::find(o.FreeCounts.begin(), o.FreeCounts.end(), freeLines) != o.FreeCounts.end()) {
                const BoxGraph g(size);
                if (PositionOf(g, s).Offered == 0) {
                    table.Clear();
                    const double start = Seconds();
                    ReferencePosition r = SolveEveryLine(s, table);
                    r.From = std::string(selfPlay ? "ee/" : "er/") + std::to_string(game);
                    std::printf("%s\n", FormatReference(r).c_str());
                    std::fflush(stdout);
                    std::fprintf(stderr, "game %d, %d free lines: %.1f s\n", game, freeLines, Seconds() - start);
                }
            }
            LineRef line;
            if (selfPlay || expertToMove) {
                double ms = 0;
                line = players::ExpertMove(s, rng, o.BudgetMs, ms);
            } else {
                line = players::RuleBotMove(s, rng);
            }
            const int closed = players::Play(s, line);
            --freeLines;
            if (closed == 0)
                expertToMove = !expertToMove;
        }
    }
}

int Usage()
{
    std::fprintf(stderr,
                 "usage: referee show POSITION\n"
                 "       referee values [--table-bits B] POSITION\n"
                 "       referee last [--table-bits B] POSITION\n"
                 "       referee search [--table-bits B] [--depth D] POSITION\n"
                 "       referee build [--table-bits B] [--games N] [--budget MS] [--free 36,40,44] [--seed S]\n"
                 "POSITION: engine commands (\"new 6; play h 1 1; ...\"), or - for standard input\n");
    return 1;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    const std::string command = argv[1];
    int tableBits = 26;  // 1 GiB
    int depth = 8;
    BuildOptions build;
    std::string position;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--table-bits" && hasValue)
            tableBits = std::clamp(std::atoi(argv[++i]), 10, 28);
        else if (arg == "--depth" && hasValue)
            depth = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--games" && hasValue)
            build.Games = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--budget" && hasValue)
            build.BudgetMs = std::atof(argv[++i]);
        else if (arg == "--seed" && hasValue)
            build.Seed = std::strtoul(argv[++i], nullptr, 10);
        else if (arg == "--free" && hasValue) {
            build.FreeCounts.clear();
            for (const std::string& n : Split(argv[++i], ','))
                build.FreeCounts.push_back(std::atoi(n.c_str()));
        } else if (position.empty())
            position = arg;
        else
            return Usage();
    }
    if (command == "build") {
        SearchTable table(tableBits);
        Build(build, table);
        return 0;
    }
    // Read once: `last` needs the commands as well as the position.
    const std::string commands = position.empty() ? std::string{} : PositionText(position);
    const std::optional<GameState> s = commands.empty() ? std::nullopt : StateFromCommands(commands);
    if (!s) {
        std::fprintf(stderr, "referee: the position is not understood\n");
        return Usage();
    }
    if (command == "show") {
        Show(*s);
        return 0;
    }
    if (command == "last") {
        SearchTable table(tableBits);
        LastLine(commands, table);
        return 0;
    }
    if (command == "search") {
        SearchTable table(tableBits);
        SearchByDepth(*s, depth, table);
        return 0;
    }
    if (command == "values") {
        SearchTable table(tableBits);
        const double start = Seconds();
        const ReferencePosition r = SolveEveryLine(*s, table);
        std::printf("best %d\n", r.Best);
        for (const auto& [line, v] : r.Values)
            std::printf("%s %d%s\n", LineName(line).c_str(), v, v == r.Best ? " *" : "");
        std::fprintf(stderr, "%.1f s\n", Seconds() - start);
        return 0;
    }
    return Usage();
}
