// Fills a lobby for bench/online_load.sh: COUNT accounts (PREFIX<FIRST>..)
// sign in and enter ROOM, and stay until killed. With CHURN_MS > 0 one of
// them leaves and comes back every CHURN_MS, so that everyone in the room
// keeps hearing presence change. Prints "ready N" once all are in.
//
//   online_lobby PREFIX FIRST COUNT DOMAIN PASSWORD_DIR HOST CA_FILE ROOM [CHURN_MS]
#include <cstdio>
#include <memory>
#include <vector>

#include <QCoreApplication>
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
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 9) {
        std::fprintf(stderr, "usage: online_lobby PREFIX FIRST COUNT DOMAIN PASSWORD_DIR HOST CA_FILE ROOM [CHURN_MS]\n");
        return 1;
    }
    const int first = a[2].toInt(), count = a[3].toInt(), churnMs = a.size() > 9 ? a[9].toInt() : 0;
    const QString room = a[8];
    std::vector<std::unique_ptr<XmppClient>> clients;
    std::vector<QString> nicks;
    std::vector<char> entered(count, 0);
    int inRoom = 0;
    bool told = false;
    for (int i = 0; i < count; ++i) {
        const QString name = a[1] + QString::number(first + i);
        auto client = std::make_unique<XmppClient>();
        XmppClient* c = client.get();
        nicks.push_back(name);
        QObject::connect(c, &XmppClient::SignInFailed, [name](const QString& reason) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(reason));
        });
        QObject::connect(c, &XmppClient::SignedIn, [c, room, name] { c->JoinRoom(room, name, QStringLiteral("free")); });
        QObject::connect(c, &XmppClient::PresenceArrived, [&, i, name](const XmppPresence& p) {
            if (p.From == room + u'/' + name && !entered[i]) {
                entered[i] = 1;
                if (++inRoom == count && !told) {
                    told = true;
                    std::printf("ready %d\n", count);
                    std::fflush(stdout);
                }
            }
        });
        XmppSettings s;
        s.Address = name + u'@' + a[4];
        s.Password = Password(a[5] + u'/' + name + QStringLiteral(".pass"));
        s.Host = a[6];
        s.CaFile = a[7];
        // Spread the sign-ins a little, as players arrive.
        QTimer::singleShot(i * 5, c, [c, s] { c->SignIn(s); });
        clients.push_back(std::move(client));
    }
    QTimer churn;
    int next = 0;
    bool away = false;
    if (churnMs > 0) {
        QObject::connect(&churn, &QTimer::timeout, [&] {
            if (!told)
                return;
            XmppClient& c = *clients[next];
            if (!away)
                c.LeaveRoom(room + u'/' + nicks[next]);
            else {
                c.JoinRoom(room, nicks[next], QStringLiteral("free"));
                next = (next + 1) % count;
            }
            away = !away;
        });
        churn.start(churnMs);
    }
    return app.exec();
}
