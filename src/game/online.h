// Online play through an XMPP server: the Play Online window's procedures,
// and the start of a network game whose texts travel through the server.
// From its start the game is the network game of the TCP mode: the same
// procedures, status lines and Hall of Records.
#pragma once

#include <memory>
#include <optional>

#include <QHash>
#include <QString>

#include "net/onlinechannel.h"
#include "net/onlinelobby.h"
#include "net/register_text.h"
#include "net/xmppclient.h"

class frmOnline;

namespace tessary {
struct App;
struct LobbyTabs;

struct OnlinePlay {
    OnlinePlay();
    ~OnlinePlay();
    XmppClient Client;
    OnlineChannel Channel{Client};
    OnlineLobby Lobby{Client};
    // The server's registration form while the player fills it in.
    std::optional<RegisterForm> Form;
    std::unique_ptr<frmOnline> Window;
    QString Room;  // the lobby: chosen before the sign-in (empty: find it), then the one entered
    QString Nick;  // our player name
    QString Address;  // the account's bare address
    // The inviter's game starts once the invited side says it is ready.
    bool StartWhenReady = false;
    // The lobby's occupants by nickname: their full address (the room is
    // non-anonymous) and whether they are free or playing.
    QHash<QString, QString> Addresses;
    QHash<QString, QString> States;
    QHash<QString, int> Ratings;  // each nick's rating on the ladder, where its presence gives one
    // The keyring holds the password; false when no keyring service runs.
    bool KeyringAvailable = true;
    // Challenges, games in progress, watching and friends (lobbytabs.h).
    std::unique_ptr<LobbyTabs> Tabs;
    int AnnouncedRating = 0;  // the rating our presence gives
};

// Game > Play Online...: the window, made on first use.
void ShowOnlineWindow(App& app);
// Connects the window's controls and the session's events (frmOnline calls it).
void ConnectOnlineWindow(App& app, frmOnline& window);
// The game begins: the inviter hosts, the invited player joins.
void BeginOnlineGame(App& app, bool asHost);
// True once, at the invited side's first READY of an online game this
// side hosts: the game of the invitation starts then, with no New Game.
bool TakeOnlineStart(App& app);
// The lobby hears this side's rating again (after a rated game).
void AnnounceOwnRating(App& app);
// The player name for an address: its name part, at most 20 characters,
// with no ":" (which would split the wire texts).
QString OnlinePlayerName(const QString& address);
}  // namespace tessary
