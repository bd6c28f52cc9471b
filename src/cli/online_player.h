// The computer's side of a network game, for tessary-bot: the same wire
// texts and sequences as the game's own network play, as host (it invited)
// or joiner (it was invited), with the moves chosen by an engine session
// at a level given by name. Pure C++ on the core: texts in, texts out.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/engine_session.h"
#include "engine/board.h"

namespace tessary {

// The engine's level names ("standard", "expert", ...): true when name is one.
bool SelectLevel(EngineSession& engine, std::string_view name);

class OnlinePlayer {
public:
    struct Result {
        std::string Names[2];  // host, joiner
        int Scores[2] = {0, 0};
        int Winner = 0;        // 0 host, 1 joiner
    };

    // ownName: at most 20 characters, no ":". gridSize: the host's board
    // (6, 8, 10 or 12); the joiner takes the host's.
    OnlinePlayer(EngineSession& engine, std::string ownName, bool isHost, int gridSize, int gamesWanted);

    // The texts to send once the peer is there (the host's NAME).
    std::vector<std::string> Start();
    // One received text; the texts to send in answer, in order.
    std::vector<std::string> Handle(std::string_view message);

    // Every finished game, in order.
    const std::vector<Result>& Results() const { return results_; }
    // The host has played all its games and sent the last RECORD; the
    // joiner has seen as many games end.
    bool Done() const { return static_cast<int>(results_.size()) >= gamesWanted_; }
    bool GameRunning() const { return running_; }
    // Lines for the log (aborts, refused moves); taken once.
    std::vector<std::string> TakeNotes();
    // The lines of the game on the board, in the order drawn.
    const std::vector<LineRef>& Lines() const { return lines_; }
    int GridSize() const { return state_.GridSize; }
    const std::string& Name(int player) const { return names_[player & 1]; }

    // Told of each new board and each line drawn on it (for watchers).
    std::function<void(int gridSize)> BoardBegun;
    std::function<void(const LineRef& line)> LineDrawn;

private:
    int Own() const { return isHost_ ? 0 : 1; }
    int Other() const { return isHost_ ? 1 : 0; }
    void NewBoard(int gridSize);
    void MoveOwn(std::vector<std::string>& out);
    void Finish(std::vector<std::string>& out);
    void Drew(const LineRef& line);
    std::string RecordText() const;

    EngineSession& engine_;
    std::string names_[2];
    bool isHost_;
    int hostGridSize_;
    int gamesWanted_;
    GameState state_;
    bool running_ = false;
    int wins_[2] = {0, 0};
    std::vector<Result> results_;
    std::vector<LineRef> lines_;
    std::vector<std::string> notes_;
};

}  // namespace tessary
