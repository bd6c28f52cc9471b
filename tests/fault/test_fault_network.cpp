// The peer's program killed at every step of a network game's sequences,
// on each side: the opening exchange (A), a game's start (B), moves and the
// turn after a box (C), the end of a game (D), aborts (E), and a program
// that simply ends (F). The peer is a separate process that speaks the wire
// texts and kills itself with SIGKILL (see scriptedpeer.h); this side is
// the real game. Whatever step the peer dies at, this side ends in
// "Disconnected." in the local state, with its records file intact: as it
// was, or with the result of a game that this side saw end.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTcpServer>
#include <QtTest>

#include "engine/board.h"
#include "game/connection.h"
#include "game/lifecycle.h"
#include "game/moves.h"
#include "game/netgame.h"
#include "records/recordbytes.h"
#include "scriptedpeer.h"
#include "support/fixture.h"
#include "ui/frmoptions.h"
#include "ui/playfield.h"

extern char** environ;

using namespace tessary;
using recordtest::FileBytes;
using recordtest::Record;
using recordtest::WriteFileBytes;

namespace {

constexpr int WaitMs = 20000;

// The peer process and the steps it reports.
class PeerProcess {
public:
    PeerProcess(bool host, quint16 port, const QString& killLabel, int occurrence, bool half)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        std::vector<std::string> args{self,
                                      faulttest::PeerFlag,
                                      host ? "host" : "join",
                                      std::to_string(port),
                                      killLabel.toStdString(),
                                      std::to_string(occurrence),
                                      half ? "1" : "0"};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, self.c_str(), &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        out_ = fds[0];
        fcntl(out_, F_SETFL, O_NONBLOCK);
    }
    ~PeerProcess()
    {
        if (pid_ > 0 && !Ended()) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status_, 0);
        }
        if (out_ >= 0)
            close(out_);
    }
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    bool Started() const { return pid_ > 0; }

    // The steps reported so far.
    QStringList Steps()
    {
        char buffer[4096];
        for (ssize_t n; (n = read(out_, buffer, sizeof buffer)) > 0;)
            pending_ += QByteArray(buffer, static_cast<qsizetype>(n));
        while (pending_.contains('\n')) {
            const qsizetype end = pending_.indexOf('\n');
            steps_ << QString::fromUtf8(pending_.left(end));
            pending_.remove(0, end + 1);
        }
        return steps_;
    }

    bool Ended()
    {
        if (!ended_ && pid_ > 0 && waitpid(pid_, &status_, WNOHANG) == pid_)
            ended_ = true;
        return ended_;
    }
    bool Killed() const { return ended_ && WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL; }
    bool EndedNormally() const { return ended_ && WIFEXITED(status_) && WEXITSTATUS(status_) == 0; }
    int ExitCode() const { return ended_ && WIFEXITED(status_) ? WEXITSTATUS(status_) : -1; }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int status_ = 0;
    bool ended_ = false;
    QByteArray pending_;
    QStringList steps_;
};

quint16 FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

void OpenConnection(AppFixture& f, bool host, quint16 port)
{
    f.State().PlayMode = Internet;
    frmOptions& dialog = f.A->Options();
    dialog.optConnect[host ? 0 : 1]->setChecked(true);
    dialog.tbRemoteIP->setText(QStringLiteral("127.0.0.1"));
    dialog.tbPort->setText(QString::number(port));
    f.Sys.PromptAnswers.push_back(QStringLiteral("Sam"));
    OpenConnectionFromOptions(*f.A);
}

// The first free line of the order the peer draws from too: column by
// column, each dot's horizontal line and then its vertical one, so that
// boxes close all through the game.
std::optional<LineRef> FirstFreeLineByDot(const GameState& s)
{
    const int n = s.GridSize;
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r) {
            if (c < n && !s.HorizontalLines(c, r))
                return LineRef{true, c, r};
            if (r < n && !s.VerticalLines(c, r))
                return LineRef{false, c, r};
        }
    return std::nullopt;
}

// This side's part, as the peer expects it: host games 1 to 3 when New
// is available, draw the first free line when the field is open, and
// abort game 3 as soon as it runs.
class Driver {
public:
    Driver(AppFixture& f, bool host) : f_(f), host_(host) {}

    void Step()
    {
        Act();
        linesLeft_ = f_.State().LinesLeft;
    }

private:
    void Act()
    {
        frmMain& m = f_.Main();
        // A new game shows as a game running again, or as a fresh board
        // when an ABORT and the next NEW came in one arrival.
        const bool running = NetGameRunning(*f_.A);
        const int linesLeft = f_.State().LinesLeft;
        if (running && (!wasRunning_ || linesLeft > linesLeft_))
            ++games_;
        wasRunning_ = running;
        if (host_ && !running && m.mnuGameNew->isEnabled() && f_.State().PeerConnected && started_ < 3) {
            ++started_;
            NewGame(*f_.A);
            return;
        }
        if (running && games_ == 3 && (!host_ || m.PlayField->InputEnabled())) {
            AbortGame(*f_.A, QString());
            return;
        }
        if (running && m.PlayField->InputEnabled())
            if (const auto line = FirstFreeLineByDot(f_.State()))
                f_.PressLine(line->Horizontal, line->C, line->R);
    }

    AppFixture& f_;
    const bool host_;
    bool wasRunning_ = false;
    int linesLeft_ = 0;
    int games_ = 0;
    int started_ = 0;
};

const QByteArray EarlierRecords = Record("Sam", "Pete", 2, 1, 3) + Record("Amy", "Bo", 0, 4, 4);

}  // namespace

class TestFaultNetwork : public QObject {
    Q_OBJECT
private slots:
    void peerKilled_data()
    {
        QTest::addColumn<bool>("thisSideHosts");
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<bool>("half");
        struct Row {
            const char* Name;
            const char* Step;
            int Occurrence;
            bool Half;
        };
        // The peer joins: this side hosts.
        const Row joining[] = {
            {"A: connected", "connected", 1, false},
            {"A: got NAME", "recv NAME", 1, false},
            {"A: sent half its NAME", "send NAME", 1, true},
            {"A: sent NAME", "send NAME", 1, false},
            {"A: got RECORD", "recv RECORD", 1, false},
            {"A: sent READY", "send READY", 1, false},
            {"B: got NEW", "recv NEW", 1, false},
            {"B: sent TURN", "send TURN", 1, false},
            {"C: got the first MOVE", "recv MOVE", 1, false},
            {"C: sent half its first MOVE", "send MOVE", 1, true},
            {"C: sent its first MOVE", "send MOVE", 1, false},
            {"C: answered a box with TURN", "send TURN", 2, false},
            {"C: got TURN after its box", "recv TURN", 1, false},
            {"C: sent its tenth MOVE", "send MOVE", 10, false},
            {"C: got the tenth MOVE", "recv MOVE", 10, false},
            {"D: game over", "game over", 1, false},
            {"D: got RECORD after the game", "recv RECORD", 2, false},
            {"D: sent READY after the game", "send READY", 2, false},
            {"E: sent ABORT", "send ABORT", 1, false},
            {"E: got NEW after the abort", "recv NEW", 3, false},
            {"E: got ABORT", "recv ABORT", 1, false},
            {"F: program ends", "none", 0, false},
        };
        // The peer hosts: this side joins.
        const Row hosting[] = {
            {"A: accepted", "accepted", 1, false},
            {"A: sent half its NAME", "send NAME", 1, true},
            {"A: sent NAME", "send NAME", 1, false},
            {"A: got NAME", "recv NAME", 1, false},
            {"A: sent RECORD", "send RECORD", 1, false},
            {"A: got READY", "recv READY", 1, false},
            {"B: sent half of NEW", "send NEW", 1, true},
            {"B: sent NEW", "send NEW", 1, false},
            {"B: got TURN", "recv TURN", 1, false},
            {"C: sent its first MOVE", "send MOVE", 1, false},
            {"C: sent half its first MOVE", "send MOVE", 1, true},
            {"C: got the first MOVE", "recv MOVE", 1, false},
            {"C: answered a box with TURN", "send TURN", 1, false},
            {"C: got TURN after its box", "recv TURN", 2, false},
            {"C: sent its tenth MOVE", "send MOVE", 10, false},
            {"C: got the tenth MOVE", "recv MOVE", 10, false},
            {"D: game over", "game over", 1, false},
            {"D: sent half the RECORD after the game", "send RECORD", 2, true},
            {"D: sent RECORD after the game", "send RECORD", 2, false},
            {"D: got READY after the game", "recv READY", 2, false},
            {"E: sent ABORT", "send ABORT", 1, false},
            {"E: got ABORT", "recv ABORT", 1, false},
            {"F: program ends", "none", 0, false},
        };
        for (const Row& r : joining)
            QTest::addRow("this side hosts, peer %s", r.Name)
                << true << QString::fromLatin1(r.Step) << r.Occurrence << r.Half;
        for (const Row& r : hosting)
            QTest::addRow("this side joins, peer %s", r.Name)
                << false << QString::fromLatin1(r.Step) << r.Occurrence << r.Half;
    }
    void peerKilled()
    {
        QFETCH(bool, thisSideHosts);
        QFETCH(QString, step);
        QFETCH(int, occurrence);
        QFETCH(bool, half);
        AppFixture f;
        const QString recordsFile = f.Dir.filePath(QStringLiteral("scores.rec"));
        QVERIFY(WriteFileBytes(recordsFile, EarlierRecords));
        const quint16 port = FreePort();

        std::unique_ptr<PeerProcess> peer;
        if (thisSideHosts) {
            OpenConnection(f, true, port);
            QCOMPARE(f.Status(), QStringLiteral("Hosting..."));
            peer = std::make_unique<PeerProcess>(false, port, step, occurrence, half);
        } else {
            peer = std::make_unique<PeerProcess>(true, port, step, occurrence, half);
            QVERIFY(peer->Started());
            QTRY_VERIFY_WITH_TIMEOUT(peer->Steps().contains(QStringLiteral("listening")), WaitMs);
            OpenConnection(f, false, port);
        }
        QVERIFY(peer->Started());

        Driver driver(f, thisSideHosts);
        QDeadlineTimer deadline(WaitMs);
        while (!(peer->Ended() && f.Status() == QStringLiteral("Disconnected.")) && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
            driver.Step();
        }
        const QStringList steps = peer->Steps();
        const QString last = steps.isEmpty() ? QString() : steps.last();
        QVERIFY2(peer->Ended(), qPrintable(QStringLiteral("the peer still runs after: ") + last));
        if (step == QLatin1String("none")) {
            QVERIFY2(peer->EndedNormally(), qPrintable(QStringLiteral("the peer gave up after: %1 (exit %2)")
                                                           .arg(last)
                                                           .arg(peer->ExitCode())));
            QCOMPARE(last, QStringLiteral("done"));
        } else {
            QVERIFY2(peer->Killed(), qPrintable(QStringLiteral("the peer was not killed at its step; it stopped "
                                                               "after: %1 (exit %2)")
                                                    .arg(last)
                                                    .arg(peer->ExitCode())));
            QCOMPARE(last, half ? step + QStringLiteral(" (half)") : step);
        }

        // The local state, as after any disconnect.
        QCOMPARE(f.Status(), QStringLiteral("Disconnected."));
        QCOMPARE(f.State().PlayMode, VsComputer);
        QVERIFY(!f.State().PeerConnected);
        QVERIFY(!NetGameRunning(*f.A));
        QVERIFY(f.Main().mnuGameNew->isEnabled());
        QVERIFY(!f.Main().mnuGameAbort->isEnabled());
        QVERIFY(!f.Main().mnuGameDisconnect->isEnabled());
        QVERIFY(f.Main().mnuGameOptions->isEnabled());

        // The records file: as it was, or with the one game this side saw
        // end, which only the host records.
        QByteArray expected = EarlierRecords;
        int ended = 0;
        for (const ShownBox& box : f.Sys.Boxes) {
            QVERIFY2(box.Title == QStringLiteral("Game Over"), qPrintable(box.Text));
            ++ended;
            if (thisSideHosts)
                expected.replace(0, 68, box.Text.startsWith(QStringLiteral("Sam "))
                                            ? Record("Sam", "Pete", 3, 1, 4)
                                            : Record("Sam", "Pete", 2, 2, 4));
        }
        QVERIFY(ended <= 1);
        QCOMPARE(FileBytes(recordsFile), expected);
        QVERIFY(!std::filesystem::exists(f.Dir.filePath(QStringLiteral("scores.rec.lock")).toStdString()));
        // The list shows this side's own file again.
        QCOMPARE(f.Main().GameList->count(), 2);
    }
};

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], faulttest::PeerFlag) == 0)
        return faulttest::RunScriptedPeer(argc, argv);
    QApplication application(argc, argv);
    TestFaultNetwork test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_fault_network.moc"
