// What the play field shows over the board without drawing it: the preview
// of the line a press at the pointer would draw, the keyboard cursor's ring
// and a hint line. The procedures set this state; UpdateOverlay turns it
// into marks that the play field paints over its picture, so the board
// picture itself never changes.
#pragma once

#include <optional>

#include "engine/board.h"
#include "engine/cursor.h"

namespace tessary {
struct App;

struct OverlayState {
    std::optional<LineRef> Hint;
    Dot Cursor;
    // The way the cursor last moved or drew: the line it points at (what a
    // screen reader reads as the focused line) is the one that way.
    Direction Heading = Direction::Right;
    // The pointer's last position over the play field; none once it left.
    std::optional<DotPoint> Pointer;
    // A board is on show (a game has started since start-up).
    bool BoardShown = false;
};

// Shows `line` as a dashed orange hint until it is cleared; a line that is
// off the board or already drawn is not shown. The hint goes whenever any
// line is drawn, on Undo and Redo, on New, and when a game ends or is
// aborted.
void ShowHint(App& app, const LineRef& line);
void ClearHint(App& app);

// The local person may draw a line now: the play field takes input and it
// is not the computer's turn.
bool IsPersonsTurn(const App& app);
// As IsPersonsTurn, in a running SharedMouse or VsComputer game.
bool IsLocalPersonsTurn(const App& app);

// The pointer over the play field, and leaving it.
void PointerMovedOver(App& app, float x, float y);
void PointerLeftField(App& app);

// A game starts: cursor on dot (1, 1), no hint, the play field takes the
// keyboard.
void PrepareOverlayForNewGame(App& app);

// The line the keyboard cursor points at: the one towards Heading, else
// the first line from the cursor's dot (at the board's edge).
std::optional<LineRef> CursorLine(const App& app);

// Recomputes the marks (and the play field's accessible description) from
// the state above, the board and whose turn it is.
void UpdateOverlay(App& app);
}  // namespace tessary
