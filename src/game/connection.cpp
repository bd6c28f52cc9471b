#include "game/connection.h"

#include "game/app.h"

namespace tessary {

// Network play is not wired yet: there is never a connection to end.
void OpenConnectionFromOptions(App&) {}
void Disconnect(App&) {}
void CloseAllConnections(App&) {}
void SendToPeer(App&, const QString&) {}

}  // namespace tessary
