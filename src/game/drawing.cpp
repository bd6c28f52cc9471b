/*
 * Paints the board from the game state onto the main window's play field, and turns the field's
 * input on and off around a turn. The line flags say what is drawn in black, while History.Newest
 * remembers the one green line. A new line goes through DrawNewestLine, and the next RedrawLines
 * paints it black with the rest.
 */
#include "game/drawing.h"

#include "game/app.h"
#include "game/gamelog.h"
#include "game/hint.h"
#include "game/history.h"
#include "game/moves.h"
#include "game/overlay.h"
#include "game/spoken.h"
#include "ui/frmmain.h"
#include "ui/playfield.h"

namespace tessary {

void DrawDots(App& app)
{
    PlayField& field = *app.MainWindow->PlayField;
    const GameState& s = app.State;
    app.History.Newest.reset();
    field.Clear();
    field.SetPenWidth(5);
    const float step = s.DotSpacing;
    const float gridStart = s.GridStart;
    const float gridEnd = s.GridEnd;
    // A spacing of zero, as in a fresh GameState, would keep both loops from ever advancing.
    if (step > 0) {
        for (float y = gridStart; y <= gridEnd; y += step)
            for (float x = gridStart; x <= gridEnd; x += step)
                field.Point(x, y);
    }
    // Lines are drawn with this width, and FillBox reads it back for its inset.
    field.SetPenWidth(3);
}

void RedrawLines(App& app)
{
    PlayField& field = *app.MainWindow->PlayField;
    const GameState& s = app.State;
    const int n = s.GridSize;
    const int sp = s.DotSpacing;
    // Every set line is about to be black, so no green one is left to remember.
    app.History.Newest.reset();
    for (int c = 1; c <= n - 1; ++c)
        for (int r = 1; r <= n; ++r)
            if (s.HorizontalLines(c, r))
                field.Line(static_cast<float>(c * sp), static_cast<float>(r * sp), static_cast<float>((c + 1) * sp),
                           static_cast<float>(r * sp), ColourBlack);
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n - 1; ++r)
            if (s.VerticalLines(c, r))
                field.Line(static_cast<float>(c * sp), static_cast<float>(r * sp), static_cast<float>(c * sp),
                           static_cast<float>((r + 1) * sp), ColourBlack);
}

void EnablePlayField(App& app)
{
    PlayField& field = *app.MainWindow->PlayField;
    field.SetInputEnabled(true);
    field.SetPointer(PointerPen);
    UpdateTurnAids(app);
    field.Refresh();
}

void DisablePlayField(App& app, int pointerCode)
{
    PlayField& field = *app.MainWindow->PlayField;
    field.SetInputEnabled(false);
    field.SetPointer(pointerCode);
    RefreshMainWindow(app);
}

void DrawNewestLine(App& app, float x1, float y1, float x2, float y2)
{
    // The line's flag must still be clear here, because NoteLineDrawn ignores a line whose flag is
    // set. Callers that draw a new line therefore set the flag after this call.
    NoteLineDrawn(app, x1, y1, x2, y2);
    app.MainWindow->PlayField->Line(x1, y1, x2, y2, ColourGreen);
    app.History.Newest = NewestMark{x1, y1, x2, y2};
    ClearHint(app);
}

void FillBox(App& app, int c, int r)
{
    FillBox(app, c, r, app.State.PlayerColors[app.State.CurrentPlayer & 1]);
}

void FillBox(App& app, int c, int r, std::int32_t colour)
{
    PlayField& field = *app.MainWindow->PlayField;
    const int s = app.State.DotSpacing;
    const int w = field.PenWidth();
    // With spacing 46 and pen width 3, box (1, 1) is filled from 50 to 88 both ways, clear of the
    // lines at 46 and 92.
    const float x1 = static_cast<float>(c * s + w + 1), y1 = static_cast<float>(r * s + w + 1);
    const float x2 = static_cast<float>((c + 1) * s - w - 1), y2 = static_cast<float>((r + 1) * s - w - 1);
    field.FilledRect(x1, y1, x2, y2, colour);
    const int owner = app.History.Owners.Get(c, r);
    if (field.Look().Initials && owner >= 0)
        field.Letter(x1, y1, x2, y2, PlayerInitial(PlayerName(app, owner), owner), colour);
}

void RefreshPlayField(App& app)
{
    UpdateTurnAids(app);
    app.MainWindow->PlayField->Refresh();
}

void RefreshMainWindow(App& app)
{
    UpdateTurnAids(app);
    // In Qt, repaint() paints at once instead of queueing, so the window is up to date even if the
    // caller then sleeps without an event loop, as ComputerMove does.
    app.MainWindow->repaint();
}

void UpdateTurnAids(App& app)
{
    UpdateOverlay(app);
    UpdateUndoCommands(app);
    UpdateHintCommand(app);
    UpdateSpokenTexts(app);
}

void RedrawBoard(App& app)
{
    const GameState& s = app.State;
    // Copied first, since DrawDots and RedrawLines both reset it. It is put back at the end.
    const std::optional<NewestMark> newest = app.History.Newest;
    if (!app.Overlay.BoardShown) {
        // Nothing on show yet: only the ground takes the new look.
        app.MainWindow->PlayField->Clear();
    } else {
        DrawDots(app);
        for (int c = 1; c <= s.GridSize - 1; ++c)
            for (int r = 1; r <= s.GridSize - 1; ++r)
                if (s.BoxOwned(c, r) && app.History.Owners.Get(c, r) >= 0)
                    FillBox(app, c, r, s.PlayerColors[static_cast<std::size_t>(app.History.Owners.Get(c, r) & 1)]);
        RedrawLines(app);
        if (newest)
            app.MainWindow->PlayField->Line(newest->X1, newest->Y1, newest->X2, newest->Y2, ColourGreen);
    }
    app.History.Newest = newest;
    RefreshPlayField(app);
}

}  // namespace tessary
