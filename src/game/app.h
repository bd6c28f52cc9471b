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
#include "game/watchedplatform.h"
#include "records/playerratings.h"
#include "ui/boardlook.h"

class frmMain;
class frmOptions;
class frmReview;
class frmLearn;

namespace tessary {

class NetConnection;
struct OnlinePlay;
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
    // Whether each vs-computer game is played at the level nearest the
    // player's rating instead of Level (Game > Computer > Match My Strength).
    bool MatchStrength = false;
    // The level the current (or last) vs-computer game is played at: Level,
    // or the matched one, fixed when the game starts.
    ComputerLevel GameLevel = ComputerLevel::Standard;
    // The search table of the levels below the Expert, made fresh for each
    // game so that a level plays as strongly in every game as it was
    // measured to.
    std::unique_ptr<ExpertMemory> LevelMind;
    // Every player's rating against the levels, as last read or written.
    PlayerRatings Ratings;
    // False when a ratings file could be neither read nor set aside: it is
    // then left alone rather than written over.
    bool RatingsWritable = true;
    // The Expert's search table, kept from one move to the next (made on the
    // Expert's first move; see ExpertLine).
    std::unique_ptr<ExpertMemory> ExpertMind;
    // Threads that search beside the Expert's own while it thinks. The
    // program uses DefaultExpertHelpers() (one on two cores); tests keep
    // none, so that their stepping clock alone decides what the Expert sees.
    int ExpertHelpers = 0;
    // The platform the App was made with, its open boxes counted.
    WatchedPlatform Watched;
    Platform& Sys;
    std::filesystem::path WorkDir;
    std::unique_ptr<frmMain> MainWindow;
    std::unique_ptr<NetConnection> Net;
    // Online play through an XMPP server (Game > Play Online), made on first use.
    std::unique_ptr<OnlinePlay> Online;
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
    // Initials in boxes and high contrast (Game > Accessibility).
    BoardLook Look;
    GameLog Log;
    // The review window, one at a time, created when first needed.
    std::unique_ptr<frmReview> Review;
    // The "Learn to Play" window, one at a time, created when first needed.
    std::unique_ptr<frmLearn> Learn;

private:
    std::unique_ptr<frmOptions> options_;
};

}  // namespace tessary
