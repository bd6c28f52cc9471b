/*
 * Runs the sockets of a network game and reports their events as signals. A host listens, takes
 * one waiting request as its peer and reads from that; a joiner uses a single outgoing socket with
 * a timer for the attempt. An attached online channel takes the place of both for sending and for
 * the peer's state. Handlers may nest when a receiver runs the event loop, so a generation number
 * tells a running batch that its connection has changed, and closed peer sockets are kept until
 * the outermost handler returns.
 */
#include "net/connection.h"

#include "net/onlinechannel.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QSignalBlocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace tessary {

namespace {
QString AddressText(const QHostAddress& address)
{
    // A joiner that comes in over IPv4 reaches the dual-stack socket as an
    // IPv4-mapped IPv6 address; show it as the IPv4 address it is.
    bool isIPv4 = false;
    const quint32 v4 = address.toIPv4Address(&isIPv4);
    return isIPv4 ? QHostAddress(v4).toString() : address.toString();
}

// Gives short phrases for the common failures; other errors keep Qt's own text, which may be
// worded differently.
QString ConnectFailureReason(QAbstractSocket::SocketError error, const QString& qtText)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return QCoreApplication::translate("NetConnection", "the connection was refused");
    case QAbstractSocket::HostNotFoundError:
        return QCoreApplication::translate("NetConnection", "the host was not found");
    case QAbstractSocket::NetworkError:
        return QCoreApplication::translate("NetConnection", "the network is unreachable");
    case QAbstractSocket::SocketTimeoutError:
        return QCoreApplication::translate("NetConnection", "there was no answer");
    default:
        return qtText;
    }
}
}  // namespace

NetConnection::NetConnection(QObject* parent)
    : QObject(parent)
    , sckConnection0_(new QTcpServer(this))
    , sckConnect_(new QTcpSocket(this))
    , connectTimer_(new QTimer(this))
{
    connect(sckConnection0_, &QTcpServer::newConnection, this, &NetConnection::sckConnection_ConnectionRequest);

    // One byte above the limit lets DeliverArrivals tell a full arrival from an oversized one:
    // 65536 bytes are delivered, while a read of 65537 is dropped.
    sckConnect_->setReadBufferSize(MaxArrivalBytes + 1);
    connect(sckConnect_, &QTcpSocket::connected, this, &NetConnection::sckConnect_Connect);
    connect(sckConnect_, &QTcpSocket::readyRead, this, &NetConnection::sckConnect_DataArrival);
    connect(sckConnect_, &QTcpSocket::disconnected, this, &NetConnection::sckConnect_Close);
    connect(sckConnect_, &QTcpSocket::errorOccurred, this, &NetConnection::sckConnect_Error);

    connectTimer_->setSingleShot(true);
    connect(connectTimer_, &QTimer::timeout, this, &NetConnection::sckConnect_Timeout);
}

NetConnection::~NetConnection()
{
    CloseAll();
}

bool NetConnection::Listen(quint16 port, QString& reason)
{
    // A QTcpServer that is already listening refuses another listen(), so the old listener goes
    // first. This also makes a change of port possible.
    CloseListener();
    if (sckConnection0_->listen(QHostAddress::Any, port))
        return true;
    reason = sckConnection0_->serverError() == QAbstractSocket::AddressInUseError
        ? QCoreApplication::translate("NetConnection", "the port is in use")
        : sckConnection0_->errorString();
    return false;
}

bool NetConnection::IsListening() const
{
    return sckConnection0_->isListening();
}

void NetConnection::CloseListener()
{
    // Requests that were never taken are dropped with the listener.
    sckConnection0_->close();
}

bool NetConnection::HasPendingRequest() const
{
    return sckConnection0_->hasPendingConnections();
}

// Fills the peer slot without closing what it held, so ClosePeer must come first when there is a
// peer.
bool NetConnection::AcceptPending()
{
    QTcpSocket* socket = sckConnection0_->nextPendingConnection();
    if (!socket)
        return false;
    ++generation_;
    // Until now the socket was a child of the listening server; reparenting ties its life to this
    // object instead.
    socket->setParent(this);
    PrepareConnectedSocket(socket);
    connect(socket, &QTcpSocket::readyRead, this, &NetConnection::sckConnection_DataArrival);
    connect(socket, &QTcpSocket::disconnected, this, &NetConnection::sckConnection_Close);
    peer_ = socket;
    return true;
}

void NetConnection::RefusePending()
{
    // None of our slots was connected to this socket, so it needs no retiring and can be deleted
    // later directly.
    if (QTcpSocket* socket = sckConnection0_->nextPendingConnection()) {
        CloseQuietly(socket);
        socket->deleteLater();
    }
}

bool NetConnection::HasPeer() const
{
    // An online game counts as having a peer only for its host and only while it is being played,
    // even if a TCP peer is present.
    if (online_)
        return online_->CurrentPhase() == OnlineChannel::Phase::Playing && online_->IsHost();
    return peer_ != nullptr;
}

void NetConnection::AttachOnline(OnlineChannel* channel)
{
    // An earlier channel is let go without leaving its game. The new generation number then stops
    // a batch still being delivered from a socket.
    DetachOnline(false);
    online_ = channel;
    ++generation_;
    connect(channel, &OnlineChannel::MessageArrived, this, [this](const QByteArray& text) {
        ++arrivals_;
        HandlerScope scope(*this);
        emit MessageArrived(text);
    });
    connect(channel, &OnlineChannel::PeerClosed, this, [this] {
        // Detached before the signal, so receivers already find IsOnline() false. The channel
        // reported the end itself, so it is not told to leave.
        DetachOnline(false);
        HandlerScope scope(*this);
        emit PeerClosed();
    });
}

void NetConnection::DetachOnline(bool leave)
{
    if (!online_)
        return;
    OnlineChannel* channel = online_;
    // Cleared and disconnected before Leave(), so nothing the channel emits while leaving comes
    // back here as an arrival or a close.
    online_ = nullptr;
    ++generation_;
    channel->disconnect(this);
    if (leave)
        channel->Leave();
}

void NetConnection::ClosePeer()
{
    DetachOnline(true);
    if (!peer_)
        return;
    ++generation_;
    QTcpSocket* socket = peer_;
    // The slot is emptied before the socket is closed, so a receiver further up the stack finds no
    // peer to send to.
    peer_ = nullptr;
    CloseQuietly(socket);
    socket->disconnect(this);
    // With a handler on the stack the socket may be the one whose signal is running, so it waits
    // in retired_ for the last HandlerScope to end.
    if (handlerDepth_ == 0)
        socket->deleteLater();
    else
        retired_.emplace_back(socket);
}

NetConnection::HandlerScope::HandlerScope(NetConnection& net)
    : Net(net)
{
    ++Net.handlerDepth_;
}

NetConnection::HandlerScope::~HandlerScope()
{
    // With a modal box open inside a handler the depth may be 2; the inner return brings it to 1
    // and leaves the retired sockets alone.
    if (--Net.handlerDepth_ > 0)
        return;
    // The outermost handler is returning: a deferred delete posted now runs
    // only after its event is done.
    for (const QPointer<QTcpSocket>& socket : Net.retired_)
        if (socket)
            socket->deleteLater();
    Net.retired_.clear();
}

void NetConnection::Connect(const QString& host, quint16 port)
{
    CloseConnect();
    ++generation_;
    connectHost_ = host;
    // An active timer is also the mark of a running attempt. It starts before connectToHost so
    // that an early error still counts as a failed join.
    connectTimer_->start(ConnectTimeoutMs);
    sckConnect_->connectToHost(host, port);
}

void NetConnection::CloseConnect()
{
    DetachOnline(true);
    connectTimer_->stop();
    // A socket that was already idle leaves the generation as it is, so closing nothing does not
    // interrupt a batch on another connection.
    if (sckConnect_->state() != QAbstractSocket::UnconnectedState)
        ++generation_;
    CloseQuietly(sckConnect_);
}

bool NetConnection::IsConnectAttemptRunning() const
{
    return connectTimer_->isActive();
}

QString NetConnection::PeerAddressText(bool asHost) const
{
    // An online channel answers for both sides, so asHost matters only for TCP.
    if (online_)
        return online_->PeerAddress();
    const QTcpSocket* socket = asHost ? peer_.data() : sckConnect_;
    return socket ? AddressText(socket->peerAddress()) : QString();
}

bool NetConnection::Send(bool asHost, const QByteArray& bytes)
{
    if (online_)
        return online_->Send(bytes);
    QTcpSocket* socket = asHost ? peer_.data() : sckConnect_;
    // A joiner still connecting has a socket but not this state, so its message is refused rather
    // than queued.
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return false;
    socket->write(bytes);
    // Out now, before a cue or a pause blocks the thread.
    socket->flush();
    return true;
}

void NetConnection::CloseAll()
{
    DetachOnline(true);
    connectTimer_->stop();
    ClosePeer();
    CloseQuietly(sckConnect_);
    CloseListener();
    // Raised even if nothing was open, so a batch in DeliverArrivals ends at its next check.
    ++generation_;
    GameRunning = false;
    HostNamePending = false;
}

void NetConnection::PrepareConnectedSocket(QTcpSocket* socket)
{
    // One message, one segment: no waiting for more to send.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket->setReadBufferSize(MaxArrivalBytes + 1);
}

void NetConnection::CloseQuietly(QTcpSocket* socket)
{
    // Our own close must not come back as a close event.
    const QSignalBlocker blocker(socket);
    // abort() closes at once and discards unsent bytes. It has to run while the blocker lives, as
    // that is what holds back the disconnected signal.
    socket->abort();
}

// Qt does not raise readyRead again while a handler of it runs (a modal
// box inside HandleMessage runs the event loop), so whatever arrived in
// the meantime is taken here once the handler returns.
void NetConnection::DeliverArrivals(QTcpSocket* socket)
{
    const HandlerScope scope(*this);
    // A receiver may run the event loop, and the socket may be deleted there; the guard then turns
    // null and ends the loop.
    const QPointer<QTcpSocket> guard(socket);
    const quint64 generation = generation_;
    // Checked before each read, so once a receiver closes or replaces the connection, bytes still
    // waiting on the old one are not delivered.
    while (guard && generation == generation_ && guard->bytesAvailable() > 0) {
        const QByteArray arrival = guard->readAll();
        ++arrivals_;
        // A dropped arrival is still counted above, and the loop goes on with whatever follows it.
        if (arrival.size() > MaxArrivalBytes)
            continue;
        emit MessageArrived(arrival);
    }
}

void NetConnection::sckConnection_ConnectionRequest()
{
    const HandlerScope scope(*this);
    emit ConnectionRequested();
}

void NetConnection::sckConnection_DataArrival()
{
    // Only the socket now in the peer slot is read; a signal from one that has been replaced is
    // ignored.
    if (auto* socket = qobject_cast<QTcpSocket*>(sender()); socket && socket == peer_)
        DeliverArrivals(socket);
}

void NetConnection::sckConnection_Close()
{
    const HandlerScope scope(*this);
    if (sender() == peer_)
        emit PeerClosed();
}

void NetConnection::sckConnect_Connect()
{
    // Ends the attempt: from here sckConnect_Error stays silent and a lost connection is reported
    // as PeerClosed.
    connectTimer_->stop();
    PrepareConnectedSocket(sckConnect_);
}

void NetConnection::sckConnect_DataArrival()
{
    DeliverArrivals(sckConnect_);
}

void NetConnection::sckConnect_Close()
{
    const HandlerScope scope(*this);
    emit PeerClosed();
}

void NetConnection::sckConnect_Error(QAbstractSocket::SocketError error)
{
    const HandlerScope scope(*this);
    // Errors of a connected socket end in its close event; only a failed
    // attempt is reported here.
    if (!connectTimer_->isActive())
        return;
    // Taken before CloseConnect resets the socket that holds the error text.
    const QString reason = ConnectFailureReason(error, sckConnect_->errorString());
    // Closed before the signal, so a receiver may start a new attempt at once without having it
    // closed on return.
    CloseConnect();
    emit ConnectFailed(reason);
}

void NetConnection::sckConnect_Timeout()
{
    const HandlerScope scope(*this);
    CloseConnect();
    emit ConnectFailed(QCoreApplication::translate("NetConnection", "the host did not answer"));
}

}  // namespace tessary
