/*
 * Runs game instances against each other, or against a raw socket, over local TCP inside one
 * process. A NetSide sets the play mode, fills in the options dialog and queues the answer to the
 * name prompt before it opens the connection. Relay and RawPeer are driven by Qt signals, so their
 * byte records grow as those signals are delivered, not at the moment the other side writes.
 * BoardText turns a game state into text that can be compared as one string.
 */
#include "netfixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "engine/board.h"
#include "game/connection.h"
#include "game/moves.h"
#include "net/connection.h"
#include "support/fixture.h"
#include "ui/frmoptions.h"
#include "ui/playfield.h"

namespace tessary {

std::optional<QString> NetTestPlatform::PromptName(QWidget* owner, int playerIndex)
{
    if (DuringPrompt) {
        // Calls a copy, so the callback may clear or replace DuringPrompt while it runs without
        // destroying the function being executed. MessageBox does the same.
        const auto during = DuringPrompt;
        during(playerIndex);
    }
    return TestPlatform::PromptName(owner, playerIndex);
}

void NetTestPlatform::MessageBox(QWidget* owner, const QString& text, const QString& title, BoxIcon icon)
{
    // The base class handles the box before the callback runs, the reverse of PromptName, where
    // the callback comes before the answer is taken.
    TestPlatform::MessageBox(owner, text, title, icon);
    if (DuringBox) {
        const auto during = DuringBox;
        during(text);
    }
}

NetSide::NetSide()
{
    InstallTestTranslators();
    A = std::make_unique<App>(Sys, std::filesystem::path(Dir.path().toStdString()));
    A->CreateMainWindow();
}

// Members go in reverse order of declaration, so the App is destroyed while its platform and its
// directory still exist.
NetSide::~NetSide() = default;

NetConnection& NetSide::Net()
{
    return Connection(*A);
}

QString NetSide::Name(int player)
{
    return Main().PlayerNames[static_cast<std::size_t>(player)]->text();
}

bool NetSide::FieldEnabled()
{
    return Main().PlayField->InputEnabled();
}

bool NetSide::NewEnabled()
{
    return Main().mnuGameNew->isEnabled();
}

void NetSide::SetPortText(const QString& text)
{
    A->Options().tbPort->setText(text);
}

void NetSide::Host(quint16 port, std::optional<QString> name)
{
    State().PlayMode = Internet;
    frmOptions& dialog = A->Options();
    dialog.optConnect[0]->setChecked(true);
    dialog.tbPort->setText(QString::number(port));
    // Queued before the connection is opened, because the prompt may ask for it during that call.
    Sys.PromptAnswers.push_back(name);
    OpenConnectionFromOptions(*A);
}

void NetSide::Join(const QString& hostText, quint16 port, std::optional<QString> name)
{
    State().PlayMode = Internet;
    frmOptions& dialog = A->Options();
    dialog.optConnect[1]->setChecked(true);
    dialog.tbRemoteIP->setText(hostText);
    dialog.tbPort->setText(QString::number(port));
    Sys.PromptAnswers.push_back(name);
    OpenConnectionFromOptions(*A);
}

void NetSide::Press(float x, float y)
{
    A->State.MoveFromPeer = False;
    PlayMoveAt(*A, 1, 0, x, y);
}

void NetSide::PressLine(bool horizontal, int c, int r)
{
    // Aims one unit short of the middle between two dots. With a spacing of 46, the horizontal
    // line (1, 2) is pressed at x = 46 + 23 - 1 = 68, y = 92. The float keeps the half of an odd
    // spacing: 37 / 2 is 18.5.
    const float s = A->State.DotSpacing;
    if (horizontal)
        Press(float(c) * s + s / 2 - 1, float(r) * s);
    else
        Press(float(c) * s, float(r) * s + s / 2 - 1);
}

quint16 FreePort()
{
    QTcpServer probe;
    // Port 0 lets the system choose. The probe has to close before the caller can listen on the
    // number it returns.
    probe.listen(QHostAddress::Any, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

Relay::Relay(quint16 hostPort)
    : hostPort_(hostPort)
{
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, &Relay::Accept);
}

void Relay::Accept()
{
    QTcpSocket* joiner = server_.nextPendingConnection();
    // One joiner per relay: a later one is deleted, which drops its connection.
    if (!joiner || joinerSide_) {
        delete joiner;
        return;
    }
    joiner->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    auto* host = new QTcpSocket(this);
    joinerSide_ = joiner;
    hostSide_ = host;
    connect(host, &QTcpSocket::connected, this,
            [host] { host->setSocketOption(QAbstractSocket::LowDelayOption, 1); });
    connect(joiner, &QTcpSocket::readyRead, this, [this, joiner, host] {
        const QByteArray bytes = joiner->readAll();
        // Recorded before it is forwarded, so bytes that have reached the host are already in the
        // record.
        JoinerToHost += bytes;
        host->write(bytes);
        host->flush();
    });
    connect(host, &QTcpSocket::readyRead, this, [this, joiner, host] {
        const QByteArray bytes = host->readAll();
        HostToJoiner += bytes;
        joiner->write(bytes);
        joiner->flush();
    });
    // Either end closing closes the other. The answering call finds its socket already unconnected
    // and does nothing, so the pair doesn't loop.
    connect(joiner, &QTcpSocket::disconnected, host, &QTcpSocket::disconnectFromHost);
    connect(host, &QTcpSocket::disconnected, joiner, &QTcpSocket::disconnectFromHost);
    // Comes last, so that the handlers are in place before the connection can report anything.
    host->connectToHost(QHostAddress::LocalHost, hostPort_);
}

RawPeer::RawPeer()
{
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        QTcpSocket* socket = server_.nextPendingConnection();
        if (socket_)
            delete socket;
        else
            Adopt(socket);
    });
}

void RawPeer::ConnectTo(quint16 port)
{
    auto* socket = new QTcpSocket(this);
    Adopt(socket);
    socket->connectToHost(QHostAddress::LocalHost, port);
}

quint16 RawPeer::Listen()
{
    server_.listen(QHostAddress::LocalHost, 0);
    return server_.serverPort();
}

void RawPeer::Adopt(QTcpSocket* socket)
{
    socket_ = socket;
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Received += socket->readAll(); });
    connect(socket, &QTcpSocket::disconnected, this, [this] { closed_ = true; });
}

bool RawPeer::Connected() const
{
    return socket_ && socket_->state() == QAbstractSocket::ConnectedState;
}

void RawPeer::Send(const QByteArray& bytes)
{
    socket_->write(bytes);
    socket_->flush();
}

void RawPeer::SendAll(const QByteArray& bytes)
{
    socket_->write(bytes);
    // One wait may write just part of the buffer, hence the loop. It gives up when a wait fails or
    // takes over 5 seconds.
    while (socket_->bytesToWrite() > 0 && socket_->waitForBytesWritten(5000)) {
    }
}

void RawPeer::Close()
{
    socket_->disconnectFromHost();
}

QByteArray RawPeer::Take()
{
    QByteArray bytes = Received;
    Received.clear();
    return bytes;
}

QString BoardText(const GameState& s, bool withTurn)
{
    QString text = QStringLiteral("%1x%1 left %2 score %3-%4%5\n")
                       .arg(s.GridSize)
                       .arg(s.LinesLeft)
                       .arg(s.Scores[0])
                       .arg(s.Scores[1])
                       .arg(withTurn ? QStringLiteral(" turn %1").arg(s.CurrentPlayer) : QString());
    // For a 6 grid a row is 5 horizontal lines, a bar, 6 vertical lines, a bar and 5 boxes, 18
    // characters; the last row stops after its first bar. A box shows as owned but not by whom, so
    // a wrong owner shows up in the scores alone.
    const int n = s.GridSize;
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n - 1; ++c)
            text += s.HorizontalLines(c, r) ? QLatin1Char('-') : QLatin1Char('.');
        text += QLatin1Char('|');
        if (r < n) {
            for (int c = 1; c <= n; ++c)
                text += s.VerticalLines(c, r) ? QLatin1Char('|') : QLatin1Char('.');
            text += QLatin1Char('|');
            for (int c = 1; c <= n - 1; ++c)
                text += s.BoxOwned(c, r) ? QLatin1Char('#') : QLatin1Char('.');
        }
        text += QLatin1Char('\n');
    }
    return text;
}

}  // namespace tessary
