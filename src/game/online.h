// Online play through an XMPP server: the Play Online window's procedures,
// and the start of a network game whose texts travel through the server.
// From its start the game is the network game of the TCP mode: the same
// procedures, status lines and Hall of Records.
#pragma once

#include <memory>

#include <QHash>
#include <QString>

#include "net/onlinechannel.h"
#include "net/xmppclient.h"

class frmOnline;

namespace tessary {
struct App;
struct OnlineLobby;

struct OnlinePlay {
    OnlinePlay();
    ~OnlinePlay();
    XmppClient Client;
    OnlineChannel Channel{Client};
    std::unique_ptr<frmOnline> Window;
    QString Room;
    QString Nick;  // our player name
    // The lobby's occupants by nickname: their full address (the room is
    // non-anonymous) and whether they are free or playing.
    QHash<QString, QString> Addresses;
    QHash<QString, QString> States;
    QHash<QString, int> Ratings;  // each nick's rating on the ladder, where its presence gives one
    // The keyring holds the password; false when no keyring service runs.
    bool KeyringAvailable = true;
    // Challenges, games in progress, watching and friends (onlinelobby.h).
    std::unique_ptr<OnlineLobby> Lobby;
    int AnnouncedRating = 0;  // the rating our presence gives
};

// Game > Play Online...: the window, made on first use.
void ShowOnlineWindow(App& app);
// Connects the window's controls and the session's events (frmOnline calls it).
void ConnectOnlineWindow(App& app, frmOnline& window);
// The game begins: the inviter hosts, the invited player joins.
void BeginOnlineGame(App& app, bool asHost);
// The player name for an address: its name part, at most 20 characters,
// with no ":" (which would split the wire texts).
QString OnlinePlayerName(const QString& address);
}  // namespace tessary
