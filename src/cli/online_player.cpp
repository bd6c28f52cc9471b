/*
 * Plays one side of a network game: Handle takes one received text and returns the texts to send
 * in answer. Two boards run side by side, state_ here and the engine session's own, and both need
 * the same lines in the same order. A peer's line is played on state_ and passed on with "play";
 * an own line comes from "genmove", is checked against state_ and then played there. NewBoard
 * starts both boards, MoveOwn makes the own moves, and Finish books the result that RecordText and
 * Done build on.
 */
#include "cli/online_player.h"

#include "net/message_text.h"

namespace tessary {

namespace {
// A press 40% along the line from its first dot: those two dots are then
// plainly the nearest, so the receiver resolves the press to this line.
void PressPoint(const GameState& state, const LineRef& line, float& x, float& y)
{
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    LineEnds(state, line, x1, y1, x2, y2);
    // With dots at x = 50 and 100 the press falls at 70, 20 from the first and 30 from the second;
    // a press at the middle would leave a tie.
    x = x1 + 0.4f * (x2 - x1);
    y = y1 + 0.4f * (y2 - y1);
}

std::string LineCommand(const LineRef& line)
{
    return std::string("play ") + (line.Horizontal ? "h " : "v ") + std::to_string(line.C) + " " + std::to_string(line.R);
}

bool ReadLineReply(std::string_view reply, LineRef& line)
{
    // "= h C R"
    if (reply.size() < 7 || reply.substr(0, 2) != "= ")
        return false;
    line.Horizontal = reply[2] == 'h';
    const std::vector<std::string_view> parts = [&] {
        std::vector<std::string_view> p;
        std::size_t i = 4;
        while (i < reply.size()) {
            const std::size_t space = reply.find(' ', i);
            p.push_back(reply.substr(i, space == std::string_view::npos ? std::string_view::npos : space - i));
            if (space == std::string_view::npos)
                break;
            i = space + 1;
        }
        return p;
    }();
    if (parts.size() != 2)
        return false;
    line.C = std::stoi(std::string(parts[0]));
    line.R = std::stoi(std::string(parts[1]));
    return true;
}
}  // namespace

bool SelectLevel(EngineSession& engine, std::string_view name)
{
    // The name must stay a single word on a single command line, so blanks and line ends are
    // refused before the engine sees them.
    if (name.empty() || name.find_first_of(" \t\r\n") != std::string_view::npos)
        return false;
    return engine.Handle("level " + std::string(name)) == "=";
}

OnlinePlayer::OnlinePlayer(EngineSession& engine, std::string ownName, bool isHost, int gridSize, int gamesWanted)
    : engine_(engine)
    , isHost_(isHost)
    , hostGridSize_(gridSize)
    , gamesWanted_(gamesWanted)
{
    // Set in the body because Own() reads isHost_, and names_ is declared, and so initialised,
    // before it.
    names_[Own()] = std::move(ownName);
}

std::vector<std::string> OnlinePlayer::Start()
{
    // The joiner stays silent until the host's NAME arrives.
    if (!isHost_)
        return {};
    return {NameMessage(names_[0])};
}

std::vector<std::string> OnlinePlayer::TakeNotes()
{
    std::vector<std::string> notes;
    notes.swap(notes_);
    return notes;
}

void OnlinePlayer::NewBoard(int gridSize)
{
    // A new GameState also resets what ClearBoard and StartFirstTurnState leave alone, such as the
    // scores. The size goes in first, since both of them work from it.
    GameState fresh;
    SetGridSize(fresh, GridSizeChoice(gridSize));
    ClearBoard(fresh);
    StartFirstTurnState(fresh);
    state_ = fresh;
    engine_.Handle("new " + std::to_string(gridSize));
    running_ = true;
    lines_.clear();
    // Told last, so that a watcher asking back finds the new board running and no lines on it.
    if (BoardBegun)
        BoardBegun(gridSize);
}

std::string OnlinePlayer::RecordText() const
{
    // With no game finished the text ends at the colon; later it reads like "RECORD:Ann (2) vs Bob
    // (1)", host first.
    if (results_.empty())
        return "RECORD:";
    return "RECORD:" + names_[0] + " (" + std::to_string(wins_[0]) + ") vs " + names_[1] + " ("
        + std::to_string(wins_[1]) + ")";
}

std::vector<std::string> OnlinePlayer::Handle(std::string_view message)
{
    std::vector<std::string> out;
    const std::vector<std::string_view> fields = SplitFields(message);
    // A field the message lacks reads as empty instead of indexing past the end.
    const auto field = [&](std::size_t i) { return i < fields.size() ? fields[i] : std::string_view(); };
    // The opening goes NAME from the host, NAME from the joiner, RECORD, READY, NEW, and then the
    // joiner's TURN naming the host, who therefore moves first. After a game the host's RECORD
    // leads to READY again and so to the next board.
    switch (KeyOf(fields[0])) {
    case MessageKey::Name:
        if (isHost_) {
            names_[1] = std::string(field(1));
            out.push_back(RecordText());
        } else {
            names_[0] = std::string(field(1));
            out.push_back(NameMessage(names_[1]));
        }
        break;
    case MessageKey::Record:
        if (!isHost_)
            out.push_back(ReadyMessage());
        break;
    case MessageKey::Ready:
        // A repeated READY must not wipe a game in progress, and none starts once the wanted
        // number is reached.
        if (isHost_ && !running_ && !Done()) {
            NewBoard(hostGridSize_);
            out.push_back(NewMessage(state_.GridSize, state_.DotSpacing, state_.BoxesPerSide, state_.GridStart,
                                     state_.GridEnd));
        }
        break;
    case MessageKey::New:
        if (!isHost_) {
            const std::optional<NetGeometry> g = ReadNewGeometry(fields);
            if (!g) {
                notes_.push_back("refused a board it does not know");
                break;
            }
            NewBoard(g->GridSize);
            out.push_back(TurnMessage(names_[0], true));
        }
        break;
    case MessageKey::Turn:
        // Every TURN of a game between two players who hold the same names
        // names the side it reaches; any other is dropped rather than sent
        // back and forth.
        if (running_ && field(1) == names_[Own()])
            MoveOwn(out);
        break;
    case MessageKey::Move: {
        if (!running_)
            break;
        const std::optional<NetPoint> point = ReadMovePoint(fields);
        const std::optional<PressResolution> press = point ? ResolvePress(state_, point->X, point->Y) : std::nullopt;
        if (!press || !IsOnBoard(state_, press->Line) || LineFlag(state_, press->Line)) {
            notes_.push_back("ignored a move to no free line");
            break;
        }
        // The boxes go to the side that sent the move, whatever turn state_ held before.
        state_.CurrentPlayer = static_cast<std::uint8_t>(Other());
        const int closed = PlayLine(state_, press->Line);
        Drew(press->Line);
        engine_.Handle(LineCommand(press->Line));
        // The side that receives the last line announces the end; the side that drew it waits for
        // GAMEOVER. Otherwise a closed box gives the peer another move, which it makes only on
        // this TURN.
        if (state_.LinesLeft <= 0) {
            out.push_back(GameOverMessage());
            Finish(out);
        } else if (closed > 0) {
            out.push_back(TurnMessage(names_[Other()], false));
        } else {
            MoveOwn(out);
        }
        break;
    }
    case MessageKey::GameOver:
        // Finish clears running_, so a second GAMEOVER does not count the game twice.
        if (running_)
            Finish(out);
        break;
    case MessageKey::Abort:
        if (running_) {
            // An aborted game adds no result and so does not count towards gamesWanted_.
            running_ = false;
            notes_.push_back("the game was aborted");
            // The host starts the next one at once, as after an abort in the game.
            if (isHost_ && !Done()) {
                NewBoard(hostGridSize_);
                out.push_back(NewMessage(state_.GridSize, state_.DotSpacing, state_.BoxesPerSide, state_.GridStart,
                                         state_.GridEnd));
            }
        }
        break;
    case MessageKey::Unknown:
        break;
    }
    return out;
}

void OnlinePlayer::MoveOwn(std::vector<std::string>& out)
{
    LineRef line;
    // IsOnBoard comes before LineFlag, which indexes the board with the line's numbers. On failure
    // nothing is drawn or sent.
    if (!ReadLineReply(engine_.Handle("genmove"), line) || !IsOnBoard(state_, line) || LineFlag(state_, line)) {
        notes_.push_back("found no line to draw");
        return;
    }
    float x = 0, y = 0;
    PressPoint(state_, line, x, y);
    state_.CurrentPlayer = static_cast<std::uint8_t>(Own());
    // The count of closed boxes is not needed here: the peer works it out from the same move and
    // answers with TURN if this side goes on. No "play" follows, so genmove must have drawn the
    // line on the engine's board.
    PlayLine(state_, line);
    Drew(line);
    out.push_back(MoveMessage(x, y));
}

void OnlinePlayer::Drew(const LineRef& line)
{
    lines_.push_back(line);
    if (LineDrawn)
        LineDrawn(line);
}

void OnlinePlayer::Finish(std::vector<std::string>& out)
{
    running_ = false;
    Result result;
    result.Names[0] = names_[0];
    result.Names[1] = names_[1];
    result.Scores[0] = state_.Scores[0];
    result.Scores[1] = state_.Scores[1];
    // A full board cannot end level, as an even number of dots a side gives an odd number of
    // boxes: 6 dots make 25.
    result.Winner = state_.Scores[0] > state_.Scores[1] ? 0 : 1;
    ++wins_[result.Winner];
    results_.push_back(result);
    if (isHost_)
        out.push_back(RecordText());
}

}  // namespace tessary
