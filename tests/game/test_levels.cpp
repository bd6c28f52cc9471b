// The computer's two levels in the game: the Game > Computer menu, the
// level remembered between runs, the Expert's name on the board and in the
// Hall of Records, and its thinking inside the computer's pause.
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QtTest>

#include "engine/board.h"
#include "game/computer.h"
#include "game/history.h"
#include "game/levels.h"
#include "game/lifecycle.h"
#include "game/moves.h"
#include "support/boardlines.h"
#include "support/fixture.h"
#include "ui/playfield.h"

using namespace tessary;

namespace {

bool LevelItemsEnabled(AppFixture& f)
{
    return f.Main().mnuGameComputerStandard->isEnabled() && f.Main().mnuGameComputerExpert->isEnabled();
}
}  // namespace

class TestLevels : public QObject {
    Q_OBJECT
private slots:
    // Each test starts as a first run: nothing saved.
    void init() { QSettings(QStringLiteral("Tessary"), QStringLiteral("Tessary")).clear(); }

    void menuItems()
    {
        AppFixture f;
        frmMain& w = f.Main();
        QCOMPARE(w.mnuGameComputer->title(), QStringLiteral("&Computer"));
        QVERIFY(w.mnuGame->actions().contains(w.mnuGameComputer->menuAction()));
        QCOMPARE(w.mnuGameComputer->actions(), (QList<QAction*>{w.mnuGameComputerStandard, w.mnuGameComputerExpert}));
        QCOMPARE(w.mnuGameComputerStandard->text(), QStringLiteral("&Standard"));
        QCOMPARE(w.mnuGameComputerExpert->text(), QStringLiteral("&Expert"));
        for (QAction* item : {w.mnuGameComputerStandard, w.mnuGameComputerExpert}) {
            QVERIFY(item->isCheckable());
            QVERIFY(item->actionGroup() && item->actionGroup()->isExclusive());
            QVERIFY(item->shortcut().isEmpty());
        }
        // The first run plays Standard.
        QVERIFY(w.mnuGameComputerStandard->isChecked());
        QVERIFY(!w.mnuGameComputerExpert->isChecked());
        QVERIFY(f.A->Level == ComputerLevel::Standard);
        QVERIFY(LevelItemsEnabled(f));

        w.mnuGameComputerExpert->trigger();
        QVERIFY(f.A->Level == ComputerLevel::Expert);
        QVERIFY(!w.mnuGameComputerStandard->isChecked());
        QVERIFY(w.mnuGameComputerExpert->isChecked());
        w.mnuGameComputerStandard->trigger();
        QVERIFY(f.A->Level == ComputerLevel::Standard);
        QVERIFY(!w.mnuGameComputerExpert->isChecked());
    }

    // The level can change only while no game runs, in either local mode.
    void enabledOnlyBetweenGames_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("vs computer") << int(VsComputer);
        QTest::newRow("shared mouse") << int(SharedMouse);
    }
    void enabledOnlyBetweenGames()
    {
        QFETCH(int, mode);
        AppFixture f;
        f.State().PlayMode = static_cast<std::int16_t>(mode);
        f.Sys.PromptAnswers = {QStringLiteral("Ann"), QStringLiteral("Bob")};
        NewGame(*f.A);
        QVERIFY(!LevelItemsEnabled(f));
        AbortGame(*f.A, QString());
        QVERIFY(LevelItemsEnabled(f));
        // A game whose name prompt was closed never ran.
        f.Sys.PromptAnswers = {std::nullopt};
        NewGame(*f.A);
        QVERIFY(LevelItemsEnabled(f));
    }

    void rememberedBetweenRuns_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("expert");
        QTest::newRow("Expert") << QStringLiteral("Expert") << true;
        QTest::newRow("Standard") << QStringLiteral("Standard") << false;
        QTest::newRow("nothing saved") << QString() << false;
        QTest::newRow("hand-edited nonsense") << QStringLiteral("Grandmaster") << false;
    }
    void rememberedBetweenRuns()
    {
        QFETCH(QString, saved);
        QFETCH(bool, expert);
        if (!saved.isEmpty())
            QSettings(QStringLiteral("Tessary"), QStringLiteral("Tessary")).setValue("Computer/Level", saved);
        AppFixture f;
        QCOMPARE(f.A->Level == ComputerLevel::Expert, expert);
        QCOMPARE(f.Main().mnuGameComputerExpert->isChecked(), expert);
        QCOMPARE(f.Main().mnuGameComputerStandard->isChecked(), !expert);
    }

    void choiceIsSaved()
    {
        {
            AppFixture first;
            first.Main().mnuGameComputerExpert->trigger();
        }
        AppFixture second;
        QVERIFY(second.A->Level == ComputerLevel::Expert);
        second.Main().mnuGameComputerStandard->trigger();
        AppFixture third;
        QVERIFY(third.A->Level == ComputerLevel::Standard);
    }

    // The Expert thinks first and then sleeps only the rest of the 500 ms,
    // under the busy pointer with the field closed; its name is on the
    // board, the status line and the Hall of Records.
    void expertGame()
    {
        struct Watch : TestPlatform {
            frmMain* Window = nullptr;
            QList<double> Readings;
            QList<int> SleptMs;
            QList<double> Thought;
            QStringList Statuses;
            QList<int> Pointers;
            QList<bool> Inputs;
            double NowMs() override
            {
                Readings << TestPlatform::NowMs();
                return Readings.last();
            }
            void Sleep(int ms) override
            {
                // The first reading of this computer line is where thinking began.
                Thought << Readings.last() - Readings.first();
                Readings.clear();
                SleptMs << ms;
                Statuses << Window->StatusText();
                Pointers << Window->PlayField->Pointer();
                Inputs << Window->PlayField->InputEnabled();
                TestPlatform::Sleep(ms);
            }
        } sys;
        sys.ClockStepMs = 7;
        QTemporaryDir dir;
        App app(sys, dir.path().toStdString());
        app.CreateMainWindow();
        sys.Window = app.MainWindow.get();
        app.MainWindow->mnuGameComputerExpert->trigger();
        app.State.PlayMode = VsComputer;
        sys.PromptAnswers = {QStringLiteral("Ann")};
        NewGame(app);
        QCOMPARE(app.MainWindow->PlayerNames[1]->text(), QStringLiteral("Expert"));

        int guard = 0;
        while (app.MainWindow->mnuGameAbort->isEnabled() && guard++ < 100) {
            const LineRef line = *FirstFreeLine(app.State);
            const float sp = app.State.DotSpacing;
            app.State.MoveFromPeer = False;
            sys.Readings.clear();
            if (line.Horizontal)
                PlayMoveAt(app, 1, 0, float(line.C) * sp + sp / 2 - 1, float(line.R) * sp);
            else
                PlayMoveAt(app, 1, 0, float(line.C) * sp, float(line.R) * sp + sp / 2 - 1);
        }
        QCOMPARE(int(app.State.LinesLeft), 0);
        QVERIFY(!sys.SleptMs.isEmpty());
        for (qsizetype i = 0; i < sys.SleptMs.size(); ++i) {
            QVERIFY(sys.Thought[i] > 0);
            QCOMPARE(sys.SleptMs[i], std::max(0, ComputerPauseMs - static_cast<int>(std::ceil(sys.Thought[i]))));
            QCOMPARE(sys.Statuses[i], QStringLiteral("Expert's Turn"));
            QCOMPARE(sys.Pointers[i], int(PointerBusy));
            QVERIFY(!sys.Inputs[i]);
        }
        const bool annWon = app.State.Scores[0] > app.State.Scores[1];
        QCOMPARE(sys.Boxes.back().Text, QString(annWon ? "Ann" : "Expert") + QStringLiteral(" is the winner!"));
        QCOMPARE(app.MainWindow->GameList->count(), 1);
        QCOMPARE(app.MainWindow->GameList->item(0)->text(),
                 annWon ? QStringLiteral("Ann (1) vs Expert (0)") : QStringLiteral("Ann (0) vs Expert (1)"));
        QVERIFY(app.MainWindow->mnuGameComputerStandard->isEnabled());
    }

    // Undo takes back the person's line with the Expert's answer, exactly.
    void undoTakesBackTheExpertsAnswer()
    {
        AppFixture f;
        f.Main().mnuGameComputerExpert->trigger();
        f.StartVsComputer();
        f.PressLine(true, 1, 1);
        const QImage picture = f.Main().PlayField->Image();
        const GameState before = f.State();
        const QString status = f.Status();
        f.PressLine(true, 3, 3);
        QCOMPARE(DrawnLineCount(f.State()), DrawnLineCount(before) + 2);
        UndoMove(*f.A);
        QVERIFY(f.Main().PlayField->Image() == picture);
        QCOMPARE(DrawnLineCount(f.State()), DrawnLineCount(before));
        QCOMPARE(f.State().LinesLeft, before.LinesLeft);
        QCOMPARE(f.State().CurrentPlayer, 0);
        QCOMPARE(f.Status(), status);
        RedoMove(*f.A);
        QCOMPARE(DrawnLineCount(f.State()), DrawnLineCount(before) + 2);
        QVERIFY(f.State().HorizontalLines(3, 3));
    }

    // At the Standard level the computer keeps its name and its full pause.
    void standardKeepsItsNameAndPause()
    {
        AppFixture f;
        f.StartVsComputer();
        QCOMPARE(f.Main().PlayerNames[1]->text(), QStringLiteral("Computer"));
        f.Sys.Events.clear();
        f.PressLine(true, 1, 1);
        QVERIFY(f.Sys.Events.contains(QStringLiteral("sleep:500")));
    }

    // Whole games on every board at the Expert level stay consistent.
    void expertWholeGames_data()
    {
        QTest::addColumn<int>("choice");
        QTest::newRow("8 x 8") << 1;
        QTest::newRow("12 x 12") << 3;
    }
    void expertWholeGames()
    {
        QFETCH(int, choice);
        AppFixture f;
        f.Sys.ClockStepMs = 100;
        f.Main().mnuGameComputerExpert->trigger();
        f.StartVsComputer(choice);
        PlayVsComputerToTheEnd(f);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(f.Status(), QStringLiteral("Game Over"));
        QVERIFY(LevelItemsEnabled(f));
    }
};

QTEST_MAIN(TestLevels)
#include "test_levels.moc"
