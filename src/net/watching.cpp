/*
 * Serves a running game to onlookers on the host's side, and follows such a game on the onlooker's
 * side; both talk through lobby elements. A watch request adds the sender to the host's set and
 * brings back the whole board, after which each accepted line goes out with its number. The
 * onlooker replays board and lines into its own WatchedGame and asks again when a number does not
 * fit. The game id is the shared key: both sides ignore elements with another id, and the host
 * drops old watchers before it takes a new one.
 */
#include "net/watching.h"

#include <QDateTime>
#include <QTimer>

#include "net/onlinechannel.h"
#include "net/xmppclient.h"

namespace tessary {

namespace {
double NowMs()
{
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch());
}

QString Bare(const QString& address)
{
    return QString::fromStdString(std::string(BareAddress(address.toStdString())));
}

// Only kind and id are set; the caller adds what the kind needs, such as GridSize for a board.
LobbyElement Element(LobbyKind kind, const std::string& id)
{
    LobbyElement e;
    e.Kind = kind;
    e.Id = id;
    return e;
}
}  // namespace

WatchHost::WatchHost(XmppClient& client, OnlineChannel& channel, QObject* parent)
    : QObject(parent)
    , client_(client)
    , channel_(channel)
{
    infoTimer_ = new QTimer(this);
    infoTimer_->setSingleShot(true);
    connect(infoTimer_, &QTimer::timeout, this, &WatchHost::InfoChanged);
    connect(&client_, &XmppClient::LobbyElementArrived, this, &WatchHost::OnLobbyElement);
    connect(&client_, &XmppClient::PresenceArrived, this, &WatchHost::OnPresence);
    connect(&channel_, &OnlineChannel::PeerConnected, this, &WatchHost::OnPeerConnected);
    connect(&channel_, &OnlineChannel::PeerClosed, this, [this] { EndSession(); });
    connect(&channel_, &OnlineChannel::GameLeft, this, [this] { EndSession(); });
}

bool WatchHost::Hosting() const
{
    return channel_.CurrentPhase() == OnlineChannel::Phase::Playing && channel_.IsHost();
}

bool WatchHost::Watchable() const
{
    return Hosting() && allow_ && peerAllows_;
}

// A joiner serves no watchers itself, so its choice travels to the host as a Watchers element,
// where OnLobbyElement keeps it in peerAllows_. On the host it acts at once: when the game is no
// longer watchable, those already watching are refused and forgotten.
void WatchHost::SetAllowWatchers(bool allow)
{
    if (allow == allow_)
        return;
    allow_ = allow;
    if (channel_.CurrentPhase() == OnlineChannel::Phase::Playing && !channel_.IsHost()) {
        LobbyElement e = Element(LobbyKind::Watchers, id_);
        e.Allow = allow;
        client_.SendLobbyElement(channel_.PeerAddress(), e);
    }
    if (!Watchable())
        DropWatchers();
    emit InfoChanged();
}

void WatchHost::OnPeerConnected(bool asHost)
{
    // A new peer counts as willing until it says otherwise, which is why a joiner speaks up below
    // only when its answer is no.
    peerAllows_ = true;
    began_ = false;
    // Must come before id_ changes: the refusals carry the old game's id, and a WatchClient
    // ignores any other.
    DropWatchers();
    id_ = channel_.GameId().toStdString();
    if (!asHost && !allow_) {
        LobbyElement e = Element(LobbyKind::Watchers, id_);
        e.Allow = false;
        client_.SendLobbyElement(channel_.PeerAddress(), e);
    }
}

void WatchHost::BeginGame(int gridSize, const std::array<std::string, 2>& names, int first)
{
    if (!Hosting())
        return;
    LobbyElement board = Element(LobbyKind::Board, id_);
    board.GridSize = gridSize;
    board.Names = {FitLobbyName(names[0]), FitLobbyName(names[1])};
    // Keeps the lowest bit, so the first player is 0 or 1 whatever number comes in.
    board.First = first & 1;
    if (!ReadInviteSize(std::to_string(gridSize)) || !game_.Begin(board))
        return;
    first_ = board.First;
    began_ = true;
    // Watchers stay through a further game of the same session and get its board under the same
    // id. Those who asked before the first game began get theirs here too.
    for (const QString& watcher : std::as_const(watchers_))
        SendBoard(watcher);
    // The signal below tells the score at once, so a delayed one still pending is dropped.
    infoTimer_->stop();
    emit InfoChanged();
}

void WatchHost::LineDrawn(const LineRef& line)
{
    if (!Hosting() || !began_)
        return;
    const std::array<int, 2> before = game_.Scores();
    // Lines count from 1: with 4 on the board the new one goes out as number 5, and a watcher
    // holding fewer can tell that some were lost.
    const int number = static_cast<int>(game_.Lines().size()) + 1;
    if (game_.Add(number, line) != WatchedGame::LineResult::Taken)
        return;
    LobbyElement e = Element(LobbyKind::Line, id_);
    e.Number = number;
    e.Lines = {line};
    SendAll(e);
    // A running timer is not restarted, so scores that change in quick succession still give a
    // signal after one second instead of pushing it back each time.
    if (game_.Scores() != before && !infoTimer_->isActive())
        infoTimer_->start(1000);
}

// Reached when the peer closes, when the game is left, or by a direct call; a second call finds no
// watchers and sends nothing. The unavailable presence takes back the one sent when a watcher was
// added.
void WatchHost::EndSession()
{
    // The channel may be reset already: the id is the session's own.
    if (!watchers_.isEmpty() && !id_.empty())
        SendAll(Element(LobbyKind::Ended, id_));
    for (const QString& watcher : std::as_const(watchers_))
        client_.SendDirectedPresence(watcher, false);
    watchers_.clear();
    began_ = false;
    infoTimer_->stop();
    emit WatchersChanged();
}

std::optional<GameInfo> WatchHost::Info() const
{
    if (!Hosting() || !began_)
        return std::nullopt;
    GameInfo info;
    info.Id = id_;
    info.GridSize = game_.State().GridSize;
    info.Names = game_.Names();
    info.Scores = game_.Scores();
    info.Watchable = allow_ && peerAllows_;
    return info;
}

void WatchHost::OnLobbyElement(const QString& from, const LobbyElement& element)
{
    const QString id = QString::fromStdString(element.Id);
    if (channel_.CurrentPhase() != OnlineChannel::Phase::Playing || id != channel_.GameId())
        return;
    switch (element.Kind) {
    case LobbyKind::Watchers:
        // Only the other player speaks for the other player.
        if (from != channel_.PeerAddress() || !channel_.IsHost())
            return;
        peerAllows_ = element.Allow;
        if (!peerAllows_)
            DropWatchers();
        emit InfoChanged();
        return;
    case LobbyKind::Watch: {
        if (!Hosting() || !from.contains(u'/') || from == channel_.PeerAddress() || channel_.IsBlocked(from)
            || (WatcherAllowed && !WatcherAllowed(from)))
            return;
        // Requests are counted by account, whatever the resource or letter case, so two clients of
        // one account share a window.
        const QString key = Bare(from).toLower();
        auto rate = requestRates_.find(key);
        if (rate == requestRates_.end()) {
            // Bounds the table: it holds at most 1001 accounts, and the next new one starts it
            // afresh.
            if (requestRates_.size() > 1000)
                requestRates_.clear();
            rate = requestRates_.insert(key, RateWindow(MaxWatchRequestsPerMinute, 60000));
        }
        if (!rate->Allow(NowMs()))
            return;
        // Someone already watching gets through even when the game is full, since repeating the
        // request is how a watcher asks for the board again.
        if (!Watchable() || (!watchers_.contains(from) && watchers_.size() >= MaxWatchersPerGame)) {
            Refuse(from, element.Id);
            return;
        }
        const bool added = !watchers_.contains(from);
        watchers_.insert(from);
        // Directed presence makes the server tell the watcher when this host goes offline, which
        // WatchClient::OnPresence waits for.
        if (added)
            client_.SendDirectedPresence(from, true);
        // Before the first game there is no board to send; BeginGame sends it to those already in
        // the set.
        if (began_)
            SendBoard(from);
        if (added)
            emit WatchersChanged();
        return;
    }
    case LobbyKind::Unwatch:
        if (watchers_.remove(from))
            emit WatchersChanged();
        return;
    default:
        return;
    }
}

void WatchHost::OnPresence(const XmppPresence& presence)
{
    // A watcher whose client vanishes sends no Unwatch; its unavailable presence takes it out
    // instead.
    if (!presence.Available && watchers_.remove(presence.From))
        emit WatchersChanged();
}

void WatchHost::SendBoard(const QString& to)
{
    LobbyElement board = Element(LobbyKind::Board, id_);
    board.GridSize = game_.State().GridSize;
    board.Names = game_.Names();
    board.First = first_;
    board.Lines = game_.Lines();
    client_.SendLobbyElement(to, board);
}

void WatchHost::SendAll(const LobbyElement& element)
{
    for (const QString& watcher : std::as_const(watchers_))
        client_.SendLobbyElement(watcher, element);
}

void WatchHost::Refuse(const QString& to, const std::string& id)
{
    client_.SendLobbyElement(to, Element(LobbyKind::Refused, id));
}

void WatchHost::DropWatchers()
{
    if (watchers_.isEmpty())
        return;
    for (const QString& watcher : std::as_const(watchers_))
        Refuse(watcher, id_);
    watchers_.clear();
    emit WatchersChanged();
}

WatchClient::WatchClient(XmppClient& client, QObject* parent)
    : QObject(parent)
    , client_(client)
{
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] { End(QStringLiteral("The host did not answer.")); });
    retry_ = new QTimer(this);
    connect(retry_, &QTimer::timeout, this, [this] {
        if (!host_.isEmpty() && !game_.Started())
            client_.SendLobbyElement(host_, Element(LobbyKind::Watch, id_.toStdString()));
        else
            retry_->stop();
    });
    connect(&client_, &XmppClient::LobbyElementArrived, this, &WatchClient::OnLobbyElement);
    connect(&client_, &XmppClient::PresenceArrived, this, &WatchClient::OnPresence);
    connect(&client_, &XmppClient::ConnectionLost, this,
            [this](const QString& reason) { End(QStringLiteral("The connection to the server was lost: %1.").arg(reason)); });
}

bool WatchClient::Watch(const QString& hostAddress, const QString& id, QString& reason)
{
    if (!client_.IsSignedIn()) {
        reason = QStringLiteral("You are not signed in.");
        return false;
    }
    // The full address is needed: one particular client hosts the game, and OnLobbyElement
    // compares each sender with this address exactly.
    if (!hostAddress.contains(u'/') || !IsPlausibleBareAddress(Bare(hostAddress).toStdString())
        || !IsValidGameId(id.toStdString())) {
        reason = QStringLiteral("That game cannot be watched.");
        return false;
    }
    // An earlier game is given up while host_ and id_ still name it, so that its host hears the
    // Unwatch.
    Stop();
    host_ = hostAddress;
    id_ = id;
    resynced_ = false;
    game_ = WatchedGame();
    // Its server tells the host when we go.
    client_.SendDirectedPresence(host_, true);
    client_.SendLobbyElement(host_, Element(LobbyKind::Watch, id_.toStdString()));
    // With the defaults the request goes out at 0, 2, 4 and so on up to 14 seconds, and at 15 the
    // watch ends unanswered.
    timer_->start(BoardTimeoutMs);
    retry_->start(RetryMs);
    return true;
}

void WatchClient::Stop()
{
    if (host_.isEmpty())
        return;
    client_.SendLobbyElement(host_, Element(LobbyKind::Unwatch, id_.toStdString()));
    client_.SendDirectedPresence(host_, false);
    timer_->stop();
    retry_->stop();
    host_.clear();
    id_.clear();
}

// State is cleared before the signal, so a receiver may call Watch from it. A second reason finds
// host_ empty and is not reported. Unlike Stop, this sends the host nothing.
void WatchClient::End(const QString& reason)
{
    if (host_.isEmpty())
        return;
    timer_->stop();
    retry_->stop();
    host_.clear();
    id_.clear();
    emit WatchEnded(reason);
}

void WatchClient::OnLobbyElement(const QString& from, const LobbyElement& element)
{
    if (host_.isEmpty() || from != host_ || QString::fromStdString(element.Id) != id_)
        return;
    switch (element.Kind) {
    case LobbyKind::Board:
        if (!game_.Begin(element)) {
            End(QStringLiteral("The host sent a board that does not replay."));
            return;
        }
        timer_->stop();
        retry_->stop();
        // The board may be the answer to a resync; a later gap may ask for one again.
        resynced_ = false;
        emit BoardChanged();
        return;
    case LobbyKind::Line:
        switch (game_.Add(element.Number, element.Lines.front())) {
        case WatchedGame::LineResult::Taken:
            emit BoardChanged();
            return;
        case WatchedGame::LineResult::OutOfStep:
            // Lines were lost on the way: ask for the board once more.
            if (!resynced_) {
                // One request covers a whole run of lines that do not fit: the flag holds until
                // the next board.
                resynced_ = true;
                client_.SendLobbyElement(host_, Element(LobbyKind::Watch, id_.toStdString()));
            }
            return;
        default:
            return;
        }
    case LobbyKind::Refused:
        End(QStringLiteral("The players do not allow watchers."));
        return;
    case LobbyKind::Ended:
        End(QStringLiteral("The game has ended."));
        return;
    default:
        return;
    }
}

void WatchClient::OnPresence(const XmppPresence& presence)
{
    if (!presence.Available && !host_.isEmpty() && presence.From == host_)
        End(QStringLiteral("The host went offline."));
}

}  // namespace tessary
