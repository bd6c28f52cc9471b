// Hosting, joining and the wire seen from a raw socket: every text byte for
// byte in a whole game against each role, and what a hostile peer's bytes
// do (nothing harmful) to a host or a joiner.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

#include "engine/board.h"
#include "game/connection.h"
#include "game/lifecycle.h"
#include "game/netgame.h"
#include "game/options.h"
#include "netfixture.h"
#include "net/connection.h"
#include "ui/frmoptions.h"
#include "ui/playfield.h"

using namespace tessary;

namespace {
// Upper limit for one wait, not a delay: the waits poll and return as soon as their condition
// holds, so a passing run spends little of it.
constexpr int WaitMs = 10000;

// A raw peer with an App on the other end, both through the opening
// exchange: the App hosts as Ann and the raw socket joins as Bob, or the
// raw socket hosts as Ann and the App joins as Bob.
struct RawPair {
    NetSide App;
    RawPeer Raw;
    // Set by OpenRawPair and read by the helpers below to choose which side's texts they send and
    // expect.
    bool AppHosts = true;
};

// Walks the opening exchange one text at a time and returns false at the first step that does not
// arrive exactly. With the App hosting the order is NAME:Ann, NAME:Bob, RECORD:, READY:. With the
// App joining the same four texts pass with the roles swapped. On success all bytes read so far
// have been taken, so callers start with an empty buffer.
bool OpenRawPair(RawPair& p, bool appHosts)
{
    p.AppHosts = appHosts;
    if (appHosts) {
        const quint16 port = FreePort();
        p.App.Host(port, QStringLiteral("Ann"));
        p.Raw.ConnectTo(port);
        if (!QTest::qWaitFor([&] { return p.Raw.Received == "NAME:Ann"; }, WaitMs))
            return false;
        // Received is compared whole at each step, so bytes already checked must be taken out
        // before the next text can match.
        p.Raw.Take();
        p.Raw.Send("NAME:Bob");
        if (!QTest::qWaitFor([&] { return p.Raw.Received == "RECORD:"; }, WaitMs))
            return false;
        p.Raw.Take();
        p.Raw.Send("READY:");
        // The raw joiner gets no text in answer to READY, so the App's enabled New command is the
        // sign that the exchange is complete.
        return QTest::qWaitFor([&] { return p.App.NewEnabled(); }, WaitMs);
    }
    const quint16 port = p.Raw.Listen();
    p.App.Join(QStringLiteral("127.0.0.1"), port, QStringLiteral("Bob"));
    // As the raw host it speaks first, so it must wait for the joiner's connection before sending
    // its name.
    if (!QTest::qWaitFor([&] { return p.Raw.Connected(); }, WaitMs))
        return false;
    p.Raw.Send("NAME:Ann");
    if (!QTest::qWaitFor([&] { return p.Raw.Received == "NAME:Bob"; }, WaitMs))
        return false;
    p.Raw.Take();
    p.Raw.Send("RECORD:");
    if (!QTest::qWaitFor([&] { return p.Raw.Received == "READY:"; }, WaitMs))
        return false;
    p.Raw.Take();
    return true;
}

// Starts a 6 x 6 game: the App host chooses New, or the raw host sends NEW.
bool StartRawGame(RawPair& p)
{
    // The NEW text describes the whole board: 6 dots a side, 5 boxes a side and a grid end of 276,
    // which is 6 times the spacing of 46. The joiner accepts by returning TURN:Ann:1, and that
    // opens the host's field, since Ann moves first.
    if (p.AppHosts) {
        NewGame(*p.App.A);
        if (!QTest::qWaitFor([&] { return p.Raw.Received == "NEW:6:46:5:46:276"; }, WaitMs))
            return false;
        p.Raw.Take();
        p.Raw.Send("TURN:Ann:1");
        return QTest::qWaitFor([&] { return p.App.FieldEnabled(); }, WaitMs);
    }
    p.Raw.Send("NEW:6:46:5:46:276");
    // The joiner's field stays closed at this point because the host has the first move. Callers
    // that need it open must send a move first.
    if (!QTest::qWaitFor([&] { return p.Raw.Received == "TURN:Ann:1"; }, WaitMs))
        return false;
    p.Raw.Take();
    return true;
}

// One line between neighbouring dots. C and R count from 1 and name the dot it starts at; a
// horizontal line runs right from there and a vertical one runs down.
struct Line {
    bool Horizontal;
    int C;
    int R;
};

// Scans the horizontal lines row by row, then the vertical ones column by column. The fixed order
// makes each game the same: an empty board gives horizontal 1 1, and no vertical line is drawn
// until the horizontal ones are used up. Returns nothing on a full board.
std::optional<Line> FirstFreeLine(const GameState& s)
{
    // The inner loop stops one short of the grid size because a line needs a second dot to its
    // right: 6 rows of 5 lines on the small board, and another 30 vertical ones below.
    for (int r = 1; r <= s.GridSize; ++r)
        for (int c = 1; c < s.GridSize; ++c)
            if (!s.HorizontalLines(c, r))
                return Line{true, c, r};
    for (int c = 1; c <= s.GridSize; ++c)
        for (int r = 1; r < s.GridSize; ++r)
            if (!s.VerticalLines(c, r))
                return Line{false, c, r};
    return std::nullopt;
}

// Same scan as FirstFreeLine with the test turned round. Before the first move it returns nothing,
// which the caller must allow for.
std::optional<Line> FirstDrawnLine(const GameState& s)
{
    for (int r = 1; r <= s.GridSize; ++r)
        for (int c = 1; c < s.GridSize; ++c)
            if (s.HorizontalLines(c, r))
                return Line{true, c, r};
    for (int c = 1; c <= s.GridSize; ++c)
        for (int r = 1; r < s.GridSize; ++r)
            if (s.VerticalLines(c, r))
                return Line{false, c, r};
    return std::nullopt;
}

// Where NetSide::PressLine presses: whole pixels on the 6 x 6 board.
QPoint PressPoint(const GameState& s, const Line& l)
{
    // The point is one pixel short of the middle of the line. With a spacing of 46, horizontal 1 1
    // gives x = 46 + 23 - 1 = 68 and y = 46, and vertical 1 1 gives the same numbers swapped.
    const int sp = s.DotSpacing;
    return l.Horizontal ? QPoint(l.C * sp + sp / 2 - 1, l.R * sp) : QPoint(l.C * sp, l.R * sp + sp / 2 - 1);
}

// Each number is preceded by a space, so the point (68, 46) becomes "MOVE: 68: 46". The
// comparisons are byte for byte, so the spaces matter.
QByteArray MoveText(QPoint p)
{
    return "MOVE: " + QByteArray::number(p.x()) + ": " + QByteArray::number(p.y());
}

// The raw peer sends a probe that the App answers with a known text; the
// reply must be the first thing it sent since, so nothing went out before.
bool ProbeShowsNothingSent(RawPair& p)
{
    // A host answers a NAME with the pair's record and a joiner answers a RECORD with READY. The
    // host reply expected here is the empty record, so use this before the pair has a finished
    // game.
    const QByteArray probe = p.AppHosts ? QByteArray("NAME:Bob") : QByteArray("RECORD:probe");
    const QByteArray reply = p.AppHosts ? QByteArray("RECORD:") : QByteArray("READY:");
    p.Raw.Send(probe);
    // Waits for enough bytes rather than for equality. An unexpected text then fails at once and
    // is printed, instead of running out the whole wait.
    const bool answered = QTest::qWaitFor([&] { return p.Raw.Received.size() >= reply.size(); }, WaitMs);
    if (!answered || p.Raw.Received != reply) {
        qWarning() << "sent instead:" << p.Raw.Received;
        return false;
    }
    p.Raw.Take();
    return true;
}

// A file that cannot be opened gives the same empty result as an empty one, so comparing with an
// empty array means that no record has been written.
QByteArray RecordsBytes(NetSide& side)
{
    QFile file(side.A->WorkFile("scores.rec"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Plays the running game to its end, the App and the raw peer each drawing
// the first free line on its turn, and checks every text each way byte for
// byte, the winner's box and (on a host App) the pair's record line, which
// must count `recordGames` games for the pair. Counts the lines drawn.
// A misbehaving peer also sends, before every line, a GAMEOVER and a MOVE on
// a line already drawn, each of which must change nothing.
void PlayRawGameToTheEnd(RawPair& p, int recordGames, int* moves = nullptr, bool misbehave = false)
{
    // This is a reference to the live state, which changes while the waits run the event loop.
    // Values needed from before a move are therefore copied into locals first.
    const GameState& s = p.App.State();
    const bool appHosts = p.AppHosts;
    // Index 0 is the host and index 1 the joiner, in the scores and the names alike.
    const int appPlayer = appHosts ? 0 : 1;
    const QByteArray appName = appHosts ? "Ann" : "Bob";
    const QByteArray rawName = appHosts ? "Bob" : "Ann";
    // The turn is read from the state rather than assumed, so the function can take over a game in
    // which some lines are already drawn.
    bool appToMove = s.CurrentPlayer == appPlayer;
    while (s.LinesLeft > 0) {
        // These checks expect no message box and no records yet, so a misbehaving run must be the
        // first game of its pair.
        if (misbehave) {
            QList<QByteArray> bad{"GAMEOVER:"};
            // There is no drawn line before the first move, so that round sends the GAMEOVER
            // alone.
            if (const std::optional<Line> drawn = FirstDrawnLine(s))
                bad << MoveText(PressPoint(s, *drawn));
            const QString board = BoardText(s);
            for (const QByteArray& text : bad) {
                const int read = p.App.Net().Arrivals();
                p.Raw.SendAll(text);
                // Waiting for the arrival count to rise keeps the two bad texts apart. Sent back
                // to back they could be read as one arrival, and the board could be compared
                // before they were handled.
                QTRY_VERIFY_WITH_TIMEOUT(p.App.Net().Arrivals() > read, WaitMs);
            }
            QCOMPARE(BoardText(s), board);
            QVERIFY(p.App.Sys.Boxes.empty());
            QCOMPARE(RecordsBytes(p.App), QByteArray());
            QVERIFY(NetGameRunning(*p.App.A));
        }
        // The loop condition says that a line is left, so the optional holds a value here.
        const Line line = *FirstFreeLine(s);
        const QPoint at = PressPoint(s, line);
        const int scoresBefore = s.Scores[0] + s.Scores[1];
        if (moves)
            ++*moves;
        if (appToMove) {
            QVERIFY(p.App.FieldEnabled());
            p.App.PressLine(line.Horizontal, line.C, line.R);
            // The field closes during the press itself, with no wait, so a second press cannot
            // slip in before the peer has answered.
            QVERIFY(!p.App.FieldEnabled());
            QTRY_COMPARE_WITH_TIMEOUT(p.Raw.Received, MoveText(at), WaitMs);
            p.Raw.Take();
            const bool closed = s.Scores[0] + s.Scores[1] > scoresBefore;
            if (s.LinesLeft == 0) {
                // After the last line the receiving side sends GAMEOVER in place of a TURN, even
                // though that line may also have closed a box.
                p.Raw.Send("GAMEOVER:");
            } else if (closed) {
                // A closed box gives the mover another turn, and the side that received the move
                // confirms this by naming the mover. Field 2 is 0 here, where the reply to NEW
                // carries 1.
                p.Raw.Send("TURN:" + appName + ":0");
                QTRY_VERIFY_WITH_TIMEOUT(p.App.FieldEnabled(), WaitMs);
                QCOMPARE(int(s.CurrentPlayer), appPlayer);
            } else {
                // A line that closes nothing gets no reply at all: the turn passes silently and
                // the raw peer simply moves next.
                appToMove = false;
            }
        } else {
            QVERIFY(!p.App.FieldEnabled());
            // Copied before sending, because the count drops in the live state as soon as the App
            // handles the move.
            const int left = s.LinesLeft;
            p.Raw.Send(MoveText(at));
            QTRY_COMPARE_WITH_TIMEOUT(int(s.LinesLeft), left - 1, WaitMs);
            const bool closed = s.Scores[0] + s.Scores[1] > scoresBefore;
            if (s.LinesLeft == 0) {
                // The host's RECORD follows its GAMEOVER once its box is closed.
                if (appHosts)
                    QTRY_VERIFY_WITH_TIMEOUT(p.Raw.Received.startsWith("GAMEOVER:RECORD:"), WaitMs);
                else
                    QTRY_COMPARE_WITH_TIMEOUT(p.Raw.Received, QByteArray("GAMEOVER:"), WaitMs);
            } else if (closed) {
                // Now the App is the receiver, so it must send the TURN that keeps the raw peer
                // moving, and its own field must stay closed.
                QTRY_COMPARE_WITH_TIMEOUT(p.Raw.Received, "TURN:" + rawName + ":0", WaitMs);
                QVERIFY(!p.App.FieldEnabled());
                p.Raw.Take();
            } else {
                QTRY_VERIFY_WITH_TIMEOUT(p.App.FieldEnabled(), WaitMs);
                // The open field is the whole sign of a passed turn. A TURN sent here as well
                // would break the silent hand-over that the other branch relies on.
                QCOMPARE(p.Raw.Received, QByteArray());
                appToMove = true;
            }
        }
    }
    QTRY_COMPARE_WITH_TIMEOUT(p.App.Status(), QStringLiteral("Game Over"), WaitMs);
    const bool hostWon = s.Scores[0] > s.Scores[1];
    QCOMPARE(p.App.Sys.Boxes.back().Text, QString(hostWon ? "Ann" : "Bob") + " is the winner!");
    if (appHosts) {
        // The host records the game and tells the joiner the pair's line.
        const QByteArray wins = QByteArray::number(recordGames);
        // The line assumes that the same player won all recordGames games. With 1 game and Bob the
        // winner it reads "Ann (0) vs Bob (1)".
        const QByteArray line = hostWon ? "Ann (" + wins + ") vs Bob (0)" : "Ann (0) vs Bob (" + wins + ")";
        // Matches the end of the buffer because a GAMEOVER from the App may still stand in front
        // of the record.
        QTRY_VERIFY_WITH_TIMEOUT(p.Raw.Received.endsWith("RECORD:" + line), WaitMs);
        p.Raw.Take();
        p.Raw.Send("READY:");
        // The joiner's READY after the record brings the host back to the state that the opening
        // exchange left, so another game could start.
        QTRY_VERIFY_WITH_TIMEOUT(p.App.NewEnabled(), WaitMs);
        QCOMPARE(p.App.Status(), QStringLiteral("Bob is ready to start a game."));
    } else {
        p.Raw.Take();
        // The numbers 4 and 5 do not match the game just played, which shows that the joiner
        // displays the host's text as sent and does not count for itself.
        p.Raw.Send("RECORD:Ann (4) vs Bob (5)");
        QTRY_COMPARE_WITH_TIMEOUT(p.Raw.Received, QByteArray("READY:"), WaitMs);
        QCOMPARE(p.App.Main().GameList->count(), 1);
        QCOMPARE(p.App.Main().GameList->item(0)->text(), QStringLiteral("Ann (4) vs Bob (5)"));
        QCOMPARE(p.App.Status(), QStringLiteral("Waiting on Ann to start a game."));
        QVERIFY(!p.App.NewEnabled());
        // Only the host keeps a records file; the joiner's must stay empty even after it has shown
        // a record line.
        QCOMPARE(RecordsBytes(p.App), QByteArray());
    }
}
}  // namespace

// Each test builds its own sides and peers, and the class holds no data, so no connection or score
// carries over between tests. A slot ending in _data supplies the rows for the slot of the same
// name.
class TestNetConnect : public QObject {
    Q_OBJECT
private slots:
    void hostPromptClosed()
    {
        NetSide host;
        const quint16 port = FreePort();
        // A missing name stands for the prompt being closed. Hosting must then be undone
        // completely: no listener, the mode back to playing the computer, and New available again.
        host.Host(port, std::nullopt);
        QCOMPARE(host.Status(), QStringLiteral("Disconnected."));
        QVERIFY(!host.Net().IsListening());
        QCOMPARE(host.State().PlayMode, VsComputer);
        QVERIFY(!host.Main().mnuGameDisconnect->isEnabled());
        QVERIFY(host.NewEnabled());
        QVERIFY(host.State().EnteredNames[0].empty());
        QCOMPARE(host.Name(0), QStringLiteral("Player 1"));
        // Compares the whole list, so a second cue from undoing the hosting twice would fail.
        QCOMPARE(host.Sys.Cues, QStringList{QStringLiteral("disconnect.wav")});
    }

    void joinPromptClosed()
    {
        NetSide joiner;
        RawPeer host;
        const quint16 port = host.Listen();
        joiner.Join(QStringLiteral("127.0.0.1"), port, std::nullopt);
        QCOMPARE(joiner.Status(), QStringLiteral("Disconnected."));
        QVERIFY(!joiner.Net().IsConnectAttemptRunning());
        QVERIFY(!joiner.Main().mnuGameDisconnect->isEnabled());
        QCOMPARE(joiner.State().PlayMode, VsComputer);
        // Nothing should happen here, so there is no condition to wait for. The pause gives a
        // stray connection time to reach the listener.
        QTest::qWait(100);
        QVERIFY(!host.Connected());
    }

    void joinerConnectsWhileTheHostIsNaming_data()
    {
        QTest::addColumn<bool>("named");
        QTest::newRow("name given") << true;
        QTest::newRow("prompt closed") << false;
    }
    void joinerConnectsWhileTheHostIsNaming()
    {
        QFETCH(bool, named);
        NetSide host;
        RawPeer joiner;
        const quint16 port = FreePort();
        bool acceptedDuringPrompt = false;
        QString statusDuringPrompt;
        // The hook runs while the name prompt is open. It works because the App listens before it
        // asks for the name, so a joiner can be accepted in between.
        host.Sys.DuringPrompt = [&](int) {
            joiner.ConnectTo(port);
            acceptedDuringPrompt = QTest::qWaitFor([&] { return host.State().PeerConnected != 0; }, WaitMs);
            statusDuringPrompt = host.Status();
            // Leaves time for a NAME sent too early, before the host has a name, to reach the
            // joiner and spoil the exact comparison below.
            QTest::qWait(50);
        };
        host.Host(port, named ? std::optional<QString>(QStringLiteral("Ann")) : std::nullopt);
        QVERIFY(acceptedDuringPrompt);
        QCOMPARE(statusDuringPrompt, QStringLiteral("Connected to 127.0.0.1"));
        if (named) {
            // NAME goes out once, with the name just typed.
            QTRY_COMPARE_WITH_TIMEOUT(joiner.Received, QByteArray("NAME:Ann"), WaitMs);
            QCOMPARE(host.Name(0), QStringLiteral("Ann"));
            QCOMPARE(host.Status(), QStringLiteral("Connected to 127.0.0.1"));
            QVERIFY(host.Main().mnuGameDisconnect->isEnabled());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(joiner.Closed(), WaitMs);
            // The joiner sees the connection close without having received a single byte.
            QCOMPARE(joiner.Received, QByteArray());
            QCOMPARE(host.Status(), QStringLiteral("Disconnected."));
            QVERIFY(!host.Net().IsListening());
            QVERIFY(!host.Net().HasPeer());
        }
    }

    void joinerLeavesWhileTheHostIsNaming()
    {
        // The connection ends before the host has a name: the name typed
        // afterwards is not kept, so hosting can start again.
        NetSide host;
        RawPeer joiner;
        const quint16 port = FreePort();
        host.Sys.DuringPrompt = [&](int) {
            joiner.ConnectTo(port);
            QVERIFY(QTest::qWaitFor([&] { return host.State().PeerConnected != 0; }, WaitMs));
            joiner.Close();
            // The loss must be noticed while the prompt is still open; otherwise the name would be
            // entered into a live connection and this case would not be tested. A failed check
            // inside the hook leaves the hook alone, not the test.
            QVERIFY(QTest::qWaitFor([&] { return host.Status() == QStringLiteral("Disconnected."); }, WaitMs));
        };
        host.Host(port, QStringLiteral("Ann"));
        QCOMPARE(host.Status(), QStringLiteral("Disconnected."));
        QVERIFY(host.State().EnteredNames[0].empty());
        QVERIFY(!host.Net().IsListening());
        // Without this the second hosting would run the hook again and connect and drop another
        // joiner.
        host.Sys.DuringPrompt = nullptr;
        // Uses the same port again, which works only if the first listener has let go of it.
        host.Host(port, QStringLiteral("Ann"));
        QCOMPARE(host.Status(), QStringLiteral("Hosting..."));
    }

    void secondRequestIsRefused()
    {
        RawPair p;
        QVERIFY(OpenRawPair(p, true));
        const QString status = p.App.Status();
        RawPeer second;
        second.ConnectTo(static_cast<quint16>(p.App.State().NetPort));
        QTRY_VERIFY_WITH_TIMEOUT(second.Closed(), WaitMs);
        // The second caller is closed without any text, and the status line and Bob's name must
        // not show that it called.
        QCOMPARE(second.Received, QByteArray());
        QCOMPARE(p.App.Status(), status);
        QCOMPARE(p.App.Name(1), QStringLiteral("Bob"));
        QVERIFY(p.Raw.Connected());
        // The first connection goes on as before.
        QVERIFY(StartRawGame(p));
    }

    void portRefused_data()
    {
        QTest::addColumn<bool>("hosting");
        QTest::addColumn<QString>("text");
        for (bool hosting : {true, false}) {
            const char* role = hosting ? "host" : "join";
            // The texts cover an empty field, both values just outside the range, a number too
            // large for 32 bits, a sign, letters, trailing letters and a fraction. Each is tried
            // in both roles, which gives 16 rows.
            for (const char* text : {"", "0", "65536", "99999999999", "-1", "abc", "12x", "80.5"})
                QTest::newRow(qPrintable(QStringLiteral("%1 '%2'").arg(role, text))) << hosting << QString(text);
        }
    }
    void portRefused()
    {
        QFETCH(bool, hosting);
        QFETCH(QString, text);
        NetSide side;
        side.State().PlayMode = Internet;
        side.A->Options().optConnect[hosting ? 0 : 1]->setChecked(true);
        side.A->Options().tbRemoteIP->setText(QStringLiteral("127.0.0.1"));
        // The text goes straight into the field, because a numeric port argument could not carry
        // values such as "12x" or 65536.
        side.SetPortText(text);
        side.Sys.PromptAnswers.push_back(QStringLiteral("Ann"));
        OpenConnectionFromOptions(*side.A);
        QCOMPARE(side.Status(), QStringLiteral("The port must be a whole number from 1 to 65535."));
        // An answer is queued but must stay unused: the port is checked before the name is asked
        // for.
        QCOMPARE(side.Sys.PromptsShown, 0);
        QVERIFY(!side.Net().IsListening());
        QVERIFY(!side.Net().IsConnectAttemptRunning());
        QVERIFY(!side.Main().mnuGameDisconnect->isEnabled());
        QVERIFY(side.NewEnabled());
        // Unlike a closed name prompt, a bad port leaves the chosen mode alone.
        QCOMPARE(side.State().PlayMode, Internet);
    }

    void hostOnAPortInUse()
    {
        QTcpServer other;
        // Port 0 lets the system choose a free port, which this server then holds for the rest of
        // the test.
        QVERIFY(other.listen(QHostAddress::Any, 0));
        NetSide host;
        host.Host(other.serverPort(), QStringLiteral("Ann"));
        QCOMPARE(host.Status(), QStringLiteral("Could not host on port %1: the port is in use.").arg(other.serverPort()));
        QCOMPARE(host.Sys.PromptsShown, 0);
        // A failed listen does not fall back by itself. Disconnect stays available and is the way
        // out of the state.
        QVERIFY(host.Main().mnuGameDisconnect->isEnabled());
        Disconnect(*host.A);
        QCOMPARE(host.Status(), QStringLiteral("Disconnected."));
    }

    void connectFails_data()
    {
        QTest::addColumn<QString>("hostText");
        QTest::addColumn<QString>("reason");  // empty: any reason
        QTest::newRow("refused") << QStringLiteral("127.0.0.1") << QStringLiteral("the connection was refused");
        // Names under .invalid are reserved and do not resolve. The wording of the failure comes
        // from the system, so this row leaves the reason open.
        QTest::newRow("unknown host") << QStringLiteral("no-such-host.invalid") << QString();
        QTest::newRow("empty address") << QString() << QString();
    }
    void connectFails()
    {
        QFETCH(QString, hostText);
        QFETCH(QString, reason);
        NetSide joiner;
        joiner.Join(hostText, FreePort(), QStringLiteral("Bob"));
        const QString prefix = QStringLiteral("Could not connect to ") + hostText + QStringLiteral(": ");
        // Longer than the usual limit because looking up a name that does not exist can take many
        // seconds on some networks.
        QTRY_VERIFY_WITH_TIMEOUT(joiner.Status().startsWith(prefix), 30000);
        if (!reason.isEmpty())
            QCOMPARE(joiner.Status(), prefix + reason + QLatin1Char('.'));
        // Still the connecting state: Disconnect leaves it.
        QVERIFY(joiner.Main().mnuGameDisconnect->isEnabled());
        QVERIFY(!joiner.NewEnabled());
        QVERIFY(!joiner.State().PeerConnected);
        Disconnect(*joiner.A);
        QCOMPARE(joiner.Status(), QStringLiteral("Disconnected."));
        QVERIFY(!joiner.Main().mnuGameDisconnect->isEnabled());
    }

    void connectGetsNoAnswer()
    {
        // A listener whose queue is full lets the handshake go unanswered.
        QTcpServer silent;
        silent.setListenBacklogSize(0);
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        // Accepting is paused so that connections stay in the listen queue and the four fillers
        // can use it up. The vector keeps them alive; destroying one would drop its connection.
        silent.pauseAccepting();
        std::vector<std::unique_ptr<QTcpSocket>> fillers;
        for (int i = 0; i < 4; ++i) {
            fillers.push_back(std::make_unique<QTcpSocket>());
            fillers.back()->connectToHost(QHostAddress::LocalHost, silent.serverPort());
        }
        QTest::qWait(200);
        NetSide joiner;
        // Shortened so that the App's own timeout ends the attempt well within the wait below.
        joiner.Net().ConnectTimeoutMs = 500;
        joiner.Join(QStringLiteral("127.0.0.1"), silent.serverPort(), QStringLiteral("Bob"));
        QTRY_VERIFY_WITH_TIMEOUT(joiner.Status().startsWith(QStringLiteral("Could not connect to 127.0.0.1: ")), WaitMs);
        // How a full queue behaves depends on the system: it may refuse or complete the connection
        // instead of staying silent. The test is then skipped, because the timeout was not
        // reached.
        if (joiner.Status() != QStringLiteral("Could not connect to 127.0.0.1: the host did not answer."))
            QSKIP("this machine answered a full listen queue");
        QVERIFY(joiner.Main().mnuGameDisconnect->isEnabled());
    }

    // Copy Invitation goes with hosting: on from a listen that worked to
    // Disconnect. With no port opened on a router it offers this computer's
    // own address. A failed listen leaves it off.
    void copyInvitationWhileHosting()
    {
        NetSide host;
        QAction* copy = host.Main().mnuGameCopyInvitation;
        QVERIFY(!copy->isEnabled());
        const quint16 port = FreePort();
        host.Host(port, QStringLiteral("Ann"));
        QVERIFY(copy->isEnabled());
        // Visibility is asked relative to the main window, since a plain isVisible would be false
        // for any child of a window that is not shown.
        QVERIFY(!host.Main().lblInternet->isVisibleTo(&host.Main()));
        QVERIFY(!host.A->Router);
        // Cleared first, so that text left by an earlier program or test cannot pass for the
        // invitation.
        QGuiApplication::clipboard()->clear();
        copy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Join my Tessary game: address %1, port %2").arg(FirstLocalAddress()).arg(port));
        Disconnect(*host.A);
        QVERIFY(!copy->isEnabled());

        QTcpServer taken;
        QVERIFY(taken.listen(QHostAddress::Any, 0));
        NetSide second;
        second.Host(taken.serverPort(), QStringLiteral("Ann"));
        QVERIFY(second.Status().startsWith(QStringLiteral("Could not host on port")));
        QVERIFY(!second.Main().mnuGameCopyInvitation->isEnabled());
    }

    void joinByNameOrIPv6_data()
    {
        QTest::addColumn<QString>("hostText");
        QTest::addColumn<QString>("shownAddress");  // empty: whatever it resolved to
        QTest::newRow("IPv4") << QStringLiteral("127.0.0.1") << QStringLiteral("127.0.0.1");
        QTest::newRow("IPv6") << QStringLiteral("::1") << QStringLiteral("::1");
        QTest::newRow("host name") << QStringLiteral("localhost") << QString();
    }
    void joinByNameOrIPv6()
    {
        QFETCH(QString, hostText);
        QFETCH(QString, shownAddress);
        // A machine without IPv6 loopback cannot run this row, so a trial listen decides whether
        // to skip it.
        if (hostText == QLatin1String("::1")) {
            QTcpServer probe;
            if (!probe.listen(QHostAddress::LocalHostIPv6, 0))
                QSKIP("no IPv6 loopback here");
        }
        NetSide host;
        NetSide joiner;
        const quint16 port = FreePort();
        host.Host(port, QStringLiteral("Ann"));
        joiner.Join(hostText, port, QStringLiteral("Bob"));
        // Both status lines are awaited because the two sides finish the exchange at different
        // moments, and the peer addresses are read after that.
        QTRY_COMPARE_WITH_TIMEOUT(host.Status(), QStringLiteral("Bob is ready to start a game."), WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(joiner.Status(), QStringLiteral("Waiting on Ann to start a game."), WaitMs);
        if (!shownAddress.isEmpty()) {
            QCOMPARE(host.Net().PeerAddressText(true), shownAddress);
            QCOMPARE(joiner.Net().PeerAddressText(false), shownAddress);
        }
    }

    void newWithoutAnOpponent()
    {
        NetSide side;
        side.State().PlayMode = Internet;
        const QString board = BoardText(side.State());
        // With no peer, New must stop before touching the board, so the board text is compared
        // with the one taken just before.
        NewGame(*side.A);
        QCOMPARE(side.Status(), QStringLiteral("No opponent is connected."));
        QCOMPARE(BoardText(side.State()), board);
        QVERIFY(!side.Main().mnuGameAbort->isEnabled());
        QVERIFY(!side.FieldEnabled());
        QVERIFY(!NetGameRunning(*side.A));
    }

    // A whole game against a raw peer that speaks the protocol's texts and
    // nothing else: every text each way is checked byte for byte.
    void wholeGameAgainstARawPeer_data()
    {
        QTest::addColumn<bool>("appHosts");
        QTest::newRow("app hosts") << true;
        QTest::newRow("app joins") << false;
    }
    void wholeGameAgainstARawPeer()
    {
        QFETCH(bool, appHosts);
        RawPair p;
        QVERIFY(OpenRawPair(p, appHosts));
        QVERIFY(StartRawGame(p));
        int moves = 0;
        PlayRawGameToTheEnd(p, 1, &moves);
        // A failed check inside the helper returns from the helper alone, so the caller has to ask
        // before going on to its own comparison.
        if (QTest::currentTestFailed())
            return;
        // Each line is drawn exactly once: 6 rows of 5 horizontal lines and as many vertical ones
        // make 60.
        QCOMPARE(moves, 60);
    }

    // A peer that sends GAMEOVER and a MOVE on a drawn line before every
    // line of a whole game: the game ends once, with the one box for the
    // real winner and one game recorded.
    void peerMisbehavingAtEveryStep_data()
    {
        QTest::addColumn<bool>("appHosts");
        QTest::newRow("app hosts") << true;
        QTest::newRow("app joins") << false;
    }
    void peerMisbehavingAtEveryStep()
    {
        QFETCH(bool, appHosts);
        RawPair p;
        QVERIFY(OpenRawPair(p, appHosts));
        QVERIFY(StartRawGame(p));
        PlayRawGameToTheEnd(p, 1, nullptr, true);
        if (QTest::currentTestFailed())
            return;
        // The GAMEOVER texts sent along the way must not have added boxes of their own to the one
        // for the winner.
        QCOMPARE(p.App.Sys.Boxes.size(), 1);
    }

    void abortTexts_data()
    {
        QTest::addColumn<bool>("appHosts");
        QTest::newRow("app hosts") << true;
        QTest::newRow("app joins") << false;
    }
    void abortTexts()
    {
        QFETCH(bool, appHosts);
        RawPair p;
        QVERIFY(OpenRawPair(p, appHosts));
        QVERIFY(StartRawGame(p));
        AbortGame(*p.App.A, QString());
        // An abort names the opponent of the side that sends it, so the host's text names Bob and
        // the joiner's names Ann.
        QTRY_COMPARE_WITH_TIMEOUT(p.Raw.Received, QByteArray(appHosts ? "ABORT:Bob" : "ABORT:Ann"), WaitMs);
        p.Raw.Take();
        // The peer's own abort after ours finds no game and is not answered.
        p.Raw.Send(appHosts ? "ABORT:Ann" : "ABORT:Bob");
        QVERIFY(ProbeShowsNothingSent(p));
        // One cue for the App's own abort and none for the late one from the peer.
        QCOMPARE(p.App.Sys.Cues.count(QStringLiteral("abort.wav")), 1);
    }

    void abortWithAnEmptyNameIsAnswered()
    {
        RawPair p;
        QVERIFY(OpenRawPair(p, false));
        QVERIFY(StartRawGame(p));
        // An empty name is still an abort and is answered with the opponent's name. This differs
        // from an ABORT with no field at all, which hostileInput expects to be ignored.
        p.Raw.Send("ABORT:");
        QTRY_COMPARE_WITH_TIMEOUT(p.Raw.Received, QByteArray("ABORT:Ann"), WaitMs);
        QCOMPARE(p.App.Status(), QStringLiteral("Game Aborted"));
    }

    void messagesArrivingTogether()
    {
        // A peer that was busy reads two messages at once: both are handled,
        // in order.
        RawPair p;
        QVERIFY(OpenRawPair(p, false));
        QVERIFY(StartRawGame(p));
        // No separator stands between the texts, so the split has to be found where the digits of
        // 46 end and the next key begins.
        p.Raw.Send("MOVE: 68: 46ABORT:Bob");
        QTRY_COMPARE_WITH_TIMEOUT(p.App.Status(), QStringLiteral("Game Aborted"), WaitMs);
        QVERIFY(p.App.State().HorizontalLines(1, 1));
        // The move must be applied before the abort takes the game away: 60 lines less one leaves
        // 59.
        QCOMPARE(p.App.State().LinesLeft, 59);
        QVERIFY(ProbeShowsNothingSent(p));
    }

    void anArrivalThatCannotBeSplit()
    {
        // Not the texts of a peer that sends one message per write: read as
        // one message, the way an arrival is read. Only its first point is
        // a move.
        RawPair p;
        QVERIFY(OpenRawPair(p, false));
        QVERIFY(StartRawGame(p));
        // The word after 46 hides the second MOVE from the split, while the number in front of it
        // still reads as 46. The point (68, 46) draws horizontal 1 1; the point (46, 68) would be
        // vertical 1 1 and must not be drawn.
        p.Raw.Send("MOVE: 68: 46junk:MOVE: 46: 68");
        QTRY_COMPARE_WITH_TIMEOUT(p.App.State().LinesLeft, 59, WaitMs);
        QVERIFY(p.App.State().HorizontalLines(1, 1));
        QTRY_VERIFY_WITH_TIMEOUT(p.App.FieldEnabled(), WaitMs);
        QVERIFY(ProbeShowsNothingSent(p));
        // Checked again after the probe, whose reply shows that the App has handled everything
        // sent before it. A late second move would have left 58.
        QCOMPARE(p.App.State().LinesLeft, 59);
    }

    void newOfAnotherSizeReplacesTheJoinersOwn()
    {
        RawPair p;
        QVERIFY(OpenRawPair(p, false));
        p.Raw.Send("NEW:12:25:11:25:300");
        QTRY_COMPARE_WITH_TIMEOUT(p.Raw.Received, QByteArray("TURN:Ann:1"), WaitMs);
        const GameState& s = p.App.State();
        QCOMPARE(int(s.GridSize), 12);
        QCOMPARE(int(s.DotSpacing), 25);
        QCOMPARE(int(s.BoxesPerSide), 11);
        QCOMPARE(int(s.GridEnd), 300);
        // 12 rows of 11 lines in each direction: 2 * 12 * 11 = 264.
        QCOMPARE(int(s.LinesLeft), 264);
        QCOMPARE(p.App.Status(), QStringLiteral("Ann's Turn"));
        QVERIFY(p.App.Main().mnuGameAbort->isEnabled());
    }

    // What a hostile or broken peer sends; each is ignored without harm:
    // the board, names, turn, commands, status line and records file stay
    // as they were (or the status line says what was ignored), nothing is
    // sent back, and a whole game then plays to its end with the right
    // record line. A game is running in one of two phases: the App to move
    // (the host's first move, or the joiner's first after the host's), or
    // the App waiting for the peer after drawing a line of its own.
    void hostileInput_data()
    {
        QTest::addColumn<bool>("appHosts");
        QTest::addColumn<bool>("inGame");
        QTest::addColumn<bool>("peerToMove");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("status");  // empty: unchanged
        // How many arrivals the App counts for the input, which tells the test when all of it has
        // been read.
        QTest::addColumn<int>("arrivals");

        const QString unknownBoard =
            QStringLiteral("Ignored a new game from the host: its board size is not one of the four.");
        // On the joiner both running phases begin with the host's first move, because the joiner's
        // field is closed until then.
        enum Phase { NoGame, AppToMove, PeerToMove };
        struct Row {
            const char* Name;
            bool AppHosts;
            Phase When;
            QByteArray Input;
            QString Status;
            int Arrivals;
        };
        // Several NEW rows are chosen to pass a careless check. 7:46:6:46:322 is consistent but
        // not an offered size, 65542 is 65536 + 6 and would become 6 if cut to 16 bits, and 1e999
        // is too large for a double. The last row is 5 + 69995 = 70000 bytes and is counted as two
        // arrivals.
        const Row rows[] = {
            {"NEW not a row", false, AppToMove, "NEW:7:46:6:46:322", unknownBoard, 1},
            {"NEW mixed rows", false, AppToMove, "NEW:6:25:5:25:300", unknownBoard, 1},
            {"NEW beyond the arrays", false, NoGame, "NEW:100:3:99:3:300", unknownBoard, 1},
            {"NEW not 16 bits", false, NoGame, "NEW:65542:46:5:46:276", unknownBoard, 1},
            {"NEW infinite", false, NoGame, "NEW:1e999:46:5:46:276", unknownBoard, 1},
            {"NEW too few fields", false, AppToMove, "NEW:6:46:5:46", unknownBoard, 1},
            {"NEW at the host", true, AppToMove, "NEW:6:46:5:46:276", {}, 1},
            {"RECORD at the host", true, NoGame, "RECORD:Ann (9) vs Bob (0)", {}, 1},
            {"READY at the joiner", false, NoGame, "READY:", {}, 1},
            {"MOVE far away", false, AppToMove, "MOVE: 100000: 47", {}, 1},
            {"MOVE far below", true, AppToMove, "MOVE: 47:-5000", {}, 1},
            {"MOVE not a number", false, AppToMove, "MOVE:abc:def", {}, 1},
            {"MOVE empty fields", true, AppToMove, "MOVE::", {}, 1},
            {"MOVE infinite", false, AppToMove, "MOVE:1e999: 47", {}, 1},
            {"MOVE too few fields", false, AppToMove, "MOVE: 68", {}, 1},
            {"MOVE without a game", false, NoGame, "MOVE: 68: 46", {}, 1},
            {"MOVE without a game at the host", true, NoGame, "MOVE: 68: 46", {}, 1},
            {"MOVE during this side's turn", true, AppToMove, "MOVE: 68: 46", {}, 1},
            // Line h 1 1 is drawn in this phase on both roles.
            {"MOVE on a drawn line, host waits", true, PeerToMove, "MOVE: 68: 46", {}, 1},
            {"MOVE on a drawn line, joiner waits", false, PeerToMove, "MOVE: 68: 46", {}, 1},
            {"MOVE on a drawn line three times", true, PeerToMove, "MOVE: 68: 46MOVE: 68: 46MOVE: 68: 46", {}, 1},
            {"TURN naming neither, host", true, AppToMove, "TURN:Zed:0", {}, 1},
            {"TURN naming neither, joiner", false, AppToMove, "TURN:Zed:0", {}, 1},
            {"TURN with an empty name", false, AppToMove, "TURN::0", {}, 1},
            {"TURN naming the host without field 2", true, AppToMove, "TURN:Ann", {}, 1},
            {"TURN without a game", false, NoGame, "TURN:Bob:0", {}, 1},
            {"TURN without a name", true, AppToMove, "TURN", {}, 1},
            {"GAMEOVER before the first game, host", true, NoGame, "GAMEOVER:", {}, 1},
            {"GAMEOVER before the first game, joiner", false, NoGame, "GAMEOVER:", {}, 1},
            {"GAMEOVER on the host's turn", true, AppToMove, "GAMEOVER:", {}, 1},
            {"GAMEOVER on the joiner's turn", false, AppToMove, "GAMEOVER:", {}, 1},
            {"GAMEOVER while the host waits", true, PeerToMove, "GAMEOVER:", {}, 1},
            {"GAMEOVER while the joiner waits", false, PeerToMove, "GAMEOVER:", {}, 1},
            {"ABORT without a game", false, NoGame, "ABORT:Bob", {}, 1},
            {"ABORT without a field", true, AppToMove, "ABORT", {}, 1},
            {"NAME without a field", true, NoGame, "NAME", {}, 1},
            {"RECORD without a field", false, NoGame, "RECORD", {}, 1},
            {"unknown key", false, AppToMove, "HELLO:world", {}, 1},
            {"lower-case key", true, NoGame, "ready:", {}, 1},
            {"empty fields only", false, AppToMove, ":::", {}, 1},
            {"oversized arrival", true, AppToMove, "NAME:" + QByteArray(69995, 'x'), {}, 2},
        };
        for (const Row& r : rows)
            QTest::newRow(r.Name) << r.AppHosts << (r.When != NoGame) << (r.When == PeerToMove) << r.Input << r.Status
                                  << r.Arrivals;
    }
    void hostileInput()
    {
        QFETCH(bool, appHosts);
        QFETCH(bool, inGame);
        QFETCH(bool, peerToMove);
        QFETCH(QByteArray, input);
        QFETCH(QString, status);
        QFETCH(int, arrivals);
        RawPair p;
        QVERIFY(OpenRawPair(p, appHosts));
        if (inGame) {
            QVERIFY(StartRawGame(p));
            if (!appHosts) {
                // One move of the host, so that the joiner's field is open.
                p.Raw.Send("MOVE: 68: 46");
                QTRY_VERIFY_WITH_TIMEOUT(p.App.FieldEnabled(), WaitMs);
            }
            if (peerToMove) {
                // On the host this is horizontal 1 1. On the joiner that line is already drawn, so
                // it is horizontal 2 1 at the point (114, 46). Either way 1 1 is drawn afterwards,
                // which the drawn-line rows need.
                const Line line = *FirstFreeLine(p.App.State());
                p.App.PressLine(line.Horizontal, line.C, line.R);
                QTRY_COMPARE_WITH_TIMEOUT(p.Raw.Received, MoveText(PressPoint(p.App.State(), line)), WaitMs);
                p.Raw.Take();
                QVERIFY(p.App.State().HorizontalLines(1, 1));
            }
        }
        const QString board = BoardText(p.App.State());
        // The picture is kept as well as the board text, so a stray mark on the field that leaves
        // the state unchanged is also noticed.
        const QImage picture = p.App.Main().PlayField->Image();
        const QString before = p.App.Status();
        const bool field = p.App.FieldEnabled();
        const bool newOn = p.App.NewEnabled();
        const bool abortOn = p.App.Main().mnuGameAbort->isEnabled();
        const QStringList names{p.App.Name(0), p.App.Name(1)};
        const QStringList scores{p.App.Main().PlayerScores[0]->text(), p.App.Main().PlayerScores[1]->text()};
        const int listCount = p.App.Main().GameList->count();
        const qsizetype boxes = p.App.Sys.Boxes.size();
        const qsizetype cues = p.App.Sys.Cues.size();
        const QByteArray records = RecordsBytes(p.App);
        // Read before sending, since the wait compares against it. Taken afterwards it might
        // already include the new arrival.
        const int read = p.App.Net().Arrivals();

        p.Raw.SendAll(input);
        // Most rows expect no visible effect, so the arrival count is the one sign that the input
        // has been handled and the comparisons mean something.
        QTRY_VERIFY_WITH_TIMEOUT(p.App.Net().Arrivals() >= read + arrivals, WaitMs);

        QCOMPARE(BoardText(p.App.State()), board);
        QVERIFY(p.App.Main().PlayField->Image() == picture);
        QCOMPARE(p.App.Status(), status.isEmpty() ? before : status);
        QCOMPARE(p.App.FieldEnabled(), field);
        QCOMPARE(p.App.NewEnabled(), newOn);
        QCOMPARE(p.App.Main().mnuGameAbort->isEnabled(), abortOn);
        QCOMPARE((QStringList{p.App.Name(0), p.App.Name(1)}), names);
        QCOMPARE((QStringList{p.App.Main().PlayerScores[0]->text(), p.App.Main().PlayerScores[1]->text()}), scores);
        QCOMPARE(p.App.Main().GameList->count(), listCount);
        QCOMPARE(p.App.Sys.Boxes.size(), boxes);
        QCOMPARE(p.App.Sys.Cues.size(), cues);
        QCOMPARE(RecordsBytes(p.App), records);
        QCOMPARE(NetGameRunning(*p.App.A), inGame);
        // Comes after the comparisons because the probe is itself a message that the App acts on.
        QVERIFY(ProbeShowsNothingSent(p));
        QVERIFY(p.Raw.Connected());

        // The game goes on (or starts) and ends with one game recorded.
        if (!inGame)
            QVERIFY(StartRawGame(p));
        // Expecting exactly one recorded game also shows that the bad input did not add a game to
        // the record.
        PlayRawGameToTheEnd(p, 1);
    }

    void turnNamingTheOtherPlayerIsReturned()
    {
        // The rule for two sides that disagree on whose turn it is: the
        // receiver passes the turn and returns the text unchanged, once.
        RawPair p;
        QVERIFY(OpenRawPair(p, true));
        QVERIFY(StartRawGame(p));
        QCOMPARE(int(p.App.State().CurrentPlayer), 0);
        // It is Ann's turn on the host, so naming Bob contradicts the App's own state without
        // naming a stranger. A name that belongs to neither player is ignored instead, as the
        // hostileInput rows show.
        p.Raw.Send("TURN:Bob:0");
        QTRY_COMPARE_WITH_TIMEOUT(p.Raw.Received, QByteArray("TURN:Bob:0"), WaitMs);
        QCOMPARE(int(p.App.State().CurrentPlayer), 1);
        QCOMPARE(p.App.Status(), QStringLiteral("Bob's Turn"));
    }
};

// Supplies the main function and the application object that the widgets and clipboard need. The
// include that follows is required because a class with Q_OBJECT is declared in this source file
// rather than in a header.
QTEST_MAIN(TestNetConnect)
#include "test_netconnect.moc"
