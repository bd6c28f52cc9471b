// Start-up time and peak memory of the main window, side by side with a
// bare QMainWindow of the same size. Each start is a fresh process (this
// program run again with --startup-child), so that peak resident memory is
// that of one start alone: from the spawn to the window shown and exposed,
// the splash window, its cue and the one-second wait left out. Both kinds
// run from the same executable, so they load the same libraries.
//
// Run it under Xvfb (xvfb-run) for a real X server; without a DISPLAY it
// uses Qt's offscreen platform.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <QWindow>

#include "game/app.h"
#include "ui/frmmain.h"
#include "ui/realplatform.h"

extern char** environ;

namespace {

constexpr const char* ChildFlag = "--startup-child";

std::int64_t MonotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

void WaitUntilExposed(QWidget& window)
{
    for (int i = 0; i < 1000 && !(window.windowHandle() && window.windowHandle()->isExposed()); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    // The first paint follows the expose.
    QApplication::processEvents();
}

// One start in this process: "bare" or "main". Prints the moment the
// window is on screen (CLOCK_MONOTONIC, shared by all processes).
int RunChild(const std::string& kind, const char* workDir)
{
    if (chdir(workDir) != 0)
        return 2;
    int argc = 1;
    char name[] = "startup_bench";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    bool exposed = false;
    if (kind == "bare") {
        QMainWindow window;
        window.resize(frmMain::OuterWidth, frmMain::OuterHeight);
        window.show();
        WaitUntilExposed(window);
        exposed = window.windowHandle()->isExposed();
    } else {
        tessary::RealPlatform platform;
        tessary::App app(platform, std::filesystem::current_path());
        app.CreateMainWindow();
        app.MainWindow->show();
        WaitUntilExposed(*app.MainWindow);
        exposed = app.MainWindow->windowHandle()->isExposed();
    }
    if (!exposed)
        return 3;
    std::printf("%lld\n", static_cast<long long>(MonotonicNs()));
    std::fflush(stdout);
    return 0;
}

struct StartResult {
    bool Ok = false;
    double Seconds = 0;
    double PeakMB = 0;
};

// Spawns one start and waits for it.
StartResult Start(const std::string& kind, const std::string& workDir)
{
    StartResult result;
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);

    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> args{self, ChildFlag, kind, workDir};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const std::int64_t spawned = MonotonicNs();
    const int spawnError = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawnError != 0) {
        close(pipeFds[0]);
        return result;
    }
    std::string out;
    char buffer[64];
    for (ssize_t got; (got = read(pipeFds[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        out.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || out.empty())
        return result;
    result.Ok = true;
    result.Seconds = double(std::stoll(out) - spawned) / 1e9;
    result.PeakMB = double(usage.ru_maxrss) / 1024.0;
    return result;
}

struct WorkDir {
    WorkDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessary-startup-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            Path = pattern;
    }
    ~WorkDir()
    {
        std::error_code ec;
        if (!Path.empty())
            std::filesystem::remove_all(Path, ec);
    }
    std::string Path;
};

// Each iteration starts both, in alternating order so that neither always
// profits from caches the other warmed. The iteration's time is the main
// window's; the counters give both and their ratios.
void StartupSideBySide(benchmark::State& state)
{
    WorkDir dir;
    // One untimed pair first: font and shader caches, page cache.
    Start("bare", dir.Path);
    Start("main", dir.Path);

    double bareSeconds = 0, mainSeconds = 0, bareMB = 0, mainMB = 0;
    std::int64_t n = 0;
    for (auto _ : state) {
        StartResult bare, main;
        if (n % 2 == 0) {
            bare = Start("bare", dir.Path);
            main = Start("main", dir.Path);
        } else {
            main = Start("main", dir.Path);
            bare = Start("bare", dir.Path);
        }
        if (!bare.Ok || !main.Ok) {
            state.SkipWithError("a start failed (no display, or the window never showed)");
            return;
        }
        state.SetIterationTime(main.Seconds);
        bareSeconds += bare.Seconds;
        mainSeconds += main.Seconds;
        bareMB += bare.PeakMB;
        mainMB += main.PeakMB;
        ++n;
    }
    const double count = double(n);
    state.counters["bare_ms"] = bareSeconds / count * 1000;
    state.counters["main_ms"] = mainSeconds / count * 1000;
    state.counters["time_ratio"] = mainSeconds / bareSeconds;
    state.counters["bare_peak_MB"] = bareMB / count;
    state.counters["main_peak_MB"] = mainMB / count;
    state.counters["peak_ratio"] = mainMB / bareMB;
}
BENCHMARK(StartupSideBySide)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], ChildFlag) == 0)
        return RunChild(argv[2], argv[3]);
    if (!std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
