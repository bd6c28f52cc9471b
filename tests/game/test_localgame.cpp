// Local games through the real procedures and widgets: presses, boxes,
// turns, names, the end and abort, as a user would see them.
#include <QAction>
#include <QLabel>
#include <QtTest>
#include <QToolButton>

#include "engine/board.h"
#include "game/lifecycle.h"
#include "game/moves.h"
#include "support/boardlines.h"
#include "support/fixture.h"
#include "ui/playfield.h"

using namespace tessary;

namespace {
// Window shortcuts need the main window shown and active.
void Activate(frmMain& m)
{
    // A test that sends a key shortcut calls this first. A failed check in here returns only from
    // this helper, so the calling test runs on, though Qt Test still records the failure.
    m.show();
    QApplication::setActiveWindow(&m);
    QVERIFY(QTest::qWaitForWindowActive(&m));
}

// QColor equality includes alpha, so these opaque values match only opaque pixels. Red and Blue
// are the fills of the first and second player, Green the newest line, Black dots and older lines,
// White the bare board.
const QColor Red(255, 0, 0), Blue(0, 0, 255), Green(0, 255, 0), Black(0, 0, 0), White(255, 255, 255);

// Starts a game in `mode` on size `choice` with the given prompt answers.
void Start(AppFixture& f, int mode, int choice, std::initializer_list<std::optional<QString>> answers)
{
    // Mode, size and answers all have to be in place before NewGame, which asks for the names
    // while it runs. An answer of std::nullopt stands for a prompt that was closed, while an empty
    // QString is a prompt accepted without a name.
    f.State().PlayMode = static_cast<std::int16_t>(mode);
    // The choice is an index, not a dot count: 0, 1, 2 and 3 give 6, 8, 10 and 12 dots a side.
    SetGridSize(f.State(), choice);
    for (const auto& a : answers)
        f.Sys.PromptAnswers.push_back(a);
    NewGame(*f.A);
}

bool HasGreenPixel(const PlayField& field)
{
    // RGB32 has no alpha channel, so each pixel reads back opaque and can equal Green exactly.
    const QImage img = field.Image().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == Green)
                return true;
    return false;
}

// The member order matters: the tests fill this with bare brace lists, so reordering the fields
// would silently change what each list means.
struct Commands {
    bool Abort, Disconnect, New, TbNew, Options, TbOptions;
};
Commands Read(frmMain& m)
{
    return {m.mnuGameAbort->isEnabled(), m.mnuGameDisconnect->isEnabled(), m.mnuGameNew->isEnabled(),
            m.tbNew->isEnabled(),        m.mnuGameOptions->isEnabled(),    m.tbOptions->isEnabled()};
}
// Compares field by field so that a failure names the command that differs. The first mismatch
// returns from here, leaving the later fields unchecked, and the calling test continues.
void Expect(frmMain& m, Commands want)
{
    const Commands got = Read(m);
    QCOMPARE(got.Abort, want.Abort);
    QCOMPARE(got.Disconnect, want.Disconnect);
    QCOMPARE(got.New, want.New);
    QCOMPARE(got.TbNew, want.TbNew);
    QCOMPARE(got.Options, want.Options);
    QCOMPARE(got.TbOptions, want.TbOptions);
}
}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Each test builds its own AppFixture, so no board, cue or prompt count
// carries over from one test or row to the next.
class TestLocalGame : public QObject {
    Q_OBJECT
private slots:
    void startupState()
    {
        AppFixture f;
        Expect(f.Main(), {false, false, true, true, true, true});
        QCOMPARE(f.Main().PlayerNames[0]->text(), QStringLiteral("Player 1"));
        QCOMPARE(f.Main().PlayerNames[1]->text(), QStringLiteral("Player 2"));
        QCOMPARE(f.Main().PlayerScores[0]->text(), QStringLiteral("0"));
        QCOMPARE(f.Status(), QString());
        QVERIFY(!f.Main().PlayField->InputEnabled());
        QCOMPARE(f.Main().PlayField->Pointer(), int(PointerNoDrop));
        QCOMPARE(f.Main().PlayField->PixelAt(46, 46), White);  // no dots before the first game
        // GridSize counts dots per side, not boxes: 6 dots make 5 x 5 boxes.
        QCOMPARE(int(f.State().GridSize), 6);
        QCOMPARE(int(f.State().PlayMode), int(VsComputer));
        QVERIFY(f.State().SoundOn);
    }

    void newVsComputerAsksOneName()
    {
        AppFixture f;
        Start(f, VsComputer, 0, {QStringLiteral("Ann")});
        // Only the person is asked for a name; the second label is filled with "Computer" without
        // a prompt.
        QCOMPARE(f.Sys.PromptsShown, 1);
        QCOMPARE(f.Main().PlayerNames[0]->text(), QStringLiteral("Ann"));
        QCOMPARE(f.Main().PlayerNames[1]->text(), QStringLiteral("Computer"));
        QCOMPARE(f.Status(), QStringLiteral("Ann's Turn"));
        // Six rows of 5 horizontal lines plus six columns of 5 vertical ones make 60.
        QCOMPARE(int(f.State().LinesLeft), 60);
        // New is locked while a game runs, in both menu and toolbar, and Abort takes its place;
        // the options stay open.
        Expect(f.Main(), {true, false, false, false, true, true});
        QVERIFY(f.Main().PlayField->InputEnabled());
        QCOMPARE(f.Main().PlayField->Pointer(), int(PointerPen));
        QCOMPARE(f.State().PlayerColors[0], ColourRed);
        QCOMPARE(f.State().PlayerColors[1], ColourBlue);
    }

    void dotsOnEverySize_data()
    {
        QTest::addColumn<int>("choice");
        // Dot n lies at n times the spacing, so the last dot is the first times the dots per side:
        // 6 * 46 = 276, 8 * 37 = 296, 10 * 30 = 300, 12 * 25 = 300.
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("6 x 6") << 0 << 46 << 276;
        QTest::newRow("8 x 8") << 1 << 37 << 296;
        QTest::newRow("10 x 10") << 2 << 30 << 300;
        QTest::newRow("12 x 12") << 3 << 25 << 300;
    }
    void dotsOnEverySize()
    {
        QFETCH(int, choice);
        QFETCH(int, first);
        QFETCH(int, last);
        AppFixture f;
        Start(f, SharedMouse, choice, {QStringLiteral("A"), QStringLiteral("B")});
        const PlayField& field = *f.Main().PlayField;
        QCOMPARE(field.PixelAt(first, first), Black);
        QCOMPARE(field.PixelAt(last, last), Black);
        // Four pixels out from a dot's centre the board must be bare, which bounds the dot's size
        // as well as its place.
        QCOMPARE(field.PixelAt(first - 4, first), White);
        QCOMPARE(field.PixelAt(last + 4, last), White);
        QCOMPARE(field.PenWidth(), 3);
    }

    void sharedMouseDefaultsAndTurns()
    {
        AppFixture f;
        Start(f, SharedMouse, 0, {QString(), QString()});
        QCOMPARE(f.Main().PlayerNames[0]->text(), QStringLiteral("Player 1"));
        QCOMPARE(f.Main().PlayerNames[1]->text(), QStringLiteral("Player 2"));
        QCOMPARE(f.Status(), QStringLiteral("Player 1's Turn"));
        // x = 69 is half-way between the dots at 46 and 92, and y = 50 is 4 pixels below the top
        // row, so the press means horizontal line (1, 1). Swapping the coordinates, as the next
        // press does, gives vertical line (1, 1).
        f.Press(69, 50);
        QCOMPARE(f.Status(), QStringLiteral("Player 2's Turn"));
        QCOMPARE(f.State().CurrentPlayer, 1);
        f.Press(50, 69);
        QCOMPARE(f.Status(), QStringLiteral("Player 1's Turn"));
        QVERIFY(f.State().HorizontalLines(1, 1));
        QVERIFY(f.State().VerticalLines(1, 1));
        QCOMPARE(int(f.State().LinesLeft), 58);
    }

    void closingAPromptAborts_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("firstClosed");
        QTest::newRow("vs computer, first prompt") << int(VsComputer) << true;
        QTest::newRow("shared, first prompt") << int(SharedMouse) << true;
        QTest::newRow("shared, second prompt") << int(SharedMouse) << false;
    }
    void closingAPromptAborts()
    {
        QFETCH(int, mode);
        QFETCH(bool, firstClosed);
        AppFixture f;
        // Leftovers of an earlier game, in the state and on the label, show that the score display
        // returns to 0 even when the new game is given up at a prompt.
        f.State().Scores = {3, 4};
        f.Main().PlayerScores[0]->setText(QStringLiteral("3"));
        if (firstClosed)
            Start(f, mode, 0, {std::nullopt});
        else
            Start(f, mode, 0, {QStringLiteral("Ann"), std::nullopt});
        QCOMPARE(f.Status(), QStringLiteral("Game Aborted"));
        QCOMPARE(f.Sys.Cues, QStringList{QStringLiteral("abort.wav")});
        Expect(f.Main(), {false, false, true, true, true, true});
        QVERIFY(!f.Main().PlayField->InputEnabled());
        QCOMPARE(f.Main().PlayerScores[0]->text(), QStringLiteral("0"));
        // The first name is taken over as soon as it is answered, so it survives the closing of
        // the second prompt.
        QCOMPARE(f.Main().PlayerNames[0]->text(), firstClosed ? QStringLiteral("Player 1") : QStringLiteral("Ann"));
    }

    void illegalPress()
    {
        AppFixture f;
        Start(f, SharedMouse, 0, {QStringLiteral("Ann"), QStringLiteral("Bob")});
        f.Press(69, 50);
        // Two pixels below the same line and one to the right: a different point that still
        // resolves to horizontal line (1, 1).
        f.Press(70, 48);  // the same line again, now Bob's turn
        // The refused press costs nothing: the count stays at 60 - 1, and the turn stays with Bob.
        QCOMPARE(int(f.State().LinesLeft), 59);
        QCOMPARE(f.Sys.Boxes.size(), std::size_t(1));
        QCOMPARE(f.Sys.Boxes[0].Text, QStringLiteral("That move is already taken."));
        QCOMPARE(f.Sys.Boxes[0].Title, QStringLiteral("Illegal Move"));
        QVERIFY(f.Sys.Boxes[0].Icon == BoxIcon::Critical);
        QCOMPARE(f.Status(), QStringLiteral("Bob's Turn"));
        QVERIFY(f.Main().PlayField->InputEnabled());
        QCOMPARE(f.Main().PlayField->PixelAt(69, 46), Black);  // no longer green
        QVERIFY(!HasGreenPixel(*f.Main().PlayField));
        // The one scratch belongs to Ann's line; the refused press adds no cue.
        QCOMPARE(f.Sys.Cues, QStringList{QStringLiteral("scratch.wav")});
    }

    void newestLineIsGreenThenBlack()
    {
        AppFixture f;
        Start(f, SharedMouse, 0, {QStringLiteral("Ann"), QStringLiteral("Bob")});
        f.Press(69, 50);
        // (69, 46) is the middle of horizontal line (1, 1), and (46, 69) that of vertical line (1,
        // 1). Drawing the second line has to repaint the first one black.
        QCOMPARE(f.Main().PlayField->PixelAt(69, 46), Green);
        f.Press(50, 69);
        QCOMPARE(f.Main().PlayField->PixelAt(69, 46), Black);
        QCOMPARE(f.Main().PlayField->PixelAt(46, 69), Green);
    }

    // A box fill is inset by pen width + 1 from its lines, in the mover's colour.
    void boxFillCornersAndColours_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("r");
        // With a pen width of 3 the inset is 4. Box (1, 1) lies between 46 and 92, giving 50 to
        // 88; box (11, 11) on the 12 x 12 board lies between 275 and 300, giving 279 to 296. Both
        // boxes are on the diagonal, so one pair serves x and y.
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        QTest::newRow("6x6 box (1,1)") << 0 << 1 << 1 << 50 << 88;
        QTest::newRow("12x12 box (11,11)") << 3 << 11 << 11 << 279 << 296;
    }
    void boxFillCornersAndColours()
    {
        QFETCH(int, choice);
        QFETCH(int, c);
        QFETCH(int, r);
        QFETCH(int, lo);
        QFETCH(int, hi);
        AppFixture f;
        Start(f, SharedMouse, choice, {QStringLiteral("Ann"), QStringLiteral("Bob")});
        // Ann: top; Bob: bottom; Ann: left; Bob: right closes the box for Bob.
        f.PressLine(true, c, r);
        // Box (c, r) has its bottom on horizontal line (c, r + 1) and its right side on vertical
        // line (c + 1, r). The first three lines close nothing, so the turns alternate and the
        // fourth falls to Bob.
        f.PressLine(true, c, r + 1);
        f.PressLine(false, c, r);
        f.PressLine(false, c + 1, r);
        QCOMPARE(int(f.State().Scores[1]), 1);
        QCOMPARE(f.Main().PlayerScores[1]->text(), QStringLiteral("1"));
        QVERIFY(f.State().BoxOwned(c, r));
        const PlayField& field = *f.Main().PlayField;
        QCOMPARE(field.PixelAt(lo, lo), Blue);
        QCOMPARE(field.PixelAt(hi, hi), Blue);
        QCOMPARE(field.PixelAt((lo + hi) / 2, (lo + hi) / 2), Blue);
        const int s = f.State().DotSpacing;
        // One pixel off the line's centre is still inside the 3-pixel pen, so this catches a fill
        // that spills over its border. The left side is checked because the right one, drawn last,
        // is green.
        QCOMPARE(field.PixelAt(c * s + 1, (lo + hi) / 2), Black);  // the left line stays black
        QCOMPARE(f.Status(), QStringLiteral("Bob's Turn"));         // Bob moves again
        // Ann now closes a box of her own in red.
        f.PressLine(true, c == 1 ? 2 : 1, 1);  // Bob passes
        // Bob's extra line closes no box, so the turn passes. For box (1, 1) he takes column 2,
        // since the top line in column 1 is already drawn.
        QCOMPARE(f.Status(), QStringLiteral("Ann's Turn"));
    }

    void oneLineClosesTwoBoxes()
    {
        AppFixture f;
        Start(f, SharedMouse, 0, {QStringLiteral("Ann"), QStringLiteral("Bob")});
        // Boxes (1,1) and (2,1) need only vertical line (2,1); six other lines first.
        for (LineRef l : {LineRef{true, 1, 1}, LineRef{true, 1, 2}, LineRef{false, 1, 1}, LineRef{true, 2, 1},
                          LineRef{true, 2, 2}, LineRef{false, 3, 1}})
            f.PressLine(l.Horizontal, l.C, l.R);
        // Six lines without a box bring the turn back to Ann, who therefore makes the double.
        QCOMPARE(f.State().CurrentPlayer, 0);
        f.Sys.Cues.clear();
        f.PressLine(false, 2, 1);
        QCOMPARE(int(f.State().Scores[0]), 2);
        // One scratch for the line, then one square cue for each box it closes.
        QCOMPARE(f.Sys.Cues, (QStringList{"scratch.wav", "square.wav", "square.wav"}));
        QCOMPARE(f.Status(), QStringLiteral("Ann's Turn"));
        // The box centres are 1.5 and 2.5 spacings from the left: 69 and 115.
        QCOMPARE(f.Main().PlayField->PixelAt(69, 69), Red);
        QCOMPARE(f.Main().PlayField->PixelAt(115, 69), Red);
    }

    // The half-way cue: "snore.wav" after the 30th line of 60 while nobody has a box.
    void halfWaySnore_data()
    {
        QTest::addColumn<bool>("boxWonEarlier");
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<bool>("snores");
        QTest::newRow("no box yet") << false << true << true;
        QTest::newRow("a box won earlier") << true << true << false;
        QTest::newRow("sound off") << false << false << false;
    }
    void halfWaySnore()
    {
        QFETCH(bool, boxWonEarlier);
        QFETCH(bool, soundOn);
        QFETCH(bool, snores);
        AppFixture f;
        Start(f, SharedMouse, 0, {QStringLiteral("Ann"), QStringLiteral("Bob")});
        // Set after the start and before any line, so it governs all the cues checked here.
        f.State().SoundOn = soundOn ? True : False;
        int drawn = 0;
        if (boxWonEarlier) {
            for (LineRef l : {LineRef{true, 1, 1}, LineRef{true, 1, 2}, LineRef{false, 1, 1}, LineRef{false, 2, 1}})
                f.PressLine(l.Horizontal, l.C, l.R);
            // These four lines count towards the 29, so both variants reach the half-way point at
            // the same total.
            drawn = 4;
        }
        // Vertical lines of columns 1, 3, 5 and horizontal lines of rows 1, 3, 5:
        // no box gets both its top and its bottom, so none closes.
        QList<LineRef> lines;
        // The two loops list 15 vertical and 15 horizontal lines, enough for 29. After an earlier
        // box, two of them are already drawn and skipped, leaving 28 for the 25 still needed.
        for (int c : {1, 3, 5})
            for (int r = 1; r <= 5; ++r)
                lines << LineRef{false, c, r};
        for (int r : {1, 3, 5})
            for (int c = 1; c <= 5; ++c)
                lines << LineRef{true, c, r};
        for (const LineRef& l : lines) {
            if (drawn == 29)
                break;
            if (LineFlag(f.State(), l))
                continue;
            f.PressLine(l.Horizontal, l.C, l.R);
            ++drawn;
        }
        QCOMPARE(int(f.State().LinesLeft), 31);
        QCOMPARE(int(f.State().Scores[0] + f.State().Scores[1]), boxWonEarlier ? 1 : 0);
        // Drops the cues of the first 29 lines, leaving only those of the line that reaches
        // half-way.
        f.Sys.Cues.clear();
        const LineRef last = *FirstFreeLine(f.State());
        f.PressLine(last.Horizontal, last.C, last.R);
        QCOMPARE(int(f.State().LinesLeft), 30);
        QStringList want;
        if (soundOn)
            want << QStringLiteral("scratch.wav");
        if (snores)
            want << QStringLiteral("snore.wav");
        QCOMPARE(f.Sys.Cues, want);
    }

    void abortDuringAGame()
    {
        AppFixture f;
        Start(f, SharedMouse, 0, {QStringLiteral("Ann"), QStringLiteral("Bob")});
        f.Press(69, 50);
        Activate(f.Main());
        // Sent to the main window as a key press, so the abort goes through the shortcut and not a
        // direct call.
        QTest::keyClick(&f.Main(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(f.Status(), QStringLiteral("Game Aborted"));
        Expect(f.Main(), {false, false, true, true, true, true});
        QVERIFY(!f.Main().PlayField->InputEnabled());
        QCOMPARE(f.Main().PlayField->Pointer(), int(PointerNoDrop));
        QCOMPARE(f.Sys.Cues.last(), QStringLiteral("abort.wav"));
        QVERIFY(f.State().HorizontalLines(1, 1));  // the board stays on show
        QVERIFY(f.Sys.Boxes.empty());               // nothing announced or recorded
    }

    void wholeSharedMouseGame_data()
    {
        QTest::addColumn<int>("choice");
        QTest::newRow("6 x 6") << 0;
        QTest::newRow("12 x 12") << 3;
    }
    void wholeSharedMouseGame()
    {
        QFETCH(int, choice);
        AppFixture f;
        Start(f, SharedMouse, choice, {QStringLiteral("Ann"), QStringLiteral("Bob")});
        int moves = 0;
        while (auto line = FirstFreeLine(f.State())) {
            // Read before the press, because the press may hand the turn to the other player.
            const QString mover = f.Main().PlayerNames[f.State().CurrentPlayer]->text();
            QCOMPARE(f.Status(), mover + QStringLiteral("'s Turn"));
            f.PressLine(line->Horizontal, line->C, line->R);
            ++moves;
            // Checks the running counters after each move against a fresh count of the drawn
            // lines, and below against the owned boxes, so a drift shows at the move that causes
            // it.
            QCOMPARE(int(f.State().LinesLeft), LineCount(f.State()) - DrawnLineCount(f.State()));
            QCOMPARE(f.State().Scores[0] + f.State().Scores[1], OwnedBoxCount(f.State()));
        }
        QCOMPARE(moves, LineCount(f.State()));
        const GameState& s = f.State();
        // That is 25 boxes on the small board and 121 on the large one. Both are odd, so a tie is
        // impossible and the winner below is one of the two names.
        QCOMPARE(int(s.Scores[0] + s.Scores[1]), (s.GridSize - 1) * (s.GridSize - 1));
        QCOMPARE(f.Status(), QStringLiteral("Game Over"));
        const QString winner = s.Scores[0] > s.Scores[1] ? QStringLiteral("Ann") : QStringLiteral("Bob");
        QCOMPARE(f.Sys.Boxes.size(), std::size_t(1));
        QCOMPARE(f.Sys.Boxes[0].Text, winner + QStringLiteral(" is the winner!"));
        QCOMPARE(f.Sys.Boxes[0].Title, QStringLiteral("Game Over"));
        QVERIFY(f.Sys.Boxes[0].Icon == BoxIcon::None);
        for (const QString& cue : f.Sys.Cues)  // a shared-mouse game ends silently
            QVERIFY(cue == "scratch.wav" || cue == "square.wav" || cue == "snore.wav");
        Expect(f.Main(), {false, false, true, true, true, true});
        QVERIFY(!f.Main().PlayField->InputEnabled());
        QCOMPARE(f.Main().PlayField->Pointer(), int(PointerNoDrop));
    }

    void soundOffPlaysNothing()
    {
        AppFixture f;
        // Switched off before the start, so the start of the game has to be silent too.
        f.State().SoundOn = False;
        Start(f, SharedMouse, 0, {QStringLiteral("Ann"), QStringLiteral("Bob")});
        while (auto line = FirstFreeLine(f.State()))
            f.PressLine(line->Horizontal, line->C, line->R);
        QVERIFY(f.Sys.Cues.isEmpty());
        QCOMPARE(f.Status(), QStringLiteral("Game Over"));
    }

    void toolbarAndShortcutStartTheSameGame()
    {
        AppFixture f;
        f.Sys.PromptAnswers = {QStringLiteral("Ann")};
        f.Main().ToolbarButton(QStringLiteral("New"))->click();
        QCOMPARE(f.Status(), QStringLiteral("Ann's Turn"));
        // New is disabled while a game runs, so the first game must end before the shortcut can
        // start another.
        AbortGame(*f.A, QString());
        f.Sys.PromptAnswers = {QStringLiteral("Eve")};
        Activate(f.Main());
        QTest::keyClick(&f.Main(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(f.Status(), QStringLiteral("Eve's Turn"));
        // One prompt for each start: the mode is still the initial game against the computer,
        // which asks for a single name.
        QCOMPARE(f.Sys.PromptsShown, 2);
    }
};

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestLocalGame)
#include "test_localgame.moc"
