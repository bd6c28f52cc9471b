/*
 * Values the free lines of a position by exact search and puts the result into words.
 * JudgePosition gives the values; JudgeLine and ReasonFor then compare the shape of one line
 * (take, decline, leave, safe or sacrifice) with the shapes of the best lines to choose an idea
 * and a sentence. ReasonForChoice follows the same path when few lines are free and otherwise
 * speaks from shapes alone. A judgement must belong to the state passed beside it, because values
 * are read from one and shapes from the other. Text and numbers stay apart in a Sentence until
 * Filled joins them.
 */
#include "ai/judge.h"

#include <algorithm>
#include <array>

#include "ai/boardgraph.h"
#include "ai/chains.h"
#include "ai/search.h"
#include "text/translatable.h"

namespace tessary {

namespace {

struct IdeaRow {
    Idea Id;
    std::string_view Name;
    std::string_view Title;
};
// Rows are found by searching on Id or Name, so their order carries no meaning. The titles are
// only marked for translation here and are stored as source text.
constexpr std::array<IdeaRow, 8> IdeaRows{{
    {Idea::None, "none", QT_TRANSLATE_NOOP("Ideas", "Other")},
    {Idea::Rules, "rules", QT_TRANSLATE_NOOP("Ideas", "The rules and the extra move")},
    {Idea::Safe, "safe", QT_TRANSLATE_NOOP("Ideas", "Safe lines")},
    {Idea::Fewest, "fewest", QT_TRANSLATE_NOOP("Ideas", "Handing over the fewest")},
    {Idea::Decline, "decline", QT_TRANSLATE_NOOP("Ideas", "Declining the last two")},
    {Idea::Chains, "chains", QT_TRANSLATE_NOOP("Ideas", "The long-chain rule")},
    {Idea::Sacrifice, "sacrifice", QT_TRANSLATE_NOOP("Ideas", "Sacrifices")},
    {Idea::Endgame, "endgame", QT_TRANSLATE_NOOP("Ideas", "Chains and loops")},
}};

// Horizontal lines first, then by column and row.
bool BoardOrder(const LineRef& a, const LineRef& b)
{
    if (a.Horizontal != b.Horizontal)
        return a.Horizontal;
    return a.C != b.C ? a.C < b.C : a.R < b.R;
}

// A whole sentence for `n`, one form for one and one for more ("%1" is the
// number), so that a translator sees sentences, not fragments.
Sentence Counted(int n, const char* one, const char* many)
{
    // The singular form has no "%1", so it gets no number; 0 takes the plural form.
    return n == 1 ? Sentence(one) : Sentence(many, {n});
}

using BoxSet = std::array<bool, MaxBoxes>;

// The boxes the player to move can take in a row from `p` (every box on
// offer and what each capture opens behind it).
int TakeInARow(const BoxGraph& g, Position p, BoxSet* taken = nullptr)
{
    // Captures greedily until no box has exactly one free side. `p` is a copy, so the caller's
    // position stays as it was. One line can close two boxes, which is why the result of Draw is
    // added rather than 1.
    int count = 0;
    for (;;) {
        int line = -1;
        for (int b = 0; b < g.BoxCount() && line < 0; ++b)
            if (p.FreeSides[static_cast<std::size_t>(b)] == 1)
                for (int side : g.Sides(b))
                    if (p.Free.Has(side))
                        line = side;
        if (line < 0)
            return count;
        // This must come before Draw, which changes FreeSides: the neighbours that now have one
        // free side are the boxes this line completes. Ground is no box and must not be used as an
        // index.
        if (taken)
            for (int box : g.Line(line).Box)
                if (box != Ground && p.FreeSides[static_cast<std::size_t>(box)] == 1)
                    (*taken)[static_cast<std::size_t>(box)] = true;
        count += p.Draw(g, line);
    }
}

// The boxes the opponent can take in a row after `line`.
BoxSet HandedBoxes(const BoxGraph& g, Position p, int line)
{
    // Boxes that were on offer before `line` are in the set too, because the opponent can take
    // them as well.
    BoxSet handed{};
    p.Draw(g, line);
    TakeInARow(g, p, &handed);
    return handed;
}

bool Overlap(const BoxSet& a, const BoxSet& b)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] && b[i])
            return true;
    return false;
}

// Safe means that the line neither completes a box nor offers one. ForEach visits every free line,
// so the flag only spares the tests once one is found.
bool AnySafeLine(const BoxGraph& g, const Position& p)
{
    bool any = false;
    p.Free.ForEach([&](int line) {
        if (!any && p.Completes(g, line) == 0 && !p.IsUnsafe(g, line))
            any = true;
    });
    return any;
}

// Keeps the shapes of the best lines without saying which line has which. Code that needs the line
// itself, such as the search for a decline in JudgeLine, goes through the judgement again.
struct Survey {
    std::vector<LineShape> Right;  // shapes of the right lines
    bool RightHas(decltype(LineShape::Kind) kind) const
    {
        return std::any_of(Right.begin(), Right.end(), [kind](const LineShape& s) { return s.Kind == kind; });
    }
    // The fewest boxes a right sacrifice hands over (large when none).
    int FewestHanded() const
    {
        int fewest = 1000;
        for (const LineShape& s : Right)
            if (s.Kind == LineShape::Sacrifice)
                fewest = std::min(fewest, s.Handed);
        return fewest;
    }
};

Survey SurveyRight(const GameState& state, const Judgement& j)
{
    Survey s;
    for (const JudgedLine& l : j.Lines)
        if (l.Value == j.Best)
            s.Right.push_back(ShapeOf(state, l.Line));
    return s;
}

// The size of the offer whose decline line is `line` (0: none).
int DeclinedOffer(const BoxGraph& g, const Position& p, int line)
{
    for (int b = 0; b < g.BoxCount(); ++b)
        if (p.FreeSides[static_cast<std::size_t>(b)] == 1) {
            // Each box with one free side is read as the start of an offer, and the first offer
            // whose decline line matches gives the size. ShapeOf passes that size on as Handed,
            // and the wording later tells 4 from the rest.
            const Offer offer = ReadOffer(g, p, b);
            if (offer.Decline == line)
                return offer.Boxes;
        }
    return 0;
}

}  // namespace

std::string_view IdeaName(Idea idea)
{
    for (const IdeaRow& row : IdeaRows)
        if (row.Id == idea)
            return row.Name;
    return "none";
}

// An unknown name gives nothing, while "none" gives Idea::None, so a caller can tell the two
// apart. The match is exact, including case.
std::optional<Idea> IdeaFromName(std::string_view name)
{
    for (const IdeaRow& row : IdeaRows)
        if (row.Name == name)
            return row.Id;
    return std::nullopt;
}

std::string_view IdeaTitle(Idea idea)
{
    for (const IdeaRow& row : IdeaRows)
        if (row.Id == idea)
            return row.Title;
    return "Other";
}

std::optional<int> Judgement::ValueOf(const LineRef& line) const
{
    for (const JudgedLine& l : Lines)
        if (l.Line == line)
            return l.Value;
    return std::nullopt;
}

// Measured in net boxes, so a single box that changes hands counts 2; JudgeLine halves it. A line
// that the judgement does not hold also gives 0, so 0 alone does not prove that a line is right.
int Judgement::Cost(const LineRef& line) const
{
    const std::optional<int> v = ValueOf(line);
    return v ? Best - *v : 0;
}

// Every line tied at Best counts as right, so there can be several. They keep the order of Lines.
std::vector<LineRef> Judgement::RightLines() const
{
    std::vector<LineRef> right;
    for (const JudgedLine& l : Lines)
        if (l.Value == Best)
            right.push_back(l.Line);
    return right;
}

// Gives nothing for a grid size out of range or a board with no free line. Best is solved first
// because the windows for the single lines start from it; the same searcher and table serve them
// all. There is no deadline, so the caller must keep the number of free lines small.
std::optional<Judgement> JudgePosition(const GameState& state)
{
    if (state.GridSize < 2 || state.GridSize > MaxGridSize)
        return std::nullopt;
    const BoxGraph g(state.GridSize);
    const Position p = PositionOf(g, state);
    if (p.FreeCount == 0)
        return std::nullopt;
    SearchTable table(Searcher::DefaultTableBits(p.FreeCount, false));
    Searcher searcher(g, p, {}, 0, table);
    Judgement j;
    j.Best = searcher.SolveExactly();
    // No line is worth more than the best: each is searched in a narrow
    // window just under it, widened downwards while it fails low; a full
    // window for every line was far slower.
    constexpr int Unbounded = 1000;
    p.Free.ForEach([&](int line) {
        int upper = j.Best + 1;
        int width = 2;
        for (;;) {
            const int lower = std::max(upper - width, -Unbounded);
            const int v = searcher.ExactValueOf(line, lower, upper);
            // A result above `lower` is exact, since `upper` starts above anything the line can be
            // worth. Otherwise v is only an upper bound, and the next window ends just over it.
            // With Best 4 and a true value of 0, the first window is 3 to 5; an answer of 3 leads
            // to 0 to 4, an answer of 0 is not above that lower end, and -7 to 1 then settles it.
            // The floor at -Unbounded ends the loop.
            if (v > lower || lower == -Unbounded) {
                j.Lines.push_back({g.Line(line).Ref, v});
                return;
            }
            upper = v + 1;
            width *= 2;
        }
    });
    // Callers that take the first matching line rely on this order, and BestLine sorts the same
    // way, so ties fall on the same line in both.
    std::sort(j.Lines.begin(), j.Lines.end(),
              [](const JudgedLine& a, const JudgedLine& b) { return BoardOrder(a.Line, b.Line); });
    return j;
}

// Sorts a free line into one kind, testing in order: it completes a box, it declines an offer, it
// leaves an offer standing, and last, by what the opponent can then take, sacrifice or safe. A
// grid size out of range, or a line that is off the board or drawn, gives the default shape.
// Handed is the size of the offer for a decline, and the count of boxes taken in a row for the
// kinds after it.
LineShape ShapeOf(const GameState& state, const LineRef& ref)
{
    LineShape shape;
    if (state.GridSize < 2 || state.GridSize > MaxGridSize)
        return shape;
    const BoxGraph g(state.GridSize);
    const int line = g.IndexOf(ref);
    Position p = PositionOf(g, state);
    if (line < 0 || !p.Free.Has(line))
        return shape;
    if (p.Completes(g, line) > 0) {
        shape.Kind = LineShape::Take;
        return shape;
    }
    // Saved before Draw, which may itself put boxes on offer. Read afterwards, a sacrifice on a
    // quiet board would pass for a line that leaves an offer.
    const int offered = p.Offered;
    if (offered > 0) {
        if (const int boxes = DeclinedOffer(g, p, line); boxes > 0) {
            shape.Kind = LineShape::Decline;
            shape.Handed = boxes;
            return shape;
        }
    }
    p.Draw(g, line);
    // Counts the whole run and not just the first box: a line at the end of a chain of 5 offers
    // one box at once, but hands over 5.
    const int handed = TakeInARow(g, p);
    if (offered > 0) {
        shape.Kind = LineShape::Leave;
        shape.Handed = handed;
        return shape;
    }
    shape.Kind = handed > 0 ? LineShape::Sacrifice : LineShape::Safe;
    shape.Handed = handed;
    return shape;
}

namespace {

// True when `line` opens a long chain: nothing is on offer, and the line
// gives boxes of a chain of three or more (not a loop).
bool OpensLongChain(const BoxGraph& g, const Position& p, int line)
{
    if (p.Offered > 0 || p.Completes(g, line) > 0 || !p.IsUnsafe(g, line))
        return false;
    std::vector<Component> components;
    std::array<std::int8_t, MaxBoxes> owner{};
    FindComponents(g, p, components, &owner);
    for (int box : g.Line(line).Box) {
        if (box == Ground)
            continue;
        const Component& c = components[static_cast<std::size_t>(owner[static_cast<std::size_t>(box)])];
        // The first neighbour that is a box decides, and the other is not looked at. A chain of 3
        // counts as long, one of 2 does not.
        return c.Type == Component::Chain && c.Boxes >= 3;
    }
    return false;
}

// One best line of `p` by the exact solver; -1 when none is free.
int BestLine(const BoxGraph& g, const Position& p, SearchTable& table)
{
    Searcher searcher(g, p, {}, 0, table);
    const int best = searcher.SolveExactly();
    // In the judgement's board order, so that the walk plays the line Show
    // Me would.
    std::vector<int> lines;
    p.Free.ForEach([&](int line) { lines.push_back(line); });
    std::sort(lines.begin(), lines.end(), [&](int a, int b) { return BoardOrder(g.Line(a).Ref, g.Line(b).Ref); });
    // The window reaches one to each side of `best`, just enough to tell a best line from a worse
    // one without finding how much worse it is. The first match in board order wins.
    for (int line : lines)
        if (searcher.ExactValueOf(line, best - 1, best + 1) == best)
            return line;
    return -1;
}

// After the decline `line` and the opponent's taking what it leaves on
// offer: no safe line for them, and lines still to draw.
bool OpponentMustOpenNext(const BoxGraph& g, Position p, int line)
{
    p.Draw(g, line);
    for (;;) {
        int take = -1;
        for (int b = 0; b < g.BoxCount() && take < 0; ++b)
            if (p.FreeSides[static_cast<std::size_t>(b)] == 1)
                for (int side : g.Sides(b))
                    if (p.Free.Has(side))
                        take = side;
        if (take < 0)
            break;
        p.Draw(g, take);
    }
    // False when the opponent's captures finish the board, since there is then no next string to
    // open. The callers choose the plainer wording in that case.
    return p.FreeCount > 0 && !AnySafeLine(g, p);
}

// After `line`, the opponent has an offer they can decline.
bool ShapeAfterAllowsDecline(const BoxGraph& g, Position p, int line)
{
    // Tells the two ways of giving a chain of 2 apart. Drawn at an end, one box is on offer with
    // the other behind it, and the opponent can decline by drawing the far end. Drawn between the
    // boxes, the line leaves two separate offers of one box, and neither can be declined.
    p.Draw(g, line);
    for (int b = 0; b < g.BoxCount(); ++b)
        if (p.FreeSides[static_cast<std::size_t>(b)] == 1 && ReadOffer(g, p, b).Decline >= 0)
            return true;
    return false;
}

// The sacrifices among the right lines, and the fewest boxes one hands.
struct Handouts {
    // Stays at 1000 when no best line is a sacrifice, so tests such as "hands over more than the
    // fewest" then fail.
    int FewestRight = 1000;
    // One set for each best sacrifice, kept so that JudgeLine can ask whether two lines give away
    // the same boxes or quite separate ones, which a count cannot show.
    std::vector<BoxSet> RightSets;
};

Handouts RightHandouts(const GameState& state, const Judgement& j, const BoxGraph& g, const Position& p)
{
    Handouts h;
    for (const JudgedLine& l : j.Lines) {
        if (l.Value != j.Best)
            continue;
        const LineShape s = ShapeOf(state, l.Line);
        if (s.Kind != LineShape::Sacrifice)
            continue;
        h.FewestRight = std::min(h.FewestRight, s.Handed);
        h.RightSets.push_back(HandedBoxes(g, p, g.IndexOf(l.Line)));
    }
    return h;
}

}  // namespace

// Plays `ref` and then best lines for both sides until one opens a long chain. Returns 1 when the
// player who draws `ref` opens it, -1 when the opponent does, and 0 when nobody does or the walk
// is not made: bad grid size, line not free, or more than `walkUpTo` free lines. That limit
// matters because each step solves the position exactly.
int FirstLongChainOpener(const GameState& state, const LineRef& ref, int walkUpTo)
{
    if (state.GridSize < 2 || state.GridSize > MaxGridSize)
        return 0;
    const BoxGraph g(state.GridSize);
    Position p = PositionOf(g, state);
    int line = g.IndexOf(ref);
    if (line < 0 || !p.Free.Has(line) || p.FreeCount > walkUpTo)
        return 0;
    // Sized for the first position, which has the most free lines of the walk, and kept for every
    // later step.
    SearchTable table(Searcher::DefaultTableBits(p.FreeCount, false));
    int side = 1;  // who draws `line`: +1 the player who drew the first one
    for (;;) {
        // Tested before Draw, because the chain must be seen as it stands before the line opens
        // it.
        if (OpensLongChain(g, p, line))
            return side;
        // Completing a box earns another move, so the side changes only when Draw completes none.
        if (p.Draw(g, line) == 0)
            side = -side;
        if (p.FreeCount == 0)
            return 0;
        line = BestLine(g, p, table);
        if (line < 0)
            return 0;
    }
}

// A best line gets its words from ReasonFor, with a general sentence when that has none. A worse
// line gets its cost and then, if one fits, the reason from the first branch that matches. The
// order of the branches therefore matters: narrow cases stand before the wider ones that would
// also accept them.
Verdict JudgeLine(const GameState& state, const Judgement& j, const LineRef& line)
{
    Verdict v;
    const std::optional<int> value = j.ValueOf(line);
    if (!value) {
        v.Said = {QT_TRANSLATE_NOOP("Judge", "That line is already drawn.")};
        v.Words = Filled(v.Said);
        return v;
    }
    // Both values are the mover's boxes minus the opponent's over the same remaining boxes, so
    // they have the same parity and the division is exact. Best 4 against 0 is a cost of 2: two
    // boxes changed hands.
    v.Cost = (j.Best - *value) / 2;
    v.Right = j.Best == *value;
    if (v.Right) {
        const Reason why = ReasonFor(state, j, line);
        v.Says = why.Says;
        if (why.Said.Empty())
            v.Said = {QT_TRANSLATE_NOOP("Judge", "Right: this keeps the best result.")};
        else
            v.Said = {QT_TRANSLATE_NOOP("Judge", "Right."), why.Said};
        v.Words = Filled(v.Said);
        return v;
    }
    const LineShape played = ShapeOf(state, line);
    const Survey right = SurveyRight(state, j);
    const BoxGraph g(state.GridSize);
    const Position p = PositionOf(g, state);
    const bool safeLeft = AnySafeLine(g, p);
    const Handouts handouts = RightHandouts(state, j, g, p);
    Sentence why;
    // Sets the idea, the saying and the words together so that they cannot disagree. If no branch
    // calls it, `why` stays empty and only the cost is told.
    auto say = [&](Idea idea, Saying saying, Sentence words) {
        v.Broken = idea;
        v.Says = saying;
        why = std::move(words);
    };
    if (played.Kind == LineShape::Leave && right.RightHas(LineShape::Take)) {
        say(Idea::Rules, Saying::TakeFirst, QT_TRANSLATE_NOOP("Judge", "Take the box on offer first: here that keeps the best result, and you move again."));
    } else if (played.Kind == LineShape::Take && right.RightHas(LineShape::Decline)) {
        // The decline the judge names must itself be right, and what it
        // promises must hold on the board.
        int decline = -1, size = 0;
        // RightHas above has found a decline among the best lines, so this loop finds one too and
        // `decline` is a real index when it is passed on.
        for (const JudgedLine& l : j.Lines)
            if (l.Value == j.Best && decline < 0) {
                const LineShape s = ShapeOf(state, l.Line);
                if (s.Kind == LineShape::Decline) {
                    decline = g.IndexOf(l.Line);
                    size = s.Handed;
                }
            }
        const bool next = OpponentMustOpenNext(g, p, decline);
        if (size == 4)
            say(Idea::Decline, next ? Saying::DeclineFourInstead : Saying::None,
                next ? QT_TRANSLATE_NOOP("Judge", "Taking here hands control away: decline the last four boxes, and your opponent must open the "
                       "next string.")
                     : QT_TRANSLATE_NOOP("Judge", "Decline the last four boxes instead of taking them."));
        else
            say(Idea::Decline, next ? Saying::DeclineTwoInstead : Saying::None,
                next ? QT_TRANSLATE_NOOP("Judge", "Taking here hands control away: decline the last two boxes, and your opponent must open the "
                       "next string.")
                     : QT_TRANSLATE_NOOP("Judge", "Decline the last two boxes instead of taking them."));
    } else if (played.Kind == LineShape::Decline && right.RightHas(LineShape::Take)) {
        say(Idea::Decline, Saying::TakeBeforeDeclining, QT_TRANSLATE_NOOP("Judge", "Declining now gives away more than you must: take a box first."));
    } else if (played.Kind == LineShape::Sacrifice && right.RightHas(LineShape::Safe)) {
        say(Idea::Safe, Saying::SafeWasLeft,
            Counted(played.Handed, QT_TRANSLATE_NOOP("Judge", "This gives away 1 box while a safe line was left."),
                    QT_TRANSLATE_NOOP("Judge", "This gives away %1 boxes while a safe line was left.")));
    } else if (played.Kind == LineShape::Sacrifice && played.Handed >= 3 && handouts.FewestRight <= 2) {
        // Applies even while safe lines remain, for example when 5 boxes are handed over and a
        // best sacrifice hands over 1. It stands before the general test for fewer boxes, which
        // would otherwise take such cases.
        say(Idea::Sacrifice, Saying::SmallerSacrifice,
            Counted(handouts.FewestRight, QT_TRANSLATE_NOOP("Judge", "This hands over a long string while a sacrifice of 1 box does better."),
                    QT_TRANSLATE_NOOP("Judge", "This hands over a long string while a sacrifice of %1 boxes does better.")));
    } else if (played.Kind == LineShape::Sacrifice && !safeLeft && played.Handed == 2 && played.Handed == handouts.FewestRight
               && ShapeAfterAllowsDecline(g, p, g.IndexOf(line))
               && std::any_of(handouts.RightSets.begin(), handouts.RightSets.end(),
                              [&](const BoxSet& s) { return s == HandedBoxes(g, p, g.IndexOf(line)); })) {
        // The sets are compared and not just the counts: only when a best line gives these very
        // two boxes is the choice of line within the pair what went wrong.
        say(Idea::Fewest, Saying::FromAnEnd,
            QT_TRANSLATE_NOOP("Judge", "Two boxes given from an end can be declined: give them by the line between them."));
    } else if (played.Kind == LineShape::Sacrifice && !safeLeft && played.Handed > handouts.FewestRight) {
        // Handing over 3 or more against 1 or 2 was caught above, so what arrives here is, for
        // example, 2 against 1 or 5 against 3.
        say(Idea::Fewest, Saying::FewerBoxes,
            Counted(handouts.FewestRight, QT_TRANSLATE_NOOP("Judge", "This hands over more boxes than it must: giving only 1 box does better."),
                    QT_TRANSLATE_NOOP("Judge", "This hands over more boxes than it must: giving only %1 boxes does better.")));
    } else if (played.Kind == LineShape::Safe && right.RightHas(LineShape::Sacrifice) && !right.RightHas(LineShape::Safe)) {
        say(Idea::Sacrifice, Saying::EverySafeLoses,
            Counted(handouts.FewestRight, QT_TRANSLATE_NOOP("Judge", "Every safe line does worse here than a sacrifice of 1 box."),
                    QT_TRANSLATE_NOOP("Judge", "Every safe line does worse here than a sacrifice of %1 boxes.")));
    } else if (played.Kind == LineShape::Safe && right.RightHas(LineShape::Safe)) {
        // The sentence makes two claims, and both must hold: after this line the mover opens the
        // first long chain, and after some best safe line the opponent does. The second walk is
        // made only if the first claim holds, since each is costly. A walk that is too long
        // returns 0, which leads to the general sentence.
        bool leavesYou = FirstLongChainOpener(state, line) == 1;
        if (leavesYou) {
            leavesYou = false;
            for (const JudgedLine& l : j.Lines)
                if (!leavesYou && l.Value == j.Best && ShapeOf(state, l.Line).Kind == LineShape::Safe)
                    leavesYou = FirstLongChainOpener(state, l.Line) == -1;
        }
        if (leavesYou)
            say(Idea::Chains, Saying::LeavesYouTheLongChain,
                QT_TRANSLATE_NOOP("Judge", "With best play after this safe line, you are the first to open a long chain; after the best one, "
                "your opponent is."));
        else
            say(Idea::Chains, Saying::OtherSafeLine, QT_TRANSLATE_NOOP("Judge", "Another safe line keeps a better result."));
    } else if (played.Kind == LineShape::Sacrifice && !safeLeft) {
        // Another string is meant only if some best sacrifice shares no box with this one. If they
        // all overlap, no reason is given beyond the cost.
        const BoxSet mine = HandedBoxes(g, p, g.IndexOf(line));
        if (std::any_of(handouts.RightSets.begin(), handouts.RightSets.end(),
                        [&](const BoxSet& s) { return !Overlap(s, mine); }))
            say(Idea::Endgame, Saying::OtherStringFirst, QT_TRANSLATE_NOOP("Judge", "Open another string first: the order of opening decides here."));
    }
    v.Said = {Counted(v.Cost, QT_TRANSLATE_NOOP("Judge", "Not the best: this costs 1 box with best play."),
                      QT_TRANSLATE_NOOP("Judge", "Not the best: this costs %1 boxes with best play."))};
    if (!why.Empty())
        v.Said.push_back(why);
    v.Words = Filled(v.Said);
    return v;
}

namespace {

// Any size but 4 is worded as two boxes. The sayings ending in Last are for boards where the
// opponent is not forced to open a string afterwards.
Reason DeclineReason(const BoxGraph& g, const Position& p, int line, int handed)
{
    const bool next = OpponentMustOpenNext(g, p, line);
    if (handed == 4)
        return next ? Reason{Idea::Decline, Saying::DeclineFour,
                             QT_TRANSLATE_NOOP("Judge", "Decline the last four boxes: your opponent must then open the next string.")}
                    : Reason{Idea::Decline, Saying::DeclineFourLast, QT_TRANSLATE_NOOP("Judge", "Decline the last four boxes.")};
    return next ? Reason{Idea::Decline, Saying::DeclineTwo,
                         QT_TRANSLATE_NOOP("Judge", "Decline the last two boxes: your opponent must then open the next string.")}
                : Reason{Idea::Decline, Saying::DeclineTwoLast, QT_TRANSLATE_NOOP("Judge", "Decline the last two boxes.")};
}

}  // namespace

// Returns an empty reason for a line that is not best, and also for best lines about which no
// sentence here would be true. JudgeLine then falls back on its general words.
Reason ReasonFor(const GameState& state, const Judgement& j, const LineRef& line)
{
    Reason r;
    if (!j.IsRight(line))
        return r;
    const LineShape shape = ShapeOf(state, line);
    const BoxGraph g(state.GridSize);
    const Position p = PositionOf(g, state);
    const Survey right = SurveyRight(state, j);
    switch (shape.Kind) {
    case LineShape::Take:
        // Taking is the rule's plain case only where declining was no better.
        if (!right.RightHas(LineShape::Decline))
            r = {Idea::Rules, Saying::Take, QT_TRANSLATE_NOOP("Judge", "Take the box: it costs nothing and you move again.")};
        break;
    case LineShape::Decline:
        r = DeclineReason(g, p, g.IndexOf(line), shape.Handed);
        break;
    case LineShape::Safe: {
        std::vector<LineRef> wrongSafe;
        for (const JudgedLine& l : j.Lines)
            if (l.Value != j.Best && ShapeOf(state, l.Line).Kind == LineShape::Safe)
                wrongSafe.push_back(l.Line);
        // With no worse safe line, being safe is all there is to say. The sentences below compare
        // this line with other safe ones, which needs at least one that does worse.
        if (wrongSafe.empty()) {
            r = {Idea::Safe, Saying::Safe, QT_TRANSLATE_NOOP("Judge", "A safe line: it gives nothing away.")};
            break;
        }
        // Say what the long chains do only where that is what decides:
        // after this line the opponent opens the first one, after a worse
        // safe line the mover would.
        if (FirstLongChainOpener(state, line) == -1
            && std::any_of(wrongSafe.begin(), wrongSafe.end(),
                           [&](const LineRef& w) { return FirstLongChainOpener(state, w) == 1; })) {
            r = {Idea::Chains, Saying::SafeLeavesTheLongChain,
                 QT_TRANSLATE_NOOP("Judge", "A safe line that leaves your opponent to open the first long chain, with best play on both "
                 "sides.")};
            break;
        }
        r = {Idea::Safe, Saying::BestSafe, QT_TRANSLATE_NOOP("Judge", "Of the safe lines, this one keeps the best result.")};
        break;
    }
    case LineShape::Sacrifice:
        if (AnySafeLine(g, p)) {
            // If a safe line is equally good, the sentence would be false, so the reason stays
            // empty.
            if (!right.RightHas(LineShape::Safe))
                r = {Idea::Sacrifice, Saying::SacrificeBeatsSafe,
                     Counted(shape.Handed, QT_TRANSLATE_NOOP("Judge", "A sacrifice: giving 1 box now does better than any safe line."),
                             QT_TRANSLATE_NOOP("Judge", "A sacrifice: giving %1 boxes now does better than any safe line."))};
        } else {
            // The fewest of any line on the board, not only the right ones.
            int fewest = 1000;
            // Separates two cases where the line does not hand over the fewest. If this line gives
            // 4 and a line giving 3 is worth less, the order of opening decides. If every smaller
            // handout is just as good, nothing is claimed.
            bool fewerIsWrong = false;
            for (const JudgedLine& l : j.Lines) {
                const LineShape s = ShapeOf(state, l.Line);
                if (s.Kind != LineShape::Sacrifice)
                    continue;
                fewest = std::min(fewest, s.Handed);
                if (s.Handed < shape.Handed && l.Value != j.Best)
                    fewerIsWrong = true;
            }
            if (shape.Handed == fewest)
                r = {Idea::Fewest, Saying::Fewest, QT_TRANSLATE_NOOP("Judge", "No safe line is left: this gives away the fewest boxes.")};
            else if (fewerIsWrong)
                r = {Idea::Endgame, Saying::OrderDecides,
                     QT_TRANSLATE_NOOP("Judge", "Not the smallest handout, but the best: the order of opening decides here.")};
        }
        break;
    case LineShape::Leave:
        break;
    }
    r.Words = Filled(r.Said);
    return r;
}

// Explains a line even when the board is too big to solve. With at most `exactUpTo` free lines it
// judges the position and uses ReasonFor; above that it leaves Saying::None, since nothing has
// been proved about best play. A line that is off the board or drawn gets an empty reason.
Reason ReasonForChoice(const GameState& state, const LineRef& line, int exactUpTo)
{
    Reason r;
    if (state.GridSize < 2 || state.GridSize > MaxGridSize || !IsOnBoard(state, line) || LineFlag(state, line))
        return r;
    if (LineCount(state) - DrawnLineCount(state) <= exactUpTo) {
        const std::optional<Judgement> j = JudgePosition(state);
        return j ? ReasonFor(state, *j, line) : r;
    }
    // Too big to judge exactly: say only what the board itself shows.
    const LineShape shape = ShapeOf(state, line);
    const BoxGraph g(state.GridSize);
    const Position p = PositionOf(g, state);
    switch (shape.Kind) {
    case LineShape::Take:
        r = {Idea::Rules, Saying::None, QT_TRANSLATE_NOOP("Judge", "Take the box: you move again.")};
        break;
    case LineShape::Decline:
        r = shape.Handed == 4 ? Reason{Idea::Decline, Saying::None, QT_TRANSLATE_NOOP("Judge", "Decline the last four boxes.")}
                              : Reason{Idea::Decline, Saying::None, QT_TRANSLATE_NOOP("Judge", "Decline the last two boxes.")};
        break;
    case LineShape::Safe:
        r = {Idea::Safe, Saying::None, QT_TRANSLATE_NOOP("Judge", "A safe line: it gives nothing away.")};
        break;
    case LineShape::Sacrifice: {
        // While a safe line is left, calling the sacrifice good would need an exact value, so
        // nothing is said.
        if (AnySafeLine(g, p))
            break;
        // Compares with every free line, because no judgement exists here to tell which are best.
        // The claim is about the count of boxes only, not about the result.
        int fewest = 1000;
        p.Free.ForEach([&](int other) {
            const LineShape s = ShapeOf(state, g.Line(other).Ref);
            if (s.Kind == LineShape::Sacrifice)
                fewest = std::min(fewest, s.Handed);
        });
        if (shape.Handed == fewest)
            r = {Idea::Fewest, Saying::None, QT_TRANSLATE_NOOP("Judge", "No safe line is left: this gives away the fewest boxes.")};
        break;
    }
    case LineShape::Leave:
        break;
    }
    r.Words = Filled(r.Said);
    return r;
}

// Rows and columns count from 1, and a board has one box fewer per side than its grid size. With a
// grid size of 4, a horizontal line at R 4 is the bottom side of row 3, and one at R 2 lies
// between rows 1 and 2. The numbers must be listed in the order of their marks.
Sentence LinePhrase(int gridSize, const LineRef& line)
{
    // A line inside the board is named by the two boxes it parts, so that
    // neither reading of it is wrong; a border line by its one box.
    const int boxes = gridSize - 1;
    if (line.Horizontal) {
        if (line.R == 1)
            return {QT_TRANSLATE_NOOP("Judge", "the top side of the box in row 1, column %1"), {line.C}};
        if (line.R > boxes)
            return {QT_TRANSLATE_NOOP("Judge", "the bottom side of the box in row %1, column %2"), {boxes, line.C}};
        return {QT_TRANSLATE_NOOP("Judge", "the line between rows %1 and %2 in column %3"), {line.R - 1, line.R, line.C}};
    }
    if (line.C == 1)
        return {QT_TRANSLATE_NOOP("Judge", "the left side of the box in row %1, column 1"), {line.R}};
    if (line.C > boxes)
        return {QT_TRANSLATE_NOOP("Judge", "the right side of the box in row %1, column %2"), {line.R, boxes}};
    return {QT_TRANSLATE_NOOP("Judge", "the line between columns %1 and %2 in row %3"), {line.C - 1, line.C, line.R}};
}

std::string LineInWords(int gridSize, const LineRef& line)
{
    return Filled(LinePhrase(gridSize, line));
}

std::string Filled(const Sentence& sentence)
{
    std::string out(sentence.Text);
    // Goes from the highest mark down, because "%1" is also the start of "%10" and would spoil it
    // if replaced first. Each mark is replaced wherever it occurs, so a translation may move or
    // repeat it.
    for (std::size_t k = sentence.Numbers.size(); k-- > 0;) {
        const std::string mark = "%" + std::to_string(k + 1);
        for (std::size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at))
            out.replace(at, mark.size(), std::to_string(sentence.Numbers[k]));
    }
    return out;
}

// Skips empty sentences before adding the space, so none leaves a double or leading gap.
std::string Filled(const std::vector<Sentence>& sentences)
{
    std::string out;
    for (const Sentence& s : sentences) {
        if (s.Empty())
            continue;
        if (!out.empty())
            out += ' ';
        out += Filled(s);
    }
    return out;
}

}  // namespace tessary
