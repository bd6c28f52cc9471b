// The options dialog as the procedures use it.
#pragma once

class QWidget;

namespace tessary {
struct App;

// PrepareOptionsDialog, then the dialog, modal, owned by the main window.
void ShowOptionsDialog(App& app);
void PrepareOptionsDialog(App& app);
// NewGame: size and mode cannot change while a game runs.
void DisableSizeAndModeChoices(App& app);
// The owner of the name prompt: the options dialog, created hidden if need be.
QWidget* OptionsDialogWindow(App& app);
}  // namespace tessary
