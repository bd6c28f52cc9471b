// Game files and the review from the main window: Review Game, Save Game
// As..., Open Game..., and playing on from a position of a reviewed game.
#pragma once

#include <cstddef>

#include <QString>

#include "records/gamefile.h"

namespace tessary {
struct App;

// Opens the review window (one at a time) on `game`, at its last move.
void ShowReview(App& app, const GameRecord& game);
// Game > Review Game: the last game that reached its end.
void ReviewFinishedGame(App& app);
// Reads a game file and reviews it; a file that cannot be read is told in
// a box titled "Tessary" naming the file and the line at fault.
bool OpenGameFile(App& app, const QString& path);
// Writes the game on show (running or ended); false after telling why.
bool SaveGameTo(App& app, const QString& path);

// How a game played on from a position is played.
enum class PlayOnMode { SharedMouse, VsComputer };

// True when a new game can start from the main window now: no game runs
// and no network peer is connected.
bool CanPlayOn(const App& app);
// Starts a local game from the first `count` lines of `game` (names asked
// as for New; the scores and the turn those lines give). The game is kept
// with its starting lines and counts in the Hall of Records. False when it
// cannot start (a game runs, the board is not one of the game's sizes, no
// line is left, or a name prompt was closed).
bool PlayOnFrom(App& app, const GameRecord& game, std::size_t count, PlayOnMode mode);
}  // namespace tessary
