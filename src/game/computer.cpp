#include "game/computer.h"

#include "ai/computerplayer.h"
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

bool ComputerMove(App& app)
{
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
    float x1, y1, x2, y2;
    LineEnds(s, *line, x1, y1, x2, y2);
    DrawNewestLine(app, x1, y1, x2, y2);
    LineFlag(s, *line) = True;
    RefreshPlayField(app);
    PlayCue(app, QStringLiteral("scratch.wav"));
    --s.LinesLeft;
    if (IsHalfWaySnore(app))
        app.Sys.PlaySoundCue(QStringLiteral("snore.wav"));
    NextTurn(app);
    EnablePlayField(app);
    return true;
}

}  // namespace tessary
