// The keyboard cursor's rules: steps and lines from every kind of dot
// (corners, edges, inside) on every board, the press point of a line, and
// the words a screen reader hears.
#include <QtTest>

#include "engine/cursor.h"

using namespace tessary;

// Gives Direction a Qt meta type, since the test table below stores its cells by type. The macro
// has to stand at global scope, outside any namespace, and before the first use of Direction as a
// column.
Q_DECLARE_METATYPE(tessary::Direction)

namespace {
// An empty board. The choice is an index into GridSizes, not a number of dots: Board(0) is the 6 x
// 6 board that description() relies on.
GameState Board(int choice)
{
    GameState s;
    SetGridSize(s, choice);
    ClearBoard(s);
    return s;
}

// Writes a line the way the tables do, so {true, 1, 3} becomes "h 1 3". An absent line becomes
// "none", which lets one string column cover both outcomes.
QString Text(const std::optional<LineRef>& line)
{
    if (!line)
        return QStringLiteral("none");
    return QStringLiteral("%1 %2 %3").arg(line->Horizontal ? "h" : "v").arg(line->C).arg(line->R);
}
}  // namespace

class TestCursor : public QObject {
    Q_OBJECT
private slots:
    // From a dot, each arrow gives a dot and each Shift+arrow a line
    // ("h c r" / "v c r", "none" towards the edge), on every board size.
    void keyTable_data()
    {
        QTest::addColumn<int>("gridSize");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("r");
        QTest::addColumn<Direction>("direction");
        QTest::addColumn<int>("toC");
        QTest::addColumn<int>("toR");
        QTest::addColumn<QString>("line");
        for (const GridSizeRow& row : GridSizes) {
            const int n = row.GridSize;
            const auto add = [&](const char* where, int c, int r, Direction d, int toC, int toR, const QString& line) {
                // The place repeats for several directions, so the direction's number is in the
                // row name to tell the rows apart.
                QTest::addRow("%dx%d %s %d", n, n, where, int(d)) << n << c << r << d << toC << toR << line;
            };
            // A line is named by its left or upper dot. Lines that end at the last column or row
            // therefore carry n - 1: on 6 x 6, going left from (6, 1) crosses "h 5 1".
            const QString m1 = QString::number(n - 1);
            const QString nn = QString::number(n);
            // Top-left corner: only right and down lead anywhere.
            add("top-left", 1, 1, Direction::Right, 2, 1, "h 1 1");
            add("top-left", 1, 1, Direction::Down, 1, 2, "v 1 1");
            // A blocked step keeps the cursor on its dot; it does not wrap to the far side.
            add("top-left", 1, 1, Direction::Left, 1, 1, "none");
            add("top-left", 1, 1, Direction::Up, 1, 1, "none");
            // Top-right corner.
            add("top-right", n, 1, Direction::Right, n, 1, "none");
            add("top-right", n, 1, Direction::Down, n, 2, "v " + nn + " 1");
            add("top-right", n, 1, Direction::Left, n - 1, 1, "h " + m1 + " 1");
            add("top-right", n, 1, Direction::Up, n, 1, "none");
            // Bottom-left corner.
            add("bottom-left", 1, n, Direction::Right, 2, n, "h 1 " + nn);
            add("bottom-left", 1, n, Direction::Down, 1, n, "none");
            add("bottom-left", 1, n, Direction::Left, 1, n, "none");
            add("bottom-left", 1, n, Direction::Up, 1, n - 1, "v 1 " + m1);
            // Bottom-right corner.
            add("bottom-right", n, n, Direction::Right, n, n, "none");
            add("bottom-right", n, n, Direction::Down, n, n, "none");
            add("bottom-right", n, n, Direction::Left, n - 1, n, "h " + m1 + " " + nn);
            add("bottom-right", n, n, Direction::Up, n, n - 1, "v " + nn + " " + m1);
            // Middle of each edge: one direction blocked.
            add("top edge", 3, 1, Direction::Up, 3, 1, "none");
            // The fixed 3s and 4s in these edge rows need a board of at least 4 dots a side.
            add("top edge", 3, 1, Direction::Left, 2, 1, "h 2 1");
            add("left edge", 1, 3, Direction::Left, 1, 3, "none");
            add("left edge", 1, 3, Direction::Up, 1, 2, "v 1 2");
            add("right edge", n, 3, Direction::Right, n, 3, "none");
            add("right edge", n, 3, Direction::Down, n, 4, "v " + nn + " 3");
            add("bottom edge", 3, n, Direction::Down, 3, n, "none");
            add("bottom edge", 3, n, Direction::Right, 4, n, "h 3 " + nn);
            // Inside: all four lead somewhere.
            add("inside", 2, 3, Direction::Right, 3, 3, "h 2 3");
            add("inside", 2, 3, Direction::Down, 2, 4, "v 2 3");
            add("inside", 2, 3, Direction::Left, 1, 3, "h 1 3");
            // Up and Down from the same dot differ in r: the line above starts at (2, 2), the one
            // below at (2, 3).
            add("inside", 2, 3, Direction::Up, 2, 2, "v 2 2");
        }
    }
    void keyTable()
    {
        QFETCH(int, gridSize);
        QFETCH(int, c);
        QFETCH(int, r);
        QFETCH(Direction, direction);
        QFETCH(int, toC);
        QFETCH(int, toR);
        QFETCH(QString, line);
        // The extra parentheses keep the comma inside Dot's braces from splitting the macro's
        // arguments.
        QCOMPARE(StepCursor(gridSize, {c, r}, direction), (Dot{toC, toR}));
        QCOMPARE(Text(LineTowards(gridSize, {c, r}, direction)), line);
    }

    // Shift+arrow presses the middle of its line: that point must resolve
    // to the line itself on every board, including the odd spacings.
    void middleOfEveryLineResolvesToIt()
    {
        for (int choice = 0; choice < int(GridSizes.size()); ++choice) {
            const GameState s = Board(choice);
            int lines = 0;
            for (const bool horizontal : {true, false}) {
                // A horizontal line needs a dot to its right and a vertical one a dot below, so
                // one dimension stops short. On 6 x 6 that is 5 * 6 + 6 * 5 = 60 lines.
                const int cols = horizontal ? s.GridSize - 1 : s.GridSize;
                const int rows = horizontal ? s.GridSize : s.GridSize - 1;
                for (int c = 1; c <= cols; ++c)
                    for (int r = 1; r <= rows; ++r) {
                        const LineRef line{horizontal, c, r};
                        const DotPoint p = LineMiddle(s, line);
                        const std::optional<PressResolution> press = ResolvePress(s, p.X, p.Y);
                        // The press is tested for a value first, because a point may resolve to no
                        // line at all.
                        QVERIFY2(press && press->Line == line,
                                 qPrintable(QStringLiteral("%1 on %2x%2").arg(Text(line)).arg(s.GridSize)));
                        ++lines;
                    }
            }
            // Shows that the loops visited the whole board and did not pass by skipping lines.
            QCOMPARE(lines, LineCount(s));
        }
    }

    void description_data()
    {
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("r");
        QTest::addColumn<QString>("drawn");  // "h c r" lines drawn before
        QTest::addColumn<QString>("text");
        QTest::newRow("corner") << 1 << 1 << "" << "dot (1, 1); free lines: right, down";
        QTest::newRow("inside") << 2 << 3 << "" << "dot (2, 3); free lines: right, down, left, up";
        // "h 1 3" ends at (2, 3) from the left and "v 2 2" ends there from above, so right and
        // down remain.
        QTest::newRow("two drawn") << 2 << 3 << "h 1 3,v 2 2" << "dot (2, 3); free lines: right, down";
        QTest::newRow("bottom-right") << 6 << 6 << "" << "dot (6, 6); free lines: left, up";
        QTest::newRow("none") << 6 << 6 << "h 5 6,v 6 5" << "dot (6, 6); free lines: none";
    }
    void description()
    {
        QFETCH(int, c);
        QFETCH(int, r);
        QFETCH(QString, drawn);
        QFETCH(QString, text);
        GameState s = Board(0);
        // Without SkipEmptyParts an empty list would still yield one empty item, and parts[1]
        // below would be out of range.
        for (const QString& item : drawn.split(',', Qt::SkipEmptyParts)) {
            const QStringList parts = item.split(' ');
            // Sets the flag directly instead of playing a move, so the turn, scores and count of
            // lines left stay as they were.
            LineFlag(s, LineRef{parts[0] == "h", parts[1].toInt(), parts[2].toInt()}) = True;
        }
        QCOMPARE(QString::fromStdString(CursorDescription(s, {c, r})), text);
    }

    void clampKeepsACursorOnASmallerBoard()
    {
        // Each coordinate is limited on its own: 12 and 9 both drop to 6.
        QCOMPARE(ClampToBoard(6, {12, 9}), (Dot{6, 6}));
        // The lower limit is 1, as dots count from 1; the 3 is already in range and stays.
        QCOMPARE(ClampToBoard(8, {0, 3}), (Dot{1, 3}));
    }
};

QTEST_APPLESS_MAIN(TestCursor)
#include "test_cursor.moc"
