#include "game/spoken.h"

#include <cmath>

#include <QCoreApplication>
#include <QLabel>

#include "game/app.h"
#include "game/moves.h"
#include "game/overlay.h"
#include "ui/frmmain.h"
#include "ui/playfield.h"

namespace tessary {

namespace {
// The newest line's mark back to the line, as the game log reads it.
std::optional<LineRef> NewestLine(const App& app)
{
    const GameState& s = app.State;
    const std::optional<NewestMark>& m = app.History.Newest;
    if (!m || s.DotSpacing <= 0)
        return std::nullopt;
    const float sp = s.DotSpacing;
    const LineRef line{std::lround(m->Y1) == std::lround(m->Y2), static_cast<int>(std::lround(std::min(m->X1, m->X2) / sp)),
                       static_cast<int>(std::lround(std::min(m->Y1, m->Y2) / sp))};
    return IsOnBoard(s, line) ? std::optional<LineRef>(line) : std::nullopt;
}
}  // namespace

SpokenBoard SpokenMainBoard(const App& app)
{
    SpokenBoard board;
    if (!app.MainWindow || !app.Overlay.BoardShown)
        return board;
    const GameState& s = app.State;
    board.Position.State = s;
    for (int c = 1; c <= s.GridSize - 1; ++c)
        for (int r = 1; r <= s.GridSize - 1; ++r)
            board.Position.Owners[static_cast<std::size_t>((c - 1) * (MaxGridSize - 1) + (r - 1))] =
                static_cast<std::int8_t>(s.BoxOwned(c, r) ? app.History.Owners.Get(c, r) : -1);
    board.Position.Newest = NewestLine(app);
    for (int k = 0; k < 2; ++k)
        board.Names[static_cast<std::size_t>(k)] = PlayerName(app, k);
    const std::size_t drawn = std::min(app.Log.Lines.size(), app.Log.Drawers.size());
    for (std::size_t k = 0; k < drawn; ++k)
        if (app.Log.Drawers[k] >= 0)
            board.Drawers.emplace_back(app.Log.Lines[k], app.Log.Drawers[k]);
    board.Focus = CursorLine(app);
    board.Drawable = IsPersonsTurn(app);
    return board;
}

void ConnectSpokenBoard(App& app)
{
    const App* owner = &app;
    app.MainWindow->PlayField->SetSpokenSource([owner] { return SpokenMainBoard(*owner); });
}

QString SpokenScore(const App& app, int player)
{
    const int boxes = app.State.Scores[static_cast<std::size_t>(player & 1)];
    // English's own plural forms come from tessary_en.ts, installed with
    // the translators before any window.
    const QString count = QCoreApplication::translate("Spoken", "%n box(es)", nullptr, boxes);
    return QCoreApplication::translate("Spoken", "%1, %2").arg(PlayerName(app, player), count);
}

void UpdateSpokenTexts(App& app)
{
    if (!app.MainWindow)
        return;
    frmMain& window = *app.MainWindow;
    for (int k = 0; k < 2; ++k) {
        // The labels' names say what they are; their texts go in the
        // description, which is what a screen reader can read of a label.
        QLabel* name = window.PlayerNames[static_cast<std::size_t>(k)];
        if (name->accessibleDescription() != name->text())
            name->setAccessibleDescription(name->text());
        QLabel* label = window.PlayerScores[static_cast<std::size_t>(k)];
        const QString text = SpokenScore(app, k);
        // Setting it tells assistive technology; an unchanged text is no news.
        if (label->accessibleDescription() != text)
            label->setAccessibleDescription(text);
    }
    NotifyBoardChanged(window.PlayField);
}

}  // namespace tessary
