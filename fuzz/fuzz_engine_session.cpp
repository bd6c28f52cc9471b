// tessary-engine's protocol fed any bytes, a line at a time, as its main()
// reads them (lines cut at 4096 bytes). The Expert's deadline has always
// passed, so every genmove is the quickest legal answer it can give; the
// search levels run their search on a few ticks of work.
//
// Checked after every line: the reply is empty only for a blank line, else
// one line starting "=" or "? "; the board stays consistent (lines left
// match the drawn lines, scores match the owned boxes, every owned box has
// four sides); a genmove's line was free and is now drawn. "analyse" runs
// only on positions with up to 16 free lines, "load" reads no disk.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "invariant.h"
#include "cli/engine_session.h"

using namespace tessary;

namespace {
bool Blank(std::string_view line)
{
    for (char ch : line)
        if (ch != ' ' && ch != '\t' && ch != '\r')
            return false;
    return true;
}

bool IsBigAnalysis(const EngineSession& e, std::string_view line)
{
    const std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string_view::npos)
        return false;
    const std::string_view word = line.substr(start, line.find_first_of(" \t\r", start) - start);
    return (word == "analyse" || word == "analyze") && e.HasGame() && e.State().LinesLeft > 16;
}

void CheckBoard(const EngineSession& e)
{
    if (!e.HasGame())
        return;
    const GameState& s = e.State();
    Check(s.GridSize >= 2 && s.GridSize <= MaxGridSize, "board size out of range");
    Check(s.LinesLeft == LineCount(s) - DrawnLineCount(s), "lines left disagree with the board");
    Check(s.Scores[0] + s.Scores[1] == OwnedBoxCount(s), "scores disagree with the owned boxes");
    for (int c = 1; c < s.GridSize; ++c)
        for (int r = 1; r < s.GridSize; ++r)
            Check(!s.BoxOwned(c, r) || DrawnSides(s, c, r) == 4, "an owned box is open");
    Check(s.CurrentPlayer <= 1, "no such player");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto now = std::make_shared<double>(0);
    EngineSession session([now] { return *now += 1000; }, 50, 10);
    // "load" reads no disk here: the path's own text is taken as the file.
    session.SetLoader([](const std::string& path) { return ReadGameFile(path); });
    // The search levels count work, not time: at their own budgets one
    // genmove costs the instrumented build tens of milliseconds, and the
    // fuzzer's time would go to searching instead of the protocol.
    session.SetLevelTicksCap(4);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start < input.size() && !session.QuitRequested()) {
        std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos)
            end = input.size();
        std::string_view line = input.substr(start, end - start);
        start = end + 1;
        const bool tooLong = line.size() > 4096;
        if (tooLong)
            continue;
        // An analysis searches every free line with a table of its own
        // per line: on a big board that is seconds per input, which would
        // starve the fuzzer. The tests cover big boards.
        if (IsBigAnalysis(session, line))
            continue;
        const GameState before = session.State();
        const std::string reply = session.Handle(line);
        Check(reply.empty() == Blank(line), "a reply for a blank line, or none for a command");
        // One line a reply, but for the puzzle list: "= N" and N lines.
        if (const std::size_t end = reply.find('\n'); end != std::string::npos) {
            const std::size_t start = line.find_first_not_of(" \t\r");
            Check(line.substr(start, 7) == "puzzles", "a reply of more than one line");
            const std::size_t lines = static_cast<std::size_t>(std::count(reply.begin(), reply.end(), '\n'));
            Check(reply.substr(0, end) == "= " + std::to_string(lines), "a puzzle list that miscounts its lines");
        }
        if (!reply.empty())
            Check(reply == "=" || reply.rfind("= ", 0) == 0 || reply.rfind("? ", 0) == 0, "a reply of another form");
        CheckBoard(session);
        if (reply.rfind("= h ", 0) == 0 || reply.rfind("= v ", 0) == 0) {
            int c = 0, r = 0;
            Check(std::sscanf(reply.c_str() + 4, "%d %d", &c, &r) == 2, "genmove's line unreadable");
            const LineRef chosen{reply[2] == 'h', c, r};
            Check(IsOnBoard(before, chosen) && !LineFlag(before, chosen), "genmove chose a drawn or outside line");
            Check(LineFlag(session.State(), chosen), "genmove's line is not drawn");
        }
    }
    return 0;
}
