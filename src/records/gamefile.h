// Game files: one game as plain UTF-8 text that a person can read and the
// engine program can replay.
//
//   tessary-game 1
//   size 6
//   mode computer
//   level expert
//   player1 Ann
//   player2 Expert
//   started 2026-12-16 14:05:09
//   given 0
//   result 13 12
//   h 1 1
//   v 3 2
//   ...
//
// The first line names the format and its version. Header lines are a word
// and a value; unknown words are skipped, so later versions can add some.
// Every "h C R" / "v C R" line is one drawn line in the order drawn.
// "given K" says that the first K lines were the starting position of a
// game played on from there. Reading is outside input: one error names the
// line it found and nothing is returned.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board.h"

namespace tessary {

inline constexpr const char* GameFileMagic = "tessary-game";
inline constexpr int GameFileVersion = 1;
inline constexpr std::size_t MaxGameFileBytes = 1024 * 1024;
inline constexpr const char* GameFileExtension = ".tessary";

struct GameRecord {
    int GridSize = 6;
    std::string Mode;                  // "shared", "network", "computer" (or empty)
    std::string Level;                 // "standard", "expert" where the computer played
    std::array<std::string, 2> Names;  // UTF-8, one line each
    std::string Started;               // "YYYY-MM-DD HH:MM:SS", local time
    int Given = 0;                     // lines that were the starting position
    std::vector<LineRef> Lines;        // in the order drawn
};

struct GameFileError {
    int LineNumber = 0;  // 1-based; 0 when the error is the whole file's
    std::string Message;
    // "line 4: the line is drawn twice"
    std::string Text() const;
};

struct GameFileResult {
    std::optional<GameRecord> Game;
    GameFileError Error;  // meaningful only without a game
};

// The file's text. Names lose control characters (they would break lines).
std::string WriteGameFile(const GameRecord& game);

// Reads a whole file's bytes.
GameFileResult ReadGameFile(std::string_view bytes);

// A fresh board of `gridSize` dots a side for replaying (geometry of the
// size table where the size is one of its rows, else a plain spacing).
GameState ReplayBoard(int gridSize);

// Plays the first `count` lines of `game` on a fresh board.
GameState PositionAfter(const GameRecord& game, std::size_t count);

// A name made safe for a file name: letters and digits of any script, "-"
// and "_" kept; anything else becomes "_"; at most 40 bytes; never empty.
std::string FileNamePart(std::string_view name);

}  // namespace tessary

namespace tessary {

// Reads a game file from disk: only a regular file, at most
// MaxGameFileBytes + 1 bytes read, so a huge file, a pipe or a device
// costs nothing. The error says why it could not be read.
GameFileResult LoadGameFile(const std::string& path);

// Writes `text` to `path` through a temporary and a rename, so a crash
// never leaves half a file. False when it could not.
bool SaveGameFile(const std::string& path, const std::string& text);

}  // namespace tessary
