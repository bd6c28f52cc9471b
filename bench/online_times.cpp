// Online play through a real XMPP server (bench/online_times.sh starts one in
// network namespaces, the player behind a masquerading router): the time
// from Sign In to the lobby's list being shown, and the round trip of a
// MOVE text from one player through the server to the other and back, as
// the game sends it. Prints the median and 99th percentile.
//
//   online_times ADDRESS1 PASS1 ADDRESS2 PASS2 HOST[,HOST2] CA_FILE ROOM [ROUNDS]
#include <algorithm>
#include <cstdio>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include "net/xmppclient.h"

using namespace tessary;

namespace {
QString Password(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readLine()).trimmed() : QString();
}

// Runs the event loop until done() or the limit; false on timeout.
template <class Done>
bool WaitUntil(Done done, int limitMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

void Print(const char* what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    const double p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    std::printf("%-34s n=%4zu  median %7.2f ms  p99 %7.2f ms  max %7.2f ms\n", what, ms.size(), median, p99, ms.back());
}
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 8) {
        std::fprintf(stderr, "usage: online_times ADDRESS1 PASS1 ADDRESS2 PASS2 HOST CA_FILE ROOM [ROUNDS]\n");
        return 1;
    }
    const int rounds = a.size() > 8 ? a[8].toInt() : 300;
    // HOST, or HOST1,HOST2: the second player through another server (a
    // cluster's other node).
    const QStringList hosts = a[5].split(u',');
    const auto settings = [&](const QString& address, const QString& pass) {
        XmppSettings s;
        s.Address = address;
        s.Password = Password(pass);
        s.Host = address == a[3] ? hosts.back() : hosts.front();
        s.CaFile = a[6];
        return s;
    };
    const QString room = a[7];

    // Sign-in to the lobby's list: a fresh sign-in each time, until the
    // room has sent every occupant and then our own presence.
    std::vector<double> signIn;
    for (int i = 0; i < 20; ++i) {
        XmppClient client;
        bool failed = false, listed = false;
        const QString nick = QStringLiteral("bench%1").arg(i);
        QObject::connect(&client, &XmppClient::SignInFailed, [&](const QString& reason) {
            std::fprintf(stderr, "sign-in failed: %s\n", reason.toLocal8Bit().constData());
            failed = true;
        });
        QObject::connect(&client, &XmppClient::SignedIn,
                         [&] { client.JoinRoom(room, nick, QStringLiteral("free")); });
        QObject::connect(&client, &XmppClient::PresenceArrived, [&](const XmppPresence& p) {
            if (p.From == room + u'/' + nick)
                listed = true;
        });
        QElapsedTimer clock;
        clock.start();
        client.SignIn(settings(a[1], a[2]));
        if (!WaitUntil([&] { return failed || listed; }) || failed) {
            std::fprintf(stderr, "the lobby's list did not come\n");
            return 1;
        }
        signIn.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        client.SignOut();
    }

    XmppClient one, two;
    int signedIn = 0;
    QObject::connect(&one, &XmppClient::SignedIn, [&] { ++signedIn; });
    QObject::connect(&two, &XmppClient::SignedIn, [&] { ++signedIn; });
    one.SignIn(settings(a[1], a[2]));
    two.SignIn(settings(a[3], a[4]));
    if (!WaitUntil([&] { return signedIn == 2; })) {
        std::fprintf(stderr, "the two players did not sign in\n");
        return 1;
    }
    const QString id = QStringLiteral("benchgame");
    // The second player answers every MOVE with the same text, as a
    // receiver answers with its own move.
    QObject::connect(&two, &XmppClient::ElementArrived, [&](const QString& from, const OnlineElement& e) {
        if (e.Kind == OnlineKind::Game)
            two.SendElement(from, QStringLiteral("chat"), OnlineKind::Game, id, 0, QByteArray::fromStdString(e.WireText));
    });
    int back = 0;
    QObject::connect(&one, &XmppClient::ElementArrived, [&](const QString&, const OnlineElement& e) {
        if (e.Kind == OnlineKind::Game && e.WireText == "MOVE: 120: 47")
            ++back;
    });
    std::vector<double> trip;
    for (int i = 0; i < rounds + 10; ++i) {
        QElapsedTimer clock;
        clock.start();
        const int before = back;
        one.SendElement(two.OwnAddress(), QStringLiteral("chat"), OnlineKind::Game, id, 0, "MOVE: 120: 47");
        if (!WaitUntil([&] { return back > before; }, 5000)) {
            std::fprintf(stderr, "a MOVE did not come back\n");
            return 1;
        }
        if (i >= 10)  // the first few warm the server's caches
            trip.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    Print("sign-in to the lobby's list", signIn);
    Print("MOVE round trip through the server", trip);
    return 0;
}
