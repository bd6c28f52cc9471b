// The lobby beyond its players and chat: open challenges, the games in
// progress and watching them (the host's side too: this side's hosted game
// goes to its watchers line by line), and friends from the account's
// roster. Kept beside the Play Online window's own procedures (online.cpp)
// and connected from there; entering the room is net/onlinelobby.h's.
#pragma once

#include <memory>

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

#include "net/lobby_text.h"
#include "net/watching.h"
#include "net/xmppclient.h"

class frmOnline;
class frmWatch;

namespace tessary {
struct App;
class OnlineChannel;

struct LobbyTabs {
    LobbyTabs(XmppClient& client, OnlineChannel& channel);
    ~LobbyTabs();
    LobbyModel Model;
    WatchHost Host;
    WatchClient Watcher;
    std::unique_ptr<frmWatch> WatchWindow;
    QMap<QString, RosterContact> Contacts;  // by bare address, lower case
    QHash<QString, QString> InTessary;      // bare address (lower case): its full address in Tessary now
    QStringList Requests;                   // contact requests waiting for an answer, oldest first
    bool BoardBegun = false;  // the hosted game's first line went to the watchers
};

// Connects the window's lobby tabs and the session's events (from
// ConnectOnlineWindow).
void ConnectOnlineLobby(App& app, frmOnline& window);
// Our presence in the room (with the posted challenge or the game hosted)
// and to every contact.
void AnnounceInLobby(App& app, bool playing);
// A line drawn on this side's board, by player `drawer`: to the watchers
// of a game this side hosts online.
void OnlineLineDrawn(App& app, const LineRef& line, int drawer);
// A new board began on this side.
void OnlineBoardStarted(App& app);
// Closes the watch window's game: the host hears it.
void StopWatching(App& app);
}  // namespace tessary
