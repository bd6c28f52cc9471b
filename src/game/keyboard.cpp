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

void DrawLineFromCursor(App& app, Direction direction, int shift)
{
    GameState& s = app.State;
    const std::optional<LineRef> line = LineTowards(s.GridSize, app.Overlay.Cursor, direction);
    if (!line)
        return;
    // The same path as a mouse press: illegal-move box, cues, scoring, the
    // computer's answer and, in a network game, the MOVE message.
    const DotPoint middle = LineMiddle(s, *line);
    s.MoveFromPeer = False;
    PlayMoveAt(app, 0, shift, middle.X, middle.Y);
}
}  // namespace

void PlayFieldKeyDown(App& app, int key, int shift)
{
    const std::optional<Direction> direction = ArrowDirection(key);
    if (!direction || !app.MainWindow->PlayField->InputEnabled())
        return;
    app.Overlay.Cursor = ClampToBoard(app.State.GridSize, app.Overlay.Cursor);
    app.Overlay.Heading = *direction;
    if (shift == 1) {
        DrawLineFromCursor(app, *direction, shift);
    } else if (shift == 0) {
        app.Overlay.Cursor = StepCursor(app.State.GridSize, app.Overlay.Cursor, *direction);
        UpdateOverlay(app);
    }
}

}  // namespace tessary
