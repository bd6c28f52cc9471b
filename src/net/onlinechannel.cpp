/*
 * Runs one invitation, challenge or game at a time as a state machine over phase_, driven by the
 * caller's methods and the signals of XmppClient. A game starts either with Invite on one side and
 * Accept on the other, or with PostChallenge and TakeChallenge; both lead to Phase::Playing, with
 * peer_ and id_ naming the one partner and game. Answers and game elements are compared with
 * phase, id and sender, so late or foreign ones are dropped. Game signals pass through Tell and
 * held_, which keep their order while a receiver is busy. Reset leads back to Idle and clears
 * peer_ and id_, so read them before calling it.
 */
#include "net/onlinechannel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRandomGenerator>
#include <QTimer>

#include "net/xmppclient.h"

namespace tessary {

namespace {
std::string Std(const QString& text)
{
    return text.toStdString();
}

// BareAddress returns a view into the temporary string from Std, so it is copied into a string of
// its own within the same expression.
QString Bare(const QString& address)
{
    return QString::fromStdString(std::string(BareAddress(Std(address))));
}

double NowMs()
{
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch());
}
}  // namespace

OnlineChannel::OnlineChannel(XmppClient& client, QObject* parent)
    : QObject(parent)
    , client_(client)
{
    // One timer serves Inviting, Invited and Taking, since the channel is in one phase at a time;
    // OnTimeout tells them apart by phase_.
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &OnlineChannel::OnTimeout);
    retakeTimer_ = new QTimer(this);
    retakeTimer_->setInterval(2000);
    connect(retakeTimer_, &QTimer::timeout, this, &OnlineChannel::SendTake);
    connect(&client_, &XmppClient::ElementArrived, this, &OnlineChannel::OnElement);
    connect(&client_, &XmppClient::LobbyElementArrived, this, &OnlineChannel::OnLobbyElement);
    connect(&client_, &XmppClient::PresenceArrived, this, &OnlineChannel::OnPresence);
    connect(&client_, &XmppClient::ConnectionLost, this, &OnlineChannel::OnConnectionLost);
}

QString OnlineChannel::NameOf(const QString& address)
{
    const QString name = QString::fromStdString(std::string(LocalPart(Std(address))));
    return name.isEmpty() ? Bare(address) : name;
}

bool OnlineChannel::IsBlocked(const QString& address) const
{
    // The address is lowered here but blocked_ is kept as it was given, so its entries must be
    // bare addresses in lower case to match.
    return blocked_.contains(Bare(address).toLower());
}

bool OnlineChannel::Invite(const QString& address, int gridSize, QString& reason)
{
    if (!client_.IsSignedIn()) {
        reason = QCoreApplication::translate("OnlineChannel", "You are not signed in.");
        return false;
    }
    if (phase_ != Phase::Idle) {
        reason = QCoreApplication::translate("OnlineChannel", "Finish the current invitation or game first.");
        return false;
    }
    if (!IsPlausibleBareAddress(Std(Bare(address)))) {
        reason = QCoreApplication::translate("OnlineChannel", "The address must be name@server.");
        return false;
    }
    // The same reader that judges incoming invitations checks our own size, so we cannot offer a
    // board that the other side would refuse as malformed.
    if (!ReadInviteSize(std::to_string(gridSize))) {
        reason = QCoreApplication::translate("OnlineChannel", "The board must be 6, 8, 10 or 12 dots a side.");
        return false;
    }
    QRandomGenerator* random = QRandomGenerator::system();
    id_ = QString::fromStdString(MakeGameId(random->generate64(), random->generate()));
    peer_ = address;
    gridSize_ = gridSize;
    isHost_ = true;
    phase_ = Phase::Inviting;
    client_.SendElement(address, QStringLiteral("normal"), OnlineKind::Invite, id_, gridSize);
    timer_->start(InvitationTimeoutMs);
    return true;
}

// Sends nothing and starts no timer: the challenge stands until it is taken, withdrawn or left, or
// the connection is lost. peer_ stays empty meanwhile, as nobody has taken it yet.
bool OnlineChannel::PostChallenge(int gridSize, bool rated, QString& reason)
{
    if (!client_.IsSignedIn()) {
        reason = QStringLiteral("You are not signed in.");
        return false;
    }
    if (phase_ != Phase::Idle) {
        reason = QStringLiteral("Finish the current invitation or game first.");
        return false;
    }
    if (!ReadInviteSize(std::to_string(gridSize))) {
        reason = QStringLiteral("The board must be 6, 8, 10 or 12 dots a side.");
        return false;
    }
    QRandomGenerator* random = QRandomGenerator::system();
    id_ = QString::fromStdString(MakeGameId(random->generate64(), random->generate()));
    gridSize_ = gridSize;
    rated_ = rated;
    isHost_ = true;
    phase_ = Phase::Posted;
    return true;
}

// Once a taker has come the phase is Playing, and a late withdrawal must not end that game; hence
// the test.
void OnlineChannel::WithdrawChallenge()
{
    if (phase_ == Phase::Posted)
        Reset();
}

std::optional<ChallengeInfo> OnlineChannel::PostedChallenge() const
{
    if (phase_ != Phase::Posted)
        return std::nullopt;
    return ChallengeInfo{Std(id_), gridSize_, rated_};
}

bool OnlineChannel::TakeChallenge(const QString& posterAddress, const ChallengeInfo& challenge, QString& reason)
{
    if (!client_.IsSignedIn()) {
        reason = QStringLiteral("You are not signed in.");
        return false;
    }
    if (phase_ != Phase::Idle) {
        reason = QStringLiteral("Finish the current invitation or game first.");
        return false;
    }
    // A challenge is taken from the one occupant who posted it.
    if (!posterAddress.contains(u'/') || !IsPlausibleBareAddress(Std(Bare(posterAddress)))
        || !IsValidGameId(challenge.Id) || !ReadInviteSize(std::to_string(challenge.GridSize))) {
        reason = QStringLiteral("That challenge cannot be taken.");
        return false;
    }
    peer_ = posterAddress;
    id_ = QString::fromStdString(challenge.Id);
    gridSize_ = challenge.GridSize;
    rated_ = challenge.Rated;
    isHost_ = false;
    phase_ = Phase::Taking;
    // The first take goes out at once and retakeTimer_ repeats it every 2000 ms while the phase is
    // Taking; timer_ limits the whole wait. The poster passes over repeats from the partner it
    // already has.
    SendTake();
    timer_->start(TakeTimeoutMs);
    retakeTimer_->start();
    return true;
}

void OnlineChannel::SendTake()
{
    if (phase_ != Phase::Taking) {
        retakeTimer_->stop();
        return;
    }
    LobbyElement take;
    take.Kind = LobbyKind::Take;
    take.Id = Std(id_);
    client_.SendLobbyElement(peer_, take);
}

void OnlineChannel::OnLobbyElement(const QString& from, const LobbyElement& element)
{
    const QString id = QString::fromStdString(element.Id);
    if (element.Kind == LobbyKind::Take) {
        // The taker needs a full address, because peer_ is later compared with the sender exactly.
        // The id must be that of our current challenge or game, so a take for an earlier challenge
        // is dropped.
        if (IsBlocked(from) || !from.contains(u'/') || id != id_)
            return;
        if (phase_ != Phase::Posted || (TakerAllowed && !TakerAllowed(from))) {
            // Taken already, or by someone we do not hear: say so once.
            if (phase_ != Phase::Posted && phase_ != Phase::Idle && from != peer_) {
                const auto key = Bare(from).toLower();
                auto rate = inviteRates_.find(key);
                if (rate == inviteRates_.end())
                    rate = inviteRates_.insert(key, RateWindow(MaxInvitationsPerMinute, 60000));
                // These refusals count in the same window as the sender's invitations, so together
                // they share one allowance of 5 a minute.
                if (rate->Allow(NowMs()))
                    client_.SendElement(from, QStringLiteral("normal"), OnlineKind::Declined, id);
            }
            return;
        }
        peer_ = from;
        phase_ = Phase::Playing;
        isHost_ = true;
        gameRate_.Clear();
        LobbyElement start;
        start.Kind = LobbyKind::Start;
        start.Id = element.Id;
        // Start goes out before PeerConnected is told, so it precedes any game text that a
        // receiver of that signal sends.
        client_.SendLobbyElement(peer_, start);
        client_.SendDirectedPresence(peer_, true);
        Tell([this] { emit PeerConnected(true); });
        return;
    }
    if (element.Kind == LobbyKind::Start) {
        if (phase_ != Phase::Taking || id != id_ || from != peer_)
            return;
        timer_->stop();
        retakeTimer_->stop();
        phase_ = Phase::Playing;
        isHost_ = false;
        gameRate_.Clear();
        client_.SendDirectedPresence(peer_, true);
        Tell([this] { emit PeerConnected(false); });
    }
}

void OnlineChannel::Cancel()
{
    if (phase_ != Phase::Inviting)
        return;
    client_.SendElement(peer_, QStringLiteral("normal"), OnlineKind::Cancelled, id_);
    Reset();
}

void OnlineChannel::Accept()
{
    if (phase_ != Phase::Invited)
        return;
    timer_->stop();
    client_.SendElement(peer_, QStringLiteral("normal"), OnlineKind::Accepted, id_);
    // Its server tells the peer at once when we go.
    client_.SendDirectedPresence(peer_, true);
    phase_ = Phase::Playing;
    isHost_ = false;
    gameRate_.Clear();
    Tell([this] { emit PeerConnected(false); });
}

void OnlineChannel::Decline()
{
    if (phase_ != Phase::Invited)
        return;
    client_.SendElement(peer_, QStringLiteral("normal"), OnlineKind::Declined, id_);
    Reset();
}

void OnlineChannel::Leave()
{
    // This side ends it: what the peer sent and is still waiting is moot.
    held_.clear();
    // Kept because Reset sets the phase to Idle. GameLeft follows the Reset, so its receiver finds
    // the channel free for another game.
    const bool playing = phase_ == Phase::Playing;
    if (playing)
        client_.SendElement(peer_, QStringLiteral("chat"), OnlineKind::Left, id_);
    else if (phase_ == Phase::Inviting)
        client_.SendElement(peer_, QStringLiteral("normal"), OnlineKind::Cancelled, id_);
    else if (phase_ == Phase::Invited)
        client_.SendElement(peer_, QStringLiteral("normal"), OnlineKind::Declined, id_);
    Reset();
    if (playing)
        emit GameLeft();
}

bool OnlineChannel::Send(const QByteArray& wireText)
{
    if (phase_ != Phase::Playing)
        return false;
    client_.SendElement(peer_, QStringLiteral("chat"), OnlineKind::Game, id_, 0, wireText);
    return true;
}

// Leaves held_ alone: EndGame calls this and then queues PeerClosed behind messages that may still
// be waiting. isHost_ also keeps its value until the next start sets it.
void OnlineChannel::Reset()
{
    timer_->stop();
    retakeTimer_->stop();
    phase_ = Phase::Idle;
    peer_.clear();
    id_.clear();
    gridSize_ = 0;
    rated_ = false;
}

bool OnlineChannel::FromInvitee(const QString& from) const
{
    // Invited by bare address: any of its resources may answer; by full
    // address: that one only.
    return peer_.contains(u'/') ? from == peer_ : Bare(from).compare(peer_, Qt::CaseInsensitive) == 0;
}

void OnlineChannel::OnElement(const QString& from, const OnlineElement& element)
{
    const QString id = QString::fromStdString(element.Id);
    switch (element.Kind) {
    case OnlineKind::Invite: {
        // A bare sender address does not name one partner, while the later checks of Cancelled,
        // Left and Game compare the full address.
        if (IsBlocked(from) || !from.contains(u'/'))
            return;
        // Counting by bare address gives a sender no fresh allowance for changing its resource.
        const QString key = Bare(from).toLower();
        auto rate = inviteRates_.find(key);
        if (rate == inviteRates_.end()) {
            // Forgets everyone at once rather than grow without end.
            if (inviteRates_.size() > 1000)
                inviteRates_.clear();
            rate = inviteRates_.insert(key, RateWindow(MaxInvitationsPerMinute, 60000));
        }
        // Comes before the phase test, so that the refusals of a busy player are limited too: with
        // 5 a minute, the sixth invitation gets no answer at all.
        if (!rate->Allow(NowMs()))
            return;
        if (phase_ != Phase::Idle) {
            // One at a time: a busy player says no rather than keep anyone waiting.
            if (!(phase_ == Phase::Invited && from == peer_ && id == id_))
                client_.SendElement(from, QStringLiteral("normal"), OnlineKind::Declined, id);
            return;
        }
        // The state is complete before InvitationReceived is emitted, because a receiver may call
        // Accept or Decline from inside the signal, and both return at once unless the phase is
        // Invited.
        phase_ = Phase::Invited;
        peer_ = from;
        id_ = id;
        gridSize_ = element.GridSize;
        timer_->start(InvitationTimeoutMs);
        emit InvitationReceived(from, element.GridSize);
        return;
    }
    case OnlineKind::Accepted:
        if (phase_ != Phase::Inviting || id != id_ || !FromInvitee(from))
            return;
        timer_->stop();
        // An invitation to a bare address may be answered by any resource; from here on only the
        // one that accepted is heard, and a second acceptance fails the phase test.
        peer_ = from;
        phase_ = Phase::Playing;
        isHost_ = true;
        gameRate_.Clear();
        client_.SendDirectedPresence(peer_, true);
        Tell([this] { emit PeerConnected(true); });
        return;
    case OnlineKind::Declined:
        // The poster of a challenge refuses a late taker with the same Declined element that
        // answers an invitation (see OnLobbyElement), so it is handled here and not among the
        // lobby elements.
        if (phase_ == Phase::Taking && id == id_ && from == peer_) {
            Reset();
            emit InvitationFailed(QStringLiteral("The challenge of %1 was already taken.").arg(NameOf(from)));
            return;
        }
        if (phase_ != Phase::Inviting || id != id_ || !FromInvitee(from))
            return;
        Reset();
        emit InvitationFailed(QCoreApplication::translate("OnlineChannel", "%1 declined the invitation.").arg(NameOf(from)));
        return;
    case OnlineKind::Cancelled:
        if (phase_ != Phase::Invited || id != id_ || from != peer_)
            return;
        Reset();
        emit InvitationWithdrawn(QCoreApplication::translate("OnlineChannel", "%1 cancelled the invitation.").arg(NameOf(from)));
        return;
    case OnlineKind::Left:
        if (phase_ != Phase::Playing || id != id_ || from != peer_)
            return;
        EndGame(QCoreApplication::translate("OnlineChannel", "%1 left the game.").arg(NameOf(from)), false);
        return;
    case OnlineKind::Game:
        if (phase_ != Phase::Playing || id != id_ || from != peer_)
            return;
        // gameRate_ was cleared when the game began, so 50 elements within 1000 ms pass and the
        // 51st ends the game. The peer does not know of this ending, so it is told.
        if (element.TooLong || !gameRate_.Allow(NowMs())) {
            EndGame(QCoreApplication::translate("OnlineChannel", "%1 sent too much; the game ended.").arg(NameOf(from)), true);
            return;
        }
        // The text is copied into the function, because it may wait in held_ long after element is
        // gone.
        Tell([this, text = QByteArray::fromStdString(element.WireText)] { emit MessageArrived(text); });
        return;
    }
}

void OnlineChannel::OnPresence(const XmppPresence& presence)
{
    // Only the address in peer_ going away matters. In Inviting no branch below applies, so the
    // invitation stands until it is answered, cancelled or timed out.
    if (presence.Available || presence.From != peer_)
        return;
    if (phase_ == Phase::Playing)
        EndGame(QCoreApplication::translate("OnlineChannel", "%1 went offline.").arg(NameOf(peer_)), false);
    else if (phase_ == Phase::Taking) {
        // Taken before Reset, which clears peer_.
        const QString name = NameOf(peer_);
        Reset();
        emit InvitationFailed(QCoreApplication::translate("OnlineChannel", "%1 went offline.").arg(name));
    } else if (phase_ == Phase::Invited) {
        const QString name = NameOf(peer_);
        Reset();
        emit InvitationWithdrawn(QCoreApplication::translate("OnlineChannel", "%1 went offline.").arg(name));
    }
}

void OnlineChannel::OnConnectionLost(const QString& reason)
{
    const Phase was = phase_;
    Reset();
    const QString text = QCoreApplication::translate("OnlineChannel", "The connection to the server was lost: %1.").arg(reason);
    // PeerClosed waits its turn behind game messages that arrived before the loss, so none of them
    // is skipped. The invitation signals are not part of a game and go out at once.
    if (was == Phase::Playing)
        Tell([this, text] { emit PeerClosed(text); });
    else if (was == Phase::Inviting || was == Phase::Taking)
        emit InvitationFailed(text);
    else if (was == Phase::Invited)
        emit InvitationWithdrawn(text);
}

void OnlineChannel::OnTimeout()
{
    const QString name = NameOf(peer_);
    if (phase_ == Phase::Inviting) {
        client_.SendElement(peer_, QStringLiteral("normal"), OnlineKind::Cancelled, id_);
        Reset();
        emit InvitationFailed(QCoreApplication::translate("OnlineChannel", "%1 did not answer within 60 seconds.").arg(name));
    } else if (phase_ == Phase::Invited) {
        client_.SendElement(peer_, QStringLiteral("normal"), OnlineKind::Declined, id_);
        Reset();
        emit InvitationWithdrawn(QCoreApplication::translate("OnlineChannel", "The invitation from %1 timed out.").arg(name));
    } else if (phase_ == Phase::Taking) {
        Reset();
        emit InvitationFailed(QCoreApplication::translate("OnlineChannel", "%1 did not answer.").arg(name));
    }
}

// The order matters: Left and the withdrawn presence need peer_ and id_, which Reset clears.
// PeerClosed comes last, so that its receiver finds the channel Idle, and after any messages still
// held.
void OnlineChannel::EndGame(const QString& reason, bool tellPeer)
{
    if (tellPeer)
        client_.SendElement(peer_, QStringLiteral("chat"), OnlineKind::Left, id_);
    client_.SendDirectedPresence(peer_, false);
    Reset();
    Tell([this, reason] { emit PeerClosed(reason); });
}

// An unset Held counts as holding nothing. telling_ covers a receiver that runs an event loop of
// its own: an element arriving then finds it at 1 and its signal is queued.
bool OnlineChannel::MayTell() const
{
    return telling_ == 0 && !(Held && Held());
}

// Queues even when the signal could run at once, so that it cannot overtake others that are
// waiting.
void OnlineChannel::Tell(std::function<void()> signal)
{
    held_.push_back(std::move(signal));
    TellHeld();
}

void OnlineChannel::TellHeld()
{
    // Asked again before each signal, since a receiver may have begun a hold. A Tell made inside a
    // receiver only adds to held_, and this loop runs it once that receiver returns.
    while (MayTell() && !held_.empty()) {
        // Moved out and removed before it runs, because a receiver may call Leave, which clears
        // held_ and would destroy the function while it is running.
        const std::function<void()> signal = std::move(held_.front());
        held_.pop_front();
        ++telling_;
        signal();
        --telling_;
    }
}

// Nothing here notices by itself that Held has turned false, so whoever ends a hold must call
// this; otherwise the signals wait for the next Tell. TellHeld asks MayTell again, so after too
// early a call they simply stay queued.
void OnlineChannel::ResumeHeld()
{
    // Not inside the procedure that closed the box: it finishes first.
    if (!held_.empty())
        QTimer::singleShot(0, this, [this] { TellHeld(); });
}

}  // namespace tessary
