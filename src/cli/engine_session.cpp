/*
 * Turns one line of text into one reply string and keeps a game position, a level, a random
 * generator and search tables between lines. Handle splits the line into words, checks their
 * number and passes them to the method for that command, which checks the values before it changes
 * the session. A reply starts with "=" on success and "?" on refusal, and a blank line gives an
 * empty reply. New or Load must succeed before Play, GenMove or Analyse can do more than refuse.
 */
#include "cli/engine_session.h"

#include <charconv>
#include <vector>

#include "ai/analysis.h"
#include "ai/computerplayer.h"
#include "ai/expert.h"
#include "ai/ladder.h"
#include "ai/puzzles.h"
#include "engine/board.h"

namespace tessary {

namespace {
// The words are views into `line`, not copies, so they hold only as long as the caller's text
// does. A carriage return counts as a blank, so "play h 1 2\r" gives the same four words as
// without it.
std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        // With blanks at the end of the line, `start` is already the line's end and no empty word
        // may be added.
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

// A whole number of decimal digits only; nothing for anything else
// (signs, fractions, trailing bytes) or for a value past 64 bits.
std::optional<std::uint64_t> WholeNumber(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    for (char ch : text)
        if (ch < '0' || ch > '9')
            return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // After the digit check this catches overflow: 18446744073709551616 is one past the largest
    // value and gives nothing. Leading zeros pass, so "007" is 7.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

const std::string NotANumber = "? not a whole number";
const std::string WrongArguments = "? wrong number of arguments";
}  // namespace

EngineSession::EngineSession(std::function<double()> nowMs, double thinkMs, int expertTableBits, int expertHelpers)
    : nowMs_(std::move(nowMs))
    , thinkMs_(thinkMs)
    , expertTableBits_(expertTableBits)
    , expertHelpers_(expertHelpers)
{
}

// Defined here, where ExpertMemory is a complete type, as the unique_ptr members need that to
// delete their tables.
EngineSession::~EngineSession() = default;

std::string EngineSession::Handle(std::string_view line)
{
    const std::vector<std::string_view> w = Words(line);
    if (w.empty())
        return {};
    const std::string_view command = w[0];
    // Safe from wrapping below zero, since an empty `w` has already returned.
    const std::size_t args = w.size() - 1;
    if (command == "new")
        return args == 1 ? New(w[1]) : WrongArguments;
    if (command == "level")
        return args == 1 ? Level(w[1]) : WrongArguments;
    if (command == "levels")
        return args == 0 ? LevelNames() : WrongArguments;
    if (command == "seed")
        return args == 1 ? Seed(w[1]) : WrongArguments;
    if (command == "play")
        return args == 3 ? Play(w[1], w[2], w[3]) : WrongArguments;
    if (command == "genmove")
        return args == 0 ? GenMove() : WrongArguments;
    if (command == "score")
        return args == 0 ? Score() : WrongArguments;
    if (command == "time")
        return args == 1 ? Time(w[1]) : WrongArguments;
    if (command == "analyse" || command == "analyze")
        return args == 0 ? Analyse() : WrongArguments;
    // Only blanks can stand before the command word, so the first "load" found is the command
    // itself and 4 skips its length. "load  my game.txt\r" gives the path "my game.txt"; blanks
    // inside it stay as typed.
    if (command == "load") {
        // The path is the rest of the line, so it may hold blanks.
        std::string_view rest = line.substr(line.find("load") + 4);
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
            rest.remove_prefix(1);
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r'))
            rest.remove_suffix(1);
        return rest.empty() ? WrongArguments : Load(rest);
    }
    if (command == "puzzles")
        return args == 0 ? Puzzles() : WrongArguments;
    if (command == "quit") {
        if (args != 0)
            return WrongArguments;
        // Only sets a flag: the reply still goes back to the caller, and main writes it before it
        // leaves its loop.
        quit_ = true;
        return "=";
    }
    return "? unknown command";
}

// The board is built in a local and copied to state_ once complete, so a refused size leaves the
// current game as it was. The level, the random sequence, the time setting and the Expert's table
// carry over.
std::string EngineSession::New(std::string_view size)
{
    const std::optional<std::uint64_t> n = WholeNumber(size);
    if (!n)
        return NotANumber;
    // Must come before the casts below, which would cut a large number down to 16 bits.
    if (*n < 2 || *n > MaxGridSize)
        return "? the board must be 2 to 12 dots a side";
    GameState fresh;
    fresh.GridSize = static_cast<std::int16_t>(*n);
    // Only the line flags matter here; the geometry follows the smallest
    // board's spacing so that every derived field stays in range.
    fresh.DotSpacing = 25;
    // Boxes lie between dots: 12 dots a side make 11 boxes, and GridEnd is then 12 * 25 = 300.
    fresh.BoxesPerSide = static_cast<std::int16_t>(*n - 1);
    fresh.GridStart = fresh.DotSpacing;
    fresh.GridEnd = static_cast<std::int16_t>(fresh.GridSize * fresh.DotSpacing);
    ClearBoard(fresh);
    StartFirstTurnState(fresh);
    state_ = fresh;
    hasGame_ = true;
    levelMemory_.reset();
    return "=";
}

std::string EngineSession::Level(std::string_view name)
{
    const std::optional<ComputerLevel> level = LevelByKey(name);
    if (!level) {
        std::string reply = "? the level is one of";
        for (const LevelInfo& info : Levels())
            reply += " " + std::string(info.Key);
        return reply;
    }
    // Compared before level_ is overwritten; naming the current level again keeps its table.
    if (*level != level_)
        levelMemory_.reset();  // a level's table is its own
    level_ = *level;
    return "=";
}

std::string EngineSession::LevelNames() const
{
    std::string reply = "=";
    for (const LevelInfo& info : Levels())
        reply += " " + std::string(info.Key);
    return reply;
}

std::string EngineSession::Seed(std::string_view value)
{
    const std::optional<std::uint64_t> seed = WholeNumber(value);
    if (!seed)
        return NotANumber;
    if (*seed > 2147483647u)
        return "? the seed must be 0 to 2147483647";
    random_.seed(*seed);
    return "=";
}

std::string EngineSession::Play(std::string_view direction, std::string_view column, std::string_view row)
{
    if (direction != "h" && direction != "v")
        return "? a line is h or v";
    const std::optional<std::uint64_t> c = WholeNumber(column);
    const std::optional<std::uint64_t> r = WholeNumber(row);
    if (!c || !r)
        return NotANumber;
    if (!hasGame_)
        return "? no game";
    if (state_.LinesLeft <= 0)
        return "? the game is over";
    // Tested on the full 64 bits, before the cast to int: 4294967296 could otherwise turn into
    // column 0 and pass as a real line.
    if (*c > MaxGridSize || *r > MaxGridSize)
        return "? the line is off the board";
    const LineRef line{direction == "h", static_cast<int>(*c), static_cast<int>(*r)};
    if (!IsOnBoard(state_, line))
        return "? the line is off the board";
    if (LineFlag(state_, line))
        return "? the line is already drawn";
    return "= " + std::to_string(PlayLine(state_, line));
}

// Each level picks a line in its own way, but every choice goes through the same check and the
// same PlayLine at the end. The move is thus already on the board when the reply is sent, and the
// caller must not send it again with play.
std::string EngineSession::GenMove()
{
    if (!hasGame_)
        return "? no game";
    if (state_.LinesLeft <= 0)
        return "? the game is over";
    std::optional<LineRef> line;
    if (level_ == ComputerLevel::Expert) {
        // Made before the clock starts, so that its pages are faulted in
        // outside the first move's time.
        if (!expertMemory_)
            expertMemory_ = std::make_unique<ExpertMemory>(expertTableBits_);
        expertMemory_->SetHelpers(expertHelpers_);
        expertMemory_->Reserve(state_.GridSize);  // grows for a bigger board
        ExpertBudget budget;
        budget.NowMs = nowMs_;
        // The deadline is a point on the nowMs_ clock, not a length: at 1000 ms with a 350 ms
        // allowance it is 1350. The allowance is thinkMs_ until the time command sets expertMs_.
        budget.DeadlineMs = nowMs_ ? nowMs_() + expertMs_.value_or(thinkMs_) : 0;
        line = ChooseExpertLine(state_, budget, [this] { return Uniform(); }, *expertMemory_);
    } else if (level_ != ComputerLevel::Standard) {
        // The levels below the Expert count their work, not time: their
        // table is made fresh for each game, as in the game's window.
        if (!levelMemory_)
            levelMemory_ = std::make_unique<ExpertMemory>(expertTableBits_);
        ExpertBudget budget;
        budget.NowMs = nowMs_;
        budget.DeadlineMs = nowMs_ ? nowMs_() + thinkMs_ : 0;
        budget.LevelTicksCap = levelTicksCap_;
        line = ChooseLevelLine(level_, state_, budget, [this] { return Uniform(); }, *levelMemory_);
    } else if (const std::optional<ThreeSidedBox> box = FindThreeSidedBox(state_)) {
        // Taking a box uses no random number, so the sequence moves on only when the branch below
        // has to choose.
        line = box->MissingSide;
    } else {
        CandidateLists lists;
        BuildCandidateLists(state_, lists);
        line = ChooseLine(lists, Uniform());
    }
    // A chooser that strays must not corrupt the board.
    if (!line || !IsOnBoard(state_, *line) || LineFlag(state_, *line))
        return "? no line was found";
    PlayLine(state_, *line);
    // The words follow the order that play takes, such as "= h 3 0" for column 3, row 0.
    return std::string("= ") + (line->Horizontal ? "h " : "v ") + std::to_string(line->C) + " " + std::to_string(line->R);
}

std::string EngineSession::Score() const
{
    if (!hasGame_)
        return "= 0 0 0";
    // CurrentPlayer is shifted up by one so that 0 can mean that nobody is to move, as in a
    // finished game or with no game at all.
    const int toMove = state_.LinesLeft > 0 ? state_.CurrentPlayer + 1 : 0;
    return "= " + std::to_string(state_.Scores[0]) + " " + std::to_string(state_.Scores[1]) + " "
        + std::to_string(toMove);
}

std::string EngineSession::Time(std::string_view value)
{
    const std::optional<std::uint64_t> ms = WholeNumber(value);
    if (!ms)
        return NotANumber;
    if (*ms < 1 || *ms > 600000)
        return "? the time must be 1 to 600000 ms";
    // One setting for both, so that a benchmark can give two programs the
    // same time a move (the levels below the Expert count work, not time).
    analyseMs_ = static_cast<double>(*ms);
    expertMs_ = static_cast<double>(*ms);
    return "=";
}

// Plays no line and draws no random number, so asking for an analysis does not change which
// numbers a later genmove draws.
std::string EngineSession::Analyse()
{
    if (!hasGame_)
        return "? no game";
    if (state_.LinesLeft <= 0)
        return "? the game is over";
    AnalysisBudget budget;
    budget.NowMs = nowMs_;
    budget.DeadlineMs = nowMs_ ? nowMs_() + analyseMs_ : 0;
    const std::optional<PositionAnalysis> analysis = AnalysePosition(state_, budget);
    if (!analysis)
        return "? no line is free";
    std::string reply = analysis->Exact ? "= exact" : "= estimate";
    for (const LineValue& v : analysis->Lines)
        reply += " " + LineText(v.Line) + " " + std::to_string(v.Value);
    return reply;
}

std::string EngineSession::Puzzles()
{
    // Needs no game. The count comes first, then each puzzle after a line break; the last has
    // none, since main ends the reply.
    const PuzzleSet set = LoadPuzzles(ShippedPuzzleText());
    std::string reply = "= " + std::to_string(set.Puzzles.size());
    for (const Puzzle& p : set.Puzzles)
        reply += "\n" + FormatPuzzle(p);
    return reply;
}

std::string EngineSession::Load(std::string_view path)
{
    const GameFileResult file = loader_ ? loader_(std::string(path)) : GameFileResult{};
    // A failed load returns before state_ is touched, so the game in progress goes on. The fixed
    // text stands in when the error has no message.
    if (!file.Game)
        return "? " + (file.Error.Message.empty() ? std::string("the file cannot be read") : file.Error.Text());
    // Passing the full number of lines gives the position at the end of the record, from which
    // play and genmove continue.
    state_ = PositionAfter(*file.Game, file.Game->Lines.size());
    hasGame_ = true;
    levelMemory_.reset();
    return "=";
}

// The shift keeps the top 53 of 64 bits, as many as a double holds exactly, and the factor 2^-53
// scales them to 0 up to but not including 1. Each call moves random_ on by one step, so an added
// or dropped call changes the later moves for a given seed.
double EngineSession::Uniform()
{
    // 53 random bits: the same doubles on every platform for one seed.
    return static_cast<double>(random_() >> 11) * 0x1.0p-53;
}

}  // namespace tessary
