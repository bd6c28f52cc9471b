/*
 * Plays one end of a network game over a loopback socket, in a single thread with blocking calls.
 * RunScriptedPeer turns the arguments into a Peer, whose Run takes one message at a time from
 * Receive and lets Handle answer it. The handlers share one board and the game counters, so a
 * reply depends on the messages before it. Progress goes out through Step and Send, which are also
 * where the process kills itself. A break in the script ends the process with a Failure code.
 */
#include "scriptedpeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/board.h"
#include "net/message_text.h"

namespace faulttest {

using namespace tessary;

namespace {

// Exit codes other than the kill: the script could not go on.
enum Failure { BadArguments = 2, NoAnswer = 3, ClosedEarly = 4, SocketError = 5, Unexpected = 6 };

class Peer {
public:
    // The host is player 0 and the joiner player 1. The other side's name stays empty until its
    // NAME arrives.
    Peer(bool host, std::string killLabel, int occurrence, bool half)
        : host_(host)
        , me_(host ? 0 : 1)
        , killLabel_(std::move(killLabel))
        , occurrence_(occurrence)
        , half_(half)
    {
        names_[me_] = host ? "Hal" : "Pete";
    }

    int Run(unsigned short port)
    {
        fd_ = host_ ? AcceptOne(port) : ConnectTo(port);
        Step(host_ ? "accepted" : "connected");
        // The host speaks first and the joiner waits. The opening then runs NAME, NAME, RECORD,
        // READY, NEW, TURN.
        if (host_)
            Send("NAME", NameMessage(names_[0]));
        for (;;) {
            const std::string message = Receive();
            const std::vector<std::string_view> f = SplitFields(message);
            const MessageKey key = KeyOf(f[0]);
            // Reported before Handle runs, so a kill at a "recv" step leaves that message
            // unanswered.
            Step("recv " + std::string(f[0]));
            if (Handle(key, f, message))
                break;
        }
        Step("done");
        close(fd_);
        return 0;
    }

private:
    // True when the script is over.
    bool Handle(MessageKey key, const std::vector<std::string_view>& f, const std::string& message)
    {
        const int other = 1 - me_;
        switch (key) {
        case MessageKey::Name:
            names_[other] = std::string(f.at(1));
            Send(host_ ? "RECORD" : "NAME", host_ ? "RECORD:" : NameMessage(names_[me_]));
            return false;
        case MessageKey::Record:
            Send("READY", ReadyMessage());
            return false;
        case MessageKey::Ready:
            // Games 1 and 2 follow READY; game 3 follows the abort of game 2.
            if (games_ >= 2)
                std::exit(Unexpected);
            // READY answers the RECORD of the opening and the one after a finished game, so it
            // starts game 1 and then game 2.
            StartGame();
            return false;
        case MessageKey::New: {
            const auto g = ReadNewGeometry(f);
            if (!g)
                std::exit(Unexpected);
            ResetBoard(GridSizeChoice(g->GridSize));
            // The joiner gives the first turn of each game to the host.
            Send("TURN", TurnMessage(names_[0], true));
            return false;
        }
        case MessageKey::Turn:
            if (f.size() < 2 || f[1] != names_[me_])
                std::exit(Unexpected);
            board_.CurrentPlayer = static_cast<std::uint8_t>(me_);
            MyTurn();
            return false;
        case MessageKey::Move: {
            const auto p = ReadMovePoint(f);
            if (!p || !running_)
                std::exit(Unexpected);
            // Apply scores for CurrentPlayer, so the mover has to be set first.
            board_.CurrentPlayer = static_cast<std::uint8_t>(other);
            const bool closed = Apply(p->X, p->Y);
            // Tested before closed, because the last line also completes a box and must lead to
            // GAMEOVER, not TURN. The side that receives the last move announces the end.
            if (board_.LinesLeft <= 0) {
                Send("GAMEOVER", GameOverMessage());
                GameOver();
            } else if (closed) {
                // A closed box leaves the turn with the mover, so this side sends TURN and draws
                // nothing.
                Send("TURN", TurnMessage(names_[other], false));
            } else {
                board_.CurrentPlayer = static_cast<std::uint8_t>(me_);
                MyTurn();
            }
            return false;
        }
        case MessageKey::GameOver:
            GameOver();
            return false;
        case MessageKey::Abort:
            running_ = false;
            if (games_ == 3)
                return true;
            return false;
        case MessageKey::Unknown:
            (void)message;
            std::exit(Unexpected);
        }
        return false;
    }

    void StartGame()
    {
        // The board is reset first because NEW is built from its fields: 6, 46, 5, 46 and 276.
        ResetBoard(0);
        Send("NEW", NewMessage(board_.GridSize, board_.DotSpacing, board_.BoxesPerSide, board_.GridStart,
                               board_.GridEnd));
    }

    void ResetBoard(int choice)
    {
        SetGridSize(board_, choice);
        ClearBoard(board_);
        StartFirstTurnState(board_);
        board_.Scores = {0, 0};
        running_ = true;
        movesThisGame_ = 0;
        // Host and joiner both pass through here for each game, so games_ counts alike on either
        // side, aborted games included.
        ++games_;
    }

    void GameOver()
    {
        running_ = false;
        Step("game over");
        // The figures in this text are fixed and do not come from the board's scores.
        if (host_)
            Send("RECORD", "RECORD:" + names_[0] + " (1) vs " + names_[1] + " (0)");
    }

    void MyTurn()
    {
        // From its second turn in game 2 the peer aborts instead of drawing. The host sends the
        // next NEW at once, without waiting for a READY.
        if (games_ == 2 && movesThisGame_ >= 1) {
            Send("ABORT", AbortMessage(names_[1 - me_]));
            running_ = false;
            if (host_)
                StartGame();
            return;
        }
        const auto line = FirstFreeLine();
        if (!line)
            std::exit(Unexpected);
        const float s = board_.DotSpacing;
        // Presses one pixel short of the line's middle, so that its two ends are the nearest dots
        // without a tie. H(1,1) at spacing 46 gives x = 46 + 23 - 1 = 68, which is 22 from one end
        // and 24 from the other.
        const float x = line->Horizontal ? float(line->C) * s + s / 2 - 1 : float(line->C) * s;
        const float y = line->Horizontal ? float(line->R) * s : float(line->R) * s + s / 2 - 1;
        ++movesThisGame_;
        Send("MOVE", MoveMessage(x, y));
        Apply(x, y);
        // A box keeps the turn until TURN comes back; otherwise the other
        // side moves next. Either way the next step is the other side's.
    }

    // The same fixed order of lines the test's side draws from.
    std::optional<LineRef> FirstFreeLine() const
    {
        const int n = board_.GridSize;
        for (int c = 1; c <= n; ++c)
            for (int r = 1; r <= n; ++r) {
                // The last column has no horizontal line and the last row no vertical one. The
                // order begins H(1,1), V(1,1), H(1,2), V(1,2).
                if (c < n && !board_.HorizontalLines(c, r))
                    return LineRef{true, c, r};
                if (r < n && !board_.VerticalLines(c, r))
                    return LineRef{false, c, r};
            }
        return std::nullopt;
    }

    // Draws the line on this side's copy of the board and tells whether it closed a box. Both
    // players' moves come through here, which keeps the copy in step with the game.
    bool Apply(float x, float y)
    {
        const auto press = ResolvePress(board_, x, y);
        if (!press || LineFlag(board_, press->Line))
            std::exit(Unexpected);
        LineFlag(board_, press->Line) = True;
        --board_.LinesLeft;
        bool closed = false;
        ForEachNewlyCompletedBox(board_, [&](int c, int r) {
            // Without the owner flag the next scan would report this box again and score it twice.
            board_.BoxOwned(c, r) = True;
            ++board_.Scores[board_.CurrentPlayer & 1];
            closed = true;
        });
        return closed;
    }

    void Step(const std::string& label)
    {
        // Written straight to the descriptor, since text held in a stdio buffer would be lost at
        // SIGKILL.
        const std::string line = label + "\n";
        (void)!write(STDOUT_FILENO, line.data(), line.size());
        // The count rises only for the kill label and starts at 1, so occurrence 2 means its
        // second time and 0 never matches.
        if (!half_ && label == killLabel_ && ++seen_[label] == occurrence_)
            raise(SIGKILL);
    }

    // The step is reported after the write, so a reported send has already gone to the socket. In
    // half mode the count is kept here and Step does not kill.
    void Send(const std::string& key, const std::string& text)
    {
        const std::string label = "send " + key;
        if (half_ && label == killLabel_ && ++seen_[label] == occurrence_) {
            WriteAll(text.substr(0, text.size() / 2));
            Step(label + " (half)");
            raise(SIGKILL);
        }
        WriteAll(text);
        Step(label);
    }

    void WriteAll(const std::string& bytes)
    {
        // A write may take only part of the bytes, so the loop goes on from where the last one
        // stopped.
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = write(fd_, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                std::exit(SocketError);
            done += static_cast<std::size_t>(n);
        }
    }

    // Hands out one message per call and reads from the socket only when the queue is empty. Ten
    // seconds of silence, or a closed connection, ends the process.
    std::string Receive()
    {
        while (queue_.empty()) {
            pollfd p{fd_, POLLIN, 0};
            const int ready = poll(&p, 1, 10000);
            if (ready == 0)
                std::exit(NoAnswer);
            if (ready < 0 && errno == EINTR)
                continue;
            char buffer[4096];
            const ssize_t n = read(fd_, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                std::exit(ClosedEarly);
            // One arrival may hold several messages, as it may in the game.
            for (std::string_view m : SplitArrival(std::string_view(buffer, static_cast<std::size_t>(n))))
                queue_.emplace_back(m);
        }
        std::string message = queue_.front();
        queue_.pop_front();
        return message;
    }

    static void NoDelay(int fd)
    {
        const int one = 1;
        // Sends small messages at once instead of letting TCP hold them back to join them.
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }

    int AcceptOne(unsigned short port)
    {
        const int server = socket(AF_INET, SOCK_STREAM, 0);
        const int one = 1;
        setsockopt(server, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(server, 1) != 0)
            std::exit(SocketError);
        // The test waits for this line before it connects, so it must come after listen has
        // succeeded.
        Step("listening");
        pollfd p{server, POLLIN, 0};
        if (poll(&p, 1, 10000) <= 0)
            std::exit(NoAnswer);
        const int fd = accept(server, nullptr, nullptr);
        // One connection is all the script needs; the accepted socket lives on without the
        // listener.
        close(server);
        if (fd < 0)
            std::exit(SocketError);
        NoDelay(fd);
        return fd;
    }

    int ConnectTo(unsigned short port)
    {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // There is a single attempt, so the other side must already be listening.
        if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            std::exit(SocketError);
        NoDelay(fd);
        return fd;
    }

    const bool host_;
    const int me_;
    const std::string killLabel_;
    const int occurrence_;
    const bool half_;
    std::string names_[2];
    std::map<std::string, int> seen_;
    // Messages that arrived together with an earlier one and still wait to be handled.
    std::deque<std::string> queue_;
    int fd_ = -1;
    GameState board_;
    bool running_ = false;
    int games_ = 0;
    int movesThisGame_ = 0;
};

}  // namespace

int RunScriptedPeer(int argc, char** argv)
{
    if (argc != 7 || std::strcmp(argv[1], PeerFlag) != 0)
        return BadArguments;
    // Any word other than "host" makes this the joiner.
    const bool host = std::strcmp(argv[2], "host") == 0;
    const int port = std::atoi(argv[3]);
    Peer peer(host, argv[4], std::atoi(argv[5]), std::strcmp(argv[6], "1") == 0);
    return peer.Run(static_cast<unsigned short>(port));
}

}  // namespace faulttest
