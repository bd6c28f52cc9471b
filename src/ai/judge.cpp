#include "ai/judge.h"

#include <algorithm>
#include <array>

#include "ai/boardgraph.h"
#include "ai/chains.h"
#include "ai/search.h"

namespace tessary {

namespace {

struct IdeaRow {
    Idea Id;
    std::string_view Name;
    std::string_view Title;
};
constexpr std::array<IdeaRow, 8> IdeaRows{{
    {Idea::None, "none", "Other"},
    {Idea::Rules, "rules", "The rules and the extra move"},
    {Idea::Safe, "safe", "Safe lines"},
    {Idea::Fewest, "fewest", "Handing over the fewest"},
    {Idea::Decline, "decline", "Declining the last two"},
    {Idea::Chains, "chains", "The long-chain rule"},
    {Idea::Sacrifice, "sacrifice", "Sacrifices"},
    {Idea::Endgame, "endgame", "Chains and loops"},
}};

std::string Boxes(int n)
{
    return n == 1 ? std::string("1 box") : std::to_string(n) + " boxes";
}

std::string Few(int n)
{
    static constexpr std::array<std::string_view, 3> words{"none", "one", "two"};
    return n >= 0 && n < 3 ? std::string(words[static_cast<std::size_t>(n)]) : std::to_string(n);
}

// Boxes the player to move can take in a row from `p` (every box on offer
// and what each capture opens behind it).
int TakeInARow(const BoxGraph& g, Position p)
{
    int taken = 0;
    for (;;) {
        int line = -1;
        for (int b = 0; b < g.BoxCount() && line < 0; ++b)
            if (p.FreeSides[static_cast<std::size_t>(b)] == 1)
                for (int side : g.Sides(b))
                    if (p.Free.Has(side))
                        line = side;
        if (line < 0)
            return taken;
        taken += p.Draw(g, line);
    }
}

bool AnySafeLine(const BoxGraph& g, const Position& p)
{
    bool any = false;
    p.Free.ForEach([&](int line) {
        if (!any && p.Completes(g, line) == 0 && !p.IsUnsafe(g, line))
            any = true;
    });
    return any;
}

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

int Judgement::Cost(const LineRef& line) const
{
    const std::optional<int> v = ValueOf(line);
    return v ? Best - *v : 0;
}

std::vector<LineRef> Judgement::RightLines() const
{
    std::vector<LineRef> right;
    for (const JudgedLine& l : Lines)
        if (l.Value == Best)
            right.push_back(l.Line);
    return right;
}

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
            if (v > lower || lower == -Unbounded) {
                j.Lines.push_back({g.Line(line).Ref, v});
                return;
            }
            upper = v + 1;
            width *= 2;
        }
    });
    std::sort(j.Lines.begin(), j.Lines.end(), [](const JudgedLine& a, const JudgedLine& b) {
        if (a.Line.Horizontal != b.Line.Horizontal)
            return a.Line.Horizontal;
        return a.Line.C != b.Line.C ? a.Line.C < b.Line.C : a.Line.R < b.Line.R;
    });
    return j;
}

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
    const int offered = p.Offered;
    if (offered > 0) {
        if (const int boxes = DeclinedOffer(g, p, line); boxes > 0) {
            shape.Kind = LineShape::Decline;
            shape.Handed = boxes;
            return shape;
        }
    }
    p.Draw(g, line);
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

Verdict JudgeLine(const GameState& state, const Judgement& j, const LineRef& line)
{
    Verdict v;
    const std::optional<int> value = j.ValueOf(line);
    if (!value) {
        v.Words = "That line is already drawn.";
        return v;
    }
    v.Cost = j.Best - *value;
    v.Right = v.Cost == 0;
    if (v.Right) {
        const Reason why = ReasonFor(state, j, line);
        v.Words = why.Words.empty() ? "Right: this keeps the best result." : "Right. " + why.Words;
        return v;
    }
    const LineShape played = ShapeOf(state, line);
    const Survey right = SurveyRight(state, j);
    const BoxGraph g(state.GridSize);
    const bool safeLeft = AnySafeLine(g, PositionOf(g, state));
    std::string why;
    if (played.Kind == LineShape::Leave && right.RightHas(LineShape::Take)) {
        v.Broken = Idea::Rules;
        why = "Take the box on offer first: it costs nothing and you move again.";
    } else if (played.Kind == LineShape::Take && right.RightHas(LineShape::Decline)) {
        v.Broken = Idea::Decline;
        const bool loop = std::any_of(right.Right.begin(), right.Right.end(),
                                      [](const LineShape& s) { return s.Kind == LineShape::Decline && s.Handed == 4; });
        why = loop ? "Taking every box hands control away: decline the last four and your opponent must open the next group."
                   : "Taking every box hands control away: decline the last two and your opponent must open the next chain.";
    } else if (played.Kind == LineShape::Decline && right.RightHas(LineShape::Take)) {
        v.Broken = Idea::Decline;
        why = "Declining here gives boxes away for nothing: take them all.";
    } else if (played.Kind == LineShape::Sacrifice && right.RightHas(LineShape::Safe)) {
        v.Broken = Idea::Safe;
        why = "This gives away " + Boxes(played.Handed) + " while a safe line was left.";
    } else if (played.Kind == LineShape::Sacrifice && played.Handed >= 3 && right.FewestHanded() <= 2) {
        v.Broken = Idea::Sacrifice;
        why = "This hands over a long chain while you could still sacrifice " + Few(right.FewestHanded()) + ".";
    } else if (played.Kind == LineShape::Sacrifice && !safeLeft && played.Handed > right.FewestHanded()) {
        v.Broken = Idea::Fewest;
        why = "This hands over " + Boxes(played.Handed) + " while you could give only " + Few(right.FewestHanded())
            + ".";
    } else if (played.Kind == LineShape::Safe && right.RightHas(LineShape::Sacrifice)) {
        v.Broken = Idea::Sacrifice;
        why = "A safe line loses here: a sacrifice now puts the count of long chains in your favour.";
    } else if (played.Kind == LineShape::Safe && right.RightHas(LineShape::Safe)) {
        v.Broken = Idea::Chains;
        why = "This safe line leaves the count of long chains in your opponent's favour.";
    } else if (played.Kind == LineShape::Sacrifice && !safeLeft) {
        v.Broken = Idea::Endgame;
        why = "The order of opening matters here: this one lets your opponent keep control where it pays them.";
    }
    v.Words = "Not the best: this costs " + Boxes(v.Cost) + " with best play." + (why.empty() ? "" : " " + why);
    return v;
}

Reason ReasonFor(const GameState& state, const Judgement& j, const LineRef& line)
{
    Reason r;
    if (!j.IsRight(line))
        return r;
    const LineShape shape = ShapeOf(state, line);
    const BoxGraph g(state.GridSize);
    const Position p = PositionOf(g, state);
    switch (shape.Kind) {
    case LineShape::Take: {
        // Taking is the rule's plain case only where declining was no better.
        const Survey right = SurveyRight(state, j);
        r.About = right.RightHas(LineShape::Decline) ? Idea::None : Idea::Rules;
        if (r.About == Idea::Rules)
            r.Words = "Take the box: it costs nothing and you move again.";
        break;
    }
    case LineShape::Decline:
        r.About = Idea::Decline;
        r.Words = shape.Handed == 4 ? "Decline the last four boxes: your opponent must open the next group."
                                    : "Decline the last two boxes: your opponent must open the next chain.";
        break;
    case LineShape::Safe:
        r.About = Idea::Safe;
        r.Words = "A safe line: it gives nothing away.";
        break;
    case LineShape::Sacrifice:
        if (AnySafeLine(g, p)) {
            r.About = Idea::Sacrifice;
            r.Words = "A sacrifice: giving " + Boxes(shape.Handed)
                + " now puts the count of long chains in your favour.";
        } else {
            // The fewest of any line on the board, not only the right ones.
            int fewest = 1000;
            for (const JudgedLine& l : j.Lines) {
                const LineShape s = ShapeOf(state, l.Line);
                if (s.Kind == LineShape::Sacrifice)
                    fewest = std::min(fewest, s.Handed);
            }
            if (shape.Handed == fewest) {
                r.About = Idea::Fewest;
                r.Words = "No safe line is left: this gives away the fewest boxes.";
            } else {
                r.About = Idea::Endgame;
                r.Words = "Open this group now: what it costs is won back by keeping control.";
            }
        }
        break;
    case LineShape::Leave:
        break;
    }
    return r;
}

Reason ReasonForChoice(const GameState& state, const LineRef& line, int exactUpTo)
{
    Reason r;
    if (state.GridSize < 2 || state.GridSize > MaxGridSize || !IsOnBoard(state, line) || LineFlag(state, line))
        return r;
    if (LineCount(state) - DrawnLineCount(state) <= exactUpTo) {
        const std::optional<Judgement> j = JudgePosition(state);
        return j ? ReasonFor(state, *j, line) : r;
    }
    const LineShape shape = ShapeOf(state, line);
    const BoxGraph g(state.GridSize);
    const Position p = PositionOf(g, state);
    switch (shape.Kind) {
    case LineShape::Take:
        r = {Idea::Rules, "Take the box: it costs nothing and you move again."};
        break;
    case LineShape::Decline:
        r = {Idea::Decline, shape.Handed == 4 ? "Decline the last four boxes: your opponent must open the next group."
                                              : "Decline the last two boxes: your opponent must open the next chain."};
        break;
    case LineShape::Safe:
        r = {Idea::Safe, "A safe line: it gives nothing away."};
        break;
    case LineShape::Sacrifice: {
        if (AnySafeLine(g, p)) {
            r = {Idea::Sacrifice, "A sacrifice: giving " + Boxes(shape.Handed)
                                      + " now puts the count of long chains in your favour."};
            break;
        }
        int fewest = 1000;
        p.Free.ForEach([&](int other) {
            const LineShape s = ShapeOf(state, g.Line(other).Ref);
            if (s.Kind == LineShape::Sacrifice)
                fewest = std::min(fewest, s.Handed);
        });
        if (shape.Handed == fewest)
            r = {Idea::Fewest, "No safe line is left: this gives away the fewest boxes."};
        break;
    }
    case LineShape::Leave:
        break;
    }
    return r;
}

}  // namespace tessary
