// The life of a game: New, naming, end and abort.
#pragma once

#include <QString>

namespace tessary {
struct App;

void NewGame(App& app);
void StartLocalGame(App& app);
void EndLocalGame(App& app);
void AnnounceWinner(App& app, int winner, int wins0, int wins1, const QString& cue);
// text: empty for the local user's abort, the peer's ABORT field otherwise.
void AbortGame(App& app, const QString& text);

void PromptPlayerName(App& app, int player);

// New and the toolbar's New button always change together.
void SetNewEnabled(App& app, bool enabled);
void SetOptionsCommandEnabled(App& app, bool enabled);
}  // namespace tessary
