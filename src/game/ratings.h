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
class PlayerRatings;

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

// The name a rating is kept under for what was typed at the name prompt:
// the typed name when it has a rating, else the rated name it matches in
// any spelling of case ("ann" for "Ann"; the one with the most games when
// several match), else the typed name.
QString RatedName(const PlayerRatings& ratings, const QString& typed);

// The rated name an online account (its bare address) carries: the one it
// was linked to when first seen, else the rated name matching the
// account's name part in any spelling, which it is then linked to. Empty
// when the account has no rating yet.
QString AccountRatedName(App& app, const QString& bareAddress);

// "Rating 1187 (+37)", ", provisional" while the name has played fewer
// rated games than it takes.
QString RatingText(const PlayerRating& rating, double change, bool showChange);

}  // namespace tessary
