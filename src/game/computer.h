// The computer's turn in the vs-computer mode.
#pragma once

#include <optional>

#include <QString>

#include "engine/board.h"

namespace tessary {
struct App;

// Plays one computer line after a visible pause; returns false when no
// line was free (nothing drawn, turn not passed).
bool ComputerMove(App& app);
bool CompleteThreeSidedBox(App& app);

inline constexpr int ComputerPauseMs = 500;
// How long the Expert may think over one line; its pause sleeps the rest
// of ComputerPauseMs, so a game keeps its rhythm.
inline constexpr double ExpertThinkMs = 350;

// The name the computer plays under at the current game's level
// ("Computer" for Standard, "Expert", ...), which keeps the levels apart in
// the Hall of Records.
QString ComputerName(const App& app);

// The Expert's line for the player to move, thought over for at most
// ExpertThinkMs; nothing when no line is free.
std::optional<LineRef> ExpertLine(App& app);

// The line of the current game's level (any level but Standard, whose
// rule keeps its own path) for the player to move; nothing when no line
// is free.
std::optional<LineRef> LevelLine(App& app);
}  // namespace tessary
