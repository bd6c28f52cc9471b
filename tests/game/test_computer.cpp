// The computer's turn inside the game: pause, busy pointer, green line,
// boxes first, hand-over, and whole games against it.
#include <QAction>
#include <QLabel>
#include <QtTest>

#include "engine/board.h"
#include "game/computer.h"
#include "game/lifecycle.h"
#include "game/moves.h"
#include "support/boardlines.h"
#include "support/fixture.h"
#include "ui/playfield.h"

using namespace tessary;

namespace {
}  // namespace

class TestComputer : public QObject {
    Q_OBJECT
private slots:
    void answersAPassedTurn()
    {
        AppFixture f;
        f.StartVsComputer();
        f.Sys.Events.clear();
        f.Sys.RandomValues = {0.0};
        f.Press(69, 50);  // H(1,1)
        // One pause, then one line; the turn comes back to Ann.
        QCOMPARE(f.Sys.Sleeps, 1);
        QCOMPARE(f.Sys.Events, (QStringList{"cue:scratch.wav", "sleep:500", "cue:scratch.wav"}));
        QCOMPARE(int(f.State().LinesLeft), 58);
        QCOMPARE(f.State().CurrentPlayer, 0);
        QCOMPARE(f.Status(), QStringLiteral("Ann's Turn"));
        QVERIFY(f.Main().PlayField->InputEnabled());
        QCOMPARE(f.Main().PlayField->Pointer(), int(PointerPen));
        // u = 0 takes the first safe line: H(1,2) is unsafe now? No: box (1,1)
        // has one side, so H(1,2) would give it two: still safe. First safe
        // line in list order after H(1,1) is H(1,2).
        QVERIFY(f.State().HorizontalLines(1, 2));
        QCOMPARE(f.Main().PlayField->PixelAt(69, 92), QColor(0, 255, 0));
        QCOMPARE(f.Main().PlayField->PixelAt(69, 46), QColor(0, 0, 0));
    }

    void busyPointerDuringThePause()
    {
        // The pause is taken with the field disabled and the busy pointer.
        struct Watch : TestPlatform {
            PlayField* Field = nullptr;
            QList<int> Pointers;
            QList<bool> Inputs;
            void Sleep(int ms) override
            {
                Pointers << Field->Pointer();
                Inputs << Field->InputEnabled();
                TestPlatform::Sleep(ms);
            }
        } sys;
        QTemporaryDir dir;
        App app(sys, dir.path().toStdString());
        app.CreateMainWindow();
        sys.Field = app.MainWindow->PlayField;
        sys.PromptAnswers = {QStringLiteral("Ann")};
        NewGame(app);
        app.State.MoveFromPeer = False;
        PlayMoveAt(app, 1, 0, 69, 50);
        QCOMPARE(sys.Pointers, QList<int>{int(PointerBusy)});
        QCOMPARE(sys.Inputs, QList<bool>{false});
        QCOMPARE(app.MainWindow->PlayField->Pointer(), int(PointerPen));
    }

    void takesAChainThenOneMoreLine()
    {
        AppFixture f;
        f.StartVsComputer();
        GameState& s = f.State();
        // A chain of three boxes in row 1 with every side but the shared
        // verticals drawn; Ann opens it by drawing V(1,1).
        for (int c = 1; c <= 3; ++c) {
            s.HorizontalLines(c, 1) = True;
            s.HorizontalLines(c, 2) = True;
        }
        s.VerticalLines(4, 1) = True;
        s.LinesLeft = static_cast<std::int16_t>(60 - 7);
        f.Sys.Events.clear();
        f.PressLine(false, 1, 1);
        // Box (1,1) had three sides after Ann's line: the computer closes it
        // with V(2,1), then (2,1) and (3,1) at once with V(3,1), one pause
        // each, then plays one more line.
        QCOMPARE(int(s.Scores[1]), 3);
        QCOMPARE(f.Sys.Sleeps, 3);
        QCOMPARE(f.Main().PlayerScores[1]->text(), QStringLiteral("3"));
        QCOMPARE(s.CurrentPlayer, 0);
        QCOMPARE(f.Status(), QStringLiteral("Ann's Turn"));
        QCOMPARE(int(s.LinesLeft), LineCount(s) - DrawnLineCount(s));
        QCOMPARE(f.Sys.Events.count(QStringLiteral("cue:square.wav")), 3);
    }

    void completingLineNeverSnores()
    {
        AppFixture f;
        f.StartVsComputer();
        GameState& s = f.State();
        // 29 lines drawn with no box, one box with three sides: the
        // computer's completing line leaves 30 lines but scores a box.
        for (int c : {1, 3, 5})
            for (int r = 1; r <= 5; ++r)
                s.VerticalLines(c, r) = True;
        for (int r : {1, 3, 5})
            for (int c = 2; c <= 5; ++c)
                s.HorizontalLines(c, r) = True;
        s.HorizontalLines(1, 2) = True;  // box (1,1): left, bottom; Ann adds the top
        s.LinesLeft = static_cast<std::int16_t>(60 - DrawnLineCount(s));
        QCOMPARE(int(s.LinesLeft), 32);
        f.Sys.Cues.clear();
        f.PressLine(true, 1, 1);  // three sides: left, top, bottom
        QVERIFY(s.Scores[1] >= 1);
        QVERIFY(!f.Sys.Cues.contains(QStringLiteral("snore.wav")));
    }

    void wholeGames_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<quint64>("seed");
        QTest::newRow("6 x 6") << 0 << quint64(1);
        QTest::newRow("8 x 8") << 1 << quint64(2);
        QTest::newRow("10 x 10") << 2 << quint64(3);
        QTest::newRow("12 x 12") << 3 << quint64(4);
    }
    void wholeGames()
    {
        QFETCH(int, choice);
        AppFixture f;
        f.StartVsComputer(choice);
        PlayVsComputerToTheEnd(f);
        if (QTest::currentTestFailed())
            return;
        const GameState& s = f.State();
        QCOMPARE(f.Status(), QStringLiteral("Game Over"));
        const bool humanWon = s.Scores[0] > s.Scores[1];
        QCOMPARE(f.Sys.Boxes.back().Text,
                 (humanWon ? QStringLiteral("Ann") : QStringLiteral("Computer")) + QStringLiteral(" is the winner!"));
        // The end cue follows the winner's box.
        QCOMPARE(f.Sys.Events.last(), humanWon ? QStringLiteral("cue:scream.wav") : QStringLiteral("cue:cackle.wav"));
        QCOMPARE(f.Sys.Events.at(f.Sys.Events.size() - 2).left(4), QStringLiteral("box:"));
        QVERIFY(!f.Main().PlayField->InputEnabled());
        QVERIFY(f.Main().mnuGameNew->isEnabled());
    }

    void humanWinEndsWithScream()
    {
        // The computer can only give boxes away when no safe line is left:
        // Ann takes a pre-built board's last boxes.
        AppFixture f;
        f.StartVsComputer();
        GameState& s = f.State();
        LeaveOneLine(s);
        f.PressLine(false, 6, 5);
        QCOMPARE(int(s.Scores[0]), 13);
        QCOMPARE(f.Sys.Boxes.back().Text, QStringLiteral("Ann is the winner!"));
        QCOMPARE(f.Sys.Cues.last(), QStringLiteral("scream.wav"));
    }
};

QTEST_MAIN(TestComputer)
#include "test_computer.moc"
