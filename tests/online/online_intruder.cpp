// A third account for the online tests: while two players play, it sends
// them game elements under made-up ids and a flood of invitations, and
// counts the answers it gets. Prints "declined N" for the invitations
// answered.
#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include "net/xmppclient.h"

using namespace tessary;

// Runs on the event loop: a successful sign-in starts a timer, each tick sends one round to every
// target, and the tick after the last round prints the count and quits. The exit code is 0 after a
// full run, 1 for missing arguments or an unreadable password file, and 2 when sign-in fails.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 6) {
        std::fprintf(stderr, "usage: online_intruder ADDRESS PASSWORD_FILE HOST CA_FILE TARGET...\n");
        return 1;
    }
    XmppSettings settings;
    settings.Address = args[1];
    QFile file(args[2]);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    settings.Password = QString::fromUtf8(file.readLine()).trimmed();
    settings.Host = args[3];
    settings.CaFile = args[4];
    // The size check above guarantees at least one target here: six arguments, the program's name
    // included, leave exactly one.
    const QStringList targets = args.mid(5);
    XmppClient client;
    int declined = 0;
    int round = 0;
    QTimer timer;
    // Neither sender nor id is looked at, so declines from all targets add up in one number.
    QObject::connect(&client, &XmppClient::ElementArrived, [&](const QString&, const OnlineElement& element) {
        if (element.Kind == OnlineKind::Declined)
            ++declined;
    });
    QObject::connect(&client, &XmppClient::SignInFailed, [](const QString& reason) {
        std::fprintf(stderr, "intruder: %s\n", reason.toLocal8Bit().constData());
        QCoreApplication::exit(2);
    });
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // Ticks 1 to 30 send and tick 31 only reports, which leaves the last round's answers about
        // 100 ms to arrive. Two targets make 60 invitations.
        if (++round > 30) {
            std::printf("declined %d\n", declined);
            std::fflush(stdout);
            client.SignOut();
            QCoreApplication::exit(0);
            return;
        }
        for (const QString& target : targets) {
            // Fresh each round but shared by its four elements and all targets: round 7 uses
            // "intruder7" throughout.
            const QString id = QStringLiteral("intruder%1").arg(round);
            client.SendElement(target, QStringLiteral("normal"), OnlineKind::Invite, id, 6);
            client.SendElement(target, QStringLiteral("chat"), OnlineKind::Game, id, 0, "MOVE: 46: 60");
            client.SendElement(target, QStringLiteral("chat"), OnlineKind::Game, id, 0, "GAMEOVER:");
            client.SendElement(target, QStringLiteral("chat"), OnlineKind::Left, id);
        }
    });
    QObject::connect(&client, &XmppClient::SignedIn, [&] { timer.start(100); });
    client.SignIn(settings);
    return app.exec();
}
