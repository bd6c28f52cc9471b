// The text protocol of tessary-engine: one command a line in, exactly one
// reply line out ("=", "= result" or "? message"); only `puzzles` answers
// "= N" and then N lines, one puzzle each. A command that fails
// changes nothing. Pure C++ on the core: the caller owns the clock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "ai/level.h"
#include "engine/board.h"
#include "records/gamefile.h"

namespace tessary {

class ExpertMemory;

class EngineSession {
public:
    // nowMs: a monotonic clock in milliseconds for the Expert's deadline;
    // thinkMs: how long the Expert may think over one line until "time"
    // sets it; expertTableBits:
    // the most the Expert's table may grow to, as a power of two (the fuzz
    // target keeps it small, since it starts a session for every input).
    // expertHelpers: threads that search beside the Expert's own (the
    // program uses one; tests none, so that their clock decides alone).
    explicit EngineSession(std::function<double()> nowMs, double thinkMs = 350, int expertTableBits = 20,
                           int expertHelpers = 0);
    ~EngineSession();
    EngineSession(const EngineSession&) = delete;
    EngineSession& operator=(const EngineSession&) = delete;

    // The reply to one command line (without its line end). A blank line
    // gets an empty reply, which the caller does not write.
    std::string Handle(std::string_view line);

    // How "load" reads a file (LoadGameFile by default; tests and the fuzz
    // target hand in their own so that nothing touches the disk).
    void SetLoader(std::function<GameFileResult(const std::string&)> loader) { loader_ = std::move(loader); }

    // Caps the work of the search levels below the Expert, in their ticks
    // (0: each level's own). The fuzz target sets it so that its inputs stay
    // quick; the program never does, since it changes how the levels play.
    void SetLevelTicksCap(double ticks) { levelTicksCap_ = ticks; }

    // True once "quit" was answered.
    bool QuitRequested() const { return quit_; }

    const GameState& State() const { return state_; }
    bool HasGame() const { return hasGame_; }

private:
    std::string New(std::string_view size);
    std::string Level(std::string_view name);
    std::string LevelNames() const;
    std::string Seed(std::string_view value);
    std::string Play(std::string_view direction, std::string_view column, std::string_view row);
    std::string GenMove();
    std::string Score() const;
    std::string Time(std::string_view value);
    std::string Analyse();
    std::string Puzzles();
    std::string Load(std::string_view path);
    double Uniform();

    std::function<double()> nowMs_;
    double thinkMs_;
    int expertTableBits_;
    int expertHelpers_;
    GameState state_;
    bool hasGame_ = false;
    bool quit_ = false;
    ComputerLevel level_ = ComputerLevel::Standard;
    std::mt19937_64 random_{0};
    double analyseMs_ = 1000;
    double levelTicksCap_ = 0;
    // The Expert's time a move once "time" set it; thinkMs_ until then.
    std::optional<double> expertMs_;
    std::function<GameFileResult(const std::string&)> loader_ = LoadGameFile;
    // The Expert's table for the whole session, made on its first genmove.
    std::unique_ptr<ExpertMemory> expertMemory_;
    // The table of the search levels below the Expert, fresh for each game.
    std::unique_ptr<ExpertMemory> levelMemory_;
};

}  // namespace tessary
