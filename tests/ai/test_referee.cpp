// The referee (tools/referee) against the independent brute force, and its
// reference set against the Expert: every free line's value agrees on small
// boards, and the Expert's exact search finds the stored best value and a
// line that keeps it.
#include <QtTest>

#include "ai/expert.h"
#include "ai/search.h"
#include "boards.h"
#include "bruteforce.h"
#include "referee/line_values.h"

using namespace tessary;
using namespace tessary::test;

class TestReferee : public QObject {
    Q_OBJECT
private slots:
    void everyLineAgreesWithBruteForce_data()
    {
        QTest::addColumn<int>("dots");
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("freeLines");
        const struct {
            int Dots;
            unsigned Seed;
            int Free;
        } rows[] = {{3, 21, 12}, {4, 22, 18}, {4, 23, 22}, {5, 24, 20}, {6, 25, 20}, {6, 26, 22}};
        for (const auto& row : rows)
            QTest::addRow("%dx%d dots, seed %u, %d free", row.Dots, row.Dots, row.Seed, row.Free)
                << row.Dots << row.Seed << row.Free;
    }
    void everyLineAgreesWithBruteForce()
    {
        QFETCH(int, dots);
        QFETCH(unsigned, seed);
        QFETCH(int, freeLines);
        const GameState s = SampledPosition(dots, seed, freeLines);
        BruteForce brute(s);
        SearchTable table(16);
        const referee::ReferencePosition r = referee::SolveEveryLine(s, table);
        QCOMPARE(r.Best, brute.Value());
        QCOMPARE(static_cast<int>(r.Values.size()), freeLines);
        for (const auto& [line, value] : r.Values)
            QCOMPARE(value, brute.ValueAfter(line));
    }

    // The stored set: well formed, and on its positions of 32 free lines
    // the Expert's exact value is the stored best and its line keeps it.
    void referenceSetAgreesWithTheExpert()
    {
        const std::vector<referee::ReferencePosition> set = referee::ReadReferenceSet(TESSARY_REFERENCE_SET);
        QVERIFY(set.size() >= 100);
        int checked = 0;
        std::mt19937 rng(5);
        for (const referee::ReferencePosition& p : set) {
            QCOMPARE(static_cast<int>(p.Values.size()), p.Free);
            QCOMPARE(static_cast<int>(p.Drawn.size() + p.Values.size()), 60);
            int best = -1000;
            for (const auto& [line, value] : p.Values)
                best = std::max(best, value);
            QCOMPARE(best, p.Best);
            if (p.Free > 32)
                continue;
            const GameState s = p.State();
            QCOMPARE(ExactValue(s), p.Best);
            const std::optional<LineRef> line
                = ChooseExpertLine(s, ExpertBudget{}, [&rng] { return std::uniform_real_distribution<double>(0, 1)(rng); });
            QVERIFY(line);
            QCOMPARE(p.ValueOf(*line), std::optional<int>(p.Best));
            ++checked;
        }
        QVERIFY(checked > 0);
    }
};

QTEST_GUILESS_MAIN(TestReferee)
#include "test_referee.moc"
