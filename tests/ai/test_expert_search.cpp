// The Expert's search: exact values of small boards, moves that keep the
// exact value on positions sampled from games (checked by the independent
// brute-force solver), and a legal line whatever the clock says.
#include <QtTest>

#include <chrono>

#include "ai/expert.h"
#include "ai/nimstring.h"
#include "ai/search.h"

Q_DECLARE_METATYPE(std::vector<std::string>)
Q_DECLARE_METATYPE(tessary::LineRef)
#include "boards.h"
#include "bruteforce.h"

using namespace tessary;
using namespace tessary::test;

namespace {
UniformSource Seeded(std::mt19937& rng)
{
    return [&rng] { return std::uniform_real_distribution<double>(0, 1)(rng); };
}

bool IsFree(const GameState& s, const std::optional<LineRef>& line)
{
    return line && IsOnBoard(s, *line) && !LineFlag(s, *line);
}

// The exact value for the player to move of drawing `line` now.
int ExactValueOfLine(GameState s, const LineRef& line)
{
    LineFlag(s, line) = True;
    int closed = 0;
    const auto complete = [&s](int c, int r) {
        return c >= 1 && r >= 1 && c < s.GridSize && r < s.GridSize && DrawnSides(s, c, r) == 4;
    };
    closed += line.Horizontal ? complete(line.C, line.R - 1) + complete(line.C, line.R)
                              : complete(line.C - 1, line.R) + complete(line.C, line.R);
    return closed > 0 ? closed + ExactValue(s) : -ExactValue(s);
}

// A 12 x 12 game that the Expert lost to the rule bot, at two moments with
// the Expert to move and no safe line left: two 5-chains, groups of 54 and
// 27 boxes with junctions, and (earlier) a 4-chain and two 2-chains.
const std::vector<std::string> BigNetwork108Free{
    "+ +-+ +-+-+-+-+-+-+-+-+", "|   |           | | |  ", "+-+ +-+-+-+-+-+ +-+-+ +", "|   |         | | | | |",
    "+ +-+ +-+-+-+ + +-+-+ +", "  |   |   |   | | | | |", "+-+ + + + + +-+ +-+-+ +", "|   | | | | |   | | |  ",
    "+ + + + + + + +-+-+-+-+", "| |   |   | | | |     |", "+ +-+-+ +-+ + +-+ +-+ +", "|       |   |     |   |",
    "+-+-+-+-+ + +-+-+-+ +-+", "|         |   | | |   |", "+ +-+-+-+ +-+ +-+-+-+ +", "| | |     |   | | |   |",
    "+ +-+ +-+-+ +-+-+-+ +-+", "|   |     | | | |   | |", "+-+ +-+-+ + +-+-+ + +-+", "  | |   |   | | |   |  ",
    "+ + + + +-+-+-+-+-+-+ +", "|   | |   |   | | | | |", "+-+-+ +-+ + + +-+-+-+ +",
};
const std::vector<std::string> BigNetwork93Free{
    "+ +-+ +-+-+-+-+-+-+-+-+", "|   |           | | | |", "+-+ +-+-+-+-+-+ +-+-+-+", "|   |         | | | | |",
    "+ +-+ +-+-+-+ + +-+-+-+", "  | | |   |   | | | | |", "+-+-+ + + + +-+ +-+-+-+", "|   | | | | |   | | | |",
    "+ + + + + + + +-+-+-+-+", "| |   |   | | | |     |", "+ +-+-+ +-+ + +-+ +-+ +", "|       | | |     |   |",
    "+-+-+-+-+-+ +-+-+-+ +-+", "|         |   | | |   |", "+ +-+-+-+ +-+ +-+-+-+ +", "| | |     |   | | |   |",
    "+ +-+ +-+-+ +-+-+-+ +-+", "|   |     | | | |   | |", "+-+ +-+-+ + +-+-+ + +-+", "  | |   |   | | |   | |",
    "+ + + + +-+-+-+-+-+-+-+", "|   | |   | | | | | | |", "+-+-+ +-+ +-+-+-+-+-+-+",
};
}  // namespace

class TestExpertSearch : public QObject {
    Q_OBJECT
private slots:
    // Net boxes for the first player on an empty board.
    void smallBoards_data()
    {
        QTest::addColumn<int>("dots");
        QTest::addColumn<int>("value");
        QTest::newRow("2 x 2: the first player loses 0-1") << 2 << -1;
        QTest::newRow("3 x 3: the first player wins 3-1") << 3 << 2;
        QTest::newRow("4 x 4: the second player wins by 3") << 4 << -3;
    }
    void smallBoards()
    {
        QFETCH(int, dots);
        QFETCH(int, value);
        GameState s;
        s.GridSize = static_cast<std::int16_t>(dots);
        QCOMPARE(ExactValue(s), value);
        if (dots <= 3)
            QCOMPARE(BruteForce(s).Value(), value);
    }

    // Positions from games of the Standard rule against random lines, with
    // boxes on offer, safe lines left, or neither: the Expert's value is the
    // brute-force value, and its line keeps it.
    void movesKeepTheExactValue_data()
    {
        QTest::addColumn<int>("dots");
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("freeLines");
        const struct {
            int Dots;
            unsigned Seed;
            int Free;
        } rows[] = {
            {3, 1, 12}, {4, 2, 16}, {4, 3, 20}, {4, 4, 22}, {5, 5, 16}, {5, 6, 18}, {5, 7, 20}, {5, 8, 22},
            {5, 9, 24}, {6, 10, 16}, {6, 11, 18}, {6, 12, 20}, {6, 13, 22}, {6, 14, 24}, {7, 15, 20}, {7, 16, 22},
            {8, 17, 20}, {12, 18, 18},
        };
        for (const auto& row : rows)
            QTest::addRow("%dx%d dots, seed %u, %d free", row.Dots, row.Dots, row.Seed, row.Free)
                << row.Dots << row.Seed << row.Free;
    }
    void movesKeepTheExactValue()
    {
        QFETCH(int, dots);
        QFETCH(unsigned, seed);
        QFETCH(int, freeLines);
        const GameState s = SampledPosition(dots, seed, freeLines);
        BruteForce brute(s);
        const int truth = brute.Value();
        QCOMPARE(ExactValue(s), truth);
        // Several random tie-breaks: every line chosen must be optimal.
        std::mt19937 rng(seed);
        for (int round = 0; round < 3; ++round) {
            const std::optional<LineRef> line = ChooseExpertLine(s, ExpertBudget{}, Seeded(rng));
            QVERIFY(IsFree(s, line));
            QCOMPARE(brute.ValueAfter(*line), truth);
        }
    }

    // The win/loss proof at the majority of the boxes: with the boxes
    // already taken put at several leads (around the one that turns the
    // result, and beyond the boxes left), it is the sign of the brute-force
    // value plus the lead.
    void resultAtTheMajority_data()
    {
        QTest::addColumn<int>("dots");
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("freeLines");
        const struct {
            int Dots;
            unsigned Seed;
            int Free;
        } rows[] = {{3, 1, 12}, {4, 3, 20}, {5, 7, 20}, {5, 9, 24}, {6, 12, 20}, {6, 14, 24}, {7, 16, 22}};
        for (const auto& row : rows)
            QTest::addRow("%dx%d dots, seed %u, %d free", row.Dots, row.Dots, row.Seed, row.Free)
                << row.Dots << row.Seed << row.Free;
    }
    void resultAtTheMajority()
    {
        QFETCH(int, dots);
        QFETCH(unsigned, seed);
        QFETCH(int, freeLines);
        const GameState s = SampledPosition(dots, seed, freeLines);
        const int truth = BruteForce(s).Value();
        const BoxGraph graph(s.GridSize);
        const Position root = PositionOf(graph, s);
        const auto sign = [](int v) { return (v > 0) - (v < 0); };
        for (const int lead : {-truth - 2, -truth - 1, -truth, -truth + 1, -truth + 2, -root.BoxesLeft - 1,
                               root.BoxesLeft + 1}) {
            Searcher prover(graph, root, {}, 0);
            prover.SetLead(lead);
            QVERIFY2(prover.ProveResult() == sign(truth + lead), qPrintable(QString("lead %1").arg(lead)));
        }
    }

    // Positions that a reflection or rotation maps onto themselves, where
    // the root tries one move of each symmetric pair: every choice is still
    // optimal.
    void symmetricPositions_data()
    {
        QTest::addColumn<std::vector<std::string>>("board");
        QTest::newRow("3 x 3, empty") << std::vector<std::string>{"+ + +", "     ", "+ + +", "     ", "+ + +"};
        QTest::newRow("4 x 4, border drawn")
            << std::vector<std::string>{"+-+-+-+", "|     |", "+ + + +", "|     |", "+ + + +", "|     |", "+-+-+-+"};
        QTest::newRow("4 x 4, opposite corners (half turn)")
            << std::vector<std::string>{"+-+ + +", "|      ", "+ + + +", "       ", "+ + + +", "      |", "+ + +-+"};
        QTest::newRow("4 x 4, one side drawn (mirror)")
            << std::vector<std::string>{"+-+-+-+", "       ", "+ + + +", "       ", "+ + + +", "       ", "+ + + +"};
    }
    void symmetricPositions()
    {
        QFETCH(std::vector<std::string>, board);
        const GameState s = BoardFromText(board);
        BruteForce brute(s);
        const int truth = brute.Value();
        QCOMPARE(ExactValue(s), truth);
        for (unsigned seed = 1; seed <= 6; ++seed) {
            std::mt19937 rng(seed);
            const std::optional<LineRef> line = ChooseExpertLine(s, ExpertBudget{}, Seeded(rng));
            QVERIFY(IsFree(s, line));
            QCOMPARE(brute.ValueAfter(*line), truth);
        }
    }

    // The two lines from a corner box to the border leave the same strings
    // and coins whichever is drawn: their values are the same (by the brute
    // force), the root tries one of them, and the positions with one drawn
    // and the other free share a table key (with neither or both drawn,
    // not).
    void cornerLinesInterchangeable_data()
    {
        QTest::addColumn<int>("dots");
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("freeLines");
        QTest::addRow("3x3 dots, empty") << 3 << 1U << 12;
        QTest::addRow("4x4 dots, seed 2") << 4 << 2U << 18;
        QTest::addRow("5x5 dots, seed 3") << 5 << 3U << 20;
        QTest::addRow("6x6 dots, seed 4") << 6 << 4U << 20;
    }
    void cornerLinesInterchangeable()
    {
        QFETCH(int, dots);
        QFETCH(unsigned, seed);
        QFETCH(int, freeLines);
        const GameState s = SampledPosition(dots, seed, freeLines);
        BruteForce brute(s);
        const BoxGraph graph(s.GridSize);
        const Position root = PositionOf(graph, s);
        Searcher searcher(graph, root, {}, 0);
        const std::vector<int> moves = searcher.RootMoves();
        const auto keyWith = [&](std::initializer_list<int> drawn) {
            Position p = root;
            for (const int line : drawn)
                p.Draw(graph, line);
            return Searcher(graph, p, {}, 0).TableKey();
        };
        int pairs = 0;
        for (int box = 0; box < graph.BoxCount(); ++box) {
            std::vector<int> border;
            for (const int side : graph.Sides(box))
                if (graph.Line(side).Box[0] == Ground || graph.Line(side).Box[1] == Ground)
                    border.push_back(side);
            if (border.size() != 2 || !root.Free.Has(border[0]) || !root.Free.Has(border[1]))
                continue;
            ++pairs;
            const int a = border[0];
            const int b = border[1];
            QCOMPARE(brute.ValueAfter(graph.Line(a).Ref), brute.ValueAfter(graph.Line(b).Ref));
            const auto tried = std::count(moves.begin(), moves.end(), a) + std::count(moves.begin(), moves.end(), b);
            QVERIFY(tried <= 1);
            if (root.Offered == 0 && !root.IsUnsafe(graph, a))
                QCOMPARE(tried, 1);
            QCOMPARE(keyWith({a}), keyWith({b}));
            QVERIFY(keyWith({a}) != keyWith({}));
            QVERIFY(keyWith({a}) != keyWith({a, b}));
            QVERIFY(keyWith({}) != keyWith({a, b}));
        }
        QVERIFY(pairs > 0);
    }

    // A slot keeps both bounds proved at one depth (one null window shows
    // the value at least 2, another at most 6); an entry of another depth,
    // or of another search at UnlimitedDepth, replaces them, and so do
    // bounds that disagree (guesses below may). Another key in the slot
    // is a miss.
    void tableKeepsBothBounds()
    {
        using E = SearchTable::Entry;
        SearchTable table(4);
        const auto store = [&table](std::int8_t lower, std::int8_t upper, std::uint8_t depth, std::uint8_t generation,
                                    std::int16_t move) {
            E e;
            e.Key = 0x35;
            e.Lower = lower;
            e.Upper = upper;
            e.Depth = depth;
            e.Generation = generation;
            e.Move = move;
            table.Store(e);
        };
        const auto expect = [&table](int lower, int upper, int move) {
            E out;
            QVERIFY(table.Probe(0x35, out));
            QCOMPARE(int{out.Lower}, lower);
            QCOMPARE(int{out.Upper}, upper);
            QCOMPARE(int{out.Move}, move);
        };
        store(2, E{}.Upper, SearchTable::ExactDepth, 1, 7);
        store(E{}.Lower, 6, SearchTable::ExactDepth, 2, -1);
        expect(2, 6, 7);
        store(4, E{}.Upper, SearchTable::ExactDepth, 2, 9);
        expect(4, 6, 9);
        store(0, E{}.Upper, 5, 2, 3);
        expect(0, SearchTable::NoUpper, 3);
        store(E{}.Lower, -2, 5, 2, 3);
        expect(SearchTable::NoLower, -2, 3);
        store(1, 1, SearchTable::UnlimitedDepth, 2, 4);
        store(E{}.Lower, 3, SearchTable::UnlimitedDepth, 3, 4);
        expect(SearchTable::NoLower, 3, 4);
        E other;
        other.Key = 0x45;  // the same slot of 16
        other.Lower = other.Upper = 0;
        table.Store(other);
        E out;
        QVERIFY(!table.Probe(0x35, out));
        QVERIFY(table.Probe(0x45, out));
    }

    // Where a big network's endgame is lost. At 93 free lines the Expert's
    // choices between opening the group of 54 at h 3 1 (the bot then took
    // 21 boxes in one turn) and handing out a 5-chain at h 3 12 are worth
    // the same, 61 boxes lost either way: the game was decided before. At
    // 108 free lines it was still -39 (opening a 4- or 5-chain, or the big
    // group at h 3 1); the line played, h 2 4, lost 22 more; handing out a
    // 2-chain would have lost 14.
    void bigNetworkEndgame_data()
    {
        QTest::addColumn<std::vector<std::string>>("board");
        QTest::addColumn<int>("value");
        QTest::addColumn<LineRef>("line");
        QTest::addColumn<int>("lineValue");
        QTest::newRow("93 free: open the group of 54") << BigNetwork93Free << -61 << LineRef{true, 3, 1} << -61;
        QTest::newRow("93 free: hand out a 5-chain") << BigNetwork93Free << -61 << LineRef{true, 3, 12} << -61;
        QTest::newRow("93 free: h 4 4 costs 8 more") << BigNetwork93Free << -61 << LineRef{true, 4, 4} << -69;
        QTest::newRow("108 free: open the 4-chain") << BigNetwork108Free << -39 << LineRef{false, 12, 4} << -39;
        QTest::newRow("108 free: the line played") << BigNetwork108Free << -39 << LineRef{true, 2, 4} << -61;
        QTest::newRow("108 free: hand out a 2-chain") << BigNetwork108Free << -39 << LineRef{false, 7, 11} << -53;
    }
    void bigNetworkEndgame()
    {
        QFETCH(std::vector<std::string>, board);
        QFETCH(int, value);
        QFETCH(LineRef, line);
        QFETCH(int, lineValue);
        const GameState s = BoardFromText(board);
        QCOMPARE(ExactValue(s), value);
        QCOMPARE(ExactValueOfLine(s, line), lineValue);
    }

    // One memory kept across moves and across board sizes (a smaller board,
    // then a bigger one again, whose keys would collide with the first's):
    // every line chosen on it keeps the brute-force value.
    // Whole games on one kept table, on boards of changing size; with a
    // helper thread the two threads share that table, on a clock that
    // leaves the search time to finish (it proves small boards in
    // milliseconds), and the moves must be as exact.
    void memoryKeptAcrossMovesAndBoards_data()
    {
        QTest::addColumn<int>("helpers");
        QTest::newRow("alone") << 0;
        QTest::newRow("with a helper thread") << 1;
    }
    void memoryKeptAcrossMovesAndBoards()
    {
        QFETCH(int, helpers);
        ExpertMemory memory;
        memory.SetHelpers(helpers);
        const auto budget = [helpers] {
            if (helpers == 0)
                return ExpertBudget{};
            const auto now = [] {
                using namespace std::chrono;
                return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
            };
            return ExpertBudget{now, now() + 60'000.0};
        };
        std::mt19937 rng(9);
        for (const auto& [dots, seed] : {std::pair{4, 31U}, std::pair{3, 32U}, std::pair{4, 33U}, std::pair{5, 34U}}) {
            GameState s = SampledPosition(dots, seed, std::min(20, 2 * dots * (dots - 1)));
            while (FreeLines(s) > 0) {
                BruteForce brute(s);
                const std::optional<LineRef> line = ChooseExpertLine(s, budget(), Seeded(rng), memory);
                QVERIFY(IsFree(s, line));
                QCOMPARE(brute.ValueAfter(*line), brute.Value());
                LineFlag(s, *line) = True;
            }
        }
    }

    // A value one search guessed with no depth limit (an endgame too big
    // for its clock) is not taken by the next search on the kept table for
    // a result searched to full depth: the guesses below are turned into
    // impossible losses, and the next search's answer stays within the
    // boxes left.
    void guessesNotTrustedByTheNextSearch()
    {
        const GameState s = SampledPosition(6, 11, 50);
        const BoxGraph graph(s.GridSize);
        const Position root = PositionOf(graph, s);
        SearchTable table(16);
        const auto search = [&] {
            double now = 0;
            Searcher searcher(graph, root, [&now] { return now += 1.0; }, 4000.0, table);
            return searcher.Choose({});
        };
        search();
        int poisoned = 0;
        for (std::uint64_t i = 0; i < (std::uint64_t{1} << table.Bits()); ++i) {
            SearchTable::Entry e;
            if (!table.ReadSlot(i, e) || e.Depth == SearchTable::ExactDepth)
                continue;
            e.Lower = e.Upper = -100;
            e.Depth = SearchTable::UnlimitedDepth;
            table.Store(e);
            ++poisoned;
        }
        QVERIFY(poisoned > 0);
        const SearchOutcome second = search();
        QVERIFY2(std::abs(second.Value) <= root.BoxesLeft, qPrintable(QString::number(second.Value)));
    }

    // Near the end, when the player to move wins the Nimstring game, the
    // searcher with a root Nimstring solver plays a line that keeps that
    // win (unless its search proved the exact value, which it then plays).
    // A clock that steps 1 us a read leaves the solver time to finish.
    void rootKeepsTheNimstringWin_data()
    {
        QTest::addColumn<int>("dots");
        QTest::addColumn<int>("freeLines");
        // The 64-bit word solver, then the 128-bit one (lines in both
        // halves of its words). Each holds a position where the search
        // without the filter plays a line that gives control away.
        QTest::addRow("6 x 6") << 6 << 38;
        QTest::addRow("8 x 8") << 8 << 56;
    }
    void rootKeepsTheNimstringWin()
    {
        QFETCH(int, dots);
        QFETCH(int, freeLines);
        int checked = 0;
        for (unsigned seed = 1; seed <= 30 && checked < 2; ++seed) {
            const GameState s = SampledPosition(dots, seed, freeLines);
            const BoxGraph graph(s.GridSize);
            const Position root = PositionOf(graph, s);
            if (root.Offered > 0)
                continue;
            std::vector<int> lines;
            root.Free.ForEach([&](int line) { lines.push_back(line); });
            Nimstring reference(20);
            const std::optional<std::vector<int>> winning = reference.WinningLines(graph, root, lines, -1);
            if (!winning || winning->size() == lines.size())
                continue;  // nothing to keep, or nothing to drop
            SearchTable table(16);
            Nimstring kept;
            double now = 0;
            Searcher searcher(graph, root, [&now] { return now += 0.001; }, 350.0, table);
            searcher.SetRootNimstring(&kept);
            const SearchOutcome out = searcher.Choose({});
            if (!out.Exact)
                QVERIFY2(std::find(winning->begin(), winning->end(), out.Line) != winning->end(),
                         qPrintable(QString("seed %1").arg(seed)));
            ++checked;
        }
        QVERIFY(checked > 0);
    }

    // However little time is left (even none), a free line comes back on
    // every board, and nothing when the board is full.
    void legalLineAtAnyDeadline_data()
    {
        QTest::addColumn<int>("dots");
        QTest::addColumn<int>("freeLines");
        for (const int dots : {2, 6, 8, 10, 12})
            for (const int fraction : {4, 2, 1}) {
                const int total = 2 * dots * (dots - 1);
                QTest::addRow("%d dots, %d free", dots, total * fraction / 4) << dots << total * fraction / 4;
            }
    }
    void legalLineAtAnyDeadline()
    {
        QFETCH(int, dots);
        QFETCH(int, freeLines);
        const GameState s = SampledPosition(dots, 7, freeLines);
        std::mt19937 rng(3);
        const ExpertBudget expired{[] { return 100.0; }, 0.0};
        QVERIFY(IsFree(s, ChooseExpertLine(s, expired, Seeded(rng))));
        // A clock that advances 1 ms a read: the search stops soon after the
        // deadline instead of reading on.
        double now = 0;
        int reads = 0;
        const ExpertBudget ticking{[&] {
                                       ++reads;
                                       return now += 1.0;
                                   },
                                   50.0};
        QVERIFY(IsFree(s, ChooseExpertLine(s, ticking, Seeded(rng))));
        QVERIFY2(reads <= 52, qPrintable(QString::number(reads)));

        GameState full = SampledPosition(dots, 7, 0);
        QVERIFY(!ChooseExpertLine(full, expired, Seeded(rng)));
        QVERIFY(!ChooseExpertLine(full, ExpertBudget{}, Seeded(rng)));
    }

    // With the deadline gone before the search starts, the answer comes from
    // one reading of the clock: a box on offer is taken, else a line that
    // offers none is drawn.
    void noTimeLeft_data()
    {
        QTest::addColumn<std::vector<std::string>>("board");
        QTest::addColumn<bool>("takes");
        QTest::newRow("a box on offer") << std::vector<std::string>{"+-+ +", "|    ", "+-+ +", "     ", "+ + +"}
                                        << true;
        QTest::newRow("safe lines left") << std::vector<std::string>{"+-+ +", "|    ", "+ + +", "     ", "+ + +"}
                                         << false;
    }
    void noTimeLeft()
    {
        QFETCH(std::vector<std::string>, board);
        QFETCH(bool, takes);
        GameState s = BoardFromText(board);
        for (unsigned seed = 1; seed <= 6; ++seed) {
            std::mt19937 rng(seed);
            int reads = 0;
            const ExpertBudget gone{[&reads] {
                                        ++reads;
                                        return 100.0;
                                    },
                                    50.0};
            const std::optional<LineRef> line = ChooseExpertLine(s, gone, Seeded(rng));
            QVERIFY(IsFree(s, line));
            QCOMPARE(reads, 1);
            if (takes) {
                QCOMPARE(line->Horizontal, false);
                QCOMPARE(line->C, 2);
                QCOMPARE(line->R, 1);
                continue;
            }
            GameState after = s;
            LineFlag(after, *line) = True;
            for (int c = 1; c < s.GridSize; ++c)
                for (int r = 1; r < s.GridSize; ++r)
                    QVERIFY(DrawnSides(after, c, r) != 3);
        }
    }

    // Equal lines are chosen at random: the opening move on 6 x 6 differs
    // between random sources.
    void tiesBrokenAtRandom()
    {
        GameState s;
        s.GridSize = 6;
        double now = 0;
        const ExpertBudget budget{[&now] { return now += 1.0; }, 200.0};
        QSet<QString> seen;
        for (unsigned seed = 1; seed <= 8; ++seed) {
            now = 0;
            std::mt19937 rng(seed);
            const std::optional<LineRef> line = ChooseExpertLine(s, budget, Seeded(rng));
            QVERIFY(IsFree(s, line));
            seen.insert(QStringLiteral("%1 %2 %3").arg(line->Horizontal).arg(line->C).arg(line->R));
        }
        QVERIFY(seen.size() > 1);
    }
};

QTEST_GUILESS_MAIN(TestExpertSearch)
#include "test_expert_search.moc"
