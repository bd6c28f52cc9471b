// Watching an online game. The host serves watchers: on a watch request
// it sends the game so far (a board element) and then each line as it is
// drawn; a player may refuse watchers, and the joiner tells the host so. A
// watcher hears only the host it asked, with the game's id, and keeps the
// board from those texts alone (lobby_text.h's WatchedGame). Nothing a
// watcher sends is ever a move: the game's channel hears only its peer.
#pragma once

#include <functional>

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include "net/lobby_text.h"
#include "net/online_text.h"

class QTimer;

namespace tessary {

class OnlineChannel;
class XmppClient;
struct XmppPresence;

class WatchHost : public QObject {
    Q_OBJECT
public:
    WatchHost(XmppClient& client, OnlineChannel& channel, QObject* parent = nullptr);

    // This player's choice; a joiner tells its host at once.
    void SetAllowWatchers(bool allow);
    bool AllowWatchers() const { return allow_; }
    // Both players allow it, and this side hosts a game.
    bool Watchable() const;

    // The host's game: a new board of the session, and each line drawn on
    // it (by either player), in order.
    void BeginGame(int gridSize, const std::array<std::string, 2>& names, int first);
    void LineDrawn(const LineRef& line);
    // The session is over: watchers hear "ended".
    void EndSession();

    // What the lobby shows of the game, when this side hosts one.
    std::optional<GameInfo> Info() const;
    int WatcherCount() const { return static_cast<int>(watchers_.size()); }
    const WatchedGame& Game() const { return game_; }
    // Whom a watch request is heard from (a lobby occupant); everyone not
    // blocked when unset.
    std::function<bool(const QString& fullAddress)> WatcherAllowed;

signals:
    // The score or the watchers' permission changed (at most once a second
    // for the score): time to tell the lobby.
    void InfoChanged();
    void WatchersChanged();

private:
    void OnLobbyElement(const QString& from, const LobbyElement& element);
    void OnPresence(const XmppPresence& presence);
    void OnPeerConnected(bool asHost);
    void SendBoard(const QString& to);
    void SendAll(const LobbyElement& element);
    void Refuse(const QString& to, const std::string& id);
    void DropWatchers();
    bool Hosting() const;

    XmppClient& client_;
    OnlineChannel& channel_;
    QTimer* infoTimer_ = nullptr;
    bool allow_ = true;
    bool peerAllows_ = true;
    int first_ = 0;
    bool began_ = false;
    std::string id_;  // the session's game id
    WatchedGame game_;
    QSet<QString> watchers_;  // full addresses
    QHash<QString, RateWindow> requestRates_;
};

class WatchClient : public QObject {
    Q_OBJECT
public:
    explicit WatchClient(XmppClient& client, QObject* parent = nullptr);

    // Asks the host at its full address to watch game `id`; false (with a
    // reason) when it cannot be asked.
    bool Watch(const QString& hostAddress, const QString& id, QString& reason);
    // Stops watching (the host hears it); no signal follows.
    void Stop();
    bool IsWatching() const { return !host_.isEmpty(); }
    QString HostAddress() const { return host_; }
    const WatchedGame& Game() const { return game_; }
    int BoardTimeoutMs = 15000;
    // Until the board comes, the request is sent again this often: the host
    // may not have heard yet that we entered the room.
    int RetryMs = 2000;

signals:
    // The board changed: the game so far arrived, or one more line.
    void BoardChanged();
    // The watching is over (the board stays as it was).
    void WatchEnded(const QString& reason);

private:
    void OnLobbyElement(const QString& from, const LobbyElement& element);
    void OnPresence(const XmppPresence& presence);
    void End(const QString& reason);

    XmppClient& client_;
    QTimer* timer_ = nullptr;
    QTimer* retry_ = nullptr;
    QString host_;
    QString id_;
    bool resynced_ = false;
    WatchedGame game_;
};

}  // namespace tessary
