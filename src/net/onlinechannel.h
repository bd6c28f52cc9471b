// A game through an XMPP server: invitations between two addresses, then
// the wire texts of a network game, each in one element of our namespace.
// Only the accepted peer's full address with the game's id is heard; a
// game element that is too long or comes too fast, the peer's presence
// going away, or the connection to the server failing ends the game the
// way a closed TCP connection does (PeerClosed).
#pragma once

#include <deque>
#include <functional>

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

#include "net/lobby_text.h"
#include "net/online_text.h"

class QTimer;

namespace tessary {

class XmppClient;
struct XmppPresence;

class OnlineChannel : public QObject {
    Q_OBJECT
public:
    // Posted: our open challenge waits in the lobby; Taking: we asked for
    // someone's.
    enum class Phase { Idle, Inviting, Invited, Playing, Posted, Taking };

    explicit OnlineChannel(XmppClient& client, QObject* parent = nullptr);

    Phase CurrentPhase() const { return phase_; }
    bool IsHost() const { return isHost_; }
    QString PeerAddress() const { return peer_; }
    QString GameId() const { return id_; }
    int GridSize() const { return gridSize_; }
    // Milliseconds an unanswered invitation stands (tests shorten it).
    int InvitationTimeoutMs = tessary::InvitationTimeoutMs;

    // Invites a bare or full address to a game on gridSize dots a side;
    // false (with reason) when it cannot be sent now.
    bool Invite(const QString& address, int gridSize, QString& reason);
    // The inviter withdraws.
    void Cancel();
    // The invited side's answer to the invitation shown.
    void Accept();
    void Decline();
    // Ends the game from this side: the peer hears "left"; nothing is
    // reported here.
    void Leave();
    // One wire text to the peer; false when no game runs.
    bool Send(const QByteArray& wireText);

    // True while the game's procedures must not run (a modal box is open
    // in one): the game's signals (PeerConnected, MessageArrived,
    // PeerClosed) then wait, in order, and so do they while a receiver of
    // one is still running. The server is still answered meanwhile.
    std::function<bool()> Held;
    // Tells what waited, once nothing holds it (from the event loop).
    void ResumeHeld();

    // Posts an open challenge (its id is the game's): the first allowed
    // taker plays it as the joiner, this side hosting. The caller shows it
    // in the lobby from PostedChallenge().
    bool PostChallenge(int gridSize, bool rated, QString& reason);
    void WithdrawChallenge();
    std::optional<ChallengeInfo> PostedChallenge() const;
    // Asks the poster at its full address for its challenge; PeerConnected
    // (as the joiner) or InvitationFailed follows.
    bool TakeChallenge(const QString& posterAddress, const ChallengeInfo& challenge, QString& reason);
    // Whom a take is heard from (a lobby occupant); everyone not blocked
    // when unset.
    std::function<bool(const QString& fullAddress)> TakerAllowed;
    int TakeTimeoutMs = ChallengeTakeTimeoutMs;

    // Bare addresses whose invitations and chat are ignored.
    void SetBlocked(const QSet<QString>& bareAddresses) { blocked_ = bareAddresses; }
    bool IsBlocked(const QString& address) const;

signals:
    // An invitation to answer with Accept or Decline (one at a time).
    void InvitationReceived(const QString& from, int gridSize);
    // The invitation shown is gone: withdrawn, timed out or ended.
    void InvitationWithdrawn(const QString& reason);
    // Our invitation was not taken; reason says why in words.
    void InvitationFailed(const QString& reason);
    // The game begins: the inviter is the host.
    void PeerConnected(bool asHost);
    void MessageArrived(const QByteArray& wireText);
    // The game is over from the other side or the network.
    void PeerClosed(const QString& reason);
    // This side left a game (Leave): nothing to show, but watchers and the
    // lobby are to be told.
    void GameLeft();

private:
    // Runs a game's signal now, or after what waits before it.
    void Tell(std::function<void()> signal);
    void TellHeld();
    bool MayTell() const;
    void OnElement(const QString& from, const OnlineElement& element);
    void OnLobbyElement(const QString& from, const LobbyElement& element);
    void OnPresence(const XmppPresence& presence);
    void OnConnectionLost(const QString& reason);
    void OnTimeout();
    void EndGame(const QString& reason, bool tellPeer);
    void Reset();
    bool FromInvitee(const QString& from) const;
    static QString NameOf(const QString& address);

    void SendTake();

    XmppClient& client_;
    QTimer* timer_ = nullptr;
    // A take is sent again now and then: the poster may not have heard yet
    // that the taker entered the room.
    QTimer* retakeTimer_ = nullptr;
    Phase phase_ = Phase::Idle;
    bool isHost_ = false;
    QString peer_;  // full address once known; the invited address while inviting
    QString id_;
    int gridSize_ = 0;
    bool rated_ = false;
    RateWindow gameRate_{MaxGameElementsPerSecond, 1000};
    QHash<QString, RateWindow> inviteRates_;
    QSet<QString> blocked_;
    std::deque<std::function<void()>> held_;
    int telling_ = 0;
};

}  // namespace tessary
