// The players' ratings as the game keeps them: a file of their own beside
// the settings (never scores.rec), read at start-up, updated at the end of
// every finished game against the computer, and shown at the right of the
// status bar and in Game > Computer > Ratings.
#pragma once

#include <QString>

namespace tessary {
struct App;
struct PlayerRating;

// ~/.config/Tessary/ratings.txt: beside the file QSettings keeps.
QString RatingsFilePath();

// Reads the ratings file into app.Ratings. A damaged or unreadable file is
// renamed aside ("ratings.txt.damaged-YYYYMMDD-HHMMSS") with a message
// box, and the game goes on with no ratings.
void LoadPlayerRatings(App& app);

// At the end of a finished vs-computer game from the empty board: the
// person's result against the level played updates their rating, which is
// saved (a temporary file renamed over the old one, under a lock file, as
// two copies of the game may run) and shown.
void RateFinishedGame(App& app);

// The status bar's rating for the person at the start of a vs-computer
// game ("Rating 1000, provisional"); hidden in other games.
void ShowRatingForGame(App& app);
void HideRating(App& app);

// "Rating 1187 (+37)", ", provisional" while the name has played fewer
// rated games than it takes.
QString RatingText(const PlayerRating& rating, double change, bool showChange);

}  // namespace tessary
