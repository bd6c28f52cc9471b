/*
 * Logs the lines of the running game in drawing order with the player who drew each, and turns
 * that log into a game record and a file. StartGameLog begins it, DrawNewestLine feeds it through
 * NoteLineDrawn, and KeepFinishedGame stores the completed game. After an Undo the log may hold
 * more lines than the board, so the board's own line count decides how much of it is valid.
 */
#include "game/gamelog.h"

#include <cmath>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStandardPaths>

#include "ai/ladder.h"
#include "game/app.h"
#include "game/moves.h"
#include "game/lobbytabs.h"
#include "game/settings.h"
#include "ui/frmmain.h"

namespace tessary {

namespace {
const QString KeepKey = QStringLiteral("Games/KeepFinished");

const char* ModeWord(int mode)
{
    switch (mode) {
    case SharedMouse:
        return "shared";
    case Internet:
        return "network";
    case VsComputer:
        return "computer";
    default:
        return "";
    }
}
}  // namespace

void StartGameLog(App& app, const std::vector<LineRef>& given)
{
    app.Log.Started = true;
    app.Log.Lines = given;
    // Lines on the board from the start belong to neither player, so their drawer is -1.
    app.Log.Drawers.assign(given.size(), -1);
    app.Log.Given = static_cast<int>(given.size());
    app.Log.StartedAt = QDateTime::currentDateTime();
    OnlineBoardStarted(app);
    UpdateGameFileCommands(app);
}

void NoteLineDrawn(App& app, float x1, float y1, float x2, float y2)
{
    const GameState& s = app.State;
    if (s.DotSpacing <= 0)
        return;
    // The line between the two dots, by its top or left dot.
    const float sp = s.DotSpacing;
    // With spacing 46, a line from (92, 46) to (138, 46) has equal y values, so it is horizontal
    // at column 2, row 1. Taking the smaller coordinate makes the direction of drawing irrelevant.
    const LineRef line{std::lround(y1) == std::lround(y2), static_cast<int>(std::lround(std::min(x1, x2) / sp)),
                       static_cast<int>(std::lround(std::min(y1, y2) / sp))};
    // Undo and Redo redraw the newest line of a position already on the
    // board: that is no new line.
    if (!IsOnBoard(s, line) || LineFlag(s, line))
        return;
    // After an Undo the log runs past the board: the new line replaces
    // whatever Redo could have brought back.
    const auto drawn = static_cast<std::size_t>(DrawnLineCount(s));
    // The new line's flag is not set yet, so it is not in the count. With ten lines logged and two
    // undone, the log is cut to eight and the new line becomes the ninth.
    if (app.Log.Lines.size() > drawn)
        app.Log.Lines.resize(drawn);
    // Keeps Drawers parallel to Lines, cutting it along with them or filling gaps with -1.
    app.Log.Drawers.resize(app.Log.Lines.size(), -1);
    app.Log.Lines.push_back(line);
    app.Log.Drawers.push_back(s.CurrentPlayer & 1);
    OnlineLineDrawn(app, line, s.CurrentPlayer & 1);
}

std::optional<GameRecord> CurrentGameRecord(const App& app)
{
    if (!app.Log.Started)
        return std::nullopt;
    const GameState& s = app.State;
    GameRecord g;
    g.GridSize = s.GridSize;
    g.Mode = ModeWord(s.PlayMode);
    if (s.PlayMode == VsComputer)
        g.Level = std::string(InfoOf(app.GameLevel).Key);
    g.Names = {PlayerName(app, 0).toStdString(), PlayerName(app, 1).toStdString()};
    g.Started = app.Log.StartedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    g.Given = app.Log.Given;
    g.Lines = app.Log.Lines;
    // Undone lines stay out of the record. The minimum matters because resize would otherwise pad
    // a short log with made-up lines.
    g.Lines.resize(std::min(g.Lines.size(), static_cast<std::size_t>(DrawnLineCount(s))));
    g.Given = std::min(g.Given, static_cast<int>(g.Lines.size()));
    return g;
}

QString KeptGamesDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/tessary/games");
}

QString KeptGameFileName(const QString& dir, const GameRecord& game, const QDateTime& started)
{
    const QString base = started.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss_"))
        + QString::fromStdString(FileNamePart(game.Names[0])) + QStringLiteral("_vs_")
        + QString::fromStdString(FileNamePart(game.Names[1]));
    const QString extension = QString::fromLatin1(GameFileExtension);
    QString name = base + extension;
    // A name already in use gets -2, then -3 and so on, with -999 as the last one tried.
    for (int n = 2; QFile::exists(dir + QLatin1Char('/') + name) && n < 1000; ++n)
        name = base + QStringLiteral("-%1").arg(n) + extension;
    return name;
}

void KeepFinishedGame(App& app)
{
    std::optional<GameRecord> game = CurrentGameRecord(app);
    // Only a board with every line drawn is a true end.
    if (!game || app.State.LinesLeft > 0 || static_cast<int>(game->Lines.size()) != LineCount(app.State))
        return;
    // Set before the setting is checked, so the finished game can be reviewed even when no file is
    // kept.
    app.Log.Finished = game;
    UpdateGameFileCommands(app);
    if (!KeepGamesEnabled())
        return;
    const QString dir = KeptGamesDirectory();
    // Not being able to keep a game must not disturb the one just played.
    if (!QDir().mkpath(dir))
        return;
    const QString path = dir + QLatin1Char('/') + KeptGameFileName(dir, *game, app.Log.StartedAt);
    SaveGameFile(QFile::encodeName(path).toStdString(), WriteGameFile(*game));
}

bool KeepGamesEnabled()
{
    // Games are kept unless the player has turned this off, as a missing key reads as true.
    return Settings().value(KeepKey, true).toBool();
}

void SetKeepGames(App& app, bool keep)
{
    QSettings settings = Settings();
    settings.setValue(KeepKey, keep);
    app.MainWindow->mnuGameKeep->setChecked(keep);
}

void LoadKeepGames(App& app)
{
    app.MainWindow->mnuGameKeep->setChecked(KeepGamesEnabled());
    UpdateGameFileCommands(app);
}

void UpdateGameFileCommands(App& app)
{
    if (!app.MainWindow)
        return;
    // StartGameLog leaves Finished alone, so the last completed game stays open to review while
    // the next is played. Saving needs only a started game.
    app.MainWindow->mnuGameReview->setEnabled(app.Log.Finished.has_value());
    app.MainWindow->mnuGameSaveAs->setEnabled(app.Log.Started);
}

}  // namespace tessary
