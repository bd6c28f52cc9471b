// What the lessons and the judge say, checked with the exact solver: the
// long-chain rule on positions of only long chains, every caption on its
// own diagram, lessons 6 and 7 showing their idea, and every sentence the
// judge chooses, in every exercise and every shipped puzzle, holding where
// it is said.
#include <QtTest>

#include <functional>

#include "ai/boardgraph.h"
#include "ai/chains.h"
#include "ai/judge.h"
#include "ai/lessons.h"
#include "ai/puzzles.h"
#include "ai/search.h"

using namespace tessary;

namespace {

using Box = std::pair<int, int>;  // column, row

LineRef Between(const Box& a, const Box& b)
{
    if (a.second == b.second)  // side by side: the vertical line between
        return {false, std::max(a.first, b.first), a.second};
    return {true, a.first, std::max(a.second, b.second)};
}

// Rows r1..r2 of boxes as one chain winding left and right, open to the
// border at both ends.
std::vector<Box> Snake(int size, int r1, int r2)
{
    std::vector<Box> boxes;
    for (int r = r1; r <= r2; ++r)
        for (int i = 1; i < size; ++i)
            boxes.push_back({(r - r1) % 2 == 0 ? i : size - i, r});
    return boxes;
}

// Every line drawn but the chains' own: the links between their boxes and
// one border line at each end. Played from the empty board, so the player
// to move is the one the rules make it.
GameState ChainsOnly(int size, const std::vector<std::vector<Box>>& chains)
{
    std::vector<LineRef> free;
    for (const std::vector<Box>& chain : chains) {
        for (std::size_t i = 0; i + 1 < chain.size(); ++i)
            free.push_back(Between(chain[i], chain[i + 1]));
        for (const Box& end : {chain.front(), chain.back()})
            free.push_back(end.first == 1 ? LineRef{false, 1, end.second} : LineRef{false, size, end.second});
    }
    std::vector<LineRef> drawn;
    const BoxGraph g(size);
    for (int i = 0; i < g.LineCount(); ++i)
        if (std::find(free.begin(), free.end(), g.Line(i).Ref) == free.end())
            drawn.push_back(g.Line(i).Ref);
    return *PuzzleState(size, drawn);
}

std::vector<Component> ComponentsOf(const GameState& s)
{
    const BoxGraph g(s.GridSize);
    std::vector<Component> out;
    FindComponents(g, PositionOf(g, s), out);
    return out;
}

int SafeLineCount(const GameState& s)
{
    const std::optional<Judgement> j = JudgePosition(s);
    int n = 0;
    for (const JudgedLine& l : j ? j->Lines : std::vector<JudgedLine>{})
        n += ShapeOf(s, l.Line).Kind == LineShape::Safe ? 1 : 0;
    return n;
}

bool AnyShape(const GameState& s, const Judgement& j, bool right, const std::function<bool(const LineShape&)>& f)
{
    for (const JudgedLine& l : j.Lines)
        if ((l.Value == j.Best) == right && f(ShapeOf(s, l.Line)))
            return true;
    return false;
}

bool NothingSafeButSomethingLeft(const GameState& s)
{
    return DrawnLineCount(s) < LineCount(s) && SafeLineCount(s) == 0;
}

// Along the solver's first best line at every turn after `line`: +1 when
// the player who draws `line` is the first to open a long chain, -1 the
// other, 0 nobody.
int Opener(GameState s, LineRef line)
{
    const int mover = s.CurrentPlayer;
    for (;;) {
        const BoxGraph g(s.GridSize);
        const Position p = PositionOf(g, s);
        if (p.Offered == 0 && ShapeOf(s, line).Kind == LineShape::Sacrifice) {
            std::vector<Component> components;
            std::array<std::int8_t, MaxBoxes> owner{};
            FindComponents(g, p, components, &owner);
            const GraphLine& gl = g.Line(g.IndexOf(line));
            const int box = gl.Box[0] != Ground ? gl.Box[0] : gl.Box[1];
            const Component& c = components[static_cast<std::size_t>(owner[static_cast<std::size_t>(box)])];
            if (c.Type == Component::Chain && c.Boxes >= 3)
                return s.CurrentPlayer == mover ? 1 : -1;
        }
        PlayLine(s, line);
        if (DrawnLineCount(s) >= LineCount(s))
            return 0;
        line = JudgePosition(s)->RightLines().front();
    }
}

// Whether what `says` claims holds for `line` in `s`, by the solver.
bool ClaimHolds(const GameState& s, const Judgement& j, const LineRef& line, Saying says, std::string& why)
{
    const LineShape shape = ShapeOf(s, line);
    const bool noSafe = SafeLineCount(s) == 0;
    auto right = [&](auto f) { return AnyShape(s, j, true, f); };
    auto wrong = [&](auto f) { return AnyShape(s, j, false, f); };
    auto isSafe = [](const LineShape& x) { return x.Kind == LineShape::Safe; };
    auto isTake = [](const LineShape& x) { return x.Kind == LineShape::Take; };
    auto isSacrifice = [](const LineShape& x) { return x.Kind == LineShape::Sacrifice; };
    auto declineLeavesNoSafe = [&](const LineRef& decline) {
        GameState t = s;
        PlayLine(t, decline);
        // the opponent takes what is on offer
        for (bool took = true; took;) {
            took = false;
            const std::optional<Judgement> k = JudgePosition(t);
            for (const JudgedLine& l : k ? k->Lines : std::vector<JudgedLine>{})
                if (!took && ShapeOf(t, l.Line).Kind == LineShape::Take) {
                    PlayLine(t, l.Line);
                    took = true;
                }
        }
        return NothingSafeButSomethingLeft(t);
    };
    auto rightDecline = [&](int boxes, bool promise) {
        for (const JudgedLine& l : j.Lines) {
            const LineShape x = ShapeOf(s, l.Line);
            if (l.Value == j.Best && x.Kind == LineShape::Decline && x.Handed == boxes
                && (!promise || declineLeavesNoSafe(l.Line)))
                return true;
        }
        return false;
    };
    switch (says) {
    case Saying::None:
        return true;
    case Saying::TakeFirst:
    case Saying::TakeBeforeDeclining:
        why = "a taking line is best";
        return right(isTake);
    case Saying::DeclineTwoInstead:
        why = "a decline of two is best and leaves the opponent no safe line";
        return rightDecline(2, true);
    case Saying::DeclineFourInstead:
        why = "a decline of four is best and leaves the opponent no safe line";
        return rightDecline(4, true);
    case Saying::SafeWasLeft:
        why = "a safe line is best";
        return right(isSafe);
    case Saying::SmallerSacrifice:
        why = "a sacrifice of one or two is best";
        return right([](const LineShape& x) { return x.Kind == LineShape::Sacrifice && x.Handed <= 2; });
    case Saying::FewerBoxes:
        why = "no safe line, and a best line hands fewer";
        return noSafe && right([&](const LineShape& x) { return isSacrifice(x) && x.Handed < shape.Handed; });
    case Saying::EverySafeLoses:
        why = "no safe line is best, a sacrifice is";
        return !right(isSafe) && right(isSacrifice) && !noSafe;
    case Saying::LeavesYouTheLongChain: {
        why = "after it the mover opens the first long chain, after a best safe line the opponent";
        if (Opener(s, line) != 1)
            return false;
        for (const JudgedLine& l : j.Lines)
            if (l.Value == j.Best && isSafe(ShapeOf(s, l.Line)) && Opener(s, l.Line) == -1)
                return true;
        return false;
    }
    case Saying::OtherSafeLine:
        why = "another safe line is best";
        return right(isSafe);
    case Saying::FromAnEnd: {
        why = "a best line hands two, and after this one the opponent's best replies include a decline";
        GameState t = s;
        PlayLine(t, line);
        const std::optional<Judgement> k = JudgePosition(t);
        return right([](const LineShape& x) { return x.Kind == LineShape::Sacrifice && x.Handed == 2; }) && k
            && AnyShape(t, *k, true, [](const LineShape& x) { return x.Kind == LineShape::Decline; });
    }
    case Saying::OtherStringFirst:
        why = "no safe line, and a sacrifice is best";
        return noSafe && right(isSacrifice);
    case Saying::Take:
        why = "taking is best and no decline is";
        return isTake(shape) && !right([](const LineShape& x) { return x.Kind == LineShape::Decline; });
    case Saying::DeclineTwo:
    case Saying::DeclineFour:
        why = "a decline that leaves the opponent no safe line";
        return shape.Kind == LineShape::Decline && declineLeavesNoSafe(line);
    case Saying::DeclineTwoLast:
    case Saying::DeclineFourLast:
        why = "a decline";
        return shape.Kind == LineShape::Decline;
    case Saying::Safe:
        why = "safe, and every safe line is best";
        return isSafe(shape) && !wrong(isSafe);
    case Saying::BestSafe:
        why = "safe, and some safe line is not best";
        return isSafe(shape) && wrong(isSafe);
    case Saying::SafeLeavesTheLongChain: {
        why = "after it the opponent opens the first long chain, after a worse safe line the mover";
        if (!isSafe(shape) || Opener(s, line) != -1)
            return false;
        for (const JudgedLine& l : j.Lines)
            if (l.Value != j.Best && isSafe(ShapeOf(s, l.Line)) && Opener(s, l.Line) == 1)
                return true;
        return false;
    }
    case Saying::SacrificeBeatsSafe:
        why = "safe lines are left and none is best";
        return !noSafe && !right(isSafe) && isSacrifice(shape);
    case Saying::Fewest:
        why = "no safe line, and no line hands fewer";
        return noSafe && !AnyShape(s, j, true, [&](const LineShape& x) { return isSacrifice(x) && x.Handed < shape.Handed; })
            && !AnyShape(s, j, false, [&](const LineShape& x) { return isSacrifice(x) && x.Handed < shape.Handed; });
    case Saying::OrderDecides:
        why = "no safe line, and a line that hands fewer is not best";
        return noSafe && wrong([&](const LineShape& x) { return isSacrifice(x) && x.Handed < shape.Handed; });
    }
    return false;
}

// Every free line's verdict in `s` holds: the cost is half the margin
// lost, and the sentence's claim is the solver's.
void CheckEverySentence(const GameState& s, const std::string& where)
{
    const std::optional<Judgement> j = JudgePosition(s);
    QVERIFY2(j, where.c_str());
    int remaining = 0;
    for (int c = 1; c < s.GridSize; ++c)
        for (int r = 1; r < s.GridSize; ++r)
            remaining += s.BoxOwned(c, r) ? 0 : 1;
    for (const JudgedLine& l : j->Lines) {
        const Verdict v = JudgeLine(s, *j, l.Line);
        const std::string at = where + ", " + LineText(l.Line) + ": " + v.Words;
        QVERIFY2(2 * v.Cost == j->Best - l.Value, at.c_str());
        QVERIFY2(v.Cost <= remaining, at.c_str());
        std::string why;
        if (!ClaimHolds(s, *j, l.Line, v.Says, why))
            QFAIL(qPrintable(QString::fromStdString(at + " (claims: " + why + ")")));
    }
}

}  // namespace

class TestTeaching : public QObject {
    Q_OBJECT
private slots:
    // Positions of only long chains: the player to move loses, and the
    // first player wins exactly when dots and chains add up to an even
    // number, as lesson 5 says.
    void LongChainRule_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("chains");
        for (int size : {4, 5, 6})
            for (int chains : {1, 2, 3})
                QTest::addRow("%dx%d dots, %d chains", size, size, chains) << size << chains;
    }
    void LongChainRule()
    {
        QFETCH(int, size);
        QFETCH(int, chains);
        const int rows = size - 1;
        std::vector<std::vector<Box>> paths;
        if (chains == 1)
            paths = {Snake(size, 1, rows)};
        else if (chains == 2)
            paths = {Snake(size, 1, 1 + rows / 3), Snake(size, 2 + rows / 3, rows)};
        else
            paths = {Snake(size, 1, 1), Snake(size, 2, 2), Snake(size, 3, rows)};
        const GameState s = ChainsOnly(size, paths);
        const std::vector<Component> components = ComponentsOf(s);
        QCOMPARE(static_cast<int>(components.size()), chains);
        for (const Component& c : components)
            QVERIFY(c.Type == Component::Chain && c.Boxes >= 3);
        const BoxGraph g(size);
        Searcher searcher(g, PositionOf(g, s), {}, 0);
        const int value = searcher.SolveExactly();
        QVERIFY2(value < 0, "the player to move loses");
        const bool firstToMove = s.CurrentPlayer == PuzzleState(size, {})->CurrentPlayer;
        const bool firstWins = (size * size + chains) % 2 == 0;
        QCOMPARE(firstToMove, !firstWins);
    }

    // Every lesson board is drawn as the reader reads it: no mark where no
    // line can be.
    void BoardTextsAreWellFormed()
    {
        auto check = [](const std::vector<std::string>& rows, const std::string& where) {
            if (rows.empty())
                return;
            const std::size_t width = rows.size();  // 2n - 1 rows of 2n - 1 characters
            for (std::size_t i = 0; i < rows.size(); ++i) {
                QVERIFY2(rows[i].size() == width, where.c_str());
                for (std::size_t k = 0; k < width; ++k) {
                    const char ch = rows[i][k];
                    const char mark = i % 2 == 0 ? (k % 2 == 0 ? '+' : '-') : (k % 2 == 0 ? '|' : ' ');
                    QVERIFY2(ch == mark || (ch == ' ' && mark != '+'), (where + ": row " + std::to_string(i)).c_str());
                }
            }
        };
        for (const Lesson& l : Lessons()) {
            for (const Diagram& d : l.Diagrams)
                check(d.Rows, l.Title + ": " + d.Caption);
            for (const Exercise& e : l.Exercises)
                check(e.Rows, l.Title + ": " + e.Prompt);
        }
    }

    // Each caption's claim on its own diagram, and each prompt's on its
    // exercise.
    void CaptionsHold()
    {
        const std::vector<Lesson>& ls = Lessons();
        auto diagram = [&](int lesson, int index) { return DiagramState(ls[lesson].Diagrams[index]); };
        auto exercise = [&](int lesson, int index) { return ExerciseState(ls[lesson].Exercises[index]); };
        auto value = [](const GameState& s, const char* line) { return *JudgePosition(s)->ValueOf(*ParseLineText(line)); };
        auto everyRight = [](const GameState& s, decltype(LineShape::Kind) kind) {
            const std::optional<Judgement> j = JudgePosition(s);
            for (const LineRef& l : j->RightLines())
                if (ShapeOf(s, l).Kind != kind)
                    return false;
            return true;
        };
        // 1: the box with three sides is taken by the best line.
        QVERIFY(JudgePosition(diagram(0, 0))->IsRight(*ParseLineText("h 1 2")));
        // 2: the box with two sides drawn makes exactly its two free sides unsafe.
        {
            const GameState s = diagram(1, 0);
            QCOMPARE(DrawnSides(s, 1, 1), 2);
            QCOMPARE(SafeLineCount(s), LineCount(s) - DrawnLineCount(s) - 2);
            QCOMPARE(ShapeOf(s, *ParseLineText("h 1 2")).Kind, LineShape::Sacrifice);
            QCOMPARE(ShapeOf(s, *ParseLineText("v 2 1")).Kind, LineShape::Sacrifice);
        }
        // 2: eight safe lines, and after any one of them five or three.
        {
            const GameState s = diagram(1, 1);
            QCOMPARE(SafeLineCount(s), 8);
            const std::optional<Judgement> j = JudgePosition(s);
            for (const JudgedLine& l : j->Lines) {
                GameState t = s;
                PlayLine(t, l.Line);
                const int left = SafeLineCount(t);
                QVERIFY2(left == 5 || left == 3, LineText(l.Line).c_str());
            }
        }
        // 2: the exercises ask for the best safe line, and other safe lines are not.
        for (int e : {0, 1, 2}) {
            const GameState s = exercise(1, e);
            QVERIFY(everyRight(s, LineShape::Safe));
            QVERIFY(SafeLineCount(s) > static_cast<int>(JudgePosition(s)->RightLines().size()));
        }
        QVERIFY(SafeLineCount(exercise(1, 2)) < LineCount(exercise(1, 2)) - DrawnLineCount(exercise(1, 2)));
        // 3: a loop of four and a chain of three: the loop gives the mover 3 of 7, the chain 2.
        {
            const GameState s = diagram(2, 1);
            std::vector<Component> c = ComponentsOf(s);
            QCOMPARE(c.size(), std::size_t{2});
            QVERIFY(AnyComponent(c, Component::Loop, 4) && AnyComponent(c, Component::Chain, 3));
            QCOMPARE((7 + value(s, "h 1 2")) / 2, 3);
            QCOMPARE((7 + value(s, "h 3 2")) / 2, 2);
        }
        // 4: the prompts name the shape of the right line.
        QVERIFY(everyRight(exercise(3, 0), LineShape::Decline));
        QVERIFY(everyRight(exercise(3, 1), LineShape::Take));
        QVERIFY(everyRight(exercise(3, 2), LineShape::Decline));
        // 5: 4 x 4 dots, one chain of nine, first player to move: every line loses all nine.
        {
            const GameState s = diagram(4, 0);
            const std::vector<Component> c = ComponentsOf(s);
            QVERIFY(c.size() == 1 && c[0].Type == Component::Chain && c[0].Boxes == 9);
            QCOMPARE(DrawnLineCount(s) % 2, 0);
            const std::optional<Judgement> j = JudgePosition(s);
            for (const JudgedLine& l : j->Lines)
                QCOMPARE(l.Value, -9);
        }
        // 5: the right safe line leaves the opponent to open the first long chain, and wins.
        for (int e : {0, 1, 2}) {
            const GameState s = exercise(4, e);
            const std::optional<Judgement> j = JudgePosition(s);
            QVERIFY(j->Best > 0);
            for (const LineRef& l : j->RightLines()) {
                QCOMPARE(ShapeOf(s, l).Kind, LineShape::Safe);
                QCOMPARE(Opener(s, l), -1);
            }
        }
        // 7: the diagram holds a loop of four, a chain of nine and one of three, no safe line.
        {
            const GameState s = diagram(6, 0);
            const std::vector<Component> c = ComponentsOf(s);
            QCOMPARE(SafeLineCount(s), 0);
            QVERIFY(c.size() == 3 && AnyComponent(c, Component::Loop, 4) && AnyComponent(c, Component::Chain, 9)
                    && AnyComponent(c, Component::Chain, 3));
        }
    }

    // Lesson 6: every safe line loses and leaves the mover to open the
    // first long chain; every best line is a sacrifice of one or two that
    // wins and leaves it to the opponent. The diagram is the first one.
    void SacrificeLessonShowsItsIdea()
    {
        const Lesson& l = Lessons()[5];
        std::vector<GameState> positions{DiagramState(l.Diagrams[0])};
        for (const Exercise& e : l.Exercises)
            positions.push_back(ExerciseState(e));
        for (const GameState& s : positions) {
            const std::optional<Judgement> j = JudgePosition(s);
            QVERIFY(j->Best > 0);
            QVERIFY(SafeLineCount(s) >= 2);
            for (const JudgedLine& line : j->Lines) {
                const LineShape shape = ShapeOf(s, line.Line);
                if (shape.Kind == LineShape::Safe) {
                    QVERIFY2(line.Value < 0, LineText(line.Line).c_str());
                    QCOMPARE(Opener(s, line.Line), 1);
                }
                if (line.Value == j->Best) {
                    QCOMPARE(shape.Kind, LineShape::Sacrifice);
                    QVERIFY(shape.Handed <= 2);
                    QCOMPARE(Opener(s, line.Line), -1);
                }
            }
        }
        QCOMPARE(SafeLineCount(positions[0]), 6);
    }

    // Lesson 7: the loop goes first against a long chain; declining the loop
    // is the only best line where control pays, and loses where it does not.
    void EndgameLessonShowsItsIdea()
    {
        const Lesson& l = Lessons()[6];
        {
            const GameState s = ExerciseState(l.Exercises[0]);
            const std::vector<Component> c = ComponentsOf(s);
            QVERIFY(AnyComponent(c, Component::Loop, 4) && AnyComponent(c, Component::Chain, 12));
            const std::optional<Judgement> j = JudgePosition(s);
            std::array<std::int8_t, MaxBoxes> owner{};
            std::vector<Component> comps;
            const BoxGraph g(s.GridSize);
            FindComponents(g, PositionOf(g, s), comps, &owner);
            for (const JudgedLine& line : j->Lines) {
                const GraphLine& gl = g.Line(g.IndexOf(line.Line));
                const int box = gl.Box[0] != Ground ? gl.Box[0] : gl.Box[1];
                const bool loop = comps[static_cast<std::size_t>(owner[static_cast<std::size_t>(box)])].Type == Component::Loop;
                QCOMPARE(line.Value == j->Best, loop);
            }
        }
        for (int e : {1, 2}) {
            const GameState s = ExerciseState(l.Exercises[e]);
            const std::optional<Judgement> j = JudgePosition(s);
            bool declineSeen = false;
            for (const JudgedLine& line : j->Lines) {
                const LineShape shape = ShapeOf(s, line.Line);
                if (shape.Kind == LineShape::Decline) {
                    declineSeen = true;
                    QCOMPARE(shape.Handed, 4);
                    QCOMPARE(line.Value == j->Best, e == 1);
                }
                if (line.Value == j->Best)
                    QCOMPARE(shape.Kind, e == 1 ? LineShape::Decline : LineShape::Take);
            }
            QVERIFY(declineSeen);
        }
    }

    // Every sentence the judge chooses for any line of any exercise holds.
    void SentencesHoldInExercises()
    {
        for (const Lesson& l : Lessons())
            for (const Exercise& e : l.Exercises)
                CheckEverySentence(ExerciseState(e), l.Title + ": " + e.Prompt);
    }

    // ... and of every shipped puzzle.
    void SentencesHoldInPuzzles()
    {
        const PuzzleSet set = LoadPuzzles(ShippedPuzzleText());
        QVERIFY(!set.Puzzles.empty());
        for (const Puzzle& p : set.Puzzles)
            CheckEverySentence(*PuzzleState(p.Size, p.Played), p.Id);
    }

    // Show Me names a line in words.
    void LinesInWords_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("words");
        QTest::newRow("top border") << "h 2 1" << "the top side of the box in row 1, column 2";
        QTest::newRow("between rows") << "h 1 2" << "the line between rows 1 and 2 in column 1";
        QTest::newRow("bottom border") << "h 3 4" << "the bottom side of the box in row 3, column 3";
        QTest::newRow("left border") << "v 1 2" << "the left side of the box in row 2, column 1";
        QTest::newRow("between columns") << "v 2 1" << "the line between columns 1 and 2 in row 1";
        QTest::newRow("right border") << "v 4 3" << "the right side of the box in row 3, column 3";
    }
    void LinesInWords()
    {
        QFETCH(QString, line);
        QFETCH(QString, words);
        QCOMPARE(QString::fromStdString(LineInWords(4, *ParseLineText(line.toStdString()))), words);
    }

private:
    static bool AnyComponent(const std::vector<Component>& c, Component::Kind kind, int boxes)
    {
        return std::any_of(c.begin(), c.end(), [&](const Component& x) { return x.Type == kind && x.Boxes == boxes; });
    }
};

QTEST_APPLESS_MAIN(TestTeaching)
#include "test_teaching.moc"
