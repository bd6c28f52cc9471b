#include "game/messages.h"

#include <QAction>
#include <QByteArray>
#include <QLabel>
#include <QListWidget>

#include "engine/board.h"
#include "game/app.h"
#include "game/connection.h"
#include "game/drawing.h"
#include "game/lifecycle.h"
#include "game/moves.h"
#include "game/netgame.h"
#include "game/online.h"
#include "game/records.h"
#include "text/codepage_text.h"
#include "net/connection.h"
#include "net/message_text.h"
#include "ui/frmmain.h"

namespace tessary {

namespace {
using Fields = std::vector<std::string_view>;

QString FieldText(std::string_view field)
{
    const std::string utf8 = FromWireBytes(field);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

void Send(App& app, const std::string& text)
{
    SendToPeer(app, QString::fromStdString(text));
}

void OnName(App& app, const Fields& f)
{
    GameState& s = app.State;
    if (f.size() < 2)
        return;
    frmMain& window = *app.MainWindow;
    if (s.IsHost) {
        window.PlayerNames[1]->setText(FieldText(f[1]));
        SendToPeer(app, BuildRecordMessage(app));
        return;
    }
    SetStatus(app, QStringLiteral("Connected to ") + Connection(app).PeerAddressText(false));
    window.PlayerNames[0]->setText(FieldText(f[1]));
    s.PeerConnected = True;
    Send(app, NameMessage(PlayerName(app, 1).toStdString()));
}

// Only the host sends RECORD and NEW, only the joiner READY: a message of
// the other role would be answered on a socket this side never opened.
void OnRecord(App& app, const Fields& f)
{
    if (app.State.IsHost || f.size() < 2)
        return;
    QListWidget* list = app.MainWindow->GameList;
    list->clear();
    list->addItem(FieldText(f[1]));
    SetStatus(app, QStringLiteral("Waiting on ") + PlayerName(app, 0) + QStringLiteral(" to start a game."));
    Send(app, ReadyMessage());
}

void OnReady(App& app)
{
    if (!app.State.IsHost)
        return;
    SetNewEnabled(app, true);
    SetStatus(app, PlayerName(app, 1) + QStringLiteral(" is ready to start a game."));
    // An accepted invitation was to a game at once, on the invitation's board.
    if (TakeOnlineStart(app))
        StartNetGame(app);
}

void OnNew(App& app, const Fields& f)
{
    GameState& s = app.State;
    if (s.IsHost)
        return;
    // Only the four boards exist: any other geometry would index past the
    // flag arrays or draw a board the host does not have.
    const std::optional<NetGeometry> g = ReadNewGeometry(f);
    if (!g) {
        SetStatus(app, QStringLiteral("Ignored a new game from the host: its board size is not one of the four."));
        return;
    }
    s.GridSize = g->GridSize;
    s.DotSpacing = g->DotSpacing;
    s.BoxesPerSide = g->BoxesPerSide;
    s.GridStart = g->GridStart;
    s.GridEnd = g->GridEnd;
    ResetNetBoard(app);
    Send(app, TurnMessage(PlayerName(app, s.CurrentPlayer).toStdString(), true));
}

void OnTurn(App& app, std::string_view message, const Fields& f)
{
    GameState& s = app.State;
    if (f.size() < 2 || !NetGameRunning(app))
        return;
    const QString name = FieldText(f[1]);
    const int own = s.IsHost ? 0 : 1;
    if (name == PlayerName(app, own)) {
        if (s.IsHost) {
            if (f.size() < 3)
                return;
            EnablePlayField(app);
            if (f[2] == "0")
                NextTurn(app);
        } else {
            EnablePlayField(app);
            NextTurn(app);
            SetStatus(app, name + QStringLiteral("'s Turn"));
        }
    } else if (name == PlayerName(app, 1 - own)) {
        NextTurn(app);
        SendBytesToPeer(app, message);
    }
    // A TURN naming neither player means the two sides hold different
    // names; passing it back would bounce it between them for ever.
}

void OnMove(App& app, const Fields& f)
{
    if (!NetGameRunning(app))
        return;
    // Only the peer's own turn brings a move: while this side is to move, or
    // waits for nothing from the peer, a MOVE would be played as ours.
    const int peer = app.State.IsHost ? 1 : 0;
    if (app.State.CurrentPlayer != peer)
        return;
    const std::optional<NetPoint> p = ReadMovePoint(f);
    if (!p)
        return;
    // The peer's own program refuses a drawn line before sending it, so such
    // a MOVE only comes from a misbehaving peer: the "Illegal Move" box would
    // pop up, modal, in front of the person who did not press, once per
    // message. Ignore it quietly.
    const std::optional<PressResolution> press = ResolvePress(app.State, p->X, p->Y);
    if (press && LineFlag(app.State, press->Line))
        return;
    app.State.MoveFromPeer = True;
    PlayMoveAt(app, 0, 0, p->X, p->Y);
}

void OnGameOver(App& app)
{
    // The peer says GAMEOVER only after replaying this side's last line, so
    // this side's own board is full by then. Any other GAMEOVER would end a
    // game early and write a result nobody earned into the records file.
    if (NetGameRunning(app) && app.State.LinesLeft <= 0)
        EndNetGame(app);
}

void OnAbort(App& app, const Fields& f)
{
    // An ABORT that crossed the end of the game on the wire finds no game.
    if (f.size() < 2 || !NetGameRunning(app))
        return;
    AbortGame(app, FieldText(f[1]));
}
}  // namespace

void HandleArrival(App& app, const QByteArray& arrival)
{
    const std::string bytes = arrival.toStdString();
    const quint64 generation = Connection(app).Generation();
    for (std::string_view message : SplitArrival(bytes)) {
        if (!app.Net || app.Net->Generation() != generation)
            return;
        HandleMessage(app, message);
    }
}

void HandleMessage(App& app, std::string_view message)
{
    const Fields f = SplitFields(message);
    switch (KeyOf(f[0])) {
    case MessageKey::Name:
        OnName(app, f);
        break;
    case MessageKey::Record:
        OnRecord(app, f);
        break;
    case MessageKey::Ready:
        OnReady(app);
        break;
    case MessageKey::New:
        OnNew(app, f);
        break;
    case MessageKey::Turn:
        OnTurn(app, message, f);
        break;
    case MessageKey::Move:
        OnMove(app, f);
        break;
    case MessageKey::GameOver:
        OnGameOver(app);
        break;
    case MessageKey::Abort:
        OnAbort(app, f);
        break;
    case MessageKey::Unknown:
        break;
    }
}

}  // namespace tessary
