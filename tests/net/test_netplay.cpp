// Two copies of the game play over loopback: whole games on every grid
// size, aborts and disconnects from either side, with the bytes on the wire
// recorded by a relay between them.
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QtTest>

#include "engine/board.h"
#include "game/connection.h"
#include "game/history.h"
#include "game/hint.h"
#include "game/gamelog.h"
#include "game/lifecycle.h"
#include "game/netgame.h"
#include "netfixture.h"
#include "net/connection.h"
#include "ui/playfield.h"

using namespace tessary;

namespace {
constexpr int WaitMs = 10000;
// 6 x 6 scripts: the host wins 13 to 12 and draws the last line; the
// joiner wins 18 to 7 and draws the last line.
constexpr int HostWinsDrawingLast = 11;
constexpr int JoinerWinsDrawingLast = 19;

struct Pair {
    NetSide Host;
    NetSide Joiner;
    std::unique_ptr<Relay> Wire;
};

// Hosts, joins through the relay and waits for the opening exchange.
bool ConnectPair(Pair& p, const QString& hostName = QStringLiteral("Ann"),
                 const QString& joinerName = QStringLiteral("Bob"))
{
    const quint16 port = FreePort();
    p.Host.Host(port, hostName);
    p.Wire = std::make_unique<Relay>(port);
    p.Joiner.Join(QStringLiteral("127.0.0.1"), p.Wire->Port(), joinerName);
    return QTest::qWaitFor(
        [&] {
            return p.Host.Status() == joinerName + QStringLiteral(" is ready to start a game.")
                && p.Joiner.Status() == QStringLiteral("Waiting on ") + hostName + QStringLiteral(" to start a game.");
        },
        WaitMs);
}

// Runs the event loop until the condition holds, without qWaitFor's pause
// between rounds: a whole game waits after every move.
template <class Condition>
bool WaitUntil(Condition condition)
{
    QDeadlineTimer deadline(WaitMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

struct Line {
    bool Horizontal;
    int C;
    int R;
};

// A fixed order of every line of an n x n board: horizontal rows, then
// columns of vertical lines, taken with a stride coprime to their number.
// Each side in turn draws the first free line of it.
std::vector<Line> ScriptLines(int n, int stride)
{
    std::vector<Line> lines;
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n - 1; ++c)
            lines.push_back({true, c, r});
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n - 1; ++r)
            lines.push_back({false, c, r});
    std::vector<Line> script;
    const std::size_t count = lines.size();
    for (std::size_t i = 0; i < count; ++i)
        script.push_back(lines[(i * static_cast<std::size_t>(stride)) % count]);
    return script;
}

bool IsDrawn(const GameState& s, const Line& l)
{
    return l.Horizontal ? s.HorizontalLines(l.C, l.R) != 0 : s.VerticalLines(l.C, l.R) != 0;
}

int Count(const QByteArray& wire, const char* text)
{
    return static_cast<int>(wire.count(QByteArray(text)));
}

// The game is over on both sides and the host has had READY.
bool GameFinished(Pair& p)
{
    return !NetGameRunning(*p.Host.A) && !NetGameRunning(*p.Joiner.A) && p.Host.NewEnabled()
        && p.Joiner.Status().startsWith(QStringLiteral("Waiting on "));
}

// Both sides hold the same board and exactly one of them may press, or the
// game is over.
bool Settled(Pair& p)
{
    const GameState& h = p.Host.State();
    const GameState& j = p.Joiner.State();
    if (h.LinesLeft != j.LinesLeft)
        return false;
    if (h.LinesLeft == 0)
        return GameFinished(p);
    return p.Host.FieldEnabled() != p.Joiner.FieldEnabled();
}

struct GameResult {
    int Moves = 0;
    int BoxMovesBeforeLast = 0;
    bool HostDrewLast = false;
};
}  // namespace

class TestNetPlay : public QObject {
    Q_OBJECT

private:
    // Plays the game the host has just started: the side that may press
    // draws the first free line of the script; both boards must agree after
    // every move.
    void PlayScript(Pair& p, int stride, GameResult& result, bool waitForTheEnd = true)
    {
        const std::vector<Line> script = ScriptLines(p.Host.State().GridSize, stride);
        if (!QTest::qWaitFor([&] { return p.Host.FieldEnabled(); }, WaitMs)) {
            QTest::qFail("the host never got the first turn", __FILE__, __LINE__);
            return;
        }
        while (p.Host.State().LinesLeft > 0) {
            const bool hostMoves = p.Host.FieldEnabled();
            NetSide& mover = hostMoves ? p.Host : p.Joiner;
            // The side to move is the player to move on both boards.
            QCOMPARE_NE(hostMoves, p.Joiner.FieldEnabled());
            QCOMPARE(int(mover.State().CurrentPlayer), hostMoves ? 0 : 1);
            const auto next = std::find_if(script.begin(), script.end(),
                                           [&](const Line& l) { return !IsDrawn(mover.State(), l); });
            if (next == script.end()) {
                QTest::qFail("no free line left to press", __FILE__, __LINE__);
                return;
            }
            const int scoresBefore = mover.State().Scores[0] + mover.State().Scores[1];
            mover.PressLine(next->Horizontal, next->C, next->R);
            ++result.Moves;
            if (mover.State().LinesLeft == 0 && !waitForTheEnd)
                return;
            if (!WaitUntil([&] { return Settled(p); })) {
                QTest::qFail(qPrintable(QStringLiteral("the sides did not settle after move %1").arg(result.Moves)),
                             __FILE__, __LINE__);
                return;
            }
            // At the end the last mover has already passed the turn locally.
            QCOMPARE(BoardText(p.Joiner.State(), p.Host.State().LinesLeft > 0),
                     BoardText(p.Host.State(), p.Host.State().LinesLeft > 0));
            QCOMPARE(p.Joiner.Main().PlayerScores[0]->text(), p.Host.Main().PlayerScores[0]->text());
            QCOMPARE(p.Joiner.Main().PlayerScores[1]->text(), p.Host.Main().PlayerScores[1]->text());
            QVERIFY(p.Joiner.Main().PlayField->Image() == p.Host.Main().PlayField->Image());
            const bool closedBox = p.Host.State().Scores[0] + p.Host.State().Scores[1] > scoresBefore;
            if (p.Host.State().LinesLeft == 0)
                result.HostDrewLast = hostMoves;
            else if (closedBox)
                ++result.BoxMovesBeforeLast;
        }
        return;
    }

private slots:
    void openingExchange()
    {
        Pair p;
        QVERIFY(ConnectPair(p));
        QCOMPARE(p.Host.Name(0), QStringLiteral("Ann"));
        QCOMPARE(p.Host.Name(1), QStringLiteral("Bob"));
        QCOMPARE(p.Joiner.Name(0), QStringLiteral("Ann"));
        QCOMPARE(p.Joiner.Name(1), QStringLiteral("Bob"));
        QVERIFY(p.Host.State().PeerConnected);
        QVERIFY(p.Joiner.State().PeerConnected);
        QCOMPARE(p.Wire->HostToJoiner.left(8), QByteArray("NAME:Ann"));
        QCOMPARE(p.Wire->JoinerToHost, QByteArray("NAME:BobREADY:"));
        QVERIFY(p.Wire->HostToJoiner.mid(8).startsWith("RECORD:"));
        // The joiner's list shows only the pair's line (empty: no record yet).
        QCOMPARE(p.Joiner.Main().GameList->count(), 1);
        QCOMPARE(p.Joiner.Main().GameList->item(0)->text(), QString::fromLatin1(p.Wire->HostToJoiner.mid(15)));
        // Host: New on, Disconnect on; joiner: New off, Disconnect on.
        QVERIFY(p.Host.NewEnabled());
        QVERIFY(!p.Joiner.NewEnabled());
        QVERIFY(p.Host.Main().mnuGameDisconnect->isEnabled());
        QVERIFY(p.Joiner.Main().mnuGameDisconnect->isEnabled());
        QVERIFY(!p.Host.Main().mnuGameAbort->isEnabled());
    }

    void wholeGame_data()
    {
        QTest::addColumn<int>("sizeChoice");
        QTest::addColumn<int>("stride");
        QTest::addColumn<bool>("hostWins");
        QTest::addColumn<bool>("hostDrawsLast");
        QTest::newRow("6 x 6, host wins") << 0 << HostWinsDrawingLast << true << true;
        QTest::newRow("6 x 6, joiner wins") << 0 << JoinerWinsDrawingLast << false << false;
        QTest::newRow("6 x 6, joiner wins, host draws last") << 0 << 7 << false << true;
        QTest::newRow("8 x 8, host wins") << 1 << 5 << true << true;
        QTest::newRow("10 x 10, joiner wins") << 2 << 11 << false << false;
        QTest::newRow("12 x 12, host wins") << 3 << 19 << true << true;
    }
    void wholeGame()
    {
        QFETCH(int, sizeChoice);
        QFETCH(int, stride);
        QFETCH(bool, hostWins);
        QFETCH(bool, hostDrawsLast);
        Pair p;
        QVERIFY(ConnectPair(p));
        // The host's size wins over the joiner's own setting.
        SetGridSize(p.Host.State(), sizeChoice);
        SetGridSize(p.Joiner.State(), sizeChoice == 0 ? 3 : 0);
        const QByteArray openingToJoiner = p.Wire->HostToJoiner;
        const QByteArray openingToHost = p.Wire->JoinerToHost;

        NewGame(*p.Host.A);
        QVERIFY(!p.Host.NewEnabled());
        QVERIFY(p.Host.Main().mnuGameAbort->isEnabled());
        QCOMPARE(p.Host.Status(), QStringLiteral("Ann's Turn"));
        QTRY_COMPARE_WITH_TIMEOUT(p.Joiner.Status(), QStringLiteral("Ann's Turn"), WaitMs);
        QVERIFY(p.Joiner.Main().mnuGameAbort->isEnabled());

        GameResult result;
        PlayScript(p, stride, result);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(GameFinished(p), WaitMs);

        const GameState& s = p.Host.State();
        const int lines = LineCount(s);
        QCOMPARE(result.Moves, lines);
        QCOMPARE(s.Scores[0] + s.Scores[1], s.BoxesPerSide * s.BoxesPerSide);
        QCOMPARE(BoardText(p.Joiner.State(), false), BoardText(s, false));

        // The wire, after the opening exchange: one NEW, one MOVE per line,
        // TURN answering NEW and after every box-closing move but the last,
        // one GAMEOVER from the receiver of the last line, then RECORD and
        // READY.
        const QByteArray toJoiner = p.Wire->HostToJoiner.mid(openingToJoiner.size());
        const QByteArray toHost = p.Wire->JoinerToHost.mid(openingToHost.size());
        const QByteArray newText = QByteArray::fromStdString(
            "NEW:" + std::to_string(s.GridSize) + ":" + std::to_string(s.DotSpacing) + ":"
            + std::to_string(s.BoxesPerSide) + ":" + std::to_string(s.GridStart) + ":" + std::to_string(s.GridEnd));
        QVERIFY(toJoiner.startsWith(newText));
        QVERIFY(toHost.startsWith("TURN:Ann:1"));
        QCOMPARE(Count(toJoiner, "MOVE:") + Count(toHost, "MOVE:"), lines);
        QCOMPARE(Count(toJoiner, "TURN:") + Count(toHost, "TURN:"), 1 + result.BoxMovesBeforeLast);
        QCOMPARE(Count(result.HostDrewLast ? toHost : toJoiner, "GAMEOVER:"), 1);
        QCOMPARE(Count(result.HostDrewLast ? toJoiner : toHost, "GAMEOVER:"), 0);
        QCOMPARE(Count(toJoiner, "RECORD:"), 1);
        QVERIFY(toHost.endsWith("READY:"));
        QCOMPARE(Count(toHost, "READY:"), 1);

        // Both sides name the same winner, each hears its own cue.
        const bool hostWon = s.Scores[0] > s.Scores[1];
        QCOMPARE(hostWon, hostWins);
        QCOMPARE(result.HostDrewLast, hostDrawsLast);
        const QString winnerText = (hostWon ? QStringLiteral("Ann") : QStringLiteral("Bob")) + " is the winner!";
        for (NetSide* side : {&p.Host, &p.Joiner}) {
            QVERIFY(!side->Sys.Boxes.empty());
            QCOMPARE(side->Sys.Boxes.back().Text, winnerText);
            QCOMPARE(side->Sys.Boxes.back().Title, QStringLiteral("Game Over"));
            QVERIFY(!side->FieldEnabled());
            QVERIFY(!side->Main().mnuGameAbort->isEnabled());
        }
        QCOMPARE(p.Host.Sys.Cues.count(QStringLiteral("winner.wav")), hostWon ? 1 : 0);
        QCOMPARE(p.Host.Sys.Cues.count(QStringLiteral("loser.wav")), hostWon ? 0 : 1);
        QCOMPARE(p.Joiner.Sys.Cues.count(QStringLiteral("winner.wav")), hostWon ? 0 : 1);
        QCOMPARE(p.Joiner.Sys.Cues.count(QStringLiteral("loser.wav")), hostWon ? 1 : 0);
        // The cue comes before the box.
        const QStringList& events = p.Host.Sys.Events;
        QVERIFY(events.indexOf(QStringLiteral("cue:") + (hostWon ? "winner.wav" : "loser.wav"))
                < events.indexOf(QStringLiteral("box:Game Over:") + winnerText));

        // The host recorded the result and sent the pair's line; the joiner
        // shows only that line and wrote nothing.
        const QByteArray record = toJoiner.mid(toJoiner.lastIndexOf("RECORD:") + 7);
        const QString expectedLine = hostWon ? QStringLiteral("Ann (1) vs Bob (0)") : QStringLiteral("Ann (0) vs Bob (1)");
        QCOMPARE(p.Joiner.Main().GameList->count(), 1);
        QCOMPARE(p.Joiner.Main().GameList->item(0)->text(), QString::fromLatin1(record));
        QCOMPARE(QString::fromLatin1(record), expectedLine);
        QCOMPARE(QFileInfo(p.Host.A->WorkFile("scores.rec")).size(), 68);
        QVERIFY(!QFile::exists(p.Joiner.A->WorkFile("scores.rec")));
        QCOMPARE(p.Host.Status(), QStringLiteral("Bob is ready to start a game."));
        QCOMPARE(p.Joiner.Status(), QStringLiteral("Waiting on Ann to start a game."));
        QVERIFY(p.Host.NewEnabled());
        QVERIFY(!p.Joiner.NewEnabled());
    }

    void nextGameHostMovesFirst()
    {
        Pair p;
        QVERIFY(ConnectPair(p));
        NewGame(*p.Host.A);
        GameResult result;
        PlayScript(p, JoinerWinsDrawingLast, result);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(GameFinished(p), WaitMs);
        NewGame(*p.Host.A);
        QTRY_VERIFY_WITH_TIMEOUT(p.Host.FieldEnabled(), WaitMs);
        QVERIFY(!p.Joiner.FieldEnabled());
        QCOMPARE(p.Joiner.State().LinesLeft, p.Host.State().LinesLeft);
        QCOMPARE(int(p.Joiner.State().CurrentPlayer), 0);
        QCOMPARE(p.Joiner.Main().PlayerScores[0]->text(), QStringLiteral("0"));
    }

    void turnComesBackAfterABox()
    {
        Pair p;
        QVERIFY(ConnectPair(p));
        NewGame(*p.Host.A);
        QTRY_VERIFY_WITH_TIMEOUT(p.Host.FieldEnabled(), WaitMs);
        // Host: top of box (1,1); joiner: left; host: right; joiner: bottom.
        const struct {
            bool Host;
            Line L;
        } moves[] = {{true, {true, 1, 1}}, {false, {false, 1, 1}}, {true, {false, 2, 1}}};
        for (const auto& m : moves) {
            NetSide& side = m.Host ? p.Host : p.Joiner;
            QTRY_VERIFY_WITH_TIMEOUT(side.FieldEnabled(), WaitMs);
            side.PressLine(m.L.Horizontal, m.L.C, m.L.R);
        }
        QTRY_VERIFY_WITH_TIMEOUT(p.Joiner.FieldEnabled(), WaitMs);
        const qsizetype before = p.Wire->HostToJoiner.size();
        p.Joiner.PressLine(true, 1, 2);
        // The mover shows the other player's turn until TURN comes back.
        QCOMPARE(p.Joiner.Status(), QStringLiteral("Ann's Turn"));
        QVERIFY(!p.Joiner.FieldEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(p.Joiner.FieldEnabled(), WaitMs);
        QCOMPARE(p.Wire->HostToJoiner.mid(before), QByteArray("TURN:Bob:0"));
        QCOMPARE(p.Joiner.Status(), QStringLiteral("Bob's Turn"));
        QCOMPARE(p.Host.Status(), QStringLiteral("Bob's Turn"));
        QVERIFY(!p.Host.FieldEnabled());
        QCOMPARE(p.Host.State().Scores[1], 1);
        QCOMPARE(p.Joiner.State().Scores[1], 1);
        QCOMPARE(BoardText(p.Joiner.State()), BoardText(p.Host.State()));
        // A press on a drawn line sends nothing and keeps the turn.
        const qsizetype sent = p.Wire->JoinerToHost.size();
        p.Joiner.PressLine(true, 1, 2);
        QCOMPARE(p.Joiner.Sys.Boxes.back().Title, QStringLiteral("Illegal Move"));
        QVERIFY(p.Joiner.FieldEnabled());
        QTest::qWait(50);
        QCOMPARE(p.Wire->JoinerToHost.size(), sent);
    }

    void abort_data()
    {
        QTest::addColumn<bool>("hostAborts");
        QTest::newRow("host aborts") << true;
        QTest::newRow("joiner aborts") << false;
    }
    void abort()
    {
        QFETCH(bool, hostAborts);
        Pair p;
        QVERIFY(ConnectPair(p));
        NewGame(*p.Host.A);
        QTRY_VERIFY_WITH_TIMEOUT(p.Host.FieldEnabled(), WaitMs);
        p.Host.PressLine(true, 1, 1);
        QTRY_VERIFY_WITH_TIMEOUT(p.Joiner.FieldEnabled(), WaitMs);
        const QString board = BoardText(p.Host.State());
        const qsizetype toJoiner = p.Wire->HostToJoiner.size();
        const qsizetype toHost = p.Wire->JoinerToHost.size();

        AbortGame(*(hostAborts ? p.Host : p.Joiner).A, QString());
        NetSide& other = hostAborts ? p.Joiner : p.Host;
        QTRY_COMPARE_WITH_TIMEOUT(other.Status(), QStringLiteral("Game Aborted"), WaitMs);
        if (hostAborts) {
            QCOMPARE(p.Wire->HostToJoiner.mid(toJoiner), QByteArray("ABORT:Bob"));
        } else {
            QCOMPARE(p.Wire->JoinerToHost.mid(toHost), QByteArray("ABORT:Ann"));
        }
        for (NetSide* side : {&p.Host, &p.Joiner}) {
            QCOMPARE(side->Status(), QStringLiteral("Game Aborted"));
            QVERIFY(!side->FieldEnabled());
            QVERIFY(!side->Main().mnuGameAbort->isEnabled());
            QCOMPARE(side->Sys.Cues.count(QStringLiteral("abort.wav")), 1);
            QCOMPARE(BoardText(side->State()), board);
            QVERIFY(!NetGameRunning(*side->A));
        }
        QVERIFY(p.Host.NewEnabled());
        QVERIFY(!p.Joiner.NewEnabled());
        // Nothing answers the peer's ABORT, nothing is recorded.
        QTest::qWait(50);
        QCOMPARE(Count(p.Wire->HostToJoiner, "ABORT:") + Count(p.Wire->JoinerToHost, "ABORT:"), 1);
        QCOMPARE(Count(p.Wire->HostToJoiner, "RECORD:"), 1);
        QVERIFY(!QFile::exists(p.Host.A->WorkFile("scores.rec")));

        // The host starts the next game at once and moves first.
        NewGame(*p.Host.A);
        QTRY_VERIFY_WITH_TIMEOUT(p.Host.FieldEnabled(), WaitMs);
        QCOMPARE(p.Joiner.Status(), QStringLiteral("Ann's Turn"));
        QCOMPARE(p.Joiner.State().LinesLeft, 60);
    }

    void disconnect_data()
    {
        QTest::addColumn<QString>("phase");
        QTest::addColumn<bool>("hostDisconnects");
        for (const char* phase : {"ready", "host's turn", "joiner's turn", "move in flight", "game over", "aborted"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, host").arg(phase))) << QString::fromLatin1(phase) << true;
            QTest::newRow(qPrintable(QStringLiteral("%1, joiner").arg(phase))) << QString::fromLatin1(phase) << false;
        }
    }
    void disconnect()
    {
        QFETCH(QString, phase);
        QFETCH(bool, hostDisconnects);
        Pair p;
        QVERIFY(ConnectPair(p));
        if (phase != QLatin1String("ready")) {
            NewGame(*p.Host.A);
            QTRY_VERIFY_WITH_TIMEOUT(p.Host.FieldEnabled(), WaitMs);
        }
        if (phase == QLatin1String("joiner's turn")) {
            p.Host.PressLine(true, 1, 1);
            QTRY_VERIFY_WITH_TIMEOUT(p.Joiner.FieldEnabled(), WaitMs);
        } else if (phase == QLatin1String("move in flight")) {
            // Three sides of box (1,1) and one more line, then the host
            // closes the box and the connection ends before TURN returns.
            const Line lines[] = {{true, 1, 1}, {false, 1, 1}, {false, 2, 1}, {true, 2, 1}};
            for (int i = 0; i < 4; ++i) {
                NetSide& side = i % 2 == 0 ? p.Host : p.Joiner;
                QTRY_VERIFY_WITH_TIMEOUT(side.FieldEnabled(), WaitMs);
                side.PressLine(lines[i].Horizontal, lines[i].C, lines[i].R);
            }
            QTRY_VERIFY_WITH_TIMEOUT(p.Host.FieldEnabled(), WaitMs);
            p.Host.PressLine(true, 1, 2);
            QCOMPARE(p.Host.State().Scores[0], 1);
            QVERIFY(!p.Host.FieldEnabled());
        } else if (phase == QLatin1String("game over")) {
            GameResult result;
            PlayScript(p, HostWinsDrawingLast, result);
            if (QTest::currentTestFailed())
                return;
            QTRY_VERIFY_WITH_TIMEOUT(GameFinished(p), WaitMs);
        } else if (phase == QLatin1String("aborted")) {
            AbortGame(*p.Joiner.A, QString());
            QTRY_COMPARE_WITH_TIMEOUT(p.Host.Status(), QStringLiteral("Game Aborted"), WaitMs);
        }
        // In flight, the move may or may not reach the joiner before the
        // connection ends; otherwise both boards are the same.
        const bool inFlight = phase == QLatin1String("move in flight");
        const QString board = BoardText(p.Host.State(), false);
        const bool hostField = p.Host.FieldEnabled();
        const bool joinerField = p.Joiner.FieldEnabled();

        Disconnect(*(hostDisconnects ? p.Host : p.Joiner).A);
        NetSide& other = hostDisconnects ? p.Joiner : p.Host;
        QTRY_COMPARE_WITH_TIMEOUT(other.Status(), QStringLiteral("Disconnected."), WaitMs);
        for (NetSide* side : {&p.Host, &p.Joiner}) {
            QCOMPARE(side->Status(), QStringLiteral("Disconnected."));
            QCOMPARE(side->State().PlayMode, VsComputer);
            QVERIFY(!side->State().PeerConnected);
            QVERIFY(!side->Main().mnuGameDisconnect->isEnabled());
            QVERIFY(!side->Main().mnuGameAbort->isEnabled());
            QVERIFY(side->NewEnabled());
            QVERIFY(side->Main().mnuGameOptions->isEnabled());
            QVERIFY(side->State().EnteredNames[0].empty());
            QVERIFY(!NetGameRunning(*side->A));
            QCOMPARE(side->Sys.Cues.count(QStringLiteral("disconnect.wav")), 1);
            // The board, scores and names stay on show.
            if (!inFlight || side == &p.Host)
                QCOMPARE(BoardText(side->State(), false), board);
            QCOMPARE(side->Name(0), QStringLiteral("Ann"));
            QCOMPARE(side->Name(1), QStringLiteral("Bob"));
        }
        QVERIFY(p.Host.State().IsHost);
        QVERIFY(!p.Joiner.State().IsHost);
        // Each list shows its own records file again: the joiner has none.
        QCOMPARE(p.Joiner.Main().GameList->count(), 0);
        QVERIFY(!p.Host.Net().IsListening());
        QVERIFY(!p.Host.Net().HasPeer());
        // A field that took presses still does.
        QCOMPARE(p.Host.FieldEnabled(), hostField);
        if (!inFlight)
            QCOMPARE(p.Joiner.FieldEnabled(), joinerField);
    }

    void disconnectWhileListening()
    {
        NetSide host;
        const quint16 port = FreePort();
        host.Host(port, QStringLiteral("Ann"));
        QCOMPARE(host.Status(), QStringLiteral("Hosting..."));
        QVERIFY(host.Net().IsListening());
        QVERIFY(host.Main().mnuGameDisconnect->isEnabled());
        QVERIFY(!host.NewEnabled());
        Disconnect(*host.A);
        QCOMPARE(host.Status(), QStringLiteral("Disconnected."));
        QVERIFY(!host.Net().IsListening());
        QVERIFY(!host.Net().HasPeer());
        QVERIFY(!host.Main().mnuGameDisconnect->isEnabled());
        // Hosting again needs Internet chosen again; then the port is free.
        QCOMPARE(host.State().PlayMode, VsComputer);
        host.Host(port, QStringLiteral("Ann"));
        QCOMPARE(host.Status(), QStringLiteral("Hosting..."));
        QVERIFY(host.Net().IsListening());
    }

    void peerProgramEnds_data()
    {
        QTest::addColumn<bool>("hostEnds");
        QTest::newRow("host ends") << true;
        QTest::newRow("joiner ends") << false;
    }
    void peerProgramEnds()
    {
        QFETCH(bool, hostEnds);
        auto p = std::make_unique<Pair>();
        QVERIFY(ConnectPair(*p));
        NewGame(*p->Host.A);
        QTRY_VERIFY_WITH_TIMEOUT(p->Host.FieldEnabled(), WaitMs);
        NetSide& survivor = hostEnds ? p->Joiner : p->Host;
        // The window closes: sockets close without a Disconnect of its own.
        NetSide& ending = hostEnds ? p->Host : p->Joiner;
        ending.Main().close();
        QVERIFY(ending.Sys.Cues.count(QStringLiteral("disconnect.wav")) == 0);
        ending.A.reset();
        QTRY_COMPARE_WITH_TIMEOUT(survivor.Status(), QStringLiteral("Disconnected."), WaitMs);
        QCOMPARE(survivor.State().PlayMode, VsComputer);
        QVERIFY(survivor.NewEnabled());
    }

    void recordArrivesWhileTheJoinersBoxIsOpen()
    {
        // With real modal boxes the event loop runs while the game-over box
        // is open, and Qt raises no second data-arrival event meanwhile: the
        // host's RECORD must still be handled once the box closes.
        Pair p;
        QVERIFY(ConnectPair(p));
        bool recordSeenDuringBox = false;
        p.Joiner.Sys.DuringBox = [&](const QString& text) {
            if (!text.endsWith(QStringLiteral(" is the winner!")))
                return;
            recordSeenDuringBox = QTest::qWaitFor([&] { return p.Wire->HostToJoiner.count("RECORD:") == 2; }, WaitMs);
            QTest::qWait(50);
        };
        NewGame(*p.Host.A);
        // This script ends with the host's line: the joiner replays it and
        // opens its box first.
        GameResult result;
        PlayScript(p, HostWinsDrawingLast, result);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(result.HostDrewLast);
        QTRY_VERIFY_WITH_TIMEOUT(GameFinished(p), WaitMs);
        QVERIFY(recordSeenDuringBox);
        QCOMPARE(Count(p.Wire->JoinerToHost, "READY:"), 2);
    }

    void disconnectWhileTheHostsBoxIsOpen()
    {
        // The joiner leaves while the host's game-over box is open: the
        // host still records the game, and sends nothing on a closed socket.
        Pair p;
        QVERIFY(ConnectPair(p));
        p.Host.Sys.DuringBox = [&](const QString& text) {
            if (!text.endsWith(QStringLiteral(" is the winner!")))
                return;
            Disconnect(*p.Joiner.A);
            QVERIFY(QTest::qWaitFor([&] { return p.Host.Status() == QStringLiteral("Disconnected."); }, WaitMs));
        };
        NewGame(*p.Host.A);
        GameResult result;
        PlayScript(p, JoinerWinsDrawingLast, result, false);
        QTRY_COMPARE_WITH_TIMEOUT(p.Host.Status(), QStringLiteral("Disconnected."), WaitMs);
        QCOMPARE(p.Host.State().PlayMode, VsComputer);
        QVERIFY(!p.Host.Net().HasPeer());
        QCOMPARE(Count(p.Wire->HostToJoiner, "RECORD:"), 1);
    }

    // Shift+arrow sends the same MOVE as a press at the line's middle, on
    // either side; Undo, Redo and Hint stay off in a network game
    // throughout, even on this side's own turn.
    void keysPlayAndUndoStaysOff()
    {
        Pair p;
        QVERIFY(ConnectPair(p));
        NewGame(*p.Host.A);
        QTRY_VERIFY_WITH_TIMEOUT(p.Host.FieldEnabled(), WaitMs);
        const auto undoOff = [](NetSide& side) {
            return !side.Main().mnuGameUndo->isEnabled() && !side.Main().mnuGameRedo->isEnabled()
                && !side.Main().mnuGameHint->isEnabled();
        };
        QVERIFY(undoOff(p.Host) && undoOff(p.Joiner));

        QTest::keyClick(p.Host.Main().PlayField, Qt::Key_Right, Qt::ShiftModifier);
        QTRY_VERIFY_WITH_TIMEOUT(p.Joiner.State().HorizontalLines(1, 1), WaitMs);
        QVERIFY(p.Wire->HostToJoiner.contains("MOVE: 69: 46"));
        QTRY_VERIFY_WITH_TIMEOUT(p.Joiner.FieldEnabled(), WaitMs);
        QVERIFY(undoOff(p.Host) && undoOff(p.Joiner));

        QTest::keyClick(p.Joiner.Main().PlayField, Qt::Key_Down, Qt::ShiftModifier);
        QTRY_VERIFY_WITH_TIMEOUT(p.Host.State().VerticalLines(1, 1), WaitMs);
        QVERIFY(p.Wire->JoinerToHost.contains("MOVE: 46: 69"));
        QTRY_VERIFY_WITH_TIMEOUT(p.Host.FieldEnabled(), WaitMs);
        QVERIFY(undoOff(p.Host) && undoOff(p.Joiner));
        UndoMove(*p.Host.A);
        QVERIFY(p.Host.State().VerticalLines(1, 1));
        // Asked for anyway (Ctrl+H reaches no disabled item): nothing shows.
        ShowHintForPlayerToMove(*p.Host.A);
        QVERIFY(!p.Host.Main().PlayField->Overlay().Hint);
    }

    // Both sides keep the finished game: the same lines in the order drawn,
    // the host's name first, mode "network". An aborted one is not kept.
    void finishedGameKeptOnBothSides()
    {
        QDir games(KeptGamesDirectory());
        games.removeRecursively();
        Pair p;
        QVERIFY(ConnectPair(p));
        NewGame(*p.Host.A);
        QTRY_VERIFY_WITH_TIMEOUT(p.Host.FieldEnabled(), WaitMs);
        p.Host.PressLine(true, 1, 1);
        QTRY_VERIFY_WITH_TIMEOUT(p.Joiner.FieldEnabled(), WaitMs);
        AbortGame(*p.Host.A, QString());
        QTRY_VERIFY_WITH_TIMEOUT(!NetGameRunning(*p.Joiner.A), WaitMs);
        QVERIFY(games.entryList(QDir::Files).isEmpty());

        NewGame(*p.Host.A);
        GameResult result;
        PlayScript(p, 7, result);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(GameFinished(p), WaitMs);
        const QStringList files = games.entryList({QStringLiteral("*.tessary")}, QDir::Files, QDir::Name);
        QCOMPARE(files.size(), 2);
        std::vector<GameRecord> kept;
        for (const QString& name : files) {
            const GameFileResult r = LoadGameFile(games.filePath(name).toStdString());
            QVERIFY2(r.Game, r.Error.Text().c_str());
            kept.push_back(*r.Game);
        }
        for (const GameRecord& g : kept) {
            QCOMPARE(g.Mode, std::string("network"));
            QCOMPARE(g.Names[0], std::string("Ann"));
            QCOMPARE(g.Names[1], std::string("Bob"));
            QCOMPARE(static_cast<int>(g.Lines.size()), LineCount(p.Host.State()));
            QCOMPARE(PositionAfter(g, g.Lines.size()).Scores, p.Host.State().Scores);
        }
        QVERIFY(kept[0].Lines == kept[1].Lines);
        QVERIFY(p.Host.Main().mnuGameReview->isEnabled());
        QVERIFY(p.Joiner.Main().mnuGameReview->isEnabled());
    }
};

QTEST_MAIN(TestNetPlay)
#include "test_netplay.moc"
