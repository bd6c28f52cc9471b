// A watcher that tries to play: for the online tests. It joins the lobby,
// watches the game a nick hosts (so it knows the game's real id), and then
// sends both players moves, a game over and "left" under that id, tells the
// host the other player refuses watchers, and sends every occupant forged
// boards and lines of the game. The players' game and the honest watchers'
// boards must not change. Prints "sent N" at the end.
//
//   online_hostile_watcher ADDRESS PASSWORD_FILE HOST CA_FILE ROOM HOSTNICK
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QTimer>

#include "net/lobby_text.h"
#include "net/watching.h"
#include "net/xmppclient.h"

using namespace tessary;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 7) {
        std::fprintf(stderr, "usage: online_hostile_watcher ADDRESS PASSWORD_FILE HOST CA_FILE ROOM HOSTNICK\n");
        return 1;
    }
    XmppSettings settings;
    settings.Address = args[1];
    QFile file(args[2]);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    settings.Password = QString::fromUtf8(file.readLine()).trimmed();
    settings.Host = args[3];
    settings.CaFile = args[4];
    const QString room = args[5];
    const QString hostNick = args[6];
    XmppClient client;
    WatchClient watcher(client);
    QHash<QString, QString> occupants;  // nick: real address
    QString hostAddress, gameId, joinerAddress;
    int sent = 0;
    int round = 0;
    QTimer timer;

    QObject::connect(&client, &XmppClient::SignInFailed, [](const QString& reason) {
        std::fprintf(stderr, "hostile watcher: %s\n", reason.toLocal8Bit().constData());
        QCoreApplication::exit(2);
    });
    QObject::connect(&client, &XmppClient::SignedIn, [&] { client.JoinRoom(room, QStringLiteral("spy"), QStringLiteral("free")); });
    QObject::connect(&client, &XmppClient::PresenceArrived, [&](const XmppPresence& p) {
        if (!p.From.startsWith(room + u'/') || !p.Available)
            return;
        const QString nick = p.From.mid(room.size() + 1);
        occupants.insert(nick, p.RealAddress);
        if (nick == hostNick && p.Game && gameId.isEmpty()) {
            hostAddress = p.RealAddress;
            gameId = QString::fromStdString(p.Game->Id);
            QString reason;
            watcher.Watch(hostAddress, gameId, reason);
            timer.start(150);
        }
    });
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (++round > 40) {
            std::printf("sent %d\n", sent);
            std::fflush(stdout);
            client.SignOut();
            QCoreApplication::exit(0);
            return;
        }
        // The joiner is the one occupant in a game that hosts none.
        QStringList players{hostAddress};
        for (auto it = occupants.begin(); it != occupants.end(); ++it)
            if (it.key() != hostNick && it.key() != QLatin1String("spy"))
                players << it.value();
        const std::string id = gameId.toStdString();
        for (const QString& to : players) {
            client.SendElement(to, QStringLiteral("chat"), OnlineKind::Game, gameId, 0, "MOVE: 46: 60");
            client.SendElement(to, QStringLiteral("chat"), OnlineKind::Game, gameId, 0, "GAMEOVER:");
            LobbyElement forged;
            forged.Id = id;
            forged.Kind = LobbyKind::Watchers;
            forged.Allow = false;
            client.SendLobbyElement(to, forged);
            forged.Kind = LobbyKind::Board;
            forged.GridSize = 12;
            forged.Names = {"spy", "spy"};
            forged.Lines = {LineRef{true, 1, 1}, LineRef{true, 1, 2}};
            client.SendLobbyElement(to, forged);
            forged.Kind = LobbyKind::Line;
            forged.Number = static_cast<int>(watcher.Game().Lines().size()) + 1;
            forged.Lines = {LineRef{false, 12, 11}};
            client.SendLobbyElement(to, forged);
            forged.Kind = LobbyKind::Ended;
            client.SendLobbyElement(to, forged);
            sent += 6;
        }
        // The last, so that the game goes on after the rest.
        if (round == 40)
            for (const QString& to : players)
                client.SendElement(to, QStringLiteral("chat"), OnlineKind::Left, gameId);
    });
    client.SignIn(settings);
    return app.exec();
}
