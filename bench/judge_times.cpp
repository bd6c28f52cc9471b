// The teacher's judge: the time to judge a move (every free line's exact
// value, then the verdict on one line) on every lesson exercise and every
// shipped puzzle. Prints the median, the slowest and how many took over
// the 100 ms a learner may wait.
//
//   judge_times [--repeat N]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ai/judge.h"
#include "ai/lessons.h"
#include "ai/puzzles.h"
#include "players/expert_players.h"

using namespace tessary;

namespace {
struct Timing {
    std::string Name;
    int Free = 0;
    double Ms = 0;
};

double JudgeOnce(const GameState& s, int repeat)
{
    double best = 1e300;
    for (int i = 0; i < repeat; ++i) {
        const double start = players::NowMs();
        const std::optional<Judgement> j = JudgePosition(s);
        if (j)
            (void)JudgeLine(s, *j, j->Lines.front().Line);
        best = std::min(best, players::NowMs() - start);
    }
    return best;
}

void Report(const char* what, std::vector<Timing> t)
{
    if (t.empty())
        return;
    std::sort(t.begin(), t.end(), [](const Timing& a, const Timing& b) { return a.Ms < b.Ms; });
    const auto over = std::count_if(t.begin(), t.end(), [](const Timing& x) { return x.Ms > 100; });
    std::printf("%-9s %4zu boards: median %7.2f ms, slowest %7.2f ms (%s, %d free lines), over 100 ms: %ld\n", what,
                t.size(), t[t.size() / 2].Ms, t.back().Ms, t.back().Name.c_str(), t.back().Free,
                static_cast<long>(over));
}
}  // namespace

int main(int argc, char** argv)
{
    int repeat = 3;
    for (int i = 1; i + 1 < argc; i += 2)
        if (!std::strcmp(argv[i], "--repeat"))
            repeat = std::max(1, std::atoi(argv[i + 1]));
    std::vector<Timing> lessons, puzzles;
    for (const Lesson& l : Lessons())
        for (std::size_t i = 0; i < l.Exercises.size(); ++i) {
            const GameState s = ExerciseState(l.Exercises[i]);
            lessons.push_back({l.Title.substr(0, 2) + " exercise " + std::to_string(i + 1),
                               LineCount(s) - DrawnLineCount(s), JudgeOnce(s, repeat)});
        }
    for (const Puzzle& p : LoadPuzzles(ShippedPuzzleText()).Puzzles) {
        const std::optional<GameState> s = PuzzleState(p.Size, p.Played);
        if (s)
            puzzles.push_back({p.Id, LineCount(*s) - DrawnLineCount(*s), JudgeOnce(*s, repeat)});
    }
    std::printf("judging a move (best of %d)\n", repeat);
    Report("lessons", lessons);
    Report("puzzles", puzzles);
    return 0;
}
