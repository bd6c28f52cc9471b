/*
 * Works out the marks drawn over the board: a preview of the line under the pointer, the keyboard
 * cursor's ring and a hint. Pointer, hint and new-game events change the stored overlay state and
 * then call UpdateOverlay, which rebuilds the marks from that and the game state, so a mark whose
 * condition has lapsed disappears.
 */
#include "game/overlay.h"

#include "game/app.h"
#include "game/history.h"
#include "ui/frmmain.h"
#include "ui/playfield.h"

namespace tessary {

namespace {
QLineF LineOnField(const GameState& s, const LineRef& line)
{
    float x1, y1, x2, y2;
    LineEnds(s, line, x1, y1, x2, y2);
    return {x1, y1, x2, y2};
}

bool IsFreeLine(const GameState& s, const LineRef& line)
{
    // The board test comes first, so LineFlag is not asked about a line outside the board.
    return IsOnBoard(s, line) && !LineFlag(s, line);
}
}  // namespace

bool IsPersonsTurn(const App& app)
{
    const GameState& s = app.State;
    if (!app.MainWindow || !app.MainWindow->PlayField->InputEnabled())
        return false;
    // Against the computer, player 1 is the computer.
    return !(s.PlayMode == VsComputer && s.CurrentPlayer == 1);
}

bool IsLocalPersonsTurn(const App& app)
{
    return app.History.LocalGame && IsPersonsTurn(app);
}

void ShowHint(App& app, const LineRef& line)
{
    app.Overlay.Hint = IsFreeLine(app.State, line) ? std::optional<LineRef>(line) : std::nullopt;
    UpdateOverlay(app);
}

void ClearHint(App& app)
{
    app.Overlay.Hint.reset();
    UpdateOverlay(app);
}

void PointerMovedOver(App& app, float x, float y)
{
    app.Overlay.Pointer = DotPoint{x, y};
    UpdateOverlay(app);
}

void PointerLeftField(App& app)
{
    app.Overlay.Pointer.reset();
    UpdateOverlay(app);
}

std::optional<LineRef> CursorLine(const App& app)
{
    const int n = app.State.GridSize;
    return PointedLine(n, ClampToBoard(n, app.Overlay.Cursor), app.Overlay.Heading);
}

// Needs the main window to exist, unlike UpdateOverlay, which returns without one.
void PrepareOverlayForNewGame(App& app)
{
    app.Overlay.Cursor = Dot{1, 1};
    app.Overlay.Heading = Direction::Right;
    app.Overlay.Hint.reset();
    app.Overlay.BoardShown = true;
    app.MainWindow->PlayField->setFocus(Qt::OtherFocusReason);
    UpdateOverlay(app);
}

void UpdateOverlay(App& app)
{
    if (!app.MainWindow)
        return;
    PlayField& field = *app.MainWindow->PlayField;
    const GameState& s = app.State;
    OverlayState& o = app.Overlay;
    // The options can change the board size while a finished game stays
    // on show: keep the cursor on the board the state describes.
    o.Cursor = ClampToBoard(s.GridSize, o.Cursor);

    OverlayMarks marks;
    if (o.BoardShown && IsPersonsTurn(app)) {
        if (o.Pointer) {
            const std::optional<PressResolution> press = ResolvePress(s, o.Pointer->X, o.Pointer->Y);
            if (press && !LineFlag(s, press->Line))
                marks.Preview = LineOnField(s, press->Line);
        }
        // Dots lie DotSpacing apart: with a spacing of 20, column 3 and row 2 put the ring at (60,
        // 40).
        const int sp = s.DotSpacing;
        marks.Ring = QPointF(o.Cursor.C * sp, o.Cursor.R * sp);
    }
    // A hint does not depend on whose turn it is. Once its line is drawn it stays stored but is no
    // longer shown.
    if (o.Hint && IsFreeLine(s, *o.Hint))
        marks.Hint = LineOnField(s, *o.Hint);
    field.SetOverlay(marks);

    const QString description =
        o.BoardShown ? QString::fromStdString(CursorDescription(s, o.Cursor)) : QString();
    // This runs on pointer moves too, so an unchanged description is not set again.
    if (field.accessibleDescription() != description)
        field.setAccessibleDescription(description);
}

}  // namespace tessary
