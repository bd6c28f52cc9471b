#include "game/connection.h"

#include <QCoreApplication>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "game/app.h"
#include "game/drawing.h"
#include "game/history.h"
#include "game/lifecycle.h"
#include "game/messages.h"
#include "game/moves.h"
#include "game/overlay.h"
#include "game/records.h"
#include "game/routerport.h"
#include "text/codepage_text.h"
#include "net/connection.h"
#include "net/message_text.h"
#include "net/number_text.h"
#include "ui/frmmain.h"
#include "ui/frmoptions.h"

namespace tessary {

namespace {
void SendOwnName(App& app)
{
    SendToPeer(app, QString::fromStdString(NameMessage(PlayerName(app, 0).toStdString())));
}

void HostGame(App& app)
{
    GameState& s = app.State;
    NetConnection& net = Connection(app);
    s.IsHost = True;
    net.CloseConnect();
    net.CloseListener();
    // The router keeps nothing of an earlier hosting, nor of a failed one.
    CloseRouterPort(app);
    QString reason;
    if (!net.Listen(static_cast<quint16>(s.NetPort), reason)) {
        SetStatus(app, QCoreApplication::translate("Connection", "Could not host on port %1: %2.").arg(s.NetPort).arg(reason));
        return;
    }
    SetStatus(app, QCoreApplication::translate("Connection", "Hosting..."));
    OpenRouterPort(app, static_cast<quint16>(s.NetPort), app.UseHomeRouter && app.Options().chkOpenPort->isChecked());

    // A joiner may come in while the prompt is open; it is accepted at once
    // but hears the host's name only once there is one, so that both sides
    // hold the same name for the host.
    net.HostNamePending = true;
    PromptPlayerName(app, 0);
    net.HostNamePending = false;
    if (!net.IsListening()) {
        // The connection ended while the prompt was open.
        s.EnteredNames[0].clear();
        return;
    }
    if (s.EnteredNames[0].empty()) {
        Disconnect(app);
        return;
    }
    app.MainWindow->PlayerNames[0]->setText(QString::fromStdString(s.EnteredNames[0]));
    if (s.PeerConnected)
        SendOwnName(app);
}

void JoinGame(App& app, const QString& hostText)
{
    GameState& s = app.State;
    s.IsHost = False;
    PromptPlayerName(app, 1);
    if (s.EnteredNames[1].empty()) {
        Disconnect(app);
        return;
    }
    app.MainWindow->PlayerNames[1]->setText(QString::fromStdString(s.EnteredNames[1]));
    // The typed text is only ever a host name or address to connect to.
    Connection(app).Connect(hostText, static_cast<quint16>(s.NetPort));
}
}  // namespace

NetConnection& Connection(App& app)
{
    if (!app.Net) {
        app.Net = std::make_unique<NetConnection>();
        NetConnection* net = app.Net.get();
        // Direct connections: each procedure runs inside the socket's own
        // handler, as the socket events of a form would.
        QObject::connect(net, &NetConnection::ConnectionRequested, net, [&app] { AcceptConnectionRequests(app); });
        QObject::connect(net, &NetConnection::MessageArrived, net,
            [&app](const QByteArray& arrival) { HandleArrival(app, arrival); });
        QObject::connect(net, &NetConnection::PeerClosed, net, [&app] { Disconnect(app); });
        QObject::connect(net, &NetConnection::ConnectFailed, net,
            [&app](const QString& reason) { ReportConnectFailure(app, reason); });
    }
    return *app.Net;
}

void OpenConnectionFromOptions(App& app)
{
    GameState& s = app.State;
    if (!s.EnteredNames[0].empty() || s.PlayMode != Internet || s.PeerConnected)
        return;
    s.EnteredNames[0].clear();
    s.EnteredNames[1].clear();

    frmOptions& dialog = app.Options();
    const std::optional<std::uint16_t> port = ReadPortText(dialog.tbPort->text().toStdString());
    if (!port) {
        SetStatus(app, QCoreApplication::translate("Connection", "The port must be a whole number from 1 to 65535."));
        return;
    }
    s.NetPort = *port;

    app.MainWindow->mnuGameDisconnect->setEnabled(true);
    SetNewEnabled(app, false);
    if (dialog.optConnect[0]->isChecked())
        HostGame(app);
    else
        JoinGame(app, dialog.tbRemoteIP->text());
}

void AcceptConnectionRequests(App& app)
{
    GameState& s = app.State;
    NetConnection& net = Connection(app);
    while (net.HasPendingRequest()) {
        // The peer slot is single; a second joiner must not disturb the first.
        if (net.HasPeer()) {
            net.RefusePending();
            continue;
        }
        if (!net.AcceptPending())
            break;
        SetStatus(app, QCoreApplication::translate("Connection", "Connected to %1").arg(net.PeerAddressText(true)));
        s.PeerConnected = True;
        if (!net.HostNamePending)
            SendOwnName(app);
    }
}

void ReportConnectFailure(App& app, const QString& reason)
{
    SetStatus(app, QCoreApplication::translate("Connection", "Could not connect to %1: %2.").arg(Connection(app).ConnectHostText(), reason));
}

void Disconnect(App& app)
{
    GameState& s = app.State;
    frmMain& window = *app.MainWindow;
    EndHistory(app);
    ClearHint(app);
    s.PlayMode = VsComputer;
    s.EnteredNames[0].clear();
    s.EnteredNames[1].clear();
    window.mnuGameAbort->setEnabled(false);
    SetOptionsCommandEnabled(app, true);
    window.mnuGameDisconnect->setEnabled(false);
    SetNewEnabled(app, true);
    LoadHallOfRecords(app);

    // Every socket of either role: closing one that is not open does no harm.
    NetConnection& net = Connection(app);
    net.GameRunning = false;
    net.CloseListener();
    net.ClosePeer();
    net.CloseConnect();
    s.PeerConnected = False;
    CloseRouterPort(app);

    SetStatus(app, QCoreApplication::translate("Connection", "Disconnected."));
    RefreshMainWindow(app);
    PlayCue(app, QStringLiteral("disconnect.wav"));
}

void CloseAllConnections(App& app)
{
    if (app.Net)
        app.Net->CloseAll();
}

void SendToPeer(App& app, const QString& text)
{
    SendBytesToPeer(app, ToWireBytes(text.toStdString()));
}

void SendBytesToPeer(App& app, std::string_view bytes)
{
    if (app.Net)
        app.Net->Send(app.State.IsHost != 0, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace tessary
