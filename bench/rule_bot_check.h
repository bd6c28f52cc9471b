// A self-check of the rule bot on hand-made positions (3 x 3 boxes): that
// it declines, hands out and sacrifices as rule_bot.h says. Run by
// `expert_tournament --check-bot`; prints each case and returns the number
// that failed.
#pragma once

#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ai/boards.h"
#include "players/rule_bot.h"

namespace tessary::players {

// Plays each board with eight fixed seeds, gathers the distinct moves as text and compares them
// with the accepted ones. A line reads as direction, column, row, counted from 1: in the first
// case "v 3 2" would complete the middle box of row 2, while "v 4 2" closes the right border and
// leaves two boxes that one line completes.
inline int CheckRuleBot()
{
    struct Case {
        const char* What;
        // Seven text rows for 3 x 3 boxes: dots and horizontal lines alternate with vertical
        // lines, and a blank is a line not yet drawn.
        std::vector<std::string> Board;
        // Holds several lines where they are equally good, as with the four inner lines of the
        // loop in the last case.
        std::set<std::string> Right;
    };
    const std::vector<Case> cases = {
        {"declines the last two of a chain when a long chain is left",
         {"+-+-+-+",
          "       ",
          "+-+-+-+",
          "| |    ",
          "+-+-+-+",
          "       ",
          "+-+-+-+"},
         {"v 4 2"}},
        {"takes them while a safe line is left",
         {"+-+-+-+",
          "       ",
          "+-+-+-+",
          "| |    ",
          "+-+-+-+",
          "       ",
          "+ + +-+"},
         {"v 3 2"}},
        {"takes them when nothing long is left",
         {"+-+-+-+",
          "| | | |",
          "+-+-+-+",
          "| |    ",
          "+-+-+-+",
          "| | | |",
          "+-+-+-+"},
         {"v 3 2"}},
        {"declines the last four of an opened loop",
         {"+-+-+ +",
          "| | | |",
          "+ + + +",
          "|   | |",
          "+-+-+ +",
          "      |",
          "+-+-+-+"},
         {"v 2 2"}},
        {"hands out a 2-chain at the border by its middle",
         {"+-+ + +",
          "    | |",
          "+-+-+ +",
          "  | | |",
          "+ +-+ +",
          "|     |",
          "+-+-+-+"},
         {"v 2 1"}},
        {"counts a loop of 4 as 3: gives it before a chain of 4",
         {"+-+-+ +",
          "|   | |",
          "+ + + +",
          "|   | |",
          "+-+-+ +",
          "| |   |",
          "+-+ +-+"},
         {"h 1 2", "h 2 2", "v 2 1", "v 2 2"}},
    };
    int failed = 0;
    for (const Case& c : cases) {
        const GameState s = test::BoardFromText(c.Board);
        std::set<std::string> played;
        for (unsigned seed = 1; seed <= 8; ++seed) {
            std::mt19937_64 rng(seed);
            // The set drops repeats, so a bot that always answers alike leaves one entry.
            played.insert(LineText(RuleBotMove(s, rng)));
        }
        bool ok = true;
        std::string list;
        for (const std::string& line : played) {
            // A single wrong move among the seeds fails the case, but accepted lines that never
            // came up don't.
            ok = ok && c.Right.count(line) > 0;
            list += (list.empty() ? "" : ", ") + line;
        }
        std::printf("%s  %s: %s\n", ok ? "ok  " : "FAIL", c.What, list.c_str());
        failed += ok ? 0 : 1;
    }
    return failed;
}

}  // namespace tessary::players
