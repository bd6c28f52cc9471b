#include "game/online.h"

#include <cmath>
#include <optional>

#include <qt6keychain/keychain.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "engine/gamestate.h"
#include "game/app.h"
#include "game/connection.h"
#include "game/lifecycle.h"
#include "game/moves.h"
#include "game/netgame.h"
#include "game/onlinelobby.h"
#include "game/settings.h"
#include "net/connection.h"
#include "net/message_text.h"
#include "ui/frmmain.h"
#include "ui/frmonline.h"

namespace tessary {

namespace {
const QString KeyringService = QStringLiteral("Tessary online");
constexpr int MaxChatCharacters = 1000;

QString Bare(const QString& address)
{
    return QString::fromStdString(std::string(BareAddress(address.toStdString())));
}

QString ServerOf(const QString& address)
{
    return Bare(address).section(u'@', 1);
}

QString DefaultRoom(const QString& address)
{
    const QString server = ServerOf(address);
    return server.isEmpty() ? QString() : QStringLiteral("lobby@rooms.") + server;
}

QSet<QString> BlockedAddresses()
{
    const QStringList list = Settings().value(QStringLiteral("Online/Blocked")).toStringList();
    return QSet<QString>(list.begin(), list.end());
}

void SetStatusText(App& app, const QString& text)
{
    app.Online->Window->lblStatus->setText(text);
}

// The nickname of the occupant at a full address, or the address's name.
QString NameFor(const OnlinePlay& online, const QString& address)
{
    for (auto it = online.Addresses.begin(); it != online.Addresses.end(); ++it)
        if (it.value() == address)
            return it.key();
    return OnlinePlayerName(address);
}

void RefreshPlayers(App& app)
{
    OnlinePlay& online = *app.Online;
    QListWidget* list = online.Window->lstPlayers;
    const QString selected = list->currentItem() ? list->currentItem()->data(Qt::UserRole).toString() : QString();
    list->clear();
    QStringList nicks = online.Addresses.keys();
    nicks.sort(Qt::CaseInsensitive);
    for (const QString& nick : nicks) {
        const QString address = online.Addresses.value(nick);
        const bool blocked = online.Channel.IsBlocked(address);
        const QString state = online.States.value(nick) == QLatin1String("playing") ? QStringLiteral("in a game")
                                                                                   : QStringLiteral("free");
        const int rating = online.Ratings.value(nick);
        const QString ratingText = rating > 0 ? QStringLiteral(" - %1").arg(rating) : QString();
        auto* item = new QListWidgetItem(
            nick + QStringLiteral(" - ") + (blocked ? QStringLiteral("blocked") : state) + ratingText, list);
        item->setData(Qt::UserRole, nick);
        if (nick == selected)
            list->setCurrentItem(item);
    }
}

void UpdateInviteButtons(App& app)
{
    frmOnline& w = *app.Online->Window;
    const OnlineChannel::Phase phase = app.Online->Channel.CurrentPhase();
    w.cmdInvite->setEnabled(phase == OnlineChannel::Phase::Idle);
    w.cmdCancelInvite->setEnabled(phase == OnlineChannel::Phase::Inviting);
    const bool invited = phase == OnlineChannel::Phase::Invited;
    w.cmdAccept->setVisible(invited);
    w.cmdDecline->setVisible(invited);
    if (!invited)
        w.lblInvitation->clear();
}

// The signed-in player's rating against the computer, under the lobby name
// (0 when that name has none).
int OwnRating(const App& app)
{
    const PlayerRating* rated = app.Ratings.Find(app.Online->Nick.toStdString());
    return rated ? static_cast<int>(std::lround(rated->Rating)) : 0;
}

void AnnounceState(App& app, bool playing)
{
    app.Online->AnnouncedRating = OwnRating(app);
    AnnounceInLobby(app, playing);
}

void ReadStoredPassword(App& app)
{
    OnlinePlay& online = *app.Online;
    const QString address = online.Window->tbAddress->text().trimmed();
    if (address.isEmpty() || !Settings().value(QStringLiteral("Online/Remember")).toBool())
        return;
    auto* job = new QKeychain::ReadPasswordJob(KeyringService, online.Window.get());
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(address);
    QObject::connect(job, &QKeychain::Job::finished, online.Window.get(), [&app, job, address] {
        OnlinePlay& o = *app.Online;
        if (job->error() == QKeychain::NoError && o.Window->tbAddress->text().trimmed() == address
            && o.Window->tbPassword->text().isEmpty())
            o.Window->tbPassword->setText(job->textData());
        else if (job->error() == QKeychain::NoBackendAvailable || job->error() == QKeychain::OtherError) {
            o.KeyringAvailable = false;
            o.Window->chkRemember->setChecked(false);
            o.Window->chkRemember->setEnabled(false);
            o.Window->chkRemember->setText(QStringLiteral("No keyring runs: the password is asked each time"));
        }
    });
    job->start();
}

void StorePassword(App& app, const QString& address, const QString& password, bool remember)
{
    OnlinePlay& online = *app.Online;
    Settings().setValue(QStringLiteral("Online/Remember"), remember);
    if (!online.KeyringAvailable)
        return;
    QKeychain::Job* job = nullptr;
    if (remember) {
        auto* write = new QKeychain::WritePasswordJob(KeyringService, online.Window.get());
        write->setTextData(password);
        job = write;
    } else {
        job = new QKeychain::DeletePasswordJob(KeyringService, online.Window.get());
    }
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(address);
    job->start();
}

// The connection settings the window's fields give, or nothing (with the
// reason on the window's status line) when the address or the password is
// missing.
std::optional<XmppSettings> SettingsFromWindow(App& app, const QString& noPassword)
{
    frmOnline& w = *app.Online->Window;
    const QString address = w.tbAddress->text().trimmed();
    if (!IsPlausibleBareAddress(address.toStdString())) {
        SetStatusText(app, QStringLiteral("The address must be name@server."));
        return std::nullopt;
    }
    if (w.tbPassword->text().isEmpty()) {
        SetStatusText(app, noPassword);
        return std::nullopt;
    }
    XmppSettings settings;
    settings.Address = address;
    settings.Password = w.tbPassword->text();
    const QString server = w.tbServer->text().trimmed();
    settings.Host = server.section(u':', 0, 0);
    settings.Port = static_cast<quint16>(server.section(u':', 1, 1).toUInt());
    settings.CaFile = w.tbCaFile->text().trimmed();
    return settings;
}

void SignIn(App& app)
{
    OnlinePlay& online = *app.Online;
    frmOnline& w = *online.Window;
    const std::optional<XmppSettings> settings
        = SettingsFromWindow(app, QStringLiteral("Type the account's password."));
    if (!settings)
        return;
    const QString& address = settings->Address;
    online.Room = w.tbRoom->text().trimmed().isEmpty() ? DefaultRoom(address) : w.tbRoom->text().trimmed();
    online.Nick = OnlinePlayerName(address);
    QSettings stored = Settings();
    stored.setValue(QStringLiteral("Online/Address"), address);
    stored.setValue(QStringLiteral("Online/Room"), w.tbRoom->text().trimmed());
    stored.setValue(QStringLiteral("Online/Server"), w.tbServer->text().trimmed());
    stored.setValue(QStringLiteral("Online/CaFile"), settings->CaFile);
    StorePassword(app, address, settings->Password, w.chkRemember->isChecked());
    if (!w.chkRemember->isChecked())
        w.tbPassword->clear();
    w.cmdSignIn->setEnabled(false);
    SetStatusText(app, QStringLiteral("Signing in..."));
    online.Client.SignIn(*settings);
}

void CreateAccount(App& app)
{
    OnlinePlay& online = *app.Online;
    frmOnline& w = *online.Window;
    const std::optional<XmppSettings> settings
        = SettingsFromWindow(app, QStringLiteral("Choose a password for the new account."));
    if (!settings)
        return;
    w.cmdSignIn->setEnabled(false);
    w.cmdCreateAccount->setEnabled(false);
    SetStatusText(app, QStringLiteral("Creating the account..."));
    online.Client.Register(*settings);
}

void Invite(App& app)
{
    OnlinePlay& online = *app.Online;
    frmOnline& w = *online.Window;
    QString address = w.tbInvite->text().trimmed();
    if (app.State.PeerConnected || NetGameRunning(app)) {
        SetStatusText(app, QStringLiteral("Finish the network game first."));
        return;
    }
    static constexpr int Sizes[] = {6, 8, 10, 12};
    const int size = Sizes[std::clamp(w.cboSize->currentIndex(), 0, 3)];
    QString reason;
    if (!online.Channel.Invite(address, size, reason)) {
        SetStatusText(app, reason);
        return;
    }
    SetStatusText(app, QStringLiteral("Waiting for %1 to answer...").arg(NameFor(online, address)));
    UpdateInviteButtons(app);
}

void Block(App& app)
{
    OnlinePlay& online = *app.Online;
    frmOnline& w = *online.Window;
    QString address = w.tbInvite->text().trimmed();
    if (QListWidgetItem* item = w.lstPlayers->currentItem())
        address = online.Addresses.value(item->data(Qt::UserRole).toString(), address);
    const QString bare = Bare(address).toLower();
    if (!IsPlausibleBareAddress(bare.toStdString())) {
        SetStatusText(app, QStringLiteral("Choose a player or type an address to block."));
        return;
    }
    QSet<QString> blocked = BlockedAddresses();
    blocked.insert(bare);
    Settings().setValue(QStringLiteral("Online/Blocked"), QStringList(blocked.begin(), blocked.end()));
    online.Channel.SetBlocked(blocked);
    SetStatusText(app, QStringLiteral("%1 is blocked: their invitations and chat are ignored.").arg(bare));
    RefreshPlayers(app);
}

void OnPresence(App& app, const XmppPresence& p)
{
    OnlinePlay& online = *app.Online;
    const QString prefix = online.Room + u'/';
    if (online.Room.isEmpty() || !p.From.startsWith(prefix))
        return;
    const QString nick = p.From.mid(prefix.size());
    if (p.Available) {
        online.Addresses.insert(nick, p.RealAddress);
        online.States.insert(nick, p.State);
        online.Ratings.insert(nick, p.Rating);
    } else {
        online.Addresses.remove(nick);
        online.States.remove(nick);
        online.Ratings.remove(nick);
    }
    RefreshPlayers(app);
}

void OnChat(App& app, const QString& from, const QString& text, bool groupchat)
{
    OnlinePlay& online = *app.Online;
    const QString prefix = online.Room + u'/';
    if (!groupchat || !from.startsWith(prefix))
        return;
    const QString nick = from.mid(prefix.size());
    if (online.Channel.IsBlocked(online.Addresses.value(nick)))
        return;
    online.Window->AddChatLine(nick + QStringLiteral(": ") + text.left(MaxChatCharacters));
}
}  // namespace

OnlinePlay::OnlinePlay() = default;
OnlinePlay::~OnlinePlay() = default;

QString OnlinePlayerName(const QString& address)
{
    QString name = QString::fromStdString(std::string(LocalPart(address.toStdString())));
    name.replace(u':', u'_');
    return name.left(20);
}

void ShowOnlineWindow(App& app)
{
    if (!app.Online)
        app.Online = std::make_unique<OnlinePlay>();
    if (!app.Online->Window) {
        app.Online->Window = std::make_unique<frmOnline>(app);
        ReadStoredPassword(app);
    }
    app.Online->Window->show();
    app.Online->Window->raise();
    app.Online->Window->activateWindow();
}

void ConnectOnlineWindow(App& app, frmOnline& w)
{
    OnlinePlay& online = *app.Online;
    ConnectOnlineLobby(app, w);
    QSettings stored = Settings();
    w.tbAddress->setText(stored.value(QStringLiteral("Online/Address")).toString());
    w.tbRoom->setText(stored.value(QStringLiteral("Online/Room")).toString());
    w.tbServer->setText(stored.value(QStringLiteral("Online/Server")).toString());
    w.tbCaFile->setText(stored.value(QStringLiteral("Online/CaFile")).toString());
    w.chkRemember->setChecked(stored.value(QStringLiteral("Online/Remember")).toBool());
    w.tbRoom->setPlaceholderText(DefaultRoom(w.tbAddress->text()));
    online.Channel.SetBlocked(BlockedAddresses());

    QObject::connect(w.tbAddress, &QLineEdit::textChanged, &w,
                     [&w](const QString& text) { w.tbRoom->setPlaceholderText(DefaultRoom(text.trimmed())); });
    QObject::connect(w.cmdSignIn, &QPushButton::clicked, &w, [&app] { SignIn(app); });
    QObject::connect(w.cmdCreateAccount, &QPushButton::clicked, &w, [&app] { CreateAccount(app); });
    QObject::connect(&online.Client, &XmppClient::Registered, &w, [&app] {
        app.Online->Window->cmdCreateAccount->setEnabled(true);
        SetStatusText(app, QStringLiteral("The account was created."));
        SignIn(app);
    });
    QObject::connect(&online.Client, &XmppClient::RegistrationFailed, &w, [&app](const QString& reason) {
        app.Online->Window->cmdCreateAccount->setEnabled(true);
        app.Online->Window->cmdSignIn->setEnabled(true);
        SetStatusText(app, QStringLiteral("Could not create the account: %1.").arg(reason));
    });
    QObject::connect(w.tbPassword, &QLineEdit::returnPressed, &w, [&app] { SignIn(app); });
    QObject::connect(w.cmdSignOut, &QPushButton::clicked, &w, [&app] {
        OnlinePlay& o = *app.Online;
        if (Connection(app).IsOnline())
            Disconnect(app);
        o.Channel.Leave();
        o.Client.SignOut();
        o.Addresses.clear();
        o.States.clear();
        o.Ratings.clear();
        o.Window->txtChat->clear();
        o.Window->cmdSignIn->setEnabled(true);
        o.Window->ShowSignIn();
        SetStatusText(app, QStringLiteral("Signed out."));
    });
    QObject::connect(w.cmdSay, &QPushButton::clicked, &w, [&app] {
        OnlinePlay& o = *app.Online;
        const QString text = o.Window->tbSay->text().trimmed();
        if (text.isEmpty() || o.Room.isEmpty())
            return;
        o.Client.SendChat(o.Room, text, true);
        o.Window->tbSay->clear();
    });
    QObject::connect(w.tbSay, &QLineEdit::returnPressed, w.cmdSay, &QPushButton::click);
    QObject::connect(w.lstPlayers, &QListWidget::currentItemChanged, &w, [&app](QListWidgetItem* item) {
        if (!item)
            return;
        const QString address = app.Online->Addresses.value(item->data(Qt::UserRole).toString());
        if (!address.isEmpty())
            app.Online->Window->tbInvite->setText(address);
    });
    QObject::connect(w.cmdInvite, &QPushButton::clicked, &w, [&app] { Invite(app); });
    QObject::connect(w.cmdCancelInvite, &QPushButton::clicked, &w, [&app] {
        app.Online->Channel.Cancel();
        SetStatusText(app, QStringLiteral("The invitation was cancelled."));
        UpdateInviteButtons(app);
    });
    QObject::connect(w.cmdBlock, &QPushButton::clicked, &w, [&app] { Block(app); });
    QObject::connect(w.cmdAccept, &QPushButton::clicked, &w, [&app] {
        if (app.State.PeerConnected || NetGameRunning(app)) {
            app.Online->Channel.Decline();
            SetStatusText(app, QStringLiteral("Declined: finish the network game first."));
        } else {
            app.Online->Channel.Accept();
        }
        UpdateInviteButtons(app);
    });
    QObject::connect(w.cmdDecline, &QPushButton::clicked, &w, [&app] {
        app.Online->Channel.Decline();
        SetStatusText(app, QStringLiteral("The invitation was declined."));
        UpdateInviteButtons(app);
    });

    QObject::connect(&online.Client, &XmppClient::SignedIn, &w, [&app] {
        OnlinePlay& o = *app.Online;
        o.Window->lblSignedIn->setText(QStringLiteral("Signed in as %1").arg(o.Client.OwnAddress()));
        o.Window->ShowLobby();
        SetStatusText(app, QStringLiteral("In the lobby %1.").arg(o.Room));
        AnnounceState(app, false);
        UpdateInviteButtons(app);
    });
    QObject::connect(&online.Client, &XmppClient::SignInFailed, &w, [&app](const QString& reason) {
        app.Online->Window->cmdSignIn->setEnabled(true);
        SetStatusText(app, QStringLiteral("Could not sign in: %1.").arg(reason));
    });
    QObject::connect(&online.Client, &XmppClient::ConnectionLost, &w, [&app](const QString& reason) {
        OnlinePlay& o = *app.Online;
        o.Addresses.clear();
        o.States.clear();
        o.Ratings.clear();
        RefreshPlayers(app);
        o.Window->cmdSignIn->setEnabled(true);
        o.Window->ShowSignIn();
        SetStatusText(app, QStringLiteral("The connection to the server was lost: %1.").arg(reason));
    });
    QObject::connect(&online.Client, &XmppClient::PresenceArrived, &w,
                     [&app](const XmppPresence& p) { OnPresence(app, p); });
    QObject::connect(&online.Client, &XmppClient::ChatArrived, &w,
                     [&app](const QString& from, const QString& text, bool groupchat) {
                         OnChat(app, from, text, groupchat);
                     });
    QObject::connect(&online.Channel, &OnlineChannel::InvitationReceived, &w, [&app](const QString& from, int size) {
        OnlinePlay& o = *app.Online;
        o.Window->lblInvitation->setText(QString::fromStdString(InvitationText(NameFor(o, from).toStdString(), size)));
        UpdateInviteButtons(app);
        o.Window->show();
        o.Window->raise();
    });
    QObject::connect(&online.Channel, &OnlineChannel::InvitationWithdrawn, &w, [&app](const QString& reason) {
        SetStatusText(app, reason);
        UpdateInviteButtons(app);
    });
    QObject::connect(&online.Channel, &OnlineChannel::InvitationFailed, &w, [&app](const QString& reason) {
        SetStatusText(app, reason);
        UpdateInviteButtons(app);
    });
    QObject::connect(&online.Channel, &OnlineChannel::PeerConnected, &w, [&app](bool asHost) {
        SetStatusText(app, QStringLiteral("Playing with %1.").arg(NameFor(*app.Online, app.Online->Channel.PeerAddress())));
        UpdateInviteButtons(app);
        BeginOnlineGame(app, asHost);
        AnnounceState(app, true);
    });
    QObject::connect(&online.Channel, &OnlineChannel::PeerClosed, &w, [&app](const QString& reason) {
        SetStatusText(app, reason);
        UpdateInviteButtons(app);
        AnnounceState(app, false);
    });
}

void BeginOnlineGame(App& app, bool asHost)
{
    GameState& s = app.State;
    OnlinePlay& online = *app.Online;
    NetConnection& net = Connection(app);
    frmMain& window = *app.MainWindow;
    s.PlayMode = Internet;
    s.IsHost = asHost ? True : False;
    const int own = asHost ? 0 : 1;
    s.EnteredNames[0].clear();
    s.EnteredNames[1].clear();
    s.EnteredNames[own] = online.Nick.toStdString();
    window.PlayerNames[own]->setText(online.Nick);
    net.AttachOnline(&online.Channel);
    window.mnuGameDisconnect->setEnabled(true);
    SetNewEnabled(app, false);
    SetOptionsCommandEnabled(app, false);
    if (asHost) {
        // As the host's accepting a TCP connection does.
        SetStatus(app, QStringLiteral("Connected to ") + net.PeerAddressText(true));
        s.PeerConnected = True;
        SendToPeer(app, QString::fromStdString(NameMessage(online.Nick.toStdString())));
    } else {
        SetStatus(app, QStringLiteral("Waiting on the host..."));
    }
}

}  // namespace tessary
