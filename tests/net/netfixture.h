// Two copies of the game in one process: each side is an App with the test
// platform in its own working directory. A relay between them records the
// bytes on the wire; a raw socket can stand in for either peer.
#pragma once

#include <functional>
#include <memory>

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "game/app.h"
#include "support/testplatform.h"
#include "ui/frmmain.h"

namespace tessary {

class NetConnection;

// The test platform, with a way to run the event loop while a prompt or a
// message box is "open", as the real modal dialogs do.
class NetTestPlatform : public TestPlatform {
public:
    std::function<void(int)> DuringPrompt;
    std::function<void(const QString&)> DuringBox;

    std::optional<QString> PromptName(QWidget* owner, int playerIndex) override;
    void MessageBox(QWidget* owner, const QString& text, const QString& title, BoxIcon icon) override;
};

struct NetSide {
    NetSide();
    ~NetSide();

    QTemporaryDir Dir;
    NetTestPlatform Sys;
    std::unique_ptr<App> A;

    frmMain& Main() { return *A->MainWindow; }
    GameState& State() { return A->State; }
    NetConnection& Net();
    QString Status() { return Main().StatusText(); }
    QString Name(int player);
    bool FieldEnabled();
    bool NewEnabled();

    // Internet mode, the Internet options of the dialog, then OK's
    // connection part; the name prompt answers with `name`.
    void Host(quint16 port, std::optional<QString> name);
    void Join(const QString& hostText, quint16 port, std::optional<QString> name);
    void SetPortText(const QString& text);

    void Press(float x, float y);
    void PressLine(bool horizontal, int c, int r);
};

// A port that nothing listens on just now.
quint16 FreePort();

// Forwards bytes between a joiner and a host and keeps what went each way.
class Relay : public QObject {
    Q_OBJECT
public:
    // Listens on a free port and connects each joiner on to hostPort.
    explicit Relay(quint16 hostPort);
    quint16 Port() const { return server_.serverPort(); }

    QByteArray HostToJoiner;
    QByteArray JoinerToHost;

private:
    void Accept();

    quint16 hostPort_;
    QTcpServer server_;
    QPointer<QTcpSocket> joinerSide_;
    QPointer<QTcpSocket> hostSide_;
};

// A peer that speaks raw bytes: a raw joiner connects to a host App, a raw
// host listens for a joiner App.
class RawPeer : public QObject {
    Q_OBJECT
public:
    RawPeer();
    void ConnectTo(quint16 port);
    // Listens on a free port and takes the first joiner.
    quint16 Listen();

    bool Connected() const;
    bool Closed() const { return closed_; }
    void Send(const QByteArray& bytes);
    // Sends and waits until the bytes have left this socket, with no event
    // loop running, so that they reach the other side as one arrival.
    void SendAll(const QByteArray& bytes);
    void Close();
    // Everything received so far.
    QByteArray Received;
    // Drops what was received so far.
    QByteArray Take();

private:
    void Adopt(QTcpSocket* socket);

    QTcpServer server_;
    QPointer<QTcpSocket> socket_;
    bool closed_ = false;
};

// Lines, boxes, scores, lines left and (on request) the player to move, as text.
QString BoardText(const GameState& s, bool withTurn = true);

}  // namespace tessary
