// Each player's rating against the computer's levels, on the levels' own
// scale (Standard 1000), and the text file that keeps them:
//
//   tessary-ratings 1
//   1187.4 96.2 7 Ann
//   1000.0 350.0 0 Bob%20Smith%25
//
// After the format line, one line a name: rating, rating deviation, rated
// games, then the name with '%', blanks and control bytes written as %XX.
// The update is Glicko's for one game against an opponent whose rating is
// known exactly (a level's measured rating): a win against a level above
// you moves you more than a win against one below, and a new name moves
// fast until its deviation shrinks. Reading is outside input: any line that
// does not fit refuses the whole file, so that a damaged file is set aside
// instead of being half believed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessary {

inline constexpr const char* RatingsFileMagic = "tessary-ratings 1";
inline constexpr std::size_t MaxRatingsFileBytes = 1024 * 1024;
inline constexpr std::size_t MaxRatedNames = 10000;
inline constexpr std::size_t MaxRatedNameBytes = 200;

// Where a new name starts: Standard's rating, with a deviation wide enough
// to cover the whole ladder.
inline constexpr double InitialRating = 1000;
inline constexpr double InitialDeviation = 350;
// The deviation never shrinks below this, so that a player who improves
// keeps climbing at a useful pace.
inline constexpr double MinimumDeviation = 60;
// A name is provisional until it has played this many rated games.
inline constexpr int ProvisionalGames = 5;

struct PlayerRating {
    std::string Name;  // UTF-8, as the player typed it
    double Rating = InitialRating;
    double Deviation = InitialDeviation;
    int Games = 0;

    bool Provisional() const { return Games < ProvisionalGames; }
};

// One game against an opponent of a fixed rating; `score` is 1 for a win,
// 0 for a loss, 0.5 for a tie.
PlayerRating RateGame(const PlayerRating& player, double opponentRating, double score);

class PlayerRatings {
public:
    // The name's rating; nothing for a name that has never been rated.
    const PlayerRating* Find(std::string_view name) const;
    // The name's rating after one more game (a new name starts fresh).
    const PlayerRating& Record(std::string_view name, double opponentRating, double score);
    // Every name, in the order first rated.
    const std::vector<PlayerRating>& All() const { return players_; }

    std::string Serialise() const;
    // Nothing for a file that does not fit the format in every line.
    static std::optional<PlayerRatings> Parse(std::string_view text);

private:
    std::vector<PlayerRating> players_;
};

}  // namespace tessary
