// Two tessary-engine programs play each other: two builds (say, this one
// and the commit a change started from), or one build at two levels. Each
// random opening of 4 safe lines is played twice with the seats swapped.
// Prints A's score (a draw counts half) with a 95% interval.
//
//   engine_match --a CMD [--b CMD] [--size N] [--games N] [--time MS] [--time-b MS]
//                [--level-a KEY] [--level-b KEY] [--jobs J] [--pin K [--first-core C]] [--seed S]
//                [--record FILE]
//
// CMD is a program and its arguments, split on blanks (--b defaults to
// --a). --games is made even; --time is each engine's time a move (default
// 350 ms, as in the game; --time-b gives B another); levels default to
// expert. --jobs plays that many games at once, each with its own two
// engines; --pin K runs job j's engines on cores jK to jK+K-1 only, so that
// each game has K cores as a K-core machine would (both engines of a game
// share them; they never think at once), counting from core C (default 0).
// --record appends every game A
// does not win to FILE as tessary-engine commands.
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "players/expert_players.h"

using namespace tessary;
using namespace tessary::players;

namespace {
struct Options {
    std::string A;
    std::string B;
    int Size = 6;
    int Games = 100;
    int TimeA = 350;
    int TimeB = -1;
    std::string LevelA = "expert";
    std::string LevelB = "expert";
    int Jobs = 1;
    int Pin = 0;
    int FirstCore = 0;
    unsigned long Seed = 1;
    std::string Record;
};

// One engine process behind two pipes.
class Engine {
public:
    Engine(const std::string& command, int firstCore, int cores)
    {
        std::vector<std::string> words;
        std::istringstream in(command);
        for (std::string w; in >> w;)
            words.push_back(w);
        if (words.empty())
            throw std::runtime_error("no engine command");
        int toChild[2];
        int fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0)
            throw std::runtime_error("no pipe");
        pid_ = fork();
        if (pid_ < 0)
            throw std::runtime_error("no process");
        if (pid_ == 0) {
            if (cores > 0) {
                cpu_set_t set;
                CPU_ZERO(&set);
                for (int c = firstCore; c < firstCore + cores; ++c)
                    CPU_SET(c, &set);
                sched_setaffinity(0, sizeof set, &set);
            }
            dup2(toChild[0], 0);
            dup2(fromChild[1], 1);
            close(toChild[1]);
            close(fromChild[0]);
            std::vector<char*> argv;
            for (std::string& w : words)
                argv.push_back(w.data());
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        in_ = fdopen(toChild[1], "w");
        out_ = fdopen(fromChild[0], "r");
    }
    ~Engine()
    {
        std::fputs("quit\n", in_);
        std::fclose(in_);
        std::fclose(out_);
        waitpid(pid_, nullptr, 0);
    }
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The reply to one command; throws on a refusal or a dead engine.
    std::string Ask(const std::string& command)
    {
        std::fputs((command + "\n").c_str(), in_);
        std::fflush(in_);
        char buffer[256];
        if (!std::fgets(buffer, sizeof buffer, out_))
            throw std::runtime_error("the engine stopped at: " + command);
        std::string reply(buffer);
        while (!reply.empty() && (reply.back() == '\n' || reply.back() == '\r'))
            reply.pop_back();
        if (reply.empty() || reply[0] != '=')
            throw std::runtime_error("the engine refused " + command + ": " + reply);
        return reply.size() > 2 ? reply.substr(2) : std::string();
    }

private:
    pid_t pid_ = -1;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
};

std::string LineWords(const LineRef& l)
{
    return std::string(l.Horizontal ? "h " : "v ") + std::to_string(l.C) + " " + std::to_string(l.R);
}

LineRef ParseWords(const std::string& words)
{
    std::istringstream in(words);
    std::string d;
    int c = 0;
    int r = 0;
    in >> d >> c >> r;
    return LineRef{d == "h", c, r};
}

std::vector<LineRef> Opening(int size, std::mt19937_64& rng)
{
    GameState s = EmptyBoard(size);
    std::vector<LineRef> lines;
    for (int i = 0; i < 4; ++i) {
        CandidateLists lists;
        BuildCandidateLists(s, lists);
        const LineRef line = *ChooseLine(lists, std::uniform_real_distribution<double>(0, 1)(rng));
        Play(s, line);
        lines.push_back(line);
    }
    return lines;
}

// A's boxes minus B's for one game; `moves` gets the game's lines.
int PlayGame(Engine& a, Engine& b, const Options& o, const std::vector<LineRef>& opening, bool aFirst,
             unsigned long seed, std::vector<std::string>& moves)
{
    Engine* seat[2] = {aFirst ? &a : &b, aFirst ? &b : &a};
    for (Engine* e : {&a, &b}) {
        e->Ask("new " + std::to_string(o.Size));
        e->Ask("seed " + std::to_string(seed % 2147483647u));
    }
    a.Ask("level " + o.LevelA);
    b.Ask("level " + o.LevelB);
    a.Ask("time " + std::to_string(o.TimeA));
    b.Ask("time " + std::to_string(o.TimeB >= 0 ? o.TimeB : o.TimeA));
    GameState s = EmptyBoard(o.Size);
    int player = 0;  // the seat to move
    int score[2] = {0, 0};
    auto apply = [&](const LineRef& line) {
        const int closed = Play(s, line);
        moves.push_back(LineWords(line));
        score[player] += closed;
        if (closed == 0)
            player = 1 - player;
    };
    for (const LineRef& line : opening) {
        for (Engine* e : {&a, &b})
            e->Ask("play " + LineWords(line));
        apply(line);
    }
    const int total = (o.Size - 1) * (o.Size - 1);
    while (score[0] + score[1] < total) {
        const std::string reply = seat[player]->Ask("genmove");
        const LineRef line = ParseWords(reply);
        seat[1 - player]->Ask("play " + reply);
        apply(line);
    }
    const int aSeat = aFirst ? 0 : 1;
    return score[aSeat] - score[1 - aSeat];
}

int Run(const Options& o)
{
    std::mt19937_64 rng(o.Seed);
    std::vector<std::vector<LineRef>> openings;
    for (int i = 0; i < o.Games / 2; ++i)
        openings.push_back(Opening(o.Size, rng));
    std::atomic<int> next{0};
    std::mutex lock;
    double points = 0;
    int played = 0;
    int wins = 0;
    int draws = 0;
    long margin = 0;
    bool failed = false;
    auto job = [&](int index) {
        try {
            const int first = o.Pin > 0 ? o.FirstCore + index * o.Pin : 0;
            Engine a(o.A, first, o.Pin);
            Engine b(o.B.empty() ? o.A : o.B, first, o.Pin);
            for (int g; (g = next.fetch_add(1)) < o.Games;) {
                std::vector<std::string> moves;
                const int net = PlayGame(a, b, o, openings[static_cast<std::size_t>(g / 2)], g % 2 == 0,
                                         o.Seed * 1000003u + static_cast<unsigned long>(g), moves);
                const std::lock_guard<std::mutex> hold(lock);
                ++played;
                margin += net;
                wins += net > 0 ? 1 : 0;
                draws += net == 0 ? 1 : 0;
                points += net > 0 ? 1 : net == 0 ? 0.5 : 0;
                if (net <= 0 && !o.Record.empty()) {
                    if (FILE* f = std::fopen(o.Record.c_str(), "a")) {
                        std::fprintf(f, "# game %d, A %s, A net %d\nnew %d\n", g, g % 2 == 0 ? "first" : "second",
                                     net, o.Size);
                        for (const std::string& m : moves)
                            std::fprintf(f, "play %s\n", m.c_str());
                        std::fclose(f);
                    }
                }
                if (played % 10 == 0)
                    std::fprintf(stderr, "%d games: A %.1f points\n", played, points);
            }
        } catch (const std::exception& e) {
            const std::lock_guard<std::mutex> hold(lock);
            std::fprintf(stderr, "job %d: %s\n", index, e.what());
            failed = true;
        }
    };
    std::vector<std::thread> threads;
    for (int j = 0; j < o.Jobs; ++j)
        threads.emplace_back(job, j);
    for (std::thread& t : threads)
        t.join();
    if (played == 0)
        return 2;
    const double share = points / played;
    const double half = 1.96 * std::sqrt(std::max(share * (1 - share), 0.0) / played);
    std::printf("%d x %d, %d games (%d paired openings), A %d ms, B %d ms%s\n", o.Size, o.Size, played,
                o.Games / 2, o.TimeA, o.TimeB >= 0 ? o.TimeB : o.TimeA,
                o.Pin > 0 ? (", " + std::to_string(o.Pin) + " cores a game").c_str() : "");
    std::printf("A (%s, %s) against B (%s, %s): %d won, %d drawn, %d lost; score %.1f%% +- %.1f; mean margin %+.2f\n",
                o.A.c_str(), o.LevelA.c_str(), (o.B.empty() ? o.A : o.B).c_str(), o.LevelB.c_str(), wins, draws,
                played - wins - draws, 100 * share, 100 * half, static_cast<double>(margin) / played);
    return failed ? 1 : 0;
}
}  // namespace

int main(int argc, char** argv)
{
    signal(SIGPIPE, SIG_IGN);  // a dead engine is reported, not fatal
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool value = i + 1 < argc;
        if (arg == "--a" && value)
            o.A = argv[++i];
        else if (arg == "--b" && value)
            o.B = argv[++i];
        else if (arg == "--size" && value)
            o.Size = std::atoi(argv[++i]);
        else if (arg == "--games" && value)
            o.Games = std::max(2, std::atoi(argv[++i]) / 2 * 2);
        else if (arg == "--time" && value)
            o.TimeA = std::atoi(argv[++i]);
        else if (arg == "--time-b" && value)
            o.TimeB = std::atoi(argv[++i]);
        else if (arg == "--level-a" && value)
            o.LevelA = argv[++i];
        else if (arg == "--level-b" && value)
            o.LevelB = argv[++i];
        else if (arg == "--jobs" && value)
            o.Jobs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--pin" && value)
            o.Pin = std::max(0, std::atoi(argv[++i]));
        else if (arg == "--first-core" && value)
            o.FirstCore = std::max(0, std::atoi(argv[++i]));
        else if (arg == "--seed" && value)
            o.Seed = std::strtoul(argv[++i], nullptr, 10);
        else if (arg == "--record" && value)
            o.Record = argv[++i];
        else {
            std::fprintf(stderr,
                         "usage: engine_match --a CMD [--b CMD] [--size N] [--games N] [--time MS] [--time-b MS]"
                         " [--level-a KEY] [--level-b KEY] [--jobs J] [--pin K [--first-core C]] [--seed S] [--record FILE]\n");
            return 2;
        }
    }
    if (o.A.empty() || o.Size < 3 || o.Size > 12) {
        std::fprintf(stderr, "engine_match: --a names the engine; the board is 3 to 12 dots a side\n");
        return 2;
    }
    return Run(o);
}
