// The review's analysis: every free line's value against the independent
// brute-force solver (every line, not only the best), exact and estimated
// answers told apart, cancellation, and the mistakes of a fixture game.
#include <QtTest>

#include <atomic>
#include <memory>

#include "ai/analysis.h"

Q_DECLARE_METATYPE(std::vector<std::string>)
#include "boards.h"
#include "bruteforce.h"

using namespace tessary;
using namespace tessary::test;

namespace {
// Every free line of `s` with the brute force's value, in board order.
void CompareWithBruteForce(const GameState& s)
{
    const std::optional<PositionAnalysis> a = AnalysePosition(s, {});
    QVERIFY(a.has_value());
    QVERIFY(a->Exact);
    BruteForce brute(s);
    QCOMPARE(static_cast<int>(a->Lines.size()), brute.FreeCount());
    int best = -1000;
    for (const LineValue& v : a->Lines) {
        QVERIFY2(IsOnBoard(s, v.Line) && !LineFlag(s, v.Line), "a line that is not free");
        const int expected = brute.ValueAfter(v.Line);
        if (v.Value != expected)
            QFAIL(qPrintable(QStringLiteral("%1 %2 %3: %4, brute force %5")
                                 .arg(v.Line.Horizontal ? "h" : "v")
                                 .arg(v.Line.C)
                                 .arg(v.Line.R)
                                 .arg(v.Value)
                                 .arg(expected)));
        QVERIFY(v.Exact);
        best = std::max(best, expected);
    }
    QCOMPARE(a->Best, best);
    QCOMPARE(a->Best, brute.Value());
}

// A game of fixed lines on a fresh board.
GameState Played(int n, const std::vector<LineRef>& lines)
{
    GameState s;
    s.GridSize = static_cast<std::int16_t>(n);
    s.BoxesPerSide = static_cast<std::int16_t>(n - 1);
    ClearBoard(s);
    StartFirstTurnState(s);
    for (const LineRef& line : lines)
        PlayLine(s, line);
    return s;
}
}  // namespace

class TestAnalysis : public QObject {
    Q_OBJECT
private slots:
    void smallBoardsEveryLine_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("free");
        QTest::newRow("2x2 empty") << 2 << 0u << 4;
        QTest::newRow("3x3 empty") << 3 << 0u << 12;
        QTest::newRow("4x4 18 free") << 4 << 3u << 18;
        QTest::newRow("4x4 14 free") << 4 << 9u << 14;
        QTest::newRow("5x5 20 free a") << 5 << 1u << 20;
        QTest::newRow("5x5 20 free b") << 5 << 7u << 20;
        QTest::newRow("6x6 18 free") << 6 << 2u << 18;
        QTest::newRow("6x6 22 free") << 6 << 5u << 22;
        QTest::newRow("6x6 12 free") << 6 << 11u << 12;
    }
    void smallBoardsEveryLine()
    {
        QFETCH(int, size);
        QFETCH(unsigned, seed);
        QFETCH(int, free);
        CompareWithBruteForce(SampledPosition(size, seed, free));
    }

    // Loony endgames: no safe line left, every line a sacrifice or a take.
    void endgamesEveryLine()
    {
        for (unsigned seed = 0; seed < 6; ++seed) {
            const GameState s = SafeLinesUntilNone(5, seed);
            if (FreeLines(s) <= 24)
                CompareWithBruteForce(s);
        }
    }

    // Boxes on offer: the take is counted in the line's value.
    void offeredBoxCountsForTheTaker()
    {
        const GameState s = BoardFromText({
            "+-+-+",
            "| | |",
            "+-+ +",
            "     ",
            "+-+-+",
        });
        CompareWithBruteForce(s);
    }

    void noFreeLineNoAnswer()
    {
        GameState s = Played(2, {{true, 1, 1}, {true, 1, 2}, {false, 1, 1}, {false, 2, 1}});
        QVERIFY(!AnalysePosition(s, {}).has_value());
        const std::optional<PositionValue> v = ValuePosition(s, {});
        QVERIFY(v && v->Exact && v->Value == 0);
    }

    // A clock past its deadline gives estimates, each line still once.
    void deadlinePassedGivesEstimates()
    {
        const GameState s = SampledPosition(8, 4, 100);
        auto now = std::make_shared<double>(0);
        AnalysisBudget budget;
        budget.NowMs = [now] { return *now += 1000; };
        budget.DeadlineMs = 1;
        const std::optional<PositionAnalysis> a = AnalysePosition(s, budget);
        QVERIFY(a.has_value());
        QVERIFY(!a->Exact);
        QCOMPARE(static_cast<int>(a->Lines.size()), 100);
        for (std::size_t i = 1; i < a->Lines.size(); ++i)
            QVERIFY(!(a->Lines[i].Line == a->Lines[i - 1].Line));
    }

    // Every estimate of the plot is the mean of two neighbouring search
    // depths (so it comes from depth 2 or deeper), so that it does not lean
    // to the side that moves at one depth's horizon; exact values carry no
    // depth. A clock that advances on every reading gives each position its
    // own reach, as a real clock does.
    void estimatesAreMeansOfTwoDepths_data()
    {
        QTest::addColumn<int>("steps");
        QTest::newRow("short") << 3000;
        QTest::newRow("longer") << 20000;
    }
    void estimatesAreMeansOfTwoDepths()
    {
        QFETCH(int, steps);
        int estimates = 0;
        for (int free = 56; free >= 30; free -= 2) {
            const GameState s = SampledPosition(6, 11, free);
            auto now = std::make_shared<double>(0);
            AnalysisBudget budget;
            budget.NowMs = [now] { return *now += 1; };
            budget.DeadlineMs = steps;
            const std::optional<PositionValue> v = ValuePosition(s, budget);
            QVERIFY(v);
            if (v->Exact) {
                QCOMPARE(v->Depth, 0);
                continue;
            }
            ++estimates;
            QVERIFY2(v->Depth >= 2, qPrintable(QString::number(v->Depth)));
        }
        QVERIFY(estimates > 0);
    }

    void cancelledGivesNothing()
    {
        const GameState s = SampledPosition(6, 1, 40);
        std::atomic<bool> cancel{true};
        AnalysisBudget budget;
        budget.Cancel = &cancel;
        QVERIFY(!AnalysePosition(s, budget).has_value());
        QVERIFY(!ValuePosition(s, budget).has_value());
        // Cancelled from inside the search: the clock raises the flag.
        cancel = false;
        int readings = 0;
        budget.NowMs = [&] {
            if (++readings == 3)
                cancel = true;
            return 0.0;
        };
        budget.DeadlineMs = 1e12;
        QVERIFY(!AnalysePosition(s, budget).has_value());
    }

    // A 3 x 3 game with known values: player 2 opens the long chain early
    // (losing the game), and every point's margin and loss agree with the
    // brute force.
    void mistakesOfAFixtureGame()
    {
        const std::vector<LineRef> lines = {
            {true, 1, 1}, {true, 2, 1}, {false, 1, 1}, {false, 3, 1}, {true, 1, 3}, {true, 2, 3},
            {false, 1, 2}, {false, 3, 2}, {true, 1, 2}, {false, 2, 1}, {true, 2, 2}, {false, 2, 2},
        };
        std::vector<PositionValue> values;
        for (std::size_t k = 0; k <= lines.size(); ++k) {
            const GameState s = Played(3, std::vector<LineRef>(lines.begin(), lines.begin() + std::ptrdiff_t(k)));
            const std::optional<PositionValue> v = ValuePosition(s, {});
            QVERIFY(v && v->Exact);
            values.push_back(*v);
        }
        const std::vector<GamePoint> points = GamePoints(3, lines, values);
        QCOMPARE(points.size(), lines.size() + 1);
        int mistakes = 0;
        for (std::size_t k = 1; k < points.size(); ++k) {
            GameState before = Played(3, std::vector<LineRef>(lines.begin(), lines.begin() + std::ptrdiff_t(k - 1)));
            BruteForce brute(before);
            const int loss = brute.Value() - brute.ValueAfter(lines[k - 1]);
            QCOMPARE(points[k].Loss, loss);
            QCOMPARE(points[k].Mistake, loss >= MistakeLoss);
            mistakes += points[k].Mistake ? 1 : 0;
            GameState after = Played(3, std::vector<LineRef>(lines.begin(), lines.begin() + std::ptrdiff_t(k)));
            const int rest = after.LinesLeft > 0 ? BruteForce(after).Value() : 0;
            const int margin = after.Scores[0] - after.Scores[1] + (after.CurrentPlayer == 0 ? rest : -rest);
            QVERIFY2(points[k].Margin == margin, qPrintable(QStringLiteral("move %1: %2, brute force %3").arg(k).arg(points[k].Margin).arg(margin)));
        }
        QVERIFY(mistakes >= 1);
        // The end: the margin is the final score.
        const GameState end = Played(3, lines);
        QCOMPARE(points.back().Margin, end.Scores[0] - end.Scores[1]);
    }
};

QTEST_APPLESS_MAIN(TestAnalysis)
#include "test_analysis.moc"
