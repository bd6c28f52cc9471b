// The lobby's own elements, judged without a socket: open challenges and
// games in progress as the players' presences in the room carry them, the
// messages that take a challenge and watch a game, and the watched game as
// a watcher keeps it. Version 1 of the protocol; every element is in the
// namespace of online_text.h. Everything read here came from the network:
// every function takes any text, and what it takes is within the limits.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board.h"

namespace tessary {

// The version a player's presence carries (v='1'); a program that speaks
// more says a higher number and still reads and writes these elements.
inline constexpr int LobbyProtocolVersion = 1;
// Names on a watched board and in the games list.
inline constexpr std::size_t MaxLobbyNameBytes = 64;
// The game so far: a full 12 x 12 board in our notation is about 2 KiB.
inline constexpr std::size_t MaxBoardTextBytes = 4096;
inline constexpr int MaxWatchersPerGame = 8;
inline constexpr int MaxWatchRequestsPerMinute = 10;
// A take unanswered this long has failed.
inline constexpr int ChallengeTakeTimeoutMs = 15000;
// The lobby forgets nobody below this many occupants.
inline constexpr std::size_t MaxLobbyPlayers = 1000;

enum class LobbyKind { Take, Start, Watch, Unwatch, Watchers, Board, Line, Refused, Ended };

struct LobbyElement {
    LobbyKind Kind = LobbyKind::Take;
    std::string Id;
    bool Allow = true;                 // Watchers: whether this player lets anyone watch
    int GridSize = 0;                  // Board
    std::array<std::string, 2> Names;  // Board: host, joiner
    int First = 0;                     // Board: who drew the first line (0 host, 1 joiner)
    std::vector<LineRef> Lines;        // Board: the game so far; Line: the one line
    int Number = 0;                    // Line: its place in the game, from 1
};

// An attribute's value by name, empty when absent.
using AttributeOf = std::function<std::string_view(std::string_view)>;

// One child element of a message; nothing when it is not one of ours, is
// malformed or over a limit. Lines are checked only as text here: whether
// they fit the board is the watcher's to judge.
std::optional<LobbyElement> ReadLobbyElement(std::string_view name, std::string_view xmlns,
                                             const AttributeOf& attribute, std::string_view text);
std::string_view LobbyElementName(LobbyKind kind);

// What a player's presence in the room says beyond its state and rating.
struct ChallengeInfo {
    std::string Id;
    int GridSize = 0;
    bool Rated = false;
};
struct GameInfo {
    std::string Id;
    int GridSize = 0;
    std::array<std::string, 2> Names;  // host, joiner
    std::array<int, 2> Scores{};
    bool Watchable = true;
};
// <challenge id size rated/> and <playing id size host joiner score watchers/>.
std::optional<ChallengeInfo> ReadChallenge(const AttributeOf& attribute);
std::optional<GameInfo> ReadGameInfo(const AttributeOf& attribute);
// "1" to "999".
std::optional<int> ReadProtocolVersion(std::string_view text);

// "h 1 1;v 2 3": lines in the engine's notation, ";" between them.
std::string LineListText(const std::vector<LineRef>& lines);
std::optional<std::vector<LineRef>> ReadLineList(std::string_view text);
// "3-2": two box counts of at most three digits.
std::optional<std::array<int, 2>> ReadScoreText(std::string_view text);
std::string ScoreText(const std::array<int, 2>& scores);
// 1 to MaxLobbyNameBytes of well-formed UTF-8 with no control character.
bool IsValidLobbyName(std::string_view name);
// A name cut to fit (whole characters, control characters dropped).
std::string FitLobbyName(std::string_view name);
// "yes" or "no".
std::optional<bool> ReadYesNo(std::string_view text);

// "NAME: N x N, rated" and "HOST 3 - 2 JOINER, N x N" as the lists show them.
std::string ChallengeRowText(std::string_view poster, int rating, const ChallengeInfo& challenge);
std::string GameRowText(const GameInfo& game);

// The game a watcher is shown, kept from the host's board and lines alone:
// every line must fit the board and be free, and lines come in order.
class WatchedGame {
public:
    enum class LineResult { Taken, Old, OutOfStep, Refused };
    // The host's board element; false (and nothing changed) when its lines
    // do not replay on that board.
    bool Begin(const LobbyElement& board);
    // A line element: Taken when it is the next one and free; Old for one
    // already here; OutOfStep when lines were missed (ask for the board
    // again); Refused for a line off the board or drawn.
    LineResult Add(int number, const LineRef& line);

    bool Started() const { return started_; }
    bool Full() const { return started_ && state_.LinesLeft <= 0; }
    const GameState& State() const { return state_; }
    const std::vector<LineRef>& Lines() const { return lines_; }
    const std::array<std::string, 2>& Names() const { return names_; }
    // Who owns box (c, r): 0, 1 or -1.
    int Owner(int c, int r) const;
    std::array<int, 2> Scores() const { return {state_.Scores[0], state_.Scores[1]}; }

private:
    bool Play(const LineRef& line);

    bool started_ = false;
    GameState state_;
    std::vector<LineRef> lines_;
    std::array<std::string, 2> names_;
    std::array<std::int8_t, (MaxGridSize - 1) * (MaxGridSize - 1)> owners_{};
};

// The lobby room as its occupants' presences tell it, by nickname.
struct LobbyPlayer {
    std::string Nick;
    std::string Address;  // the occupant's full address (the room is non-anonymous)
    std::string State;    // "free" or "playing"
    int Rating = 0;
    std::optional<ChallengeInfo> Challenge;
    std::optional<GameInfo> Game;
};

class LobbyModel {
public:
    struct OpenChallenge {
        const LobbyPlayer* Poster;
        ChallengeInfo Challenge;
    };
    struct RunningGame {
        const LobbyPlayer* Host;
        GameInfo Game;
    };

    // An occupant's presence: present (with what it says) or gone. A
    // challenge or game is kept only from an occupant with an address, so
    // that taking or watching it has somewhere to go.
    void Update(const LobbyPlayer& player, bool available);
    void Clear() { players_.clear(); }
    const LobbyPlayer* Find(std::string_view nick) const;
    // The occupant at a full address, if any.
    const LobbyPlayer* ByAddress(std::string_view address) const;
    // Sorted by nickname, case folded.
    std::vector<const LobbyPlayer*> Players() const;
    std::vector<OpenChallenge> Challenges() const;
    std::vector<RunningGame> Games() const;

private:
    std::map<std::string, LobbyPlayer> players_;
};

}  // namespace tessary
