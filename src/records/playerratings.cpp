/*
 * Keeps a list of rated players in memory, updates it game by game and turns it into text and
 * back. Record finds or adds a name and replaces its entry with what RateGame computes, while
 * Serialise and Parse convert the whole list. Parse builds a separate list and gives it out only
 * when the format line and each player line pass. The writing and reading helpers must stay in
 * step, since one refused field refuses the whole text.
 */
#include "records/playerratings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tessary {

namespace {

constexpr double MaxRating = 5000;
constexpr int MaxGames = 1000000000;

// Decimal text without the locale: the program runs under setlocale(), and
// a comma for a decimal point must not make a file that cannot be read back.
std::string Number(double value)
{
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::optional<double> ReadNumber(std::string_view text, double low, double high)
{
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // The whole field must be consumed, so "12x" fails. The finite test is needed because
    // from_chars accepts "nan", and both range comparisons are false for it.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < low
        || value > high)
        return std::nullopt;
    return value;
}

std::optional<int> ReadCount(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0 || value > MaxGames)
        return std::nullopt;
    return value;
}

// Bytes from 0x80 up are not escaped, so UTF-8 letters stay readable in the file. The parameter
// must be unsigned: as signed values those bytes would be negative and count as <= ' '.
bool Escaped(unsigned char c) { return c <= ' ' || c == '%' || c == 0x7f; }

std::string EscapeName(std::string_view name)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (Escaped(c)) {
            out += '%';
            out += Hex[c >> 4];
            out += Hex[c & 15];
        } else {
            out += ch;
        }
    }
    return out;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::optional<std::string> UnescapeName(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (Escaped(c) && c != '%')
            return std::nullopt;  // a bare blank or control byte: not written by us
        if (c != '%') {
            out += text[i];
            continue;
        }
        // Both digits must lie inside the text: "A%2" has i = 1 and size 3, so it is refused
        // before text[i + 2] is read.
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    // The limit applies to the decoded bytes, so a name of 200 blanks passes though it takes 600
    // characters in the file.
    if (out.empty() || out.size() > MaxRatedNameBytes)
        return std::nullopt;
    return out;
}

std::optional<PlayerRating> ParseLine(std::string_view line)
{
    PlayerRating p;
    std::string_view fields[3];
    // Each of the three fields ends at one blank, and what remains is the name. Two blanks in a
    // row give an empty field, which the readers refuse; a blank left in the name is refused by
    // UnescapeName.
    for (std::string_view& field : fields) {
        const std::size_t blank = line.find(' ');
        if (blank == std::string_view::npos)
            return std::nullopt;
        field = line.substr(0, blank);
        line.remove_prefix(blank + 1);
    }
    const std::optional<double> rating = ReadNumber(fields[0], 0, MaxRating);
    const std::optional<double> deviation = ReadNumber(fields[1], 0, InitialDeviation);
    const std::optional<int> games = ReadCount(fields[2]);
    std::optional<std::string> name = UnescapeName(line);
    if (!rating || !deviation || !games || !name)
        return std::nullopt;
    p.Name = std::move(*name);
    p.Rating = *rating;
    p.Deviation = *deviation;
    p.Games = *games;
    return p;
}

}  // namespace

// A new player at 1000 with deviation 350 who beats a 1000 opponent has expected 0.5 and variance
// about 60800, so the rating rises by about 175 to 1175 and the deviation falls to about 247.
PlayerRating RateGame(const PlayerRating& player, double opponentRating, double score)
{
    // Glicko with an opponent of deviation 0 (g = 1) and one game a period.
    const double q = std::log(10.0) / 400;
    const double expected = 1 / (1 + std::pow(10.0, (opponentRating - player.Rating) / 400));
    const double information = q * q * expected * (1 - expected);  // 1 / d^2
    // A file may hold deviation 0, which would divide by zero below.
    const double deviation = std::max(player.Deviation, 1.0);
    const double variance = 1 / (1 / (deviation * deviation) + information);
    PlayerRating next = player;
    next.Rating = std::clamp(player.Rating + q * variance * (std::clamp(score, 0.0, 1.0) - expected), 0.0, MaxRating);
    next.Deviation = std::clamp(std::sqrt(variance), MinimumDeviation, InitialDeviation);
    next.Games = std::min(player.Games + 1, MaxGames);
    return next;
}

const PlayerRating* PlayerRatings::Find(std::string_view name) const
{
    const auto it = std::find_if(players_.begin(), players_.end(), [name](const PlayerRating& p) { return p.Name == name; });
    return it == players_.end() ? nullptr : &*it;
}

const PlayerRating& PlayerRatings::Record(std::string_view name, double opponentRating, double score)
{
    auto it = std::find_if(players_.begin(), players_.end(), [name](const PlayerRating& p) { return p.Name == name; });
    if (it == players_.end()) {
        PlayerRating fresh;
        fresh.Name = std::string(name.substr(0, MaxRatedNameBytes));
        if (fresh.Name.empty())
            fresh.Name = "?";
        players_.push_back(fresh);
        // push_back may move the vector's storage, so the iterator is taken again. For the same
        // reason a returned reference or a pointer from Find lasts only until another name is
        // added.
        it = players_.end() - 1;
    }
    *it = RateGame(*it, opponentRating, score);
    return *it;
}

std::string PlayerRatings::Serialise() const
{
    std::string text = std::string(RatingsFileMagic) + "\n";
    for (const PlayerRating& p : players_)
        text += Number(p.Rating) + " " + Number(p.Deviation) + " " + std::to_string(p.Games) + " " + EscapeName(p.Name)
            + "\n";
    return text;
}

std::optional<PlayerRatings> PlayerRatings::Parse(std::string_view text)
{
    // A file cut short loses its last newline: refused, not half read.
    if (text.size() > MaxRatingsFileBytes || text.empty() || text.back() != '\n')
        return std::nullopt;
    // Without its last newline the text ends with its last line, so the loop does not meet an
    // empty line after it, which ParseLine would refuse.
    text.remove_suffix(1);
    PlayerRatings ratings;
    bool first = true;
    while (true) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (first) {
            if (line != RatingsFileMagic)
                return std::nullopt;
            first = false;
        } else {
            std::optional<PlayerRating> p = ParseLine(line);
            // A second line for the same name refuses the text, since Find would return only the
            // first.
            if (!p || ratings.Find(p->Name) || ratings.players_.size() >= MaxRatedNames)
                return std::nullopt;
            ratings.players_.push_back(std::move(*p));
        }
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return ratings;
}

}  // namespace tessary
