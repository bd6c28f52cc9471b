#include "game/review.h"

#include <QCoreApplication>
#include <QAction>
#include <QFile>
#include <QLabel>

#include "game/app.h"
#include "game/computer.h"
#include "game/drawing.h"
#include "game/gamelog.h"
#include "game/hint.h"
#include "game/history.h"
#include "game/lifecycle.h"
#include "game/moves.h"
#include "game/options.h"
#include "game/overlay.h"
#include "game/records.h"
#include "ui/frmmain.h"
#include "ui/frmreview.h"
#include "ui/playfield.h"

namespace tessary {

void ShowReview(App& app, const GameRecord& game)
{
    if (!app.Review)
        app.Review = std::make_unique<frmReview>(app);
    app.Review->LoadGame(game);
    app.Review->show();
    app.Review->raise();
    app.Review->activateWindow();
}

void ReviewFinishedGame(App& app)
{
    if (app.Log.Finished)
        ShowReview(app, *app.Log.Finished);
}

bool OpenGameFile(App& app, const QString& path)
{
    const GameFileResult file = LoadGameFile(QFile::encodeName(path).toStdString());
    if (!file.Game) {
        app.Sys.MessageBox(app.MainWindow.get(),
                           QCoreApplication::translate("Review", "The game file cannot be opened:\n%1\n%2")
                               .arg(path, QString::fromStdString(file.Error.Text())),
                           QStringLiteral("Tessary"), BoxIcon::Critical);
        return false;
    }
    ShowReview(app, *file.Game);
    return true;
}

bool SaveGameTo(App& app, const QString& path)
{
    const std::optional<GameRecord> game = CurrentGameRecord(app);
    if (!game)
        return false;
    if (!SaveGameFile(QFile::encodeName(path).toStdString(), WriteGameFile(*game))) {
        app.Sys.MessageBox(app.MainWindow.get(), QCoreApplication::translate("Review", "The game could not be saved as:\n%1").arg(path),
                           QStringLiteral("Tessary"), BoxIcon::Critical);
        return false;
    }
    return true;
}

bool CanPlayOn(const App& app)
{
    return app.MainWindow && !app.MainWindow->mnuGameAbort->isEnabled() && !app.State.PeerConnected;
}

namespace {
// Draws the given lines as the game drew them: each box to the player who
// closed it, the turn passing after a line that closed none. The board
// picture is drawn afterwards in one go.
void ReplayGivenLines(App& app, const std::vector<LineRef>& lines)
{
    GameState& s = app.State;
    for (const LineRef& line : lines) {
        const int mover = s.CurrentPlayer & 1;
        LineFlag(s, line) = True;
        --s.LinesLeft;
        bool closed = false;
        ForEachNewlyCompletedBox(s, [&](int c, int r) {
            s.BoxOwned(c, r) = True;
            app.History.Owners.Set(c, r, mover);
            ++s.Scores[static_cast<std::size_t>(mover)];
            closed = true;
        });
        if (!closed)
            s.CurrentPlayer = mover == 0 ? 1 : 0;
    }
}
}  // namespace

bool PlayOnFrom(App& app, const GameRecord& game, std::size_t count, PlayOnMode mode)
{
    const int choice = GridSizeChoice(game.GridSize);
    if (!CanPlayOn(app) || choice < 0 || count >= static_cast<std::size_t>(2 * game.GridSize * (game.GridSize - 1))
        || count > game.Lines.size())
        return false;
    GameState& s = app.State;
    SetGridSize(s, choice);
    s.PlayMode = mode == PlayOnMode::VsComputer ? VsComputer : SharedMouse;
    EndHistory(app);
    ClearHint(app);
    DisableSizeAndModeChoices(app);
    if (s.PlayMode == VsComputer)
        app.Sys.Reseed();

    // Names as for New; a closed prompt aborts like New's.
    StartLocalGame(app);
    if (!app.MainWindow->mnuGameAbort->isEnabled())
        return false;

    const std::vector<LineRef> given(game.Lines.begin(), game.Lines.begin() + static_cast<std::ptrdiff_t>(count));
    ReplayGivenLines(app, given);
    StartGameLog(app, given);
    for (std::size_t k = 0; k < 2; ++k)
        app.MainWindow->PlayerScores[k]->setText(QString::number(s.Scores[k]));
    // The position's picture: dots, box fills, black lines, the newest line
    // green, as the game drew it.
    DrawDots(app);
    for (int c = 1; c <= s.GridSize - 1; ++c)
        for (int r = 1; r <= s.GridSize - 1; ++r)
            if (s.BoxOwned(c, r))
                FillBox(app, c, r, s.PlayerColors[static_cast<std::size_t>(app.History.Owners.Get(c, r) & 1)]);
    RedrawLines(app);
    if (!given.empty()) {
        float x1, y1, x2, y2;
        LineEnds(s, given.back(), x1, y1, x2, y2);
        app.MainWindow->PlayField->Line(x1, y1, x2, y2, ColourGreen);
        app.History.Newest = NewestMark{x1, y1, x2, y2};
    }
    SetStatus(app, QCoreApplication::translate("Moves", "%1's Turn").arg(PlayerName(app, s.CurrentPlayer)));
    EnablePlayField(app);
    // The computer may be the one to move in the chosen position.
    while (s.CurrentPlayer == 1 && s.PlayMode == VsComputer && s.LinesLeft > 0)
        if (!ComputerMove(app))
            break;
    if (s.LinesLeft == 0)
        EndLocalGame(app);
    return true;
}

}  // namespace tessary
