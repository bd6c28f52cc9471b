// Game > Hint: on a person's turn in a local game only, the Expert's line
// shown dashed orange over the board (read back from what the play field
// paints), gone once a line is drawn, never in the board picture.
#include <QAction>
#include <QMenu>
#include <QtTest>

#include "engine/board.h"
#include "game/hint.h"
#include "game/lifecycle.h"
#include "game/moves.h"
#include "game/overlay.h"
#include "support/fixture.h"
#include "support/pixels.h"
#include "ui/playfield.h"

using namespace tessary;

namespace {
void Start(AppFixture& f, int mode)
{
    f.State().PlayMode = static_cast<std::int16_t>(mode);
    SetGridSize(f.State(), 0);
    f.Sys.PromptAnswers = {QStringLiteral("Ann"), QStringLiteral("Bob")};
    NewGame(*f.A);
}

// Three sides of box (1, 1) drawn into the state: the fourth, V(2,1), wins
// a box and the move, and is the line to take.
void OfferBox(AppFixture& f)
{
    GameState& s = f.State();
    for (const LineRef& l : {LineRef{true, 1, 1}, LineRef{true, 1, 2}, LineRef{false, 1, 1}})
        LineFlag(s, l) = True;
    s.LinesLeft = static_cast<std::int16_t>(s.LinesLeft - 3);
}
}  // namespace

class TestHint : public QObject {
    Q_OBJECT
private slots:
    void menuItem()
    {
        AppFixture f;
        QAction* hint = f.Main().mnuGameHint;
        QCOMPARE(hint->text(), QStringLiteral("&Hint"));
        QCOMPARE(hint->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
        QVERIFY(f.Main().mnuGame->actions().contains(hint));
        // No other command of the window takes the same keys.
        for (QAction* other : f.Main().findChildren<QAction*>())
            if (other != hint)
                for (const QKeySequence& keys : other->shortcuts())
                    QVERIFY2(keys != hint->shortcut(), qPrintable(other->text()));
        QVERIFY(!hint->isEnabled());
    }

    // On only on a person's turn in a running local game.
    void enabledOnAPersonsTurn_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("vs computer") << int(VsComputer);
        QTest::newRow("shared mouse") << int(SharedMouse);
    }
    void enabledOnAPersonsTurn()
    {
        QFETCH(int, mode);
        struct Peek : TestPlatform {
            frmMain* Window = nullptr;
            QList<bool> HintOn;
            void Sleep(int ms) override
            {
                HintOn << Window->mnuGameHint->isEnabled();
                TestPlatform::Sleep(ms);
            }
        } sys;
        QTemporaryDir dir;
        App app(sys, dir.path().toStdString());
        app.CreateMainWindow();
        sys.Window = app.MainWindow.get();
        QAction* hint = app.MainWindow->mnuGameHint;
        app.State.PlayMode = static_cast<std::int16_t>(mode);
        sys.PromptAnswers = {QStringLiteral("Ann"), QStringLiteral("Bob")};
        NewGame(app);
        QVERIFY(hint->isEnabled());
        app.State.MoveFromPeer = False;
        PlayMoveAt(app, 1, 0, 69, 46);  // H(1,1)
        // Still on for the next person, or again once the computer has moved;
        // off while the computer thought.
        QVERIFY(hint->isEnabled());
        QCOMPARE(sys.HintOn, mode == VsComputer ? QList<bool>{false} : QList<bool>{});
        AbortGame(app, QString());
        QVERIFY(!hint->isEnabled());
    }

    void offAfterTheGame()
    {
        AppFixture f;
        Start(f, SharedMouse);
        LeaveOneLine(f.State());
        f.PressLine(false, 6, 5);
        QCOMPARE(f.Status(), QStringLiteral("Game Over"));
        QVERIFY(!f.Main().mnuGameHint->isEnabled());
    }

    // The hint is the Expert's choice, painted over the board until the
    // next line; asking when it makes no sense shows nothing.
    void showsTheExpertsLine()
    {
        AppFixture f;
        Start(f, VsComputer);
        OfferBox(f);
        PlayField& field = *f.Main().PlayField;
        const QImage board = field.Image();
        f.Main().mnuGameHint->trigger();
        QVERIFY(f.A->Overlay.Hint);
        QVERIFY((*f.A->Overlay.Hint == LineRef{false, 2, 1}));
        // The theory names a capture: the status bar says why, and on a
        // board too big to judge exactly, only what the board shows.
        QCOMPARE(f.Status(), QStringLiteral("Take the box: you move again."));
        QVERIFY(CountColour(field.grab().toImage(), PlayField::HintColour) > 0);
        // Not in the board, not on the board's state, and the turn is Ann's.
        QVERIFY(field.Image() == board);
        QVERIFY(!f.State().VerticalLines(2, 1));
        QCOMPARE(f.State().CurrentPlayer, 0);
        QCOMPARE(f.Sys.Sleeps, 0);
        // Ann takes the box: the hint goes.
        f.PressLine(false, 2, 1);
        QVERIFY(!field.Overlay().Hint);
        QCOMPARE(CountColour(field.grab().toImage(), PlayField::HintColour), 0);
    }

    // On an empty board every line is safe, and the hint says so.
    void saysWhyASafeLine()
    {
        AppFixture f;
        Start(f, VsComputer);
        f.Main().mnuGameHint->trigger();
        QVERIFY(f.A->Overlay.Hint);
        QCOMPARE(f.Status(), QStringLiteral("A safe line: it gives nothing away."));
    }

    void nothingWithoutAGame()
    {
        AppFixture f;
        SetGridSize(f.State(), 0);
        ShowHintForPlayerToMove(*f.A);
        QVERIFY(!f.Main().PlayField->Overlay().Hint);
    }
};

QTEST_MAIN(TestHint)
#include "test_hint.moc"
