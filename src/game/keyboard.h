// Playing with the keyboard: the arrow keys move the cursor from dot to
// dot, Shift with an arrow draws the line from the cursor's dot that way,
// exactly as a press at the middle of that line would.
#pragma once

#include <optional>

#include "engine/board.h"
#include "engine/cursor.h"

namespace tessary {
struct App;

// What an arrow key does to a cursor on a board of `gridSize` dots a side,
// for every board that takes these keys (the play field, the lessons'
// board): the cursor's new dot and heading, and the line to draw (Shift
// with an arrow, where there is a line that way). Nothing for other keys
// and for Ctrl or Alt with an arrow. shift: 1 Shift, 2 Ctrl, 4 Alt.
struct CursorKeyOutcome {
    Dot Cursor;
    Direction Heading = Direction::Right;
    std::optional<LineRef> Draw;
};
std::optional<CursorKeyOutcome> CursorKey(int gridSize, Dot cursor, int key, int shift);

// key: Qt::Key_Left/Right/Up/Down; shift: 1 Shift, 2 Ctrl, 4 Alt. Keys
// count only while the play field takes input.
void PlayFieldKeyDown(App& app, int key, int shift);
}  // namespace tessary
