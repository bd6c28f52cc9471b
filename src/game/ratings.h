// The players' ratings as the game keeps them: a file of their own beside
// the settings (never scores.rec), read at start-up, updated at the end of
// every finished game against the computer, and shown at the right of the
// status bar and in Game > Computer > Ratings.
#pragma once

#include <vector>

#include <QString>

#include "game/platform.h"

namespace tessary {
struct App;
struct PlayerRating;

// ~/.config/Tessary/ratings.txt: beside the file QSettings keeps.
QString RatingsFilePath();

// Reads the ratings file into app.Ratings. A damaged or unreadable file is
// renamed aside ("ratings.txt.damaged-YYYYMMDD-HHMMSS") with a message
// box, and the game goes on with no ratings.
void LoadPlayerRatings(App& app);

// A message about the ratings file that waits for the winner's box.
struct RatingNotice {
    QString Text;
    BoxIcon Icon = BoxIcon::None;
};

// At the end of a finished vs-computer game from the empty board: the
// person's result against the level played updates their rating, which is
// saved (a temporary file renamed over the old one, under a lock file, as
// two copies of the game may run) and shown at once, so that it stands in
// the status bar while the winner's box is read. What went wrong with the
// file comes back, to be told after that box (TellRatingNotices).
std::vector<RatingNotice> RateFinishedGame(App& app);
void TellRatingNotices(App& app, const std::vector<RatingNotice>& notices);

// The status bar's rating for the person at the start of a vs-computer
// game ("Rating 1000, provisional"); hidden in other games.
void ShowRatingForGame(App& app);
void HideRating(App& app);

// "Rating 1187 (+37)", ", provisional" while the name has played fewer
// rated games than it takes.
QString RatingText(const PlayerRating& rating, double change, bool showChange);

}  // namespace tessary
