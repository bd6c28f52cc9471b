// The network connection as the procedures see it: opening, accepting,
// sending and ending it. The sockets live in net/connection.h.
#pragma once

#include <string_view>

#include <QString>

namespace tessary {
struct App;
class NetConnection;

// The connection of this App, created on first use.
NetConnection& Connection(App& app);

// The connection part of the options dialog's OK: hosts or joins when the
// guard holds (no first name yet, Internet mode, no peer).
void OpenConnectionFromOptions(App& app);
// Ends the connection and returns the window to the local state.
void Disconnect(App& app);
// Closes every socket without the Disconnect steps (the program is ending).
void CloseAllConnections(App& app);
// Hands one whole message to the connected socket of this side.
void SendToPeer(App& app, const QString& text);
// The same for a text that goes out byte for byte as it came in.
void SendBytesToPeer(App& app, std::string_view bytes);

// The host's connection-request event: the first request takes the peer
// slot, any further one is refused while the slot is taken.
void AcceptConnectionRequests(App& app);
// A join that failed before the host answered: said on the status line;
// Disconnect stays available.
void ReportConnectFailure(App& app, const QString& reason);
}  // namespace tessary
