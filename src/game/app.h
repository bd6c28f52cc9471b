// The one context: the game state, the main window, the connection and the
// platform seam. Every procedure of a game's life reaches them through it,
// so two Apps can live in one process (a host and a joiner in one test).
#pragma once

#include <filesystem>
#include <memory>

#include <QString>

#include "ai/level.h"
#include "engine/gamestate.h"
#include "game/history.h"
#include "game/overlay.h"
#include "game/platform.h"

class frmMain;
class frmOptions;

namespace tessary {

class NetConnection;
class ExpertMemory;

struct App {
    explicit App(Platform& platform, std::filesystem::path workDir = std::filesystem::current_path());
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Creates and prepares the main window (its load handler runs) without
    // showing it.
    void CreateMainWindow();

    // The options dialog, created hidden on first use and then only hidden.
    frmOptions& Options();
    bool HasOptions() const { return options_ != nullptr; }

    // A file of the working directory: "scores.rec", the cue files.
    QString WorkFile(const char* bareName) const;

    GameState State;
    // The computer's level in vs-computer games, chosen while no game runs.
    ComputerLevel Level = ComputerLevel::Standard;
    // The Expert's search table, kept from one move to the next (made on the
    // Expert's first move; see ExpertLine).
    std::unique_ptr<ExpertMemory> ExpertMind;
    Platform& Sys;
    std::filesystem::path WorkDir;
    std::unique_ptr<frmMain> MainWindow;
    std::unique_ptr<NetConnection> Net;
    MoveHistory History;
    OverlayState Overlay;

private:
    std::unique_ptr<frmOptions> options_;
};

}  // namespace tessary
