// Playing with the keyboard through real key events on the play field:
// focus, the cursor, Shift+arrow drawing through the same path as a press,
// whole games with no mouse at all, and what a screen reader is told.
#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QtTest>

#include "engine/board.h"
#include "game/lifecycle.h"
#include "game/moves.h"
#include "game/overlay.h"
#include "support/fixture.h"
#include "ui/playfield.h"

using namespace tessary;

namespace {
// The choice is an index into GridSizes. Choice 0 gives 6 x 6 dots, so 6 * 5 lines across and 6 *
// 5 down, 60 in all, and the line counts in the tests start from that. Mode, size and the answers
// to the name prompts must be in place before NewGame starts the game.
void Start(AppFixture& f, int mode, int choice = 0)
{
    f.State().PlayMode = static_cast<std::int16_t>(mode);
    SetGridSize(f.State(), choice);
    f.Sys.PromptAnswers = {QString("Ann"), QString("Bob")};
    NewGame(*f.A);
}

// The key press and release go straight to the play field, whatever widget has the focus, so only
// the focus test needs a shown and active window.
void Key(AppFixture& f, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(f.Main().PlayField, key, modifiers);
}

QString Description(AppFixture& f)
{
    return f.Main().PlayField->accessibleDescription();
}

// Walks the cursor to dot (c, r) with arrow keys only (they count only
// while the field takes input).
void WalkTo(AppFixture& f, int c, int r)
{
    // The cursor is read again on each pass and one key is sent, columns first. Once the game is
    // over the keys no longer move the cursor, so without the InputEnabled test this loop would
    // never end.
    while (f.Main().PlayField->InputEnabled()) {
        const Dot at = f.A->Overlay.Cursor;
        if (at.C < c)
            Key(f, Qt::Key_Right);
        else if (at.C > c)
            Key(f, Qt::Key_Left);
        else if (at.R < r)
            Key(f, Qt::Key_Down);
        else if (at.R > r)
            Key(f, Qt::Key_Up);
        else
            return;
    }
}
}  // namespace

// Each test builds its own AppFixture, so no board, cursor or recorded message box carries over to
// the next.
class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void fieldTakesTheKeyboard()
    {
        AppFixture f;
        frmMain& m = f.Main();
        QCOMPARE(m.PlayField->focusPolicy(), Qt::StrongFocus);
        // A widget has the focus only while its window is active, so the window is shown and
        // waited for first.
        m.show();
        QApplication::setActiveWindow(&m);
        QVERIFY(QTest::qWaitForWindowActive(&m));
        // Puts the focus on the window itself, so that the field can have it below only because
        // starting the game gave it.
        m.setFocus();
        Start(f, SharedMouse);
        QVERIFY(m.PlayField->hasFocus());
        QCOMPARE(f.A->Overlay.Cursor, (Dot{1, 1}));
    }

    // Arrows move the ring and stop at the edges; Shift+arrow draws the line
    // that way and leaves the cursor where it was.
    void arrowsMoveShiftArrowsDraw()
    {
        AppFixture f;
        Start(f, SharedMouse);
        PlayField& field = *f.Main().PlayField;
        // The cursor starts in the top left corner, so neither key has a dot to go to.
        Key(f, Qt::Key_Left);
        Key(f, Qt::Key_Up);
        QCOMPARE(f.A->Overlay.Cursor, (Dot{1, 1}));
        Key(f, Qt::Key_Right);
        Key(f, Qt::Key_Down);
        QCOMPARE(f.A->Overlay.Cursor, (Dot{2, 2}));
        // The ring is placed in pixels. The dots are 46 apart and dot (2, 2) lies at 2 * 46 = 92
        // both ways. The pixel checked below, x = 115, is halfway to the next dot at 138.
        QCOMPARE(*field.Overlay().Ring, QPointF(92, 92));

        Key(f, Qt::Key_Right, Qt::ShiftModifier);
        QVERIFY(f.State().HorizontalLines(2, 2));
        QCOMPARE(field.PixelAt(115, 92), QColor(0, 255, 0));
        QCOMPARE(f.A->Overlay.Cursor, (Dot{2, 2}));
        QCOMPARE(f.Status(), QStringLiteral("Bob's Turn"));
        // A line is stored under its upper or left dot, so Up from (2, 2) sets VerticalLines(2, 1)
        // and Left sets HorizontalLines(1, 2), while Right and Down keep the cursor's own numbers.
        // The four lines leave 60 - 4 = 56.
        Key(f, Qt::Key_Up, Qt::ShiftModifier);
        QVERIFY(f.State().VerticalLines(2, 1));
        Key(f, Qt::Key_Left, Qt::ShiftModifier);
        QVERIFY(f.State().HorizontalLines(1, 2));
        Key(f, Qt::Key_Down, Qt::ShiftModifier);
        QVERIFY(f.State().VerticalLines(2, 2));
        QCOMPARE(int(f.State().LinesLeft), 56);

        // Towards the board's edge nothing happens.
        WalkTo(f, 6, 6);
        // Dot (6, 6) is the last one, with no dot to the right or below. Such a key is ignored
        // rather than refused, hence no message box either.
        Key(f, Qt::Key_Right, Qt::ShiftModifier);
        Key(f, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(int(f.State().LinesLeft), 56);
        QVERIFY(f.Sys.Boxes.empty());
        // Other modifiers neither move nor draw.
        Key(f, Qt::Key_Left, Qt::ControlModifier);
        // Shift held together with Control must not draw: the field wants Shift alone, not Shift
        // among others.
        Key(f, Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(f.A->Overlay.Cursor, (Dot{6, 6}));
        QCOMPARE(int(f.State().LinesLeft), 56);
    }

    void drawnLineGivesTheIllegalMoveBox()
    {
        AppFixture f;
        Start(f, SharedMouse);
        Key(f, Qt::Key_Right, Qt::ShiftModifier);
        // Drawing left the cursor at (1, 1), so the second press names the same line. The refusal
        // costs nothing: 60 - 1 = 59 lines are left and it is still Bob's turn.
        Key(f, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(f.Sys.Boxes.size(), std::size_t(1));
        QCOMPARE(f.Sys.Boxes[0].Text, QStringLiteral("That move is already taken."));
        QCOMPARE(f.Sys.Boxes[0].Title, QStringLiteral("Illegal Move"));
        QCOMPARE(int(f.State().LinesLeft), 59);
        QCOMPARE(f.Status(), QStringLiteral("Bob's Turn"));
    }

    void keysCountOnlyWhileTheFieldTakesInput()
    {
        AppFixture f;
        // No game has started yet, so the field is closed. The same two keys are tried again after
        // AbortGame has closed it.
        Key(f, Qt::Key_Right, Qt::ShiftModifier);
        Key(f, Qt::Key_Down);
        QCOMPARE(f.A->Overlay.Cursor, (Dot{1, 1}));
        Start(f, SharedMouse);
        AbortGame(*f.A, QString());
        Key(f, Qt::Key_Right, Qt::ShiftModifier);
        Key(f, Qt::Key_Down);
        QVERIFY(!f.State().HorizontalLines(1, 1));
        QCOMPARE(f.A->Overlay.Cursor, (Dot{1, 1}));
    }

    // Two people, no mouse: from every dot, Shift+Right and Shift+Down, on
    // every board size; the game ends and is recorded as with the mouse.
    void wholeSharedMouseGameWithKeysOnly_data()
    {
        QTest::addColumn<int>("choice");
        for (int choice = 0; choice < int(GridSizes.size()); ++choice)
            QTest::newRow(GridSizes[static_cast<std::size_t>(choice)].Caption) << choice;
    }
    void wholeSharedMouseGameWithKeysOnly()
    {
        QFETCH(int, choice);
        AppFixture f;
        Start(f, SharedMouse, choice);
        const int n = f.State().GridSize;
        // Every line has exactly one left or upper dot, so Right and Down from each dot cover the
        // board without drawing twice. In the last column Right does nothing, in the last row
        // Down. The final line falls at dot (n - 1, n), and the visit to (n, n) then finds the
        // field closed.
        for (int r = 1; r <= n; ++r) {
            for (int c = 1; c <= n; ++c) {
                WalkTo(f, c, r);
                Key(f, Qt::Key_Right, Qt::ShiftModifier);
                Key(f, Qt::Key_Down, Qt::ShiftModifier);
            }
        }
        // A single box means no press was refused, as a refusal would have added its own.
        QVERIFY(f.Sys.Boxes.size() == 1);
        QCOMPARE(f.Sys.Boxes[0].Title, QStringLiteral("Game Over"));
        QCOMPARE(f.Status(), QStringLiteral("Game Over"));
        QCOMPARE(int(f.State().LinesLeft), 0);
        // Each closed box is one point for somebody, so the scores add up to the number of boxes,
        // 5 * 5 = 25 for 6 dots a side.
        QCOMPARE(f.Main().PlayerScores[0]->text().toInt() + f.Main().PlayerScores[1]->text().toInt(),
                 (n - 1) * (n - 1));
        QVERIFY(QFile::exists(f.A->WorkFile("scores.rec")));
    }

    // Against the computer, with only what a screen reader says: at each
    // dot, draw a line the description names as free.
    void wholeGameAgainstTheComputerByTheDescription()
    {
        AppFixture f;
        Start(f, VsComputer);
        const int n = f.State().GridSize;
        int presses = 0;
        // The cap on presses ends the test if the game never does; a board of 60 lines needs far
        // fewer than 200.
        while (f.Status() != QStringLiteral("Game Over") && presses < 200) {
            bool drew = false;
            for (int r = 1; r <= n && !drew; ++r)
                for (int c = 1; c <= n && !drew; ++c) {
                    WalkTo(f, c, r);
                    // Takes only the text after the label, and an empty string if the label is
                    // absent, so a dot with nothing to offer is passed over.
                    const QString free = Description(f).section(QStringLiteral("free lines: "), 1);
                    if (free.contains(QStringLiteral("right")))
                        Key(f, Qt::Key_Right, Qt::ShiftModifier);
                    else if (free.contains(QStringLiteral("down")))
                        Key(f, Qt::Key_Down, Qt::ShiftModifier);
                    else
                        continue;
                    // Ends both loops after one line. The search starts over from the first dot
                    // because the computer may have taken lines meanwhile.
                    drew = true;
                    ++presses;
                }
            // A full pass without a line is allowed only when the game is over; otherwise the
            // description has hidden a free line.
            QVERIFY(drew || f.Status() == QStringLiteral("Game Over"));
        }
        QCOMPARE(f.Status(), QStringLiteral("Game Over"));
        // Only the winner's box: no move was refused.
        QCOMPARE(f.Sys.Boxes.size(), std::size_t(1));
        QCOMPARE(f.Sys.Boxes[0].Title, QStringLiteral("Game Over"));
    }

    void accessibleNamesAndDescription()
    {
        AppFixture f;
        frmMain& m = f.Main();
        QCOMPARE(m.PlayField->accessibleName(), QStringLiteral("Play field"));
        QCOMPARE(m.PlayerNames[0]->accessibleName(), QStringLiteral("First player's name"));
        QCOMPARE(m.PlayerScores[0]->accessibleName(), QStringLiteral("First player's score"));
        QCOMPARE(m.PlayerNames[1]->accessibleName(), QStringLiteral("Second player's name"));
        QCOMPARE(m.PlayerScores[1]->accessibleName(), QStringLiteral("Second player's score"));
        QCOMPARE(m.GameList->accessibleName(), QStringLiteral("Hall of Records"));
        QCOMPARE(Description(f), QString());

        Start(f, SharedMouse);
        // Directions that would leave the board are not listed, so the corner has two.
        QCOMPARE(Description(f), QStringLiteral("dot (1, 1); free lines: right, down"));
        Key(f, Qt::Key_Right);
        // The line goes from (2, 1) to (2, 2) and the cursor stays at (2, 1). Two steps down then
        // reach (2, 3), which that line does not touch, so all four directions are free.
        Key(f, Qt::Key_Down, Qt::ShiftModifier);
        Key(f, Qt::Key_Down);
        Key(f, Qt::Key_Down);
        QCOMPARE(Description(f), QStringLiteral("dot (2, 3); free lines: right, down, left, up"));
        Key(f, Qt::Key_Up, Qt::ShiftModifier);
        Key(f, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(Description(f), QStringLiteral("dot (2, 3); free lines: right, down"));
        // What assistive technology reads is the same text.
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(m.PlayField);
        QVERIFY(field);
        QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Play field"));
        QCOMPARE(field->text(QAccessible::Description), QStringLiteral("dot (2, 3); free lines: right, down"));
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
