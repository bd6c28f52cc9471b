// The teacher's judge: the exact value of every free line of a small
// position, which lines keep the best value, what a wrong line costs, and
// which idea of the game's theory names the line (for the lessons, the
// puzzles and the hint's reason). Pure C++, no time limit: meant for
// positions the exact solver settles quickly.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board.h"

namespace tessary {

// The ideas the lessons teach, in their order. Their names are the puzzle
// file's themes.
enum class Idea { None, Rules, Safe, Fewest, Decline, Chains, Sacrifice, Endgame };
inline constexpr Idea Ideas[] = {Idea::Rules, Idea::Safe,      Idea::Fewest, Idea::Decline,
                                 Idea::Chains, Idea::Sacrifice, Idea::Endgame};

// "rules", "safe", "fewest", "decline", "chains", "sacrifice", "endgame"
// ("none" for None).
std::string_view IdeaName(Idea idea);
std::optional<Idea> IdeaFromName(std::string_view name);
// The idea's title as the window shows it ("Declining the last two").
std::string_view IdeaTitle(Idea idea);

struct JudgedLine {
    LineRef Line;
    int Value = 0;  // net boxes for the mover from here to the end, best play after
};

struct Judgement {
    std::vector<JudgedLine> Lines;  // every free line once, in board order
    int Best = 0;

    // The line's value; nothing when it is not free here.
    std::optional<int> ValueOf(const LineRef& line) const;
    bool IsRight(const LineRef& line) const { return ValueOf(line) == Best; }
    // Boxes the line loses against the best, with best play after (0 when right).
    int Cost(const LineRef& line) const;
    std::vector<LineRef> RightLines() const;
};

// Every free line's exact value. Nothing when no line is free or the board
// is not 2..12 dots a side.
std::optional<Judgement> JudgePosition(const GameState& state);

// What a line does on the board, read without any search.
struct LineShape {
    enum Kind {
        Take,       // closes one or two boxes
        Decline,    // leaves the last two of a chain (last four of a loop) on offer
        Leave,      // draws elsewhere while boxes are on offer
        Safe,       // gives nothing away
        Sacrifice,  // gives boxes away
    } Kind = Safe;
    int Handed = 0;  // boxes the opponent can then take in a row
};
LineShape ShapeOf(const GameState& state, const LineRef& line);

// The idea that a wrong line breaks, and one sentence saying how
// ("This hands over a long chain while you could still sacrifice two.").
// Idea::None and the cost alone when no idea names the mistake.
struct Verdict {
    bool Right = false;
    int Cost = 0;
    Idea Broken = Idea::None;
    std::string Words;  // the whole answer: right, or what it costs and why
};
Verdict JudgeLine(const GameState& state, const Judgement& judgement, const LineRef& line);

// Why a good line is good, in one sentence, where the theory names it
// ("A safe line: it gives nothing away."); empty where no idea does.
struct Reason {
    Idea About = Idea::None;
    std::string Words;
};
Reason ReasonFor(const GameState& state, const Judgement& judgement, const LineRef& line);

// The reason for a line some player chose (the hint's): judged exactly
// when the position has at most `exactUpTo` free lines, else read from the
// board alone (a capture, a decline, a safe line, a sacrifice while safe
// lines are left, the smallest handout when none is).
Reason ReasonForChoice(const GameState& state, const LineRef& line, int exactUpTo = 22);

}  // namespace tessary
