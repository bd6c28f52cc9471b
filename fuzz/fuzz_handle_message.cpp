// The peer's bytes as the game handles them: a host and a joiner connected
// over loopback in this process, put back into one of many saved phases
// (the opening exchange, a game about to start, every move of whole games
// on the 6 x 6 and 12 x 12 boards, in flight and settled, the end, an
// abort), then one side is handed the input as one arrival. Whatever the
// two sides then say to each other runs to its end.
//
// Checked after each input, on both sides: the board is consistent (lines
// left match the drawn lines, the scores match the owned boxes, every owned
// box has four sides, the geometry is one of the four boards, the score
// labels show the scores), the records file changes only when that side's
// board is full (a game really ended), and the exchange the input set off
// is over within a few messages: nothing answers without end.
//
// Input: the arrival's bytes, then (read from the end) the side and phase.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTcpServer>

#include "invariant.h"
#include "engine/board.h"
#include "game/app.h"
#include "game/connection.h"
#include "game/lifecycle.h"
#include "game/messages.h"
#include "game/moves.h"
#include "game/netgame.h"
#include "net/connection.h"
#include "ui/frmmain.h"
#include "ui/frmoptions.h"
#include "ui/playfield.h"

using namespace tessary;
namespace fs = std::filesystem;

namespace {

class QuietPlatform : public Platform {
public:
    explicit QuietPlatform(QString name) : name_(std::move(name)) {}
    void MessageBox(QWidget*, const QString&, const QString&, BoxIcon) override { ++Boxes; }
    std::optional<QString> PromptName(QWidget*, int) override { return name_; }
    void PlaySoundCue(const QString&) override {}
    void Sleep(int) override {}
    double Random() override { return 0.5; }
    void Reseed() override {}
    int Boxes = 0;

private:
    QString name_;
};

fs::path ScratchDir(const char* role)
{
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0
        ? fs::path("/dev/shm")
        : fs::temp_directory_path();
    const fs::path dir = base / ("tessary-fuzz-" + std::to_string(getpid()) + "-" + role);
    fs::create_directories(dir);
    return dir;
}

// What HandleMessage reads and writes on one side, saved and put back.
struct SideState {
    GameState State;
    QString Names[2];
    QString Scores[2];
    QString Status;
    bool FieldEnabled = false;
    bool NewEnabled = false;
    bool AbortEnabled = false;
    bool GameRunning = false;
    bool HostNamePending = false;
};

struct Side {
    Side(const QString& name, const char* role)
        : Sys(name)
        , Dir(ScratchDir(role))
        , A(Sys, Dir)
    {
        A.CreateMainWindow();
        A.State.SoundOn = False;
    }
    ~Side()
    {
        std::error_code ignored;
        fs::remove_all(Dir, ignored);
    }
    QuietPlatform Sys;
    fs::path Dir;
    App A;

    frmMain& Main() { return *A.MainWindow; }
    bool FieldOpen() { return Main().PlayField->InputEnabled(); }

    void Open(int connectButton, const QString& remote, quint16 port)
    {
        A.State.PlayMode = Internet;
        frmOptions& dialog = A.Options();
        dialog.optConnect[static_cast<std::size_t>(connectButton)]->setChecked(true);
        dialog.tbRemoteIP->setText(remote);
        dialog.tbPort->setText(QString::number(port));
        OpenConnectionFromOptions(A);
    }

    SideState Save()
    {
        SideState s;
        s.State = A.State;
        for (int k = 0; k < 2; ++k) {
            s.Names[k] = Main().PlayerNames[std::size_t(k)]->text();
            s.Scores[k] = Main().PlayerScores[std::size_t(k)]->text();
        }
        s.Status = Main().StatusText();
        s.FieldEnabled = FieldOpen();
        s.NewEnabled = Main().mnuGameNew->isEnabled();
        s.AbortEnabled = Main().mnuGameAbort->isEnabled();
        s.GameRunning = Connection(A).GameRunning;
        s.HostNamePending = Connection(A).HostNamePending;
        return s;
    }

    void Restore(const SideState& s)
    {
        A.State = s.State;
        for (int k = 0; k < 2; ++k) {
            Main().PlayerNames[std::size_t(k)]->setText(s.Names[k]);
            Main().PlayerScores[std::size_t(k)]->setText(s.Scores[k]);
        }
        Main().SetStatusText(s.Status);
        Main().PlayField->SetInputEnabled(s.FieldEnabled);
        SetNewEnabled(A, s.NewEnabled);
        Main().mnuGameAbort->setEnabled(s.AbortEnabled);
        Connection(A).GameRunning = s.GameRunning;
        Connection(A).HostNamePending = s.HostNamePending;
        // Each input starts from the same records file: none.
        std::error_code ignored;
        fs::remove(Dir / "scores.rec", ignored);
    }
};

bool BoardConsistent(const GameState& s)
{
    if (!IsKnownGeometry(s.GridSize, s.DotSpacing, s.BoxesPerSide, s.GridStart, s.GridEnd))
        return false;
    if (s.LinesLeft != LineCount(s) - DrawnLineCount(s))
        return false;
    if (s.Scores[0] < 0 || s.Scores[1] < 0 || s.Scores[0] + s.Scores[1] != OwnedBoxCount(s))
        return false;
    for (int c = 1; c < s.GridSize; ++c)
        for (int r = 1; r < s.GridSize; ++r)
            if (s.BoxOwned(c, r) && DrawnSides(s, c, r) != 4)
                return false;
    return s.CurrentPlayer <= 1;
}

struct Harness {
    Harness()
        : Host(QStringLiteral("Hana"), "host")
        , Joiner(QStringLiteral("Jo"), "joiner")
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();
        Host.Open(0, QString(), port);
        Joiner.Open(1, QStringLiteral("127.0.0.1"), port);
        // The opening exchange, one pass of the event loop at a time.
        for (int pass = 0; pass < 2000 && !Host.Main().mnuGameNew->isEnabled(); ++pass) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            SavePhase();
        }
        Check(Host.Main().mnuGameNew->isEnabled(), "the two sides did not connect");
        for (int choice : {0, 3})
            PlayWholeGame(choice);
        // A game started and aborted by the joiner.
        NewGame(Host.A);
        SavePhase();
        Settle();
        AbortGame(Joiner.A, QString());
        SavePhase();
        Settle();
    }

    Side Host;
    Side Joiner;
    std::vector<std::pair<SideState, SideState>> Phases;

    int Arrivals() { return Connection(Host.A).Arrivals() + Connection(Joiner.A).Arrivals(); }

    // Runs the event loop until neither side has heard anything for a few
    // passes; returns how many arrivals came meanwhile, or -1 if they never
    // stopped.
    int Settle()
    {
        const int start = Arrivals();
        int quiet = 0;
        int last = start;
        for (int pass = 0; pass < 400; ++pass) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            const int now = Arrivals();
            quiet = now == last ? quiet + 1 : 0;
            last = now;
            if (quiet >= 3)
                return now - start;
        }
        return -1;
    }

    void SavePhase() { Phases.emplace_back(Host.Save(), Joiner.Save()); }

    // A game the host starts on the given board, every move pressed by
    // whichever side may, in an order that closes boxes all through it.
    void PlayWholeGame(int choice)
    {
        SetGridSize(Host.A.State, choice);
        NewGame(Host.A);
        SavePhase();
        Settle();
        const int n = Host.A.State.GridSize;
        std::vector<LineRef> order;
        for (int c = 1; c <= n; ++c)
            for (int r = 1; r <= n; ++r) {
                if (c < n)
                    order.push_back({true, c, r});
                if (r < n)
                    order.push_back({false, c, r});
            }
        const float s = Host.A.State.DotSpacing;
        for (const LineRef& line : order) {
            Side& mover = Host.FieldOpen() ? Host : Joiner;
            if (!mover.FieldOpen() || LineFlag(mover.A.State, line))
                continue;
            SavePhase();
            mover.A.State.MoveFromPeer = False;
            const float x = line.Horizontal ? float(line.C) * s + s / 2 - 1 : float(line.C) * s;
            const float y = line.Horizontal ? float(line.R) * s : float(line.R) * s + s / 2 - 1;
            PlayMoveAt(mover.A, 1, 0, x, y);
            SavePhase();  // the move in flight
            Settle();
        }
        SavePhase();  // over, RECORD and READY exchanged
    }
};

Harness* harness = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static std::string runtime = "/tmp/tessary-fuzz-runtime-" + std::to_string(getuid());
    mkdir(runtime.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 0);
    // Settings and ratings of the fuzzer's own: a start-up that finds a
    // damaged ratings file sets it aside, which must never be the user's.
    static std::string config = runtime + "/config";
    mkdir(config.c_str(), 0700);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    new QApplication(*argc, *argv);
    harness = new Harness;
    // The working directories go when fuzzing ends; the Apps and Qt are
    // left to the end of the process.
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(harness->Host.Dir, ignored);
        fs::remove_all(harness->Joiner.Dir, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    Harness& h = *harness;
    const auto& phase = h.Phases[input.ConsumeIntegralInRange<std::size_t>(0, h.Phases.size() - 1)];
    const bool toHost = input.ConsumeBool();
    const std::string arrival = input.ConsumeRemainingBytesAsString();

    h.Host.Restore(phase.first);
    h.Joiner.Restore(phase.second);
    const bool hostWasConsistent = BoardConsistent(h.Host.A.State);
    const bool joinerWasConsistent = BoardConsistent(h.Joiner.A.State);

    Side& target = toHost ? h.Host : h.Joiner;
    HandleArrival(target.A, QByteArray(arrival.data(), static_cast<qsizetype>(arrival.size())));
    const int answers = h.Settle();
    if (std::getenv("TESSARY_FUZZ_VERBOSE"))
        std::fprintf(stderr, "phase %zu of %zu, to the %s: %d answers; host %d lines left, joiner %d\n",
                     std::size_t(&phase - h.Phases.data()), h.Phases.size(), toHost ? "host" : "joiner", answers,
                     h.Host.A.State.LinesLeft, h.Joiner.A.State.LinesLeft);
    Check(answers >= 0, "the two sides answer each other without end");
    Check(answers <= 8, "one arrival set off a long exchange");

    for (Side* side : {&h.Host, &h.Joiner}) {
        const GameState& s = side->A.State;
        const bool was = side == &h.Host ? hostWasConsistent : joinerWasConsistent;
        if (was || NetGameRunning(side->A))
            Check(BoardConsistent(s), "board inconsistent after the arrival");
        // Each input starts with no records file: one now means a result was
        // written, which only the true end of a game on this board may do.
        std::error_code ignored;
        if (fs::exists(side->Dir / "scores.rec", ignored))
            Check(s.LinesLeft == 0 && DrawnLineCount(s) == LineCount(s), "a result recorded before the board was full");
        for (int k = 0; k < 2; ++k)
            if (was)
                Check(side->Main().PlayerScores[std::size_t(k)]->text() == QString::number(s.Scores[std::size_t(k)]),
                      "score label differs from the score");
    }
    Check(Connection(h.Host.A).HasPeer(), "the host lost its peer");
    return 0;
}
