/*
 * Steps a local game back and forth through whole-position snapshots. RecordLine appends the
 * position from before each line, UndoMove and RedoMove pick the index of another snapshot, and
 * ShowPosition copies that one into the game state and redraws the board from it. They share
 * app.History, where Current is the index of the snapshot on show, or the size of Positions while
 * play runs past the last one. StartHistory has to come first, because RecordLine ignores lines
 * until LocalGame is set.
 */
#include "game/history.h"

#include <QAction>
#include <QLabel>

#include "game/app.h"
#include "game/drawing.h"
#include "game/moves.h"
#include "game/overlay.h"
#include "ui/frmmain.h"

namespace tessary {

namespace {
// In VsComputer only positions where the person is to move are stops.
bool IsStop(const App& app, const BoardPosition& p)
{
    return app.State.PlayMode != VsComputer || p.CurrentPlayer == 0;
}

// Searches backwards from just before Current. With the person to move at 0 and the computer at 1
// and 2, Current 3 gives 0, so one Undo takes back three lines.
std::optional<std::size_t> UndoTarget(const App& app)
{
    const MoveHistory& h = app.History;
    for (std::size_t t = std::min(h.Current, h.Positions.size()); t-- > 0;)
        if (IsStop(app, h.Positions[t]))
            return t;
    return std::nullopt;
}

// Finds nothing while Current equals the size of Positions, so a Redo needs an Undo before it.
std::optional<std::size_t> RedoTarget(const App& app)
{
    const MoveHistory& h = app.History;
    for (std::size_t t = h.Current + 1; t < h.Positions.size(); ++t)
        if (IsStop(app, h.Positions[t]))
            return t;
    return std::nullopt;
}

void ShowPosition(App& app, const BoardPosition& p)
{
    GameState& s = app.State;
    s.HorizontalLines = p.HorizontalLines;
    s.VerticalLines = p.VerticalLines;
    s.BoxOwned = p.BoxOwned;
    s.Scores = p.Scores;
    s.CurrentPlayer = p.CurrentPlayer;
    s.LinesLeft = p.LinesLeft;
    app.History.Owners = p.Owners;
    for (std::size_t k = 0; k < 2; ++k)
        app.MainWindow->PlayerScores[k]->setText(QString::number(s.Scores[k]));
    SetStatus(app, p.Status);
    app.Overlay.Hint.reset();

    // The same layers in the same order as the game drew them: dots, box
    // fills, black lines, then the green newest line on top.
    DrawDots(app);
    for (int c = 1; c <= s.GridSize - 1; ++c)
        for (int r = 1; r <= s.GridSize - 1; ++r)
            if (s.BoxOwned(c, r) && p.Owners.Get(c, r) >= 0)
                FillBox(app, c, r, s.PlayerColors[static_cast<std::size_t>(p.Owners.Get(c, r) & 1)]);
    RedrawLines(app);
    if (p.Newest)
        DrawNewestLine(app, p.Newest->X1, p.Newest->Y1, p.Newest->X2, p.Newest->Y2);
    RefreshPlayField(app);
}
}  // namespace

void StartHistory(App& app, bool undoable)
{
    MoveHistory& h = app.History;
    h.LocalGame = undoable;
    h.Positions.clear();
    h.Current = 0;
    h.Owners.Clear();
    h.Newest.reset();
    UpdateUndoCommands(app);
}

void EndHistory(App& app)
{
    MoveHistory& h = app.History;
    h.LocalGame = false;
    h.Positions.clear();
    h.Current = 0;
    UpdateUndoCommands(app);
}

BoardPosition CapturePosition(const App& app)
{
    const GameState& s = app.State;
    BoardPosition p;
    p.HorizontalLines = s.HorizontalLines;
    p.VerticalLines = s.VerticalLines;
    p.BoxOwned = s.BoxOwned;
    p.Owners = app.History.Owners;
    p.Scores = s.Scores;
    p.CurrentPlayer = s.CurrentPlayer;
    p.LinesLeft = s.LinesLeft;
    p.Newest = app.History.Newest;
    p.Status = app.MainWindow ? app.MainWindow->StatusText() : QString();
    return p;
}

void RecordLine(App& app, BoardPosition before)
{
    MoveHistory& h = app.History;
    if (!h.LocalGame)
        return;
    // After an Undo, the snapshot at Current and those behind it go, and `before` takes the place
    // of the one on show. With four snapshots and Current 2, two stay, the push makes three, and
    // Current becomes 3.
    if (h.Current < h.Positions.size())
        h.Positions.resize(h.Current);
    h.Positions.push_back(std::move(before));
    h.Current = h.Positions.size();
}

bool CanUndo(const App& app)
{
    return IsLocalPersonsTurn(app) && UndoTarget(app).has_value();
}

bool CanRedo(const App& app)
{
    return IsLocalPersonsTurn(app) && RedoTarget(app).has_value();
}

void UndoMove(App& app)
{
    if (!CanUndo(app))
        return;
    MoveHistory& h = app.History;
    const std::size_t target = *UndoTarget(app);
    // The position on show becomes the last one Redo can reach.
    if (h.Current >= h.Positions.size()) {
        // Needed only when no snapshot of the present position exists yet. It goes in at the end,
        // so the target found above keeps its index: after three lines the list grows from 3 to 4,
        // and Redo can return to index 3.
        h.Positions.push_back(CapturePosition(app));
        h.Current = h.Positions.size() - 1;
    }
    h.Current = target;
    ShowPosition(app, h.Positions[target]);
}

void RedoMove(App& app)
{
    if (!CanRedo(app))
        return;
    MoveHistory& h = app.History;
    h.Current = *RedoTarget(app);
    ShowPosition(app, h.Positions[h.Current]);
}

void UpdateUndoCommands(App& app)
{
    if (!app.MainWindow)
        return;
    app.MainWindow->mnuGameUndo->setEnabled(CanUndo(app));
    app.MainWindow->mnuGameRedo->setEnabled(CanRedo(app));
}

}  // namespace tessary
