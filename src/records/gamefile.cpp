/*
 * Writes a game as lines of text, reads such text back and moves it to and from disk. Reading is
 * strict about the moves: each one is played on a board as it is met, so an accepted game can be
 * replayed from its first line to its last. Header words are looser, and unknown ones are skipped.
 * The writer must give the size before any move, because the reader needs the board by then.
 */
#include "records/gamefile.h"

#include <charconv>

#include "text/codepage_text.h"

namespace tessary {

namespace {

// Splits at runs of spaces and tabs, so no word is empty. The words are views into the line and
// last as long as its bytes do.
std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Digits only, at most 6 of them: no sign, no fraction, no overflow.
std::optional<int> SmallNumber(std::string_view text)
{
    if (text.empty() || text.size() > 6)
        return std::nullopt;
    for (char ch : text)
        if (ch < '0' || ch > '9')
            return std::nullopt;
    int value = 0;
    // The checks above leave 1 to 6 digits, so the conversion cannot fail; the largest value is
    // 999999. Leading zeros are accepted: "007" is 7.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Control characters (a line end inside a name) would break the file's
// lines; blanks at either end would not survive a reading.
std::string OneLine(std::string_view text)
{
    std::string out;
    // Tabs are controls too and vanish without leaving a blank. Bytes of UTF-8 sequences are 0x80
    // or more and are kept.
    for (char ch : text)
        if (static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7f)
            out.push_back(ch);
    const std::size_t first = out.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

// The value of a header line: everything after its word.
std::string HeaderValue(std::string_view line, std::string_view word)
{
    // Only blanks can stand before the word, so the first match is the header word itself, even if
    // the value repeats it. The value keeps its inner blanks: "player1 Ann Lee" gives "Ann Lee".
    return OneLine(line.substr(line.find(word) + word.size()));
}

// A line number of 0 means the error concerns the whole file; Text then leaves the number out.
GameFileResult Fail(int lineNumber, std::string message)
{
    GameFileResult r;
    r.Error = {lineNumber, std::move(message)};
    return r;
}

}  // namespace

std::string GameFileError::Text() const
{
    return LineNumber > 0 ? "line " + std::to_string(LineNumber) + ": " + Message : Message;
}

// The names are written even when empty, while mode, level and start are left out. Given must not
// exceed the number of lines, or ReadGameFile refuses the text.
std::string WriteGameFile(const GameRecord& game)
{
    std::string text = std::string(GameFileMagic) + " " + std::to_string(GameFileVersion) + "\n";
    text += "size " + std::to_string(game.GridSize) + "\n";
    if (!game.Mode.empty())
        text += "mode " + OneLine(game.Mode) + "\n";
    if (!game.Level.empty())
        text += "level " + OneLine(game.Level) + "\n";
    text += "player1 " + OneLine(game.Names[0]) + "\n";
    text += "player2 " + OneLine(game.Names[1]) + "\n";
    if (!game.Started.empty())
        text += "started " + OneLine(game.Started) + "\n";
    text += "given " + std::to_string(game.Given) + "\n";
    // The result as the lines give it; a reader recomputes it by replaying.
    const GameState end = PositionAfter(game, game.Lines.size());
    // An unfinished game gets no result line.
    if (end.LinesLeft == 0)
        text += "result " + std::to_string(end.Scores[0]) + " " + std::to_string(end.Scores[1]) + "\n";
    for (const LineRef& line : game.Lines)
        text += LineText(line) + "\n";
    return text;
}

// An empty board ready for the first move. The size is not checked here; ReadGameFile lets through
// 2 to MaxGridSize before it calls this.
GameState ReplayBoard(int gridSize)
{
    GameState s;
    const int choice = GridSizeChoice(gridSize);
    if (choice >= 0) {
        SetGridSize(s, choice);
    } else {
        // Only the line flags matter off the size table; the smallest
        // board's spacing keeps every derived field in range.
        s.GridSize = static_cast<std::int16_t>(gridSize);
        // For 7 dots a side this gives 6 boxes, a start of 25 and an end of 175.
        s.DotSpacing = 25;
        s.BoxesPerSide = static_cast<std::int16_t>(gridSize - 1);
        s.GridStart = s.DotSpacing;
        s.GridEnd = static_cast<std::int16_t>(gridSize * s.DotSpacing);
    }
    ClearBoard(s);
    StartFirstTurnState(s);
    s.PlayerColors = {ColourRed, ColourBlue};
    return s;
}

// The board after the first count moves; a count past the end gives the final position. A move
// that is off the board or already drawn is skipped, so a record that did not come from
// ReadGameFile can be passed too.
GameState PositionAfter(const GameRecord& game, std::size_t count)
{
    GameState s = ReplayBoard(game.GridSize);
    for (std::size_t i = 0; i < count && i < game.Lines.size(); ++i)
        if (IsOnBoard(s, game.Lines[i]) && !LineFlag(s, game.Lines[i]))
            PlayLine(s, game.Lines[i]);
    return s;
}

GameFileResult ReadGameFile(std::string_view bytes)
{
    if (bytes.size() > MaxGameFileBytes)
        return Fail(0, "the file is larger than 1 MiB");
    GameRecord game;
    bool sized = false;
    std::optional<GameState> board;
    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find('\n', pos);
        // The last line need not end in a line feed. If it does, no empty line is counted after
        // it.
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view line = bytes.substr(pos, end - pos);
        pos = end + 1;
        // Blank lines and comments count as well, so that an error names the line an editor shows.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.find('\0') != std::string_view::npos)
            return Fail(lineNumber, "the line holds a NUL byte");
        if (!IsValidUtf8(line))
            return Fail(lineNumber, "the line is not valid UTF-8");
        if (lineNumber == 1) {
            // A byte-order mark some editors add is no reason to refuse.
            if (line.substr(0, 3) == "\xEF\xBB\xBF")
                line.remove_prefix(3);
            // The magic word must be on the very first line; no blank line or comment may come
            // before it.
            const std::vector<std::string_view> w = Words(line);
            if (w.size() != 2 || w[0] != GameFileMagic)
                return Fail(1, "this is not a Tessary game file");
            // The version is compared as text with "1", not with GameFileVersion. Raising that
            // constant without changing this makes the reader refuse what WriteGameFile produces.
            if (w[1] != "1")
                return Fail(1, "this game file's version is not known");
            continue;
        }
        const std::vector<std::string_view> w = Words(line);
        if (w.empty() || w[0].front() == '#')
            continue;
        if (w[0] == "h" || w[0] == "v") {
            // Past this check board holds a value, which the dereferences below rely on.
            if (!sized)
                return Fail(lineNumber, "a line comes before the board size");
            if (w.size() != 3)
                return Fail(lineNumber, "a line is h or v, a column and a row");
            const std::optional<int> c = SmallNumber(w[1]);
            const std::optional<int> r = SmallNumber(w[2]);
            if (!c || !r)
                return Fail(lineNumber, "the column and row must be whole numbers");
            const LineRef ref{w[0] == "h", *c, *r};
            // The plain range test comes first, so IsOnBoard is asked only about a column and row
            // up to MaxGridSize.
            if (*c > MaxGridSize || *r > MaxGridSize || !IsOnBoard(*board, ref))
                return Fail(lineNumber, "the line is off the board");
            // On a full board any further line can only be a repeat.
            if (board->LinesLeft <= 0 || LineFlag(*board, ref))
                return Fail(lineNumber, "the line is drawn twice");
            // The board and the list of moves grow together; the next line is checked against both
            // this move and those before it.
            PlayLine(*board, ref);
            game.Lines.push_back(ref);
            continue;
        }
        if (w[0] == "size") {
            if (sized)
                return Fail(lineNumber, "the board size is given twice");
            const std::optional<int> n = w.size() == 2 ? SmallNumber(w[1]) : std::nullopt;
            if (!n || *n < 2 || *n > MaxGridSize)
                return Fail(lineNumber, "the board must be 2 to 12 dots a side");
            game.GridSize = *n;
            board = ReplayBoard(*n);
            sized = true;
        } else if (w[0] == "mode") {
            // Apart from the size, a header given twice is no error: the later value wins. These
            // headers may also stand after moves.
            game.Mode = HeaderValue(line, "mode");
        } else if (w[0] == "level") {
            game.Level = HeaderValue(line, "level");
        } else if (w[0] == "player1") {
            game.Names[0] = HeaderValue(line, "player1");
        } else if (w[0] == "player2") {
            game.Names[1] = HeaderValue(line, "player2");
        } else if (w[0] == "started") {
            game.Started = HeaderValue(line, "started");
        } else if (w[0] == "given") {
            const std::optional<int> k = w.size() == 2 ? SmallNumber(w[1]) : std::nullopt;
            if (!k)
                return Fail(lineNumber, "the number of given lines must be a whole number");
            // This can be compared with the number of moves only at the end, since they usually
            // follow it.
            game.Given = *k;
        }
        // "result" and unknown words: skipped (the replay gives the result).
    }
    if (lineNumber == 0)
        return Fail(1, "this is not a Tessary game file");
    if (!sized)
        return Fail(0, "the file gives no board size");
    if (game.Given > static_cast<int>(game.Lines.size()))
        return Fail(0, "more lines are given than the file holds");
    GameFileResult r;
    r.Game = std::move(game);
    return r;
}

// Makes a player's name fit for use in a file name. ASCII letters, digits, "-", "_" and valid
// multi-byte characters stay, and the rest, dots and slashes included, becomes "_": "Ann Lee/2"
// gives "Ann_Lee_2".
std::string FileNamePart(std::string_view name)
{
    constexpr std::size_t MaxBytes = 40;
    std::string out;
    std::size_t i = 0;
    while (i < name.size()) {
        const auto byte = static_cast<unsigned char>(name[i]);
        // The length of this UTF-8 sequence (a stray byte counts as one).
        std::size_t length = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        // A sequence cut off by the end of the name is treated as a single byte and so becomes
        // "_".
        if (i + length > name.size())
            length = 1;
        std::string piece;
        if (length > 1 && IsValidUtf8(name.substr(i, length)))
            piece = std::string(name.substr(i, length));
        else if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')
                 || byte == '-' || byte == '_')
            piece = std::string(1, static_cast<char>(byte));
        else
            piece = "_";
        // Stopping at a whole piece keeps a character from being cut in half: with 39 bytes held,
        // a two-byte character no longer fits.
        if (out.size() + piece.size() > MaxBytes)
            break;
        out += piece;
        i += length;
    }
    return out.empty() ? "player" : out;
}

}  // namespace tessary

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace tessary {

GameFileResult LoadGameFile(const std::string& path)
{
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status))
        return Fail(0, "the file does not exist");
    // Directories and devices are turned away before they are opened.
    if (!std::filesystem::is_regular_file(status))
        return Fail(0, "this is not a file");
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return Fail(0, "the file cannot be read");
    std::string bytes;
    char chunk[1 << 16];
    // The size is tested before each read, so a huge file costs at most one 64 KiB chunk beyond
    // the limit. The excess is kept on purpose: it makes ReadGameFile report the file as too
    // large.
    for (std::size_t got; bytes.size() <= MaxGameFileBytes && (got = std::fread(chunk, 1, sizeof chunk, f)) > 0;)
        bytes.append(chunk, got);
    // The error flag must be read before fclose, after which the stream may not be used.
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed)
        return Fail(0, "the file cannot be read");
    return ReadGameFile(bytes);
}

bool SaveGameFile(const std::string& path, const std::string& text)
{
    // The text goes to a file beside the target and replaces it by a rename, so a failed write
    // leaves the earlier game as it was. Being in the same directory also keeps the rename within
    // one file system.
    const std::string temporary = path + ".new";
    std::FILE* f = std::fopen(temporary.c_str(), "wb");
    if (!f)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Closing writes out what is still buffered, so a full disk may show up only here. fclose
    // stands first in the condition so that it runs even after a short write.
    if (std::fclose(f) != 0 || !written) {
        std::remove(temporary.c_str());
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace tessary
