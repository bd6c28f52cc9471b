// Playing with the keyboard: the arrow keys move the cursor from dot to
// dot, Shift with an arrow draws the line from the cursor's dot that way,
// exactly as a press at the middle of that line would.
#pragma once

namespace tessary {
struct App;

// key: Qt::Key_Left/Right/Up/Down; shift: 1 Shift, 2 Ctrl, 4 Alt. Keys
// count only while the play field takes input.
void PlayFieldKeyDown(App& app, int key, int shift);
}  // namespace tessary
