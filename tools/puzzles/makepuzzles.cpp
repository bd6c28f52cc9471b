// makepuzzles: plays games between the Standard level, the Expert on a small
// budget and the rule bot on small boards, and keeps a position as a puzzle
// when the exact judge finds few best lines and the natural-looking lines
// (a capture when one is on offer, else a safe line, else the smallest
// handout) lose at least two boxes. Writes the puzzle file to standard
// output; the same seed gives the same file.
//
//   makepuzzles [--seed N] [--per-theme N] > assets/puzzles/puzzles.txt
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ai/boardgraph.h"
#include "ai/judge.h"
#include "ai/lessons.h"
#include "ai/puzzles.h"
#include "players/expert_players.h"

using namespace tessary;

namespace {

enum Player { Standard, Expert, RuleBot };

LineRef Move(Player who, const GameState& s, std::mt19937_64& rng)
{
    double elapsed = 0;
    switch (who) {
    case Standard:
        return players::StandardMove(s, rng);
    case Expert:
        return players::ExpertMove(s, rng, 3.0, elapsed);
    case RuleBot:
        return players::RuleBotMove(s, rng);
    }
    return {};
}

// Free lines at most, by board size: the judge settles these in well under
// 100 ms.
int FreeLimit(int size)
{
    return size <= 4 ? 20 : 22;
}

// Sorts the judged lines by shape and returns just one group: captures if there are any, else safe
// lines, else the sacrifices that hand over the fewest boxes. The judged values play no part here;
// main compares these lines with the judge's costs afterwards.
std::vector<LineRef> NaturalLines(const GameState& s, const Judgement& j)
{
    std::vector<LineRef> takes, safe, smallest;
    int fewest = 1000;
    for (const JudgedLine& l : j.Lines) {
        const LineShape shape = ShapeOf(s, l.Line);
        if (shape.Kind == LineShape::Take)
            takes.push_back(l.Line);
        else if (shape.Kind == LineShape::Safe)
            safe.push_back(l.Line);
        else if (shape.Kind == LineShape::Sacrifice) {
            // A smaller handout discards the lines kept so far, and the next test then admits the
            // line itself along with later ties. Handouts of 3, 2, 2 leave the two lines of 2.
            if (shape.Handed < fewest) {
                fewest = shape.Handed;
                smallest.clear();
            }
            if (shape.Handed == fewest)
                smallest.push_back(l.Line);
        }
    }
    return !takes.empty() ? takes : !safe.empty() ? safe : smallest;
}

// Rating points added for the theme. main replaces None before it calls this, so the final return
// serves as a fallback.
int ThemeWeight(Idea idea)
{
    switch (idea) {
    case Idea::Rules: return 0;
    case Idea::Safe: return 50;
    case Idea::Fewest: return 120;
    case Idea::Decline: return 200;
    case Idea::Endgame: return 300;
    case Idea::Chains: return 350;
    case Idea::Sacrifice: return 350;
    case Idea::None: break;
    }
    return 0;
}

// Identifies a position by board size and drawn lines only. Neither the side to move, the score
// nor the order of play enters, so two games reaching the same drawing share one key.
std::string Key(const GameState& s)
{
    std::string key = std::to_string(s.GridSize) + ":";
    for (int c = 1; c <= s.GridSize; ++c)
        for (int r = 1; r <= s.GridSize; ++r) {
            // The bounds test comes first, so the line tables are not read for a line that would
            // leave the board; such places hold a constant 0. Size 4 gives "4:" and 32 digits.
            key += c < s.GridSize && s.HorizontalLines(c, r) ? '1' : '0';
            key += r < s.GridSize && s.VerticalLines(c, r) ? '1' : '0';
        }
    return key;
}

}  // namespace

// --lessons: every lesson exercise's right lines, to write into lessons.cpp.
int PrintLessons()
{
    for (const Lesson& lesson : Lessons())
        for (const Exercise& e : lesson.Exercises) {
            const GameState s = ExerciseState(e);
            // The judgement is optional, and an exercise without one is reported and skipped
            // before anything dereferences it.
            const std::optional<Judgement> j = JudgePosition(s);
            std::printf("%s | %s\n  right:", lesson.Title.c_str(), e.Prompt.c_str());
            if (!j) {
                std::printf(" (no free line)\n");
                continue;
            }
            const std::vector<LineRef> right = j->RightLines();
            for (std::size_t i = 0; i < right.size(); ++i)
                std::printf("%s%s", i ? "; " : " ", LineText(right[i]).c_str());
            std::printf("  best %d, free %d\n", j->Best, LineCount(s) - DrawnLineCount(s));
            for (const JudgedLine& l : j->Lines) {
                const Verdict v = JudgeLine(s, *j, l.Line);
                std::printf("    %s %+d %s\n", LineText(l.Line).c_str(), l.Value, v.Words.c_str());
            }
        }
    return 0;
}

// Plays whole games, judging each new late position before the next line is drawn, and collects
// the accepted ones by theme. Sorting, numbering and printing wait until all games are over.
int main(int argc, char** argv)
{
    if (argc == 2 && !std::strcmp(argv[1], "--lessons"))
        return PrintLessons();
    std::uint64_t seed = 27;
    int perTheme = 80;
    // Options are read as pairs of name and value. A last name without a value is ignored, and an
    // unknown name is skipped together with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--seed"))
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--per-theme"))
            perTheme = std::atoi(argv[i + 1]);
    }
    std::mt19937_64 rng(seed);
    const Player pairs[][2] = {{Standard, RuleBot}, {Expert, RuleBot}, {RuleBot, Expert}, {Expert, Standard},
                               {RuleBot, RuleBot},  {Expert, Expert},  {Standard, Expert}};
    const int sizes[] = {4, 5, 6};
    std::map<Idea, std::vector<Puzzle>> byTheme;
    std::set<std::string> seen;
    // Indexing the map creates an empty list for a theme not met yet, so the closing summary can
    // show themes with a count of 0.
    auto full = [&] {
        for (Idea idea : Ideas)
            if (static_cast<int>(byTheme[idea].size()) < perTheme)
                return false;
        return true;
    };
    int games = 0;
    for (; games < 4000 && !full(); ++games) {
        const int size = sizes[games % 3];
        // The size changes with every game and the pairing with every third, so 21 games cover
        // each combination once. Game 5 is played on size 6 by Expert and RuleBot.
        const auto& pair = pairs[(games / 3) % 7];
        GameState s;
        SetTeachingGeometry(s, size);
        ClearBoard(s);
        StartFirstTurnState(s);
        std::vector<LineRef> played;
        while (DrawnLineCount(s) < LineCount(s)) {
            const int free = LineCount(s) - DrawnLineCount(s);
            // The count is tested first, so early positions never enter the set. The set lasts for
            // the whole run, and insert reports false for a position met in an earlier game.
            if (free <= FreeLimit(size) && seen.insert(Key(s)).second) {
                const double t0 = players::NowMs();
                const std::optional<Judgement> j = JudgePosition(s);
                const double took = players::NowMs() - t0;
                if (getenv("MAKEPUZZLES_TRACE"))
                    std::fprintf(stderr, "size %d free %d: %.1f ms\n", size, free, took);
                if (j && took < 50) {
                    const std::vector<LineRef> right = j->RightLines();
                    const std::vector<LineRef> natural = NaturalLines(s, *j);
                    // Costs of 0, 2 and 5 among the natural lines give naturalRight 1, mildest 2
                    // and worst 5, with trap set to the line costing 5. On a tie the first line
                    // stays the trap.
                    int naturalRight = 0, worst = 0, mildest = 1000;
                    LineRef trap{};
                    for (const LineRef& line : natural) {
                        const int cost = j->Cost(line);
                        if (cost == 0) {
                            ++naturalRight;
                            continue;
                        }
                        mildest = std::min(mildest, cost);
                        if (cost > worst) {
                            worst = cost;
                            trap = line;
                        }
                    }
                    // A natural line may be right, but at least one must lose, and each losing one
                    // must cost 2 or more: costs 0, 2, 5 pass, while 0, 1, 5 fail.
                    if (right.size() <= 3 && worst > 0 && mildest >= 2) {
                        // The theme is the idea broken by the costliest natural line, else the
                        // idea behind the first right line, else Endgame.
                        Idea theme = JudgeLine(s, *j, trap).Broken;
                        if (theme == Idea::None)
                            theme = ReasonFor(s, *j, right.front()).About;
                        if (theme == Idea::None)
                            theme = Idea::Endgame;
                        // Each right line beyond the first takes off 80. Size 5 with 20 free
                        // lines, theme Chains, two right lines and no natural one among them gives
                        // 900 + 300 + 60 + 350 + 100 - 80 = 1630.
                        int rating = 900 + 15 * free + 60 * (size - 4) + ThemeWeight(theme)
                            + (naturalRight == 0 ? 100 : 0) - 80 * (static_cast<int>(right.size()) - 1);
                        // Integer division rounds down to a multiple of ten, so 1095 becomes 1090.
                        rating = std::clamp(rating / 10 * 10, 400, 2400);
                        std::vector<Puzzle>& list = byTheme[theme];
                        // A full theme drops further finds while play goes on for the others. The
                        // ID stays empty until the sort, and played holds exactly the lines
                        // leading to this position.
                        if (static_cast<int>(list.size()) < perTheme)
                            list.push_back(Puzzle{"", theme, rating, size, played, right});
                    }
                }
            }
            // The state names the side to move, so the loop need not know when a turn passes.
            const LineRef line = Move(pair[s.CurrentPlayer], s, rng);
            PlayLine(s, line);
            played.push_back(line);
        }
    }
    std::vector<Puzzle> all;
    for (auto& [idea, list] : byTheme)
        all.insert(all.end(), list.begin(), list.end());
    // Equal ratings keep their order by theme and then by discovery, which a plain sort would not
    // promise.
    std::stable_sort(all.begin(), all.end(), [](const Puzzle& a, const Puzzle& b) { return a.Rating < b.Rating; });
    std::printf("# Tessary's puzzles, cut from %d games by tools/puzzles/makepuzzles (seed %llu).\n", games,
                static_cast<unsigned long long>(seed));
    std::printf("# ID THEME RATING SIZE | lines played | every solving line  (see HACKING.md)\n");
    int n = 0;
    for (Puzzle& p : all) {
        char id[16];
        // Numbering follows the sort, so p0001 has the lowest rating.
        std::snprintf(id, sizeof id, "p%04d", ++n);
        p.Id = id;
        std::printf("%s\n", FormatPuzzle(p).c_str());
    }
    // The summary goes to standard error because standard output is the puzzle file itself.
    std::fprintf(stderr, "%d puzzles from %d games\n", n, games);
    for (auto& [idea, list] : byTheme)
        std::fprintf(stderr, "  %s: %zu\n", std::string(IdeaName(idea)).c_str(), list.size());
    return 0;
}
