// The lines of the game on show, in the order drawn, for every mode, and
// keeping each finished game as a game file in the user's data directory.
// Fed by DrawNewestLine, the one place every line is drawn (person, peer,
// computer).
#pragma once

#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "engine/board.h"
#include "records/gamefile.h"

namespace tessary {
struct App;

struct GameLog {
    bool Started = false;         // a game has begun since start-up
    std::vector<LineRef> Lines;   // may run past the board after an Undo
    std::vector<int> Drawers;     // who drew each of Lines; -1 for given lines
    int Given = 0;                // lines the game started from
    QDateTime StartedAt;
    std::optional<GameRecord> Finished;  // the last game that reached its end
};

// A game starts (its names known); `given` are lines already on the board.
void StartGameLog(App& app, const std::vector<LineRef>& given = {});
// A line from (x1, y1) to (x2, y2) is about to be drawn on the board.
void NoteLineDrawn(App& app, float x1, float y1, float x2, float y2);

// The game on show as a file's record: the lines on the board now.
std::optional<GameRecord> CurrentGameRecord(const App& app);

// The game reached its true end: remember it for Review Game and, when
// keeping is on, write it to the games directory.
void KeepFinishedGame(App& app);

// $XDG_DATA_HOME/tessary/games (or ~/.local/share/tessary/games).
QString KeptGamesDirectory();
// "2026-12-16_14-05-09_Ann_vs_Expert.tessary", made unique in `dir`.
QString KeptGameFileName(const QString& dir, const GameRecord& game, const QDateTime& started);

// Game > Keep Finished Games, remembered with QSettings (on by default).
bool KeepGamesEnabled();
void SetKeepGames(App& app, bool keep);
void LoadKeepGames(App& app);

// Enables Review Game and Save Game As... as the log allows.
void UpdateGameFileCommands(App& app);
}  // namespace tessary
