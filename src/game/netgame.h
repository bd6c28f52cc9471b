// The networked game: start, the tail of a move, and the end.
#pragma once

namespace tessary {
struct App;

// New in the Internet mode.
void StartNetGame(App& app);
// What PlayMoveAt does after a drawn line in the Internet mode.
void NetMoveTail(App& app, float x, float y, bool boxClosed);
}  // namespace tessary
