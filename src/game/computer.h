// The computer's turn in the vs-computer mode.
#pragma once

namespace tessary {
struct App;

// Plays one computer line after a visible pause; returns false when no
// line was free (nothing drawn, turn not passed).
bool ComputerMove(App& app);
bool CompleteThreeSidedBox(App& app);

inline constexpr int ComputerPauseMs = 500;
}  // namespace tessary
