// Hosting from home against a real router daemon: miniupnpd in network
// namespaces ("home", "router", "internet"), made fresh for each case by
// routernet.sh and removed afterwards. The host's sockets and its port
// mapper live in "home"; the joiner's socket is made in "internet". This
// thread moves between the namespaces with setns(); a socket stays in the
// namespace it was made in, so no packet of the test leaves them.
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include "game/connection.h"
#include "game/lifecycle.h"
#include "game/routerport.h"
#include "net/connection.h"
#include "net/portmapper.h"
#include "net/netfixture.h"
#include "support/boardlines.h"
#include "ui/frmoptions.h"

using namespace tessary;

namespace {
constexpr int WaitMs = 15000;
constexpr quint16 GamePort = 9999;
const QString Outside = QStringLiteral("11.22.33.44");

QString Script()
{
    return QStringLiteral(TESSARY_ROUTERNET_SCRIPT);
}

// Runs a program, returns its exit code; its output goes to output.
int Run(const QString& program, const QStringList& args, QString* output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The namespace this thread started in, to come back to.
int OwnNamespace()
{
    static const int fd = open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    return fd;
}

// Moves this thread into a network namespace made by `ip netns add`, or
// back into its own one (empty path).
bool EnterNamespace(const QString& path)
{
    if (path.isEmpty())
        return setns(OwnNamespace(), CLONE_NEWNET) == 0;
    const int fd = open(path.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = setns(fd, CLONE_NEWNET) == 0;
    close(fd);
    return ok;
}

struct RouterSetup {
    bool Daemon = true;
    bool Upnp = true;
    bool Secure = true;
    QString OutsideCidr = Outside + "/24";
    QString Internet = QStringLiteral("11.22.33.45");
};

// One home network for one case; torn down by its destructor, also when
// the case fails half-way.
class HomeNetwork {
public:
    HomeNetwork(const QString& prefix, const RouterSetup& setup)
        : prefix_(prefix)
    {
        QDir().mkpath(dir_.path());
        QString output;
        const QStringList args{QStringLiteral("up"), prefix_, dir_.path(), setup.OutsideCidr, setup.Internet,
                               setup.Upnp ? "yes" : "no", setup.Secure ? "yes" : "no", setup.Daemon ? "yes" : "no"};
        up_ = Run(Script(), args, &output) == 0;
        if (!up_)
            Why = output.trimmed();
    }
    ~HomeNetwork()
    {
        Enter(QString());
        Run(Script(), {QStringLiteral("down"), prefix_, dir_.path()});
    }

    bool Up() const { return up_; }
    QString Why;

    // Moves this thread into "home", "router", "inet", or back out (empty).
    bool Enter(const QString& which)
    {
        return EnterNamespace(which.isEmpty() ? QString() : QStringLiteral("/run/netns/") + prefix_ + "-" + which);
    }
    // Runs a program inside one of the namespaces.
    int RunIn(const QString& which, const QStringList& command, QString* output = nullptr)
    {
        return Run(QStringLiteral("ip"), QStringList{"netns", "exec", prefix_ + "-" + which} + command, output);
    }
    // The router's port forwardings, as miniupnpd wrote them into nftables.
    QString Forwardings()
    {
        QString output;
        RunIn(QStringLiteral("router"), {"nft", "list", "chain", "inet", "filter", "prerouting_miniupnpd"}, &output);
        return output;
    }
    // "192.168.77.2" when the router forwards GamePort there, else empty.
    QString ForwardedTo()
    {
        const QRegularExpression rule(QStringLiteral("dport %1 dnat ip to ([0-9.]+):%1").arg(GamePort));
        const auto match = rule.match(Forwardings());
        return match.hasMatch() ? match.captured(1) : QString();
    }

private:
    QString prefix_;
    QTemporaryDir dir_;
    bool up_ = false;
};

// The whole line beside the status line (a long one is shortened on screen
// and shown whole as its tool tip).
QString InternetLabel(NetSide& side)
{
    QLabel* label = side.Main().lblInternet;
    if (!label->isVisibleTo(&side.Main()))
        return QString();
    const QString line = label->toolTip();
    const QString shown = label->text();
    if (shown != line && !(shown.endsWith(QChar(0x2026)) && line.startsWith(shown.chopped(1))))
        return QStringLiteral("shown \"%1\" is not the line \"%2\"").arg(shown, line);
    return line;
}

bool Pending(const QString& line)
{
    return line.isEmpty() || line.startsWith(QStringLiteral("Internet: opening port"));
}
}  // namespace

class TestRouter : public QObject {
    Q_OBJECT

    QString skipWhy_;
    int cases_ = 0;

    QString NextPrefix() { return QStringLiteral("tsy%1c%2").arg(QCoreApplication::applicationPid()).arg(++cases_); }

    // Hosts in "home" on GamePort with the router box ticked.
    void HostAtHome(HomeNetwork& net, NetSide& host)
    {
        QVERIFY(net.Enter(QStringLiteral("home")));
        host.A->UseHomeRouter = true;
        host.Host(GamePort, QStringLiteral("Ann"));
        QCOMPARE(host.Status(), QStringLiteral("Hosting..."));
        QVERIFY(host.Main().mnuGameCopyInvitation->isEnabled());
    }

    // Joins from a namespace: the joiner's socket is made there.
    void JoinFrom(HomeNetwork& net, const QString& which, NetSide& joiner, const QString& address)
    {
        QVERIFY(net.Enter(which));
        joiner.A->UseHomeRouter = true;
        joiner.Join(address, GamePort, QStringLiteral("Bob"));
        QVERIFY(net.Enter(QStringLiteral("home")));
    }

private slots:
    void initTestCase()
    {
        OwnNamespace();
        if (geteuid() == 0)
            Run(Script(), {QStringLiteral("sweep")});
        if (geteuid() != 0)
            skipWhy_ = QStringLiteral("network namespaces need root");
        for (const char* tool : {"ip", "nft", "miniupnpd", "upnpc"})
            if (skipWhy_.isEmpty() && QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()
                && QStandardPaths::findExecutable(QString::fromLatin1(tool), {"/usr/sbin", "/sbin"}).isEmpty())
                skipWhy_ = QStringLiteral("%1 is not installed (scripts/install-deps.sh)").arg(tool);
        if (skipWhy_.isEmpty()) {
            HomeNetwork probe(NextPrefix(), RouterSetup{.Daemon = false});
            if (!probe.Up())
                skipWhy_ = QStringLiteral("cannot make network namespaces: ") + probe.Why;
        }
        if (!skipWhy_.isEmpty() && qEnvironmentVariableIntValue("TESSARY_REQUIRE_ROUTER_TESTS") != 0)
            QFAIL(qPrintable(QStringLiteral("router tests required, but ") + skipWhy_));
    }

    void init()
    {
        if (!skipWhy_.isEmpty())
            QSKIP(qPrintable(skipWhy_));
    }

    // A friend on the Internet joins the router's outside address and the
    // two play a whole game through the forwarded port.
    void wholeGameThroughTheRouter()
    {
        HomeNetwork net(NextPrefix(), RouterSetup{});
        QVERIFY2(net.Up(), qPrintable(net.Why));
        NetSide host;
        NetSide joiner;
        HostAtHome(net, host);
        QTRY_COMPARE_WITH_TIMEOUT(InternetLabel(host), QStringLiteral("Internet: 11.22.33.44 port 9999"), WaitMs);

        JoinFrom(net, QStringLiteral("inet"), joiner, Outside);
        QTRY_COMPARE_WITH_TIMEOUT(joiner.Status(), QStringLiteral("Waiting on Ann to start a game."), WaitMs);
        QCOMPARE(joiner.Status(), QStringLiteral("Waiting on Ann to start a game."));
        // The host sees the friend's Internet address: the router only
        // forwarded, it did not masquerade.
        QCOMPARE(host.Net().PeerAddressText(true), QStringLiteral("11.22.33.45"));

        NewGame(*host.A);
        QTRY_VERIFY_WITH_TIMEOUT(host.FieldEnabled(), WaitMs);
        int moves = 0;
        while (host.State().LinesLeft > 0 && moves < 200) {
            NetSide& mover = host.FieldEnabled() ? host : joiner;
            if (!mover.FieldEnabled()) {
                QVERIFY(QTest::qWaitFor([&] { return host.FieldEnabled() || joiner.FieldEnabled()
                                                  || host.State().LinesLeft == 0; }, WaitMs));
                continue;
            }
            const auto line = FirstFreeLine(mover.State());
            QVERIFY(line.has_value());
            mover.PressLine(line->Horizontal, line->C, line->R);
            ++moves;
            QVERIFY(QTest::qWaitFor([&] { return host.State().LinesLeft == joiner.State().LinesLeft
                                              && (host.FieldEnabled() != joiner.FieldEnabled()
                                                  || host.State().LinesLeft == 0); }, WaitMs));
        }
        QTRY_COMPARE_WITH_TIMEOUT(joiner.Status(), QStringLiteral("Waiting on Ann to start a game."), WaitMs);
        QCOMPARE(joiner.State().Scores[0], host.State().Scores[0]);
        QCOMPARE(joiner.State().Scores[1], host.State().Scores[1]);
        QCOMPARE(host.State().Scores[0] + host.State().Scores[1], 25);
        QCOMPARE(joiner.Main().PlayerScores[0]->text(), host.Main().PlayerScores[0]->text());
        QCOMPARE(joiner.Main().PlayerScores[1]->text(), host.Main().PlayerScores[1]->text());
    }

    // The label and the router's list follow hosting: mapped while hosting,
    // gone after Disconnect, back when hosting again, gone when the
    // program ends.
    void mappingFollowsHosting_data()
    {
        QTest::addColumn<bool>("upnp");
        QTest::newRow("UPnP IGD") << true;
        QTest::newRow("NAT-PMP only") << false;
    }
    void mappingFollowsHosting()
    {
        QFETCH(bool, upnp);
        RouterSetup setup;
        setup.Upnp = upnp;
        HomeNetwork net(NextPrefix(), setup);
        QVERIFY2(net.Up(), qPrintable(net.Why));
        auto host = std::make_unique<NetSide>();
        HostAtHome(net, *host);
        QTRY_COMPARE_WITH_TIMEOUT(InternetLabel(*host), QStringLiteral("Internet: 11.22.33.44 port 9999"), WaitMs);
        QCOMPARE(QString::fromStdString(host->A->Router->LastResult().Method), upnp ? "UPnP" : "NAT-PMP");
        QCOMPARE(net.ForwardedTo(), QStringLiteral("192.168.77.2"));
        // The status line is the hosting text; the address sits beside it.
        QCOMPARE(host->Status(), QStringLiteral("Hosting..."));
        QCOMPARE(InvitationText(*host->A), QStringLiteral("Join my Tessary game: address 11.22.33.44, port 9999"));
        host->Main().mnuGameCopyInvitation->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), InvitationText(*host->A));

        Disconnect(*host->A);
        QTRY_COMPARE_WITH_TIMEOUT(net.ForwardedTo(), QString(), WaitMs);
        QCOMPARE(InternetLabel(*host), QString());
        QVERIFY(!host->Main().mnuGameCopyInvitation->isEnabled());

        HostAtHome(net, *host);
        QTRY_COMPARE_WITH_TIMEOUT(InternetLabel(*host), QStringLiteral("Internet: 11.22.33.44 port 9999"), WaitMs);
        QCOMPARE(net.ForwardedTo(), QStringLiteral("192.168.77.2"));
        // The program ends while hosting: the mapping goes with it.
        host.reset();
        QCOMPARE(net.ForwardedTo(), QString());
    }

    // A lease of 3 s (the router drops the mapping once it runs out) is
    // renewed while hosting lasts: after twice its length it still holds.
    void leaseIsRenewed_data()
    {
        QTest::addColumn<bool>("upnp");
        QTest::newRow("UPnP IGD") << true;
        QTest::newRow("NAT-PMP only") << false;
    }
    void leaseIsRenewed()
    {
        QFETCH(bool, upnp);
        RouterSetup setup;
        setup.Upnp = upnp;
        HomeNetwork net(NextPrefix(), setup);
        QVERIFY2(net.Up(), qPrintable(net.Why));
        NetSide host;
        RouterPort(*host.A).Config.LeaseSeconds = 3;
        HostAtHome(net, host);
        QTRY_COMPARE_WITH_TIMEOUT(InternetLabel(host), QStringLiteral("Internet: 11.22.33.44 port 9999"), WaitMs);
        QTest::qWait(6500);
        QCOMPARE(net.ForwardedTo(), QStringLiteral("192.168.77.2"));
        QCOMPARE(InternetLabel(host), QStringLiteral("Internet: 11.22.33.44 port 9999"));
    }

    // When the port cannot be opened the line says why, and hosting goes on
    // for friends on the home network.
    void portNotOpened_data()
    {
        QTest::addColumn<bool>("daemon");
        QTest::addColumn<QString>("outside");
        QTest::addColumn<bool>("mappedForAnother");
        QTest::addColumn<QString>("line");
        QTest::newRow("no router") << false << Outside + "/24" << false
                                   << "Internet: no router answered; forward port 9999 by hand";
        QTest::newRow("port held for another computer")
            << true << Outside + "/24" << true << "Internet: the router refused: the port is mapped to another computer";
        QTest::newRow("router behind another network")
            << true << "10.0.0.44/24" << false << "Internet: unreachable, the router has no public address of its own";
    }
    void portNotOpened()
    {
        QFETCH(bool, daemon);
        QFETCH(QString, outside);
        QFETCH(bool, mappedForAnother);
        QFETCH(QString, line);
        RouterSetup setup;
        setup.Daemon = daemon;
        setup.OutsideCidr = outside;
        setup.Internet = outside.section('.', 0, 2) + ".45";
        // Another computer's mapping is made from this one, which only an
        // open router allows.
        setup.Secure = !mappedForAnother;
        HomeNetwork net(NextPrefix(), setup);
        QVERIFY2(net.Up(), qPrintable(net.Why));
        if (mappedForAnother) {
            QString output;
            QCOMPARE(net.RunIn(QStringLiteral("home"), {"upnpc", "-a", "192.168.77.3", "9999", "9999", "TCP"}, &output), 0);
            QCOMPARE(net.ForwardedTo(), QStringLiteral("192.168.77.3"));
        }
        NetSide host;
        NetSide neighbour;
        HostAtHome(net, host);
        QTRY_VERIFY_WITH_TIMEOUT(!Pending(InternetLabel(host)), WaitMs);
        QCOMPARE(InternetLabel(host), line);
        QCOMPARE(host.Status(), QStringLiteral("Hosting..."));
        // Not taken over, and nothing of ours is on the router.
        QCOMPARE(net.ForwardedTo(), mappedForAnother ? QStringLiteral("192.168.77.3") : QString());
        // The invitation falls back to this computer's own address.
        QCOMPARE(InvitationText(*host.A), QStringLiteral("Join my Tessary game: address 192.168.77.2, port 9999"));

        JoinFrom(net, QStringLiteral("home"), neighbour, QStringLiteral("192.168.77.2"));
        QTRY_COMPARE_WITH_TIMEOUT(neighbour.Status(), QStringLiteral("Waiting on Ann to start a game."), WaitMs);
        // The joiner says it waits as it sends READY; the host reads it a moment later.
        QTRY_COMPARE_WITH_TIMEOUT(host.Status(), QStringLiteral("Bob is ready to start a game."), WaitMs);

        Disconnect(*host.A);
        QCOMPARE(host.A->Router->CloseAndWait(PortMapper::ExitWaitMs), true);
        QCOMPARE(net.ForwardedTo(), mappedForAnother ? QStringLiteral("192.168.77.3") : QString());
    }

    // Joining never asks the router for anything, and an unticked box
    // leaves it alone when hosting.
    void nothingMappedUnlessAsked()
    {
        HomeNetwork net(NextPrefix(), RouterSetup{});
        QVERIFY2(net.Up(), qPrintable(net.Why));
        NetSide host;
        NetSide joiner;
        host.A->Options().chkOpenPort->setChecked(false);
        HostAtHome(net, host);
        JoinFrom(net, QStringLiteral("home"), joiner, QStringLiteral("192.168.77.2"));
        QTRY_COMPARE_WITH_TIMEOUT(joiner.Status(), QStringLiteral("Waiting on Ann to start a game."), WaitMs);
        QVERIFY(!host.A->Router);
        QVERIFY(!joiner.A->Router);
        QCOMPARE(InternetLabel(host), QString());
        QCOMPARE(net.ForwardedTo(), QString());
        // The box is remembered for the next run.
        host.A->Options().chkOpenPort->setChecked(true);
    }

    void cleanupTestCase()
    {
        EnterNamespace(QString());
    }
};

QTEST_MAIN(TestRouter)
#include "test_router.moc"
