// A MOVE round trip between two copies of the game in one process over
// loopback: the host's press goes out as MOVE, the joiner replays it on its
// own board and takes the turn, the joiner's press comes back the same way.
// One iteration is a move each way, from the host's press to the host's
// field open again. Cues and pauses are off; Qt's offscreen platform.
//
// Only horizontal lines are drawn, so no box closes and every move is an
// ordinary one; a new game starts untimed before the lines run out.
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QTcpServer>
#include <QTemporaryDir>

#include "engine/board.h"
#include "game/app.h"
#include "game/connection.h"
#include "game/lifecycle.h"
#include "game/moves.h"
#include "game/netgame.h"
#include "ui/frmmain.h"
#include "ui/frmoptions.h"
#include "ui/playfield.h"

#include "qtbenchmain.h"

using namespace tessary;

namespace {

class QuietPlatform : public Platform {
public:
    explicit QuietPlatform(QString name) : name_(std::move(name)) {}
    void MessageBox(QWidget*, const QString&, const QString&, BoxIcon) override {}
    std::optional<QString> PromptName(QWidget*, int) override { return name_; }
    void PlaySoundCue(const QString&) override {}
    void Sleep(int) override {}
    double Random() override { return 0.5; }
    void Reseed() override {}

private:
    QString name_;
};

struct Side {
    explicit Side(const QString& name)
        : Sys(name)
        , A(Sys, std::filesystem::path(Dir.path().toStdString()))
    {
        A.CreateMainWindow();
        A.State.SoundOn = False;
    }
    QTemporaryDir Dir;
    QuietPlatform Sys;
    App A;

    bool FieldOpen() const { return A.MainWindow->PlayField->InputEnabled(); }
    void Open(int connectButton, const QString& remote, quint16 port)
    {
        A.State.PlayMode = Internet;
        frmOptions& dialog = A.Options();
        dialog.optConnect[static_cast<std::size_t>(connectButton)]->setChecked(true);
        dialog.tbRemoteIP->setText(remote);
        dialog.tbPort->setText(QString::number(port));
        OpenConnectionFromOptions(A);
    }
};

template <class Condition>
bool WaitUntil(Condition condition)
{
    QDeadlineTimer deadline(10000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

quint16 FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

void Press(Side& side, const QPointF& at)
{
    side.A.State.MoveFromPeer = False;
    PlayMoveAt(side.A, 1, 0, static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void MoveRoundTrip(benchmark::State& state)
{
    Side host(QStringLiteral("Hana"));
    Side joiner(QStringLiteral("Jo"));
    SetGridSize(host.A.State, static_cast<int>(state.range(0)));
    const quint16 port = FreePort();
    host.Open(0, QString(), port);
    joiner.Open(1, QStringLiteral("127.0.0.1"), port);
    if (!WaitUntil([&] { return host.A.MainWindow->mnuGameNew->isEnabled(); })) {
        state.SkipWithError("the two copies did not connect");
        return;
    }

    std::vector<QPointF> lines;
    const GameState& s = host.A.State;
    const double sp = s.DotSpacing;
    for (int r = 1; r <= s.GridSize; ++r)
        for (int c = 1; c <= s.GridSize - 1; ++c)
            lines.emplace_back(c * sp + sp / 2 - 1, r * sp);
    std::size_t next = lines.size();

    for (auto _ : state) {
        if (next + 2 > lines.size()) {
            // The game so far is aborted first, as a user would: New is
            // not available while a game runs.
            state.PauseTiming();
            if (NetGameRunning(joiner.A)) {
                AbortGame(host.A, QString());
                WaitUntil([&] { return !NetGameRunning(joiner.A); });
            }
            NewGame(host.A);
            const bool started = WaitUntil([&] { return host.FieldOpen() && NetGameRunning(joiner.A); });
            next = 0;
            state.ResumeTiming();
            if (!started) {
                state.SkipWithError("the game did not start");
                return;
            }
        }
        Press(host, lines[next++]);
        if (!WaitUntil([&] { return joiner.FieldOpen(); })) {
            state.SkipWithError("the joiner did not get the move");
            return;
        }
        Press(joiner, lines[next++]);
        if (!WaitUntil([&] { return host.FieldOpen(); })) {
            state.SkipWithError("the host did not get the move");
            return;
        }
    }
    if (host.A.State.LinesLeft != joiner.A.State.LinesLeft)
        state.SkipWithError("the two boards differ");
    state.SetLabel(GridSizes[static_cast<std::size_t>(state.range(0))].Caption);
}
BENCHMARK(MoveRoundTrip)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv);
}
