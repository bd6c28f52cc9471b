/*
 * Keeps the computer's level and the match switch in step in three places: the App fields, the
 * menu's check marks and the settings file. A setter changes the field first, redraws the marks
 * from it and then writes the setting, so the marks follow the field and not the click.
 * LevelForGame reads the same fields when a game asks for its level, and the two text functions
 * word a level for the menu and the status line.
 */
#include "game/levels.h"

#include <QAction>

#include "ai/ladder.h"
#include "game/app.h"
#include "game/moves.h"
#include "game/ratings.h"
#include "game/settings.h"
#include "ui/frmmain.h"

namespace tessary {

namespace {
const QString LevelKey = QStringLiteral("Computer/Level");
const QString MatchKey = QStringLiteral("Computer/MatchMyStrength");

void ShowLevel(App& app)
{
    const std::span<const LevelInfo> levels = Levels();
    frmMain& w = *app.MainWindow;
    // Menu entries and levels are paired by position, so both must keep the same order; the loop
    // ends with the shorter of the two.
    for (std::size_t i = 0; i < levels.size() && i < w.mnuGameComputerLevels.size(); ++i)
        w.mnuGameComputerLevels[i]->setChecked(levels[i].Level == app.Level);
    w.mnuGameComputerMatch->setChecked(app.MatchStrength);
}

// The saved word: a level's key, or the words earlier versions saved.
ComputerLevel SavedLevel(const QString& saved)
{
    if (const std::optional<ComputerLevel> level = LevelByKey(saved.toStdString()))
        return *level;
    // Anything else (a hand-edited file) means Standard.
    return saved == QLatin1String("Expert") ? ComputerLevel::Expert : ComputerLevel::Standard;
}
}  // namespace

void LoadComputerLevel(App& app)
{
    const QSettings settings = Settings();
    app.Level = SavedLevel(settings.value(LevelKey).toString());
    // Just the exact word that SetMatchStrength writes turns the switch on; a missing setting
    // reads as off.
    app.MatchStrength = settings.value(MatchKey).toString() == QLatin1String("true");
    ShowLevel(app);
}

void SetComputerLevel(App& app, ComputerLevel level)
{
    app.Level = level;
    ShowLevel(app);
    QSettings settings = Settings();
    settings.setValue(LevelKey, QString::fromUtf8(InfoOf(level).Key.data(), InfoOf(level).Key.size()));
}

void SetMatchStrength(App& app, bool on)
{
    app.MatchStrength = on;
    ShowLevel(app);
    QSettings settings = Settings();
    settings.setValue(MatchKey, on ? QStringLiteral("true") : QStringLiteral("false"));
}

ComputerLevel LevelForGame(const App& app, const QString& playerName)
{
    if (!app.MatchStrength)
        return app.Level;
    const PlayerRating* rated = app.Ratings.Find(RatedName(app.Ratings, playerName).toStdString());
    return NearestLevel(rated ? rated->Rating : InitialRating);
}

QString MatchedGameStartText(const App& app)
{
    return PlayerName(app, 0) + QStringLiteral("'s Turn, against ") + LevelMenuText(InfoOf(app.GameLevel));
}

QString LevelMenuText(const LevelInfo& info)
{
    return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(info.Title.data(), info.Title.size())).arg(info.Rating);
}

}  // namespace tessary
