// tessary-engine: the game's computer levels behind a line-based text
// protocol on standard input and output (see the README and man page).
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>

#include "ai/expert.h"
#include "cli/engine_session.h"

namespace {
// Longer lines are no command; their bytes are read and dropped so that a
// line of any length costs no more memory than this.
constexpr std::size_t MaxLineBytes = 4096;

// Reads one line into `line`; false at the end of input with nothing read.
// Sets `tooLong` when the line was cut.
bool ReadLine(std::string& line, bool& tooLong)
{
    line.clear();
    tooLong = false;
    int ch = 0;
    bool any = false;
    while ((ch = std::getchar()) != EOF) {
        any = true;
        if (ch == '\n')
            return true;
        if (line.size() < MaxLineBytes)
            line.push_back(static_cast<char>(ch));
        else
            tooLong = true;
    }
    return any;
}
}  // namespace

int main()
{
    // A peer or a server that closes first must never end the program:
    // a write into its closed socket then fails with EPIPE instead.
    std::signal(SIGPIPE, SIG_IGN);
    const auto start = std::chrono::steady_clock::now();
    // Helper threads: the Expert thinks on the other cores, as in the game.
    tessary::EngineSession session(
        [start] {
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        },
        350, 20, tessary::DefaultExpertHelpers());
    std::string line;
    bool tooLong = false;
    while (ReadLine(line, tooLong)) {
        const std::string reply = tooLong ? std::string("? the line is too long") : session.Handle(line);
        if (reply.empty())
            continue;
        std::fputs(reply.c_str(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
        if (session.QuitRequested())
            break;
    }
    return 0;
}
