/*
 * Runs a game between two connected sides, from the fresh board to the announced winner. The host
 * resets its board and sends NEW, and the joiner resets its own through the same ResetNetBoard
 * when NEW arrives, so both begin with player 0. After a line, the side that drew it sends the
 * point, and the side that replays it decides what follows. GameRunning, on the connection, makes
 * late moves and turns count for nothing once the game stops.
 */
#include "game/netgame.h"

#include <QCoreApplication>
#include <QAction>

#include "game/app.h"
#include "game/connection.h"
#include "game/drawing.h"
#include "game/gamelog.h"
#include "game/history.h"
#include "game/lifecycle.h"
#include "game/moves.h"
#include "game/overlay.h"
#include "game/records.h"
#include "net/connection.h"
#include "net/message_text.h"
#include "ui/frmmain.h"
#include "ui/playfield.h"

namespace tessary {

namespace {
void Send(App& app, const std::string& text)
{
    SendToPeer(app, QString::fromStdString(text));
}
}  // namespace

void StartNetGame(App& app)
{
    GameState& s = app.State;
    if (!s.PeerConnected || !Connection(app).HasPeer()) {
        // Also a joiner: only the host's side starts network games.
        SetStatus(app, s.PeerConnected ? QCoreApplication::translate("Lifecycle", "Only the host can start a network game.")
                                       : QCoreApplication::translate("Lifecycle", "No opponent is connected."));
        return;
    }
    ResetNetBoard(app);
    SetNewEnabled(app, false);
    Send(app, NewMessage(s.GridSize, s.DotSpacing, s.BoxesPerSide, s.GridStart, s.GridEnd));
}

void ResetNetBoard(App& app)
{
    GameState& s = app.State;
    ClearBoard(s);
    ResetScore(app, 0);
    ResetScore(app, 1);
    StartFirstTurn(app);
    s.PlayerColors[0] = ColourRed;
    s.PlayerColors[1] = ColourBlue;
    app.MainWindow->mnuGameAbort->setEnabled(true);
    StartHistory(app, false);
    StartGameLog(app);
    DrawDots(app);
    PrepareOverlayForNewGame(app);
    Connection(app).GameRunning = true;
}

void NetMoveTail(App& app, float x, float y, bool boxClosed)
{
    GameState& s = app.State;
    if (!s.MoveFromPeer) {
        DisablePlayField(app, PointerNoDrop);
        // The turn passes even when a box was closed: the peer then answers with a TURN naming the
        // mover, and OnTurn passes it back.
        NextTurn(app);
        Send(app, MoveMessage(x, y));
        return;
    }
    // This side replayed the peer's move and decides what follows.
    if (s.LinesLeft <= 0) {
        Send(app, GameOverMessage());
        EndNetGame(app);
    } else if (boxClosed) {
        const QString mover = PlayerName(app, s.IsHost ? 1 : 0);
        Send(app, TurnMessage(mover.toStdString(), false));
    } else {
        EnablePlayField(app);
        NextTurn(app);
    }
}

void EndNetGame(App& app)
{
    const GameState& s = app.State;
    // Stopped first, so a message arriving while the winner's box is open finds no running game.
    StopNetGame(app);
    KeepFinishedGame(app);
    ClearHint(app);
    app.MainWindow->mnuGameAbort->setEnabled(false);
    SetStatus(app, QCoreApplication::translate("Lifecycle", "Game Over"));
    DisablePlayField(app, PointerNoDrop);
    // Boards of 6, 8, 10 or 12 dots a side have 25, 49, 81 or 121 boxes. These are odd numbers, so
    // a full board has no tie.
    if (s.Scores[0] > s.Scores[1])
        AnnounceNetWinner(app, 0, 1, 0, QStringLiteral("winner.wav"), QStringLiteral("loser.wav"));
    else
        AnnounceNetWinner(app, 1, 0, 1, QStringLiteral("loser.wav"), QStringLiteral("winner.wav"));
}

void AnnounceNetWinner(App& app, int winner, int increment0, int increment1, const QString& hostCue,
                       const QString& joinerCue)
{
    RefreshMainWindow(app);
    PlayCue(app, app.State.IsHost ? hostCue : joinerCue);
    app.Sys.MessageBox(app.MainWindow.get(), QCoreApplication::translate("Lifecycle", "%1 is the winner!").arg(PlayerName(app, winner)),
                       QCoreApplication::translate("Lifecycle", "Game Over"), BoxIcon::None);
    if (!app.State.IsHost)
        return;
    RecordResult(app, PlayerName(app, 0), increment0, PlayerName(app, 1), increment1);
    // The joiner answers this RECORD with READY, which enables New on the host again.
    SendToPeer(app, BuildRecordMessage(app));
}

void StopNetGame(App& app)
{
    if (app.Net)
        app.Net->GameRunning = false;
}

bool NetGameRunning(const App& app)
{
    return app.Net && app.Net->GameRunning;
}

}  // namespace tessary
