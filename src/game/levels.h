// The computer's level: Game > Computer lists every level of the ladder,
// weakest first, chosen while no game runs and remembered between runs;
// Match My Strength plays each game at the level nearest the player's
// rating instead.
#pragma once

#include <QString>

#include "ai/level.h"

namespace tessary {
struct App;
struct LevelInfo;

// The level saved by an earlier run (Standard the first time) and the
// Match My Strength switch, shown checked in the menu.
void LoadComputerLevel(App& app);

// Takes the level for the next vs-computer game and saves it.
void SetComputerLevel(App& app, ComputerLevel level);

// Turns Match My Strength on or off and saves it.
void SetMatchStrength(App& app, bool on);

// The level the next vs-computer game of `playerName` is played at: the
// menu's level, or with Match My Strength the one nearest the name's
// rating (a name never rated starts at the level nearest the rating every
// name starts with, Standard's).
ComputerLevel LevelForGame(const App& app, const QString& playerName);

// The menu's text for a level, without an access key: "Careful (1200)".
QString LevelMenuText(const LevelInfo& info);

// The status line at the start of a game whose level Match My Strength
// chose: "Ann's Turn, against Standard (1000)". The board names the level's
// player, and Standard's is "Computer", as the records have always had it.
QString MatchedGameStartText(const App& app);

}  // namespace tessary
