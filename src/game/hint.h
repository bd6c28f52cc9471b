// Game > Hint: the Expert's line for the person to move, shown as a dashed
// orange line over the board (never drawn into it, never sent anywhere)
// until the next line is drawn or the game ends.
#pragma once

namespace tessary {
struct App;

// Thinks as the Expert does over one line and shows its choice; does
// nothing unless a person is to move in a running local game.
void ShowHintForPlayerToMove(App& app);

// Hint is on exactly on a person's turn in a running local game.
void UpdateHintCommand(App& app);

}  // namespace tessary
