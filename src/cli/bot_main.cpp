// tessary-bot: a computer player in an online lobby. It signs in to an
// XMPP server (found from its address), finds the lobby by the server's
// service discovery unless one is named, joins it, accepts every invitation (or invites
// one address) and plays each game at the chosen level, one at a time,
// logging every result on standard error. No window: QtCore, libstrophe
// and the pure core.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <deque>
#include <memory>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTimer>

#include "ai/ladder.h"
#include "cli/online_player.h"
#include "net/lobby_text.h"
#include "net/onlinechannel.h"
#include "net/onlinelobby.h"
#include "net/watching.h"
#include "net/xmppuri_text.h"
#include "net/xmppclient.h"

using namespace tessary;

namespace {
// Between two texts to the peer: a receiver ends a game that brings more
// than 50 a second, and two computers answer each other at once.
constexpr int SendGapMs = 25;

// --log-times: each line starts with the wall clock in milliseconds, so
// that the logs of several bots line up.
bool LogTimes = false;

// A line is flushed as soon as it is written, so a log sent to a file or a pipe shows what the bot
// has done up to that moment.
void Log(const QString& text)
{
    if (LogTimes)
        std::fprintf(stderr, "%lld ", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
    std::fprintf(stderr, "tessary-bot: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

// The address without its resource names the account rather than one connection of it. Letter case
// is not folded here, so the comparison with the invited address ignores case itself.
QString Bare(const QString& address)
{
    return QString::fromStdString(std::string(BareAddress(address.toStdString())));
}

// Everything here runs from signals and timers on the Qt event loop. A session begins in
// OnPeerConnected, which makes player_, and ends in EndSession, which destroys it, so a null
// player_ means that no game session is open. Texts from the player go to outbox_ and leave it one
// at a time through SendNext. The end of a session leads to a next invitation or challenge, to
// waiting, or to Quit.
class Bot : public QObject {
public:
    // main fills these from the command line and checks the numbers before a Bot is made. The bot
    // works on its own copy and may change it: OnPresence puts a contact's full address into
    // Invite.
    struct Options {
        XmppSettings Account;
        QString Room;      // empty: found on the server
        bool NoLobby = false;
        QString Level = QStringLiteral("standard");
        QString Invite;
        int Size = 6;
        int Games = 0;  // 0: no end
        bool Challenge = false;  // post an open challenge in the room
        bool Rated = false;
        QString Take;            // take the challenge of this nick ("any": anyone's)
        QString Watch;           // watch the game this nick hosts ("any": any game)
        bool NoWatchers = false;
        QString AddContact;
        bool AcceptContacts = false;
        bool WhenOnline = false;  // invite only once the contact is online in Tessary
    };

    // The constructor wires the signals but starts nothing on the network; that waits for Start.
    explicit Bot(const Options& options)
        : options_(options)
        , channel_(client_)
        , lobby_(client_)
        , watchHost_(client_, channel_)
        , watcher_(client_)
        , engine_(
              [start = std::chrono::steady_clock::now()] {
                  // The engine gets its time as milliseconds since this constructor ran. The
                  // steady clock keeps a change of the system's time from stretching or cutting
                  // its thinking.
                  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
              },
              350, 20, 1)
    {
        // The name in the lobby and in the games comes from the account's local part: "table:one"
        // becomes "table_one", cut to 20 characters.
        QString name = QString::fromStdString(std::string(LocalPart(options.Account.Address.toStdString())));
        name.replace(u':', u'_');
        name_ = name.left(20);
        // One firing sends one text, and SendNext starts the timer again while more are waiting,
        // so an idle bot has no timer running.
        sendTimer_.setSingleShot(true);
        connect(&sendTimer_, &QTimer::timeout, this, [this] { SendNext(); });
        connect(&client_, &XmppClient::SignedIn, this, [this] { OnSignedIn(); });
        connect(&client_, &XmppClient::SignInFailed, this, [this](const QString& reason) {
            Log(QStringLiteral("could not sign in: %1").arg(reason));
            Quit(2);
        });
        connect(&client_, &XmppClient::ConnectionLost, this, [this](const QString& reason) {
            Log(QStringLiteral("the connection to the server was lost: %1").arg(reason));
            Quit(3);
        });
        // The chosen room is kept apart from room_, which stays empty until we are in. OnPresence
        // goes by the first and can read the occupants' presences while we are still entering;
        // Announce goes by the second.
        connect(&lobby_, &OnlineLobby::RoomChosen, this, [this](const QString& room) { roomChosen_ = room; });
        // room_ has to be set before Announce, which sends nothing to the room while it is empty.
        connect(&lobby_, &OnlineLobby::Entered, this, [this](const QString& room) {
            room_ = room;
            Announce();
            if (options_.Challenge)
                PostChallenge();
            Log(QStringLiteral("in the lobby %1").arg(room));
        });
        // Without a lobby the bot can still be invited by its address.
        connect(&lobby_, &OnlineLobby::Refused, this,
                [](const QString& reason) { Log(QStringLiteral("not in a lobby: %1").arg(reason)); });
        // Neither the sender nor the size is looked at. Accepting starts no game by itself: the
        // player is made when PeerConnected follows.
        connect(&channel_, &OnlineChannel::InvitationReceived, this, [this](const QString& from, int size) {
            Log(QStringLiteral("invited by %1 to %2 x %2").arg(from).arg(size));
            channel_.Accept();
        });
        // A failed invitation ends the program, even when --games asks for more, whereas a
        // withdrawn one is just logged and the bot goes on waiting.
        connect(&channel_, &OnlineChannel::InvitationFailed, this, [this](const QString& reason) {
            Log(reason);
            Quit(4);
        });
        connect(&channel_, &OnlineChannel::InvitationWithdrawn, this, [](const QString& reason) { Log(reason); });
        connect(&channel_, &OnlineChannel::PeerConnected, this, [this](bool asHost) { OnPeerConnected(asHost); });
        connect(&channel_, &OnlineChannel::MessageArrived, this,
                [this](const QByteArray& text) { OnMessage(text.toStdString()); });
        connect(&channel_, &OnlineChannel::PeerClosed, this, [this](const QString& reason) { OnPeerClosed(reason); });
        connect(&client_, &XmppClient::PresenceArrived, this, [this](const XmppPresence& p) { OnPresence(p); });
        connect(&client_, &XmppClient::ContactRequested, this, [this](const QString& from) {
            // One we asked ourselves asks back: a friendship we began.
            const RosterContact known = contacts_.value(from.toLower());
            // In a roster "to" means that we see the contact's presence and "both" that each side
            // sees the other's. With either, or with our own request still pending, the request
            // completes what we began and is accepted without --accept-contacts.
            const bool ours = known.Asked || known.Subscription == QLatin1String("to")
                || known.Subscription == QLatin1String("both");
            if (options_.AcceptContacts || ours) {
                client_.AnswerContactRequest(from, true);
                Log(QStringLiteral("contact request from %1: accepted").arg(from));
            } else {
                // The request is left pending rather than refused, so the account's owner can
                // still decide on it.
                Log(QStringLiteral("contact request from %1: not answered").arg(from));
            }
        });
        // The address is lowered for the key just as in the lookup for a contact request, so both
        // spellings meet the same entry.
        connect(&client_, &XmppClient::RosterChanged, this, [this](const RosterContact& c) {
            contacts_.insert(c.Address.toLower(), c);
            Log(QStringLiteral("contact %1: %2%3").arg(c.Address, c.Subscription,
                                                      c.Asked ? QStringLiteral(", asked") : QString()));
        });
        // The room presence carries what WatchHost says of the game, so a change there has to be
        // announced again for the lobby to see it.
        connect(&watchHost_, &WatchHost::InfoChanged, this, [this] { Announce(); });
        connect(&watchHost_, &WatchHost::WatchersChanged, this,
                [this] { Log(QStringLiteral("watchers: %1").arg(watchHost_.WatcherCount())); });
        connect(&watcher_, &WatchClient::BoardChanged, this, [this] { OnWatchedBoard(); });
        // An end that comes before the board was full gives exit status 5. After a full board it
        // counts as success.
        connect(&watcher_, &WatchClient::WatchEnded, this, [this](const QString& reason) {
            Log(QStringLiteral("watching ended: %1").arg(reason));
            Quit(watchedToEnd_ ? 0 : 5);
        });
        watchHost_.SetAllowWatchers(!options_.NoWatchers);
        // Challenges are taken and games watched by the lobby's occupants.
        const auto occupant = [this](const QString& from) { return lobbyModel_.ByAddress(from.toStdString()) != nullptr; };
        // Both checks read lobbyModel_, which OnPresence fills from the chosen room. Without a
        // lobby the model stays empty, so nobody passes as a taker or a watcher.
        channel_.TakerAllowed = occupant;
        watchHost_.WatcherAllowed = occupant;
    }

    // This must run inside the event loop: Quit relies on QCoreApplication::exit, which does
    // nothing before exec has started.
    void Start()
    {
        // The level is chosen before signing in, so a misspelt name ends the bot with status 1 and
        // no connection made.
        if (!SelectLevel(engine_, options_.Level.toStdString())) {
            Log(QStringLiteral("there is no level named %1").arg(options_.Level));
            Quit(1);
            return;
        }
        Log(QStringLiteral("signing in as %1").arg(options_.Account.Address));
        client_.SignIn(options_.Account);
    }

private:
    // The lobby shows the bot's level's rating beside its name.
    int LevelRating() const
    {
        const std::optional<ComputerLevel> level = LevelByKey(options_.Level.toStdString());
        return level ? InfoOf(*level).Rating : 0;
    }

    // Entering the lobby finishes later, with Entered. The Announce here therefore reaches the
    // contacts alone, and a second one follows once room_ is known.
    void OnSignedIn()
    {
        Log(QStringLiteral("signed in as %1").arg(client_.OwnAddress()));
        client_.RequestRoster();
        if (!options_.NoLobby)
            lobby_.Enter(options_.Room, name_, QStringLiteral("free"), LevelRating());
        Announce();
        if (!options_.AddContact.isEmpty()) {
            client_.AddContact(options_.AddContact);
            Log(QStringLiteral("asked %1 to be a contact").arg(options_.AddContact));
        }
        // With --when-online the first invitation is left to OnPresence, which sends it when the
        // contact appears in Tessary.
        if (!options_.Invite.isEmpty() && !options_.WhenOnline)
            InviteNext();
    }

    // Our presence: in the room with the open challenge or the game hosted,
    // and to every contact, so that they see us in Tessary.
    void Announce()
    {
        // Announce is also called at the end of a session and on news from the watch host, which
        // can come when the connection is already gone.
        if (!client_.IsSignedIn())
            return;
        PlayerAnnouncement a;
        // The state is read from player_, so callers create or reset the player first and announce
        // afterwards.
        a.State = player_ ? QStringLiteral("playing") : QStringLiteral("free");
        a.Rating = LevelRating();
        client_.SendPlayerPresence(QString(), a);
        if (room_.isEmpty())
            return;
        // These two are filled in after the presence to the contacts has gone out, so the
        // challenge and the hosted game are told to the room alone.
        a.Challenge = channel_.PostedChallenge();
        a.Game = watchHost_.Info();
        client_.SendPlayerPresence(room_ + u'/' + name_, a);
    }

    void PostChallenge()
    {
        QString reason;
        if (!channel_.PostChallenge(options_.Size, options_.Rated, reason)) {
            Log(reason);
            Quit(4);
            return;
        }
        Log(QStringLiteral("posted a challenge: %1 x %1, %2")
                .arg(options_.Size)
                .arg(options_.Rated ? QStringLiteral("rated") : QStringLiteral("not rated")));
        // The others learn of the challenge from our room presence, so posting it has to be
        // followed by an announcement.
        Announce();
    }

    // Presences of lobby occupants and of contacts arrive by the same signal. The sender's address
    // tells them apart: those from the chosen room update the lobby model and return, the rest are
    // taken as contacts.
    void OnPresence(const XmppPresence& p)
    {
        // The slash belongs to the prefix so that a room whose address merely begins with ours
        // does not match, and so that what follows it is exactly the nick.
        const QString prefix = roomChosen_ + u'/';
        // With no room chosen the prefix would be a bare slash, hence the separate test for an
        // empty room.
        if (!roomChosen_.isEmpty() && p.From.startsWith(prefix)) {
            LobbyPlayer player;
            player.Nick = p.From.mid(prefix.size()).toStdString();
            player.Address = p.RealAddress.toStdString();
            player.State = p.State.toStdString();
            player.Rating = p.Rating;
            player.Challenge = p.Challenge;
            player.Game = p.Game;
            // The model is brought up to date before anything acts on it, since ActOnLobby is
            // handed the model's entry and not this local copy.
            lobbyModel_.Update(player, p.Available);
            // Our own presence comes back from the room too. Skipping it keeps a bot with --take
            // any or --watch any from choosing itself.
            if (p.Available && QString::fromStdString(player.Nick) != name_)
                ActOnLobby(lobbyModel_.Find(player.Nick));
            return;
        }
        const QString bare = Bare(p.From);
        if (p.From == client_.OwnAddress())
            return;
        if (p.Available && p.InTessary) {
            // A contact repeats its presence whenever its state changes; the log line appears just
            // when it was not known to be online.
            if (!onlineContacts_.contains(bare))
                Log(QStringLiteral("%1 is online in Tessary").arg(p.From));
            onlineContacts_.insert(bare, p.From);
            // The invitation goes out once, and not while the channel is busy. If it is busy now,
            // a later presence of the contact gets another chance.
            if (options_.WhenOnline && !invitedOnline_ && bare.compare(options_.Invite, Qt::CaseInsensitive) == 0
                && channel_.CurrentPhase() == OnlineChannel::Phase::Idle) {
                invitedOnline_ = true;
                // From here on the invitations, those after a finished game included, go to the
                // very connection that runs Tessary and not to the bare account.
                options_.Invite = p.From;
                InviteNext();
            }
        } else if (!p.Available && onlineContacts_.value(bare) == p.From) {
            // A contact may be online from two places. One of them going offline removes the entry
            // if it is the stored one; otherwise the contact still counts as online.
            onlineContacts_.remove(bare);
        }
    }

    // A challenge to take or a game to watch, as asked.
    void ActOnLobby(const LobbyPlayer* player)
    {
        // The model may have no entry under that nick.
        if (!player)
            return;
        const QString nick = QString::fromStdString(player->Nick);
        const QString address = QString::fromStdString(player->Address);
        // This is tried again at each presence of another occupant, so a challenge passed over
        // during a game can be taken later, when a new presence shows it and no session is open.
        if (!options_.Take.isEmpty() && player->Challenge && channel_.CurrentPhase() == OnlineChannel::Phase::Idle
            && !player_ && (options_.Take == QLatin1String("any") || options_.Take == nick)) {
            QString reason;
            if (channel_.TakeChallenge(address, *player->Challenge, reason)) {
                takeSentMs_ = QDateTime::currentMSecsSinceEpoch();
                Log(QStringLiteral("taking the challenge of %1: %2 x %2").arg(nick).arg(player->Challenge->GridSize));
            } else {
                Log(reason);
            }
        }
        // One game is watched at a time, and none after a board was seen to its end, because the
        // bot is then leaving.
        if (!options_.Watch.isEmpty() && player->Game && player->Game->Watchable && !watcher_.IsWatching()
            && !watchedToEnd_ && (options_.Watch == QLatin1String("any") || options_.Watch == nick)) {
            QString reason;
            if (watcher_.Watch(address, QString::fromStdString(player->Game->Id), reason))
                Log(QStringLiteral("asked to watch the game of %1").arg(nick));
            else
                Log(reason);
        }
    }

    void OnWatchedBoard()
    {
        const WatchedGame& game = watcher_.Game();
        const int lines = static_cast<int>(game.Lines().size());
        if (!watchStarted_) {
            watchStarted_ = true;
            Log(QStringLiteral("watching %1 vs %2 from line %3")
                    .arg(QString::fromStdString(game.Names()[0]), QString::fromStdString(game.Names()[1]))
                    .arg(lines + 1));
        } else if (LogTimes) {
            Log(QStringLiteral("watched line %1").arg(lines));
        }
        if (game.Full() && !watchedToEnd_) {
            // The flag is set before Stop, so that a WatchEnded coming out of Stop also means exit
            // status 0 and not 5.
            watchedToEnd_ = true;
            Log(QStringLiteral("watched board: %1").arg(QString::fromStdString(LineListText(game.Lines()))));
            Log(QStringLiteral("watched score: %1").arg(QString::fromStdString(ScoreText(game.Scores()))));
            watcher_.Stop();
            Quit(0);
        }
    }

    void InviteNext()
    {
        // EndSession puts this call off to the event loop, so Quit may have come in between.
        if (quitting_)
            return;
        QString reason;
        if (!channel_.Invite(options_.Invite, options_.Size, reason)) {
            Log(reason);
            Quit(4);
            return;
        }
        Log(QStringLiteral("invited %1 to %2 x %2").arg(options_.Invite).arg(options_.Size));
    }

    void OnPeerConnected(bool asHost)
    {
        // The host decides how many games a session has: with --games 5 and 2 played it offers 3,
        // and without --games it offers 1. EndSession quits once the number is reached, so the
        // difference stays above zero. A joiner gets 1 << 30, in effect no limit, and OnMessage
        // checks its own count.
        const int games = asHost ? (options_.Games > 0 ? options_.Games - played_ : 1) : 1 << 30;
        player_ = std::make_unique<OnlinePlayer>(engine_, name_.toStdString(), asHost,
                                                 asHost ? options_.Size : 0, games);
        // Both callbacks are set before the player is started below, so that the watchers miss
        // neither the beginning of the board nor a line.
        player_->BoardBegun = [this](int size) {
            watchHost_.BeginGame(size, {player_->Name(0), player_->Name(1)}, 0);
        };
        player_->LineDrawn = [this](const LineRef& line) {
            watchHost_.LineDrawn(line);
            if (LogTimes)
                Log(QStringLiteral("drew line %1").arg(player_->Lines().size()));
        };
        // Zero means that no challenge of ours is waiting for an answer. It is cleared after the
        // log line so that the next session does not report the same time.
        if (takeSentMs_ > 0) {
            Log(QStringLiteral("took the challenge in %1 ms").arg(QDateTime::currentMSecsSinceEpoch() - takeSentMs_));
            takeSentMs_ = 0;
        }
        Log(QStringLiteral("playing with %1 as the %2").arg(channel_.PeerAddress(),
                                                           asHost ? QStringLiteral("host") : QStringLiteral("joiner")));
        Announce();
        Queue(player_->Start());
    }

    void OnMessage(const std::string& text)
    {
        // A text that arrives after the session has ended has no player to go to and is dropped.
        if (!player_)
            return;
        // The player keeps the results of the whole session. With 1 before the text and 2 after
        // it, just the one at index 1 is new and gets logged.
        const std::size_t before = player_->Results().size();
        Queue(player_->Handle(text));
        for (const std::string& note : player_->TakeNotes())
            Log(QString::fromStdString(note));
        // This loop has to come before the check below, because LogResult raises played_, which
        // decides whether all games are played.
        for (std::size_t i = before; i < player_->Results().size(); ++i)
            LogResult(player_->Results()[i]);
        // The host after its last game; a joiner once it has played as many
        // games as it was asked to.
        const bool allPlayed = options_.Games > 0 && played_ >= options_.Games;
        // Leaving is noted here and not done at once, since the answer just queued, perhaps the
        // last move, must still reach the peer.
        if (!player_->GameRunning() && ((channel_.IsHost() && player_->Done()) || allPlayed))
            leaveAfterSending_ = true;
        // With texts still waiting, SendNext leaves after the last of them. LeaveGame destroys
        // player_, so nothing after this call may use it.
        if (leaveAfterSending_ && outbox_.empty())
            LeaveGame();
    }

    void LogResult(const OnlinePlayer::Result& r)
    {
        // The count runs across sessions and peers, so --games limits the games of the whole run.
        ++played_;
        Log(QStringLiteral("game %1 over: %2 %3, %4 %5: %6 wins")
                .arg(played_)
                .arg(QString::fromStdString(r.Names[0]))
                .arg(r.Scores[0])
                .arg(QString::fromStdString(r.Names[1]))
                .arg(r.Scores[1])
                .arg(QString::fromStdString(r.Names[r.Winner])));
        // The lines are written in the same form as a watcher's "watched board", so the two logs
        // can be compared directly.
        Log(QStringLiteral("board: %1").arg(QString::fromStdString(LineListText(player_->Lines()))));
    }

    void OnPeerClosed(const QString& reason)
    {
        // This is read before EndSession, which destroys the player.
        const bool midGame = player_ && player_->GameRunning();
        Log(midGame ? QStringLiteral("the game ended unfinished: %1 Nothing was recorded.").arg(reason) : reason);
        EndSession();
    }

    void LeaveGame()
    {
        // The flag is cleared here, or the next session would be left as soon as its outbox ran
        // empty.
        leaveAfterSending_ = false;
        channel_.Leave();
        Log(QStringLiteral("left the game"));
        EndSession();
    }

    // Both ways out of a session, the peer closing and our own leaving, meet here.
    void EndSession()
    {
        player_.reset();
        // Texts not yet sent were meant for the old peer and must not go to the next one.
        outbox_.clear();
        if (options_.Games > 0 && played_ >= options_.Games) {
            Quit(0);
            return;
        }
        Announce();
        // This can run inside a signal of the channel. Going through the event loop lets the
        // channel finish with the old peer before it is asked for a new one.
        if (!options_.Invite.isEmpty())
            QTimer::singleShot(0, this, [this] { InviteNext(); });
        if (options_.Challenge)
            QTimer::singleShot(0, this, [this] { PostChallenge(); });
    }

    void Queue(const std::vector<std::string>& texts)
    {
        for (const std::string& text : texts)
            outbox_.push_back(QByteArray::fromStdString(text));
        // A running timer is left alone, as starting it again would put off the texts already
        // waiting. Three texts queued on an idle bot leave after about 25, 50 and 75 ms, at most
        // 40 a second.
        if (!sendTimer_.isActive())
            sendTimer_.start(SendGapMs);
    }

    void SendNext()
    {
        // The timer may still fire after EndSession has emptied the queue.
        if (outbox_.empty())
            return;
        channel_.Send(outbox_.front());
        outbox_.pop_front();
        if (!outbox_.empty())
            sendTimer_.start(SendGapMs);
        else if (leaveAfterSending_)
            LeaveGame();
    }

    // The first reason to end is the one told: what was still due after it
    // (a next invitation after the peer left, then the server went) must
    // not change the exit status.
    void Quit(int code)
    {
        if (quitting_)
            return;
        // Set before SignOut, so that a lost connection reported because of it is ignored. The
        // statuses are 0 for done, 1 for bad options, 2 for a failed sign-in, 3 for a lost
        // connection, 4 for a failed invitation or challenge, and 5 for watching cut short.
        quitting_ = true;
        exitCode_ = code;
        client_.SignOut();
        // This asks the event loop to end but returns here first, so the caller's remaining lines
        // still run.
        QCoreApplication::exit(code);
    }

    Options options_;
    // Declared before the channel, the lobby and the watch objects, which are constructed with it:
    // members are built in this order and destroyed in reverse.
    XmppClient client_;
    OnlineChannel channel_;
    OnlineLobby lobby_;
    QString room_;  // the lobby entered
    WatchHost watchHost_;
    WatchClient watcher_;
    LobbyModel lobbyModel_;
    QString roomChosen_;  // the lobby asked to let us in: its occupants' presences come from it
    QHash<QString, QString> onlineContacts_;  // bare address: the full one in Tessary
    QHash<QString, RosterContact> contacts_;  // the roster, by bare address in lower case
    bool invitedOnline_ = false;
    bool watchStarted_ = false;
    bool watchedToEnd_ = false;
    // In milliseconds of the wall clock; 0 when no challenge is being taken.
    qint64 takeSentMs_ = 0;
    EngineSession engine_;
    QString name_;
    std::unique_ptr<OnlinePlayer> player_;
    std::deque<QByteArray> outbox_;
    QTimer sendTimer_;
    // Set once the last game is over; the game is left when outbox_ is empty.
    bool leaveAfterSending_ = false;
    int played_ = 0;
    int exitCode_ = 0;
    bool quitting_ = false;
};
}  // namespace

// The options are read and checked in full before the Bot exists, so a mistake on the command line
// ends with status 1 before anything touches the network.
int main(int argc, char** argv)
{
    // A peer or a server that closes first must never end the program:
    // a write into its closed socket then fails with EPIPE instead.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessary-bot"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A Tessary computer player in an online lobby."));
    parser.addHelpOption();
    const QCommandLineOption address(QStringLiteral("address"), QStringLiteral("The account, name@server."),
                                     QStringLiteral("ADDRESS"));
    const QCommandLineOption passwordFile(QStringLiteral("password-file"),
                                          QStringLiteral("A file whose first line is the password."),
                                          QStringLiteral("FILE"));
    const QCommandLineOption room(QStringLiteral("room"),
                                  QStringLiteral("The lobby to join (room@service or an xmpp: link) instead of the "
                                                 "one the server's discovery finds."),
                                  QStringLiteral("ROOM"));
    const QCommandLineOption noLobby(QStringLiteral("no-lobby"),
                                     QStringLiteral("Join no lobby: wait for invitations to the address."));
    const QCommandLineOption level(QStringLiteral("level"), QStringLiteral("The computer level (standard)."),
                                   QStringLiteral("NAME"), QStringLiteral("standard"));
    const QCommandLineOption invite(QStringLiteral("invite"), QStringLiteral("Invite this address instead of waiting."),
                                    QStringLiteral("ADDRESS"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("The board of an invitation: 6, 8, 10 or 12."),
                                  QStringLiteral("N"), QStringLiteral("6"));
    const QCommandLineOption games(QStringLiteral("games"), QStringLiteral("Leave after N games."),
                                   QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption caFile(QStringLiteral("ca-file"),
                                    QStringLiteral("Trust the certificates in FILE beside the system's."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption host(QStringLiteral("host"),
                                  QStringLiteral("Connect to HOST instead of the address's server."),
                                  QStringLiteral("HOST"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("The server's port."), QStringLiteral("PORT"),
                                  QStringLiteral("0"));
    const QCommandLineOption pingMs(QStringLiteral("ping-interval"),
                                    QStringLiteral("Milliseconds between pings to the server (5000)."),
                                    QStringLiteral("MS"), QStringLiteral("5000"));
    const QCommandLineOption pingTimeoutMs(QStringLiteral("ping-timeout"),
                                           QStringLiteral("Milliseconds a ping may go unanswered (8000)."),
                                           QStringLiteral("MS"), QStringLiteral("8000"));
    const QCommandLineOption challenge(QStringLiteral("challenge"),
                                       QStringLiteral("Post an open challenge of --size in the room."));
    const QCommandLineOption rated(QStringLiteral("rated"), QStringLiteral("The challenge is rated."));
    const QCommandLineOption take(QStringLiteral("take"),
                                  QStringLiteral("Take the challenge of NICK in the room (any: the first seen)."),
                                  QStringLiteral("NICK"));
    const QCommandLineOption watch(QStringLiteral("watch"),
                                   QStringLiteral("Watch the game NICK hosts (any: the first seen), then leave."),
                                   QStringLiteral("NICK"));
    const QCommandLineOption noWatchers(QStringLiteral("no-watchers"), QStringLiteral("Let nobody watch our games."));
    const QCommandLineOption addContact(QStringLiteral("add-contact"),
                                        QStringLiteral("Ask ADDRESS to be a contact."), QStringLiteral("ADDRESS"));
    const QCommandLineOption acceptContacts(QStringLiteral("accept-contacts"),
                                            QStringLiteral("Accept every contact request."));
    const QCommandLineOption whenOnline(QStringLiteral("when-online"),
                                        QStringLiteral("Invite the --invite contact once it is online in Tessary."));
    const QCommandLineOption logTimes(QStringLiteral("log-times"),
                                      QStringLiteral("Start each log line with the time in milliseconds, and log "
                                                     "every line drawn or watched."));
    parser.addOptions({address, passwordFile, room, noLobby, level, invite, size, games, caFile, host, port, pingMs, pingTimeoutMs,
                       challenge, rated, take, watch, noWatchers, addContact, acceptContacts, whenOnline, logTimes});
    // For --help or an unknown option this prints its text and ends the program itself.
    parser.process(app);

    Bot::Options options;
    options.Account.Address = parser.value(address);
    options.Account.CaFile = parser.value(caFile);
    options.Account.Host = parser.value(host);
    options.Account.Resource = QStringLiteral("bot");
    options.NoLobby = parser.isSet(noLobby);
    if (parser.isSet(room)) {
        // Both a plain room address and an xmpp: link are reduced to the room here, and an empty
        // room means that the text could not be read.
        const LobbyAddress lobby = ReadLobbyAddress(parser.value(room).toStdString());
        if (lobby.Room.empty()) {
            Log(QStringLiteral("--room: %1").arg(QString::fromStdString(lobby.Error)));
            return 1;
        }
        options.Room = QString::fromStdString(lobby.Room);
    }
    options.Level = parser.value(level);
    options.Invite = parser.value(invite);
    options.Challenge = parser.isSet(challenge);
    options.Rated = parser.isSet(rated);
    options.Take = parser.value(take);
    options.Watch = parser.value(watch);
    options.NoWatchers = parser.isSet(noWatchers);
    options.AddContact = parser.value(addContact);
    options.AcceptContacts = parser.isSet(acceptContacts);
    options.WhenOnline = parser.isSet(whenOnline);
    LogTimes = parser.isSet(logTimes);
    bool ok = true;
    // A bad number clears ok but does not stop the reading, so one run reports all the numbers
    // that are wrong. The value returned then is of no use, and main ends before using it.
    const auto number = [&](const QCommandLineOption& option, int low, int high) {
        bool good = false;
        const int value = parser.value(option).toInt(&good);
        if (!good || value < low || value > high) {
            Log(QStringLiteral("--%1 must be a whole number from %2 to %3").arg(option.names().first()).arg(low).arg(high));
            ok = false;
        }
        return value;
    };
    // The range alone lets 7, 9 and 11 through; ReadInviteSize below turns them away.
    options.Size = number(size, 6, 12);
    options.Games = number(games, 0, 1000000);
    // An inviter or a taker without --games plays one game.
    if (options.Games == 0 && (parser.isSet(invite) || parser.isSet(take)) && !parser.isSet(games))
        options.Games = 1;
    // The upper limit of 65535 is what fits in 16 bits, so an accepted port loses nothing in the
    // cast. The default of 0 means that no port was named.
    options.Account.Port = static_cast<quint16>(number(port, 0, 65535));
    options.Account.PingIntervalMs = number(pingMs, 100, 600000);
    options.Account.PingTimeoutMs = number(pingTimeoutMs, 100, 600000);
    if (!ok)
        return 1;
    if (!ReadInviteSize(std::to_string(options.Size))) {
        Log(QStringLiteral("--size must be 6, 8, 10 or 12"));
        return 1;
    }
    if (options.Account.Address.isEmpty() || !parser.isSet(passwordFile)) {
        Log(QStringLiteral("--address and --password-file are needed"));
        return 1;
    }
    QFile file(parser.value(passwordFile));
    if (!file.open(QIODevice::ReadOnly)) {
        Log(QStringLiteral("cannot read the password file %1").arg(file.fileName()));
        return 1;
    }
    // readLine keeps the line's ending, so both characters are removed to accept files with either
    // kind of line end. Spaces are kept as part of the password.
    options.Account.Password = QString::fromUtf8(file.readLine()).remove(u'\n').remove(u'\r');
    if (options.Account.Password.isEmpty()) {
        Log(QStringLiteral("the password file is empty"));
        return 1;
    }

    // Made after the application object, which its timers need, and destroyed before it on return.
    Bot bot(options);
    // The start is queued so that it runs once exec is going; a failure in Start can then end the
    // loop with its status.
    QTimer::singleShot(0, &bot, [&bot] { bot.Start(); });
    return app.exec();
}
