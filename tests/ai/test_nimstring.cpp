// Nimstring values of loony positions: hand-worked networks of arms, and
// loony positions on small boards against a brute-force Nimstring game that
// knows nothing of arms or junctions.
#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include "ai/boardgraph.h"
#include "ai/nimstring.h"
#include "ai/wordnimstring.h"
#include "boards.h"

using namespace tessary;
using namespace tessary::test;

using Arms = std::vector<Nimstring::Arm>;
Q_DECLARE_METATYPE(Arms)

namespace {
constexpr std::uint8_t B = 0;  // the border
Nimstring::Arm Short(std::uint8_t a, std::uint8_t b) { return {a, b, false}; }
Nimstring::Arm Long(std::uint8_t a, std::uint8_t b) { return {a, b, true}; }

// The Nimstring game played line by line: whoever completes a box moves
// again, and whoever cannot move loses (so drawing the last line loses).
class BruteNimstring {
public:
    BruteNimstring(const BoxGraph& g, const Position& p)
    {
        p.Free.ForEach([&](int line) { lines_.push_back(line); });
        if (lines_.size() > 24)
            throw std::invalid_argument("too many free lines");
        for (std::size_t i = 0; i < lines_.size(); ++i)
            for (const int box : g.Line(lines_[i]).Box) {
                if (box == Ground)
                    continue;
                std::uint32_t mask = 0;
                for (const int side : g.Sides(box))
                    for (std::size_t k = 0; k < lines_.size(); ++k)
                        if (lines_[k] == side)
                            mask |= 1U << k;
                boxes_[i].push_back(mask);
            }
        memo_.assign(std::size_t{1} << lines_.size(), -1);
    }
    bool MoverWins() { return Win(static_cast<std::uint32_t>((std::uint64_t{1} << lines_.size()) - 1)); }

private:
    bool Win(std::uint32_t free)
    {
        std::int8_t& m = memo_[free];
        if (m >= 0)
            return m == 1;
        bool win = false;
        for (std::size_t i = 0; i < lines_.size() && !win; ++i) {
            const std::uint32_t bit = 1U << i;
            if (!(free & bit))
                continue;
            bool completes = false;
            for (const std::uint32_t box : boxes_[i])
                completes = completes || (box & free) == bit;
            const bool next = Win(free & ~bit);
            win = completes ? next : !next;
        }
        m = win ? 1 : 0;
        return win;
    }
    std::vector<int> lines_;
    std::array<std::vector<std::uint32_t>, 32> boxes_;
    std::vector<std::int8_t> memo_;
};
}  // namespace

class TestNimstring : public QObject {
    Q_OBJECT
private slots:
    void networks_data()
    {
        QTest::addColumn<Arms>("arms");
        QTest::addColumn<int>("value");
        QTest::newRow("nothing") << Arms{} << 0;
        // Taking one short arm leaves the junction with two free sides: the
        // other two arms become one long chain.
        QTest::newRow("three short arms to the border") << Arms{Short(B, 1), Short(B, 1), Short(B, 1)} << 1;
        QTest::newRow("one short, two long") << Arms{Short(B, 1), Long(B, 1), Long(B, 1)} << 1;
        QTest::newRow("three long arms: every move is loony") << Arms{Long(B, 1), Long(B, 1), Long(B, 1)} << 0;
        QTest::newRow("four short arms: one taken leaves three") << Arms{Short(B, 1), Short(B, 1), Short(B, 1),
                                                                         Short(B, 1)}
                                                                 << 0;
        QTest::newRow("two junctions joined short, long arms outside")
            << Arms{Short(1, 2), Long(B, 1), Long(B, 1), Long(B, 2), Long(B, 2)} << 1;
        // Taking the join leaves two long chains (0); taking an outer arm
        // leaves one junction with a long and two short arms (1).
        QTest::newRow("two junctions joined short, short arms outside")
            << Arms{Short(1, 2), Short(B, 1), Short(B, 1), Short(B, 2), Short(B, 2)} << 2;
        QTest::newRow("a loop on a junction with a short arm out") << Arms{Long(1, 1), Short(B, 1)} << 1;
        // Separate groups add up by XOR.
        QTest::newRow("two separate stars") << Arms{Short(B, 1), Short(B, 1), Short(B, 1), Short(B, 2), Short(B, 2),
                                                    Short(B, 2)}
                                            << 0;
    }
    void networks()
    {
        QFETCH(Arms, arms);
        QFETCH(int, value);
        Nimstring nimstring;
        QCOMPARE(nimstring.ValueOfArms(arms, -1), std::optional<int>(value));
    }

    // On loony positions reached by random safe lines, the player to move
    // wins the Nimstring game exactly when the value is not zero.
    void loonyPositionsAgainstBruteForce()
    {
        int compared = 0;
        int withJunction = 0;
        for (const int size : {4, 5}) {
            for (unsigned seed = 1; seed <= 60; ++seed) {
                const GameState s = SafeLinesUntilNone(size, seed);
                const BoxGraph g(size);
                const Position p = PositionOf(g, s);
                if (p.Offered > 0 || p.FreeCount > 24)
                    continue;
                bool junction = false;
                for (int b = 0; b < g.BoxCount(); ++b)
                    junction = junction || p.FreeSides[static_cast<std::size_t>(b)] >= 3;
                Nimstring nimstring;
                const std::optional<int> value = nimstring.Value(g, p, -1);
                QVERIFY2(value.has_value(), qPrintable(QString("size %1 seed %2").arg(size).arg(seed)));
                BruteNimstring brute(g, p);
                QVERIFY2((*value != 0) == brute.MoverWins(),
                         qPrintable(QString("size %1 seed %2: value %3").arg(size).arg(seed).arg(*value)));
                ++compared;
                withJunction += junction ? 1 : 0;
            }
        }
        // The fixture must reach networks, not only plain chains and loops.
        QVERIFY(withJunction >= 10);
        QVERIFY(compared >= 60);
    }

    // Whole positions, safe lines and boxes on offer included: the player
    // to move wins exactly when the brute-force game says so, on the
    // 64-bit word solver (boards of 60 lines or fewer), the 128-bit one (7 x 7
    // and 8 x 8, lines on both halves) and the general one.
    void anyPositionAgainstBruteForce()
    {
        int wins = 0;
        int compared = 0;
        for (const auto& [size, free] :
             {std::pair{4, 20}, std::pair{4, 16}, std::pair{5, 20}, std::pair{5, 17}, std::pair{6, 18}, std::pair{7, 18},
              std::pair{8, 20}, std::pair{8, 17}}) {
            Nimstring nimstring;  // one memo across positions, as in a search
            for (unsigned seed = 1; seed <= 40; ++seed) {
                const GameState s = SampledPosition(size, seed, free);
                const BoxGraph g(size);
                const Position p = PositionOf(g, s);
                const std::optional<bool> wins1 = nimstring.MoverWins(g, p, -1);
                const std::optional<bool> general = nimstring.MoverWinsGeneral(g, p, -1);
                QVERIFY(wins1.has_value() && general.has_value());
                BruteNimstring brute(g, p);
                const QString where = QString("size %1, %2 free, seed %3").arg(size).arg(free).arg(seed);
                QVERIFY2(*wins1 == brute.MoverWins(), qPrintable(where));
                QVERIFY2(*general == *wins1, qPrintable(where));
                wins += *wins1 ? 1 : 0;
                ++compared;
            }
        }
        // Both outcomes must occur, or the comparison shows little.
        QVERIFY(wins > compared / 5 && wins < compared * 4 / 5);
    }

    // The lines the search keeps at its root: exactly those after which
    // the player who drew them still wins by the brute force, and none
    // when the position itself is lost; on a budget too small for some
    // lines, those are kept too, and no winning line is dropped. The same
    // on one thread and on three sharing the memo (the 64- and 128-bit
    // word solvers).
    void winningLinesAgainstBruteForce()
    {
        int partial = 0;
        for (const auto& [threads, size, free] :
             {std::tuple{1, 4, 16}, std::tuple{1, 5, 17}, std::tuple{1, 7, 18}, std::tuple{3, 4, 16},
              std::tuple{3, 5, 17}, std::tuple{3, 7, 18}}) {
            Nimstring nimstring;
            for (unsigned seed = 1; seed <= 12; ++seed) {
                const BoxGraph g(size);
                const Position p = PositionOf(g, SampledPosition(size, seed, free));
                std::vector<int> lines;
                p.Free.ForEach([&](int line) { lines.push_back(line); });
                const std::optional<std::vector<int>> winning = nimstring.WinningLines(g, p, lines, -1, threads);
                const QString where =
                    QString("size %1, %2 free, seed %3, %4 threads").arg(size).arg(free).arg(seed).arg(threads);
                if (!BruteNimstring(g, p).MoverWins()) {
                    QVERIFY2(!winning.has_value(), qPrintable(where));
                    continue;
                }
                QVERIFY2(winning.has_value(), qPrintable(where));
                std::vector<int> expected;
                for (const int line : lines) {
                    Position q = p;
                    const bool again = q.Draw(g, line) > 0;
                    if (BruteNimstring(g, q).MoverWins() == again)
                        expected.push_back(line);
                }
                QVERIFY2(*winning == expected, qPrintable(where));
                // On a small budget, a line is dropped only if it loses.
                Nimstring small;
                if (const auto some = small.WinningLines(g, p, lines, 40, threads)) {
                    QVERIFY2(std::includes(some->begin(), some->end(), expected.begin(), expected.end()),
                             qPrintable(where));
                    partial += some->size() > expected.size() ? 1 : 0;
                }
            }
        }
        QVERIFY(partial > 0);  // the small budget did leave some lines unknown
    }

    // Two solvers on one memo: what one has solved, the other finds there
    // without a new entry.
    void siblingsShareTheMemo()
    {
        const BoxGraph g(5);
        const Position p = PositionOf(g, SampledPosition(5, 3, 24));
        WordNimstring first(g, 16);
        WordNimstring second = first.Sibling();
        const int wins = first.MoverWins(WordNimstring::FreeOf(p), -1);
        QVERIFY(wins >= 0 && first.EntriesMade() > 0);
        QCOMPARE(second.MoverWins(WordNimstring::FreeOf(p), -1), wins);
        QCOMPARE(second.EntriesMade(), std::uint64_t{0});
    }

    void moverWinsGivesUpOnItsBudget()
    {
        const BoxGraph g(6);
        GameState empty;
        empty.GridSize = 6;
        Nimstring nimstring;
        QVERIFY(!nimstring.MoverWins(g, PositionOf(g, empty), 50).has_value());
    }

    void notLoony()
    {
        // A box on offer, or a safe line left: no Nimstring value of this kind.
        const BoxGraph g(4);
        Nimstring nimstring;
        GameState empty;
        empty.GridSize = 4;
        QVERIFY(!nimstring.Value(g, PositionOf(g, empty), -1).has_value());
        GameState offered = empty;
        for (const LineRef line : {LineRef{true, 1, 1}, LineRef{true, 1, 2}, LineRef{false, 1, 1}})
            LineFlag(offered, line) = True;
        QVERIFY(!nimstring.Value(g, PositionOf(g, offered), -1).has_value());
    }

    void budgetGivesUp()
    {
        Arms arms;
        for (std::uint8_t j = 1; j <= 6; ++j) {
            arms.push_back(Short(B, j));
            arms.push_back(Short(B, j));
            arms.push_back(Short(j, static_cast<std::uint8_t>(j % 6 + 1)));
        }
        Nimstring nimstring;
        QVERIFY(!nimstring.ValueOfArms(arms, 3).has_value());
        const std::optional<int> whole = nimstring.ValueOfArms(arms, -1);
        QVERIFY(whole.has_value());
        // What the first call left in the memo does not change the answer.
        Nimstring fresh;
        QCOMPARE(fresh.ValueOfArms(arms, -1), whole);
    }
};

QTEST_APPLESS_MAIN(TestNimstring)
#include "test_nimstring.moc"
