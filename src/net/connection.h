// The TCP connection of a network game: the host's listening socket
// sckConnection(0) and peer socket sckConnection(1), and the joiner's
// sckConnect. Owned for the program's life; every event arrives on the GUI
// thread and is reported by a signal that game/ connects to its procedures
// (directly: the procedure runs inside the socket handler, so the deferred
// deletion of closed sockets below still sees it on the stack).
#pragma once

#include <vector>

#include <QAbstractSocket>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpSocket>

#include "net/onlinechannel.h"

class QTcpServer;
class QTimer;

namespace tessary {

class NetConnection : public QObject {
    Q_OBJECT
public:
    explicit NetConnection(QObject* parent = nullptr);
    ~NetConnection() override;

    // An arrival larger than this is dropped; a whole batch of real
    // messages is far smaller. It also caps what one socket buffers while
    // a message is being handled.
    static constexpr qint64 MaxArrivalBytes = 64 * 1024;
    // How long a join waits for the host to answer before giving up.
    int ConnectTimeoutMs = 10000;

    // What the network procedures remember between events.
    // The host listens before it has a name: its NAME waits until it has.
    bool HostNamePending = false;
    // A network game is on the board: its messages are acted on.
    bool GameRunning = false;

    // sckConnection(0): listens on every address of this machine, IPv4 and
    // IPv6. On failure, reason says why.
    bool Listen(quint16 port, QString& reason);
    bool IsListening() const;
    void CloseListener();

    // sckConnection(1), the single peer slot.
    bool HasPendingRequest() const;
    // The host's peer: a TCP socket, or the peer of an online game.
    bool HasPeer() const;
    // Takes the next waiting request as the peer; false if none waits.
    bool AcceptPending();
    // Refuses the next waiting request; the running connection is untouched.
    void RefusePending();
    void ClosePeer();

    // sckConnect.
    void Connect(const QString& host, quint16 port);
    void CloseConnect();
    bool IsConnectAttemptRunning() const;
    QString ConnectHostText() const { return connectHost_; }

    // The other side's address, dotted decimal for IPv4 (also when it came
    // in on an IPv6 socket), for the side's connected socket.
    QString PeerAddressText(bool asHost) const;

    // Hands one message to the side's connected socket in one write and
    // pushes it out at once. False when that socket is not connected.
    bool Send(bool asHost, const QByteArray& bytes);

    // Closes every socket without any event reaching the procedures.
    void CloseAll();

    // Online: the game's texts travel through an XMPP server instead, as
    // the elements of this channel's game (which has begun). Its arrivals
    // and its end come as MessageArrived and PeerClosed; ClosePeer,
    // CloseConnect and CloseAll leave the online game.
    void AttachOnline(OnlineChannel* channel);
    bool IsOnline() const { return online_ != nullptr; }

    // Changes whenever a connection is opened or closed: a batch of
    // messages stops once the connection it came on is gone.
    quint64 Generation() const { return generation_; }
    // Arrivals read so far, dropped ones too (tests wait on it).
    int Arrivals() const { return arrivals_; }

signals:
    // sckConnection(0) has one or more requests waiting (HasPendingRequest).
    void ConnectionRequested();
    // One arrival on the side's connected socket, at most MaxArrivalBytes.
    // Several may follow in one handler; the batch stops once Generation()
    // changes.
    void MessageArrived(const QByteArray& arrival);
    // The peer socket or sckConnect closed from the other end.
    void PeerClosed();
    // A join failed before it was connected; reason is a short phrase
    // ("the connection was refused").
    void ConnectFailed(const QString& reason);

private slots:
    void sckConnection_ConnectionRequest();
    void sckConnection_DataArrival();
    void sckConnection_Close();
    void sckConnect_Connect();
    void sckConnect_DataArrival();
    void sckConnect_Close();
    void sckConnect_Error(QAbstractSocket::SocketError error);
    void sckConnect_Timeout();

private:
    // Counts the socket handlers on the stack: a handler's modal box runs
    // the event loop, so handlers nest.
    struct HandlerScope {
        explicit HandlerScope(NetConnection& net);
        ~HandlerScope();
        NetConnection& Net;
    };
    void PrepareConnectedSocket(QTcpSocket* socket);
    void DeliverArrivals(QTcpSocket* socket);
    static void CloseQuietly(QTcpSocket* socket);

    void DetachOnline(bool leave);

    QPointer<OnlineChannel> online_;
    QTcpServer* sckConnection0_ = nullptr;
    QPointer<QTcpSocket> peer_;  // sckConnection(1)
    // Closed peer sockets, deleted once no handler runs: one of their own
    // signals may still be on the stack below a nested event loop.
    std::vector<QPointer<QTcpSocket>> retired_;
    int handlerDepth_ = 0;
    QTcpSocket* sckConnect_ = nullptr;
    QTimer* connectTimer_ = nullptr;
    QString connectHost_;
    quint64 generation_ = 0;
    int arrivals_ = 0;
};
}  // namespace tessary
