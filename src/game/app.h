// The one context: the game state, the main window, the connection and the
// platform seam. Every procedure of a game's life reaches them through it,
// so two Apps can live in one process (a host and a joiner in one test).
#pragma once

#include <filesystem>
#include <memory>

#include <QString>

#include "ai/level.h"
#include "engine/gamestate.h"
#include "game/gamelog.h"
#include "game/history.h"
#include "game/overlay.h"
#include "game/platform.h"

class frmMain;
class frmOptions;
class frmReview;
class frmLearn;

namespace tessary {

class NetConnection;
class PortMapper;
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
    // Threads that search beside the Expert's own while it thinks. The
    // program uses one; tests keep none, so that their stepping clock alone
    // decides what the Expert sees.
    int ExpertHelpers = 0;
    Platform& Sys;
    std::filesystem::path WorkDir;
    std::unique_ptr<frmMain> MainWindow;
    std::unique_ptr<NetConnection> Net;
    // Opens the hosted port on the home router; removes it at the latest
    // when the App ends (waiting at most a second for the router).
    std::unique_ptr<PortMapper> Router;
    // The port this side listens on while hosting, 0 otherwise.
    quint16 HostedPort = 0;
    // Whether hosting may ask the home router to open the port (when the
    // Options box says so). The program turns it on; an App made by a test
    // or a fuzz target never talks to the machine's real router unless the
    // test turns it on inside its own network namespaces.
    bool UseHomeRouter = false;
    MoveHistory History;
    OverlayState Overlay;
    GameLog Log;
    // The review window, one at a time, created when first needed.
    std::unique_ptr<frmReview> Review;
    // The "Learn to Play" window, one at a time, created when first needed.
    std::unique_ptr<frmLearn> Learn;

private:
    std::unique_ptr<frmOptions> options_;
};

}  // namespace tessary
