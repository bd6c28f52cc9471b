// One signed-in account on an XMPP server, through libstrophe. Every event
// arrives on the GUI thread: a socket notifier on libstrophe's socket and a
// short backstop timer (for the connect, the TLS handshake and what is left
// in the send queue) drive it; nothing busy-waits. Signals are emitted
// once libstrophe's run has returned, never inside it, so a receiver may
// open a modal box: the box's event loop keeps the connection answered and
// tells what arrives next from there. TLS is required, the
// server's certificate is checked against the system's trusted certificates
// (plus an optional extra file) and the server's name; a certificate that
// fails ends the sign-in with the reason, and there is no plaintext path.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include <QHash>
#include <QObject>
#include <QString>

#include "net/lobby_text.h"
#include "net/online_text.h"
#include "net/xmlnode_text.h"

class QSocketNotifier;
class QTimer;
struct _xmpp_ctx_t;
struct _xmpp_conn_t;
struct _xmpp_stanza_t;
struct _xmpp_log_t;

namespace tessary {

struct XmppSettings {
    QString Address;   // name@server
    QString Password;  // held only in memory
    // Where to connect when not the address's server by DNS (a host name or
    // IP address, and a port; 0 for the standard one).
    QString Host;
    quint16 Port = 0;
    // Certificates trusted beside the system's (a private server, tests).
    QString CaFile;
    QString Resource = QStringLiteral("tessary");
    // A ping to the server every PingIntervalMs; no answer within
    // PingTimeoutMs and the connection counts as lost.
    int PingIntervalMs = 5000;
    int PingTimeoutMs = 8000;
};

// A presence as the lobby sees it.
struct XmppPresence {
    QString From;         // room@service/nick in a room, else a full address
    QString RealAddress;  // the occupant's full address where the room tells it
    bool Available = true;
    QString State;        // our namespace's "free" / "playing", when given
    int Rating = 0;       // the player's rating on the ladder's scale (0: none given)
    // Our <player> element was there: the sender is in Tessary now.
    bool InTessary = false;
    int Version = 0;  // the lobby protocol's version it speaks (0: not said)
    std::optional<ChallengeInfo> Challenge;
    std::optional<GameInfo> Game;
};

// What our presence says: to a room (with the player's challenge or game)
// or to every contact.
struct PlayerAnnouncement {
    QString State = QStringLiteral("free");
    int Rating = 0;
    std::optional<ChallengeInfo> Challenge;
    std::optional<GameInfo> Game;
};

// One contact of the account's roster.
struct RosterContact {
    QString Address;       // bare
    QString Name;          // as the account named it; may be empty
    QString Subscription;  // "none", "to", "from" or "both"
    bool Asked = false;    // our request to see its presence waits for an answer
};

class XmppClient : public QObject {
    Q_OBJECT
public:
    explicit XmppClient(QObject* parent = nullptr);
    ~XmppClient() override;

    // Starts a sign-in; SignedIn or SignInFailed follows.
    void SignIn(const XmppSettings& settings);
    // Asks the server for its registration form (in-band registration,
    // over TLS with the certificate checked as for a sign-in):
    // RegistrationFormArrived or RegistrationFailed follows.
    void Register(const XmppSettings& settings);
    // Sends the form filled in (the register query, see register_text.h);
    // Registered or RegistrationFailed follows, and the connection is closed.
    void SubmitRegistration(const XmlNode& query);
    // Says goodbye to the server and closes; no signal follows.
    void SignOut();
    bool IsSignedIn() const { return signedIn_; }
    // The full address the server bound for us.
    QString OwnAddress() const { return ownAddress_; }
    QString ServerDomain() const;

    // A message holding one element of our namespace.
    void SendElement(const QString& to, const QString& messageType, OnlineKind kind, const QString& id,
                     int gridSize = 0, const QByteArray& wireText = {});
    // Presence straight to one address, so that its server tells it when we go.
    void SendDirectedPresence(const QString& to, bool available);
    // Joins a multi-user room under a nickname, with our state in the presence.
    void JoinRoom(const QString& room, const QString& nick, const QString& state, int rating = 0);
    void LeaveRoom(const QString& roomWithNick);
    void SendChat(const QString& to, const QString& text, bool groupchat);
    // An iq request of type "get" or "set" holding one query element; its
    // id, whose answer comes as QueryAnswered (empty when not signed in).
    QString SendQuery(const QString& to, const QString& type, const XmlNode& query);

    // Presence with our <player> element: to one address (a room's
    // occupant name) or, with `to` empty, to every contact.
    void SendPlayerPresence(const QString& to, const PlayerAnnouncement& announcement);
    // One lobby element (challenges, watching) in a message.
    void SendLobbyElement(const QString& to, const LobbyElement& element);

    // The roster: RosterReset and a RosterChanged for each contact follow,
    // then one RosterChanged or RosterRemoved for each change the server
    // pushes.
    void RequestRoster();
    // Adds a contact and asks to see its presence.
    void AddContact(const QString& bareAddress);
    // A contact request answered: accepted, we ask for theirs too.
    void AnswerContactRequest(const QString& bareAddress, bool accept);
    void RemoveContact(const QString& bareAddress);

signals:
    void SignedIn();
    void SignInFailed(const QString& reason);
    void RegistrationFormArrived(const tessary::XmlNode& iq);
    void Registered();
    void RegistrationFailed(const QString& reason);
    // After SignedIn: the connection ended without SignOut.
    void ConnectionLost(const QString& reason);
    void ElementArrived(const QString& from, const tessary::OnlineElement& element);
    void PresenceArrived(const tessary::XmppPresence& presence);
    void ChatArrived(const QString& from, const QString& text, bool groupchat);
    void LobbyElementArrived(const QString& from, const tessary::LobbyElement& element);
    void RosterReset();
    void RosterChanged(const tessary::RosterContact& contact);
    void RosterRemoved(const QString& bareAddress);
    // Someone asks to see our presence (to become a contact).
    void ContactRequested(const QString& bareAddress);
    // The answer (result or error) to a SendQuery, as a tree.
    void QueryAnswered(const QString& id, const tessary::XmlNode& iq);
    // A presence of type "error": a room that would not let us in.
    void PresenceRefused(const QString& from, const tessary::StanzaError& error);

private:
    friend struct XmppCallbacks;

    bool Open(const XmppSettings& settings, bool registering);
    void RegistrationEnd(const QString& reason);
    // Runs libstrophe (reads, writes, pings answered) and then tells what
    // arrived.
    void Pump();
    void Run();
    // What libstrophe's handlers found, told once its run has returned.
    void Later(std::function<void()> event);
    void DeliverEvents();
    void Ping();
    void Fail(const QString& reason);
    void Release();
    void WatchSocket(int fd);
    void Send(_xmpp_stanza_t* stanza);
    void ReadRosterItems(_xmpp_stanza_t* query, bool whole);
    void SendSubscription(const QString& bareAddress, const char* type);
    void SetRosterItem(const QString& bareAddress, bool remove);

    std::unique_ptr<_xmpp_log_t> log_;
    QString lastError_;
    _xmpp_ctx_t* ctx_ = nullptr;
    _xmpp_conn_t* conn_ = nullptr;
    QSocketNotifier* notifier_ = nullptr;
    QTimer* backstop_ = nullptr;
    QTimer* pingTimer_ = nullptr;
    XmppSettings settings_;
    QString ownAddress_;
    QString certificateReason_;
    QString pingId_;
    qint64 pingSentMs_ = 0;
    qint64 lastRunMs_ = 0;
    std::deque<std::function<void()>> events_;
    int pingCount_ = 0;
    int rosterSetCount_ = 0;
    int queryCount_ = 0;
    int session_ = 0;  // counts Open calls, so a late step of an old one does nothing
    bool signedIn_ = false;
    bool ending_ = false;
    bool signOutPending_ = false;
    bool registering_ = false;
    bool registrationAnswered_ = false;
    int pumpDepth_ = 0;
};

}  // namespace tessary
