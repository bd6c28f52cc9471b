// Expert against the Standard level, against the KSquares-"Hard"-like rule
// bot and against itself at four times the budget, from random openings of
// 4 safe lines, each opening played twice with the seats swapped. Prints
// the Expert's win rates (and its score against itself).
//
//   expert_tournament [--games N] [--budget MS] [--size N | --sizes 6,8,10,12] [--seed S]
//                     [--only standard|rulebot|self4x|previous] [--fresh] [--helpers N] [--record FILE]
//   expert_tournament --check-bot
//
// --games is the number of games against each opponent (default 200, made
// even); --budget the Expert's time per move (default 350 ms, as in the
// game); each Expert keeps its table from move to move as the game does,
// unless --fresh; --helpers gives each Expert that many threads beside its
// own (the game and the engine program use 1; on two cores the two sides
// of a self-play match then share them). Against itself at 4x the score
// counts a draw as half. --record appends the moves of every game the
// Expert does not win to FILE, as commands to tessary-engine. --check-bot
// only checks the rule bot on hand-made positions (exit status: the number
// of cases it got wrong).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "players/expert_players.h"
#include "rule_bot_check.h"

using namespace tessary;
using namespace tessary::players;

namespace {
struct Options {
    int Games = 200;
    double BudgetMs = 350;
    int Size = 6;
    unsigned long Seed = 1;
    bool Fresh = false;
    int Helpers = 0;     // threads beside each Expert's own
    std::string Record;  // file that gets the moves of every game the Expert does not win
};

using Bot = std::function<LineRef(const GameState&, std::mt19937_64&)>;

GameState Opening(int size, std::mt19937_64& rng)
{
    GameState s = EmptyBoard(size);
    for (int i = 0; i < 4; ++i) {
        CandidateLists lists;
        BuildCandidateLists(s, lists);
        const double u = std::uniform_real_distribution<double>(0, 1)(rng);
        Play(s, *ChooseLine(lists, u));  // safe lines while there are any
    }
    return s;
}

struct GameResult {
    int Expert = 0;
    int Opponent = 0;
    double MaxMoveMs = 0;
    std::string Moves;  // as commands to tessary-engine: "new N; play h C R; ..."
};

std::string MoveText(const LineRef& line)
{
    return std::string("; play ") + (line.Horizontal ? "h " : "v ") + std::to_string(line.C) + " " + std::to_string(line.R);
}

GameResult PlayGame(GameState s, bool expertFirst, const Bot& opponent, const Options& o, std::mt19937_64& rng)
{
    GameResult r;
    r.Moves = "new " + std::to_string(o.Size);
    const BoxGraph g(o.Size);
    for (int i = 0; i < g.LineCount(); ++i)
        if (LineFlag(s, g.Line(i).Ref))
            r.Moves += MoveText(g.Line(i).Ref);  // the opening's safe lines: their order does not matter
    ExpertMemory memory;
    memory.SetHelpers(o.Helpers);
    bool expertToMove = expertFirst;
    int freeLines = 2 * o.Size * (o.Size - 1) - DrawnLineCount(s);
    while (freeLines > 0) {
        LineRef line;
        if (expertToMove) {
            double ms = 0;
            line = ExpertMove(s, rng, o.BudgetMs, ms, o.Fresh ? nullptr : &memory);
            r.MaxMoveMs = std::max(r.MaxMoveMs, ms);
        } else {
            line = opponent(s, rng);
        }
        if (LineFlag(s, line)) {
            std::fprintf(stderr, "illegal line from %s\n", expertToMove ? "the Expert" : "the opponent");
            std::exit(2);
        }
        const int closed = Play(s, line);
        r.Moves += MoveText(line);
        --freeLines;
        (expertToMove ? r.Expert : r.Opponent) += closed;
        if (closed == 0)
            expertToMove = !expertToMove;
    }
    return r;
}

void Match(const char* name, const Bot& opponent, const Options& o)
{
    double points = 0;
    std::mt19937_64 rng(o.Seed);
    int wins = 0, losses = 0, draws = 0, played = 0;
    double maxMs = 0;
    int margin = 0;  // the Expert's boxes less the opponent's, over all games
    for (int pair = 0; pair < o.Games / 2; ++pair) {
        const GameState opening = Opening(o.Size, rng);
        for (const bool expertFirst : {true, false}) {
            const GameResult r = PlayGame(opening, expertFirst, opponent, o, rng);
            ++played;
            maxMs = std::max(maxMs, r.MaxMoveMs);
            margin += r.Expert - r.Opponent;
            points += r.Expert > r.Opponent ? 1 : r.Expert == r.Opponent ? 0.5 : 0;
            if (r.Expert > r.Opponent)
                ++wins;
            else if (r.Expert < r.Opponent)
                ++losses;
            else
                ++draws;
            if (r.Expert <= r.Opponent) {
                std::fprintf(stderr, "  %s game %d (expert %s): %d-%d\n", name, played, expertFirst ? "first" : "second",
                             r.Expert, r.Opponent);
                if (FILE* f = o.Record.empty() ? nullptr : std::fopen(o.Record.c_str(), "a")) {
                    std::fprintf(f, "# %d x %d, %s game %d, Expert %s, %.0f ms: Expert %d, %s %d\n%s\n", o.Size, o.Size,
                                 name, played, expertFirst ? "first" : "second", o.BudgetMs, r.Expert, name,
                                 r.Opponent, r.Moves.c_str());
                    std::fclose(f);
                }
            }
        }
    }
    std::printf("Expert vs %-10s %d games: %d won, %d lost, %d drawn: %.1f%% won, score %.1f%%; mean margin %+.1f boxes;"
                " slowest Expert move %.1f ms\n",
                name, played, wins, losses, draws, played ? 100.0 * wins / played : 0.0,
                played ? 100.0 * points / played : 0.0, played ? static_cast<double>(margin) / played : 0.0, maxMs);
    std::fflush(stdout);
}
}  // namespace

int main(int argc, char** argv)
{
    Options o;
    std::string only;
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--games" && value)
            o.Games = std::max(2, std::atoi(argv[++i]) / 2 * 2);
        else if (arg == "--budget" && value)
            o.BudgetMs = std::atof(argv[++i]);
        else if (arg == "--size" && value)
            sizes = {std::clamp(std::atoi(argv[++i]), 3, 12)};
        else if (arg == "--sizes" && value) {
            sizes.clear();
            for (char* p = argv[++i]; *p;) {
                sizes.push_back(std::clamp(static_cast<int>(std::strtol(p, &p, 10)), 3, 12));
                while (*p == ',')
                    ++p;
            }
        } else if (arg == "--fresh")
            o.Fresh = true;
        else if (arg == "--helpers" && value)
            o.Helpers = std::atoi(argv[++i]);
        else if (arg == "--seed" && value)
            o.Seed = std::strtoul(argv[++i], nullptr, 10);
        else if (arg == "--record" && value)
            o.Record = argv[++i];
        else if (arg == "--check-bot")
            return CheckRuleBot();
        else if (arg == "--only" && value)
            only = argv[++i];
        else {
            std::fprintf(stderr,
                         "usage: %s [--games N] [--budget MS] [--size N | --sizes 6,8,10,12] [--seed S]"
                         " [--only standard|rulebot|self4x|previous] [--fresh] [--helpers N] [--record FILE] | --check-bot\n",
                         argv[0]);
            return 1;
        }
    }
    if (sizes.empty())
        sizes = {6};
    for (const int size : sizes) {
        o.Size = size;
        std::printf("%d x %d dots, Expert budget %.0f ms per move, openings of 4 safe lines, seats swapped, %s\n", o.Size,
                    o.Size, o.BudgetMs, o.Fresh ? "a fresh table every move" : "tables kept between moves");
        if (only.empty() || only == "standard")
            Match("Standard", StandardMove, o);
        if (only.empty() || only == "rulebot")
            Match("rule bot", RuleBotMove, o);
        if (only == "previous") {
            // The Expert without its root Nimstring filter, at the same
            // budget: what the filter is worth in whole games.
            ExpertMemory previous;
            previous.SetHelpers(o.Helpers);
            previous.SetRootNimstring(false);
            const Bot before = [&](const GameState& s, std::mt19937_64& rng) {
                double ms = 0;
                return ExpertMove(s, rng, o.BudgetMs, ms, o.Fresh ? nullptr : &previous);
            };
            Match("itself without the Nimstring root filter", before, o);
        }
        if (only == "self4x") {
            // The stronger sparring partner: the same Expert with four times the time.
            // Its table is kept for the whole match (a fresh one each game would do too).
            ExpertMemory strong;
            strong.SetHelpers(o.Helpers);
            const Bot stronger = [&](const GameState& s, std::mt19937_64& rng) {
                double ms = 0;
                return ExpertMove(s, rng, 4 * o.BudgetMs, ms, o.Fresh ? nullptr : &strong);
            };
            Match("itself x4", stronger, o);
        }
    }
    return 0;
}
