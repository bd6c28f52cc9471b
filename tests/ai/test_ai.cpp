// The computer's choice: three-sided boxes first, then safe, then any line.
#include <QtTest>

#include "ai/computerplayer.h"

using namespace tessary;

namespace {
// An empty board at the first turn. The tests count on choice 0 giving 6 dots a side: 5 * 6
// horizontal and 6 * 5 vertical lines, 60 in all.
GameState Board(int choice = 0)
{
    GameState s;
    SetStartupDefaults(s);
    SetGridSize(s, choice);
    ClearBoard(s);
    StartFirstTurnState(s);
    return s;
}

// Sets the line flags directly instead of playing turns, so a test can build a position in any
// order.
void Draw(GameState& s, std::initializer_list<LineRef> lines)
{
    for (const LineRef& l : lines)
        LineFlag(s, l) = True;
}

// Only the first `count` entries belong to the list; what the array holds beyond them must not
// match.
bool Contains(const std::array<LineRef, 265>& list, int count, LineRef line)
{
    for (int i = 0; i < count; ++i)
        if (list[static_cast<std::size_t>(i)] == line)
            return true;
    return false;
}
}  // namespace

class TestAi : public QObject {
    Q_OBJECT
private slots:
    void threeSidedBoxInScanOrder()
    {
        GameState s = Board();
        QVERIFY(!FindThreeSidedBox(s));
        // Box (3,1) and box (2,4) both have three sides; column 2 comes first.
        Draw(s, {{true, 3, 1}, {true, 3, 2}, {false, 3, 1}});
        // Drawn after box (3,1) yet expected before it, so the result has to follow the scan and
        // not the order of drawing.
        Draw(s, {{true, 2, 4}, {true, 2, 5}, {false, 3, 4}});
        auto box = FindThreeSidedBox(s);
        QVERIFY(box);
        QCOMPARE(box->C, 2);
        QCOMPARE(box->R, 4);
        // Top, bottom and right are drawn, which leaves the left side, V(2,4).
        QVERIFY((box->MissingSide == LineRef{false, 2, 4}));
        // Within a column the topmost first.
        Draw(s, {{true, 2, 2}, {true, 2, 3}, {false, 2, 2}});
        box = FindThreeSidedBox(s);
        QCOMPARE(box->R, 2);
        QVERIFY((box->MissingSide == LineRef{false, 3, 2}));
        // A four-sided box does not match.
        GameState full = Board();
        Draw(full, {{true, 1, 1}, {true, 1, 2}, {false, 1, 1}, {false, 2, 1}});
        QVERIFY(!FindThreeSidedBox(full));
    }

    // Side counts ignore the undrawn candidate itself.
    void sideCounters()
    {
        GameState s = Board();
        Draw(s, {{true, 2, 3}, {false, 2, 2}});  // box (2,2): bottom and left
        QCOMPARE(SidesBelow(s, 2, 2), 2);          // H(2,2) above box (2,2)
        QCOMPARE(SidesAbove(s, 2, 2), 0);          // box (2,1)
        QCOMPARE(SidesRight(s, 3, 2), 0);          // box (3,2)
        // The same box seen from its other open side, with the same two drawn sides.
        QCOMPARE(SidesLeft(s, 3, 2), 2);           // V(3,2): box (2,2) on its left
    }

    // A line is safe when no box beside it has two sides already, because a third would offer that
    // box. Each row draws its triples, then names a candidate and whether it belongs in the safe
    // list.
    void safety_data()
    {
        QTest::addColumn<QList<int>>("drawn");  // triples: horizontal, c, r
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("r");
        QTest::addColumn<bool>("safe");
        // Inner horizontal line H(2,3) between box (2,2) above and (2,3) below.
        QTest::newRow("inner, one side each") << QList<int>{1, 2, 2, 1, 2, 4} << 1 << 2 << 3 << true;
        // H(2,2) and V(2,2) are the top and left of box (2,2), so H(2,3) would be its third side.
        QTest::newRow("inner, two above") << QList<int>{1, 2, 2, 0, 2, 2} << 1 << 2 << 3 << false;
        QTest::newRow("inner, two below") << QList<int>{1, 2, 4, 0, 3, 3} << 1 << 2 << 3 << false;
        // Top row looks only below, bottom row only above.
        QTest::newRow("top edge, two below") << QList<int>{1, 1, 2, 0, 1, 1} << 1 << 1 << 1 << false;
        QTest::newRow("top edge, one below") << QList<int>{1, 1, 2} << 1 << 1 << 1 << true;
        QTest::newRow("bottom edge, two above") << QList<int>{1, 3, 5, 0, 3, 5} << 1 << 3 << 6 << false;
        QTest::newRow("bottom edge, one above") << QList<int>{0, 3, 5} << 1 << 3 << 6 << true;
        // Left column looks only right, right column only left.
        QTest::newRow("left edge, two right") << QList<int>{1, 1, 3, 1, 1, 4} << 0 << 1 << 3 << false;
        QTest::newRow("left edge, one right") << QList<int>{0, 2, 3} << 0 << 1 << 3 << true;
        QTest::newRow("right edge, two left") << QList<int>{1, 5, 2, 0, 5, 2} << 0 << 6 << 2 << false;
        QTest::newRow("right edge, one left") << QList<int>{1, 5, 2} << 0 << 6 << 2 << true;
        QTest::newRow("inner vertical, two left") << QList<int>{1, 2, 2, 1, 2, 3} << 0 << 3 << 2 << false;
        QTest::newRow("inner vertical, two right") << QList<int>{1, 3, 2, 0, 4, 2} << 0 << 3 << 2 << false;
        // One line is in box (2,2) and one in box (3,2): sides count per box, so two around the
        // candidate still leave it safe.
        QTest::newRow("inner vertical, one each") << QList<int>{1, 2, 2, 0, 4, 2} << 0 << 3 << 2 << true;
    }
    void safety()
    {
        QFETCH(QList<int>, drawn);
        QFETCH(int, h);
        QFETCH(int, c);
        QFETCH(int, r);
        QFETCH(bool, safe);
        GameState s = Board();
        for (qsizetype i = 0; i + 2 < drawn.size(); i += 3)
            LineFlag(s, LineRef{drawn[i] != 0, drawn[i + 1], drawn[i + 2]}) = True;
        CandidateLists lists;
        BuildCandidateLists(s, lists);
        const LineRef line{h != 0, c, r};
        // An unsafe line must still be listed as free, as the fallback picks from that list.
        QVERIFY(Contains(lists.Free, lists.FreeCount, line));
        QCOMPARE(Contains(lists.Safe, lists.SafeCount, line), safe);
        // Each triple takes one line off the 60, so two triples leave 58; a row must not repeat a
        // line.
        QCOMPARE(int(lists.FreeCount), 60 - int(drawn.size() / 3));
    }

    void listOrderAndChoice()
    {
        GameState s = Board();
        CandidateLists lists;
        BuildCandidateLists(s, lists);
        QCOMPARE(int(lists.FreeCount), 60);
        QCOMPARE(int(lists.SafeCount), 60);
        // Horizontal lines first, column by column, then vertical ones.
        QVERIFY((lists.Free[0] == LineRef{true, 1, 1}));
        QVERIFY((lists.Free[1] == LineRef{true, 1, 2}));
        QVERIFY((lists.Free[6] == LineRef{true, 2, 1}));
        QVERIFY((lists.Free[30] == LineRef{false, 1, 1}));
        // H(c,r) sits at (c - 1) * 6 + r - 1 and V(c,r) at 30 + (c - 1) * 5 + r - 1, so V(6,5) is
        // at 30 + 25 + 4 = 59.
        QVERIFY((lists.Free[59] == LineRef{false, 6, 5}));
        // Entry floor(u * count).
        QVERIFY((*ChooseLine(lists, 0.0) == LineRef{true, 1, 1}));
        QVERIFY((*ChooseLine(lists, 0.5) == lists.Safe[30]));
        // 0.999999 * 60 is 59.99994, which floors to 59, the last entry.
        QVERIFY((*ChooseLine(lists, 0.999999) == lists.Safe[59]));
    }

    void fallbackToAnyFreeLine()
    {
        // Every box gets two sides: no line is safe any more.
        GameState s = Board();
        for (int c = 1; c <= 5; ++c)
            for (int r = 1; r <= 6; ++r)
                LineFlag(s, LineRef{true, c, r}) = True;
        CandidateLists lists;
        BuildCandidateLists(s, lists);
        QCOMPARE(int(lists.SafeCount), 0);
        QCOMPARE(int(lists.FreeCount), 30);
        QVERIFY((*ChooseLine(lists, 0.0) == LineRef{false, 1, 1}));
        // With no safe line the choice falls on the free list: 0.99 * 30 = 29.7 gives entry 29,
        // its last.
        QVERIFY((*ChooseLine(lists, 0.99) == LineRef{false, 6, 5}));

        for (int c = 1; c <= 6; ++c)
            for (int r = 1; r <= 5; ++r)
                LineFlag(s, LineRef{false, c, r}) = True;
        // The same lists are filled again, so the counts must start over; otherwise the 30 earlier
        // lines would still be on offer.
        BuildCandidateLists(s, lists);
        QVERIFY(!ChooseLine(lists, 0.3));
    }
};

// Runs the tests without creating an application object, as they need no event loop.
QTEST_APPLESS_MAIN(TestAi)
#include "test_ai.moc"
