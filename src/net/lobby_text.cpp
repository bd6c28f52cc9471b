/*
 * Reads and writes the texts of the online lobby, and keeps what is known of its players and of a
 * watched game. Attributes and element texts are checked as they are read, and a reader gives
 * nothing when a required part is wrong. A board element starts a WatchedGame by replaying its
 * lines, after which numbered line elements extend it one at a time. LobbyModel holds the latest
 * state of each nick and draws its sorted lists of players, challenges and games from that.
 */
#include "net/lobby_text.h"

#include <algorithm>
#include <cctype>

#include "net/online_text.h"
#include "records/gamefile.h"
#include "text/codepage_text.h"

namespace tessary {

namespace {
struct KindName {
    LobbyKind Kind;
    std::string_view Name;
};
// Used in both directions, by LobbyElementName and ReadLobbyElement; a kind missing here could be
// neither written nor read.
constexpr KindName KindNames[] = {
    {LobbyKind::Take, "take"},         {LobbyKind::Start, "start"},     {LobbyKind::Watch, "watch"},
    {LobbyKind::Unwatch, "unwatch"},   {LobbyKind::Watchers, "watchers"}, {LobbyKind::Board, "board"},
    {LobbyKind::Line, "line"},         {LobbyKind::Refused, "refused"}, {LobbyKind::Ended, "ended"},
};

// Plain digits, no sign, blank or leading zero, at most `digits` of them.
std::optional<int> PlainNumber(std::string_view text, std::size_t digits)
{
    // The length limit also keeps the sum below from overflowing: callers pass 3, so 999 is the
    // largest value. "0" is accepted, "07" and empty text are not.
    if (text.empty() || text.size() > digits || (text.size() > 1 && text.front() == '0'))
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Boxes are numbered from 1 and stored column by column. The stride is that of the largest board,
// so a box keeps its place whatever the size of the game.
std::size_t OwnerIndex(int c, int r)
{
    return static_cast<std::size_t>((c - 1) * (MaxGridSize - 1) + (r - 1));
}

std::string Lower(std::string_view text)
{
    std::string s(text);
    // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
    // past ASCII can be where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return s;
}
}  // namespace

std::string_view LobbyElementName(LobbyKind kind)
{
    for (const KindName& k : KindNames)
        if (k.Kind == kind)
            return k.Name;
    return {};
}

// Checks the namespace and game id for every kind, then the parts that belong to the kind found.
// Kinds without a case of their own carry nothing but the id.
std::optional<LobbyElement> ReadLobbyElement(std::string_view name, std::string_view xmlns,
                                             const AttributeOf& attribute, std::string_view text)
{
    if (xmlns != OnlineNamespace || !IsValidGameId(attribute("id")))
        return std::nullopt;
    LobbyElement element;
    const auto kind = std::find_if(std::begin(KindNames), std::end(KindNames),
                                   [&](const KindName& k) { return k.Name == name; });
    if (kind == std::end(KindNames))
        return std::nullopt;
    element.Kind = kind->Kind;
    element.Id = std::string(attribute("id"));
    switch (element.Kind) {
    case LobbyKind::Watchers: {
        const std::optional<bool> allow = ReadYesNo(attribute("allow"));
        if (!allow)
            return std::nullopt;
        element.Allow = *allow;
        break;
    }
    case LobbyKind::Board: {
        const std::optional<int> size = ReadInviteSize(attribute("size"));
        const std::string_view first = attribute("first");
        // The text's size is checked here, before names are copied or lines parsed.
        if (!size || (first != "0" && first != "1") || text.size() > MaxBoardTextBytes)
            return std::nullopt;
        element.GridSize = *size;
        element.First = first == "1" ? 1 : 0;
        element.Names = {std::string(attribute("host")), std::string(attribute("joiner"))};
        if (!IsValidLobbyName(element.Names[0]) || !IsValidLobbyName(element.Names[1]))
            return std::nullopt;
        // This checks only how the lines are written. Whether they can be played on this board
        // shows when WatchedGame::Begin replays them.
        std::optional<std::vector<LineRef>> lines = ReadLineList(text);
        if (!lines)
            return std::nullopt;
        element.Lines = std::move(*lines);
        break;
    }
    case LobbyKind::Line: {
        const std::optional<int> number = PlainNumber(attribute("n"), 3);
        // The size limit spares the parser an overlong text; one line reference is all this
        // element may hold.
        const std::optional<LineRef> line = text.size() <= 16 ? ParseLineText(text) : std::nullopt;
        if (!number || *number < 1 || !line)
            return std::nullopt;
        element.Number = *number;
        element.Lines = {*line};
        break;
    }
    default:
        break;
    }
    return element;
}

// The id, size and rated attributes are all required; a missing or misspelt one makes the whole
// challenge unreadable instead of getting a default.
std::optional<ChallengeInfo> ReadChallenge(const AttributeOf& attribute)
{
    ChallengeInfo challenge;
    const std::optional<int> size = ReadInviteSize(attribute("size"));
    const std::optional<bool> rated = ReadYesNo(attribute("rated"));
    if (!IsValidGameId(attribute("id")) || !size || !rated)
        return std::nullopt;
    challenge.Id = std::string(attribute("id"));
    challenge.GridSize = *size;
    challenge.Rated = *rated;
    return challenge;
}

std::optional<GameInfo> ReadGameInfo(const AttributeOf& attribute)
{
    GameInfo game;
    const std::optional<int> size = ReadInviteSize(attribute("size"));
    const std::optional<std::array<int, 2>> score = ReadScoreText(attribute("score"));
    const std::optional<bool> watchable = ReadYesNo(attribute("watchers"));
    game.Names = {std::string(attribute("host")), std::string(attribute("joiner"))};
    if (!IsValidGameId(attribute("id")) || !size || !score || !watchable || !IsValidLobbyName(game.Names[0])
        || !IsValidLobbyName(game.Names[1]))
        return std::nullopt;
    // GridSize counts dots, so a side has one box fewer: size 6 gives 25 boxes, and a score of
    // 13-13 is refused because 26 boxes cannot exist.
    const int boxes = (*size - 1) * (*size - 1);
    if ((*score)[0] + (*score)[1] > boxes)
        return std::nullopt;
    game.Id = std::string(attribute("id"));
    game.GridSize = *size;
    game.Scores = *score;
    game.Watchable = *watchable;
    return game;
}

// Accepts 1 to 999 in plain digits; zero and leading zeros are refused.
std::optional<int> ReadProtocolVersion(std::string_view text)
{
    const std::optional<int> v = PlainNumber(text, 3);
    if (!v || *v < 1)
        return std::nullopt;
    return v;
}

// Joins the lines with ";" in playing order, the form ReadLineList takes apart. An empty list
// gives an empty text, which reads back as an empty list.
std::string LineListText(const std::vector<LineRef>& lines)
{
    std::string text;
    for (const LineRef& line : lines) {
        if (!text.empty())
            text += ';';
        text += LineText(line);
    }
    return text;
}

std::optional<std::vector<LineRef>> ReadLineList(std::string_view text)
{
    std::vector<LineRef> lines;
    if (text.size() > MaxBoardTextBytes)
        return std::nullopt;
    // Empty text is a board with no lines yet, not an error, so it leaves before the loop would
    // try to parse an empty part.
    if (text.empty())
        return lines;
    std::size_t start = 0;
    // The bound includes text.size(), so a ";" at the end is followed by one more, empty part that
    // goes to the parser instead of being overlooked.
    while (start <= text.size()) {
        const std::size_t cut = text.find(';', start);
        const std::string_view part = text.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start);
        const std::optional<LineRef> line = ParseLineText(part);
        // More lines than the largest board has cannot replay.
        if (!line || lines.size() >= 2u * MaxGridSize * (MaxGridSize - 1))
            return std::nullopt;
        lines.push_back(*line);
        if (cut == std::string_view::npos)
            break;
        start = cut + 1;
    }
    return lines;
}

std::optional<std::array<int, 2>> ReadScoreText(std::string_view text)
{
    // Cuts at the first dash: "3-12" gives 3 and 12. In "3-4-5" the second part is "4-5", which
    // PlainNumber refuses, as it does the empty half of "3-".
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> a = PlainNumber(text.substr(0, dash), 3);
    const std::optional<int> b = PlainNumber(text.substr(dash + 1), 3);
    if (!a || !b)
        return std::nullopt;
    return std::array<int, 2>{*a, *b};
}

std::string ScoreText(const std::array<int, 2>& scores)
{
    return std::to_string(scores[0]) + "-" + std::to_string(scores[1]);
}

// The length is counted in bytes, not characters, and control characters are refused because names
// end up in one-line rows.
bool IsValidLobbyName(std::string_view name)
{
    if (name.empty() || name.size() > MaxLobbyNameBytes || !IsValidUtf8(name))
        return false;
    return std::none_of(name.begin(), name.end(), [](char ch) {
        const auto u = static_cast<unsigned char>(ch);
        return u < 0x20 || u == 0x7F;
    });
}

// Turns any text into a name IsValidLobbyName accepts, by dropping malformed and control
// characters and cutting at the byte limit between characters.
std::string FitLobbyName(std::string_view name)
{
    std::string fitted;
    std::string_view rest = name;
    while (!rest.empty()) {
        // One whole UTF-8 character at a time.
        std::size_t length = 1;
        // The first byte gives the presumed length: C3 means 2 and E2 means 3. A stray
        // continuation byte counts as 1 and is then dropped by the check below.
        const auto lead = static_cast<unsigned char>(rest.front());
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        // substr stops at the end of the text, so a character cut off there comes out short, fails
        // the check and is dropped.
        const std::string_view ch = rest.substr(0, length);
        rest.remove_prefix(ch.size());
        if (!IsValidLobbyName(ch))
            continue;
        // Stops instead of skipping, so a shorter character further on cannot close up the gap and
        // the result stays a beginning of the name.
        if (fitted.size() + ch.size() > MaxLobbyNameBytes)
            break;
        fitted += ch;
    }
    // A name may not be empty, so a text with nothing usable in it becomes "?".
    return fitted.empty() ? std::string("?") : fitted;
}

// Exact, lower-case words only; a missing attribute is neither yes nor no, which lets callers
// refuse it.
std::optional<bool> ReadYesNo(std::string_view text)
{
    if (text == "yes")
        return true;
    if (text == "no")
        return false;
    return std::nullopt;
}

std::string ChallengeRowText(std::string_view poster, int rating, const ChallengeInfo& challenge)
{
    const std::string n = std::to_string(challenge.GridSize);
    std::string row = std::string(poster);
    // A rating of zero or less is left out. With 1500 and size 6 the row reads "Ann (1500): 6 x 6,
    // rated".
    if (rating > 0)
        row += " (" + std::to_string(rating) + ")";
    row += ": " + n + " x " + n + (challenge.Rated ? ", rated" : ", not rated");
    return row;
}

std::string GameRowText(const GameInfo& game)
{
    // Gives a row such as "Ann 3 - 4 Bob, 6 x 6, no watchers".
    const std::string n = std::to_string(game.GridSize);
    std::string row = game.Names[0] + " " + std::to_string(game.Scores[0]) + " - " + std::to_string(game.Scores[1])
        + " " + game.Names[1] + ", " + n + " x " + n;
    if (!game.Watchable)
        row += ", no watchers";
    return row;
}

bool WatchedGame::Begin(const LobbyElement& board)
{
    // The replay runs on a separate object, so a board with an unplayable line returns false and
    // leaves the game watched so far as it was.
    WatchedGame fresh;
    fresh.started_ = true;
    fresh.state_ = ReplayBoard(board.GridSize);
    fresh.state_.CurrentPlayer = static_cast<std::uint8_t>(board.First & 1);
    // -1 means nobody owns the box; it has to be set before the replay, which fills in owners as
    // boxes are taken.
    fresh.owners_.fill(-1);
    fresh.names_ = board.Names;
    for (const LineRef& line : board.Lines)
        if (!fresh.Play(line))
            return false;
    *this = std::move(fresh);
    return true;
}

// Line numbers count from 1. With 5 lines held, 5 is Old, 6 is played and 7 is OutOfStep because a
// line between is missing. Only the next number reaches Play.
WatchedGame::LineResult WatchedGame::Add(int number, const LineRef& line)
{
    if (!started_)
        return LineResult::OutOfStep;
    const auto have = static_cast<int>(lines_.size());
    if (number <= have)
        return LineResult::Old;
    if (number > have + 1)
        return LineResult::OutOfStep;
    return Play(line) ? LineResult::Taken : LineResult::Refused;
}

bool WatchedGame::Play(const LineRef& line)
{
    // Everything is checked before anything changes, so a refused line leaves state, owners and
    // line list as they were.
    if (!IsOnBoard(state_, line) || LineFlag(state_, line) || state_.LinesLeft <= 0)
        return false;
    // Taken before PlayLine, which updates the state and with it whose turn it is; afterwards this
    // could name the wrong player.
    const int mover = state_.CurrentPlayer & 1;
    GameState before = state_;
    PlayLine(state_, line);
    const int n = state_.GridSize;
    // One line can complete two boxes, so the whole board is compared with the copy made before
    // the move, and each newly owned box goes to the mover.
    for (int c = 1; c <= n - 1; ++c)
        for (int r = 1; r <= n - 1; ++r)
            if (state_.BoxOwned(c, r) && !before.BoxOwned(c, r))
                owners_[OwnerIndex(c, r)] = static_cast<std::int8_t>(mover);
    lines_.push_back(line);
    return true;
}

int WatchedGame::Owner(int c, int r) const
{
    // These are the limits of the array, not of the current board. On a smaller board the boxes
    // beyond its edge still hold the -1 set by Begin.
    if (c < 1 || r < 1 || c >= MaxGridSize || r >= MaxGridSize)
        return -1;
    return owners_[OwnerIndex(c, r)];
}

// Replaces everything known of the nick with the new state, so a challenge or game that is no
// longer announced disappears with it.
void LobbyModel::Update(const LobbyPlayer& player, bool available)
{
    if (!available) {
        players_.erase(player.Nick);
        return;
    }
    if (player.Nick.empty())
        return;
    // Forgets everyone at once rather than grow without end.
    if (players_.size() >= MaxLobbyPlayers && !players_.count(player.Nick))
        players_.clear();
    LobbyPlayer kept = player;
    // Without an address the player cannot be found by ByAddress, so neither an open challenge nor
    // a running game is kept for them.
    if (kept.Address.empty()) {
        kept.Challenge.reset();
        kept.Game.reset();
    }
    players_[player.Nick] = std::move(kept);
}

const LobbyPlayer* LobbyModel::Find(std::string_view nick) const
{
    const auto it = players_.find(std::string(nick));
    return it == players_.end() ? nullptr : &it->second;
}

const LobbyPlayer* LobbyModel::ByAddress(std::string_view address) const
{
    // Players without a known address are stored with an empty one, so an empty search would
    // otherwise match the first of them.
    if (address.empty())
        return nullptr;
    for (const auto& [nick, player] : players_)
        if (player.Address == address)
            return &player;
    return nullptr;
}

// The pointers lead into players_, so use them before the next Update, which may erase an entry or
// clear them all.
std::vector<const LobbyPlayer*> LobbyModel::Players() const
{
    std::vector<const LobbyPlayer*> list;
    for (const auto& [nick, player] : players_)
        list.push_back(&player);
    // Sorted without regard to case; nicks that differ only in case keep the order they have in
    // players_.
    std::stable_sort(list.begin(), list.end(),
                     [](const LobbyPlayer* a, const LobbyPlayer* b) { return Lower(a->Nick) < Lower(b->Nick); });
    return list;
}

// Built from Players(), so it has the same order, and its entries hold the same short-lived
// pointers.
std::vector<LobbyModel::OpenChallenge> LobbyModel::Challenges() const
{
    std::vector<OpenChallenge> list;
    for (const LobbyPlayer* p : Players())
        if (p->Challenge)
            list.push_back({p, *p->Challenge});
    return list;
}

std::vector<LobbyModel::RunningGame> LobbyModel::Games() const
{
    std::vector<RunningGame> list;
    for (const LobbyPlayer* p : Players())
        if (p->Game)
            list.push_back({p, *p->Game});
    return list;
}

}  // namespace tessary
