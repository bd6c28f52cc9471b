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
    // The margin the line loses against the best, with best play after (0
    // when right): twice the boxes it loses, since every box one side does
    // not take the other does.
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

// Every sentence the judge can say beyond the cost. Each one claims
// something of its position, and the judge says it only where its own
// reading of the board and the solver's values shows that claim; a test
// checks every one with the exact solver wherever it is chosen.
enum class Saying {
    None,
    // Why a wrong line is wrong.
    TakeFirst,            // a line that takes a box is best
    DeclineTwoInstead,    // a decline of two is best; after it and the taking, the opponent has no safe line
    DeclineFourInstead,   // the same for four
    TakeBeforeDeclining,  // a line that takes a box is best
    SafeWasLeft,          // a safe line is best; this line hands the boxes said
    SmallerSacrifice,     // a best line sacrifices the one or two said
    FewerBoxes,           // no safe line; a best line hands only the boxes said
    EverySafeLoses,       // no safe line is best; a sacrifice of the boxes said is
    LeavesYouTheLongChain,  // along best play after it the mover opens the first long chain; after a best safe line the opponent does
    OtherSafeLine,        // some other safe line is best
    FromAnEnd,            // two boxes opened at an end: a best line hands the same two, and the opponent can decline these
    OtherStringFirst,     // no safe line; a best line opens a string none of whose boxes this one hands
    // Why a best line is best.
    Take,                 // a taking line, and no decline is best
    DeclineTwo,           // a decline of two; after it and the taking, the opponent has no safe line
    DeclineFour,          // the same for four
    DeclineTwoLast,       // a decline of two, with no such claim
    DeclineFourLast,
    Safe,                 // a safe line, and every safe line is best
    BestSafe,             // a safe line, and some other safe line is not best
    SafeLeavesTheLongChain,  // a safe line after which best play has the opponent open the first long chain, while some other safe line has the mover open it
    SacrificeBeatsSafe,   // a sacrifice, safe lines left, and none of them is best
    Fewest,               // no safe line; no line hands fewer boxes
    OrderDecides,         // no safe line; a line that hands fewer boxes is not best
};

// One sentence of the judge: a text marked for translation
// (QT_TRANSLATE_NOOP("Judge", ...)) whose "%1", "%2", "%3" stand for
// Numbers, so that the program can say it in the player's language.
struct Sentence {
    Sentence() = default;
    Sentence(const char* text) : Text(text) {}
    Sentence(std::string_view text, std::vector<int> numbers) : Text(text), Numbers(std::move(numbers)) {}
    std::string_view Text;
    std::vector<int> Numbers;
    bool Empty() const { return Text.empty(); }
};
// The sentence in English, its numbers filled in.
std::string Filled(const Sentence& sentence);
// Sentences one after the other, as Words shows them.
std::string Filled(const std::vector<Sentence>& sentences);

// The idea that a wrong line breaks, and one sentence saying how
// ("This hands over a long chain while you could still sacrifice two.").
// Idea::None and the cost alone when no idea names the mistake.
struct Verdict {
    bool Right = false;
    int Cost = 0;  // boxes lost against the best line (half the margin)
    Saying Says = Saying::None;
    Idea Broken = Idea::None;
    std::string Words;  // the whole answer: right, or what it costs and why
    std::vector<Sentence> Said;  // Words, sentence by sentence
};
Verdict JudgeLine(const GameState& state, const Judgement& judgement, const LineRef& line);

// Why a good line is good, in one sentence, where the theory names it
// ("A safe line: it gives nothing away."); empty where no idea does.
struct Reason {
    Idea About = Idea::None;
    Saying Says = Saying::None;
    Sentence Said;
    std::string Words;  // Said in English; empty where no idea names the line
};
Reason ReasonFor(const GameState& state, const Judgement& judgement, const LineRef& line);

// The reason for a line some player chose (the hint's): judged exactly
// when the position has at most `exactUpTo` free lines, else read from the
// board alone (a capture, a decline, a safe line, a sacrifice while safe
// lines are left, the smallest handout when none is).
Reason ReasonForChoice(const GameState& state, const LineRef& line, int exactUpTo = 22);

// Along one best line of play after `line` (the exact solver's at every
// turn), who is first to open a long chain (three boxes or more, not a
// loop) with no box on offer: +1 the player who drew `line`, -1 the other,
// 0 nobody. Also 0 when more than `walkUpTo` lines are free.
int FirstLongChainOpener(const GameState& state, const LineRef& line, int walkUpTo = 18);

// A line named for a player: "the top side of the box in row 1, column 2",
// "the line between columns 1 and 2 in row 3".
std::string LineInWords(int gridSize, const LineRef& line);
Sentence LinePhrase(int gridSize, const LineRef& line);

}  // namespace tessary
