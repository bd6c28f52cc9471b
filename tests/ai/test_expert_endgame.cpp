// The Expert's endgame knowledge: the loony-endgame recurrence, and taking
// against declining boxes on offer, checked against hand-worked values and
// against the independent brute-force solver.
#include <QtTest>

#include "ai/boardgraph.h"
#include "ai/chains.h"
#include "ai/endgame.h"
#include "ai/expert.h"
#include "boards.h"
#include "bruteforce.h"

using namespace tessary;
using namespace tessary::test;

Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {
std::optional<LineRef> ExactChoice(const GameState& s, unsigned seed = 1)
{
    std::mt19937 rng(seed);
    return ChooseExpertLine(s, ExpertBudget{}, [&rng] { return std::uniform_real_distribution<double>(0, 1)(rng); });
}
}  // namespace

class TestExpertEndgame : public QObject {
    Q_OBJECT
private slots:
    // Values for the player who must open a component.
    void loonyValues_data()
    {
        QTest::addColumn<std::vector<int>>("chains");
        QTest::addColumn<std::vector<int>>("loops");
        QTest::addColumn<int>("value");
        QTest::newRow("nothing") << std::vector<int>{} << std::vector<int>{} << 0;
        QTest::newRow("one box") << std::vector<int>{1} << std::vector<int>{} << -1;
        QTest::newRow("2-chain: no decline against a hard-hearted handout") << std::vector<int>{2} << std::vector<int>{}
                                                                            << -2;
        QTest::newRow("1 and 1: the opener gets one back") << std::vector<int>{1, 1} << std::vector<int>{} << 0;
        QTest::newRow("1 and 2: open the 1 first") << std::vector<int>{1, 2} << std::vector<int>{} << 1;
        QTest::newRow("2 and 3: hand out the 2, the taker must open the 3")
            << std::vector<int>{2, 3} << std::vector<int>{} << 1;
        QTest::newRow("one 3-chain") << std::vector<int>{3} << std::vector<int>{} << -3;
        QTest::newRow("two 3-chains: 4 to 2 for control") << std::vector<int>{3, 3} << std::vector<int>{} << -2;
        QTest::newRow("three 3-chains") << std::vector<int>{3, 3, 3} << std::vector<int>{} << -1;
        // Keeping control throughout would only tie 6-6: the controller does
        // better by taking the first chain whole and giving up control.
        QTest::newRow("four 3-chains: control is not worth keeping")
            << std::vector<int>{3, 3, 3, 3} << std::vector<int>{} << -2;
        QTest::newRow("two 5-chains") << std::vector<int>{5, 5} << std::vector<int>{} << -6;
        QTest::newRow("one 4-loop") << std::vector<int>{} << std::vector<int>{4} << -4;
        QTest::newRow("two 4-loops: declining a loop costs 4") << std::vector<int>{} << std::vector<int>{4, 4} << 0;
        QTest::newRow("two 6-loops") << std::vector<int>{} << std::vector<int>{6, 6} << -4;
        // Opening the 3-chain first would let the taker decline it and
        // collect the loop: the loop goes first.
        QTest::newRow("3-chain and 4-loop: open the loop first") << std::vector<int>{3} << std::vector<int>{4} << -1;
        // The single box goes first; then the taker must open the 3 or the 5.
        QTest::newRow("1, 3 and 5: hand out the single box") << std::vector<int>{3, 1, 5} << std::vector<int>{} << 3;
        QTest::newRow("same lengths in another order") << std::vector<int>{5, 3, 1} << std::vector<int>{} << 3;
    }
    void loonyValues()
    {
        QFETCH(std::vector<int>, chains);
        QFETCH(std::vector<int>, loops);
        QFETCH(int, value);
        LoonyEndgame endgame;
        QCOMPARE(endgame.Value(chains, loops), value);
        QCOMPARE(endgame.Value(chains, loops), value);  // again, from the memo
    }

    // Loony positions from random safe play on small boards: the recurrence
    // (where every group is a plain chain or loop) and the Expert's exact
    // value agree with brute force.
    void loonyPositionsAgainstBruteForce()
    {
        int simple = 0;
        int checked = 0;
        for (unsigned seed = 1; seed <= 60; ++seed) {
            const int size = seed % 3 == 0 ? 4 : 5;
            const GameState s = SafeLinesUntilNone(size, seed);
            if (FreeLines(s) > 20)
                continue;
            BruteForce brute(s);
            const int truth = brute.Value();
            QCOMPARE(ExactValue(s), truth);
            ++checked;
            const BoxGraph g(size);
            const Position p = PositionOf(g, s);
            std::vector<Component> components;
            FindComponents(g, p, components);
            ChainsAndLoops parts;
            if (SimpleComponents(components, parts)) {
                LoonyEndgame endgame;
                QCOMPARE(endgame.Value(parts), truth);
                ++simple;
            }
        }
        // The seeds above were picked to give both kinds.
        QVERIFY(checked >= 20);
        QVERIFY(simple >= 5);
    }

    // Boxes on offer: taking all against the double-dealing decline, which
    // leaves the last 2 of a chain (or the last 4 of a loop) to the opponent.
    void takeOrDecline_data()
    {
        QTest::addColumn<std::vector<std::string>>("board");
        QTest::addColumn<int>("value");
        QTest::addColumn<QStringList>("right");  // every right line, as "h C R" or "v C R"
        // Two boxes left of an opened chain in the top row; a 3-chain below.
        // Taking: 2 - 3 = -1. Declining keeps control: 2 - 4 + 3 = 1.
        QTest::newRow("decline the last 2 when a 3-chain remains")
            << std::vector<std::string>{"+-+-+-+", "| |    ", "+-+-+-+", "       ", "+-+-+-+", "| | | |", "+-+-+-+"}
            << 1 << QStringList{"v 4 1"};
        // Nothing else left: take both.
        QTest::newRow("take the last 2 when nothing remains")
            << std::vector<std::string>{"+-+-+-+", "| |    ", "+-+-+-+", "| | | |", "+-+-+-+", "| | | |", "+-+-+-+"}
            << 2 << QStringList{"v 3 1"};
        // Two single boxes remain (worth 0 to whoever opens first): take.
        QTest::newRow("take the last 2 when two single boxes remain")
            << std::vector<std::string>{"+-+-+-+", "| |    ", "+-+-+-+", "| | | |", "+-+-+-+", "  | |  ", "+ +-+ +"}
            << 2 << QStringList{"v 3 1"};
        // An opened 4-loop in the top-left corner and an 8-chain snaking
        // through the two bottom rows. Taking: 4 - 8 = -4; declining (the
        // loop's line opposite the opening): 4 - 8 + 8 = 4.
        QTest::newRow("decline the last 4 of a loop when an 8-chain remains")
            << std::vector<std::string>{"+-+-+-+-+", "| | | | |", "+ + +-+-+", "|   | | |", "+-+-+-+-+",
                                        "        |", "+-+-+-+ +", "        |", "+-+-+-+-+"}
            << 4 << QStringList{"v 2 2"};
        // The same loop alone: take all 4, starting from either end.
        QTest::newRow("take the whole loop when nothing remains")
            << std::vector<std::string>{"+-+-+-+-+", "| | | | |", "+ + +-+-+", "|   | | |", "+-+-+-+-+",
                                        "| | | | |", "+-+-+-+-+", "| | | | |", "+-+-+-+-+"}
            << 4 << QStringList{"h 1 2", "h 2 2"};
    }
    void takeOrDecline()
    {
        QFETCH(std::vector<std::string>, board);
        QFETCH(int, value);
        QFETCH(QStringList, right);
        const GameState s = BoardFromText(board);
        QCOMPARE(BruteForce(s).Value(), value);  // the fixture is what it claims to be
        QCOMPARE(ExactValue(s), value);
        for (unsigned seed = 1; seed <= 4; ++seed) {
            const std::optional<LineRef> line = ExactChoice(s, seed);
            QVERIFY(line);
            const QString text = QStringLiteral("%1 %2 %3").arg(line->Horizontal ? "h" : "v").arg(line->C).arg(line->R);
            QVERIFY2(right.contains(text), qPrintable(text));
        }
    }
};

QTEST_GUILESS_MAIN(TestExpertEndgame)
#include "test_expert_endgame.moc"
