/*
 * Turns puzzle text into checked puzzles and back. LoadPuzzles cuts the text into lines and hands
 * each to ParsePuzzle, which splits it into fields, reads them into a Puzzle and replays the
 * played lines through PuzzleState, so that the solving lines are tested against the real
 * position. Text travels as views into the caller's buffer; only what a Puzzle or an error message
 * keeps is copied. No state is shared between calls.
 */
#include "ai/puzzles.h"

#include <algorithm>
#include <set>

namespace tessary {

namespace {

// A carriage return is cut at the end only, which lets text with CRLF line ends load.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// N separators give N + 1 trimmed parts, empty ones included: "a||b" gives three, and an empty
// string gives one empty part. The parts point into the text behind `s`, which must outlive them.
std::vector<std::string_view> Split(std::string_view s, char by)
{
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = s.find(by);
        parts.push_back(Trim(s.substr(0, at)));
        if (at == std::string_view::npos)
            return parts;
        s.remove_prefix(at + 1);
    }
}

std::optional<int> Number(std::string_view s)
{
    // Six digits at most keep n at 999999 or below, so the sum below cannot overflow an int. A
    // sign is refused like any other character that is not a digit.
    if (s.empty() || s.size() > 6)
        return std::nullopt;
    int n = 0;
    for (char ch : s) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        n = n * 10 + (ch - '0');
    }
    return n;
}

bool ParseLines(std::string_view field, std::vector<LineRef>& out)
{
    // Split would return one empty part here, to be read as a line; an empty field means no lines
    // instead, as for a puzzle that starts on an empty board.
    if (field.empty())
        return true;
    for (std::string_view part : Split(field, ';')) {
        const std::optional<LineRef> line = ParseLineText(part);
        if (!line)
            return false;
        out.push_back(*line);
    }
    return true;
}

}  // namespace

void SetTeachingGeometry(GameState& state, int size)
{
    const int choice = GridSizeChoice(size);
    if (choice >= 0) {
        SetGridSize(state, choice);
        return;
    }
    // Dots stand at multiples of the spacing: size 3 gives 80, 160 and 240, so GridStart is 80,
    // GridEnd 240 and BoxesPerSide 2.
    state.GridSize = static_cast<std::int16_t>(size);
    state.DotSpacing = static_cast<std::int16_t>(size <= 3 ? 80 : size <= 4 ? 64 : 54);
    state.GridStart = state.DotSpacing;
    state.BoxesPerSide = static_cast<std::int16_t>(size - 1);
    state.GridEnd = static_cast<std::int16_t>(state.DotSpacing * size);
}

std::optional<GameState> PuzzleState(int size, const std::vector<LineRef>& played)
{
    if (size < 2 || size > MaxGridSize)
        return std::nullopt;
    GameState s;
    SetTeachingGeometry(s, size);
    ClearBoard(s);
    StartFirstTurnState(s);
    for (const LineRef& line : played) {
        // Each line is tested against the board left by those before it, which is how a line drawn
        // twice is found. IsOnBoard comes first, so LineFlag is asked only about lines on the
        // board.
        if (!IsOnBoard(s, line) || LineFlag(s, line))
            return std::nullopt;
        PlayLine(s, line);
    }
    return s;
}

std::string FormatPuzzle(const Puzzle& p)
{
    // With no played lines the two bars still stand, as in "| |", so Split finds its three fields
    // again.
    std::string text = p.Id + " " + std::string(IdeaName(p.Theme)) + " " + std::to_string(p.Rating) + " "
        + std::to_string(p.Size) + " |";
    auto lines = [&text](const std::vector<LineRef>& list) {
        for (std::size_t i = 0; i < list.size(); ++i)
            text += (i == 0 ? " " : "; ") + LineText(list[i]);
    };
    lines(p.Played);
    text += " |";
    lines(p.Solutions);
    return text;
}

std::optional<Puzzle> ParsePuzzle(std::string_view text, std::string& error)
{
    const std::vector<std::string_view> fields = Split(text, '|');
    if (fields.size() != 3) {
        error = "expected three fields separated by '|'";
        return std::nullopt;
    }
    std::vector<std::string_view> head;
    // Several spaces in a row give empty parts, dropped here so that they don't count as words.
    for (std::string_view word : Split(fields[0], ' '))
        if (!word.empty())
            head.push_back(word);
    if (head.size() != 4) {
        error = "expected ID THEME RATING SIZE";
        return std::nullopt;
    }
    Puzzle p;
    p.Id = std::string(head[0]);
    if (p.Id.size() > 32 || !std::all_of(p.Id.begin(), p.Id.end(), [](char ch) {
            return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-';
        })) {
        error = "bad ID";
        return std::nullopt;
    }
    const std::optional<Idea> theme = IdeaFromName(head[1]);
    if (!theme || *theme == Idea::None) {
        error = "unknown theme";
        return std::nullopt;
    }
    p.Theme = *theme;
    const std::optional<int> rating = Number(head[2]);
    if (!rating || *rating < 100 || *rating > 3000) {
        error = "bad rating";
        return std::nullopt;
    }
    p.Rating = *rating;
    const std::optional<int> size = Number(head[3]);
    if (!size || *size < 2 || *size > MaxGridSize) {
        error = "bad size";
        return std::nullopt;
    }
    p.Size = *size;
    if (!ParseLines(fields[1], p.Played) || !ParseLines(fields[2], p.Solutions)) {
        error = "malformed line (expected h C R or v C R)";
        return std::nullopt;
    }
    const std::optional<GameState> s = PuzzleState(p.Size, p.Played);
    if (!s) {
        error = "a played line is off the board or drawn twice";
        return std::nullopt;
    }
    // With every line drawn, no solving line could be free; this gives the plainer message.
    if (DrawnLineCount(*s) == LineCount(*s)) {
        error = "the game is over";
        return std::nullopt;
    }
    if (p.Solutions.empty()) {
        error = "no solving line";
        return std::nullopt;
    }
    std::vector<LineRef> seen;
    for (const LineRef& line : p.Solutions) {
        if (!IsOnBoard(*s, line) || LineFlag(*s, line)) {
            error = "a solving line is not free";
            return std::nullopt;
        }
        if (std::find(seen.begin(), seen.end(), line) != seen.end()) {
            error = "a solving line is repeated";
            return std::nullopt;
        }
        seen.push_back(line);
    }
    return p;
}

PuzzleSet LoadPuzzles(std::string_view text)
{
    PuzzleSet set;
    std::set<std::string> ids;
    int number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        // Without a final newline the rest of the text is the last line; removing all of it ends
        // the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#')
            continue;
        std::string error;
        if (line.size() > 20000)
            error = "line too long";
        else if (std::optional<Puzzle> p = ParsePuzzle(line, error)) {
            // An ID is recorded only once its line has parsed, so a refused line doesn't block a
            // later one with the same ID. Of two good lines, the first is kept.
            if (ids.insert(p->Id).second) {
                set.Puzzles.push_back(std::move(*p));
                continue;
            }
            error = "repeated ID " + p->Id;
        }
        set.Errors.push_back("line " + std::to_string(number) + ": " + error);
    }
    return set;
}

}  // namespace tessary
