// Board geometry, press resolution and the box scan.
#include <cmath>
#include <limits>

#include <QtTest>

#include "engine/board.h"

using namespace tessary;

namespace {
// Builds a board ready for its first turn, with choice 0 to 3 picking the size. The size has to be
// set before ClearBoard, which clears only the cells of the current size.
GameState Board(int choice)
{
    GameState s;
    SetStartupDefaults(s);
    SetGridSize(s, choice);
    ClearBoard(s);
    StartFirstTurnState(s);
    return s;
}

// Puts a line or a missing result into one string, so that a test row can hold either as plain
// text.
QString Describe(const std::optional<PressResolution>& p)
{
    if (!p)
        return QStringLiteral("none");
    return QStringLiteral("%1(%2,%3)").arg(p->Line.Horizontal ? "H" : "V").arg(p->Line.C).arg(p->Line.R);
}
}  // namespace

class TestEngine : public QObject {
    Q_OBJECT
private slots:
    void sizeTable_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("gridSize");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("gridEnd");
        QTest::addColumn<int>("lines");
        // In each row the last dot lies at gridSize * spacing, here 6 * 46 = 276, and the lines
        // number 2 * gridSize * (gridSize - 1), here 2 * 6 * 5 = 60.
        QTest::newRow("6 x 6") << 0 << 6 << 46 << 276 << 60;
        QTest::newRow("8 x 8") << 1 << 8 << 37 << 296 << 112;
        QTest::newRow("10 x 10") << 2 << 10 << 30 << 300 << 180;
        QTest::newRow("12 x 12") << 3 << 12 << 25 << 300 << 264;
    }
    void sizeTable()
    {
        QFETCH(int, choice);
        QFETCH(int, gridSize);
        QFETCH(int, spacing);
        QFETCH(int, gridEnd);
        QFETCH(int, lines);
        const GameState s = Board(choice);
        QCOMPARE(int(s.GridSize), gridSize);
        QCOMPARE(int(s.DotSpacing), spacing);
        // The first dot lies one spacing in from the edge, so dot n of a row is at n * spacing
        // with no further offset.
        QCOMPARE(int(s.GridStart), spacing);
        QCOMPARE(int(s.BoxesPerSide), gridSize - 1);
        QCOMPARE(int(s.GridEnd), gridEnd);
        QCOMPARE(int(s.LinesLeft), lines);
        QCOMPARE(LineCount(s), lines);
        QCOMPARE(s.CurrentPlayer, 0);
        QVERIFY(IsKnownGeometry(gridSize, spacing, gridSize - 1, spacing, gridEnd));
        // Spacing and start move together here while the end stays: 47 with an end of 276 fits no
        // board, so it must be refused.
        QVERIFY(!IsKnownGeometry(gridSize, spacing + 1, gridSize - 1, spacing + 1, gridEnd));
    }

    void startupDefaults()
    {
        // No SetGridSize follows, so these values come from the defaults alone.
        GameState s;
        SetStartupDefaults(s);
        QCOMPARE(int(s.GridSize), 6);
        QCOMPARE(int(s.PlayMode), int(VsComputer));
        QVERIFY(s.SoundOn);
    }

    // Every example of the rules, on the board it names.
    void resolvePress_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<QString>("line");
        // Dots lie at 46, 92 and so on. (69,50) is nearest to dots (1,1) and (2,1), which are the
        // ends of H(1,1).
        QTest::newRow("top of box (1,1)") << 0 << 69.f << 50.f << "H(1,1)";
        QTest::newRow("left of box (1,1)") << 0 << 50.f << 69.f << "V(1,1)";
        // All four corners are equally far from (69,69), so this row and the dot rows below pin
        // down how ties are settled.
        QTest::newRow("box centre gives bottom side") << 0 << 69.f << 69.f << "H(1,2)";
        // The four neighbours of dot (2,2) are all 46 away, and the left one must win.
        QTest::newRow("on dot (2,2): line to the left") << 0 << 92.f << 92.f << "H(1,2)";
        QTest::newRow("on dot (1,2): line upwards") << 0 << 46.f << 92.f << "V(1,1)";
        QTest::newRow("on dot (1,1): line to the right") << 0 << 46.f << 46.f << "H(1,1)";
        QTest::newRow("origin") << 0 << 0.f << 0.f << "H(1,1)";
        QTest::newRow("near origin") << 0 << 5.f << 5.f << "H(1,1)";
        QTest::newRow("far corner of the field") << 0 << 330.f << 330.f << "H(5,6)";
        QTest::newRow("middle of a vertical line") << 0 << 92.f << 115.f << "V(2,2)";
        QTest::newRow("middle of a horizontal line") << 0 << 115.f << 92.f << "H(2,2)";
        // The centre of box (1,1) is 1.5 * 37 = 55.5 here, so the tie at a box centre is also
        // tested at a half pixel.
        QTest::newRow("8x8 box centre") << 1 << 55.5f << 55.5f << "H(1,2)";
        QTest::newRow("8x8 far corner") << 1 << 328.f << 328.f << "H(7,8)";
        QTest::newRow("10x10 origin") << 2 << 0.f << 0.f << "H(1,1)";
        // Dots (10,1) and (10,2), at y 30 and 60, are both 15 away in height. The press lies
        // beyond the last column and still finds its line.
        QTest::newRow("10x10 right edge") << 2 << 320.f << 45.f << "V(10,1)";
        QTest::newRow("12x12 box centre (11,11)") << 3 << 287.5f << 287.5f << "H(11,12)";
        QTest::newRow("12x12 on dot (12,12)") << 3 << 300.f << 300.f << "H(11,12)";
        QTest::newRow("12x12 on dot (1,12)") << 3 << 25.f << 300.f << "V(1,11)";
        // A press may miss altogether: one far from the dots, or one with a coordinate that is no
        // finite number, gives no line.
        QTest::newRow("far away") << 0 << 20000.f << 20000.f << "none";
        QTest::newRow("NaN") << 0 << std::numeric_limits<float>::quiet_NaN() << 50.f << "none";
        QTest::newRow("infinity") << 0 << std::numeric_limits<float>::infinity() << 50.f << "none";
        QTest::newRow("minus infinity") << 0 << 50.f << -std::numeric_limits<float>::infinity() << "none";
    }
    void resolvePress()
    {
        QFETCH(int, choice);
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(QString, line);
        const GameState s = Board(choice);
        QCOMPARE(Describe(ResolvePress(s, x, y)), line);
    }

    // The newest line runs from the nearest dot to the second-nearest.
    void resolvePressDots()
    {
        const GameState s = Board(0);
        // The box centre again, this time checking which end counts as nearest: the lower right
        // dot, then the lower left.
        auto p = ResolvePress(s, 69, 69);
        QVERIFY(p);
        QCOMPARE(p->Nearest.X, 92.f);
        QCOMPARE(p->Nearest.Y, 92.f);
        QCOMPARE(p->Second.X, 46.f);
        QCOMPARE(p->Second.Y, 92.f);
        p = ResolvePress(s, 69, 46);
        QCOMPARE(p->Nearest.X, 92.f);  // on a line's middle, its right end
        p = ResolvePress(s, 46, 69);
        QCOMPARE(p->Nearest.Y, 92.f);  // its lower end
    }

    // Any point over the play field gives two neighbouring dots.
    void everyFieldPointGivesALine()
    {
        // Checks only that there is a line, not which one. The quarter added to x keeps it off the
        // midpoints between dots, which are multiples of a half, while y can still fall on a tie.
        for (int choice = 0; choice < 4; ++choice) {
            const GameState s = Board(choice);
            for (int y = 0; y < 329; y += 3)
                for (int x = 0; x < 329; x += 3)
                    QVERIFY2(ResolvePress(s, float(x) + 0.25f, float(y)), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }

    void clearBoardOnlyTouchesTheCurrentBoard()
    {
        GameState s = Board(3);
        s.HorizontalLines(11, 12) = True;
        s.VerticalLines(12, 11) = True;
        s.BoxOwned(11, 11) = True;
        s.HorizontalLines(1, 1) = True;
        // Shrinking to 6 x 6 before the clear leaves the cells set at 11 and 12 outside the
        // current board, so they keep their values.
        SetGridSize(s, 0);
        ClearBoard(s);
        QCOMPARE(s.HorizontalLines(1, 1), False);
        QCOMPARE(s.HorizontalLines(11, 12), True);
        QCOMPARE(s.BoxOwned(11, 11), True);
        // The counts must look at the current board only, as a line and a box are still set
        // outside it.
        QCOMPARE(DrawnLineCount(s), 0);
        QCOMPARE(OwnedBoxCount(s), 0);
    }

    void boxScanOrder()
    {
        GameState s = Board(0);
        // Vertical line (2,1) closes boxes (1,1) and (2,1): the left one first.
        for (LineRef l : {LineRef{true, 1, 1}, LineRef{true, 1, 2}, LineRef{false, 1, 1}, LineRef{true, 2, 1},
                          LineRef{true, 2, 2}, LineRef{false, 3, 1}, LineRef{false, 2, 1}})
            LineFlag(s, l) = True;
        // And horizontal line (4,3) closes (4,2) and (4,3): upper first.
        for (LineRef l : {LineRef{true, 4, 2}, LineRef{false, 4, 2}, LineRef{false, 5, 2}, LineRef{true, 4, 4},
                          LineRef{false, 4, 3}, LineRef{false, 5, 3}, LineRef{true, 4, 3}})
            LineFlag(s, l) = True;
        // All four sides of (4,2) are drawn, so only its owner flag keeps it out of the scan.
        s.BoxOwned(4, 2) = True;  // scored earlier: skipped
        QStringList seen;
        ForEachNewlyCompletedBox(s, [&](int c, int r) { seen << QStringLiteral("%1,%2").arg(c).arg(r); });
        QCOMPARE(seen, (QStringList{"1,1", "2,1", "4,3"}));
    }

    void outsideIndexThrows()
    {
        // Two limits are tested: the storage throws at index 0 and past the largest board, while
        // IsOnBoard goes by the current size. On 6 x 6, horizontal lines have columns 1 to 5 and
        // vertical lines have rows 1 to 5.
        GameState s = Board(0);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, s.HorizontalLines(0, 1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, s.BoxOwned(12, 1));
        QVERIFY(!IsOnBoard(s, LineRef{true, 6, 1}));
        QVERIFY(!IsOnBoard(s, LineRef{false, 1, 6}));
        QVERIFY(IsOnBoard(s, LineRef{false, 6, 5}));
    }
};

QTEST_APPLESS_MAIN(TestEngine)
#include "test_engine.moc"
