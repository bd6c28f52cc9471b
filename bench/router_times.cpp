// How long a host waits for the address to give a friend: from asking for
// the port on the router to the outcome, against a real miniupnpd in
// network namespaces (tests/router/routernet.sh), and with no router at all
// (the whole discovery wait). Needs root. Prints median and maximum.
//
//   build/bench/router_times [--runs N]
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include "net/portmapper.h"

using namespace tessary;

namespace {
int Shell(const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(TESSARY_ROUTERNET_SCRIPT), args);
    p.waitForFinished(60000);
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

bool Enter(const char* path)
{
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    const bool ok = fd >= 0 && setns(fd, CLONE_NEWNET) == 0;
    if (fd >= 0)
        close(fd);
    return ok;
}

// One Open: milliseconds until the outcome, and the line it gives.
double TimeOneOpen(PortMapper& mapper, QString& line)
{
    QEventLoop loop;
    QElapsedTimer clock;
    const auto c = QObject::connect(&mapper, &PortMapper::Result, &loop, [&](const PortMapResult& r) {
        if (r.Status != PortMapStatus::Pending) {
            line = QString::fromStdString(InternetLine(r));
            loop.quit();
        }
    });
    clock.start();
    mapper.Open(9999);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    QObject::disconnect(c);
    mapper.CloseAndWait(5000);
    return ms;
}

void Measure(const char* title, bool daemon, bool upnp, int runs)
{
    QTemporaryDir dir;
    const QString prefix = QStringLiteral("tsyb%1").arg(QCoreApplication::applicationPid());
    const int own = open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    if (Shell({"up", prefix, dir.path(), "11.22.33.44/24", "11.22.33.45", upnp ? "yes" : "no", "yes", daemon ? "yes" : "no"}) != 0) {
        std::printf("%s: cannot make the namespaces (root needed)\n", title);
        return;
    }
    const QByteArray home = ("/run/netns/" + prefix + "-home").toLocal8Bit();
    std::vector<double> times;
    QString line;
    if (Enter(home.constData())) {
        PortMapper mapper;  // its worker thread starts inside "home"
        for (int i = 0; i < runs; ++i)
            times.push_back(TimeOneOpen(mapper, line));
    }
    setns(own, CLONE_NEWNET);
    close(own);
    Shell({"down", prefix, dir.path()});
    if (times.empty())
        return;
    std::sort(times.begin(), times.end());
    std::printf("%-28s runs %2zu  median %7.1f ms  max %7.1f ms  (%s)\n", title, times.size(), times[times.size() / 2],
                times.back(), qPrintable(line));
}
}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    int runs = 10;
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--runs")
            runs = std::max(1, atoi(argv[i + 1]));
    Measure("router answering (UPnP)", true, true, runs);
    Measure("router answering NAT-PMP only", true, false, runs);
    Measure("no router (discovery wait)", false, true, std::min(runs, 3));
    return 0;
}
