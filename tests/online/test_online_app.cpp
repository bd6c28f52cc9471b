// The game's own window online, against tessary-bot through a real Prosody:
// run by online_test.sh inside a home's network namespace, with the
// server's address, the test authority and the bot in the environment.
// The App makes accounts through the server's own form, signs in with an
// address and a password alone (the server by SRV, the lobby by service
// discovery), enters a lobby pasted as a link, invites a bot and hosts
// a whole game (the result goes into its Hall of Records), is invited by a
// bot and joins one, holds the Game Over box open longer than the server
// and its own keepalive would wait for an answer and then plays a second
// game, and loses its server mid-game (nothing recorded). online_test.sh
// runs it against a server that drops a client silent for 4 s.
#include <csignal>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include "game/lobbytabs.h"
#include "game/online.h"
#include "game/ratings.h"
#include "game/settings.h"
#include "engine/board.h"
#include "net/connection.h"
#include "net/netfixture.h"
#include "support/boardlines.h"
#include "ui/frmmain.h"
#include "ui/frmonline.h"
#include "ui/frmwatch.h"

using namespace tessary;

namespace {
constexpr int WaitMs = 20000;

QString Env(const char* name)
{
    return qEnvironmentVariable(name);
}

// A tessary-bot of `account` (on lobby.test) in a home, through `ip netns exec`.
std::unique_ptr<QProcess> StartBotAs(const QString& account, const QString& home, const QStringList& args,
                                     const QString& log)
{
    auto bot = std::make_unique<QProcess>();
    bot->setStandardErrorFile(Env("TESSARY_ONLINE_DIR") + u'/' + log);
    QStringList all{QStringLiteral("netns"), QStringLiteral("exec"), Env("TESSARY_ONLINE_PREFIX") + u'-' + home,
                    Env("TESSARY_ONLINE_BOT"), QStringLiteral("--address"), account + QStringLiteral("@lobby.test"),
                    QStringLiteral("--password-file"), Env("TESSARY_ONLINE_DIR") + u'/' + account + QStringLiteral(".pass"),
                    QStringLiteral("--ca-file"), Env("TESSARY_ONLINE_DIR") + QStringLiteral("/certs/testca.crt")};
    bot->start(QStringLiteral("ip"), all + args);
    return bot;
}

// A tessary-bot in the second home, through `ip netns exec`.
std::unique_ptr<QProcess> StartBot(const QStringList& args, const QString& log)
{
    return StartBotAs(QStringLiteral("bob"), QStringLiteral("h2"), args, log);
}

QString LogLine(const QString& log, const QString& marker)
{
    QFile f(Env("TESSARY_ONLINE_DIR") + u'/' + log);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n'))
        if (line.contains(marker))
            return line.mid(line.indexOf(marker) + marker.size());
    return {};
}

QString ItemText(const QListWidget* list, int row)
{
    return row < list->count() ? list->item(row)->text() : QString();
}

// waitForFinished is false for a process that has already ended.
bool Ended(QProcess& process, int ms)
{
    return process.state() == QProcess::NotRunning || process.waitForFinished(ms);
}

bool GameOverShown(NetSide& side)
{
    for (const ShownBox& box : side.Sys.Boxes)
        if (box.Title == QLatin1String("Game Over"))
            return true;
    return false;
}

// Plays this side's turns (the first free line) until the game is over.
bool PlayUntilOver(NetSide& side)
{
    QDeadlineTimer deadline(60000);
    while (!GameOverShown(side)) {
        if (deadline.hasExpired())
            return false;
        if (side.FieldEnabled()) {
            const std::optional<LineRef> line = FirstFreeLine(side.State());
            if (!line)
                return false;
            side.PressLine(line->Horizontal, line->C, line->R);
        }
        QTest::qWait(5);
    }
    return true;
}

QByteArray RecordsBytes(NetSide& side)
{
    QFile f(side.Dir.path() + QStringLiteral("/scores.rec"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the lobby server's registration offers, as its server script wrote
// it in srv/registration: lines KEY=VALUE.
struct ServerRegistration {
    bool FormWhereRefused = false;
    QString Refusal;
    QString Instructions;
    QString RequiredVar;
    QString RequiredLabel;
    QString Taken;
};

ServerRegistration ReadServerRegistration()
{
    ServerRegistration offers;
    QFile file(Env("TESSARY_ONLINE_DIR") + QStringLiteral("/srv/registration"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return offers;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QString key = line.section(u'=', 0, 0);
        const QString value = line.section(u'=', 1);
        if (key == QLatin1String("form-where-refused"))
            offers.FormWhereRefused = value == QLatin1String("yes");
        else if (key == QLatin1String("refusal"))
            offers.Refusal = value;
        else if (key == QLatin1String("instructions"))
            offers.Instructions = value;
        else if (key == QLatin1String("required-field")) {
            offers.RequiredVar = value.section(u' ', 0, 0);
            offers.RequiredLabel = value.section(u' ', 1);
        } else if (key == QLatin1String("taken"))
            offers.Taken = value;
    }
    return offers;
}

qint64 RecordsSize(NetSide& side)
{
    return QFileInfo(side.Dir.path() + QStringLiteral("/scores.rec")).size();
}

// Nothing of an earlier game on the board: every line free, no box taken,
// both scores 0.
bool BoardClear(NetSide& side)
{
    const GameState& s = side.State();
    return s.LinesLeft == LineCount(s) && s.Scores[0] == 0 && s.Scores[1] == 0
        && side.Main().PlayerScores[0]->text() == QLatin1String("0")
        && side.Main().PlayerScores[1]->text() == QLatin1String("0");
}
}  // namespace

class TestOnlineApp : public QObject {
    Q_OBJECT
    NetSide side_;
    frmOnline* window_ = nullptr;

private slots:
    void initTestCase()
    {
        if (Env("TESSARY_ONLINE_DIR").isEmpty())
            QSKIP("run by online_test.sh, which starts the servers");
        // As the program does: a server that dies must not end it.
        std::signal(SIGPIPE, SIG_IGN);
        // Dora played the computer as "Dora" before she had an account.
        QFile ratings(RatingsFilePath());
        QDir().mkpath(QFileInfo(ratings).absolutePath());
        QVERIFY(ratings.open(QIODevice::WriteOnly));
        ratings.write("tessary-ratings 1\n1000.0 350.0 0 dora2\n1187.4 96.2 7 Dora\n1250.0 120.0 3 DORA\n");
        ratings.close();
        LoadPlayerRatings(*side_.A);
        // As a newcomer meets the window: nothing remembered from a run before.
        Settings().remove(QStringLiteral("Online"));
        ShowOnlineWindow(*side_.A);
        window_ = side_.A->Online->Window.get();
        // Only an address and a password to type: the rest is folded away.
        QVERIFY(window_->fraAdvanced->isHidden());
        QVERIFY(window_->tbServer->text().isEmpty());
        window_->cmdAdvanced->click();
        QVERIFY(!window_->fraAdvanced->isHidden());
        // The certificates' file through the chooser; a cancelled chooser changes nothing.
        const QString ca = Env("TESSARY_ONLINE_DIR") + QStringLiteral("/certs/testca.crt");
        side_.Sys.FileAnswers = {ca, std::nullopt};
        window_->cmdChooseCaFile->click();
        window_->cmdChooseCaFile->click();
        QCOMPARE(window_->tbCaFile->text(), ca);
        QCOMPARE(side_.Sys.FileChooserTitles, QStringList(2, QStringLiteral("Extra Trusted Certificates")));
        window_->cmdAdvanced->click();
        QVERIFY(window_->fraAdvanced->isHidden());
    }

    // The server's own form: refused where the server allows no accounts;
    // where it does, its instructions and its fields are shown and what it
    // needs must be filled in; the same name again is refused in the
    // server's words. Servers differ here (Prosody refuses before its form
    // and asks for an e-mail address; ejabberd sends the form and refuses
    // it filled in, and asks for a name and a password alone): the server
    // script says what its server offers.
    void createAccountThroughTheServersForm()
    {
        const ServerRegistration offers = ReadServerRegistration();
        QVERIFY2(!offers.Instructions.isEmpty(), "the server script wrote no registration file");
        window_->tbAddress->setText(QStringLiteral("newcomer@lobby.test"));
        window_->tbPassword->setText(QStringLiteral("pw-newcomer"));
        window_->cmdCreateAccount->click();
        if (offers.FormWhereRefused) {
            QTRY_COMPARE_WITH_TIMEOUT(window_->Pages->currentIndex(), 2, WaitMs);
            window_->cmdRegister->click();
        }
        QTRY_VERIFY_WITH_TIMEOUT(window_->lblStatus->text().startsWith(QStringLiteral("Could not create the account: ")),
                                 WaitMs);
        QVERIFY2(window_->lblStatus->text().contains(offers.Refusal), qPrintable(window_->lblStatus->text()));
        QCOMPARE(window_->Pages->currentIndex(), 0);

        window_->tbAddress->setText(QStringLiteral("newcomer@open.test"));
        window_->tbPassword->setText(QStringLiteral("pw-newcomer"));
        window_->cmdCreateAccount->click();
        QTRY_COMPARE_WITH_TIMEOUT(window_->Pages->currentIndex(), 2, WaitMs);
        QCOMPARE(window_->lblRegisterInstructions->text(), offers.Instructions);
        auto* name = window_->fraRegisterFields->findChild<QLineEdit*>(QStringLiteral("field:username"));
        auto* password = window_->fraRegisterFields->findChild<QLineEdit*>(QStringLiteral("field:password"));
        auto* needed = window_->fraRegisterFields->findChild<QLineEdit*>(QStringLiteral("field:") + offers.RequiredVar);
        QVERIFY(name && password && needed);
        QCOMPARE(name->text(), QStringLiteral("newcomer"));
        QVERIFY(name->isReadOnly());
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(password->text(), QStringLiteral("pw-newcomer"));
        QStringList labels;
        for (QLabel* label : window_->fraRegisterFields->findChildren<QLabel*>())
            labels << label->text();
        QVERIFY2(labels.contains(offers.RequiredLabel + QStringLiteral(" *:")), qPrintable(labels.join(u'|')));
        // A needed field left empty is asked for before anything is sent.
        const QString filled = needed == password ? QStringLiteral("pw-newcomer") : QStringLiteral("newcomer@example.org");
        needed->clear();
        window_->cmdRegister->click();
        QCOMPARE(window_->lblStatus->text(), QStringLiteral("Fill in \"%1\" first.").arg(offers.RequiredLabel));
        needed->setText(filled);
        window_->cmdRegister->click();
        // Made and signed in; open.test has no group chat, and says so.
        QTRY_COMPARE_WITH_TIMEOUT(window_->Pages->currentIndex(), 1, WaitMs);
        QCOMPARE(window_->lblSignedIn->text(), QStringLiteral("Signed in as newcomer@open.test/tessary"));
        QTRY_VERIFY_WITH_TIMEOUT(window_->lblStatus->text().startsWith(QStringLiteral("Signed in, but not in a lobby: "
                                                                                      "the server open.test offers no "
                                                                                      "group chat")),
                                 WaitMs);
        window_->cmdSignOut->click();
        QCOMPARE(window_->Pages->currentIndex(), 0);

        // The same name again: the server's own words.
        window_->tbPassword->setText(QStringLiteral("pw-other"));
        window_->cmdCreateAccount->click();
        QTRY_COMPARE_WITH_TIMEOUT(window_->Pages->currentIndex(), 2, WaitMs);
        auto* neededAgain = window_->fraRegisterFields->findChild<QLineEdit*>(QStringLiteral("field:") + offers.RequiredVar);
        QVERIFY(neededAgain);
        if (neededAgain->text().isEmpty())
            neededAgain->setText(QStringLiteral("x@y.z"));
        window_->cmdRegister->click();
        QTRY_VERIFY_WITH_TIMEOUT(window_->lblStatus->text().startsWith(QStringLiteral("Could not create the account: ")),
                                 WaitMs);
        QCOMPARE(window_->lblStatus->text(),
                 QStringLiteral("Could not create the account: the server says: \"%1\".").arg(offers.Taken));
        QCOMPARE(window_->Pages->currentIndex(), 0);

        // A form left unfilled is given up without an account.
        window_->tbAddress->setText(QStringLiteral("nobody@open.test"));
        window_->cmdCreateAccount->click();
        QTRY_COMPARE_WITH_TIMEOUT(window_->Pages->currentIndex(), 2, WaitMs);
        window_->cmdRegisterCancel->click();
        QCOMPARE(window_->Pages->currentIndex(), 0);
        QCOMPARE(window_->lblStatus->text(), QStringLiteral("No account was made."));
    }

    // A lobby's link pasted where the address goes becomes the lobby; the
    // account on a server without group chat plays in another server's lobby.
    void pastedLobbyLink()
    {
        window_->tbAddress->setText(QStringLiteral("newcomer@open.test"));
        window_->tbAddress->selectAll();
        window_->tbAddress->insert(QStringLiteral("xmpp:tessary@rooms.lobby.test?join"));
        QCOMPARE(window_->tbAddress->text(), QStringLiteral("newcomer@open.test"));
        QCOMPARE(window_->tbRoom->text(), QStringLiteral("tessary@rooms.lobby.test"));
        QVERIFY(!window_->fraAdvanced->isHidden());
        window_->tbPassword->setText(QStringLiteral("pw-newcomer"));
        window_->cmdSignIn->click();
        QTRY_COMPARE_WITH_TIMEOUT(window_->lblStatus->text(), QStringLiteral("In the lobby tessary@rooms.lobby.test."),
                                  WaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(
            !window_->lstPlayers->findItems(QStringLiteral("newcomer - free"), Qt::MatchExactly).isEmpty(), WaitMs);
        window_->cmdSignOut->click();
        // A link to a person is no lobby.
        window_->tbAddress->selectAll();
        window_->tbAddress->insert(QStringLiteral("xmpp:ann@lobby.test?message"));
        QCOMPARE(window_->tbAddress->text(), QStringLiteral("newcomer@open.test"));
        QVERIFY2(window_->lblStatus->text().startsWith(QStringLiteral("That lobby cannot be entered: ")),
                 qPrintable(window_->lblStatus->text()));
        window_->tbRoom->clear();
    }

    // Address and password alone: the server by SRV, the lobby by discovery.
    void signInFindsTheLobby()
    {
        window_->tbAddress->setText(QStringLiteral("dora@lobby.test"));
        window_->tbPassword->setText(QStringLiteral("pw-dora"));
        QVERIFY(window_->tbServer->text().isEmpty());
        QVERIFY(window_->tbRoom->text().isEmpty());
        window_->cmdSignIn->click();
        QTRY_COMPARE_WITH_TIMEOUT(window_->Pages->currentIndex(), 1, WaitMs);
        QCOMPARE(window_->lblSignedIn->text(), QStringLiteral("Signed in as dora@lobby.test/tessary"));
        QTRY_COMPARE_WITH_TIMEOUT(window_->lblStatus->text(), QStringLiteral("In the lobby tessary@rooms.lobby.test."),
                                  WaitMs);
        // Not remembered: the password is gone from the window and from the settings.
        QVERIFY(window_->tbPassword->text().isEmpty());
        // The account's rating, kept under the name typed at the prompt in
        // another spelling (the one with the most games), is in the lobby.
        QTRY_VERIFY_WITH_TIMEOUT(
            !window_->lstPlayers->findItems(QStringLiteral("dora - free - 1187"), Qt::MatchExactly).isEmpty(), WaitMs);
        QCOMPARE(Settings().value(QStringLiteral("Online/RatedAs")).toMap().value(QStringLiteral("dora@lobby.test")),
                 QVariant(QStringLiteral("Dora")));
    }

    void hostAWholeGameAgainstTheBot()
    {
        std::unique_ptr<QProcess> bot = StartBot({QStringLiteral("--games"), QStringLiteral("1")}, "app-bot1.log");
        // The bot appears in the lobby's list, free, with its level's rating
        // (Standard's).
        QTRY_VERIFY_WITH_TIMEOUT(!window_->lstPlayers->findItems(QStringLiteral("bob - free - 1000"), Qt::MatchExactly).isEmpty(),
                                 WaitMs);
        window_->lstPlayers->setCurrentItem(window_->lstPlayers->findItems(QStringLiteral("bob - free - 1000"), Qt::MatchExactly)[0]);
        QCOMPARE(window_->tbInvite->text(), QStringLiteral("bob@lobby.test/bot"));
        window_->cboSize->setCurrentIndex(0);
        const qint64 before = RecordsSize(side_);
        window_->cmdInvite->click();
        // Accepted: the game of the invitation begins by itself, the
        // inviter to move, on a clear board of the invited size.
        QTRY_COMPARE_WITH_TIMEOUT(side_.Status(), QStringLiteral("dora's Turn"), WaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(side_.FieldEnabled(), WaitMs);
        QCOMPARE(side_.State().GridSize, 6);
        QVERIFY(BoardClear(side_));
        QCOMPARE(side_.Name(0), QStringLiteral("dora"));
        QCOMPARE(side_.Name(1), QStringLiteral("bob"));
        QVERIFY(PlayUntilOver(side_));
        // The host records the game as over TCP: one new 68-byte record.
        QTRY_COMPARE_WITH_TIMEOUT(RecordsSize(side_), before + 68, WaitMs);
        // The bot leaves after its one game: the game ends as a closed connection does.
        QTRY_COMPARE_WITH_TIMEOUT(side_.Status(), QStringLiteral("Disconnected."), WaitMs);
        QVERIFY(Ended(*bot, WaitMs));
        QCOMPARE(bot->exitCode(), 0);
    }

    void joinAGameTheBotStarts()
    {
        side_.Sys.Boxes.clear();
        const qint64 before = RecordsSize(side_);
        std::unique_ptr<QProcess> bot = StartBot({QStringLiteral("--invite"), QStringLiteral("dora@lobby.test"),
                                                  QStringLiteral("--size"), QStringLiteral("8")},
                                                 "app-bot2.log");
        QTRY_COMPARE_WITH_TIMEOUT(window_->lblInvitation->text(),
                                  QStringLiteral("bob invites you to a game on 8 x 8 dots"), WaitMs);
        QVERIFY(window_->cmdAccept->isVisible());
        // The last game's full board is on show until then.
        QVERIFY(!BoardClear(side_));
        window_->cmdAccept->click();
        // At once, before the host's first text: the invitation's board,
        // clear, under the two names.
        QCOMPARE(side_.State().GridSize, 8);
        QVERIFY(BoardClear(side_));
        QCOMPARE(side_.Name(0), QStringLiteral("bob"));
        QCOMPARE(side_.Name(1), QStringLiteral("dora"));
        QTRY_COMPARE_WITH_TIMEOUT(side_.Status(), QStringLiteral("bob's Turn"), WaitMs);
        QVERIFY(PlayUntilOver(side_));
        QCOMPARE(side_.State().GridSize, 8);
        QTRY_COMPARE_WITH_TIMEOUT(side_.Status(), QStringLiteral("Disconnected."), WaitMs);
        // The joiner never writes its records file.
        QCOMPARE(RecordsSize(side_), before);
        QVERIFY(Ended(*bot, WaitMs));
        QCOMPARE(bot->exitCode(), 0);
    }

    // The Game Over box opens inside the handler of the peer's text and
    // stays open 10 s: longer than the server waits for an answer (it
    // drops a client silent for 4 s) and than our own ping waits (8 s).
    // The session lives; the host's texts sent meanwhile wait until the
    // box is closed and then run in order, and a second game follows.
    void resultBoxHeldOpenKeepsTheSession()
    {
        side_.Sys.Boxes.clear();
        std::unique_ptr<QProcess> bot = StartBot({QStringLiteral("--invite"), QStringLiteral("dora@lobby.test"),
                                                  QStringLiteral("--size"), QStringLiteral("6"), QStringLiteral("--games"),
                                                  QStringLiteral("2")},
                                                 "app-bot-held.log");
        QTRY_VERIFY_WITH_TIMEOUT(window_->cmdAccept->isVisible(), WaitMs);
        int held = 0, arrivalsAtOpen = 0, arrivalsAtClose = 0;
        QString statusWhileHeld;
        side_.Sys.DuringBox = [&](const QString&) {
            if (held++ > 0)
                return;
            arrivalsAtOpen = side_.Net().Arrivals();
            QTest::qWait(10000);
            statusWhileHeld = side_.Status();
            arrivalsAtClose = side_.Net().Arrivals();
        };
        window_->cmdAccept->click();
        QVERIFY(PlayUntilOver(side_));
        QCOMPARE(held, 1);
        // Nothing reached the game while the box was open, though the host
        // sent its RECORD then.
        QCOMPARE(statusWhileHeld, QStringLiteral("Game Over"));
        QCOMPARE(arrivalsAtClose, arrivalsAtOpen);
        QVERIFY(window_->lblStatus->text().startsWith(QStringLiteral("Playing with")));
        QVERIFY(side_.A->Online->Client.IsSignedIn());
        // Then it did, in order, and the host started the second game.
        QTRY_VERIFY_WITH_TIMEOUT(side_.Net().Arrivals() > arrivalsAtClose, WaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(BoardClear(side_) && side_.Status() == QLatin1String("bob's Turn"), WaitMs);
        side_.Sys.Boxes.clear();
        QVERIFY(PlayUntilOver(side_));
        QTRY_COMPARE_WITH_TIMEOUT(side_.Status(), QStringLiteral("Disconnected."), WaitMs);
        QVERIFY(Ended(*bot, WaitMs));
        QCOMPARE(bot->exitCode(), 0);
        QVERIFY(side_.A->Online->Client.IsSignedIn());
        side_.Sys.DuringBox = nullptr;
    }

    void chatIsPlainText()
    {
        window_->tbSay->setText(QStringLiteral("<b>hello</b> &amp;"));
        window_->cmdSay->click();
        QTRY_VERIFY_WITH_TIMEOUT(window_->txtChat->toPlainText().contains(QStringLiteral("dora: <b>hello</b> &amp;")),
                                 WaitMs);
    }

    // An invitation nobody answers times out; one can be withdrawn.
    void invitationTimesOutOrIsCancelled()
    {
        side_.A->Online->Channel.InvitationTimeoutMs = 300;
        window_->tbInvite->setText(QStringLiteral("nobody@lobby.test"));
        window_->cmdInvite->click();
        QCOMPARE(window_->lblStatus->text(), QStringLiteral("Waiting for nobody to answer..."));
        QVERIFY(window_->cmdCancelInvite->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(window_->lblStatus->text(),
                                  QStringLiteral("nobody did not answer within 60 seconds."), WaitMs);
        QVERIFY(window_->cmdInvite->isEnabled());
        side_.A->Online->Channel.InvitationTimeoutMs = InvitationTimeoutMs;
        window_->cmdInvite->click();
        window_->cmdCancelInvite->click();
        QCOMPARE(window_->lblStatus->text(), QStringLiteral("The invitation was cancelled."));
        QVERIFY(!window_->cmdCancelInvite->isEnabled());
        // Not an address: said in words, nothing sent.
        window_->tbInvite->setText(QStringLiteral("nobody"));
        window_->cmdInvite->click();
        QCOMPARE(window_->lblStatus->text(), QStringLiteral("The address must be name@server."));
    }

    // A blocked player's invitation is never shown; the block is remembered.
    void blockedInvitationsAreIgnored()
    {
        window_->lstPlayers->clearSelection();
        window_->lstPlayers->setCurrentItem(nullptr);
        window_->tbInvite->setText(QStringLiteral("bob@lobby.test"));
        window_->cmdBlock->click();
        QCOMPARE(window_->lblStatus->text(),
                 QStringLiteral("bob@lobby.test is blocked: their invitations and chat are ignored."));
        QVERIFY(Settings().value(QStringLiteral("Online/Blocked")).toStringList().contains(QStringLiteral("bob@lobby.test")));
        std::unique_ptr<QProcess> bot = StartBot({QStringLiteral("--invite"), QStringLiteral("dora@lobby.test")},
                                                 "app-bot-blocked.log");
        const QString log = Env("TESSARY_ONLINE_DIR") + QStringLiteral("/app-bot-blocked.log");
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                QFile f(log);
                return f.open(QIODevice::ReadOnly) && f.readAll().contains("invited dora@lobby.test");
            }(),
            WaitMs);
        // Time for the invitation to arrive, were it heard.
        QTest::qWait(1000);
        QVERIFY(window_->lblInvitation->text().isEmpty());
        QVERIFY(!window_->cmdAccept->isVisible());
        bot->kill();
        bot->waitForFinished();
        Settings().remove(QStringLiteral("Online/Blocked"));
        side_.A->Online->Channel.SetBlocked({});
    }

    // Posted in the window, taken by a bot: the poster hosts; the challenge
    // leaves everyone's list once taken.
    void aChallengePostedAndTaken()
    {
        side_.Sys.Boxes.clear();
        window_->cboChallengeSize->setCurrentIndex(1);
        window_->chkRated->setChecked(true);
        window_->cmdPostChallenge->click();
        QTRY_COMPARE_WITH_TIMEOUT(ItemText(window_->lstChallenges, 0),
                                  QStringLiteral("dora (1187): 8 x 8, rated (yours)"), WaitMs);
        QVERIFY(window_->cmdWithdrawChallenge->isEnabled());
        QVERIFY(!window_->cmdInvite->isEnabled());
        const QByteArray before = RecordsBytes(side_);
        std::unique_ptr<QProcess> bot = StartBot({QStringLiteral("--take"), QStringLiteral("dora")}, "app-bot-take.log");
        QTRY_COMPARE_WITH_TIMEOUT(side_.Status(), QStringLiteral("dora's Turn"), WaitMs);
        QCOMPARE(side_.State().GridSize, 8);
        QCOMPARE(side_.Name(1), QStringLiteral("bob"));
        QTRY_COMPARE_WITH_TIMEOUT(window_->lstChallenges->count(), 0, WaitMs);
        QVERIFY(PlayUntilOver(side_));
        // The host's Hall of Records counts one more game of dora and bob.
        QTRY_VERIFY_WITH_TIMEOUT(RecordsBytes(side_) != before, WaitMs);
        QCOMPARE(RecordsBytes(side_).size(), before.size());
        QVERIFY(Ended(*bot, WaitMs));
        QCOMPARE(bot->exitCode(), 0);
        QVERIFY(!LogLine("app-bot-take.log", QStringLiteral("took the challenge in ")).isEmpty());
        // Posted and withdrawn: gone again.
        QTRY_VERIFY_WITH_TIMEOUT(window_->cmdPostChallenge->isEnabled(), WaitMs);
        window_->cmdPostChallenge->click();
        QTRY_COMPARE_WITH_TIMEOUT(window_->lstChallenges->count(), 1, WaitMs);
        window_->cmdWithdrawChallenge->click();
        QTRY_COMPARE_WITH_TIMEOUT(window_->lstChallenges->count(), 0, WaitMs);
        QCOMPARE(window_->lblStatus->text(), QStringLiteral("Your challenge was withdrawn."));
    }

    // Two bots play on 12 x 12; the window watches the host's game from the
    // games list, and its board is the players' at the end.
    void aGameWatched()
    {
        std::unique_ptr<QProcess> alice = StartBotAs(QStringLiteral("alice"), QStringLiteral("h3"),
                                                     {QStringLiteral("--games"), QStringLiteral("1")}, "app-watch-alice.log");
        QTRY_VERIFY_WITH_TIMEOUT(!window_->lstPlayers->findItems(QStringLiteral("alice - free - 1000"), Qt::MatchExactly).isEmpty(),
                                 WaitMs);
        std::unique_ptr<QProcess> bob = StartBot({QStringLiteral("--invite"), QStringLiteral("alice@lobby.test/bot"),
                                                  QStringLiteral("--size"), QStringLiteral("12")},
                                                 "app-watch-bob.log");
        QTRY_VERIFY_WITH_TIMEOUT(ItemText(window_->lstGames, 0).startsWith(QStringLiteral("bob ")), WaitMs);
        QVERIFY(ItemText(window_->lstGames, 0).endsWith(QStringLiteral(" alice, 12 x 12")));
        window_->lstGames->setCurrentRow(0);
        window_->cmdWatch->click();
        LobbyTabs& tabs = *side_.A->Online->Tabs;
        QVERIFY(tabs.WatchWindow && tabs.WatchWindow->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(tabs.Watcher.Game().Full(), 60000);
        QCOMPARE(tabs.WatchWindow->lblStatus->text(), QStringLiteral("The game is over."));
        QVERIFY(Ended(*bob, WaitMs));
        QCOMPARE(QString::fromStdString(LineListText(tabs.Watcher.Game().Lines())),
                 LogLine("app-watch-bob.log", QStringLiteral("tessary-bot: board: ")));
        const std::array<int, 2> scores = tabs.Watcher.Game().Scores();
        QVERIFY(tabs.WatchWindow->lblPlayers->text() == QStringLiteral("bob %1 - %2 alice").arg(scores[0]).arg(scores[1]));
        QVERIFY(Ended(*alice, WaitMs));
        tabs.WatchWindow->close();
        QVERIFY(!tabs.Watcher.IsWatching());
    }

    void theServerKilledMidGameRecordsNothing()
    {
        side_.Sys.Boxes.clear();
        std::unique_ptr<QProcess> bot = StartBot({QStringLiteral("--games"), QStringLiteral("1")}, "app-bot3.log");
        QTRY_VERIFY_WITH_TIMEOUT(!window_->lstPlayers->findItems(QStringLiteral("bob - free - 1000"), Qt::MatchExactly).isEmpty(),
                                 WaitMs);
        window_->tbInvite->setText(QStringLiteral("bob@lobby.test"));
        window_->cboSize->setCurrentIndex(3);
        const qint64 before = RecordsSize(side_);
        window_->cmdInvite->click();
        for (int i = 0; i < 10; ++i) {
            QTRY_VERIFY_WITH_TIMEOUT(side_.FieldEnabled(), WaitMs);
            const std::optional<LineRef> line = FirstFreeLine(side_.State());
            side_.PressLine(line->Horizontal, line->C, line->R);
        }
        QFile pidFile(Env("TESSARY_ONLINE_DIR") + QStringLiteral("/srv/pid"));
        QVERIFY(pidFile.open(QIODevice::ReadOnly));
        QVERIFY(::kill(pidFile.readAll().trimmed().toInt(), SIGKILL) == 0);
        QTRY_COMPARE_WITH_TIMEOUT(side_.Status(), QStringLiteral("Disconnected."), 15000);
        QVERIFY(window_->lblStatus->text().startsWith(QStringLiteral("The connection to the server was lost")));
        QCOMPARE(RecordsSize(side_), before);
        QVERIFY(!GameOverShown(side_));
        QVERIFY(Ended(*bot, 15000));
    }
};

QTEST_MAIN(TestOnlineApp)
#include "test_online_app.moc"
