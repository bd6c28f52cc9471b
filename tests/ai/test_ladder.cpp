// The ladder of levels: the one list, and for each level a position where
// what it knows decides the line, played under every seed tried, where the
// level below plays it only sometimes or never.
#include <QtTest>

#include <set>

#include "ai/boardgraph.h"
#include "ai/chains.h"
#include "ai/ladder.h"
#include "ai/search.h"
#include "boards.h"

using namespace tessary;
using namespace tessary::test;

Q_DECLARE_METATYPE(std::vector<std::string>)
Q_DECLARE_METATYPE(tessary::ComputerLevel)

namespace {
constexpr int Seeds = 40;

LineRef LevelLine(ComputerLevel level, const GameState& s, unsigned seed)
{
    std::mt19937 rng(seed);
    ExpertMemory memory(14);
    // No clock: the Expert solves exactly; the other levels never read it.
    const std::optional<LineRef> line = ChooseLevelLine(
        level, s, ExpertBudget{}, [&rng] { return std::uniform_real_distribution<double>(0, 1)(rng); }, memory);
    if (!line)
        throw std::logic_error("no line");
    return *line;
}

// How many of the seeds make `level` draw a line `good` accepts.
template <class Good>
int SeedsPlaying(ComputerLevel level, const GameState& s, Good good)
{
    int n = 0;
    for (unsigned seed = 0; seed < Seeds; ++seed)
        n += good(LevelLine(level, s, seed)) ? 1 : 0;
    return n;
}

// The boxes a greedy opponent takes after `line`.
int HandedOver(const GameState& s, const LineRef& line)
{
    const BoxGraph g(s.GridSize);
    Position p = PositionOf(g, s);
    p.Draw(g, g.IndexOf(line));
    int boxes = 0;
    for (bool took = true; took;) {
        took = false;
        p.Free.ForEach([&](int l) {
            if (!took && p.Completes(g, l) > 0) {
                boxes += p.Draw(g, l);
                took = true;
            }
        });
    }
    return boxes;
}

// A 4-loop in the top-left corner, a 3-chain down the right column, and a
// single box in the bottom-left corner; no safe line.
const std::vector<std::string> LoopChainAndBox{
    "+-+-+ +",
    "|   | |",
    "+ + + +",
    "|   | |",
    "+-+-+ +",
    "  | | |",
    "+ +-+ +",
};
// The same loop and chain without the single box.
const std::vector<std::string> LoopAndChain{
    "+-+-+ +",
    "|   | |",
    "+ + + +",
    "|   | |",
    "+-+-+ +",
    "| | | |",
    "+-+-+ +",
};
// The 3-chain opened and its first box taken: its last two boxes are on
// offer, and the loop waits.
const std::vector<std::string> LastTwoOfAChain{
    "+-+-+-+",
    "|   | |",
    "+ + +-+",
    "|   | |",
    "+-+-+ +",
    "| | | |",
    "+-+-+ +",
};
// A 4-loop and a 2-chain down the right column (ground, h 3 1, box,
// h 3 2, box, v 4 2, ground).
const std::vector<std::string> LoopAndTwoChain{
    "+-+-+ +",
    "|   | |",
    "+ + + +",
    "|   |  ",
    "+-+-+-+",
    "| | | |",
    "+-+-+-+",
};
}  // namespace

class TestLadder : public QObject {
    Q_OBJECT
private slots:
    void theList()
    {
        const auto levels = Levels();
        QVERIFY(levels.size() >= 6);
        QCOMPARE(levels.front().Level, ComputerLevel::Beginner);
        QCOMPARE(levels.back().Level, ComputerLevel::Expert);
        std::set<std::string_view> keys;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const LevelInfo& info = levels[i];
            QCOMPARE(static_cast<std::size_t>(info.Level), i);  // weakest first, as the enum
            QVERIFY(keys.insert(info.Key).second);
            for (const char c : info.Key)
                QVERIFY(c >= 'a' && c <= 'z');
            QVERIFY(!info.PlayerName.empty() && info.PlayerName.size() <= 20);  // the records' name width
            QVERIFY(!info.Knows.empty());
            if (i > 0)
                QVERIFY(info.Rating > levels[i - 1].Rating);
            QCOMPARE(LevelByKey(info.Key), std::optional<ComputerLevel>(info.Level));
            QCOMPARE(&InfoOf(info.Level), &info);
            QCOMPARE(NearestLevel(info.Rating), info.Level);
        }
        QCOMPARE(InfoOf(ComputerLevel::Standard).Rating, 1000);
        QCOMPARE(InfoOf(ComputerLevel::Standard).PlayerName, std::string_view("Computer"));
        QCOMPARE(InfoOf(ComputerLevel::Expert).PlayerName, std::string_view("Expert"));
        QCOMPARE(LevelByKey("Expert"), std::nullopt);  // keys are exact
        QCOMPARE(LevelByKey(""), std::nullopt);
        QCOMPARE(NearestLevel(-1e9), ComputerLevel::Beginner);
        QCOMPARE(NearestLevel(1e9), ComputerLevel::Expert);
        const int between = (InfoOf(ComputerLevel::Standard).Rating + levels[2].Rating) / 2;
        QCOMPARE(NearestLevel(between), ComputerLevel::Standard);  // the weaker one on a tie
    }

    // Standard is the game's own rule, draw for draw.
    void standardIsTheGameRule()
    {
        for (unsigned seed = 0; seed < 30; ++seed) {
            const GameState s = SampledPosition(6, seed, 10 + static_cast<int>(seed % 40));
            std::mt19937 rng(seed);
            const double u = std::uniform_real_distribution<double>(0, 1)(rng);
            LineRef expected;
            if (const std::optional<ThreeSidedBox> box = FindThreeSidedBox(s))
                expected = box->MissingSide;
            else {
                CandidateLists lists;
                BuildCandidateLists(s, lists);
                expected = *ChooseLine(lists, u);
            }
            QCOMPARE(LevelLine(ComputerLevel::Standard, s, seed), expected);
        }
    }

    void everyLevelDrawsAFreeLine_data()
    {
        QTest::addColumn<ComputerLevel>("level");
        for (const LevelInfo& info : Levels())
            QTest::newRow(std::string(info.Key).c_str()) << info.Level;
    }
    void everyLevelDrawsAFreeLine()
    {
        QFETCH(ComputerLevel, level);
        for (const int size : {2, 3, 6, 12}) {
            for (const int left : {1, 2, 5}) {
                const GameState s = SampledPosition(size, 7u * static_cast<unsigned>(size) + static_cast<unsigned>(left),
                                                    left);
                const LineRef line = LevelLine(level, s, 3);
                QVERIFY(IsOnBoard(s, line));
                QVERIFY(!LineFlag(s, line));
            }
        }
        GameState full = SampledPosition(3, 1, 0);
        ExpertMemory memory(10);
        QVERIFY(!ChooseLevelLine(level, full, ExpertBudget{}, {}, memory));
    }

    // A box on offer: Standard always takes it, the Beginner now and then
    // looks past it.
    void beginnerMissesABoxNowAndThen()
    {
        const GameState s = BoardFromText({
            "+-+ +",
            "|    ",
            "+-+ +",
            "     ",
            "+ + +",
        });
        const LineRef take{false, 2, 1};
        auto takes = [&](const LineRef& l) { return l == take; };
        QCOMPARE(SeedsPlaying(ComputerLevel::Standard, s, takes), Seeds);
        const int beginner = SeedsPlaying(ComputerLevel::Beginner, s, takes);
        QVERIFY2(beginner > 0 && beginner < Seeds, qPrintable(QString::number(beginner)));
    }

    // No safe line: one box can be given instead of the chain or the loop.
    void carefulGivesOneBoxNotAChain()
    {
        const GameState s = BoardFromText(LoopChainAndBox);
        auto givesOne = [&](const LineRef& l) { return HandedOver(s, l) == 1; };
        for (const ComputerLevel level : {ComputerLevel::Novice, ComputerLevel::Careful, ComputerLevel::Tactician})
            QCOMPARE(SeedsPlaying(level, s, givesOne), Seeds);
        const int standard = SeedsPlaying(ComputerLevel::Standard, s, givesOne);
        QVERIFY2(standard < Seeds, qPrintable(QString::number(standard)));
    }

    // No safe line: two boxes can be given instead of the loop's four.
    // Careful counts to two; the Novice sees only "one" or "more".
    void carefulGivesTwoBoxesNotALoop()
    {
        const GameState s = BoardFromText(LoopAndTwoChain);
        auto givesTwo = [&](const LineRef& l) { return HandedOver(s, l) == 2; };
        QCOMPARE(SeedsPlaying(ComputerLevel::Careful, s, givesTwo), Seeds);
        const int novice = SeedsPlaying(ComputerLevel::Novice, s, givesTwo);
        QVERIFY2(novice < Seeds, qPrintable(QString::number(novice)));
    }

    // The last two boxes of a chain on offer, a loop still to come: the
    // Tactician declines them so that the opponent must open the loop.
    void tacticianDeclinesTheLastTwo()
    {
        const GameState s = BoardFromText(LastTwoOfAChain);
        const LineRef decline{true, 3, 4};
        QVERIFY(OptimalLines(s) == std::set<int>{BoxGraph(4).IndexOf(decline)});
        auto declines = [&](const LineRef& l) { return l == decline; };
        QCOMPARE(SeedsPlaying(ComputerLevel::Tactician, s, declines), Seeds);
        QCOMPARE(SeedsPlaying(ComputerLevel::Careful, s, declines), 0);
    }

    // Two boxes must be given: the Tactician draws the line between them, so
    // that they cannot be declined; Careful sometimes draws an end.
    void tacticianHandsOutTwoBoxesHardHeartedly()
    {
        const GameState s = BoardFromText(LoopAndTwoChain);
        const LineRef middle{true, 3, 2};
        QVERIFY(OptimalLines(s) == std::set<int>{BoxGraph(4).IndexOf(middle)});
        auto hardHearted = [&](const LineRef& l) { return l == middle; };
        QCOMPARE(SeedsPlaying(ComputerLevel::Tactician, s, hardHearted), Seeds);
        QVERIFY(SeedsPlaying(ComputerLevel::Careful, s, hardHearted) < Seeds);
    }

    // A 3-chain and a 4-loop: the loop must go first (-1 against -3), which
    // only the endgame's arithmetic tells; the rule levels see two long
    // strings alike.
    void strategistCountsTheEndgame()
    {
        const GameState s = BoardFromText(LoopAndChain);
        const std::set<int> optimal = OptimalLines(s);
        const BoxGraph g(4);
        auto best = [&](const LineRef& l) { return optimal.count(g.IndexOf(l)) > 0; };
        for (const LevelInfo& info : Levels())
            if (info.Level >= ComputerLevel::Strategist)
                QCOMPARE(SeedsPlaying(info.Level, s, best), Seeds);
        QVERIFY(SeedsPlaying(ComputerLevel::Tactician, s, best) < Seeds);
    }

    // Positions (cut from sampled games) where a search level finds a best
    // line under every seed tried and the level below, looking less far,
    // never does. A change to the search moves them: bench/ladder_fixtures
    // prints fresh ones.
    void searchLevelsSeeFurther_data()
    {
        QTest::addColumn<ComputerLevel>("level");
        QTest::addColumn<std::vector<std::string>>("board");
        QTest::newRow("strategist over tactician") << ComputerLevel::Strategist << std::vector<std::string>{
            "+-+-+ +-+",
            "  | |    ",
            "+ +-+ +-+",
            "|       |",
            "+-+-+-+ +",
            "|     |  ",
            "+ + + + +",
            "  |   |  ",
            "+-+-+ + +",
        };
        QTest::newRow("thinker over strategist") << ComputerLevel::Thinker << std::vector<std::string>{
            "+ + + + +",
            "| | |   |",
            "+ + + +-+",
            "|   | |  ",
            "+-+-+ + +",
            "| |   | |",
            "+-+ + + +",
            "|     | |",
            "+ +-+-+ +",
        };
        QTest::newRow("planner over thinker") << ComputerLevel::Planner << std::vector<std::string>{
            "+ + + +-+",
            "  |   | |",
            "+-+ + +-+",
            "| |   | |",
            "+-+-+ +-+",
            "  | |   |",
            "+ +-+ + +",
            "  | |    ",
            "+ +-+ + +",
        };
        QTest::newRow("master over planner") << ComputerLevel::Master << std::vector<std::string>{
            "+-+ + + +",
            "  |   |  ",
            "+ + + + +",
            "|       |",
            "+-+-+-+-+",
            "| |      ",
            "+-+ +-+-+",
            "    |    ",
            "+ +-+ +-+",
        };
        QTest::newRow("challenger over master") << ComputerLevel::Challenger << std::vector<std::string>{
            "+-+ + + +",
            "|        ",
            "+ +-+ +-+",
            "    | | |",
            "+-+ + +-+",
            "  | |    ",
            "+ + + + +",
            "  |     |",
            "+ + + +-+",
        };
    }
    void searchLevelsSeeFurther()
    {
        QFETCH(ComputerLevel, level);
        QFETCH(std::vector<std::string>, board);
        const GameState s = BoardFromText(board);
        const std::set<int> optimal = OptimalLines(s);
        const BoxGraph g(s.GridSize);
        auto best = [&](const LineRef& l) { return optimal.count(g.IndexOf(l)) > 0; };
        const auto below = static_cast<ComputerLevel>(static_cast<int>(level) - 1);
        for (unsigned seed = 0; seed < 8; ++seed) {
            QVERIFY2(best(LevelLine(level, s, seed)), qPrintable(QString("seed %1").arg(seed)));
            QVERIFY2(!best(LevelLine(below, s, seed)), qPrintable(QString("seed %1").arg(seed)));
        }
    }
};

QTEST_APPLESS_MAIN(TestLadder)
#include "test_ladder.moc"
