// Keeping games: every finished local game is written once, at its true
// end, to the games directory, and reads back as the game played (lines in
// order, names, mode, level); aborted and running games are not kept; the
// Game menu's check item turns keeping off and is remembered. Save Game
// As... and Open Game..., and playing on from a position of a game: its
// starting lines, scores and turn, kept with its given lines, counted in
// the Hall of Records.
#include <QAction>
#include <QDir>
#include <QListWidget>
#include <QLabel>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include "game/gamelog.h"
#include "game/lifecycle.h"
#include "game/moves.h"
#include "game/review.h"
#include "records/gamefile.h"
#include "support/boardlines.h"
#include "support/fixture.h"
#include "ui/frmmain.h"
#include "ui/frmreview.h"
#include "ui/playfield.h"

using namespace tessary;

namespace {
QStringList KeptFiles()
{
    return QDir(KeptGamesDirectory()).entryList({QStringLiteral("*.tessary")}, QDir::Files, QDir::Name);
}

GameRecord ReadKept(const QString& name)
{
    const GameFileResult r = LoadGameFile((KeptGamesDirectory() + QLatin1Char('/') + name).toStdString());
    if (!r.Game)
        qFatal("a kept game does not read: %s", r.Error.Text().c_str());
    return *r.Game;
}

void StartShared(AppFixture& f, const QString& a = QStringLiteral("Ann"), const QString& b = QStringLiteral("Bob"))
{
    f.State().PlayMode = SharedMouse;
    SetGridSize(f.State(), 0);
    f.Sys.PromptAnswers = {a, b};
    NewGame(*f.A);
}

// The board of `game` replayed to its end equals `s`.
bool SameBoard(const GameRecord& game, const GameState& s)
{
    const GameState end = PositionAfter(game, game.Lines.size());
    for (int c = 1; c <= s.GridSize; ++c)
        for (int r = 1; r <= s.GridSize; ++r) {
            if (c < s.GridSize && (end.HorizontalLines(c, r) != 0) != (s.HorizontalLines(c, r) != 0))
                return false;
            if (r < s.GridSize && (end.VerticalLines(c, r) != 0) != (s.VerticalLines(c, r) != 0))
                return false;
        }
    return end.Scores == s.Scores;
}

// Draws the first free line until the game ends, noting the order.
std::vector<LineRef> PlayFirstFreeToTheEnd(AppFixture& f)
{
    std::vector<LineRef> drawn;
    int guard = 0;
    while (f.Main().mnuGameAbort->isEnabled() && guard++ < 400) {
        const LineRef line = *FirstFreeLine(f.State());
        f.PressLine(line.Horizontal, line.C, line.R);
        drawn.push_back(line);
    }
    return drawn;
}
}  // namespace

class TestKeptGames : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QDir(KeptGamesDirectory()).removeRecursively();
        QSettings(QStringLiteral("Tessary"), QStringLiteral("Tessary")).clear();
    }

    void sharedGameKeptAtItsEnd()
    {
        AppFixture f;
        QVERIFY(f.Main().mnuGameKeep->isChecked());
        QVERIFY(!f.Main().mnuGameReview->isEnabled());
        QVERIFY(!f.Main().mnuGameSaveAs->isEnabled());
        StartShared(f, QStringLiteral("Ann Lee"), QStringLiteral("Bob/../x"));
        QVERIFY(f.Main().mnuGameSaveAs->isEnabled());
        std::vector<LineRef> drawn;
        while (f.State().LinesLeft > 1) {
            const LineRef line = *FirstFreeLine(f.State());
            f.PressLine(line.Horizontal, line.C, line.R);
            drawn.push_back(line);
        }
        // One line short of the end: nothing kept yet.
        QVERIFY(KeptFiles().isEmpty());
        const LineRef last = *FirstFreeLine(f.State());
        f.PressLine(last.Horizontal, last.C, last.R);
        drawn.push_back(last);

        const QStringList files = KeptFiles();
        QCOMPARE(files.size(), 1);
        QVERIFY2(files[0].endsWith(QStringLiteral("_Ann_Lee_vs_Bob____x.tessary")), qPrintable(files[0]));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d_")).match(files[0]).hasMatch());
        const GameRecord g = ReadKept(files[0]);
        QCOMPARE(g.GridSize, 6);
        QCOMPARE(g.Mode, std::string("shared"));
        QCOMPARE(g.Level, std::string());
        QCOMPARE(g.Names[0], std::string("Ann Lee"));
        QCOMPARE(g.Names[1], std::string("Bob/../x"));
        QCOMPARE(g.Given, 0);
        QVERIFY(g.Lines == drawn);
        QVERIFY(SameBoard(g, f.State()));
        QVERIFY(f.Main().mnuGameReview->isEnabled());
    }

    void computerGameKeptWithItsLevel_data()
    {
        QTest::addColumn<bool>("expert");
        QTest::newRow("standard") << false;
        QTest::newRow("expert") << true;
    }
    void computerGameKeptWithItsLevel()
    {
        QFETCH(bool, expert);
        AppFixture f;
        f.A->Level = expert ? ComputerLevel::Expert : ComputerLevel::Standard;
        f.StartVsComputer(0);
        PlayVsComputerToTheEnd(f);
        const QStringList files = KeptFiles();
        QCOMPARE(files.size(), 1);
        const GameRecord g = ReadKept(files[0]);
        QCOMPARE(g.Mode, std::string("computer"));
        QCOMPARE(g.Level, std::string(expert ? "expert" : "standard"));
        QCOMPARE(g.Names[1], std::string(expert ? "Expert" : "Computer"));
        QCOMPARE(static_cast<int>(g.Lines.size()), 60);
        QVERIFY(SameBoard(g, f.State()));
    }

    void abortedAndRunningGamesAreNotKept()
    {
        AppFixture f;
        StartShared(f);
        f.PressLine(true, 1, 1);
        AbortGame(*f.A, QString());
        QVERIFY(KeptFiles().isEmpty());
        QVERIFY(!f.Main().mnuGameReview->isEnabled());
        // A game started, then a prompt closed: nothing either.
        f.Sys.PromptAnswers = {std::nullopt};
        NewGame(*f.A);
        QVERIFY(KeptFiles().isEmpty());
    }

    // Undo takes lines back; the kept game holds the lines of the board.
    void undoneLinesAreNotKept()
    {
        AppFixture f;
        StartShared(f);
        f.PressLine(true, 1, 1);
        f.PressLine(true, 2, 1);
        f.PressLine(true, 3, 1);
        f.Main().mnuGameUndo->trigger();
        f.Main().mnuGameUndo->trigger();
        f.Main().mnuGameRedo->trigger();
        f.PressLine(false, 6, 5);
        PlayFirstFreeToTheEnd(f);
        const QStringList files = KeptFiles();
        QCOMPARE(files.size(), 1);
        const GameRecord g = ReadKept(files[0]);
        QVERIFY(g.Lines[0] == (LineRef{true, 1, 1}));
        QVERIFY(g.Lines[1] == (LineRef{true, 2, 1}));
        QVERIFY(g.Lines[2] == (LineRef{false, 6, 5}));
        QVERIFY(SameBoard(g, f.State()));
    }

    void keepingOffIsRemembered()
    {
        {
            AppFixture f;
            f.Main().mnuGameKeep->trigger();
            QVERIFY(!f.Main().mnuGameKeep->isChecked());
            StartShared(f);
            PlayFirstFreeToTheEnd(f);
            QVERIFY(KeptFiles().isEmpty());
            // The game can still be reviewed.
            QVERIFY(f.Main().mnuGameReview->isEnabled());
        }
        AppFixture again;
        QVERIFY(!again.Main().mnuGameKeep->isChecked());
        again.Main().mnuGameKeep->trigger();
        StartShared(again);
        PlayFirstFreeToTheEnd(again);
        QCOMPARE(KeptFiles().size(), 1);
    }

    // Two games in the same second by the same players: two files.
    void namesAreMadeUnique()
    {
        AppFixture f;
        GameRecord g;
        g.Names = {"Ann", "Bob"};
        const QDateTime when(QDate(2026, 12, 16), QTime(14, 5, 9));
        QTemporaryDir dir;
        const QString first = KeptGameFileName(dir.path(), g, when);
        QCOMPARE(first, QStringLiteral("2026-12-16_14-05-09_Ann_vs_Bob.tessary"));
        QFile(dir.filePath(first)).open(QIODevice::WriteOnly);
        QCOMPARE(KeptGameFileName(dir.path(), g, when), QStringLiteral("2026-12-16_14-05-09_Ann_vs_Bob-2.tessary"));
    }

    void saveRunningGameAndOpenIt()
    {
        AppFixture f;
        StartShared(f);
        f.PressLine(true, 1, 1);
        f.PressLine(false, 2, 3);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mine.tessary"));
        QVERIFY(SaveGameTo(*f.A, path));
        const GameFileResult r = LoadGameFile(path.toStdString());
        QVERIFY(r.Game);
        QCOMPARE(r.Game->Lines.size(), std::size_t{2});
        QCOMPARE(r.Game->Names[0], std::string("Ann"));
        // The game goes on as before.
        QVERIFY(f.Main().mnuGameAbort->isEnabled());
        QCOMPARE(int(f.State().LinesLeft), 58);

        QVERIFY(OpenGameFile(*f.A, path));
        QVERIFY(f.A->Review);
        QCOMPARE(f.A->Review->MoveCount(), 2);
        QVERIFY(f.Sys.Boxes.empty());

        // Saving where no file can be made says so.
        QVERIFY(!SaveGameTo(*f.A, dir.filePath(QStringLiteral("no/such/place.tessary"))));
        QCOMPARE(f.Sys.Boxes.back().Title, QStringLiteral("Tessary"));
    }

    void brokenFileIsRefusedWithItsLine()
    {
        AppFixture f;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.tessary"));
        QVERIFY(SaveGameFile(path.toStdString(), "tessary-game 1\nsize 6\nh 1 1\nh 1 1\n"));
        QVERIFY(!OpenGameFile(*f.A, path));
        QVERIFY(!f.A->Review);
        QCOMPARE(f.Sys.Boxes.size(), std::size_t{1});
        QCOMPARE(f.Sys.Boxes[0].Title, QStringLiteral("Tessary"));
        QVERIFY(f.Sys.Boxes[0].Text.contains(QStringLiteral("line 4: the line is drawn twice")));
        QVERIFY(f.Sys.Boxes[0].Text.contains(path));
    }

    void playOnFromAPosition_data()
    {
        QTest::addColumn<bool>("vsComputer");
        QTest::newRow("sharing the mouse") << false;
        QTest::newRow("against the computer") << true;
    }
    void playOnFromAPosition()
    {
        QFETCH(bool, vsComputer);
        AppFixture f;
        StartShared(f);
        PlayFirstFreeToTheEnd(f);
        const GameRecord played = ReadKept(KeptFiles().value(0));
        QDir(KeptGamesDirectory()).removeRecursively();

        // From the position after 40 lines: the scores and turn of the game.
        const std::size_t count = 40;
        const GameState expected = PositionAfter(played, count);
        f.Sys.PromptAnswers = {QStringLiteral("Cy"), QStringLiteral("Di")};
        QVERIFY(PlayOnFrom(*f.A, played, count, vsComputer ? PlayOnMode::VsComputer : PlayOnMode::SharedMouse));
        QCOMPARE(f.State().PlayMode, std::int16_t(vsComputer ? VsComputer : SharedMouse));
        QCOMPARE(f.Main().PlayerNames[0]->text(), QStringLiteral("Cy"));
        if (!vsComputer || expected.CurrentPlayer == 0) {
            QCOMPARE(int(f.State().LinesLeft), 20);
            QCOMPARE(f.State().Scores, expected.Scores);
            QCOMPARE(int(f.State().CurrentPlayer), int(expected.CurrentPlayer));
            QCOMPARE(f.Main().PlayerScores[0]->text(), QString::number(expected.Scores[0]));
        }
        // Against the computer, when it is to move, it may take every box
        // left at once: the game then ends at the start.
        if (f.Main().mnuGameAbort->isEnabled()) {
            QVERIFY(!PlayOnFrom(*f.A, played, count, PlayOnMode::SharedMouse));  // a game runs
            if (vsComputer)
                PlayVsComputerToTheEnd(f);
            else
                PlayFirstFreeToTheEnd(f);
        } else {
            QVERIFY(vsComputer);
            QCOMPARE(int(f.State().LinesLeft), 0);
        }
        const QStringList files = KeptFiles();
        QCOMPARE(files.size(), 1);
        const GameRecord g = ReadKept(files[0]);
        QCOMPARE(g.Given, 40);
        QVERIFY(std::equal(played.Lines.begin(), played.Lines.begin() + 40, g.Lines.begin()));
        QVERIFY(SameBoard(g, f.State()));
        QCOMPARE(g.Mode, std::string(vsComputer ? "computer" : "shared"));
        // Counted in the Hall of Records like any game.
        QVERIFY(f.Main().GameList->count() >= 1);
        bool listed = false;
        for (int i = 0; i < f.Main().GameList->count(); ++i)
            listed = listed || f.Main().GameList->item(i)->text().startsWith(QStringLiteral("Cy ("));
        QVERIFY(listed);
    }

    void playOnRefusedWhereItCannotStart()
    {
        AppFixture f;
        GameRecord odd;
        odd.GridSize = 3;
        QVERIFY(!PlayOnFrom(*f.A, odd, 0, PlayOnMode::SharedMouse));
        GameRecord full;
        full.GridSize = 6;
        full.Lines.resize(0);
        // No line left at the end of a finished game.
        StartShared(f);
        PlayFirstFreeToTheEnd(f);
        const GameRecord played = ReadKept(KeptFiles().value(0));
        QVERIFY(!PlayOnFrom(*f.A, played, played.Lines.size(), PlayOnMode::SharedMouse));
        // A closed name prompt starts nothing.
        f.Sys.PromptAnswers = {std::nullopt};
        QVERIFY(!PlayOnFrom(*f.A, played, 5, PlayOnMode::SharedMouse));
        QVERIFY(!f.Main().mnuGameAbort->isEnabled());
    }
};

QTEST_MAIN(TestKeptGames)
#include "test_keptgames.moc"
