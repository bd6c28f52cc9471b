// How often the Expert's move keeps the exact value, on the reference set of
// 6 x 6 positions (every free line's exact value, built offline by the
// referee in tools/referee). Per number of free lines: the share of
// positions where the move at the budget is optimal, and the average loss
// in boxes where it is not.
//
//   expert_reference [--budget MS] [--set FILE] [--seed S] [--helpers N] [--no-nimstring-root]
//   expert_reference --solve [--max-free N] [--set FILE]
//   expert_reference --solve-move [--max-free N] [--set FILE]
//   expert_reference --depth D [--nimstring-root] [--set FILE]
//   expert_reference --loony [--set FILE]
//   expert_reference --control [--free N] [--set FILE]
//   expert_reference --filter [--threads N] [--ms M] [--undraw K [--keep]] [--seed S] [--free N] [--set FILE]
//
// --budget per move (default 350 ms, as in the game); --set the reference
// file (default tools/referee/reference-6x6.txt in the source tree);
// --helpers the threads searching beside the Expert's own (default 0; the
// game and the engine program use 1).
// --solve measures the search itself rather than the move: the nodes and
// the time an unlimited search takes to prove each position's value (with a
// fresh 2^22-entry table), checked against the set. Node counts do not
// depend on the machine's load, so they compare two versions of the search
// exactly. --solve-move is the same for the search that chooses the move
// with no clock (the unlimited search the Expert runs first near the end):
// its value and its line are checked. --depth measures what the search sees without a clock: each
// line is searched D turn-passing lines deep and the best kept, so the
// share of positions where that line keeps the exact value judges the
// evaluation at the depth limit alone, the same on any machine.
// --no-nimstring-root plays the Expert without its root filter (the lines
// that lose the Nimstring game dropped near the end); --nimstring-root adds
// that filter, with no clock, to --depth.
// --loony judges who gets control in loony positions with junctions: from
// each position at 40 free lines, three games of random safe lines until
// none is left; each loony position reached with a junction box is solved
// exactly, and the share where its Nimstring value (not zero: the player to
// move gets control) has the side of the exact value is printed.
// --control solves the Nimstring game of each whole position (safe lines
// left): the time and memo entries it takes, how often the player to move
// wins it, whether its winner is the exact value's, and whether an optimal
// line is among those that keep the Nimstring win. Slow at 40 free lines
// (every line's Nimstring value is solved too: minutes a position).
// --filter times the root filter alone (Nimstring::WinningLines on the
// root's lines, a fresh 2^20-entry memo a position made before the clock
// starts, as the Expert's) on N threads, stopped after M ms (default 280,
// the filter's share of a 350 ms move): how often it finishes, in how long,
// how many lines it keeps, and how often the kept lines hold an optimal
// one. --undraw K first frees K drawn lines of each position (chosen at
// random among those next to no completed box), which makes positions of
// K more free lines, earlier in the same games, with no exact values.
// --keep then solves each game two lines at a time from there to the
// reference position on one memo, as the Expert's moves would.
// --free N keeps only the positions with N free lines.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "ai/nimstring.h"
#include "ai/search.h"
#include "players/expert_players.h"
#include "referee/position_text.h"

using namespace tessary;
using namespace tessary::players;

namespace {
struct SolveTally {
    int Positions = 0;
    std::uint64_t Nodes = 0;
    std::uint64_t MaxNodes = 0;
    double Seconds = 0;
    double MaxSeconds = 0;
};

// Proves every position's value with no time limit; 0 when all agree with
// the set. `move`: the search that chooses the move instead (Choose with no
// clock, the unlimited search the Expert runs first near the end), whose
// line must keep the value too.
int SolveAll(const std::vector<referee::ReferencePosition>& set, int maxFree, bool move, bool prove)
{
    std::map<int, SolveTally> byFree;
    SearchTable table(22);
    for (const referee::ReferencePosition& r : set) {
        if (r.Free > maxFree)
            continue;
        table.Clear();
        const GameState state = r.State();
        const BoxGraph graph(state.GridSize);
        const double start = NowMs();
        Searcher searcher(graph, PositionOf(graph, state), {}, 0, table);
        int value = 0;
        std::optional<int> lineValue = r.Best;
        if (prove) {
            // The result only (the set's positions carry no score): its
            // sign must be the value's.
            const int result = searcher.ProveResult();
            value = r.Best;
            if (result != (r.Best > 0) - (r.Best < 0))
                value = r.Best + 1;
        } else if (move) {
            const SearchOutcome out = searcher.Choose({});
            value = out.Value;
            lineValue = r.ValueOf(graph.Line(out.Line).Ref);
        } else {
            value = searcher.SolveExactly();
        }
        const double seconds = (NowMs() - start) / 1000;
        if (value != r.Best || lineValue != r.Best) {
            std::fprintf(stderr, "position from %s: the search says %d, the set %d\n", r.From.c_str(), value, r.Best);
            return 2;
        }
        SolveTally& t = byFree[r.Free];
        ++t.Positions;
        t.Nodes += searcher.Nodes();
        t.MaxNodes = std::max(t.MaxNodes, searcher.Nodes());
        t.Seconds += seconds;
        t.MaxSeconds = std::max(t.MaxSeconds, seconds);
    }
    for (const auto& [free, t] : byFree)
        std::printf("%2d free lines: %3d positions solved, nodes mean %.0f max %llu; seconds mean %.3f max %.3f\n", free,
                    t.Positions, static_cast<double>(t.Nodes) / t.Positions,
                    static_cast<unsigned long long>(t.MaxNodes), t.Seconds / t.Positions, t.MaxSeconds);
    return 0;
}

// The share of positions where the line best at a fixed depth keeps the
// exact value.
int FixedDepth(const std::vector<referee::ReferencePosition>& set, int depth, bool nimstringRoot)
{
    std::map<int, std::pair<int, int>> byFree;  // kept, positions
    std::map<int, int> lost;
    for (const referee::ReferencePosition& r : set) {
        const GameState state = r.State();
        const BoxGraph graph(state.GridSize);
        SearchTable table(20);
        Searcher searcher(graph, PositionOf(graph, state), {}, 0, table);
        int bestLine = -1;
        int bestValue = -1000;
        std::vector<int> moves = searcher.RootMoves();
        if (nimstringRoot) {
            // The root filter as the Expert uses it, with no clock.
            static Nimstring nimstring(22);
            if (const auto winning = nimstring.WinningLines(graph, PositionOf(graph, state), moves, -1))
                moves = *winning;
        }
        for (const int line : moves) {
            bool exact = false;
            const int v = searcher.ValueAtDepth(line, depth, exact);
            if (v > bestValue) {
                bestValue = v;
                bestLine = line;
            }
        }
        const std::optional<int> v = r.ValueOf(graph.Line(bestLine).Ref);
        auto& [kept, positions] = byFree[r.Free];
        ++positions;
        if (v && *v == r.Best)
            ++kept;
        else if (v)
            lost[r.Free] += r.Best - *v;
    }
    for (const auto& [free, t] : byFree)
        std::printf("%2d free lines, depth %d: %3d positions, exact value kept in %5.1f%%, %.2f boxes lost a position\n",
                    free, depth, t.second, 100.0 * t.first / t.second, static_cast<double>(lost[free]) / t.second);
    return 0;
}

int LoonyJudgement(const std::vector<referee::ReferencePosition>& set)
{
    std::mt19937 rng(5);
    SearchTable table(22);
    Nimstring nimstring;
    int positions = 0;
    int rightSide = 0;
    int ties = 0;
    for (const referee::ReferencePosition& r : set) {
        if (r.Free != 40)
            continue;
        const GameState state = r.State();
        const BoxGraph graph(state.GridSize);
        for (int game = 0; game < 3; ++game) {
            Position p = PositionOf(graph, state);
            for (;;) {
                std::vector<int> safe;
                p.Free.ForEach([&](int line) {
                    if (!p.IsUnsafe(graph, line))
                        safe.push_back(line);
                });
                if (safe.empty())
                    break;
                p.Draw(graph, safe[std::uniform_int_distribution<std::size_t>(0, safe.size() - 1)(rng)]);
            }
            bool junction = false;
            for (int b = 0; b < graph.BoxCount(); ++b)
                junction = junction || p.FreeSides[static_cast<std::size_t>(b)] >= 3;
            const std::optional<int> value = nimstring.Value(graph, p, -1);
            if (!junction || !value)
                continue;
            table.Clear();
            Searcher searcher(graph, p, {}, 0, table);
            const int exact = searcher.SolveExactly();
            ++positions;
            if (exact == 0)
                ++ties;
            else if ((*value != 0) == (exact > 0))
                ++rightSide;
        }
    }
    std::printf("%d loony positions with a junction: the Nimstring value has the winner's side in %d (%.1f%%), "
                "%d drawn\n",
                positions, rightSide, positions ? 100.0 * rightSide / positions : 0.0, ties);
    return 0;
}

// How the whole position's Nimstring value relates to the exact values:
// the work to solve it, and whether the lines that win control include an
// optimal one.
int ControlJudgement(const std::vector<referee::ReferencePosition>& set)
{
    struct Row {
        int Positions = 0, Solved = 0, MoverWins = 0, OptimalAmongWinning = 0, BestOfWinningOptimal = 0;
        int ExactSideAgrees = 0;
        double RandomWinningKeeps = 0;  // sum over positions of the share of winning lines that are optimal
        double Ms = 0, MaxMs = 0;
        std::uint64_t Entries = 0;
    };
    std::map<int, Row> rows;
    // One solver for the whole set, its memo made and faulted in before
    // the first timing (a game keeps its memo the same way).
    Nimstring nimstring(24);
    if (!set.empty()) {
        const BoxGraph graph(set.front().State().GridSize);
        GameState empty;
        empty.GridSize = graph.GridSize();
        nimstring.MoverWins(graph, PositionOf(graph, empty), 1);
    }
    for (const referee::ReferencePosition& r : set) {
        const GameState state = r.State();
        const BoxGraph graph(state.GridSize);
        const Position p = PositionOf(graph, state);
        Row& row = rows[r.Free];
        ++row.Positions;
        const std::uint64_t entriesBefore = nimstring.EntriesMade();
        const auto start = std::chrono::steady_clock::now();
        const std::optional<bool> wins = nimstring.MoverWins(graph, p, 20'000'000);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        row.Ms += ms;
        row.MaxMs = std::max(row.MaxMs, ms);
        const std::uint64_t entries = nimstring.EntriesMade() - entriesBefore;
        row.Entries += entries;
        std::fprintf(stderr, "%d free: %s in %.1f ms, %llu entries\n", r.Free, !wins ? "gave up" : *wins ? "win" : "loss", ms,
                     static_cast<unsigned long long>(entries));
        if (!wins)
            continue;
        ++row.Solved;
        row.MoverWins += *wins ? 1 : 0;
        row.ExactSideAgrees += (*wins == (r.Best > 0)) ? 1 : 0;
        // Lines after which the mover still wins control.
        int bestWinning = -1000;
        bool optimalWinning = false;
        int winningLines = 0;
        int optimalWinningLines = 0;
        p.Free.ForEach([&](int line) {
            Position q = p;
            const bool again = q.Draw(graph, line) > 0;
            const std::optional<bool> next = nimstring.MoverWins(graph, q, 20'000'000);
            if (!next || *next != again)
                return;
            const std::optional<int> v = r.ValueOf(graph.Line(line).Ref);
            bestWinning = std::max(bestWinning, v ? *v : -1000);
            optimalWinning = optimalWinning || (v && *v == r.Best);
            ++winningLines;
            optimalWinningLines += v && *v == r.Best ? 1 : 0;
        });
        if (winningLines > 0)
            row.RandomWinningKeeps += static_cast<double>(optimalWinningLines) / winningLines;
        if (*wins) {
            row.OptimalAmongWinning += optimalWinning ? 1 : 0;
            row.BestOfWinningOptimal += bestWinning == r.Best ? 1 : 0;
        }
    }
    for (const auto& [free, row] : rows)
        std::printf("%2d free lines: %d positions, %d solved (%.1f ms mean, %.1f max, %.0f entries), mover wins %d; "
                    "an optimal line wins control in %d of those; Nimstring side = exact side in %d; "
                    "a random winning line is optimal in %.1f%% of those\n",
                    free, row.Positions, row.Solved, row.Ms / row.Positions, row.MaxMs,
                    static_cast<double>(row.Entries) / row.Positions, row.MoverWins, row.OptimalAmongWinning,
                    row.ExactSideAgrees, row.MoverWins ? 100.0 * row.RandomWinningKeeps / row.MoverWins : 0.0);
    return 0;
}

// The root filter's reach: see --filter above.
int FilterReach(const std::vector<referee::ReferencePosition>& set, int threads, double limitMs, int undraw,
                bool keep, unsigned long seed)
{
    struct Row {
        int Positions = 0, Finished = 0, Filtered = 0, Single = 0, SingleOptimal = 0, KeptOptimal = 0, Kept = 0;
        int Judged = 0;
        std::vector<double> Ms;
    };
    std::map<int, Row> rows;
    std::mt19937_64 rng(seed);
    for (const referee::ReferencePosition& r : set) {
        const GameState state = r.State();
        const BoxGraph graph(state.GridSize);
        const Position reference = PositionOf(graph, state);
        Position p = reference;
        std::vector<int> freed;
        for (int k = 0; k < undraw; ++k) {
            std::vector<int> drawn;
            for (int line = 0; line < graph.LineCount(); ++line) {
                if (p.Free.Has(line))
                    continue;
                bool open = true;
                for (const int box : graph.Line(line).Box)
                    open = open && (box == Ground || p.FreeSides[static_cast<std::size_t>(box)] > 0);
                if (open)
                    drawn.push_back(line);
            }
            if (drawn.empty())
                break;
            freed.push_back(drawn[std::uniform_int_distribution<std::size_t>(0, drawn.size() - 1)(rng)]);
            p.Undraw(graph, freed.back());
        }
        // With --keep, the same game two lines at a time towards the
        // reference position, on one memo (as the Expert's moves of a game).
        Nimstring kept(20);
        kept.MoverWins(graph, Position{}, 0);  // the memo made and faulted in
        for (int stage = static_cast<int>(freed.size()); stage >= 0; stage -= 2) {
            if (!keep && stage < static_cast<int>(freed.size()))
                break;
            Position q = reference;
            for (int k = 0; k < stage; ++k)
                q.Undraw(graph, freed[static_cast<std::size_t>(k)]);
            if (q.Offered > 0)
                continue;
            SearchTable table(10);
            Searcher searcher(graph, q, {}, 0, table);
            const std::vector<int> moves = searcher.RootMoves();
            std::optional<Nimstring> fresh;
            if (!keep) {
                fresh.emplace(20);
                fresh->MoverWins(graph, Position{}, 0);
            }
            Nimstring& nimstring = keep ? kept : *fresh;
            bool stopped = false;
            const double start = NowMs();
            nimstring.SetStop([&] { return stopped = stopped || NowMs() - start >= limitMs; });
            const std::optional<std::vector<int>> winning = nimstring.WinningLines(graph, q, moves, -1, threads);
            nimstring.SetStop({});
            const double ms = NowMs() - start;
            Row& row = rows[q.FreeCount];
            ++row.Positions;
            row.Ms.push_back(ms);
            row.Finished += stopped ? 0 : 1;
            if (!winning || winning->size() == moves.size())
                continue;
            ++row.Filtered;
            row.Kept += static_cast<int>(winning->size());
            if (stage > 0)
                continue;
            ++row.Judged;
            bool optimal = false;
            for (const int line : *winning) {
                const std::optional<int> v = r.ValueOf(graph.Line(line).Ref);
                optimal = optimal || (v && *v == r.Best);
            }
            row.KeptOptimal += optimal ? 1 : 0;
            if (winning->size() == 1) {
                ++row.Single;
                row.SingleOptimal += optimal ? 1 : 0;
            }
        }
    }
    std::printf("root filter on %d thread(s), stopped after %.0f ms%s%s\n", threads, limitMs,
                undraw > 0 ? ", positions with lines freed" : "", keep ? ", one memo a game" : "");
    for (auto& [free, row] : rows) {
        std::sort(row.Ms.begin(), row.Ms.end());
        double sum = 0;
        for (const double ms : row.Ms)
            sum += ms;
        std::printf("%2d free lines: %3d positions, finished in %3d (%5.1f%%); ms mean %.1f median %.1f max %.1f; "
                    "lines dropped in %d (%.1f kept on average)",
                    free, row.Positions, row.Finished, 100.0 * row.Finished / row.Positions, sum / row.Positions,
                    row.Ms[row.Ms.size() / 2], row.Ms.back(), row.Filtered,
                    row.Filtered ? static_cast<double>(row.Kept) / row.Filtered : 0.0);
        if (row.Judged > 0)
            std::printf("; an optimal line kept in %d of %d; a single line kept in %d, optimal in %d", row.KeptOptimal,
                        row.Judged, row.Single, row.SingleOptimal);
        std::printf("\n");
    }
    return 0;
}

struct Tally {
    int Positions = 0;
    int Kept = 0;
    int ResultKept = 0;  // the line's value has the best value's sign: a win, draw or loss kept
    int Lost = 0;  // boxes lost in total where the move was not optimal
    double MaxMs = 0;
};
}  // namespace

int main(int argc, char** argv)
{
    double budgetMs = 350;
    std::string path = TESSARY_REFERENCE_SET;
    unsigned long seed = 1;
    int helpers = 0;
    bool solve = false;
    bool solveMove = false;
    bool prove = false;
    bool loony = false;
    bool control = false;
    bool filter = false;
    int threads = 1;
    double filterMs = 280;
    int undraw = 0;
    bool keep = false;
    int depth = 0;
    int maxFree = 1000;
    int onlyFree = 0;
    std::optional<bool> rootFilter;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--budget" && i + 1 < argc)
            budgetMs = std::atof(argv[++i]);
        else if (arg == "--set" && i + 1 < argc)
            path = argv[++i];
        else if (arg == "--helpers" && i + 1 < argc)
            helpers = std::atoi(argv[++i]);
        else if (arg == "--depth" && i + 1 < argc)
            depth = std::atoi(argv[++i]);
        else if (arg == "--solve")
            solve = true;
        else if (arg == "--solve-move")
            solveMove = true;
        else if (arg == "--prove")
            prove = true;
        else if (arg == "--loony")
            loony = true;
        else if (arg == "--control")
            control = true;
        else if (arg == "--filter")
            filter = true;
        else if (arg == "--threads" && i + 1 < argc)
            threads = std::atoi(argv[++i]);
        else if (arg == "--ms" && i + 1 < argc)
            filterMs = std::atof(argv[++i]);
        else if (arg == "--undraw" && i + 1 < argc)
            undraw = std::atoi(argv[++i]);
        else if (arg == "--keep")
            keep = true;
        else if (arg == "--nimstring-root" || arg == "--no-nimstring-root")
            rootFilter = arg == "--nimstring-root";
        else if (arg == "--free" && i + 1 < argc)
            onlyFree = std::atoi(argv[++i]);
        else if (arg == "--max-free" && i + 1 < argc)
            maxFree = std::atoi(argv[++i]);
        else if (arg == "--seed" && i + 1 < argc)
            seed = std::strtoul(argv[++i], nullptr, 10);
        else {
            std::fprintf(stderr, "usage: %s [--budget MS] [--set FILE] [--seed S] [--helpers N] [--free N] [--[no-]nimstring-root] | --solve[-move] | --prove [--max-free N] | --depth D | --loony | --control | --filter [--threads N] [--ms M] [--undraw K [--keep]]\n", argv[0]);
            return 1;
        }
    }
    std::vector<referee::ReferencePosition> set = referee::ReadReferenceSet(path);
    if (onlyFree > 0)
        std::erase_if(set, [onlyFree](const referee::ReferencePosition& r) { return r.Free != onlyFree; });
    if (set.empty()) {
        std::fprintf(stderr, "no reference positions in %s\n", path.c_str());
        return 1;
    }
    if (solve || solveMove || prove)
        return SolveAll(set, maxFree, solveMove, prove);
    if (loony)
        return LoonyJudgement(set);
    if (control)
        return ControlJudgement(set);
    if (filter)
        return FilterReach(set, threads, filterMs, undraw, keep, seed);
    // The Expert plays with its root filter; the fixed-depth measure of the
    // evaluation goes without unless asked.
    if (depth > 0)
        return FixedDepth(set, depth, rootFilter.value_or(false));
    const bool nimstringRoot = rootFilter.value_or(true);
    std::printf("Expert at %.0f ms a move (%d helper threads) on %zu reference positions from %s\n", budgetMs, helpers,
                set.size(), path.c_str());
    std::map<int, Tally> byFree;
    std::mt19937_64 rng(seed);
    for (const referee::ReferencePosition& p : set) {
        ExpertMemory memory;  // a fresh table, made before the clock starts
        memory.SetHelpers(helpers);
        memory.SetRootNimstring(nimstringRoot);
        double ms = 0;
        const LineRef line = ExpertMove(p.State(), rng, budgetMs, ms, &memory);
        const std::optional<int> v = p.ValueOf(line);
        Tally& t = byFree[p.Free];
        ++t.Positions;
        t.MaxMs = std::max(t.MaxMs, ms);
        if (!v) {
            std::fprintf(stderr, "the Expert's line %s is not free in a position from %s\n",
                         referee::LineName(line).c_str(), p.From.c_str());
            return 2;
        }
        const auto sign = [](int x) { return (x > 0) - (x < 0); };
        if (sign(*v) == sign(p.Best))
            ++t.ResultKept;
        if (*v == p.Best)
            ++t.Kept;
        else
            t.Lost += p.Best - *v;
    }
    for (const auto& [free, t] : byFree) {
        const int missed = t.Positions - t.Kept;
        std::printf("%2d free lines: %3d positions, exact value kept in %5.1f%%, the result in %5.1f%%, average loss"
                    " %.2f boxes where not (%.2f over all); slowest move %.0f ms\n",
                    free, t.Positions, 100.0 * t.Kept / t.Positions, 100.0 * t.ResultKept / t.Positions, missed ? static_cast<double>(t.Lost) / missed : 0.0,
                    static_cast<double>(t.Lost) / t.Positions, t.MaxMs);
    }
    return 0;
}
