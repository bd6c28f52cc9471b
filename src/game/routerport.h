// The hosted port on the home router as the procedures see it: opened when
// hosting starts (if the Options box says so), closed when hosting ends,
// and the line beside the status line that tells the outcome.
#pragma once

#include <QString>

namespace tessary {
struct App;
class PortMapper;
struct PortMapResult;

// The port mapper of this App, created on first use.
PortMapper& RouterPort(App& app);

// Hosting is listening on port: opens it on the router when the box is
// ticked; enables Game > Copy Invitation either way.
void OpenRouterPort(App& app, quint16 port, bool onRouter);
// Hosting ended (Disconnect, a failed listen): removes the mapping, hides
// the line and disables Copy Invitation.
void CloseRouterPort(App& app);
// The mapper's outcome, shown beside the status line.
void ShowRouterPortResult(App& app, const PortMapResult& result);

// What a friend needs to join: the router's outside address when the port
// is open there, else this computer's own address; and the port.
QString InvitationText(App& app);
// The Options box "Open the port on my router", remembered between runs
// (ticked at first).
bool RouterBoxRemembered();
void RememberRouterBox(bool ticked);

// Game > Copy Invitation: the invitation onto the clipboard.
void CopyInvitation(App& app);
}  // namespace tessary
