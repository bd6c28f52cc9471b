// The network connection as the procedures see it: opening, sending and
// ending it. The socket side lives in net/.
#pragma once

#include <QString>

namespace tessary {
struct App;

// The connection part of the options dialog's OK: hosts or joins when the
// guard holds (no first name yet, Internet mode, no peer).
void OpenConnectionFromOptions(App& app);
// Ends the connection and returns the window to the local state.
void Disconnect(App& app);
// Closes every socket without the Disconnect steps (the program is ending).
void CloseAllConnections(App& app);
// Hands one whole message to the connected socket of this side.
void SendToPeer(App& app, const QString& text);
}  // namespace tessary
