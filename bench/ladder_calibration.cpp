// The ladder's calibration: every level against its neighbours from paired
// random openings (4 safe lines, each opening played twice with the seats
// swapped), then one rating per level fitted by maximum likelihood on the
// Bradley-Terry (Elo) scale with Standard fixed at 1000, each with its 95%
// interval. Also the time every level below Expert takes a move.
//
//   ladder_calibration [--sizes 6,8] [--games 6:100,8:40] [--seed S] [--threads T]
//                      [--budget MS] [--pairs a-b,c-d,...] [--levels a,b,...]
//   ladder_calibration --times [--sizes 12] [--games N]
//
// --games: games a pairing on each board (made even); --pairs: the
// pairings to play instead of the neighbours (level keys); --levels: only
// the neighbours among these. The Expert thinks --budget ms a move (350, as
// in the game) on one thread, so that games run side by side on --threads
// cores (default: all but one). --times plays each level below Expert
// against itself and prints the median, 99th percentile and slowest move.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ai/ladder.h"
#include "players/expert_players.h"

using namespace tessary;
using namespace tessary::players;

namespace {

// Settings the command line can override. Games maps a board size to the games a pairing. A size
// without an entry falls back to 20 games in a pairing run and 10 with --times.
// hardware_concurrency may return 0 when it can't tell, so Threads is held at 1 or more.
struct Options {
    std::vector<int> Sizes{6, 8};
    std::map<int, int> Games{{6, 100}, {8, 40}, {10, 20}, {12, 20}};
    unsigned long Seed = 1;
    int Threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1);
    double BudgetMs = 350;
    std::vector<std::pair<ComputerLevel, ComputerLevel>> Pairs;
    bool Times = false;
};

// Takes one random number from the caller's generator per line, so calling it repeatedly on one
// generator gives a series of openings that the generator's seed fixes completely.
GameState Opening(int size, std::mt19937_64& rng)
{
    GameState s = EmptyBoard(size);
    for (int i = 0; i < 4; ++i) {
        CandidateLists lists;
        BuildCandidateLists(s, lists);
        Play(s, *ChooseLine(lists, std::uniform_real_distribution<double>(0, 1)(rng)));
    }
    return s;
}

// Both arrays go by seat, not by level, so a caller that swaps the seats has to swap the results
// back. MoveMs stays empty unless the game was asked to time its moves.
struct GameOutcome {
    int Boxes[2] = {0, 0};  // the first seat's and the second's
    std::vector<double> MoveMs[2];
};

// One game between two levels from `s`, seat 0 to move first.
GameOutcome PlayGame(GameState s, ComputerLevel seat0, ComputerLevel seat1, double budgetMs, std::uint64_t seed,
                     bool timeMoves)
{
    GameOutcome out;
    std::mt19937_64 rng(seed);
    // Both seats draw from this one generator, so a level's random choices depend on how many
    // numbers the other has already used.
    const UniformSource uniform = [&rng] { return std::uniform_real_distribution<double>(0, 1)(rng); };
    // One memory for each seat, so that neither level gains from what the other has searched.
    ExpertMemory memory[2];
    const ComputerLevel level[2] = {seat0, seat1};
    for (int i = 0; i < 2; ++i)
        memory[i].Reserve(s.GridSize);  // outside the clock, as the game does
    int mover = 0;
    // A board of n dots a side has 2n(n-1) lines: 60 on 6 x 6, of which 56 are free after a
    // four-line opening. Each pass of the loop draws exactly one, so the count reaching zero is
    // the end of the game.
    int freeLines = 2 * s.GridSize * (s.GridSize - 1) - DrawnLineCount(s);
    while (freeLines > 0) {
        const double start = NowMs();
        // The budget is a point in time on the NowMs clock, not a duration, so it has to be built
        // afresh for each move.
        ExpertBudget budget{NowMs, start + budgetMs};
        const std::optional<LineRef> line = ChooseLevelLine(level[mover], s, budget, uniform, memory[mover]);
        if (timeMoves)
            out.MoveMs[mover].push_back(NowMs() - start);
        // A missing line or one already drawn would spoil the count of free lines and the result,
        // so the whole program ends here, even when the game runs on a worker thread.
        if (!line || LineFlag(s, *line)) {
            std::fprintf(stderr, "illegal line from %s\n", std::string(InfoOf(level[mover]).Key).c_str());
            std::exit(2);
        }
        // Play returns the number of boxes the line closed. The mover scores them and moves again;
        // only a line that closes nothing passes the turn.
        const int closed = Play(s, *line);
        out.Boxes[mover] += closed;
        --freeLines;
        if (closed == 0)
            mover = 1 - mover;
    }
    return out;
}

// Totals of one pairing on one board size, seen from A. MarginA adds up A's boxes minus B's over
// all games and is divided by the number of games only when printed. PlayPairing fills the first
// three fields by position, so their order matters.
struct PairResult {
    ComputerLevel A, B;
    int Size = 0;
    int WinsA = 0, WinsB = 0;
    long MarginA = 0;
};

// Runs `count` jobs on `threads` threads.
template <class Job>
void RunParallel(int count, int threads, Job job)
{
    // The threads share this counter. Each atomic increment hands out a different index, so every
    // job runs once and a thread that finishes a short game simply takes the next.
    std::atomic<int> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < std::min(threads, count); ++t)
        pool.emplace_back([&] {
            for (int i = next++; i < count; i = next++)
                job(i);
        });
    // The jobs hold references to the caller's local variables, so every thread must be finished
    // before this returns.
    for (std::thread& t : pool)
        t.join();
}

// Plays `games` games between a and b, which must be an even number: 5 games would make only two
// openings, and game 4 would ask for a third. main rounds the number down to even.
PairResult PlayPairing(ComputerLevel a, ComputerLevel b, int size, int games, const Options& o)
{
    PairResult r{a, b, size};
    // The seed depends on the run's seed and the size but not on the levels, so every pairing on a
    // board meets the same openings. They are all made before the threads start, because the
    // generator is not shared under a lock.
    std::mt19937_64 rng(o.Seed * 1000003u + static_cast<unsigned>(size));
    std::vector<GameState> openings;
    for (int i = 0; i < games / 2; ++i)
        openings.push_back(Opening(size, rng));
    std::mutex lock;
    RunParallel(games, o.Threads, [&](int i) {
        // Games 2k and 2k+1 share opening k with the seats swapped: games 6 and 7 both start from
        // opening 3, with a moving first in game 6 and b in game 7.
        const bool aFirst = i % 2 == 0;
        const GameOutcome g = PlayGame(openings[static_cast<std::size_t>(i / 2)], aFirst ? a : b, aFirst ? b : a,
                                       o.BudgetMs, o.Seed * 7919u + static_cast<unsigned>(i), false);
        // Turns seats back into levels. On an even size the number of boxes is odd (25 on 6 x 6),
        // so when the opening closed none, one side must have more.
        const int boxesA = aFirst ? g.Boxes[0] : g.Boxes[1];
        const int boxesB = aFirst ? g.Boxes[1] : g.Boxes[0];
        // Taken only after the game is over: the totals are shared by all threads, while the games
        // themselves must run side by side.
        std::lock_guard<std::mutex> hold(lock);
        (boxesA > boxesB ? r.WinsA : r.WinsB) += 1;
        r.MarginA += boxesA - boxesB;
    });
    return r;
}

// --- Bradley-Terry by maximum likelihood ---

constexpr double EloScale = 400.0 / 2.302585092994046;  // rating points per unit of log-odds

// All three vectors have one entry per level. A level that met nobody keeps 1000 and 0, and Played
// tells it apart from one really rated there.
struct Fit {
    std::vector<double> Rating;    // per level, in the order of Levels()
    std::vector<double> Interval;  // half-width of the 95% interval (0 for Standard)
    std::vector<bool> Played;
};

// Solves a x = b for a small dense system (Gauss-Jordan with pivoting);
// returns the inverse of `a` as well, for the intervals.
bool Invert(std::vector<std::vector<double>> a, std::vector<std::vector<double>>& inverse)
{
    const std::size_t n = a.size();
    inverse.assign(n, std::vector<double>(n, 0));
    for (std::size_t i = 0; i < n; ++i)
        inverse[i][i] = 1;
    for (std::size_t c = 0; c < n; ++c) {
        // The largest entry left in the column becomes the divisor, which keeps rounding errors
        // small and avoids dividing by a zero on the diagonal.
        std::size_t pivot = c;
        for (std::size_t r = c + 1; r < n; ++r)
            if (std::abs(a[r][c]) > std::abs(a[pivot][c]))
                pivot = r;
        if (std::abs(a[pivot][c]) < 1e-12)
            return false;
        std::swap(a[c], a[pivot]);
        std::swap(inverse[c], inverse[pivot]);
        // Copied first, because the loop below overwrites a[c][c] with 1 while the rest of the row
        // still has to be divided. The factor f further down is copied for the same reason.
        const double d = a[c][c];
        for (std::size_t k = 0; k < n; ++k) {
            a[c][k] /= d;
            inverse[c][k] /= d;
        }
        // Clears the column above the pivot as well as below, so `a` ends as the identity, and the
        // same row steps have turned the other matrix into the inverse.
        for (std::size_t r = 0; r < n; ++r) {
            if (r == c || a[r][c] == 0)
                continue;
            const double f = a[r][c];
            for (std::size_t k = 0; k < n; ++k) {
                a[r][k] -= f * a[c][k];
                inverse[r][k] -= f * inverse[c][k];
            }
        }
    }
    return true;
}

// Fits by Newton's method: each round compares the wins with those the current strengths predict,
// then moves the strengths by the inverse information matrix times that difference. For 30-10
// against Standard the log-odds settle at ln 3 = 1.099, which is a rating of about 1191 with an
// interval of about 124.
Fit FitRatings(const std::vector<PairResult>& results)
{
    const std::size_t n = Levels().size();
    // A level's enum value serves as its index here, while PrintFit reads the same index as a
    // place in Levels(), so the two orders must agree.
    const std::size_t anchor = static_cast<std::size_t>(ComputerLevel::Standard);
    Fit fit;
    fit.Rating.assign(n, 1000);
    fit.Interval.assign(n, 0);
    fit.Played.assign(n, false);
    for (const PairResult& r : results) {
        fit.Played[static_cast<std::size_t>(r.A)] = true;
        fit.Played[static_cast<std::size_t>(r.B)] = true;
    }
    // The free parameters: every level played but Standard.
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < n; ++i)
        if (fit.Played[i] && i != anchor)
            free.push_back(i);
    // A pairing one side swept has no finite estimate: half a win is added
    // to each side of such a pairing (said in the output).
    auto wins = [](const PairResult& r, bool a) {
        // A 20-0 pairing counts as 20.5 to 0.5, about 645 points apart, where the raw score would
        // push the gap to infinity. The test is made per result, so in the fit over all boards
        // each board's sweep is adjusted by itself.
        const bool swept = r.WinsA == 0 || r.WinsB == 0;
        return (a ? r.WinsA : r.WinsB) + (swept ? 0.5 : 0.0);
    };
    std::vector<double> x(n, 0);  // log-odds strengths, Standard at 0
    std::vector<std::vector<double>> info;
    for (int iteration = 0; iteration < 100; ++iteration) {
        std::vector<double> grad(n, 0);
        std::vector<std::vector<double>> h(n, std::vector<double>(n, 0));
        for (const PairResult& r : results) {
            const std::size_t a = static_cast<std::size_t>(r.A), b = static_cast<std::size_t>(r.B);
            const double wa = wins(r, true), wb = wins(r, false), total = wa + wb;
            // The chance that a beats b: 0.5 at equal strength. With 30 wins of 40 the first round
            // gives a gradient of 30 - 20 = 10 and a weight of 40 x 0.25 = 10, so a first step of
            // 1 against Standard.
            const double p = 1 / (1 + std::exp(x[b] - x[a]));
            grad[a] += wa - total * p;
            grad[b] -= wa - total * p;
            const double w = total * p * (1 - p);
            h[a][a] += w;
            h[b][b] += w;
            h[a][b] -= w;
            h[b][a] -= w;
        }
        // Only differences in strength affect the predictions, so the full matrix has no inverse.
        // Leaving out Standard's row and column pins the scale, provided the pairings link every
        // played level to Standard.
        std::vector<std::vector<double>> reduced(free.size(), std::vector<double>(free.size()));
        for (std::size_t i = 0; i < free.size(); ++i)
            for (std::size_t j = 0; j < free.size(); ++j)
                reduced[i][j] = h[free[i]][free[j]];
        if (!Invert(reduced, info))
            break;
        double step = 0;
        for (std::size_t i = 0; i < free.size(); ++i) {
            double d = 0;
            for (std::size_t j = 0; j < free.size(); ++j)
                d += info[i][j] * grad[free[j]];
            x[free[i]] += d;
            step = std::max(step, std::abs(d));
        }
        if (step < 1e-9)
            break;
    }
    for (std::size_t i = 0; i < free.size(); ++i) {
        fit.Rating[free[i]] = 1000 + EloScale * x[free[i]];
        // The diagonal of the inverse is the variance of each strength; 1.96 standard errors make
        // the 95% half-width, scaled to rating points. It measures uncertainty relative to
        // Standard, not to the level's neighbour.
        fit.Interval[free[i]] = info.empty() ? 0 : 1.96 * EloScale * std::sqrt(std::max(0.0, info[i][i]));
    }
    return fit;
}

std::string Key(ComputerLevel level) { return std::string(InfoOf(level).Key); }

void PrintFit(const char* title, const std::vector<PairResult>& results)
{
    const Fit fit = FitRatings(results);
    std::printf("\n%s (Standard fixed at 1000)\n", title);
    std::printf("  %-11s %7s %9s\n", "level", "rating", "95%");
    for (std::size_t i = 0; i < Levels().size(); ++i) {
        if (!fit.Played[i])
            continue;
        if (Levels()[i].Level == ComputerLevel::Standard)
            std::printf("  %-11s %7.0f %9s\n", Key(Levels()[i].Level).c_str(), fit.Rating[i], "fixed");
        else
            std::printf("  %-11s %7.0f %9s\n", Key(Levels()[i].Level).c_str(), fit.Rating[i],
                        ("+-" + std::to_string(static_cast<int>(std::lround(fit.Interval[i])))).c_str());
    }
}

// Empty pieces are dropped, so "6,,8," gives 6 and 8. The loop runs one past the last character so
// that the end of the text closes the final piece.
std::vector<std::string> Split(const std::string& text, char by)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == by) {
            if (i > start)
                out.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

ComputerLevel LevelNamed(const std::string& key)
{
    const std::optional<ComputerLevel> level = LevelByKey(key);
    if (!level) {
        std::fprintf(stderr, "no level is called %s\n", key.c_str());
        std::exit(2);
    }
    return *level;
}

// Nearest rank, always a measured value and never an average: the median of 5 values is index 2,
// of 4 values index 1. It sorts its own copy, and q must be above 0.
double Percentile(std::vector<double> v, double q)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t k = std::min(v.size() - 1, static_cast<std::size_t>(std::ceil(q * static_cast<double>(v.size()))) - 1);
    return v[k];
}

void MoveTimes(const Options& o)
{
    std::printf("Time a move, each level against itself (ms)\n");
    std::printf("  %-11s %5s %6s %8s %8s %8s\n", "level", "board", "moves", "median", "p99", "max");
    for (const int size : o.Sizes) {
        const int games = o.Games.count(size) ? o.Games.at(size) : 10;
        for (const LevelInfo& info : Levels()) {
            if (info.Level == ComputerLevel::Expert)
                continue;
            std::vector<double> all;
            // Seeded again for each level, so that all levels are timed from the same openings on
            // a board.
            std::mt19937_64 rng(o.Seed);
            // One game at a time, so that the times are a quiet machine's.
            for (int i = 0; i < games; ++i) {
                const GameOutcome g = PlayGame(Opening(size, rng), info.Level, info.Level, o.BudgetMs,
                                               o.Seed * 7919u + static_cast<unsigned>(i), true);
                for (const auto& seat : g.MoveMs)
                    all.insert(all.end(), seat.begin(), seat.end());
            }
            std::printf("  %-11s %2dx%-2d %6zu %8.3f %8.3f %8.3f\n", std::string(info.Key).c_str(), size, size,
                        all.size(), Percentile(all, 0.5), Percentile(all, 0.99),
                        *std::max_element(all.begin(), all.end()));
            std::fflush(stdout);
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    Options o;
    std::vector<ComputerLevel> only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const std::string value = i + 1 < argc ? argv[i + 1] : "";
        // The one option without a value, so it must be handled before the check that a value
        // follows.
        if (arg == "--times") {
            o.Times = true;
            continue;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "%s needs a value\n", arg.c_str());
            return 2;
        }
        ++i;
        if (arg == "--sizes") {
            o.Sizes.clear();
            for (const std::string& s : Split(value, ','))
                o.Sizes.push_back(std::atoi(s.c_str()));
        } else if (arg == "--games") {
            for (const std::string& item : Split(value, ',')) {
                const std::vector<std::string> part = Split(item, ':');
                // "8:10" sets one board; a bare number sets every board already in the map. Items
                // apply from left to right, so "50,8:10" leaves 8 at 10, while "8:10,50" gives 50
                // to all.
                if (part.size() == 2)
                    o.Games[std::atoi(part[0].c_str())] = std::atoi(part[1].c_str());
                else
                    for (auto& [size, games] : o.Games)
                        games = std::atoi(item.c_str());
            }
        } else if (arg == "--seed") {
            o.Seed = std::strtoul(value.c_str(), nullptr, 10);
        } else if (arg == "--threads") {
            o.Threads = std::max(1, std::atoi(value.c_str()));
        } else if (arg == "--budget") {
            o.BudgetMs = std::atof(value.c_str());
        } else if (arg == "--pairs") {
            for (const std::string& item : Split(value, ',')) {
                const std::vector<std::string> part = Split(item, '-');
                if (part.size() != 2) {
                    std::fprintf(stderr, "a pairing is two level keys joined by -\n");
                    return 2;
                }
                o.Pairs.emplace_back(LevelNamed(part[0]), LevelNamed(part[1]));
            }
        } else if (arg == "--levels") {
            for (const std::string& key : Split(value, ','))
                only.push_back(LevelNamed(key));
        } else {
            std::fprintf(stderr, "unknown option %s\n", arg.c_str());
            return 2;
        }
    }
    if (o.Times) {
        if (o.Sizes == std::vector<int>{6, 8})
            o.Sizes = {12};
        MoveTimes(o);
        return 0;
    }
    // Pairings given by --pairs replace the neighbours, and --levels then has no effect.
    if (o.Pairs.empty()) {
        std::vector<ComputerLevel> ladder;
        for (const LevelInfo& info : Levels())
            if (only.empty() || std::find(only.begin(), only.end(), info.Level) != only.end())
                ladder.push_back(info.Level);
        // The ladder follows the order of Levels(), whatever order --levels used, and levels left
        // out make their neighbours adjacent. The higher one goes first, as the upper side of the
        // printed pairing.
        for (std::size_t i = 0; i + 1 < ladder.size(); ++i)
            o.Pairs.emplace_back(ladder[i + 1], ladder[i]);
    }

    std::printf("Paired openings of 4 safe lines, seats swapped; Expert %.0f ms a move on one thread; seed %lu\n",
                o.BudgetMs, o.Seed);
    std::vector<PairResult> all;
    // Ordered by size, so the fits print from the smallest board up even when --sizes lists them
    // otherwise.
    std::map<int, std::vector<PairResult>> bySize;
    for (const int size : o.Sizes) {
        // Rounds down to whole pairs, as PlayPairing needs: 41 becomes 40.
        const int games = (o.Games.count(size) ? o.Games.at(size) : 20) / 2 * 2;
        std::printf("\n%d x %d, %d games a pairing\n", size, size, games);
        std::printf("  %-23s %6s %6s %7s %9s\n", "pairing (upper-lower)", "upper", "lower", "upper%", "margin");
        for (const auto& [a, b] : o.Pairs) {
            const PairResult r = PlayPairing(a, b, size, games, o);
            std::printf("  %-23s %6d %6d %6.1f%% %+9.2f\n", (Key(a) + "-" + Key(b)).c_str(), r.WinsA, r.WinsB,
                        100.0 * r.WinsA / std::max(1, r.WinsA + r.WinsB),
                        static_cast<double>(r.MarginA) / std::max(1, r.WinsA + r.WinsB));
            std::fflush(stdout);
            all.push_back(r);
            bySize[size].push_back(r);
        }
    }
    for (const auto& [size, results] : bySize)
        PrintFit(("Ratings on " + std::to_string(size) + " x " + std::to_string(size)).c_str(), results);
    // With a single board this fit would only repeat the one above.
    if (bySize.size() > 1)
        PrintFit("Ratings on all boards together", all);
    std::printf("\n(a pairing one side swept gets half a win on each side for the fit)\n");
    return 0;
}
