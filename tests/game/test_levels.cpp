// The computer's levels in the game: the Game > Computer menu (every level
// of the ladder, one check mark, Match My Strength), the level remembered
// between runs, each level's name on the board and in the Hall of Records,
// and the thinking inside the computer's pause.
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QtTest>

#include <algorithm>
#include <optional>

#include "ai/ladder.h"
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

// True only if the whole group can be chosen. Its negation would already hold with a single item
// disabled, so the check during a game uses NoLevelItemEnabled instead.
bool LevelItemsEnabled(AppFixture& f)
{
    const frmMain& w = f.Main();
    return std::all_of(w.mnuGameComputerLevels.begin(), w.mnuGameComputerLevels.end(),
                       [](const QAction* item) { return item->isEnabled(); })
        && w.mnuGameComputerMatch->isEnabled();
}

// The strict opposite of LevelItemsEnabled: one item left enabled makes it false. With some items
// on and some off, both functions return false.
bool NoLevelItemEnabled(AppFixture& f)
{
    const frmMain& w = f.Main();
    return std::none_of(w.mnuGameComputerLevels.begin(), w.mnuGameComputerLevels.end(),
                        [](const QAction* item) { return item->isEnabled(); })
        && !w.mnuGameComputerMatch->isEnabled();
}

// The length is passed on because a string_view need not end in a null character.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The one checked level item, by its level.
std::optional<ComputerLevel> CheckedLevel(AppFixture& f)
{
    // Counts the check marks as well as noting the level, so that no mark and two marks both give
    // nullopt and fail a comparison with an expected level. Item i of the menu is taken to stand
    // for Levels()[i]; menuItems checks that order by the texts.
    std::optional<ComputerLevel> checked;
    int count = 0;
    for (std::size_t i = 0; i < Levels().size(); ++i)
        if (f.Main().mnuGameComputerLevels[i]->isChecked()) {
            checked = Levels()[i].Level;
            ++count;
        }
    return count == 1 ? checked : std::nullopt;
}

// The rows carry the index rather than the level, since the tests need it for both the menu item
// and the entry in Levels(). The key serves as the row's name through a plain char pointer, so it
// must end in a null character.
void AddLevelRows()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < Levels().size(); ++i)
        QTest::newRow(Levels()[i].Key.data()) << int(i);
}
}  // namespace

// The chosen level is kept in QSettings and outlives an AppFixture, so building a second fixture
// within a test stands for a second run of the program. Qt Test calls init before each data row as
// well, which keeps the rows independent.
class TestLevels : public QObject {
    Q_OBJECT
private slots:
    // Each test starts as a first run: nothing saved.
    void init() { QSettings(QStringLiteral("Tessary"), QStringLiteral("Tessary")).clear(); }

    // Every level of the ladder, weakest first, with its rating; one check
    // mark; then Match My Strength and Ratings. Access keys all differ.
    void menuItems()
    {
        AppFixture f;
        frmMain& w = f.Main();
        QCOMPARE(w.mnuGameComputer->title(), QStringLiteral("&Computer"));
        QVERIFY(w.mnuGame->actions().contains(w.mnuGameComputer->menuAction()));
        const std::span<const LevelInfo> levels = Levels();
        QCOMPARE(w.mnuGameComputerLevels.size(), levels.size());
        QVERIFY(levels.size() >= 6);
        // The expected menu is put together from the window's own members: the levels, then a
        // separator, Match My Strength and Ratings, which is where the 3 comes from. No member
        // holds the separator, so it is checked by itself and then copied from the menu into the
        // list.
        QList<QAction*> expected(w.mnuGameComputerLevels.begin(), w.mnuGameComputerLevels.end());
        const QList<QAction*> items = w.mnuGameComputer->actions();
        QCOMPARE(items.size(), expected.size() + 3);
        QVERIFY(items[expected.size()]->isSeparator());
        expected << items[expected.size()] << w.mnuGameComputerMatch << w.mnuGameComputerRatings;
        QCOMPARE(items, expected);
        // Standard is looked up by its key and turned into an index, so levels may be added below
        // or above it without breaking this test. Expert is simply the last, as the ladder runs
        // from weakest to strongest.
        QCOMPARE(w.mnuGameComputerStandard, w.mnuGameComputerLevels[std::size_t(
                                                std::find_if(levels.begin(), levels.end(),
                                                             [](const LevelInfo& l) { return l.Key == "standard"; })
                                                - levels.begin())]);
        QCOMPARE(w.mnuGameComputerExpert, w.mnuGameComputerLevels.back());
        QCOMPARE(w.mnuGameComputerStandard->text(), QStringLiteral("&Standard (1000)"));
        QCOMPARE(w.mnuGameComputerExpert->text(), QStringLiteral("&Expert (%1)").arg(levels.back().Rating));
        for (std::size_t i = 0; i < levels.size(); ++i) {
            QAction* item = w.mnuGameComputerLevels[i];
            QCOMPARE(item->text().remove(QLatin1Char('&')),
                     QStringLiteral("%1 (%2)").arg(Q(levels[i].Title)).arg(levels[i].Rating));
            QVERIFY(item->isCheckable());
            // The shared exclusive group is what takes the check mark off the old level when
            // another is triggered. Match My Strength must stay outside it, or turning it on would
            // clear the level.
            QVERIFY(item->actionGroup() && item->actionGroup()->isExclusive());
            QCOMPARE(item->actionGroup(), w.mnuGameComputerStandard->actionGroup());
        }
        // The keys the help names, whatever the levels are called.
        QCOMPARE(w.mnuGameComputerMatch->text(), QStringLiteral("Match M&y Strength"));
        QVERIFY(w.mnuGameComputerMatch->isCheckable());
        QVERIFY(!w.mnuGameComputerMatch->actionGroup());
        QCOMPARE(w.mnuGameComputerRatings->text(), QStringLiteral("&Ratings..."));
        QSet<QChar> keys;
        for (QAction* item : items) {
            if (item->isSeparator())
                continue;
            QVERIFY(item->shortcut().isEmpty());
            const QString text = item->text();
            // With exactly one ampersand, the character after it is the access key: "Match M&y
            // Strength" gives y. Keys are compared in lower case because the case of the marked
            // letter makes no difference to the user.
            QCOMPARE(text.count(QLatin1Char('&')), 1);
            const QChar key = text[text.indexOf(QLatin1Char('&')) + 1].toLower();
            QVERIFY2(!keys.contains(key), qPrintable(text));
            keys << key;
        }

        // The first run plays Standard, Match My Strength off.
        QCOMPARE(CheckedLevel(f), std::optional(ComputerLevel::Standard));
        QVERIFY(f.A->Level == ComputerLevel::Standard);
        QVERIFY(!w.mnuGameComputerMatch->isChecked());
        QVERIFY(LevelItemsEnabled(f));
        // Tries the levels in turn, from the item to the app's level and back to the single check
        // mark. The loop ends on Expert, so the step back to Standard afterwards also shows that
        // Expert loses its mark.
        for (std::size_t i = 0; i < levels.size(); ++i) {
            w.mnuGameComputerLevels[i]->trigger();
            QVERIFY(f.A->Level == levels[i].Level);
            QCOMPARE(CheckedLevel(f), std::optional(levels[i].Level));
        }
        w.mnuGameComputerStandard->trigger();
        QVERIFY(f.A->Level == ComputerLevel::Standard);
        QVERIFY(!w.mnuGameComputerExpert->isChecked());
    }

    // The level and Match My Strength can change only while no game runs,
    // in either local mode; Ratings can be looked at any time.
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
        QVERIFY(NoLevelItemEnabled(f));
        QVERIFY(f.Main().mnuGameComputerRatings->isEnabled());
        AbortGame(*f.A, QString());
        QVERIFY(LevelItemsEnabled(f));
        // A game whose name prompt was closed never ran.
        f.Sys.PromptAnswers = {std::nullopt};
        // The nullopt answer stands for a prompt closed without a name. NewGame then gives up, and
        // it must not leave the level items disabled.
        NewGame(*f.A);
        QVERIFY(LevelItemsEnabled(f));
    }

    void rememberedBetweenRuns_data()
    {
        // The saved word may be a level's key or one of two older words. Anything else, a missing
        // value included, falls back to Standard. The match is exact in case, so "EXPERT" is as
        // unknown as "Grandmaster".
        QTest::addColumn<QString>("saved");
        QTest::addColumn<int>("level");
        for (const LevelInfo& info : Levels())
            QTest::newRow(info.Key.data()) << Q(info.Key) << int(info.Level);
        // The words earlier versions saved.
        QTest::newRow("old Expert") << QStringLiteral("Expert") << int(ComputerLevel::Expert);
        QTest::newRow("old Standard") << QStringLiteral("Standard") << int(ComputerLevel::Standard);
        QTest::newRow("nothing saved") << QString() << int(ComputerLevel::Standard);
        QTest::newRow("hand-edited nonsense") << QStringLiteral("Grandmaster") << int(ComputerLevel::Standard);
        QTest::newRow("upper case key") << QStringLiteral("EXPERT") << int(ComputerLevel::Standard);
    }
    void rememberedBetweenRuns()
    {
        QFETCH(QString, saved);
        QFETCH(int, level);
        // For the empty row nothing is written, so the setting is really absent and not just
        // blank. The value has to be stored before the fixture is built, because the level is
        // already expected in place right after that.
        if (!saved.isEmpty())
            QSettings(QStringLiteral("Tessary"), QStringLiteral("Tessary")).setValue("Computer/Level", saved);
        AppFixture f;
        QCOMPARE(int(f.A->Level), level);
        QCOMPARE(CheckedLevel(f), std::optional(ComputerLevel(level)));
    }

    // The saved word is the level's key; Match My Strength is kept too.
    void choiceIsSaved_data() { AddLevelRows(); }
    void choiceIsSaved()
    {
        QFETCH(int, index);
        const LevelInfo& info = Levels()[std::size_t(index)];
        {
            // The inner block ends the first run before the settings are read. Match My Strength
            // is off in a first run, so one trigger turns it on.
            AppFixture first;
            first.Main().mnuGameComputerLevels[std::size_t(index)]->trigger();
            first.Main().mnuGameComputerMatch->trigger();
        }
        QCOMPARE(QSettings(QStringLiteral("Tessary"), QStringLiteral("Tessary")).value("Computer/Level").toString(),
                 Q(info.Key));
        AppFixture second;
        QVERIFY(second.A->Level == info.Level);
        QVERIFY(second.A->MatchStrength);
        QVERIFY(second.Main().mnuGameComputerMatch->isChecked());
        // The second trigger turns it off again. The second fixture is still alive when the third
        // is built, so the change must be saved at once and not when the program closes.
        second.Main().mnuGameComputerMatch->trigger();
        AppFixture third;
        QVERIFY(!third.A->MatchStrength);
        QVERIFY(!third.Main().mnuGameComputerMatch->isChecked());
    }

    // Each level plays a whole game in the window under its own name, which
    // fits the name label and the records' 20 characters, and stands apart
    // in the Hall of Records. Every level but Standard thinks inside the
    // pause and sleeps the rest of it.
    void eachLevelPlaysAGame_data() { AddLevelRows(); }
    void eachLevelPlaysAGame()
    {
        QFETCH(int, index);
        const LevelInfo& info = Levels()[std::size_t(index)];
        AppFixture f;
        f.Sys.ClockStepMs = 1;
        f.Main().mnuGameComputerLevels[std::size_t(index)]->trigger();
        f.StartVsComputer();
        const QString name = Q(info.PlayerName);
        QVERIFY(name.size() <= 20);
        QCOMPARE(f.Main().PlayerNames[1]->text(), name);
        QCOMPARE(ComputerName(*f.A), name);
        const QLabel* label = f.Main().PlayerNames[1];
        // The width is measured in the label's own font and compared with the room inside its
        // frame, so a level name too long for the board fails here and not on the screen.
        QVERIFY2(QFontMetrics(label->font(), label).horizontalAdvance(name) <= label->contentsRect().width(),
                 qPrintable(name));
        QVERIFY(f.A->GameLevel == info.Level);
        // Drops what was recorded while the game was starting, so the sleeps checked below belong
        // to play.
        f.Sys.Events.clear();
        PlayVsComputerToTheEnd(f);
        // A failed check inside the helper returns only from the helper. Without this test the
        // rest would run on a game left halfway and report misleading failures.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(f.Status(), QStringLiteral("Game Over"));
        // Any result but a win for Ann counts as the computer's, which holds only where scores
        // cannot tie, as on a board with an odd number of boxes: 25 boxes split 13 to 12 at the
        // closest.
        const bool annWon = f.State().Scores[0] > f.State().Scores[1];
        QCOMPARE(f.Sys.Boxes.back().Text, (annWon ? QStringLiteral("Ann") : name) + QStringLiteral(" is the winner!"));
        QCOMPARE(f.Main().GameList->count(), 1);
        // The numbers in the records are games won, not boxes, so after one game they are 1 and 0.
        QCOMPARE(f.Main().GameList->item(0)->text(),
                 QStringLiteral("Ann (%1) vs %2 (%3)").arg(annWon ? 1 : 0).arg(name).arg(annWon ? 0 : 1));
        // At least one pause must have been recorded, or the comparison for Standard would pass
        // with two empty lists. That comparison builds a list of the same length filled with
        // sleep:500, so a single shorter pause fails it. For the other levels a full 500 would
        // mean that the thinking was not taken off.
        QVERIFY(!f.Sys.Events.filter(QStringLiteral("sleep:")).isEmpty());
        if (info.Level == ComputerLevel::Standard)
            QVERIFY(f.Sys.Events.filter(QStringLiteral("sleep:")) == QStringList(
                        f.Sys.Events.filter(QStringLiteral("sleep:")).size(), QStringLiteral("sleep:500")));
        else
            QVERIFY(!f.Sys.Events.contains(QStringLiteral("sleep:500")));
        QVERIFY(LevelItemsEnabled(f));
    }

    // The Expert thinks first and then sleeps only the rest of the 500 ms,
    // under the busy pointer with the field closed; its name is on the
    // board, the status line and the Hall of Records.
    void expertGame()
    {
        // Stands in for the platform and notes what the window shows at the moment of each pause.
        // Sleep adds one entry to each of the lists except Readings, so the same index in them
        // means the same pause.
        struct Watch : TestPlatform {
            frmMain* Window = nullptr;
            QList<double> Readings;
            QList<int> SleptMs;
            QList<double> Thought;
            QStringList Statuses;
            QList<int> Pointers;
            QList<bool> Inputs;
            // The time still comes from the base class; it is only noted on the way through, so
            // the computer's timing is not changed.
            double NowMs() override
            {
                Readings << TestPlatform::NowMs();
                return Readings.last();
            }
            // Needs at least one clock reading since the list was last cleared, as first and last
            // are undefined on an empty list. Clearing it here starts a new measurement, so
            // several computer lines in a row are timed separately. The window is looked at before
            // the base class does the sleep.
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
        // The app is built by hand because it must run on the Watch platform. That platform and
        // the folder are declared first and so outlive the app. Window is set as soon as the main
        // window exists, since Sleep reads it without a check.
        App app(sys, dir.path().toStdString());
        app.CreateMainWindow();
        sys.Window = app.MainWindow.get();
        // The level is chosen before NewGame because its items are disabled during a game.
        app.MainWindow->mnuGameComputerExpert->trigger();
        app.State.PlayMode = VsComputer;
        sys.PromptAnswers = {QStringLiteral("Ann")};
        NewGame(app);
        QCOMPARE(app.MainWindow->PlayerNames[1]->text(), QStringLiteral("Expert"));

        // The Abort item is enabled only while a game runs, so it serves as the loop's condition.
        // The guard stops a game that never ends, and the check of LinesLeft after the loop tells
        // the two endings apart.
        int guard = 0;
        while (app.MainWindow->mnuGameAbort->isEnabled() && guard++ < 100) {
            // Taking the value without a test relies on a running game having a free line left.
            const LineRef line = *FirstFreeLine(app.State);
            // The press lands one pixel short of the middle of the line. With dots 46 apart, the
            // line to the right of dot (1, 1) is pressed at x = 46 + 23 - 1 = 68, y = 46, and the
            // line down from it at x = 46, y = 68.
            const float sp = app.State.DotSpacing;
            app.State.MoveFromPeer = False;
            // Clock readings made before this press must not count as thinking time.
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
            // The thinking time is rounded up to whole milliseconds and taken off the pause: 20.5
            // counts as 21 and leaves 479 of 500. Thinking longer than the pause leaves 0, never a
            // negative sleep.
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
        // One exchange is played before the snapshot, so undo has to stop at an earlier position
        // and not merely at an empty board.
        f.PressLine(true, 1, 1);
        const QImage picture = f.Main().PlayField->Image();
        // A copy, not a reference, because the moves below change the live state.
        const GameState before = f.State();
        const QString status = f.Status();
        f.PressLine(true, 3, 3);
        // Two more lines are the person's and a single answer, so this counts on neither side
        // drawing twice in a row here.
        QCOMPARE(DrawnLineCount(f.State()), DrawnLineCount(before) + 2);
        UndoMove(*f.A);
        // Compares the whole picture pixel by pixel, so a trace of either line left on the field
        // fails even when the state is right.
        QVERIFY(f.Main().PlayField->Image() == picture);
        QCOMPARE(DrawnLineCount(f.State()), DrawnLineCount(before));
        QCOMPARE(f.State().LinesLeft, before.LinesLeft);
        QCOMPARE(f.State().CurrentPlayer, 0);
        QCOMPARE(f.Status(), status);
        // One redo brings back both lines, just as one undo removed both.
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
        // Leaves only the events of the next press and its answer, so the pause found is that of
        // this one computer line.
        f.Sys.Events.clear();
        f.PressLine(true, 1, 1);
        QVERIFY(f.Sys.Events.contains(QStringLiteral("sleep:500")));
    }

    // Whole games on every board at the Expert level stay consistent.
    void expertWholeGames_data()
    {
        // The number is an index into the grid sizes, not a size: 1 is the 8 x 8 board and 3 the
        // 12 x 12.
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
        // As in eachLevelPlaysAGame, a failure inside the helper has to be passed on by hand.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(f.Status(), QStringLiteral("Game Over"));
        // The end of a game played out to the last line must free the level items too, not only an
        // abort.
        QVERIFY(LevelItemsEnabled(f));
    }
};

QTEST_MAIN(TestLevels)
#include "test_levels.moc"
