// The options dialog as the procedures use it: preparing and showing it,
// and what each of its controls does when clicked or typed into.
#pragma once

#include <QString>

class QWidget;

namespace tessary {
struct App;
struct GameState;

// PrepareOptionsDialog, then the dialog, modal, owned by the main window;
// returns when OK or Cancel has hidden it.
void ShowOptionsDialog(App& app);
// Sets the dialog's controls from the state and enables them by whether a
// game or a connection is under way; runs before every showing.
void PrepareOptionsDialog(App& app);
// NewGame: size and mode cannot change while a game runs.
void DisableSizeAndModeChoices(App& app);
// The frame of the Internet options and every control inside it.
void DisableInternetOptions(App& app);
// The owner of the name prompt: the options dialog, created hidden if need be.
QWidget* OptionsDialogWindow(App& app);

// Whether OK opens a connection: no first name yet (no local game has set
// one, no hosting either), Internet mode, and no peer already connected.
bool OkOpensConnection(const GameState& state);

// This machine's address: the first IPv4 address of an interface that is up
// and running and not loopback, else its first global IPv6 address, else
// "127.0.0.1" (not online).
QString FirstLocalAddress();

// What the dialog's controls do; the dialog's handlers forward here.
void ChooseSound(App& app);
void ChooseGridSize(App& app, int index);
void ChoosePlayMode(App& app, int index);
void ChooseHostOrJoin(App& app, int index);
void PortTextChanged(App& app);
void RemoteAddressChanged(App& app);
void ConfirmOptions(App& app);
void CancelOptions(App& app);
}  // namespace tessary
