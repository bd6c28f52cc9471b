// Drawing the board on the play field, and its input and pointer.
#pragma once

#include "engine/board.h"

namespace tessary {
struct App;

void DrawDots(App& app);
void RedrawLines(App& app);
void EnablePlayField(App& app);
void DisablePlayField(App& app, int pointerCode);

// The newest line, green, from one dot to the other. Any hint goes: a line
// has been drawn.
void DrawNewestLine(App& app, float x1, float y1, float x2, float y2);
// The fill of box (c, r) in the current player's colour, or in `colour`,
// inset by pen width + 1.
void FillBox(App& app, int c, int r);
void FillBox(App& app, int c, int r, std::int32_t colour);
// The whole board picture again from the state (dots, box fills, lines, the
// newest line), as after a change of look; only the dots before a game.
void RedrawBoard(App& app);
// Both bring the overlay and the Undo and Redo commands up to date first.
void RefreshPlayField(App& app);
void RefreshMainWindow(App& app);

// What depends on the turn beside the board: the overlay and the enabled
// state of Undo and Redo.
void UpdateTurnAids(App& app);
}  // namespace tessary
