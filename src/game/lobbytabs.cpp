/*
 * Runs the lobby's challenges, watched games and friends, and turns session events into the lists
 * the window shows. OnPresence sends a presence from the room to the lobby model and one from a
 * contact to the InTessary map, then refills the matching list. Clicks go the other way: they read
 * the selected row's key, look up the player or contact behind it and ask the channel or the
 * client to act. AnnounceInLobby tells the others what this side offers or plays.
 * ConnectOnlineLobby comes first, since it creates the LobbyTabs that the handlers reach through
 * App.
 */
#include "game/lobbytabs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "engine/gamestate.h"
#include "game/app.h"
#include "game/moves.h"
#include "game/online.h"
#include "game/settings.h"
#include "net/onlinechannel.h"
#include "ui/frmonline.h"
#include "ui/frmwatch.h"

namespace tessary {

namespace {
// Bounds the queue of unanswered friend requests: while 50 wait, a further one is passed over
// without an answer.
constexpr int MaxContactRequests = 50;
const QString AllowWatchersKey = QStringLiteral("Online/AllowWatchers");

// Needs both Online and its Tabs to exist, so it is for code that runs after ConnectOnlineLobby.
// OnlineLineDrawn, OnlineBoardStarted and StopWatching test both pointers themselves instead.
LobbyTabs& LobbyOf(App& app)
{
    return *app.Online->Tabs;
}

// Makes the key that Contacts and InTessary share. Lower case lets two spellings of one address
// meet in the same entry.
QString BareLower(const QString& address)
{
    return QString::fromStdString(std::string(BareAddress(address.toStdString()))).toLower();
}

void Status(App& app, const QString& text)
{
    app.Online->Window->lblStatus->setText(text);
}

// Gives the key stored with the current row, not the text shown; it is empty when no row is
// chosen.
QString Selected(const QListWidget* list)
{
    return list->currentItem() ? list->currentItem()->data(Qt::UserRole).toString() : QString();
}

// Refills a list with (text, key) rows, keeping the selection by key.
void FillList(QListWidget* list, const QList<QPair<QString, QString>>& rows)
{
    // Read before clear(), which deletes the items and the selection with them. A key that is not
    // among the new rows is not selected again.
    const QString selected = Selected(list);
    list->clear();
    for (const auto& [text, key] : rows) {
        auto* item = new QListWidgetItem(text, list);
        item->setData(Qt::UserRole, key);
        if (key == selected)
            list->setCurrentItem(item);
    }
}

// Works out every button afresh from the channel's phase and the selected rows, so it has to be
// called after either changes. Watching and removing a friend depend on the selection alone and
// stay possible during a game.
void UpdateLobbyButtons(App& app)
{
    frmOnline& w = *app.Online->Window;
    const OnlineChannel::Phase phase = app.Online->Channel.CurrentPhase();
    const bool idle = phase == OnlineChannel::Phase::Idle;
    // A posted challenge or a take under way is one game asked for already.
    w.cmdInvite->setEnabled(idle);
    w.cmdPostChallenge->setEnabled(idle);
    w.cmdWithdrawChallenge->setEnabled(phase == OnlineChannel::Phase::Posted);
    w.cmdTakeChallenge->setEnabled(idle && w.lstChallenges->currentItem());
    w.cmdWatch->setEnabled(w.lstGames->currentItem() != nullptr);
    w.cmdInviteFriend->setEnabled(idle && w.lstFriends->currentItem());
    w.cmdRemoveFriend->setEnabled(w.lstFriends->currentItem() != nullptr);
}

void RefreshLobbyLists(App& app)
{
    LobbyTabs& lobby = LobbyOf(app);
    frmOnline& w = *app.Online->Window;
    const QString own = app.Online->Nick;
    QList<QPair<QString, QString>> rows;
    for (const LobbyModel::OpenChallenge& c : lobby.Model.Challenges()) {
        const QString nick = QString::fromStdString(c.Poster->Nick);
        if (app.Online->Channel.IsBlocked(QString::fromStdString(c.Poster->Address)))
            continue;
        QString row = QString::fromStdString(ChallengeRowText(c.Poster->Nick, c.Poster->Rating, c.Challenge));
        if (nick == own)
            row += QStringLiteral(" (yours)");
        // The nick is the row's key. TakeChallenge finds the poster in the model by it, so the
        // size and rating choice come from there and not from the row's text.
        rows.append({row, nick});
    }
    FillList(w.lstChallenges, rows);
    rows.clear();
    for (const LobbyModel::RunningGame& g : lobby.Model.Games())
        rows.append({QString::fromStdString(GameRowText(g.Game)), QString::fromStdString(g.Host->Nick)});
    FillList(w.lstGames, rows);
    UpdateLobbyButtons(app);
}

void RefreshFriends(App& app)
{
    LobbyTabs& lobby = LobbyOf(app);
    QList<QPair<QString, QString>> rows;
    for (auto it = lobby.Contacts.begin(); it != lobby.Contacts.end(); ++it) {
        const RosterContact& c = it.value();
        QString state;
        // A contact known to be in Tessary is shown so whatever the subscription. Otherwise the
        // absence tells something just for "to" and "both", where this side receives the contact's
        // presence; with other values the contact has not yet agreed to show it.
        if (lobby.InTessary.contains(it.key()))
            state = QStringLiteral("in Tessary");
        else if (c.Subscription == QLatin1String("to") || c.Subscription == QLatin1String("both"))
            state = QStringLiteral("not in Tessary");
        else
            state = QStringLiteral("has not answered yet");
        QString row = c.Address;
        if (!c.Name.isEmpty())
            row += QStringLiteral(" (%1)").arg(c.Name);
        rows.append({row + QStringLiteral(" - ") + state, it.key()});
    }
    FillList(app.Online->Window->lstFriends, rows);
    UpdateLobbyButtons(app);
}

void ShowNextRequest(App& app)
{
    LobbyTabs& lobby = LobbyOf(app);
    frmOnline& w = *app.Online->Window;
    // The oldest request is the one shown; the next appears when AnswerRequest has taken it off
    // the queue. With none left the text is emptied and both buttons are hidden.
    const bool any = !lobby.Requests.isEmpty();
    w.lblFriendRequest->setText(any ? QStringLiteral("%1 asks to be your friend.").arg(lobby.Requests.front())
                                    : QString());
    w.cmdAcceptFriend->setVisible(any);
    w.cmdRefuseFriend->setVisible(any);
}

void OnPresence(App& app, const XmppPresence& p)
{
    OnlinePlay& online = *app.Online;
    LobbyTabs& lobby = LobbyOf(app);
    // An occupant's presence comes from the room's address, a slash and the nick. The slash keeps
    // out a room whose name merely begins with ours, and what follows it is the nick.
    const QString prefix = online.Room + u'/';
    if (!online.Room.isEmpty() && p.From.startsWith(prefix)) {
        LobbyPlayer player;
        player.Nick = p.From.mid(prefix.size()).toStdString();
        // The player's own address behind the room nick. Taking a challenge, asking to watch, the
        // block list and the occupant test all work with this one.
        player.Address = p.RealAddress.toStdString();
        player.State = p.State.toStdString();
        player.Rating = p.Rating;
        player.Challenge = p.Challenge;
        player.Game = p.Game;
        lobby.Model.Update(player, p.Available);
        RefreshLobbyLists(app);
        return;
    }
    // Our own session's presence is skipped, and so is one without a slash, which names no single
    // running client.
    if (p.From == online.Client.OwnAddress() || !p.From.contains(u'/'))
        return;
    const QString bare = BareLower(p.From);
    // Only contacts are listed; anyone else's presence says nothing here.
    if (!lobby.Contacts.contains(bare))
        return;
    // One full address is kept for each contact, the last that announced itself in Tessary. A
    // presence that is unavailable or not from Tessary removes the entry just when it comes from
    // that same address: with a friend's "desk" stored, a sign-off from their "phone" changes
    // nothing.
    if (p.Available && p.InTessary)
        lobby.InTessary.insert(bare, p.From);
    else if (lobby.InTessary.value(bare) == p.From)
        lobby.InTessary.remove(bare);
    RefreshFriends(app);
}

void PostChallenge(App& app)
{
    OnlinePlay& online = *app.Online;
    frmOnline& w = *online.Window;
    if (app.State.PeerConnected) {
        Status(app, QStringLiteral("Finish the network game first."));
        return;
    }
    static constexpr int Sizes[] = {6, 8, 10, 12};
    // The index follows the order of the sizes: 0 gives 6 and 3 gives 12. Qt reports -1 when
    // nothing is chosen, which the clamp turns into 0, so 6 is posted.
    const int size = Sizes[std::clamp(w.cboChallengeSize->currentIndex(), 0, 3)];
    QString reason;
    if (!online.Channel.PostChallenge(size, w.chkRated->isChecked(), reason)) {
        Status(app, reason);
        return;
    }
    // Announced after the channel has accepted the challenge, because AnnounceInLobby reads it
    // from the channel.
    AnnounceInLobby(app, false);
    Status(app, QStringLiteral("Your challenge is in the lobby: %1 x %1, %2. The first to take it plays you.")
                    .arg(size)
                    .arg(w.chkRated->isChecked() ? QStringLiteral("rated") : QStringLiteral("not rated")));
    UpdateLobbyButtons(app);
}

void WithdrawChallenge(App& app)
{
    // The channel drops the challenge before the announcement, which takes it from there; the
    // other way round the room would be told of it once more.
    app.Online->Channel.WithdrawChallenge();
    AnnounceInLobby(app, false);
    Status(app, QStringLiteral("Your challenge was withdrawn."));
    UpdateLobbyButtons(app);
}

void TakeChallenge(App& app)
{
    // A double click on the list arrives here without passing the button, so its enabled state
    // cannot be relied on and the choice is checked again.
    OnlinePlay& online = *app.Online;
    const QString nick = Selected(online.Window->lstChallenges);
    const LobbyPlayer* poster = LobbyOf(app).Model.Find(nick.toStdString());
    if (!poster || !poster->Challenge) {
        Status(app, QStringLiteral("Choose a challenge to take."));
        return;
    }
    if (nick == online.Nick) {
        Status(app, QStringLiteral("That challenge is your own."));
        return;
    }
    if (app.State.PeerConnected) {
        Status(app, QStringLiteral("Finish the network game first."));
        return;
    }
    QString reason;
    if (!online.Channel.TakeChallenge(QString::fromStdString(poster->Address), *poster->Challenge, reason)) {
        Status(app, reason);
        return;
    }
    Status(app, QStringLiteral("Taking the challenge of %1...").arg(nick));
    UpdateLobbyButtons(app);
}

void Watch(App& app)
{
    OnlinePlay& online = *app.Online;
    LobbyTabs& lobby = LobbyOf(app);
    const QString nick = Selected(online.Window->lstGames);
    const LobbyPlayer* host = lobby.Model.Find(nick.toStdString());
    if (!host || !host->Game) {
        Status(app, QStringLiteral("Choose a game to watch."));
        return;
    }
    if (!host->Game->Watchable) {
        Status(app, QStringLiteral("The players of that game do not allow watchers."));
        return;
    }
    QString reason;
    if (!lobby.Watcher.Watch(QString::fromStdString(host->Address), QString::fromStdString(host->Game->Id), reason)) {
        Status(app, reason);
        return;
    }
    // Made at the first watch that starts and kept for later ones, so a refused request opens no
    // window.
    if (!lobby.WatchWindow)
        lobby.WatchWindow = std::make_unique<frmWatch>(app);
    lobby.WatchWindow->setWindowTitle(QStringLiteral("Watching %1").arg(QString::fromStdString(GameRowText(*host->Game))));
    lobby.WatchWindow->lblStatus->setText(QStringLiteral("Asking %1 for the game...").arg(nick));
    lobby.WatchWindow->show();
    lobby.WatchWindow->raise();
}

void AddFriend(App& app)
{
    OnlinePlay& online = *app.Online;
    const QString address = online.Window->tbFriend->text().trimmed();
    if (!IsPlausibleBareAddress(address.toStdString())) {
        Status(app, QStringLiteral("The address must be name@server."));
        return;
    }
    // The list is not touched here: the contact appears when the roster change comes back as
    // RosterChanged.
    online.Client.AddContact(address);
    online.Window->tbFriend->clear();
    Status(app, QStringLiteral("%1 is asked to be your friend.").arg(address));
}

void InviteFriend(App& app)
{
    OnlinePlay& online = *app.Online;
    LobbyTabs& lobby = LobbyOf(app);
    const QString bare = Selected(online.Window->lstFriends);
    if (bare.isEmpty())
        return;
    // Straight to the friend's Tessary where it runs; else its server chooses.
    online.Window->tbInvite->setText(lobby.InTessary.value(bare, lobby.Contacts.value(bare).Address));
    // Sends the invitation through the window's own Invite button, the same way as a typed
    // address. Qt's click() does nothing on a disabled button, so then just the field is filled.
    online.Window->cmdInvite->click();
}

void RemoveFriend(App& app)
{
    OnlinePlay& online = *app.Online;
    const QString bare = Selected(online.Window->lstFriends);
    if (bare.isEmpty())
        return;
    // The client gets the address as the roster spells it, not the lower-case key. RosterRemoved
    // later takes the contact out of the maps.
    online.Client.RemoveContact(LobbyOf(app).Contacts.value(bare).Address);
    Status(app, QStringLiteral("%1 is no longer a friend.").arg(bare));
}

void AnswerRequest(App& app, bool accept)
{
    LobbyTabs& lobby = LobbyOf(app);
    if (lobby.Requests.isEmpty())
        return;
    // The first entry is the one ShowNextRequest put on the screen, so the answer goes to the
    // address the user has read.
    const QString bare = lobby.Requests.takeFirst();
    app.Online->Client.AnswerContactRequest(bare, accept);
    Status(app, accept ? QStringLiteral("%1 is your friend now.").arg(bare)
                       : QStringLiteral("%1's request was refused.").arg(bare));
    ShowNextRequest(app);
}

// Empties what was learned from one sign-in and redraws the lists from the empty state, so no
// player or friend of an earlier session stays on show. A watch under way is not stopped here;
// signing out does that separately.
void ForgetSession(App& app)
{
    LobbyTabs& lobby = LobbyOf(app);
    lobby.Model.Clear();
    lobby.Contacts.clear();
    lobby.InTessary.clear();
    lobby.Requests.clear();
    RefreshLobbyLists(app);
    RefreshFriends(app);
    ShowNextRequest(app);
}
}  // namespace

LobbyTabs::LobbyTabs(XmppClient& client, OnlineChannel& channel)
    : Host(client, channel)
    , Watcher(client)
{
}

// Defined here, where frmWatch is a complete type; the header just declares it, and unique_ptr
// could not delete it there.
LobbyTabs::~LobbyTabs() = default;

void AnnounceInLobby(App& app, bool playing)
{
    OnlinePlay& online = *app.Online;
    if (!online.Client.IsSignedIn())
        return;
    LobbyTabs& lobby = LobbyOf(app);
    PlayerAnnouncement a;
    a.State = playing ? QStringLiteral("playing") : QStringLiteral("free");
    a.Rating = online.AnnouncedRating;
    // Contacts get the state and the rating alone. The challenge and the game are filled in after
    // this send, so they go to the room's occupants and not to contacts.
    online.Client.SendPlayerPresence(QString(), a);
    // OnlineLobby enters the room; this only updates our presence there.
    if (online.Room.isEmpty() || !online.Lobby.IsInside())
        return;
    a.Challenge = online.Channel.PostedChallenge();
    a.Game = lobby.Host.Info();
    online.Client.SendPlayerPresence(online.Room + u'/' + online.Nick, a);
}

void OnlineLineDrawn(App& app, const LineRef& line, int drawer)
{
    if (!app.Online || !app.Online->Tabs || app.State.PlayMode != Internet)
        return;
    OnlinePlay& online = *app.Online;
    LobbyTabs& lobby = *online.Tabs;
    // Just the hosting side feeds the watchers; the guest draws the same lines on its board and
    // must not send them a second time.
    if (online.Channel.CurrentPhase() != OnlineChannel::Phase::Playing || !online.Channel.IsHost())
        return;
    if (!lobby.BoardBegun) {
        // Who drew the first line tells the watcher whose turn each was.
        lobby.Host.BeginGame(app.State.GridSize, {PlayerName(app, 0).toStdString(), PlayerName(app, 1).toStdString()},
                             drawer);
        lobby.BoardBegun = true;
    }
    lobby.Host.LineDrawn(line);
}

void OnlineBoardStarted(App& app)
{
    // The watchers hear nothing yet. The cleared flag makes OnlineLineDrawn call BeginGame at the
    // new board's first line.
    if (app.Online && app.Online->Tabs)
        app.Online->Tabs->BoardBegun = false;
}

void StopWatching(App& app)
{
    if (!app.Online || !app.Online->Tabs)
        return;
    LobbyTabs& lobby = *app.Online->Tabs;
    // When nothing is being watched, the window keeps its last text, such as the one that says the
    // game is over.
    if (lobby.Watcher.IsWatching()) {
        lobby.Watcher.Stop();
        if (lobby.WatchWindow)
            lobby.WatchWindow->lblStatus->setText(QStringLiteral("You stopped watching."));
    }
}

void ConnectOnlineLobby(App& app, frmOnline& w)
{
    OnlinePlay& online = *app.Online;
    // Created once and used again if the window is connected anew. The connections below have the
    // window as their context, so Qt drops them when it is destroyed, while Tabs stays with
    // Online.
    if (!online.Tabs)
        online.Tabs = std::make_unique<LobbyTabs>(online.Client, online.Channel);
    LobbyTabs& lobby = *online.Tabs;
    // Challenges are taken and games watched by the lobby's occupants.
    const auto occupant = [&app](const QString& from) {
        // Looked up at each request in the model as it then stands: a player the model no longer
        // holds is refused, and after ForgetSession everyone is until presences arrive again.
        return LobbyOf(app).Model.ByAddress(from.toStdString()) != nullptr;
    };
    online.Channel.TakerAllowed = occupant;
    lobby.Host.WatcherAllowed = occupant;
    // Set before toggled is connected, so loading the choice does not write it back; the host is
    // therefore told directly on the next line. Without a saved choice watchers are allowed.
    w.chkAllowWatchers->setChecked(Settings().value(AllowWatchersKey, true).toBool());
    lobby.Host.SetAllowWatchers(w.chkAllowWatchers->isChecked());

    QObject::connect(w.cmdPostChallenge, &QPushButton::clicked, &w, [&app] { PostChallenge(app); });
    QObject::connect(w.cmdWithdrawChallenge, &QPushButton::clicked, &w, [&app] { WithdrawChallenge(app); });
    QObject::connect(w.cmdTakeChallenge, &QPushButton::clicked, &w, [&app] { TakeChallenge(app); });
    QObject::connect(w.lstChallenges, &QListWidget::itemDoubleClicked, &w, [&app] { TakeChallenge(app); });
    QObject::connect(w.cmdWatch, &QPushButton::clicked, &w, [&app] { Watch(app); });
    QObject::connect(w.lstGames, &QListWidget::itemDoubleClicked, &w, [&app] { Watch(app); });
    QObject::connect(w.chkAllowWatchers, &QCheckBox::toggled, &w, [&app](bool allow) {
        Settings().setValue(AllowWatchersKey, allow);
        LobbyOf(app).Host.SetAllowWatchers(allow);
    });
    QObject::connect(w.cmdAddFriend, &QPushButton::clicked, &w, [&app] { AddFriend(app); });
    QObject::connect(w.tbFriend, &QLineEdit::returnPressed, &w, [&app] { AddFriend(app); });
    QObject::connect(w.cmdInviteFriend, &QPushButton::clicked, &w, [&app] { InviteFriend(app); });
    QObject::connect(w.cmdRemoveFriend, &QPushButton::clicked, &w, [&app] { RemoveFriend(app); });
    QObject::connect(w.cmdAcceptFriend, &QPushButton::clicked, &w, [&app] { AnswerRequest(app, true); });
    QObject::connect(w.cmdRefuseFriend, &QPushButton::clicked, &w, [&app] { AnswerRequest(app, false); });
    for (QListWidget* list : {w.lstChallenges, w.lstGames, w.lstFriends})
        QObject::connect(list, &QListWidget::currentItemChanged, &w, [&app] { UpdateLobbyButtons(app); });

    // Connected before the window's own handlers: the lists start afresh at
    // each sign-in.
    QObject::connect(&online.Client, &XmppClient::SignedIn, &w, [&app] {
        // Emptied before the roster is asked for, so that the answer fills clean maps and is not
        // wiped after it came.
        ForgetSession(app);
        app.Online->Client.RequestRoster();
    });
    QObject::connect(&online.Client, &XmppClient::ConnectionLost, &w, [&app] { ForgetSession(app); });
    QObject::connect(w.cmdSignOut, &QPushButton::clicked, &w, [&app] {
        // Qt calls handlers in the order they were connected, so this one runs before the window's
        // own sign-out and the watched game's host can still be told.
        StopWatching(app);
        ForgetSession(app);
    });
    QObject::connect(&online.Client, &XmppClient::PresenceArrived, &w,
                     [&app](const XmppPresence& p) { OnPresence(app, p); });
    QObject::connect(&online.Client, &XmppClient::RosterReset, &w, [&app] {
        // InTessary is kept, so a contact that returns with the new roster shows its state at
        // once.
        LobbyOf(app).Contacts.clear();
        RefreshFriends(app);
    });
    QObject::connect(&online.Client, &XmppClient::RosterChanged, &w, [&app](const RosterContact& c) {
        // insert replaces an entry with the same key, so a new contact and a changed name or
        // subscription take the same path.
        LobbyOf(app).Contacts.insert(c.Address.toLower(), c);
        RefreshFriends(app);
    });
    QObject::connect(&online.Client, &XmppClient::RosterRemoved, &w, [&app](const QString& bare) {
        LobbyOf(app).Contacts.remove(bare.toLower());
        // Both maps must lose the contact: OnPresence ignores addresses outside Contacts, so an
        // entry left here would miss the friend's sign-off and be out of date if they were added
        // again.
        LobbyOf(app).InTessary.remove(bare.toLower());
        RefreshFriends(app);
    });
    QObject::connect(&online.Client, &XmppClient::ContactRequested, &w, [&app](const QString& bare) {
        LobbyTabs& l = LobbyOf(app);
        // Requests holds addresses as they arrived, not in lower case, so the search for a
        // duplicate ignores case.
        if (app.Online->Channel.IsBlocked(bare) || l.Requests.contains(bare, Qt::CaseInsensitive)
            || l.Requests.size() >= MaxContactRequests)
            return;
        // One we asked ourselves asks back: a friendship we began needs no
        // second question (where the server kept no pre-approval).
        const RosterContact known = l.Contacts.value(bare.toLower());
        if (known.Asked || known.Subscription == QLatin1String("to") || known.Subscription == QLatin1String("both")) {
            app.Online->Client.AnswerContactRequest(bare, true);
            return;
        }
        l.Requests.append(bare);
        ShowNextRequest(app);
    });
    // This event and the next three can change the channel's phase, which decides most of the
    // buttons.
    QObject::connect(&online.Channel, &OnlineChannel::InvitationFailed, &w, [&app] { UpdateLobbyButtons(app); });
    QObject::connect(&online.Channel, &OnlineChannel::PeerConnected, &w, [&app] { UpdateLobbyButtons(app); });
    QObject::connect(&online.Channel, &OnlineChannel::PeerClosed, &w, [&app] { UpdateLobbyButtons(app); });
    QObject::connect(&online.Channel, &OnlineChannel::GameLeft, &w, [&app] {
        AnnounceInLobby(app, false);
        UpdateLobbyButtons(app);
    });
    QObject::connect(&lobby.Host, &WatchHost::InfoChanged, &w, [&app] {
        // AnnounceInLobby reads the hosted game's details from Host, so a change there reaches the
        // room through a new presence.
        AnnounceInLobby(app, app.Online->Channel.CurrentPhase() == OnlineChannel::Phase::Playing);
    });
    QObject::connect(&lobby.Watcher, &WatchClient::BoardChanged, &w, [&app] {
        LobbyTabs& l = LobbyOf(app);
        // Watch starts the watcher before it makes the window, so the window cannot be taken for
        // granted here.
        if (!l.WatchWindow)
            return;
        l.WatchWindow->ShowGame(l.Watcher.Game());
        l.WatchWindow->lblStatus->setText(l.Watcher.Game().Full() ? QStringLiteral("The game is over.")
                                                                  : QStringLiteral("Watching."));
    });
    QObject::connect(&lobby.Watcher, &WatchClient::WatchEnded, &w, [&app](const QString& reason) {
        LobbyTabs& l = LobbyOf(app);
        // A full board means the game was played out, and that is said in place of the reason the
        // watch ended.
        if (l.WatchWindow)
            l.WatchWindow->lblStatus->setText(l.Watcher.Game().Full() ? QStringLiteral("The game is over.") : reason);
    });
}

}  // namespace tessary
