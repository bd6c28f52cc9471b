/*
 * Runs one XMPP session, or one account registration, on libstrophe inside Qt's event loop. A
 * socket notifier and a short timer call Pump, which runs libstrophe without waiting; its handlers
 * turn stanzas into events queued with Later, and DeliverEvents emits them as signals once the
 * library has returned. Outgoing stanzas are handed to Send, which releases them. Open prepares a
 * session and Release frees it; a failure inside a handler only marks the session as ending, and a
 * timer does the freeing, because libstrophe must not lose its connection during its own call.
 */
#include "net/xmppclient.h"

#include <strophe.h>

#include <cstdio>

#include <QCoreApplication>
#include <QDateTime>
#include <QSocketNotifier>
#include <QTimer>

#include "net/register_text.h"
#include "net/xmppstanza.h"

namespace tessary {

namespace {
// In milliseconds. libstrophe connects, sends and reads only while it is being run, and the
// notifier wakes us for incoming bytes alone; this timer drives the rest.
constexpr int BackstopMs = 10;
// A gap this long between two runs means the thread was busy elsewhere.
constexpr qint64 DeafAfterMs = 1000;
constexpr const char* PingNamespace = "urn:xmpp:ping";
constexpr const char* MucNamespace = "http://jabber.org/protocol/muc";
constexpr const char* MucUserNamespace = "http://jabber.org/protocol/muc#user";
constexpr const char* RosterNamespace = "jabber:iq:roster";
// A roster larger than this is read only this far.
constexpr int MaxRosterContacts = 2000;

// libstrophe's certificate callback names only the connection.
QHash<xmpp_conn_t*, XmppClient*>& Clients()
{
    static QHash<xmpp_conn_t*, XmppClient*> clients;
    return clients;
}

// An absent attribute comes back as an empty string, so callers cannot tell it from one that is
// present but empty.
QString Attribute(xmpp_stanza_t* stanza, const char* name)
{
    const char* value = xmpp_stanza_get_attribute(stanza, name);
    return value ? QString::fromUtf8(value) : QString();
}

// An element's attributes by name, for the pure readers.
AttributeOf AttributesOf(xmpp_stanza_t* stanza)
{
    // Holds the bare stanza pointer, and the views it returns point into the stanza: use it only
    // inside the handler that was given the stanza. The name is copied because a string_view need
    // not end in the zero byte that the C interface expects.
    return [stanza](std::string_view name) -> std::string_view {
        const char* value = xmpp_stanza_get_attribute(stanza, std::string(name).c_str());
        return value ? std::string_view(value) : std::string_view();
    };
}

// libstrophe allocates the text with the context's own allocator, so it is copied and given back
// through xmpp_free, not free.
std::string TextOf(xmpp_stanza_t* stanza)
{
    char* text = xmpp_stanza_get_text(stanza);
    if (!text)
        return {};
    std::string result(text);
    xmpp_free(xmpp_stanza_get_context(stanza), text);
    return result;
}

// The caller owns the result and passes it on with Adopt or Send. A null ns leaves the element
// without an xmlns of its own, so it takes its parent's.
xmpp_stanza_t* NewChild(xmpp_ctx_t* ctx, const char* name, const char* ns)
{
    xmpp_stanza_t* child = xmpp_stanza_new(ctx);
    xmpp_stanza_set_name(child, name);
    if (ns)
        xmpp_stanza_set_ns(child, ns);
    return child;
}

// The answer to a request. Made by hand: xmpp_stanza_reply copies the
// sender's address, and crashes on a request that has none (the server's
// own, such as a roster push).
xmpp_stanza_t* IqReply(xmpp_ctx_t* ctx, xmpp_stanza_t* request, const char* type)
{
    // A request without an id gets an empty one in the answer. Without a sender the answer has no
    // address and so goes to our own server.
    const char* id = xmpp_stanza_get_id(request);
    xmpp_stanza_t* reply = xmpp_iq_new(ctx, type, id ? id : "");
    if (const char* from = xmpp_stanza_get_from(request))
        xmpp_stanza_set_to(reply, from);
    return reply;
}

// Moves child into parent.
void Adopt(xmpp_stanza_t* parent, xmpp_stanza_t* child)
{
    // Adding takes a reference of its own, so ours is released here; the child lives on through
    // its parent, and the caller must not release it again.
    xmpp_stanza_add_child(parent, child);
    xmpp_stanza_release(child);
}

// The phrases complete a longer sentence, hence the small first letter. An empty result means that
// there was no stream error, and Connection then looks for another reason.
QString StreamErrorText(const xmpp_stream_error_t* error)
{
    if (!error)
        return {};
    switch (error->type) {
    case XMPP_SE_CONFLICT:
        return QCoreApplication::translate("XmppClient", "the account signed in somewhere else");
    case XMPP_SE_NOT_AUTHORIZED:
        return QCoreApplication::translate("XmppClient", "the server refused the address or the password");
    case XMPP_SE_HOST_UNKNOWN:
        return QCoreApplication::translate("XmppClient", "the server does not serve this address");
    case XMPP_SE_SYSTEM_SHUTDOWN:
        return QCoreApplication::translate("XmppClient", "the server is shutting down");
    case XMPP_SE_POLICY_VIOLATION:
        return QCoreApplication::translate("XmppClient", "the server refused us for its policy");
    default:
        return error->text ? QCoreApplication::translate("XmppClient", "the server ended the connection (%1)").arg(QString::fromUtf8(error->text))
                           : QCoreApplication::translate("XmppClient", "the server ended the connection");
    }
}

// OpenSSL's verification result, in words.
QString CertificateProblem(const QString& code)
{
    if (code == QLatin1String("X509_V_ERR_HOSTNAME_MISMATCH"))
        return QCoreApplication::translate("XmppClient", "it is for another server name");
    // These codes come to the same for a player: no path leads to a trusted authority. A code not
    // listed in this function is shown as it is, so that it can still be looked up.
    if (code == QLatin1String("X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY")
        || code == QLatin1String("X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT")
        || code == QLatin1String("X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT")
        || code == QLatin1String("X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN")
        || code == QLatin1String("X509_V_ERR_CERT_UNTRUSTED"))
        return QCoreApplication::translate("XmppClient", "it is not signed by an authority this computer trusts");
    if (code == QLatin1String("X509_V_ERR_CERT_HAS_EXPIRED"))
        return QCoreApplication::translate("XmppClient", "it has expired");
    if (code == QLatin1String("X509_V_ERR_CERT_NOT_YET_VALID"))
        return QCoreApplication::translate("XmppClient", "it is not valid yet");
    if (code == QLatin1String("X509_V_ERR_CERT_REVOKED"))
        return QCoreApplication::translate("XmppClient", "it has been revoked");
    return QCoreApplication::translate("XmppClient", "it could not be verified (%1)").arg(code);
}

// Why a registration was refused, in the player's language; the server's
// own text, where it gave one, stays as it was written.
QString RegisterRefusal(const StanzaError& error)
{
    if (!error.Text.empty())
        return QCoreApplication::translate("XmppClient", "the server says: \"%1\"").arg(QString::fromStdString(error.Text));
    // The plain sentence is itself the key to its translation; one without a translation is shown
    // as written.
    return QCoreApplication::translate("RegisterRefusal", RegisterRefusalText(error).c_str());
}

qint64 NowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}
}  // namespace

// libstrophe takes plain functions, so these are static and get the client back through the data
// pointer, or through Clients where there is none. A stanza is only good while its handler runs:
// whatever a signal needs is copied into the queued event. A handler that returns 1 stays
// registered, one that returns 0 is removed.
struct XmppCallbacks {
    // libstrophe's log: its errors are kept as the reason a sign-in failed
    // when nothing better says why; TESSARY_XMPP_LOG=1 prints everything.
    static void Log(void* data, xmpp_log_level_t level, const char* area, const char* message)
    {
        static const bool verbose = qEnvironmentVariableIsSet("TESSARY_XMPP_LOG");
        if (verbose)
            std::fprintf(stderr, "xmpp %s: %s\n", area, message);
        auto* self = static_cast<XmppClient*>(data);
        // The only place libstrophe says why OpenSSL refused the certificate.
        const QString text = QString::fromUtf8(message);
        const QString marker = QStringLiteral("Certificate verification FAILED, result=");
        // The result is a name followed by a bracket: of X509_V_ERR_CERT_HAS_EXPIRED(10) the part
        // before the bracket is kept and becomes "it has expired". A reason already known is not
        // replaced.
        if (qstrcmp(area, "tls") == 0 && text.startsWith(marker) && self->certificateReason_.isEmpty())
            self->certificateReason_ = CertificateProblem(text.mid(marker.size()).section(u'(', 0, 0));
        // Only the first error is kept, since those after it may be mere consequences.
        if (level >= XMPP_LEVEL_ERROR && self->lastError_.isEmpty())
            self->lastError_ = QString::fromUtf8(area) + QStringLiteral(": ") + QString::fromUtf8(message);
    }

    // Handles the sign-in and the end of a connection for both kinds of session. The disconnect
    // that SignOut or RegistrationEnd causes arrives here too, and the guards in Fail and
    // RegistrationEnd drop it.
    static void Connection(xmpp_conn_t*, xmpp_conn_event_t event, int error, xmpp_stream_error_t* streamError,
                           void* data)
    {
        auto* self = static_cast<XmppClient*>(data);
        if (event == XMPP_CONN_RAW_CONNECT) {
            xmpp_conn_open_stream_default(self->conn_);
            return;
        }
        // A raw stream reports each stream it opens as "connected": that is
        // no sign-in.
        if (self->registering_ && event == XMPP_CONN_CONNECT)
            return;
        // The most telling reason wins: a refused certificate, then the socket's error, then a
        // plain close.
        if (self->registering_ && (event == XMPP_CONN_DISCONNECT || event == XMPP_CONN_FAIL)) {
            QString reason = QCoreApplication::translate("XmppClient", "the server closed the connection");
            if (!self->certificateReason_.isEmpty())
                reason = QCoreApplication::translate("XmppClient", "the server's certificate was refused: %1").arg(self->certificateReason_);
            else if (error != 0)
                reason = QString::fromLocal8Bit(strerror(error)).toLower();
            self->RegistrationEnd(reason);
            return;
        }
        if (event == XMPP_CONN_CONNECT) {
            self->signedIn_ = true;
            // The server may bind another resource than the one asked for, so the full address is
            // read back from the connection.
            self->ownAddress_ = QString::fromUtf8(xmpp_conn_get_bound_jid(self->conn_));
            // Until a first presence is sent the server does not count this client as available:
            // contacts do not see it, and their presence does not come.
            xmpp_stanza_t* presence = xmpp_presence_new(self->ctx_);
            self->Send(presence);
            self->pingTimer_->start(self->settings_.PingIntervalMs);
            self->Later([self] { emit self->SignedIn(); });
            return;
        }
        if (event != XMPP_CONN_DISCONNECT && event != XMPP_CONN_FAIL)
            return;
        // Goes from the surest cause to the vaguest. The order matters, since a refused
        // certificate can also show up as a TLS error and as a lost connection. Once signed in,
        // TLS and socket errors are passed over, and without a stream error the player reads that
        // the server closed the connection.
        QString reason = StreamErrorText(streamError);
        if (!self->certificateReason_.isEmpty())
            reason = QCoreApplication::translate("XmppClient", "the server's certificate was refused: %1").arg(self->certificateReason_);
        else if (reason.isEmpty() && !self->signedIn_ && self->lastError_.contains(QLatin1String("tls")))
            reason = QCoreApplication::translate("XmppClient", "the secure connection failed (%1)").arg(self->lastError_);
        else if (reason.isEmpty() && error != 0 && !self->signedIn_)
            reason = QString::fromLocal8Bit(strerror(error)).toLower();
        else if (reason.isEmpty() && !self->signedIn_)
            // libstrophe reports a refused password as a plain disconnect
            // before the connection was ever up.
            reason = QCoreApplication::translate("XmppClient", "the server refused the sign-in (wrong address or password, or no secure "
                                    "sign-in offered)");
        else if (reason.isEmpty())
            reason = QCoreApplication::translate("XmppClient", "the server closed the connection");
        self->Fail(reason);
    }

    static int Message(xmpp_conn_t*, xmpp_stanza_t* stanza, void* data)
    {
        auto* self = static_cast<XmppClient*>(data);
        const QString from = Attribute(stanza, "from");
        const QString type = Attribute(stanza, "type");
        // An error may echo the element we sent, which must not be taken for one from the other
        // player.
        if (from.isEmpty() || type == QLatin1String("error"))
            return 1;
        // The first element in our namespace decides the message: it is read as an online element,
        // else as a lobby element, else dropped. A body beside it is not shown as chat.
        for (xmpp_stanza_t* child = xmpp_stanza_get_children(stanza); child; child = xmpp_stanza_get_next(child)) {
            if (!xmpp_stanza_is_tag(child))
                continue;
            const char* ns = xmpp_stanza_get_ns(child);
            const char* name = xmpp_stanza_get_name(child);
            if (!ns || !name || OnlineNamespace != ns)
                continue;
            const char* id = xmpp_stanza_get_attribute(child, "id");
            const char* size = xmpp_stanza_get_attribute(child, "size");
            const std::string_view tag(name);
            // Only these three have their text read; a new element that carries text must be named
            // here too, or its reader gets an empty string.
            const bool hasText = tag == "game" || tag == "board" || tag == "line";
            const std::string text = hasText ? TextOf(child) : std::string();
            if (std::optional<OnlineElement> element
                = ReadOnlineElement(name, ns, id ? id : "", size ? size : "", text))
                self->Later([self, from, element = std::move(*element)] { emit self->ElementArrived(from, element); });
            else if (std::optional<LobbyElement> lobby = ReadLobbyElement(name, ns, AttributesOf(child), text))
                self->Later([self, from, lobby = std::move(*lobby)] { emit self->LobbyElementArrived(from, lobby); });
            return 1;
        }
        if (xmpp_stanza_t* body = xmpp_stanza_get_child_by_name(stanza, "body"))
            self->Later([self, from, text = QString::fromStdString(TextOf(body)),
                         groupchat = type == QLatin1String("groupchat")] { emit self->ChatArrived(from, text, groupchat); });
        return 1;
    }

    static int Presence(xmpp_conn_t*, xmpp_stanza_t* stanza, void* data)
    {
        auto* self = static_cast<XmppClient*>(data);
        XmppPresence presence;
        presence.From = Attribute(stanza, "from");
        const QString type = Attribute(stanza, "type");
        // Comes before the other kinds, because an error may echo the presence we sent. A room
        // that refuses our entry answers this way.
        if (!presence.From.isEmpty() && type == QLatin1String("error")) {
            self->Later([self, from = presence.From, error = ReadStanzaError(NodeFromStanza(stanza))] {
                emit self->PresenceRefused(from, error);
            });
            return 1;
        }
        if (type == QLatin1String("subscribe")) {
            // The request concerns the account, so the resource is cut off. A missing or malformed
            // sender is dropped without a word.
            const QString bare = QString::fromStdString(std::string(BareAddress(presence.From.toStdString())));
            if (IsPlausibleBareAddress(bare.toStdString()))
                self->Later([self, bare] { emit self->ContactRequested(bare); });
            return 1;
        }
        // Only two kinds go on: no type at all, which means available, and unavailable. Changes of
        // subscription reach us as roster pushes instead.
        if (presence.From.isEmpty() || (!type.isEmpty() && type != QLatin1String("unavailable")))
            return 1;
        presence.Available = type.isEmpty();
        // In a room the sender is an occupant's address; the account behind it is given here when
        // the room reveals it.
        if (xmpp_stanza_t* x = xmpp_stanza_get_child_by_ns(stanza, MucUserNamespace))
            if (xmpp_stanza_t* item = xmpp_stanza_get_child_by_name(x, "item"))
                presence.RealAddress = Attribute(item, "jid");
        const std::string ns(OnlineNamespace);
        if (xmpp_stanza_t* player = xmpp_stanza_get_child_by_name_and_ns(stanza, "player", ns.c_str())) {
            presence.State = Attribute(player, "state");
            // A rating or version that its reader does not accept becomes 0, and the rest of the
            // presence still counts.
            presence.Rating = ReadRatingText(Attribute(player, "rating").toStdString()).value_or(0);
            presence.InTessary = true;
            presence.Version = ReadProtocolVersion(Attribute(player, "v").toStdString()).value_or(0);
            if (xmpp_stanza_t* c = xmpp_stanza_get_child_by_name_and_ns(player, "challenge", ns.c_str()))
                presence.Challenge = ReadChallenge(AttributesOf(c));
            if (xmpp_stanza_t* g = xmpp_stanza_get_child_by_name_and_ns(player, "playing", ns.c_str()))
                presence.Game = ReadGameInfo(AttributesOf(g));
        }
        self->Later([self, presence] { emit self->PresenceArrived(presence); });
        return 1;
    }

    static int Iq(xmpp_conn_t*, xmpp_stanza_t* stanza, void* data)
    {
        auto* self = static_cast<XmppClient*>(data);
        const QString type = Attribute(stanza, "type");
        const QString id = Attribute(stanza, "id");
        if (type == QLatin1String("result") || type == QLatin1String("error")) {
            // An error counts as well as a result: either shows that the server is still there.
            // Other answers are told only when their id begins with "query", the prefix that
            // SendQuery gives.
            if (!self->pingId_.isEmpty() && id == self->pingId_)
                self->pingId_.clear();
            else if (id.startsWith(QLatin1String("query")))
                self->Later([self, id, node = NodeFromStanza(stanza)] { emit self->QueryAnswered(id, node); });
            return 1;
        }
        // A peer checks that we are alive; a server left without an answer may close the
        // connection.
        if (type == QLatin1String("get") && xmpp_stanza_get_child_by_name_and_ns(stanza, "ping", PingNamespace)) {
            self->Send(IqReply(self->ctx_, stanza, "result"));
            return 1;
        }
        if (type == QLatin1String("set")) {
            if (xmpp_stanza_t* query = xmpp_stanza_get_child_by_name_and_ns(stanza, "query", RosterNamespace)) {
                // Only our own server speaks for our roster.
                const QString from = Attribute(stanza, "from");
                const QString ownBare = QString::fromStdString(std::string(BareAddress(self->ownAddress_.toStdString())));
                if (!from.isEmpty() && from.compare(ownBare, Qt::CaseInsensitive) != 0)
                    return 1;
                // A push carries only the changed items, so it adds to what is known and no
                // RosterReset goes out.
                self->ReadRosterItems(query, false);
                self->Send(IqReply(self->ctx_, stanza, "result"));
                return 1;
            }
        }
        if (type == QLatin1String("get") || type == QLatin1String("set")) {
            // Every other request is answered as not understood.
            xmpp_stanza_t* reply = IqReply(self->ctx_, stanza, "error");
            xmpp_stanza_t* error = NewChild(self->ctx_, "error", nullptr);
            xmpp_stanza_set_type(error, "cancel");
            Adopt(error, NewChild(self->ctx_, "service-unavailable", "urn:ietf:params:xml:ns:xmpp-stanzas"));
            Adopt(reply, error);
            self->Send(reply);
        }
        return 1;
    }

    // In-band registration on a raw stream: STARTTLS first (there is no
    // way around it), then the register query once the stream is secure.
    static int Features(xmpp_conn_t* conn, xmpp_stanza_t* features, void* data)
    {
        auto* self = static_cast<XmppClient*>(data);
        // This handler runs twice in a good registration: first on the plain stream, where
        // starttls is sent and Proceed takes over, then on the encrypted stream, where the form is
        // asked for.
        if (!xmpp_conn_is_secured(conn)) {
            if (!xmpp_stanza_get_child_by_name_and_ns(features, "starttls", "urn:ietf:params:xml:ns:xmpp-tls")) {
                self->certificateReason_.clear();
                self->RegistrationEnd(QCoreApplication::translate("XmppClient", "the server offers no encryption"));
                return 0;
            }
            xmpp_stanza_t* starttls = NewChild(self->ctx_, "starttls", "urn:ietf:params:xml:ns:xmpp-tls");
            self->Send(starttls);
            return 1;
        }
        // The id must match the handler added in Register, or the answer is not heard.
        xmpp_stanza_t* iq = xmpp_iq_new(self->ctx_, "get", "register-form");
        xmpp_stanza_set_to(iq, self->ServerDomain().toUtf8().constData());
        Adopt(iq, StanzaFromNode(self->ctx_, RegisterQuery()));
        self->Send(iq);
        return 1;
    }

    static int Proceed(xmpp_conn_t* conn, xmpp_stanza_t*, void* data)
    {
        auto* self = static_cast<XmppClient*>(data);
        if (xmpp_conn_tls_start(conn) != 0) {
            self->RegistrationEnd(QCoreApplication::translate("XmppClient", "the secure connection failed"));
            return 0;
        }
        // XMPP starts the stream over after the handshake: what was offered in the clear no longer
        // counts, and the new list of features brings Features back.
        xmpp_conn_open_stream_default(conn);
        return 1;
    }

    // The form goes out as a signal while the connection stays open, and the filled-in copy comes
    // back through SubmitRegistration on the same stream. A refusal ends the registration here.
    static int RegisterFormAnswer(xmpp_conn_t*, xmpp_stanza_t* stanza, void* data)
    {
        auto* self = static_cast<XmppClient*>(data);
        if (Attribute(stanza, "type") == QLatin1String("result"))
            self->Later([self, node = NodeFromStanza(stanza)] { emit self->RegistrationFormArrived(node); });
        else
            self->RegistrationEnd(RegisterRefusal(ReadStanzaError(NodeFromStanza(stanza))));
        return 0;
    }

    static int RegisterAnswer(xmpp_conn_t*, xmpp_stanza_t* stanza, void* data)
    {
        auto* self = static_cast<XmppClient*>(data);
        // An empty reason is how RegistrationEnd knows success, so a failure must always be passed
        // on with words.
        if (Attribute(stanza, "type") == QLatin1String("result"))
            self->RegistrationEnd(QString());
        else
            self->RegistrationEnd(RegisterRefusal(ReadStanzaError(NodeFromStanza(stanza))));
        return 0;
    }

    static int RosterAnswer(xmpp_conn_t*, xmpp_stanza_t* stanza, void* data)
    {
        auto* self = static_cast<XmppClient*>(data);
        if (Attribute(stanza, "type") != QLatin1String("result"))
            return 0;
        // Queued before the contacts, so that a receiver hears of the reset first and then of each
        // contact in the new list. An error answer causes no reset at all.
        self->Later([self] { emit self->RosterReset(); });
        if (xmpp_stanza_t* query = xmpp_stanza_get_child_by_name_and_ns(stanza, "query", RosterNamespace))
            self->ReadRosterItems(query, true);
        return 0;
    }

    // libstrophe hands over the socket it has made, and this is where we learn which descriptor to
    // watch. Only one such callback can be set, so the library's keepalive helper is called from
    // here.
    static int Socket(xmpp_conn_t* conn, void* sock)
    {
        if (XmppClient* self = Clients().value(conn))
            self->WatchSocket(*static_cast<int*>(sock));
        return xmpp_sockopt_cb_keepalive(conn, sock);
    }

    static int CertificateFailure(const xmpp_tlscert_t* cert, const char* const reason)
    {
        // Kept for Connection, which shows this reason once the refused handshake ends the
        // connection.
        if (XmppClient* self = Clients().value(xmpp_tlscert_get_conn(cert)))
            self->certificateReason_ = reason ? QString::fromUtf8(reason) : QCoreApplication::translate("XmppClient", "it could not be verified");
        return 0;  // never accepted
    }
};

XmppClient::XmppClient(QObject* parent)
    : QObject(parent)
{
    // libstrophe's global setup is needed once per process; the static does it for the first
    // client and for no later one.
    static const bool initialised = [] {
        xmpp_initialize();
        return true;
    }();
    (void)initialised;
    backstop_ = new QTimer(this);
    backstop_->setInterval(BackstopMs);
    connect(backstop_, &QTimer::timeout, this, &XmppClient::Pump);
    pingTimer_ = new QTimer(this);
    connect(pingTimer_, &QTimer::timeout, this, &XmppClient::Ping);
}

XmppClient::~XmppClient()
{
    SignOut();
}

// Cuts the resource first and then the name: "name@server/desk" gives "server". Pings and
// registration queries are sent there.
QString XmppClient::ServerDomain() const
{
    return QString::fromStdString(std::string(BareAddress(settings_.Address.toStdString()))).section(u'@', 1);
}

void XmppClient::SignIn(const XmppSettings& settings)
{
    if (!Open(settings, false))
        return;
    // Kept in a local because only a pointer to its bytes is passed. With no host set, null lets
    // libstrophe find the server from the account's address.
    const QByteArray host = settings.Host.toUtf8();
    if (xmpp_connect_client(conn_, host.isEmpty() ? nullptr : host.constData(), settings.Port,
                            XmppCallbacks::Connection, this)
        != XMPP_EOK) {
        Release();
        // Told from a timer, so that the caller does not get the signal while still inside SignIn.
        QTimer::singleShot(0, this, [this] { emit SignInFailed(QCoreApplication::translate("XmppClient", "the server could not be reached")); });
        return;
    }
    backstop_->start();
}

void XmppClient::Register(const XmppSettings& settings)
{
    if (!Open(settings, true))
        return;
    // The handlers go in before connecting, so that the first features are heard. A raw connection
    // does no sign-in of its own: these four carry the exchange from encryption to the final
    // answer.
    xmpp_handler_add(conn_, XmppCallbacks::Features, "http://etherx.jabber.org/streams", "features", nullptr, this);
    xmpp_handler_add(conn_, XmppCallbacks::Proceed, "urn:ietf:params:xml:ns:xmpp-tls", "proceed", nullptr, this);
    xmpp_id_handler_add(conn_, XmppCallbacks::RegisterFormAnswer, "register-form", this);
    xmpp_id_handler_add(conn_, XmppCallbacks::RegisterAnswer, "register1", this);
    const QByteArray host = settings.Host.toUtf8();
    if (xmpp_connect_raw(conn_, host.isEmpty() ? nullptr : host.constData(), settings.Port, XmppCallbacks::Connection,
                         this)
        != XMPP_EOK) {
        RegistrationEnd(QCoreApplication::translate("XmppClient", "the server could not be reached"));
        return;
    }
    backstop_->start();
}

void XmppClient::SubmitRegistration(const XmlNode& query)
{
    // The player may take long over the form. If the server has closed the stream meanwhile, the
    // failure is already told or on its way, and nothing more is sent.
    if (!conn_ || !registering_ || registrationAnswered_ || ending_)
        return;
    xmpp_stanza_t* iq = xmpp_iq_new(ctx_, "set", "register1");
    xmpp_stanza_set_to(iq, ServerDomain().toUtf8().constData());
    Adopt(iq, StanzaFromNode(ctx_, query));
    Send(iq);
}

void XmppClient::RegistrationEnd(const QString& reason)
{
    if (!registering_ || registrationAnswered_)
        return;
    // The first outcome wins. Handlers call this from inside libstrophe, so it only sets flags,
    // which stop further pumping and sending, and leaves the closing to a timer.
    registrationAnswered_ = true;
    ending_ = true;
    QTimer::singleShot(0, this, [this, reason, session = session_] {
        // A sign-in or another registration begun meanwhile is not ours to end.
        if (session != session_)
            return;
        if (conn_) {
            // Gives the stream up to 20 runs of 5 ms, about a tenth of a second, to close in good
            // order.
            xmpp_disconnect(conn_);
            for (int i = 0; i < 20 && !xmpp_conn_is_disconnected(conn_); ++i)
                xmpp_run_once(ctx_, 5);
        }
        // Released before either signal, so that a receiver can sign in with the new account
        // straight away.
        Release();
        registering_ = false;
        if (reason.isEmpty())
            emit Registered();
        else
            emit RegistrationFailed(reason);
    });
}

bool XmppClient::Open(const XmppSettings& settings, bool registering)
{
    SignOut();
    // Lets a RegistrationEnd timer still waiting see that its session is over.
    ++session_;
    settings_ = settings;
    certificateReason_.clear();
    ownAddress_.clear();
    pingId_.clear();
    // Zero means no run yet, so the time before this session is not taken for a gap in Run.
    lastRunMs_ = 0;
    events_.clear();
    ending_ = false;
    registering_ = registering;
    registrationAnswered_ = false;
    if (!IsPlausibleBareAddress(settings.Address.toStdString())) {
        QTimer::singleShot(0, this, [this, registering] {
            const QString reason = QCoreApplication::translate("XmppClient", "the address must be name@server");
            registering_ = false;
            if (registering)
                emit RegistrationFailed(reason);
            else
                emit SignInFailed(reason);
        });
        return false;
    }
    lastError_.clear();
    // The context keeps a pointer to this record, so the record belongs to the client and is
    // reused for each new context.
    if (!log_)
        log_ = std::make_unique<xmpp_log_t>();
    log_->handler = XmppCallbacks::Log;
    log_->userdata = this;
    ctx_ = xmpp_ctx_new(nullptr, log_.get());
    xmpp_ctx_set_verbosity(ctx_, qEnvironmentVariableIsSet("TESSARY_XMPP_LOG") ? 3 : 0);
    conn_ = xmpp_conn_new(ctx_);
    Clients().insert(conn_, this);
    // With this flag a sign-in fails when the server offers no TLS, instead of going on in the
    // clear.
    xmpp_conn_set_flags(conn_, XMPP_CONN_FLAG_MANDATORY_TLS);
    const QByteArray jid = (settings.Address + u'/' + settings.Resource).toUtf8();
    const QByteArray pass = settings.Password.toUtf8();
    xmpp_conn_set_jid(conn_, jid.constData());
    xmpp_conn_set_pass(conn_, pass.constData());
    if (!settings.CaFile.isEmpty())
        xmpp_conn_set_cafile(conn_, settings.CaFile.toLocal8Bit().constData());
    xmpp_conn_set_certfail_handler(conn_, XmppCallbacks::CertificateFailure);
    xmpp_conn_set_sockopt_callback(conn_, XmppCallbacks::Socket);
    // A registration takes no messages, presence or roster; Register adds its own handlers
    // instead.
    if (!registering) {
        xmpp_handler_add(conn_, XmppCallbacks::Message, nullptr, "message", nullptr, this);
        xmpp_handler_add(conn_, XmppCallbacks::Presence, nullptr, "presence", nullptr, this);
        xmpp_handler_add(conn_, XmppCallbacks::Iq, nullptr, "iq", nullptr, this);
    }
    return true;
}

// Does nothing without a connection, so Open and the destructor can call it in any state.
void XmppClient::SignOut()
{
    if (!conn_)
        return;
    // Run calls this again once its depth is back to zero.
    if (pumpDepth_ > 0) {
        // Inside libstrophe's own call: it must return before we free it.
        signOutPending_ = true;
        return;
    }
    signOutPending_ = false;
    ending_ = true;
    // Nothing is told after a sign-out.
    events_.clear();
    // A registration given up: no answer follows.
    registrationAnswered_ = true;
    if (signedIn_) {
        xmpp_stanza_t* presence = xmpp_presence_new(ctx_);
        xmpp_stanza_set_type(presence, "unavailable");
        Send(presence);
    }
    xmpp_disconnect(conn_);
    // Lets the goodbye out; the connection event it causes is not reported.
    for (int i = 0; i < 20 && !xmpp_conn_is_disconnected(conn_); ++i)
        xmpp_run_once(ctx_, 5);
    Release();
}

void XmppClient::Release()
{
    // The order counts: nothing may pump any more when the connection goes, and the connection
    // goes before the context it was made from. What is already gone is skipped, so a second call
    // does nothing more.
    backstop_->stop();
    pingTimer_->stop();
    // Possibly inside the notifier's own signal.
    if (notifier_) {
        notifier_->setEnabled(false);
        notifier_->deleteLater();
        notifier_ = nullptr;
    }
    signedIn_ = false;
    if (conn_) {
        // Out of the table first, so that a callback cannot find a client through a connection
        // that is being freed.
        Clients().remove(conn_);
        xmpp_conn_release(conn_);
        conn_ = nullptr;
    }
    if (ctx_) {
        xmpp_ctx_free(ctx_);
        ctx_ = nullptr;
    }
}

void XmppClient::Fail(const QString& reason)
{
    // Only the first failure is told, and one that comes from our own closing is not told at all.
    if (ending_)
        return;
    ending_ = true;
    // libstrophe has closed its socket.
    if (notifier_) {
        notifier_->setEnabled(false);
        notifier_->deleteLater();
        notifier_ = nullptr;
    }
    // Remembered now, because Release clears signedIn_ and the choice of signal depends on it.
    const bool wasSignedIn = signedIn_;
    // Freed once libstrophe has returned from the callback that got us here;
    // what arrived before the end is told before it.
    QTimer::singleShot(0, this, [this, wasSignedIn, reason] {
        Release();
        Later([this, wasSignedIn, reason] {
            if (wasSignedIn)
                emit ConnectionLost(reason);
            else
                emit SignInFailed(reason);
        });
        DeliverEvents();
    });
}

void XmppClient::WatchSocket(int fd)
{
    if (notifier_)
        notifier_->deleteLater();
    // The old notifier may be the sender of the very signal being handled, so it is deleted later
    // and replaced, not changed in place.
    notifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &XmppClient::Pump);
}

// This is where received stanzas turn into signals. Send calls Run alone, so its caller gets no
// signal in the middle of a send.
void XmppClient::Pump()
{
    Run();
    DeliverEvents();
}

void XmppClient::Run()
{
    // libstrophe is not entered a second time from one of its own handlers; what they send is
    // queued and leaves in the loop below.
    if (!ctx_ || pumpDepth_ > 0 || ending_)
        return;
    // A thread that was busy elsewhere (a cue, the computer's pause) heard
    // nothing meanwhile: that time is no silence of the server's.
    const qint64 now = NowMs();
    // Say a ping went out at 10000, the last run was at 12000 and the thread wakes at 72000: the
    // gap of 60000 moves pingSentMs_ to 70000, so the server has been silent for 2000 ms, not
    // 62000.
    if (lastRunMs_ > 0 && now - lastRunMs_ > DeafAfterMs && !pingId_.isEmpty())
        pingSentMs_ += now - lastRunMs_;
    lastRunMs_ = now;
    ++pumpDepth_;
    xmpp_run_once(ctx_, 0);
    // Sends leave only inside a run: push out what handlers queued.
    for (int i = 0; i < 8 && conn_ && !ending_ && xmpp_conn_send_queue_len(conn_) > 0; ++i)
        xmpp_run_once(ctx_, 0);
    --pumpDepth_;
    if (signOutPending_) {
        SignOut();
        return;
    }
    // Checked after the run, so that an answer already waiting in the socket is read first.
    if (signedIn_ && !pingId_.isEmpty() && NowMs() - pingSentMs_ > settings_.PingTimeoutMs)
        Fail(QCoreApplication::translate("XmppClient", "the server stopped answering"));
}

// Events run in the order they were queued; SignOut throws away those still waiting.
void XmppClient::Later(std::function<void()> event)
{
    events_.push_back(std::move(event));
}

// Outside libstrophe's run, so that a receiver may open a modal box: the
// box's event loop pumps again (pings answered) and tells what arrives
// next from there, in order.
void XmppClient::DeliverEvents()
{
    while (pumpDepth_ == 0 && !events_.empty()) {
        // Taken off the queue before it runs: a nested event loop in the receiver then goes on
        // with the next event instead of repeating this one, and a SignOut there cannot destroy
        // the function being run.
        const std::function<void()> event = std::move(events_.front());
        events_.pop_front();
        event();
    }
}

void XmppClient::Ping()
{
    // One ping at a time: a second would overwrite pingId_ and pingSentMs_, and the first one's
    // silence would no longer be measured.
    if (!signedIn_ || ending_ || !pingId_.isEmpty())
        return;
    pingId_ = QStringLiteral("ping%1").arg(++pingCount_);
    pingSentMs_ = NowMs();
    xmpp_stanza_t* iq = xmpp_iq_new(ctx_, "get", pingId_.toUtf8().constData());
    xmpp_stanza_set_to(iq, ServerDomain().toUtf8().constData());
    Adopt(iq, NewChild(ctx_, "ping", PingNamespace));
    Send(iq);
}

// Owns the stanza from here on and releases it whether or not it was sent, so a caller must not
// touch it afterwards.
void XmppClient::Send(xmpp_stanza_t* stanza)
{
    if (conn_ && !ending_)
        xmpp_send(conn_, stanza);
    xmpp_stanza_release(stanza);
    // Out now; what it brings is told by the next pump, not inside the
    // sender's own call.
    if (pumpDepth_ == 0)
        Run();
}

// gridSize counts only for an invitation and wireText only for a game element; for any other kind
// both are ignored.
void XmppClient::SendElement(const QString& to, const QString& messageType, OnlineKind kind, const QString& id,
                             int gridSize, const QByteArray& wireText)
{
    if (!signedIn_)
        return;
    xmpp_stanza_t* message = xmpp_message_new(ctx_, messageType.toUtf8().constData(), to.toUtf8().constData(), nullptr);
    const std::string ns(OnlineNamespace);
    xmpp_stanza_t* element = NewChild(ctx_, std::string(OnlineElementName(kind)).c_str(), ns.c_str());
    xmpp_stanza_set_attribute(element, "id", id.toUtf8().constData());
    if (kind == OnlineKind::Invite)
        xmpp_stanza_set_attribute(element, "size", QByteArray::number(gridSize).constData());
    if (kind == OnlineKind::Game) {
        const std::string text = GameTextFromWire(std::string_view(wireText.constData(), wireText.size()));
        xmpp_stanza_t* body = xmpp_stanza_new(ctx_);
        xmpp_stanza_set_text_with_size(body, text.data(), text.size());
        Adopt(element, body);
    }
    Adopt(message, element);
    // Our game texts are for the peer alone, never for the server's archive.
    Adopt(message, NewChild(ctx_, "no-store", "urn:xmpp:hints"));
    Send(message);
}

// A server tells those who got our directed presence when we go offline, even if they are not
// contacts. The watching code relies on this in both directions.
void XmppClient::SendDirectedPresence(const QString& to, bool available)
{
    if (!signedIn_)
        return;
    xmpp_stanza_t* presence = xmpp_presence_new(ctx_);
    xmpp_stanza_set_to(presence, to.toUtf8().constData());
    if (!available)
        xmpp_stanza_set_type(presence, "unavailable");
    Send(presence);
}

void XmppClient::JoinRoom(const QString& room, const QString& nick, const QString& state, int rating)
{
    if (!signedIn_)
        return;
    xmpp_stanza_t* presence = xmpp_presence_new(ctx_);
    xmpp_stanza_set_to(presence, (room + u'/' + nick).toUtf8().constData());
    // This element makes the presence a request to enter. The room answers with the presence of
    // those inside, or with an error that becomes PresenceRefused.
    xmpp_stanza_t* x = NewChild(ctx_, "x", MucNamespace);
    // The room's history is of no use to a lobby that has just been entered.
    xmpp_stanza_t* history = NewChild(ctx_, "history", nullptr);
    xmpp_stanza_set_attribute(history, "maxstanzas", "0");
    Adopt(x, history);
    Adopt(presence, x);
    const std::string ns(OnlineNamespace);
    xmpp_stanza_t* player = NewChild(ctx_, "player", ns.c_str());
    xmpp_stanza_set_attribute(player, "state", state.toUtf8().constData());
    // A rating that our own reader would turn down is left out.
    if (ReadRatingText(std::to_string(rating)))
        xmpp_stanza_set_attribute(player, "rating", std::to_string(rating).c_str());
    Adopt(presence, player);
    Send(presence);
}

void XmppClient::LeaveRoom(const QString& roomWithNick)
{
    // Unavailable presence to our own occupant address is how a room is left.
    SendDirectedPresence(roomWithNick, false);
}

void XmppClient::SendChat(const QString& to, const QString& text, bool groupchat)
{
    if (!signedIn_)
        return;
    xmpp_stanza_t* message = xmpp_message_new(ctx_, groupchat ? "groupchat" : "chat", to.toUtf8().constData(), nullptr);
    xmpp_message_set_body(message, text.toUtf8().constData());
    Send(message);
}

// The id reaches the caller before the answer can be told, since Send does not deliver events;
// compare it with the id in QueryAnswered. An empty string means that nothing was sent.
QString XmppClient::SendQuery(const QString& to, const QString& type, const XmlNode& query)
{
    if (!signedIn_)
        return {};
    const QString id = QStringLiteral("query%1").arg(++queryCount_);
    xmpp_stanza_t* iq = xmpp_iq_new(ctx_, type.toUtf8().constData(), id.toUtf8().constData());
    xmpp_stanza_set_to(iq, to.toUtf8().constData());
    Adopt(iq, StanzaFromNode(ctx_, query));
    Send(iq);
    return id;
}

}  // namespace tessary

namespace tessary {

// With whole set, the items are the complete list that RequestRoster asked for; a push from the
// server passes false and is not counted against the limit.
void XmppClient::ReadRosterItems(_xmpp_stanza_t* query, bool whole)
{
    int count = 0;
    for (xmpp_stanza_t* item = xmpp_stanza_get_children(query); item; item = xmpp_stanza_get_next(item)) {
        if (!xmpp_stanza_is_tag(item) || qstrcmp(xmpp_stanza_get_name(item), "item") != 0)
            continue;
        // Items are counted before their address is checked, so malformed ones use up the limit
        // too; the 2001st ends the reading.
        if (whole && ++count > MaxRosterContacts)
            return;
        RosterContact contact;
        contact.Address = Attribute(item, "jid");
        if (!IsPlausibleBareAddress(contact.Address.toStdString()))
            continue;
        const QString subscription = Attribute(item, "subscription");
        if (subscription == QLatin1String("remove")) {
            Later([this, address = contact.Address] { emit RosterRemoved(address); });
            continue;
        }
        contact.Name = Attribute(item, "name").left(100);
        static const QStringList known{QStringLiteral("none"), QStringLiteral("to"), QStringLiteral("from"),
                                       QStringLiteral("both")};
        // A missing or unknown value counts as no subscription, so receivers see only the four
        // known words.
        contact.Subscription = known.contains(subscription) ? subscription : QStringLiteral("none");
        // True while our own request to this contact still waits for an answer.
        contact.Asked = Attribute(item, "ask") == QLatin1String("subscribe");
        Later([this, contact] { emit RosterChanged(contact); });
    }
}

void XmppClient::SendPlayerPresence(const QString& to, const PlayerAnnouncement& a)
{
    if (!signedIn_)
        return;
    xmpp_stanza_t* presence = xmpp_presence_new(ctx_);
    // Without an address the presence goes to the server, which passes it on to the contacts
    // subscribed to us; with one it goes to that room or person alone.
    if (!to.isEmpty())
        xmpp_stanza_set_to(presence, to.toUtf8().constData());
    const std::string ns(OnlineNamespace);
    xmpp_stanza_t* player = NewChild(ctx_, "player", ns.c_str());
    xmpp_stanza_set_attribute(player, "state", a.State.toUtf8().constData());
    if (ReadRatingText(std::to_string(a.Rating)))
        xmpp_stanza_set_attribute(player, "rating", std::to_string(a.Rating).c_str());
    xmpp_stanza_set_attribute(player, "v", std::to_string(LobbyProtocolVersion).c_str());
    // Presence reads this child and the next one back with ReadChallenge and ReadGameInfo, so
    // names and values must stay in step with those readers. Each presence gives the whole
    // picture: a challenge left out here is absent from what others receive.
    if (a.Challenge) {
        xmpp_stanza_t* c = NewChild(ctx_, "challenge", ns.c_str());
        xmpp_stanza_set_attribute(c, "id", a.Challenge->Id.c_str());
        xmpp_stanza_set_attribute(c, "size", std::to_string(a.Challenge->GridSize).c_str());
        xmpp_stanza_set_attribute(c, "rated", a.Challenge->Rated ? "yes" : "no");
        Adopt(player, c);
    }
    if (a.Game) {
        xmpp_stanza_t* g = NewChild(ctx_, "playing", ns.c_str());
        xmpp_stanza_set_attribute(g, "id", a.Game->Id.c_str());
        xmpp_stanza_set_attribute(g, "size", std::to_string(a.Game->GridSize).c_str());
        xmpp_stanza_set_attribute(g, "host", FitLobbyName(a.Game->Names[0]).c_str());
        xmpp_stanza_set_attribute(g, "joiner", FitLobbyName(a.Game->Names[1]).c_str());
        xmpp_stanza_set_attribute(g, "score", ScoreText(a.Game->Scores).c_str());
        xmpp_stanza_set_attribute(g, "watchers", a.Game->Watchable ? "yes" : "no");
        Adopt(player, g);
    }
    Adopt(presence, player);
    Send(presence);
}

void XmppClient::SendLobbyElement(const QString& to, const LobbyElement& e)
{
    if (!signedIn_)
        return;
    xmpp_stanza_t* message = xmpp_message_new(ctx_, "normal", to.toUtf8().constData(), nullptr);
    const std::string ns(OnlineNamespace);
    xmpp_stanza_t* element = NewChild(ctx_, std::string(LobbyElementName(e.Kind)).c_str(), ns.c_str());
    xmpp_stanza_set_attribute(element, "id", e.Id.c_str());
    std::string text;
    switch (e.Kind) {
    case LobbyKind::Watchers:
        xmpp_stanza_set_attribute(element, "allow", e.Allow ? "yes" : "no");
        break;
    case LobbyKind::Board:
        xmpp_stanza_set_attribute(element, "size", std::to_string(e.GridSize).c_str());
        xmpp_stanza_set_attribute(element, "host", FitLobbyName(e.Names[0]).c_str());
        xmpp_stanza_set_attribute(element, "joiner", FitLobbyName(e.Names[1]).c_str());
        xmpp_stanza_set_attribute(element, "first", e.First == 1 ? "1" : "0");
        // The board repeats every line given, so one element is enough for a watcher who comes
        // late or has lost some.
        text = LineListText(e.Lines);
        break;
    case LobbyKind::Line:
        xmpp_stanza_set_attribute(element, "n", std::to_string(e.Number).c_str());
        if (!e.Lines.empty())
            text = LineText(e.Lines.front());
        break;
    // Kinds such as Watch, Unwatch, Refused and Ended need the id alone.
    default:
        break;
    }
    if (!text.empty()) {
        xmpp_stanza_t* body = xmpp_stanza_new(ctx_);
        xmpp_stanza_set_text_with_size(body, text.data(), text.size());
        Adopt(element, body);
    }
    Adopt(message, element);
    Adopt(message, NewChild(ctx_, "no-store", "urn:xmpp:hints"));
    Send(message);
}

void XmppClient::RequestRoster()
{
    if (!signedIn_)
        return;
    xmpp_stanza_t* iq = xmpp_iq_new(ctx_, "get", "roster1");
    Adopt(iq, NewChild(ctx_, "query", RosterNamespace));
    // An earlier request may still be waiting: its handler is removed first, so that an answer is
    // not left with a second listener.
    xmpp_id_handler_delete(conn_, XmppCallbacks::RosterAnswer, "roster1");
    xmpp_id_handler_add(conn_, XmppCallbacks::RosterAnswer, "roster1", this);
    Send(iq);
}

// Uses ctx_ without a check of its own, so callers must have made sure of signedIn_ first.
void XmppClient::SendSubscription(const QString& bareAddress, const char* type)
{
    xmpp_stanza_t* presence = xmpp_presence_new(ctx_);
    xmpp_stanza_set_to(presence, bareAddress.toUtf8().constData());
    xmpp_stanza_set_type(presence, type);
    Send(presence);
}

// As with SendSubscription, the caller must have checked signedIn_. The answer under this id is
// not looked at: the change shows when the server pushes the item back, which Iq turns into
// RosterChanged or RosterRemoved.
void XmppClient::SetRosterItem(const QString& bareAddress, bool remove)
{
    xmpp_stanza_t* iq = xmpp_iq_new(ctx_, "set", QStringLiteral("rosterset%1").arg(++rosterSetCount_).toUtf8().constData());
    xmpp_stanza_t* query = NewChild(ctx_, "query", RosterNamespace);
    xmpp_stanza_t* item = NewChild(ctx_, "item", nullptr);
    xmpp_stanza_set_attribute(item, "jid", bareAddress.toUtf8().constData());
    if (remove)
        xmpp_stanza_set_attribute(item, "subscription", "remove");
    Adopt(query, item);
    Adopt(iq, query);
    Send(iq);
}

void XmppClient::AddContact(const QString& bareAddress)
{
    if (!signedIn_ || !IsPlausibleBareAddress(bareAddress.toStdString()))
        return;
    // Each send runs libstrophe, and a failure met there frees the context only later, from a
    // timer, so ctx_ still holds for the stanzas that follow.
    SetRosterItem(bareAddress, false);
    SendSubscription(bareAddress, "subscribe");
    // Pre-approves their request for ours, so that a friendship is both ways
    // without a second question.
    SendSubscription(bareAddress, "subscribed");
}

void XmppClient::AnswerContactRequest(const QString& bareAddress, bool accept)
{
    if (!signedIn_ || !IsPlausibleBareAddress(bareAddress.toStdString()))
        return;
    // A yes is followed by a request of our own, since a subscription in XMPP runs one way only. A
    // no sends nothing further.
    SendSubscription(bareAddress, accept ? "subscribed" : "unsubscribed");
    if (accept)
        SendSubscription(bareAddress, "subscribe");
}

void XmppClient::RemoveContact(const QString& bareAddress)
{
    if (!signedIn_ || !IsPlausibleBareAddress(bareAddress.toStdString()))
        return;
    // Removing the item makes the server cancel the subscriptions in both directions, so no
    // separate presence is needed.
    SetRosterItem(bareAddress, true);
}

}  // namespace tessary
