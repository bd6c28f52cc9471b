/*
 * Turns a press on the board into a drawn line, scores the boxes it closes and decides whose turn
 * is next. Local presses and the peer's replayed moves share PlayMoveAt, which draws and scores
 * the line and then passes on to FinishLocalMove or NetMoveTail by play mode. Against the
 * computer, NextTurn goes on calling ComputerMove until the turn returns to player 0, the lines
 * run out or no move is found.
 */
#include "game/moves.h"

#include <QCoreApplication>
#include <QLabel>

#include "ai/computerplayer.h"
#include "engine/board.h"
#include "game/app.h"
#include "game/computer.h"
#include "game/drawing.h"
#include "game/history.h"
#include "game/lifecycle.h"
#include "game/netgame.h"
#include "ui/frmmain.h"

namespace tessary {

void SetStatus(App& app, const QString& text)
{
    app.MainWindow->SetStatusText(text);
}

QString PlayerName(const App& app, int player)
{
    return app.MainWindow->PlayerNames[static_cast<std::size_t>(player & 1)]->text();
}

void PlayCue(App& app, const QString& fileName)
{
    if (app.State.SoundOn)
        app.Sys.PlaySoundCue(fileName);
}

bool IsHalfWaySnore(const App& app)
{
    const GameState& s = app.State;
    // With 6 dots and 5 boxes a side there are 60 lines, so this holds when 5 * 6 = 30 are left.
    return s.LinesLeft == s.BoxesPerSide * s.GridSize && s.SoundOn && s.Scores[0] == 0 && s.Scores[1] == 0;
}

void ResetScore(App& app, int player)
{
    app.State.Scores[static_cast<std::size_t>(player & 1)] = 0;
    app.MainWindow->PlayerScores[static_cast<std::size_t>(player & 1)]->setText(QStringLiteral("0"));
}

void StartFirstTurn(App& app)
{
    StartFirstTurnState(app.State);
    SetStatus(app, QCoreApplication::translate("Moves", "%1's Turn").arg(PlayerName(app, 0)));
}

void PlayMoveAt(App& app, int /*button*/, int /*shift*/, float x, float y)
{
    GameState& s = app.State;
    // Taken before the previous newest line turns black, for Undo.
    BoardPosition before = CapturePosition(app);
    RedrawLines(app);

    const std::optional<PressResolution> press = ResolvePress(s, x, y);
    if (!press) {
        // No pair of neighbouring dots: only a peer can send such a point.
        RefreshPlayField(app);
        return;
    }

    bool lineDrawn = false;
    Flag& flag = LineFlag(s, press->Line);
    if (flag) {
        app.Sys.MessageBox(app.MainWindow.get(), QCoreApplication::translate("Moves", "That move is already taken."),
                           QCoreApplication::translate("Moves", "Illegal Move"), BoxIcon::Critical);
    } else {
        RecordLine(app, std::move(before));
        --s.LinesLeft;
        DrawNewestLine(app, press->Nearest.X, press->Nearest.Y, press->Second.X, press->Second.Y);
        // flag refers into the game state. It must be set before ScoreCompletedBoxes looks for
        // closed boxes, and it is what refuses a second press on this line.
        flag = True;
        lineDrawn = true;
    }
    RefreshPlayField(app);
    if (!lineDrawn)
        return;

    PlayCue(app, QStringLiteral("scratch.wav"));
    const bool boxClosed = ScoreCompletedBoxes(app);
    if (IsHalfWaySnore(app))
        app.Sys.PlaySoundCue(QStringLiteral("snore.wav"));

    if (s.PlayMode == SharedMouse || s.PlayMode == VsComputer)
        FinishLocalMove(app, true, boxClosed);
    else if (s.PlayMode == Internet)
        NetMoveTail(app, x, y, boxClosed);
}

bool ScoreCompletedBoxes(App& app)
{
    GameState& s = app.State;
    bool scored = false;
    // A line between two boxes can close both, and this then runs twice, with a point each time.
    // Marking the box owned keeps a later line from scoring it again.
    ForEachNewlyCompletedBox(s, [&](int c, int r) {
        const std::size_t player = s.CurrentPlayer & 1;
        s.BoxOwned(c, r) = True;
        app.History.Owners.Set(c, r, static_cast<int>(player));
        ++s.Scores[player];
        app.MainWindow->PlayerScores[player]->setText(QString::number(s.Scores[player]));
        FillBox(app, c, r);
        RefreshPlayField(app);
        PlayCue(app, QStringLiteral("square.wav"));
        scored = true;
    });
    return scored;
}

void NextTurn(App& app)
{
    GameState& s = app.State;
    s.CurrentPlayer = s.CurrentPlayer == 0 ? 1 : 0;
    SetStatus(app, QCoreApplication::translate("Moves", "%1's Turn").arg(PlayerName(app, s.CurrentPlayer)));
    RefreshPlayField(app);
    // A computer move that finds no free line ends the loop: a board whose
    // count of lines left disagrees with its flags must not hang the game.
    while (s.CurrentPlayer == 1 && s.PlayMode == VsComputer && s.LinesLeft > 0)
        if (!ComputerMove(app))
            break;
}

void FinishLocalMove(App& app, bool lineDrawn, bool boxClosed)
{
    if (app.State.LinesLeft > 0) {
        // Closing a box keeps the turn with the same player, so nothing is passed on.
        if (!lineDrawn || boxClosed)
            return;
        NextTurn(app);
        // NextTurn may have played the computer's moves, so the count is read again: at zero the
        // game ends here.
        if (app.State.LinesLeft != 0)
            return;
    }
    EndLocalGame(app);
}

}  // namespace tessary
