// What a screen reader is told of the main window as the game goes: the
// play field's lines and boxes (who drew and who took what, the newest
// line, the line the keyboard cursor points at) and the scores, with an
// event whenever one of them changes.
#pragma once

#include "ui/boardaccess.h"

namespace tessary {
struct App;

// The main board as its accessible children describe it.
SpokenBoard SpokenMainBoard(const App& app);
// Gives the play field its source; once, when the window is made.
void ConnectSpokenBoard(App& app);
// After anything on the board or beside it changed: new score texts and
// an event for every line or box whose name changed.
void UpdateSpokenTexts(App& app);
// "Ann, 3 boxes": what the score label of `player` says to a screen reader.
QString SpokenScore(const App& app, int player);
}  // namespace tessary
