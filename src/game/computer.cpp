#include "game/computer.h"

#include <algorithm>
#include <cmath>

#include "ai/computerplayer.h"
#include "ai/expert.h"
#include "ai/ladder.h"
#include "game/app.h"
#include "game/drawing.h"
#include "game/history.h"
#include "game/moves.h"
#include "ui/playfield.h"

namespace tessary {

bool CompleteThreeSidedBox(App& app)
{
    GameState& s = app.State;
    const std::optional<ThreeSidedBox> box = FindThreeSidedBox(s);
    if (!box)
        return false;
    float x1, y1, x2, y2;
    LineEnds(s, box->MissingSide, x1, y1, x2, y2);
    DrawNewestLine(app, x1, y1, x2, y2);
    RefreshPlayField(app);
    PlayCue(app, QStringLiteral("scratch.wav"));
    s.HorizontalLines(box->C, box->R) = True;
    s.HorizontalLines(box->C, box->R + 1) = True;
    s.VerticalLines(box->C, box->R) = True;
    s.VerticalLines(box->C + 1, box->R) = True;
    --s.LinesLeft;
    return true;
}

QString ComputerName(const App& app)
{
    const std::string_view name = InfoOf(app.GameLevel).PlayerName;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

std::optional<LineRef> ExpertLine(App& app)
{
    // The table is made (and its pages faulted in) once, before the clock
    // starts: every later move finds it ready, with what earlier moves learnt.
    if (!app.ExpertMind)
        app.ExpertMind = std::make_unique<ExpertMemory>();
    app.ExpertMind->Reserve(app.State.GridSize);  // grows for a bigger board
    app.ExpertMind->SetHelpers(app.ExpertHelpers);
    ExpertBudget budget;
    budget.NowMs = [&app] { return app.Sys.NowMs(); };
    budget.DeadlineMs = app.Sys.NowMs() + ExpertThinkMs;
    const std::optional<LineRef> line
        = ChooseExpertLine(app.State, budget, [&app] { return app.Sys.Random(); }, *app.ExpertMind);
    // A chooser that strays must not draw over a line or off the board.
    if (line && (!IsOnBoard(app.State, *line) || LineFlag(app.State, *line)))
        return std::nullopt;
    return line;
}

std::optional<LineRef> LevelLine(App& app)
{
    if (app.GameLevel == ComputerLevel::Expert)
        return ExpertLine(app);
    if (!app.LevelMind)
        app.LevelMind = std::make_unique<ExpertMemory>();
    // The levels below the Expert count their own work instead of reading
    // the clock; the budget is there for the chooser's signature only.
    ExpertBudget budget;
    budget.NowMs = [&app] { return app.Sys.NowMs(); };
    budget.DeadlineMs = app.Sys.NowMs() + ExpertThinkMs;
    const std::optional<LineRef> line = ChooseLevelLine(app.GameLevel, app.State, budget,
                                                        [&app] { return app.Sys.Random(); }, *app.LevelMind);
    if (line && (!IsOnBoard(app.State, *line) || LineFlag(app.State, *line)))
        return std::nullopt;
    return line;
}

namespace {
// Draws the computer's line as the newest (green) one, with its cue, and
// counts it off.
void DrawComputerLine(App& app, const LineRef& line)
{
    GameState& s = app.State;
    float x1, y1, x2, y2;
    LineEnds(s, line, x1, y1, x2, y2);
    DrawNewestLine(app, x1, y1, x2, y2);
    LineFlag(s, line) = True;
    RefreshPlayField(app);
    PlayCue(app, QStringLiteral("scratch.wav"));
    --s.LinesLeft;
}

// Every level but Standard thinks inside the pause and sleeps only what is
// left of it. Like the pause, the thinking runs no event loop: no input or
// socket event slips in.
bool LevelMove(App& app)
{
    DisablePlayField(app, PointerBusy);
    const double start = app.Sys.NowMs();
    const std::optional<LineRef> line = LevelLine(app);
    const double thought = app.Sys.NowMs() - start;
    app.Sys.Sleep(std::max(0, ComputerPauseMs - static_cast<int>(std::ceil(thought))));
    BoardPosition before = CapturePosition(app);
    RedrawLines(app);
    if (!line) {
        EnablePlayField(app);
        return false;
    }

    RecordLine(app, std::move(before));
    DrawComputerLine(app, *line);
    if (!ScoreCompletedBoxes(app)) {
        if (IsHalfWaySnore(app))
            app.Sys.PlaySoundCue(QStringLiteral("snore.wav"));
        NextTurn(app);
    }
    EnablePlayField(app);
    return true;
}
}  // namespace

bool ComputerMove(App& app)
{
    if (app.GameLevel != ComputerLevel::Standard)
        return LevelMove(app);
    GameState& s = app.State;
    DisablePlayField(app, PointerBusy);
    app.Sys.Sleep(ComputerPauseMs);
    // Taken before the previous newest line turns black; every line the
    // computer draws is recorded, so Undo can take it back.
    BoardPosition before = CapturePosition(app);
    RedrawLines(app);

    if (CompleteThreeSidedBox(app)) {
        RecordLine(app, std::move(before));
        ScoreCompletedBoxes(app);
        EnablePlayField(app);
        return true;
    }

    CandidateLists lists;
    BuildCandidateLists(s, lists);
    const std::optional<LineRef> line = ChooseLine(lists, app.Sys.Random());
    if (!line) {
        EnablePlayField(app);
        return false;
    }

    RecordLine(app, std::move(before));
    DrawComputerLine(app, *line);
    if (IsHalfWaySnore(app))
        app.Sys.PlaySoundCue(QStringLiteral("snore.wav"));
    NextTurn(app);
    EnablePlayField(app);
    return true;
}

}  // namespace tessary
