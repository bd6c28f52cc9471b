/*
 * Takes a game from New to its end or abort, switching the menu commands, the board, the history
 * and the records in a fixed order. NewGame clears what the last game left behind and starts a
 * local or a network game by the play mode. A local game asks for its names before it enables the
 * board, so a missing name leaves through AbortGame. EndLocalGame rates the game, has
 * AnnounceWinner show and record the result, and then reloads the records.
 */
#include "game/lifecycle.h"

#include <QCoreApplication>
#include <QAction>
#include <QLabel>

#include "ai/expert.h"
#include "game/app.h"
#include "game/computer.h"
#include "game/connection.h"
#include "game/drawing.h"
#include "game/gamelog.h"
#include "game/history.h"
#include "game/levels.h"
#include "game/moves.h"
#include "game/netgame.h"
#include "game/options.h"
#include "game/overlay.h"
#include "game/ratings.h"
#include "game/records.h"
#include "ui/frmmain.h"
#include "ui/playfield.h"

namespace tessary {

void SetNewEnabled(App& app, bool enabled)
{
    app.MainWindow->mnuGameNew->setEnabled(enabled);
    app.MainWindow->tbNew->setEnabled(enabled);
}

void SetOptionsCommandEnabled(App& app, bool enabled)
{
    app.MainWindow->mnuGameOptions->setEnabled(enabled);
    app.MainWindow->tbOptions->setEnabled(enabled);
}

void PromptPlayerName(App& app, int player)
{
    const std::optional<QString> name = app.Sys.PromptName(OptionsDialogWindow(app), player);
    // No value from the prompt leaves the stored name as it was. The mask keeps the index at 0 or
    // 1.
    if (name)
        app.State.EnteredNames[static_cast<std::size_t>(player & 1)] = name->toStdString();
}

void NewGame(App& app)
{
    EndHistory(app);
    ClearHint(app);
    DisableSizeAndModeChoices(app);
    HideRating(app);
    switch (app.State.PlayMode) {
    case SharedMouse:
        StartLocalGame(app);
        break;
    case VsComputer:
        app.Sys.Reseed();
        StartLocalGame(app);
        break;
    case Internet:
        StartNetGame(app);
        break;
    default:
        break;
    }
}

void StartLocalGame(App& app)
{
    GameState& s = app.State;
    ClearBoard(s);
    ResetScore(app, 0);
    ResetScore(app, 1);
    // Both names are emptied first because PromptPlayerName writes nothing when it gets no name; a
    // name from the last game would otherwise pass the tests for empty below.
    s.EnteredNames[0].clear();
    s.EnteredNames[1].clear();

    PromptPlayerName(app, 0);
    if (s.EnteredNames[0].empty()) {
        AbortGame(app, QString());
        return;
    }
    app.MainWindow->PlayerNames[0]->setText(QString::fromStdString(s.EnteredNames[0]));

    if (s.PlayMode == VsComputer) {
        // The level is fixed for the whole game once the person is known.
        app.GameLevel = LevelForGame(app, PlayerName(app, 0));
        app.LevelMind.reset();
        app.MainWindow->PlayerNames[1]->setText(ComputerName(app));
        ShowRatingForGame(app);
    } else {
        HideRating(app);
        PromptPlayerName(app, 1);
        if (s.EnteredNames[1].empty()) {
            AbortGame(app, QString());
            return;
        }
        app.MainWindow->PlayerNames[1]->setText(QString::fromStdString(s.EnteredNames[1]));
    }

    StartFirstTurn(app);
    if (s.PlayMode == VsComputer && app.MatchStrength)
        SetStatus(app, MatchedGameStartText(app));
    LoadHallOfRecords(app);
    s.PlayerColors[0] = ColourRed;
    s.PlayerColors[1] = ColourBlue;
    app.MainWindow->mnuGameAbort->setEnabled(true);
    SetNewEnabled(app, false);
    StartHistory(app, true);
    StartGameLog(app);
    DrawDots(app);
    PrepareOverlayForNewGame(app);
    EnablePlayField(app);
}

void EndLocalGame(App& app)
{
    const GameState& s = app.State;
    // A finished game is recorded and cannot be taken back.
    EndHistory(app);
    KeepFinishedGame(app);
    ClearHint(app);
    SetOptionsCommandEnabled(app, true);
    app.MainWindow->mnuGameAbort->setEnabled(false);
    SetStatus(app, QCoreApplication::translate("Lifecycle", "Game Over"));
    DisablePlayField(app, PointerNoDrop);
    SetNewEnabled(app, true);
    // The new rating stands in the status bar while the winner's box is
    // read; a trouble with its file is told after that box.
    const std::vector<RatingNotice> notices = RateFinishedGame(app);
    // The two numbers are the wins to record for players 0 and 1: 1, 0 credits the first player,
    // 0, 1 the second.
    if (s.Scores[0] > s.Scores[1])
        AnnounceWinner(app, 0, 1, 0, QStringLiteral("scream.wav"));
    else
        AnnounceWinner(app, 1, 0, 1, QStringLiteral("cackle.wav"));
    TellRatingNotices(app, notices);
    // Loaded last, because AnnounceWinner has just recorded this result.
    LoadHallOfRecords(app);
}

void AnnounceWinner(App& app, int winner, int wins0, int wins1, const QString& cue)
{
    app.Sys.MessageBox(app.MainWindow.get(), QCoreApplication::translate("Lifecycle", "%1 is the winner!").arg(PlayerName(app, winner)),
                       QCoreApplication::translate("Lifecycle", "Game Over"), BoxIcon::None);
    RecordResult(app, PlayerName(app, 0), wins0, PlayerName(app, 1), wins1);
    RefreshMainWindow(app);
    // The cues tell a person's win from the computer's, so two people sharing the mouse hear
    // neither.
    if (app.State.SoundOn && app.State.PlayMode == VsComputer)
        app.Sys.PlaySoundCue(cue);
}

void AbortGame(App& app, const QString& text)
{
    GameState& s = app.State;
    EndHistory(app);
    ClearHint(app);
    app.MainWindow->mnuGameAbort->setEnabled(false);
    SetStatus(app, QCoreApplication::translate("Lifecycle", "Game Aborted"));
    DisablePlayField(app, PointerNoDrop);
    PlayCue(app, QStringLiteral("abort.wav"));
    // A local game has no peer to stop or tell, so it ends here and the text is not read.
    if (s.PlayMode != Internet) {
        SetNewEnabled(app, true);
        return;
    }
    StopNetGame(app);
    // On this path the host alone gets New back; the guest's command keeps the state it had.
    // Either side sends ABORT just for its own user's abort, when the text is empty. A filled text
    // came from the peer, and answering it would send the abort back to where it began.
    if (s.IsHost) {
        SetNewEnabled(app, true);
        if (text.isEmpty())
            SendToPeer(app, QStringLiteral("ABORT:") + PlayerName(app, 1));
    } else if (text.isEmpty()) {
        SendToPeer(app, QStringLiteral("ABORT:") + PlayerName(app, 0));
    }
}

}  // namespace tessary
