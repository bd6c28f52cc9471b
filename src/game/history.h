// Undo and Redo in a local game. The history keeps a snapshot of the
// position before every line of the game (board, box owners, scores, turn,
// lines left, the newest-line mark and the status line) and puts one back
// by redrawing the board picture and the labels from it. There are no
// inverse moves to get wrong.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "engine/gamestate.h"

namespace tessary {
struct App;

// Who won each box: -1 nobody, else the player's index.
class BoxOwners {
public:
    BoxOwners() { cells_.fill(-1); }
    int Get(int c, int r) const { return cells_.at(Index(c, r)); }
    void Set(int c, int r, int player) { cells_.at(Index(c, r)) = static_cast<std::int8_t>(player); }
    void Clear() { cells_.fill(-1); }

private:
    static std::size_t Index(int c, int r) { return static_cast<std::size_t>((c - 1) * (MaxGridSize - 1) + (r - 1)); }
    std::array<std::int8_t, (MaxGridSize - 1) * (MaxGridSize - 1)> cells_{};
};

// The newest (green) line exactly as it was drawn, first dot first.
struct NewestMark {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

struct BoardPosition {
    FlagGrid<MaxGridSize> HorizontalLines;
    FlagGrid<MaxGridSize> VerticalLines;
    FlagGrid<MaxGridSize - 1> BoxOwned;
    BoxOwners Owners;
    std::array<std::int16_t, 2> Scores{};
    std::uint8_t CurrentPlayer = 0;
    std::int16_t LinesLeft = 0;
    std::optional<NewestMark> Newest;
    QString Status;
};

struct MoveHistory {
    // A SharedMouse or VsComputer game runs: lines are recorded.
    bool LocalGame = false;
    // The position before each line, oldest first.
    std::vector<BoardPosition> Positions;
    // Index of the position on show after an Undo; Positions.size() while
    // the game goes on beyond the last snapshot.
    std::size_t Current = 0;
    // What the board picture shows beyond GameState: each box's winner and
    // the green newest line.
    BoxOwners Owners;
    std::optional<NewestMark> Newest;
};

// A game starts on a cleared board; `undoable` for the local modes.
void StartHistory(App& app, bool undoable);
// The game ended or was aborted: nothing more to undo or redo.
void EndHistory(App& app);

// The position on show, taken at the start of a move before the previous
// newest line turns black.
BoardPosition CapturePosition(const App& app);
// A line is being drawn in a local game: `before` joins the history and
// whatever could have been redone is gone.
void RecordLine(App& app, BoardPosition before);

bool CanUndo(const App& app);
bool CanRedo(const App& app);
// SharedMouse: takes back the last line. VsComputer: the person's last
// line and every computer line after it.
void UndoMove(App& app);
void RedoMove(App& app);

// Enables Undo and Redo as the history and the turn allow.
void UpdateUndoCommands(App& app);
}  // namespace tessary
