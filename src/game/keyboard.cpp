/*
 * Turns arrow keys into cursor steps or drawn lines. CursorKey works out the outcome from its
 * arguments alone, without touching the game. PlayFieldKeyDown stores the resulting cursor and
 * heading in app.Overlay, then either plays the line or, for a plain arrow, updates the overlay.
 */
#include "game/keyboard.h"

#include <optional>

#include <Qt>

#include "engine/cursor.h"
#include "game/app.h"
#include "game/moves.h"
#include "game/overlay.h"
#include "ui/frmmain.h"
#include "ui/playfield.h"

namespace tessary {

namespace {
std::optional<Direction> ArrowDirection(int key)
{
    switch (key) {
    case Qt::Key_Right:
        return Direction::Right;
    case Qt::Key_Down:
        return Direction::Down;
    case Qt::Key_Left:
        return Direction::Left;
    case Qt::Key_Up:
        return Direction::Up;
    default:
        return std::nullopt;
    }
}

void DrawLineFromCursor(App& app, const LineRef& line, int shift)
{
    // The same path as a mouse press: illegal-move box, cues, scoring, the
    // computer's answer and, in a network game, the MOVE message.
    GameState& s = app.State;
    const DotPoint middle = LineMiddle(s, line);
    // Set before PlayMoveAt runs, so that a value left over from a peer's move can't apply to this
    // one.
    s.MoveFromPeer = False;
    PlayMoveAt(app, 0, shift, middle.X, middle.Y);
}
}  // namespace

std::optional<CursorKeyOutcome> CursorKey(int gridSize, Dot cursor, int key, int shift)
{
    const std::optional<Direction> direction = ArrowDirection(key);
    if (!direction || (shift != 0 && shift != 1))
        return std::nullopt;
    CursorKeyOutcome outcome;
    // Clamped first, so a cursor kept from a larger board lies on this one before a step or a line
    // is worked out from it. With Shift the cursor stays on its dot, and Draw is empty where no
    // line goes that way.
    outcome.Cursor = ClampToBoard(gridSize, cursor);
    outcome.Heading = *direction;
    if (shift == 1)
        outcome.Draw = LineTowards(gridSize, outcome.Cursor, *direction);
    else
        outcome.Cursor = StepCursor(gridSize, outcome.Cursor, *direction);
    return outcome;
}

void PlayFieldKeyDown(App& app, int key, int shift)
{
    if (!app.MainWindow->PlayField->InputEnabled())
        return;
    const std::optional<CursorKeyOutcome> outcome = CursorKey(app.State.GridSize, app.Overlay.Cursor, key, shift);
    if (!outcome)
        return;
    app.Overlay.Cursor = outcome->Cursor;
    app.Overlay.Heading = outcome->Heading;
    if (outcome->Draw)
        DrawLineFromCursor(app, *outcome->Draw, shift);
    else if (shift == 0)
        UpdateOverlay(app);
}

}  // namespace tessary
