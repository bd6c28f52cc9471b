// tessary-engine's protocol: every command and its errors in process, whole
// games at every level on every board, and the program itself fed garbage.
#include "ai/puzzles.h"
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <random>

#include "ai/ladder.h"
#include "cli/engine_session.h"
#include "engine/board.h"

using namespace tessary;

namespace {
// A clock that jumps a second at every reading: the Expert's deadline has
// always passed, so it must answer at once with a legal line.
std::function<double()> RushingClock()
{
    auto now = std::make_shared<double>(0);
    return [now] { return *now += 1000; };
}

// The reply to a name that is no level: every level's name, weakest first.
QString UnknownLevelReply()
{
    QString reply = QStringLiteral("? the level is one of");
    for (const LevelInfo& info : Levels())
        reply += QLatin1Char(' ') + QString::fromUtf8(info.Key.data(), qsizetype(info.Key.size()));
    return reply;
}

QString Reply(EngineSession& e, const char* line)
{
    return QString::fromStdString(e.Handle(line));
}

// Lines, boxes, scores, turn and lines left: what an error must not touch.
std::string Snapshot(const EngineSession& e)
{
    const GameState& s = e.State();
    std::string text = std::to_string(e.HasGame()) + " " + std::to_string(s.GridSize) + " "
        + std::to_string(s.LinesLeft) + " " + std::to_string(s.CurrentPlayer) + " " + std::to_string(s.Scores[0]) + " "
        + std::to_string(s.Scores[1]) + " ";
    for (int c = 1; c <= MaxGridSize; ++c)
        for (int r = 1; r <= MaxGridSize; ++r)
            text += char('0' + (s.HorizontalLines(c, r) ? 1 : 0) + (s.VerticalLines(c, r) ? 2 : 0));
    for (int c = 1; c < MaxGridSize; ++c)
        for (int r = 1; r < MaxGridSize; ++r)
            text += s.BoxOwned(c, r) ? 'o' : '.';
    return text;
}

// Parses "= h C R" / "= v C R".
std::optional<LineRef> ParseMove(const QString& reply)
{
    const QStringList w = reply.split(QLatin1Char(' '));
    if (w.size() != 4 || w[0] != QLatin1String("=") || (w[1] != QLatin1String("h") && w[1] != QLatin1String("v")))
        return std::nullopt;
    return LineRef{w[1] == QLatin1String("h"), w[2].toInt(), w[3].toInt()};
}

// Score text from the board itself.
QString ScoreFromBoard(const GameState& s)
{
    int owned[2] = {s.Scores[0], s.Scores[1]};
    Q_ASSERT(owned[0] + owned[1] == OwnedBoxCount(s));
    const int toMove = s.LinesLeft > 0 ? s.CurrentPlayer + 1 : 0;
    return QStringLiteral("= %1 %2 %3").arg(owned[0]).arg(owned[1]).arg(toMove);
}
}  // namespace

class TestEngineSession : public QObject {
    Q_OBJECT
private slots:
    // Scripts of commands and the exact replies, from a fresh session.
    void script_data()
    {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QStringList>("replies");
        auto row = [](const char* name, QStringList commands, QStringList replies) {
            QTest::newRow(name) << commands << replies;
        };
        row("new and score", {"new 6", "score"}, {"=", "= 0 0 1"});
        row("score with no game", {"score"}, {"= 0 0 0"});
        row("one box on 2 x 2 dots", {"new 2", "play h 1 1", "play v 1 1", "play h 1 2", "score", "play v 2 1", "score"},
            {"=", "= 0", "= 0", "= 0", "= 0 0 2", "= 1", "= 0 1 0"});
        row("a line closes two boxes", {"new 3", "play h 1 1", "play h 1 2", "play v 1 1", "play h 2 1", "play h 2 2",
                                        "play v 3 1", "score", "play v 2 1", "score"},
            {"=", "= 0", "= 0", "= 0", "= 0", "= 0", "= 0", "= 0 0 1", "= 2", "= 2 0 1"});
        row("the same player moves again", {"new 2", "play h 1 1", "play h 1 2", "play v 1 1", "play v 2 1", "score"},
            {"=", "= 0", "= 0", "= 0", "= 1", "= 0 1 0"});
        row("levels and seeds", {"level expert", "level standard", "seed 0", "seed 2147483647"}, {"=", "=", "=", "="});
        row("a new game replaces the old", {"new 3", "play h 1 1", "new 4", "score", "play h 1 1"},
            {"=", "= 0", "=", "= 0 0 1", "= 0"});
        row("blank lines get no reply", {"", "   ", "\t", "score"}, {"= 0 0 0"});
        row("spaces around words", {"  new   5  ", "play\th\t1\t1\r"}, {"=", "= 0"});
        row("quit", {"quit"}, {"="});
        row("errors",
            {"hello", "NEW 6", "new", "new 6 7", "new x", "new 1", "new 13", "new -6", "new 6.0", "new 99999999999999999999999",
             "genmove", "play h 1 1", "level", "level hard", "seed", "seed -1", "seed 2147483648", "seed 1e3", "score 1",
             "genmove now", "quit now"},
            {"? unknown command", "? unknown command", "? wrong number of arguments", "? wrong number of arguments",
             "? not a whole number", "? the board must be 2 to 12 dots a side", "? the board must be 2 to 12 dots a side",
             "? not a whole number", "? not a whole number", "? not a whole number", "? no game", "? no game",
             "? wrong number of arguments", UnknownLevelReply(), "? wrong number of arguments",
             "? not a whole number", "? the seed must be 0 to 2147483647", "? not a whole number",
             "? wrong number of arguments", "? wrong number of arguments", "? wrong number of arguments"});
        row("line errors", {"new 3", "play d 1 1", "play h 0 1", "play h 3 1", "play h 1 4", "play v 1 3", "play v 4 1",
                            "play h 99999999999 1", "play h 1", "play h 1 1", "play h 1 1", "play h a 1"},
            {"=", "? a line is h or v", "? the line is off the board", "? the line is off the board",
             "? the line is off the board", "? the line is off the board", "? the line is off the board",
             "? the line is off the board", "? wrong number of arguments", "= 0", "? the line is already drawn",
             "? not a whole number"});
        row("game over", {"new 2", "play h 1 1", "play h 1 2", "play v 1 1", "play v 2 1", "play h 1 1", "genmove",
                          "score"},
            {"=", "= 0", "= 0", "= 0", "= 1", "? the game is over", "? the game is over", "= 0 1 0"});
    }
    void script()
    {
        QFETCH(QStringList, commands);
        QFETCH(QStringList, replies);
        EngineSession e(RushingClock());
        QStringList got;
        for (const QString& c : commands) {
            const std::string reply = e.Handle(c.toStdString());
            if (!reply.empty())
                got << QString::fromStdString(reply);
        }
        QCOMPARE(got, replies);
    }

    // Every error leaves the board, the scores and the turn as they were.
    void errorsChangeNothing()
    {
        EngineSession e(RushingClock());
        QCOMPARE(Reply(e, "new 4"), QStringLiteral("="));
        for (const char* l : {"play h 1 1", "play v 1 1", "play h 2 1", "play v 2 1"})
            QVERIFY(Reply(e, l).startsWith(QLatin1Char('=')));
        const std::string before = Snapshot(e);
        for (const char* bad : {"play h 1 1", "play v 9 9", "play x 1 1", "play h 1", "new 1", "new 13", "new x",
                                "seed -5", "level nope", "genmove 3", "frobnicate", "play h 1 1 1", "new 4 4"}) {
            QVERIFY2(Reply(e, bad).startsWith(QLatin1String("? ")), bad);
            QVERIFY2(Snapshot(e) == before, bad);
        }
    }

    // time, analyse and load: exact answers on small boards, estimates
    // when the clock has run out, and errors that change nothing.
    void analyseScript_data()
    {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QStringList>("replies");
        auto row = [](const char* name, QStringList commands, QStringList replies) {
            QTest::newRow(name) << commands << replies;
        };
        // 2 x 2 dots: whoever draws the last line takes the box.
        row("one box", {"new 2", "play h 1 1", "play h 1 2", "analyse", "play v 1 1", "analyse"},
            {"=", "= 0", "= 0", "= exact v 1 1 -1 v 2 1 -1", "= 0", "= exact v 2 1 1"});
        row("empty 2 x 2", {"new 2", "analyze"}, {"=", "= exact h 1 1 -1 h 1 2 -1 v 1 1 -1 v 2 1 -1"});
        row("time", {"time 1", "time 600000", "time 1000"}, {"=", "=", "="});
        row("analyse errors", {"analyse", "new 2", "play h 1 1", "play h 1 2", "play v 1 1", "play v 2 1", "analyse",
                               "analyse now", "time", "time 0", "time 600001", "time x", "time -1"},
            {"? no game", "=", "= 0", "= 0", "= 0", "= 1", "? the game is over", "? wrong number of arguments",
             "? wrong number of arguments", "? the time must be 1 to 600000 ms", "? the time must be 1 to 600000 ms",
             "? not a whole number", "? not a whole number"});
        row("load", {"load game", "score", "analyse", "play v 2 1"},
            {"=", "= 0 0 1", "= exact v 1 1 -1 v 2 1 -1", "= 0"});
        row("load a path with blanks", {"load  my game  ", "score"}, {"=", "= 0 0 1"});
        row("load errors", {"new 3", "play h 1 1", "load", "load missing", "load twice", "score", "play h 1 2"},
            {"=", "= 0", "? wrong number of arguments", "? the file does not exist", "? line 4: the line is drawn twice",
             "= 0 0 2", "= 0"});
    }
    void analyseScript()
    {
        QFETCH(QStringList, commands);
        QFETCH(QStringList, replies);
        EngineSession e({});
        e.SetLoader([](const std::string& path) -> GameFileResult {
            if (path == "game" || path == "my game")
                return ReadGameFile("tessary-game 1\nsize 2\nh 1 1\nh 1 2\n");
            if (path == "twice")
                return ReadGameFile("tessary-game 1\nsize 2\nh 1 1\nh 1 1\n");
            return LoadGameFile("/nonexistent/" + path);
        });
        QStringList got;
        for (const QString& c : commands)
            got << QString::fromStdString(e.Handle(c.toStdString()));
        QCOMPARE(got, replies);
    }

    // "time" also gives the Expert its time a move (350 ms until it is set;
    // a rejected value changes nothing). On a clock that moves one
    // millisecond at every reading, the Expert's genmove on an empty board,
    // where its search cannot finish, reads it up to its deadline and stops
    // within a few readings after it.
    void timeSetsTheExpertsMove_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<int>("expectedMs");
        QTest::newRow("not set") << QStringList{} << 350;
        QTest::newRow("set") << QStringList{QStringLiteral("time 40")} << 40;
        QTest::newRow("set twice") << QStringList{QStringLiteral("time 900"), QStringLiteral("time 120")} << 120;
        QTest::newRow("rejected") << QStringList{QStringLiteral("time 0"), QStringLiteral("time x")} << 350;
        QTest::newRow("rejected after set")
            << QStringList{QStringLiteral("time 60"), QStringLiteral("time 600001")} << 60;
    }
    void timeSetsTheExpertsMove()
    {
        QFETCH(QStringList, settings);
        QFETCH(int, expectedMs);
        auto now = std::make_shared<double>(0);
        EngineSession e([now] { return (*now)++; });
        QCOMPARE(Reply(e, "level expert"), QStringLiteral("="));
        QCOMPARE(Reply(e, "new 6"), QStringLiteral("="));
        for (const QString& s : settings)
            e.Handle(s.toStdString());
        const double start = *now;
        QVERIFY(ParseMove(Reply(e, "genmove")));
        const double spent = *now - start;
        QVERIFY2(spent >= expectedMs && spent <= expectedMs + 8, qPrintable(QString::number(spent)));
    }

    // The analysis agrees with itself: each line's value is what the
    // position is worth after it, and the time runs out into an estimate.
    void analyseEstimatesWhenTimeRunsOut()
    {
        EngineSession e(RushingClock());
        QCOMPARE(Reply(e, "new 8"), QStringLiteral("="));
        const QString reply = Reply(e, "analyse");
        QVERIFY2(reply.startsWith(QLatin1String("= estimate ")), qPrintable(reply));
        // 112 lines, each with three words and a value.
        QCOMPARE(reply.split(QLatin1Char(' ')).size(), 2 + 112 * 4);
        QCOMPARE(Reply(e, "score"), QStringLiteral("= 0 0 1"));
    }

    // puzzles: the count, then every shipped puzzle in the file's own form,
    // and the session's game is untouched.
    void puzzlesListsTheShippedSet()
    {
        EngineSession e({});
        QCOMPARE(Reply(e, "new 3"), QStringLiteral("="));
        const QStringList lines = Reply(e, "puzzles").split(QLatin1Char('\n'));
        const PuzzleSet set = LoadPuzzles(ShippedPuzzleText());
        QCOMPARE(lines.front(), QStringLiteral("= %1").arg(set.Puzzles.size()));
        QCOMPARE(lines.size(), static_cast<qsizetype>(set.Puzzles.size() + 1));
        QVERIFY(set.Puzzles.size() >= 300);
        // Each line reads back as the same puzzle.
        for (qsizetype i = 1; i < lines.size(); ++i) {
            std::string error;
            const std::optional<Puzzle> p = ParsePuzzle(lines[i].toStdString(), error);
            QVERIFY2(p, qPrintable(lines[i]));
            QCOMPARE(QString::fromStdString(FormatPuzzle(*p)), lines[i]);
        }
        QCOMPARE(Reply(e, "puzzles now"), QStringLiteral("? wrong number of arguments"));
        QCOMPARE(Reply(e, "score"), QStringLiteral("= 0 0 1"));
    }

    // The program itself reads a real file from disk.
    void programLoadsAFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a game.tessary"));
        QVERIFY(SaveGameFile(path.toStdString(), "tessary-game 1\nsize 3\nh 1 1\nv 1 1\n"));
        QProcess p;
        p.start(QStringLiteral(TESSARY_ENGINE_PROGRAM), {});
        QVERIFY(p.waitForStarted());
        p.write(("load " + path.toUtf8() + "\nscore\nload /dev/zero\nquit\n"));
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()),
                 QStringLiteral("=\n= 0 0 1\n? this is not a file\n=\n"));
    }

    // Random whole games through "play": K is the number of boxes the line
    // closed, the turn passes exactly when K is 0, and "score" agrees.
    void playCountsAgreeWithTheBoard()
    {
        std::mt19937 pick(7);
        for (int n = 2; n <= MaxGridSize; ++n) {
            EngineSession e(RushingClock());
            QCOMPARE(Reply(e, qPrintable(QStringLiteral("new %1").arg(n))), QStringLiteral("="));
            while (e.State().LinesLeft > 0) {
                std::vector<LineRef> free;
                for (int c = 1; c <= n; ++c)
                    for (int r = 1; r <= n; ++r) {
                        if (c < n && !e.State().HorizontalLines(c, r))
                            free.push_back({true, c, r});
                        if (r < n && !e.State().VerticalLines(c, r))
                            free.push_back({false, c, r});
                    }
                const LineRef l = free[pick() % free.size()];
                const int owned = OwnedBoxCount(e.State());
                const int mover = e.State().CurrentPlayer;
                const QString reply = Reply(e, qPrintable(QStringLiteral("play %1 %2 %3")
                                                              .arg(l.Horizontal ? "h" : "v")
                                                              .arg(l.C)
                                                              .arg(l.R)));
                const int k = OwnedBoxCount(e.State()) - owned;
                QCOMPARE(reply, QStringLiteral("= %1").arg(k));
                QVERIFY(k <= 2);
                QCOMPARE(int(e.State().CurrentPlayer), k > 0 ? mover : 1 - mover);
                QCOMPARE(Reply(e, "score"), ScoreFromBoard(e.State()));
            }
            QCOMPARE(e.State().Scores[0] + e.State().Scores[1], (n - 1) * (n - 1));
            QVERIFY(Reply(e, "score").endsWith(QLatin1String(" 0")));
        }
    }

    // "levels" names every level of the ladder, weakest first, Standard
    // below Expert and Expert last; "level" takes each of those names, and
    // only in lower case.
    void levelsAndLevel()
    {
        EngineSession e(RushingClock());
        QString expected = QStringLiteral("=");
        for (const LevelInfo& info : Levels())
            expected += QLatin1Char(' ') + QString::fromUtf8(info.Key.data(), qsizetype(info.Key.size()));
        QCOMPARE(Reply(e, "levels"), expected);
        const QStringList keys = expected.mid(2).split(QLatin1Char(' '));
        QVERIFY(keys.size() >= 6);
        QCOMPARE(keys.last(), QStringLiteral("expert"));
        QVERIFY(keys.indexOf(QStringLiteral("standard")) > 0);
        QCOMPARE(Reply(e, "levels now"), QStringLiteral("? wrong number of arguments"));
        for (const QString& key : keys) {
            QCOMPARE(Reply(e, qPrintable(QStringLiteral("level ") + key)), QStringLiteral("="));
            QCOMPARE(Reply(e, qPrintable(QStringLiteral("level ") + key.toUpper())), UnknownLevelReply());
        }
    }

    // genmove plays a legal line to the end at every level, even when the
    // Expert's deadline has always passed: Standard and Expert on every
    // board, the levels between (whose choices tests/ai checks) on the
    // small boards, where a sanitizer build still runs them in seconds.
    void genmoveIsLegalOnEveryBoard_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QList<int>>("boards");
        QList<int> every;
        for (int n = 2; n <= MaxGridSize; ++n)
            every << n;
        for (const LevelInfo& info : Levels()) {
            const QString key = QString::fromUtf8(info.Key.data(), qsizetype(info.Key.size()));
            const bool all = info.Level == ComputerLevel::Standard || info.Level == ComputerLevel::Expert;
            QTest::newRow(qPrintable(key)) << key << (all ? every : QList<int>{2, 3, 4, 6});
        }
    }
    void genmoveIsLegalOnEveryBoard()
    {
        QFETCH(QString, level);
        QFETCH(QList<int>, boards);
        for (const int n : boards) {
            EngineSession e(RushingClock(), 50);
            QCOMPARE(Reply(e, qPrintable(QStringLiteral("level ") + level)), QStringLiteral("="));
            QCOMPARE(Reply(e, qPrintable(QStringLiteral("seed %1").arg(n))), QStringLiteral("="));
            QCOMPARE(Reply(e, qPrintable(QStringLiteral("new %1").arg(n))), QStringLiteral("="));
            int moves = 0;
            while (e.State().LinesLeft > 0) {
                const GameState before = e.State();
                const QString reply = Reply(e, "genmove");
                const std::optional<LineRef> l = ParseMove(reply);
                QVERIFY2(l, qPrintable(reply));
                QVERIFY(IsOnBoard(before, *l));
                QVERIFY(!LineFlag(before, *l));
                QVERIFY(LineFlag(e.State(), *l));
                QCOMPARE(e.State().LinesLeft, before.LinesLeft - 1);
                ++moves;
            }
            QCOMPARE(moves, 2 * n * (n - 1));
            QCOMPARE(Reply(e, "genmove"), QStringLiteral("? the game is over"));
        }
    }

    // The same seed gives the same Standard game.
    void seedRepeatsAGame()
    {
        auto game = [] {
            EngineSession e(RushingClock());
            e.Handle("seed 42");
            e.Handle("new 6");
            QStringList moves;
            while (e.State().LinesLeft > 0)
                moves << QString::fromStdString(e.Handle("genmove"));
            return moves;
        };
        QCOMPARE(game(), game());
    }

    // The program itself: one reply line per command, flushed, nothing
    // else on standard output, whatever bytes come in; status 0 at the end
    // of input and after quit.
    void programSurvivesGarbage_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QList<QByteArray>>("replies");
        QTest::newRow("a game") << QByteArray("new 3\nplay h 1 1\nlevel expert\ngenmove\nscore\n")
                                << QList<QByteArray>{"=", "= 0", "=", "", "= 0 0 1"};
        QTest::newRow("no final line end") << QByteArray("new 3\nscore") << QList<QByteArray>{"=", "= 0 0 1"};
        QTest::newRow("windows line ends") << QByteArray("new 3\r\nscore\r\n\r\n") << QList<QByteArray>{"=", "= 0 0 1"};
        static const char binary[] = "new\0 3\n\xff\xfe\x80\nplay h \0 1\n\x1b[2J\n";
        QTest::newRow("nul and high bytes")
            << QByteArray(binary, sizeof binary - 1)
            << QList<QByteArray>{"? unknown command", "? unknown command", "? not a whole number", "? unknown command"};
        QTest::newRow("a very long line") << QByteArray(1 << 20, 'x') + "\nnew 2\n"
                                          << QList<QByteArray>{"? the line is too long", "="};
        QTest::newRow("a long line of spaces") << QByteArray(100000, ' ') + "\nscore\n"
                                               << QList<QByteArray>{"? the line is too long", "= 0 0 0"};
        QTest::newRow("quit ends it") << QByteArray("quit\nnew 3\n") << QList<QByteArray>{"="};
        QTest::newRow("empty input") << QByteArray() << QList<QByteArray>{};
    }
    void programSurvivesGarbage()
    {
        QFETCH(QByteArray, input);
        QFETCH(QList<QByteArray>, replies);
        QProcess engine;
        engine.start(QStringLiteral(TESSARY_ENGINE_PROGRAM), {});
        QVERIFY(engine.waitForStarted());
        engine.write(input);
        engine.closeWriteChannel();
        QVERIFY(engine.waitForFinished(60000));
        QCOMPARE(engine.exitStatus(), QProcess::NormalExit);
        QCOMPARE(engine.exitCode(), 0);
        QByteArray out = engine.readAllStandardOutput();
        QList<QByteArray> lines = out.split('\n');
        QVERIFY(out.isEmpty() || out.endsWith('\n'));
        if (!lines.isEmpty())
            lines.removeLast();
        QCOMPARE(lines.size(), replies.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (replies[i].isEmpty())
                QVERIFY2(ParseMove(QString::fromLatin1(lines[i])), lines[i].constData());
            else
                QCOMPARE(lines[i], replies[i]);
        }
    }
};

QTEST_GUILESS_MAIN(TestEngineSession)
#include "test_engine_session.moc"
