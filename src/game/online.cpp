/*
 * Ties the online window to the XMPP client, the lobby and the invitation channel, and turns an
 * accepted invitation into a network game. ConnectOnlineWindow joins the parts: buttons lead to
 * the procedures above it, and signals come back as status text, player list changes and window
 * pages. The shared state lives in app.Online, where three maps keyed by nickname describe the
 * lobby's occupants and must change together. Once the channel has a peer, BeginOnlineGame
 * attaches it to the game's connection, and from there the usual NAME, RECORD, READY and NEW
 * messages start the game.
 */
#include "game/online.h"

#include <QCoreApplication>
#include <cmath>
#include <optional>

#include <qt6keychain/keychain.h>

#include <QAction>
#include <QToolButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "engine/board.h"
#include "engine/gamestate.h"
#include "game/app.h"
#include "game/connection.h"
#include "game/drawing.h"
#include "game/language.h"
#include "game/lifecycle.h"
#include "game/moves.h"
#include "game/netgame.h"
#include "game/lobbytabs.h"
#include "game/ratings.h"
#include "game/settings.h"
#include "net/connection.h"
#include "net/disco_text.h"
#include "net/message_text.h"
#include "net/xmppuri_text.h"
#include "ui/frmmain.h"
#include "ui/frmonline.h"
#include "ui/playfield.h"

namespace tessary {

namespace {
// Passwords are filed in the keyring under this name and the account's address. With another name
// here, the ones already stored would no longer be found.
const QString KeyringService = QStringLiteral("Tessary online");
// OnChat cuts longer texts to this length, which bounds what one message can add to the window.
constexpr int MaxChatCharacters = 1000;

QString Bare(const QString& address)
{
    return QString::fromStdString(std::string(BareAddress(address.toStdString())));
}

// For ann@server/desk this gives server: Bare drops the part after the slash, and section keeps
// what follows the first @.
QString ServerOf(const QString& address)
{
    return Bare(address).section(u'@', 1);
}

// Block stores bare addresses in lower case. A key that was never written gives an empty set, so
// nobody is blocked.
QSet<QString> BlockedAddresses()
{
    const QStringList list = Settings().value(QStringLiteral("Online/Blocked")).toStringList();
    return QSet<QString>(list.begin(), list.end());
}

// Writes to the online window's own status line; SetStatus writes to the main window's.
void SetStatusText(App& app, const QString& text)
{
    app.Online->Window->lblStatus->setText(text);
}

// The lobby the player chose under Advanced (a room or an xmpp: link), as
// a room's address; empty when none was chosen. Nothing, with the reason on
// the status line, when it is not a lobby's address.
std::optional<QString> ChosenLobby(App& app)
{
    frmOnline& w = *app.Online->Window;
    const QString text = w.tbRoom->text().trimmed();
    if (text.isEmpty())
        return QString();
    const LobbyAddress lobby = ReadLobbyAddress(text.toStdString());
    if (lobby.Room.empty()) {
        // The refused text stands in the room field, so the Advanced part is opened to show it.
        w.ShowAdvanced(true);
        SetStatusText(app, QCoreApplication::translate("Online", "That lobby cannot be entered: %1.").arg(CoreText("LobbyAddress", lobby.Error)));
        return std::nullopt;
    }
    const QString room = QString::fromStdString(lobby.Room);
    // The field now shows the room that will be used, even when a link was pasted into it.
    w.tbRoom->setText(room);
    return room;
}

// The nickname of the occupant at a full address, or the address's name.
QString NameFor(const OnlinePlay& online, const QString& address)
{
    // The map is keyed by nickname, so an address is found by walking through it. The match is
    // exact: if nobody in the lobby has the address ann@server/desk, the answer is the name part,
    // ann.
    for (auto it = online.Addresses.begin(); it != online.Addresses.end(); ++it)
        if (it.value() == address)
            return it.key();
    return OnlinePlayerName(address);
}

void RefreshPlayers(App& app)
{
    OnlinePlay& online = *app.Online;
    QListWidget* list = online.Window->lstPlayers;
    // The nickname is copied out before clear() deletes the items, so the same player can be
    // selected again in the rebuilt list.
    const QString selected = list->currentItem() ? list->currentItem()->data(Qt::UserRole).toString() : QString();
    list->clear();
    QStringList nicks = online.Addresses.keys();
    nicks.sort(Qt::CaseInsensitive);
    for (const QString& nick : nicks) {
        const QString address = online.Addresses.value(nick);
        const bool blocked = online.Channel.IsBlocked(address);
        // Blocked comes before playing, so a blocked player in a game shows as blocked. A state
        // other than "playing", even an empty one, shows as free.
        const QString state = blocked ? QCoreApplication::translate("Online", "blocked")
            : online.States.value(nick) == QLatin1String("playing") ? QCoreApplication::translate("Online", "in a game")
                                                                    : QCoreApplication::translate("Online", "free");
        // A nickname without an entry gives 0, and the rating is then left out of the text.
        const int rating = online.Ratings.value(nick);
        // "Ann - free - 1200": a name, what the player is doing, a rating.
        const QString entry = rating > 0
            ? QCoreApplication::translate("Online", "%1 - %2 - %3").arg(nick, state, QString::number(rating))
            : QCoreApplication::translate("Online", "%1 - %2").arg(nick, state);
        auto* item = new QListWidgetItem(entry, list);
        // The item carries the plain nickname because its text is translated and holds more than
        // the name. It must be set before setCurrentItem below, whose signal leads to a handler
        // that reads it to fill the invitation field.
        item->setData(Qt::UserRole, nick);
        if (nick == selected)
            list->setCurrentItem(item);
    }
}

// Sets the buttons from the channel's phase at this moment, so it has to be called again after a
// step that may change the phase. Idle enables Invite, Inviting enables Cancel, and Invited shows
// Accept and Decline; in another phase none of the four can be used.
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

// The signed-in account's rating against the computer (0 when it has none):
// the account's, not the spelling of a name typed at a prompt.
int OwnRating(App& app)
{
    // Before the client knows its own address, the one kept by SignIn stands in.
    const QString address = app.Online->Client.OwnAddress();
    const QString name = AccountRatedName(app, Bare(address.isEmpty() ? app.Online->Address : address));
    const PlayerRating* rated = name.isEmpty() ? nullptr : app.Ratings.Find(name.toStdString());
    // Rounded to a whole number, so 1234.6 is announced as 1235. An empty name is not looked up
    // and counts as unrated.
    return rated ? static_cast<int>(std::lround(rated->Rating)) : 0;
}

void AnnounceState(App& app, bool playing)
{
    // The fresh rating is stored before the call, since AnnounceInLobby takes none as an argument.
    app.Online->AnnouncedRating = OwnRating(app);
    AnnounceInLobby(app, playing);
}

void ReadStoredPassword(App& app)
{
    OnlinePlay& online = *app.Online;
    const QString address = online.Window->tbAddress->text().trimmed();
    // The keyring is left alone unless the player chose to be remembered; reading it could
    // otherwise bring up a prompt to unlock it.
    if (address.isEmpty() || !Settings().value(QStringLiteral("Online/Remember")).toBool())
        return;
    auto* job = new QKeychain::ReadPasswordJob(KeyringService, online.Window.get());
    job->setAutoDelete(true);
    // Without a keyring the job must fail rather than fall back to plain storage.
    job->setInsecureFallback(false);
    job->setKey(address);
    QObject::connect(job, &QKeychain::Job::finished, online.Window.get(), [&app, job, address] {
        OnlinePlay& o = *app.Online;
        // The keyring answers later, when the player may have typed another address or begun a
        // password. The stored one is filled in only if the address is still the one asked about
        // and the password field is empty.
        if (job->error() == QKeychain::NoError && o.Window->tbAddress->text().trimmed() == address
            && o.Window->tbPassword->text().isEmpty())
            o.Window->tbPassword->setText(job->textData());
        else if (job->error() == QKeychain::NoBackendAvailable || job->error() == QKeychain::OtherError) {
            // This is reached when the keyring itself is missing or fails, not when it merely has
            // no entry for the address. With the flag cleared, StorePassword saves the choice in
            // the settings and stops before the keyring.
            o.KeyringAvailable = false;
            o.Window->chkRemember->setChecked(false);
            o.Window->chkRemember->setEnabled(false);
            o.Window->chkRemember->setText(QCoreApplication::translate("Online", "No keyring runs: the password is asked each time"));
        }
    });
    job->start();
}

void StorePassword(App& app, const QString& address, const QString& password, bool remember)
{
    OnlinePlay& online = *app.Online;
    // The choice is saved even when no keyring runs.
    Settings().setValue(QStringLiteral("Online/Remember"), remember);
    if (!online.KeyringAvailable)
        return;
    QKeychain::Job* job = nullptr;
    if (remember) {
        auto* write = new QKeychain::WritePasswordJob(KeyringService, online.Window.get());
        write->setTextData(password);
        job = write;
    } else {
        // Signing in with the box unticked removes a password that an earlier sign-in left for
        // this address.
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
        SetStatusText(app, QCoreApplication::translate("Online", "The address must be name@server."));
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
    // The field is host:port. "chat:5222" gives the host chat and the port 5222; "chat" alone
    // gives port 0, because the missing section is empty and converts to 0. An empty field gives
    // an empty host and port 0.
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
        = SettingsFromWindow(app, QCoreApplication::translate("Online", "Type the account's password."));
    if (!settings)
        return;
    // The lobby is checked before anything is stored, so a refused entry leaves the settings, the
    // keyring and the online state as they were. An empty lobby is accepted here: it means that
    // one is looked for after signing in.
    const std::optional<QString> chosen = ChosenLobby(app);
    if (!chosen)
        return;
    const QString& address = settings->Address;
    online.Room = *chosen;
    online.Nick = OnlinePlayerName(address);
    online.Address = Bare(address);
    QSettings stored = Settings();
    stored.setValue(QStringLiteral("Online/Address"), address);
    stored.setValue(QStringLiteral("Online/Room"), *chosen);
    stored.setValue(QStringLiteral("Online/Server"), w.tbServer->text().trimmed());
    stored.setValue(QStringLiteral("Online/CaFile"), settings->CaFile);
    StorePassword(app, address, settings->Password, w.chkRemember->isChecked());
    // The settings hold their own copy of the password, so clearing the field does not disturb the
    // sign-in below.
    if (!w.chkRemember->isChecked())
        w.tbPassword->clear();
    // Stays disabled while the attempt runs; SignInFailed, ConnectionLost and signing out enable
    // it again.
    w.cmdSignIn->setEnabled(false);
    SetStatusText(app, QCoreApplication::translate("Online", "Signing in..."));
    online.Client.SignIn(*settings);
}

void CreateAccount(App& app)
{
    OnlinePlay& online = *app.Online;
    frmOnline& w = *online.Window;
    const std::optional<XmppSettings> settings
        = SettingsFromWindow(app, QCoreApplication::translate("Online", "Choose a password for the new account."));
    if (!settings)
        return;
    w.cmdSignIn->setEnabled(false);
    w.cmdCreateAccount->setEnabled(false);
    // An earlier form is dropped, so SubmitRegistration does nothing until the new one has
    // arrived.
    online.Form.reset();
    SetStatusText(app, QCoreApplication::translate("Online", "Asking %1 for its form for new accounts...").arg(ServerOf(settings->Address)));
    // This asks for the server's form and makes no account yet. The answer arrives in
    // ShowRegistrationForm, and the filled form goes out from SubmitRegistration.
    online.Client.Register(*settings);
}

void ShowRegistrationForm(App& app, const XmlNode& answer)
{
    OnlinePlay& online = *app.Online;
    frmOnline& w = *online.Window;
    online.Form = ReadRegisterForm(answer);
    // Both fields are dereferenced below, so a form that lacks either cannot be used. The attempt
    // is then undone: the form is dropped, the client signed out and both buttons enabled for
    // another try.
    if (!online.Form || !UsernameField(*online.Form) || !PasswordField(*online.Form)) {
        online.Form.reset();
        online.Client.SignOut();
        w.cmdSignIn->setEnabled(true);
        w.cmdCreateAccount->setEnabled(true);
        SetStatusText(app, QCoreApplication::translate("Online",
                                                       "Could not create the account: the server's form for new "
                                                       "accounts cannot be filled in here (make the account on the "
                                                       "server's web page or with another program)."));
        return;
    }
    // The form starts with what was typed in the window: for ann@server the user name is ann. The
    // values have to be in place before ShowRegistration is given the form.
    UsernameField(*online.Form)->Value = LocalPart(w.tbAddress->text().trimmed().toStdString());
    PasswordField(*online.Form)->Value = w.tbPassword->text().toStdString();
    w.ShowRegistration(*online.Form);
    SetStatusText(app, online.Form->AlreadyRegistered
                           ? QCoreApplication::translate("Online", "The server says this account exists already: sign in instead.")
                           : QCoreApplication::translate("Online",
                                                         "Fill in the server's form (* marks what it needs) and press Create Account."));
}

void SubmitRegistration(App& app)
{
    OnlinePlay& online = *app.Online;
    frmOnline& w = *online.Window;
    if (!online.Form)
        return;
    // Copies the player's entries into the form first, so MissingField judges what is in the
    // window now.
    w.ReadRegistration(*online.Form);
    if (const RegisterField* missing = MissingField(*online.Form)) {
        SetStatusText(app, QCoreApplication::translate("Online", "Fill in \"%1\" first.").arg(RegisterFieldLabel(*online.Form, *missing)));
        return;
    }
    // The password the account gets is the one to sign in with.
    w.tbPassword->setText(QString::fromStdString(PasswordField(*online.Form)->Value));
    // Prevents a second submission while the server decides; both Registered and
    // RegistrationFailed enable it again.
    w.cmdRegister->setEnabled(false);
    SetStatusText(app, QCoreApplication::translate("Online", "Creating the account..."));
    online.Client.SubmitRegistration(RegisterSubmission(*online.Form));
}

void Invite(App& app)
{
    OnlinePlay& online = *app.Online;
    frmOnline& w = *online.Window;
    QString address = w.tbInvite->text().trimmed();
    // There is one connection for games, so a new invitation has to wait until the present game
    // and its peer are gone. Accepting an invitation makes the same check.
    if (app.State.PeerConnected || NetGameRunning(app)) {
        SetStatusText(app, QCoreApplication::translate("Online", "Finish the network game first."));
        return;
    }
    static constexpr int Sizes[] = {6, 8, 10, 12};
    // Index 2 gives 10 dots. With nothing selected the index is -1, which the clamp turns into 0,
    // so the board has 6.
    const int size = Sizes[std::clamp(w.cboSize->currentIndex(), 0, 3)];
    QString reason;
    if (!online.Channel.Invite(address, size, reason)) {
        SetStatusText(app, reason);
        return;
    }
    SetStatusText(app, QCoreApplication::translate("Online", "Waiting for %1 to answer...").arg(NameFor(online, address)));
    UpdateInviteButtons(app);
}

void Block(App& app)
{
    OnlinePlay& online = *app.Online;
    frmOnline& w = *online.Window;
    QString address = w.tbInvite->text().trimmed();
    // A selected player goes before the typed text. The typed text is used when nobody is selected
    // or the nickname is no longer in the lobby.
    if (QListWidgetItem* item = w.lstPlayers->currentItem())
        address = online.Addresses.value(item->data(Qt::UserRole).toString(), address);
    // Blocking applies to the account, whatever device it plays from. Lower case keeps two
    // spellings of one address from becoming two entries.
    const QString bare = Bare(address).toLower();
    if (!IsPlausibleBareAddress(bare.toStdString())) {
        SetStatusText(app, QCoreApplication::translate("Online", "Choose a player or type an address to block."));
        return;
    }
    QSet<QString> blocked = BlockedAddresses();
    blocked.insert(bare);
    Settings().setValue(QStringLiteral("Online/Blocked"), QStringList(blocked.begin(), blocked.end()));
    // The channel must have the new set before RefreshPlayers runs, because the list asks the
    // channel who is blocked.
    online.Channel.SetBlocked(blocked);
    SetStatusText(app, QCoreApplication::translate("Online", "%1 is blocked: their invitations and chat are ignored.").arg(bare));
    RefreshPlayers(app);
}

void OnPresence(App& app, const XmppPresence& p)
{
    OnlinePlay& online = *app.Online;
    // An occupant's address is the room, a slash and the nickname: in the room lobby@server,
    // lobby@server/Ann is Ann. Presence from elsewhere, or while no room is set, is not a player
    // in the list.
    const QString prefix = online.Room + u'/';
    if (online.Room.isEmpty() || !p.From.startsWith(prefix))
        return;
    const QString nick = p.From.mid(prefix.size());
    if (p.Available) {
        // insert replaces an older value, so a player who changes state or rating takes the same
        // path as one who arrives.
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
    // Private messages are dropped here, and so are messages from the room itself, which carry no
    // slash and nickname.
    if (!groupchat || !from.startsWith(prefix))
        return;
    const QString nick = from.mid(prefix.size());
    // The block list holds real addresses, so the nickname is first turned back into one.
    if (online.Channel.IsBlocked(online.Addresses.value(nick)))
        return;
    online.Window->AddChatLine(nick + QStringLiteral(": ") + text.left(MaxChatCharacters));
}
}  // namespace

// Defined here because destroying the window that OnlinePlay owns needs the full type of
// frmOnline, which this file includes.
OnlinePlay::OnlinePlay() = default;
OnlinePlay::~OnlinePlay() = default;

QString OnlinePlayerName(const QString& address)
{
    QString name = QString::fromStdString(std::string(LocalPart(address.toStdString())));
    // The name serves as the lobby nickname and goes to the peer in a NAME message. "a:b" becomes
    // "a_b", and a name of 25 characters keeps its first 20.
    name.replace(u':', u'_');
    return name.left(20);
}

void ShowOnlineWindow(App& app)
{
    if (!app.Online) {
        // Must exist before the window is set up, since ConnectOnlineWindow works on app.Online.
        app.Online = std::make_unique<OnlinePlay>();
        // A box open in a procedure holds the game's arrivals back until it
        // closes; the server is answered meanwhile.
        app.Online->Channel.Held = [&app] { return app.Watched.OpenBoxes() > 0; };
    }
    if (!app.Online->Window) {
        app.Online->Window = std::make_unique<frmOnline>(app);
        // Comes after Window is assigned: the procedure reads the window's fields and makes the
        // window the parent of its job.
        ReadStoredPassword(app);
    }
    app.Online->Window->show();
    app.Online->Window->raise();
    app.Online->Window->activateWindow();
}

// Call this once for a window, as a second call would connect the handlers twice. The lambdas have
// w as their context, so Qt disconnects them when the window is destroyed. They look up
// app.Online->Window when they run.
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
    w.tbRoom->setPlaceholderText(QCoreApplication::translate("Online", "found on the server: %1@its group chat").arg(QString::fromUtf8(
        LobbyRoomName.data(), int(LobbyRoomName.size()))));
    // Opened when one of its fields holds a stored value, so a setting that affects the sign-in is
    // not hidden.
    w.ShowAdvanced(!w.tbRoom->text().isEmpty() || !w.tbServer->text().isEmpty() || !w.tbCaFile->text().isEmpty());
    online.Channel.SetBlocked(BlockedAddresses());

    // A lobby's link pasted where the address goes is meant as the lobby
    // (pasted: it came in one go, not typed a character at a time).
    auto before = std::make_shared<QString>(w.tbAddress->text());
    QObject::connect(w.tbAddress, &QLineEdit::textEdited, &w, [&app, before](const QString& text) {
        frmOnline& window = *app.Online->Window;
        // The old text is copied before it is overwritten: the length test and the address to put
        // back both need it.
        const QString previous = *before;
        *before = text;
        // A typed character adds one to the length, a paste usually more. From a text of 10
        // characters, 11 counts as typing and 12 or more as a pasted link.
        if (!text.trimmed().startsWith(QLatin1String("xmpp:"), Qt::CaseInsensitive)
            || text.size() <= previous.size() + 1)
            return;
        const LobbyAddress lobby = ReadLobbyAddress(text.toStdString());
        // What stood in the field before the paste is put back. If that was itself a link, the
        // stored address is taken instead.
        const QString address = previous.trimmed().startsWith(QLatin1String("xmpp:"), Qt::CaseInsensitive)
            ? Settings().value(QStringLiteral("Online/Address")).toString()
            : previous;
        // setText emits textChanged but not textEdited, so this handler does not call itself.
        window.tbAddress->setText(address);
        *before = address;
        window.ShowAdvanced(true);
        if (lobby.Room.empty()) {
            SetStatusText(app, QCoreApplication::translate("Online", "That lobby cannot be entered: %1.").arg(CoreText("LobbyAddress", lobby.Error)));
            return;
        }
        window.tbRoom->setText(QString::fromStdString(lobby.Room));
        SetStatusText(app, QCoreApplication::translate("Online", "The lobby %1 is entered after signing in.").arg(window.tbRoom->text()));
    });
    // The text now, not the signal's: a handler above may have put the
    // address back while the pasted text was still being announced.
    QObject::connect(w.tbAddress, &QLineEdit::textChanged, &w,
                     [before, edit = w.tbAddress] { *before = edit->text(); });
    QObject::connect(w.cmdChooseCaFile, &QPushButton::clicked, &w, [&app] {
        frmOnline& window = *app.Online->Window;
        // A cancelled dialog gives no value and leaves the field as it was.
        if (const std::optional<QString> file
            = app.Sys.ChooseFile(&window, QCoreApplication::translate("Online", "Extra Trusted Certificates"),
                                 QCoreApplication::translate("Online", "Certificates (*.pem *.crt *.cer);;All files (*)")))
            window.tbCaFile->setText(*file);
    });
    QObject::connect(w.cmdSignIn, &QPushButton::clicked, &w, [&app] { SignIn(app); });
    QObject::connect(w.cmdCreateAccount, &QPushButton::clicked, &w, [&app] { CreateAccount(app); });
    QObject::connect(&online.Client, &XmppClient::RegistrationFormArrived, &w,
                     [&app](const XmlNode& answer) { ShowRegistrationForm(app, answer); });
    QObject::connect(w.cmdRegister, &QPushButton::clicked, &w, [&app] { SubmitRegistration(app); });
    QObject::connect(w.cmdRegisterCancel, &QPushButton::clicked, &w, [&app] {
        OnlinePlay& o = *app.Online;
        o.Form.reset();
        // Ends the connection that was opened to ask for the form.
        o.Client.SignOut();
        o.Window->cmdCreateAccount->setEnabled(true);
        o.Window->cmdSignIn->setEnabled(true);
        o.Window->ShowSignIn();
        SetStatusText(app, QCoreApplication::translate("Online", "No account was made."));
    });
    QObject::connect(&online.Client, &XmppClient::Registered, &w, [&app] {
        OnlinePlay& o = *app.Online;
        o.Form.reset();
        o.Window->cmdCreateAccount->setEnabled(true);
        o.Window->cmdRegister->setEnabled(true);
        o.Window->ShowSignIn();
        SetStatusText(app, QCoreApplication::translate("Online", "The account was created."));
        // SignIn reads the window's fields again, and SubmitRegistration has already put the
        // chosen password there.
        SignIn(app);
    });
    QObject::connect(&online.Client, &XmppClient::RegistrationFailed, &w, [&app](const QString& reason) {
        OnlinePlay& o = *app.Online;
        o.Form.reset();
        o.Window->cmdCreateAccount->setEnabled(true);
        o.Window->cmdRegister->setEnabled(true);
        // No sign-in follows a failure, so this button is enabled here too.
        o.Window->cmdSignIn->setEnabled(true);
        o.Window->ShowSignIn();
        SetStatusText(app, QCoreApplication::translate("Online", "Could not create the account: %1.").arg(reason));
    });
    QObject::connect(w.tbPassword, &QLineEdit::returnPressed, &w, [&app] { SignIn(app); });
    QObject::connect(w.cmdSignOut, &QPushButton::clicked, &w, [&app] {
        OnlinePlay& o = *app.Online;
        // A game over the online channel is disconnected first, then the channel, the lobby and
        // last the client are ended. The client is thus still signed in while the others close.
        if (Connection(app).IsOnline())
            Disconnect(app);
        o.Channel.Leave();
        o.Lobby.Reset();
        o.Client.SignOut();
        o.Room.clear();
        o.Addresses.clear();
        o.States.clear();
        o.Ratings.clear();
        o.Window->txtChat->clear();
        o.Window->cmdSignIn->setEnabled(true);
        o.Window->ShowSignIn();
        SetStatusText(app, QCoreApplication::translate("Online", "Signed out."));
    });
    QObject::connect(w.cmdSay, &QPushButton::clicked, &w, [&app] {
        OnlinePlay& o = *app.Online;
        const QString text = o.Window->tbSay->text().trimmed();
        // Room is empty outside a lobby, and there is then nowhere to send the text.
        if (text.isEmpty() || o.Room.isEmpty())
            return;
        // The line is not added to the window here: a group chat room sends a message back to its
        // sender too, and OnChat shows it then.
        o.Client.SendChat(o.Room, text, true);
        o.Window->tbSay->clear();
    });
    QObject::connect(w.tbSay, &QLineEdit::returnPressed, w.cmdSay, &QPushButton::click);
    QObject::connect(w.lstPlayers, &QListWidget::currentItemChanged, &w, [&app](QListWidgetItem* item) {
        // There is no item when the list has no current one, as after it is emptied.
        if (!item)
            return;
        const QString address = app.Online->Addresses.value(item->data(Qt::UserRole).toString());
        // A player whose address is not known leaves the typed text alone.
        if (!address.isEmpty())
            app.Online->Window->tbInvite->setText(address);
    });
    QObject::connect(w.cmdInvite, &QPushButton::clicked, &w, [&app] { Invite(app); });
    QObject::connect(w.cmdCancelInvite, &QPushButton::clicked, &w, [&app] {
        app.Online->Channel.Cancel();
        SetStatusText(app, QCoreApplication::translate("Online", "The invitation was cancelled."));
        UpdateInviteButtons(app);
    });
    QObject::connect(w.cmdBlock, &QPushButton::clicked, &w, [&app] { Block(app); });
    QObject::connect(w.cmdAccept, &QPushButton::clicked, &w, [&app] {
        // An invitation can arrive during a network game, so the check is made again at the press.
        // The invitation is then declined, so the inviter is not left waiting.
        if (app.State.PeerConnected || NetGameRunning(app)) {
            app.Online->Channel.Decline();
            SetStatusText(app, QCoreApplication::translate("Online", "Declined: finish the network game first."));
        } else {
            app.Online->Channel.Accept();
        }
        UpdateInviteButtons(app);
    });
    QObject::connect(w.cmdDecline, &QPushButton::clicked, &w, [&app] {
        app.Online->Channel.Decline();
        SetStatusText(app, QCoreApplication::translate("Online", "The invitation was declined."));
        UpdateInviteButtons(app);
    });

    QObject::connect(&online.Client, &XmppClient::SignedIn, &w, [&app] {
        OnlinePlay& o = *app.Online;
        o.Window->lblSignedIn->setText(QCoreApplication::translate("Online", "Signed in as %1").arg(o.Client.OwnAddress()));
        o.Window->ShowLobby();
        SetStatusText(app, o.Room.isEmpty() ? QCoreApplication::translate("Online", "Finding the lobby...")
                                            : QCoreApplication::translate("Online", "Entering the lobby %1...").arg(o.Room));
        // An empty room leaves the choice to the lobby, which reports it through RoomChosen.
        o.Lobby.Enter(o.Room, o.Nick, QStringLiteral("free"), OwnRating(app));
        UpdateInviteButtons(app);
    });
    QObject::connect(&online.Lobby, &OnlineLobby::RoomChosen, &w, [&app](const QString& room) {
        // OnPresence and OnChat compare senders with Room, so without this the occupants of a room
        // found on the server would be ignored.
        app.Online->Room = room;
        SetStatusText(app, QCoreApplication::translate("Online", "Entering the lobby %1...").arg(room));
    });
    QObject::connect(&online.Lobby, &OnlineLobby::Entered, &w, [&app](const QString& room) {
        SetStatusText(app, QCoreApplication::translate("Online", "In the lobby %1.").arg(room));
    });
    QObject::connect(&online.Lobby, &OnlineLobby::Refused, &w, [&app](const QString& reason) {
        // With Room empty, chat is not sent and presence is ignored, while the sign-in itself
        // stays valid for invitations by address.
        app.Online->Room.clear();
        SetStatusText(app, QCoreApplication::translate("Online", "Signed in, but not in a lobby: %1. A player can still "
                                                                "be invited by address.").arg(reason));
    });
    QObject::connect(&online.Client, &XmppClient::SignInFailed, &w, [&app](const QString& reason) {
        app.Online->Window->cmdSignIn->setEnabled(true);
        SetStatusText(app, QCoreApplication::translate("Online", "Could not sign in: %1.").arg(reason));
    });
    QObject::connect(&online.Client, &XmppClient::ConnectionLost, &w, [&app](const QString& reason) {
        OnlinePlay& o = *app.Online;
        o.Lobby.Reset();
        o.Room.clear();
        o.Addresses.clear();
        o.States.clear();
        o.Ratings.clear();
        // The maps are empty by now, so this empties the list as well.
        RefreshPlayers(app);
        o.Window->cmdSignIn->setEnabled(true);
        o.Window->ShowSignIn();
        SetStatusText(app, QCoreApplication::translate("Online", "The connection to the server was lost: %1.").arg(reason));
    });
    QObject::connect(&online.Client, &XmppClient::PresenceArrived, &w,
                     [&app](const XmppPresence& p) { OnPresence(app, p); });
    QObject::connect(&online.Client, &XmppClient::ChatArrived, &w,
                     [&app](const QString& from, const QString& text, bool groupchat) {
                         OnChat(app, from, text, groupchat);
                     });
    QObject::connect(&online.Channel, &OnlineChannel::InvitationReceived, &w, [&app](const QString& from, int size) {
        OnlinePlay& o = *app.Online;
        // Both values go in through one arg call, so a nickname that contains "%2" is not itself
        // filled in with the size.
        o.Window->lblInvitation->setText(
            QCoreApplication::translate("Online", "%1 invites you to a game on %2 x %2 dots")
                .arg(NameFor(o, from), QString::number(size)));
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
    // Arrives on either side of the invitation, with asHost telling the roles apart. The game is
    // set up before the lobby hears that this player is busy.
    QObject::connect(&online.Channel, &OnlineChannel::PeerConnected, &w, [&app](bool asHost) {
        SetStatusText(app, QCoreApplication::translate("Online", "Playing with %1.").arg(NameFor(*app.Online, app.Online->Channel.PeerAddress())));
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
    // The host is player 0 and the joiner player 1 on both sides, as the handlers of the peer's
    // messages assume.
    const int own = asHost ? 0 : 1;
    s.EnteredNames[0].clear();
    s.EnteredNames[1].clear();
    s.EnteredNames[own] = online.Nick.toStdString();
    window.PlayerNames[own]->setText(online.Nick);
    // This name serves until the peer's NAME message arrives and OnName replaces it.
    window.PlayerNames[1 - own]->setText(NameFor(online, online.Channel.PeerAddress()));
    // The invitation's board, clear at once on both sides: nothing of the
    // last game stays on show while the two sides exchange names.
    if (const int choice = GridSizeChoice(online.Channel.GridSize()); choice >= 0)
        SetGridSize(s, choice);
    // A negative choice above leaves the grid size as it was; the board is cleared in either case.
    ClearBoard(s);
    // StartFirstTurn would also announce a turn on the status line, but no game is running yet.
    StartFirstTurnState(s);
    ResetScore(app, 0);
    ResetScore(app, 1);
    DrawDots(app);
    DisablePlayField(app, PointerNoDrop);
    // The inviter starts the game as soon as the invited side is ready.
    online.StartWhenReady = asHost;
    // Must come before the NAME below, which is sent through this connection.
    net.AttachOnline(&online.Channel);
    window.mnuGameDisconnect->setEnabled(true);
    // OnReady enables New again once the joiner has answered.
    SetNewEnabled(app, false);
    SetOptionsCommandEnabled(app, false);
    if (asHost) {
        // As the host's accepting a TCP connection does.
        SetStatus(app, QCoreApplication::translate("Connection", "Connected to %1").arg(net.PeerAddressText(true)));
        s.PeerConnected = True;
        // Sets off the exchange: the joiner answers with its own NAME, the host sends RECORD, the
        // joiner sends READY, and OnReady then starts the game through TakeOnlineStart. The joiner
        // counts its peer as connected when this NAME arrives.
        SendToPeer(app, QString::fromStdString(NameMessage(online.Nick.toStdString())));
    } else {
        SetStatus(app, QCoreApplication::translate("Connection", "Waiting on the host..."));
    }
}

bool TakeOnlineStart(App& app)
{
    if (!app.Online || !app.Online->StartWhenReady || !Connection(app).IsOnline())
        return false;
    // Cleared at the first READY. The joiner sends another after each finished game, and that one
    // must enable New without starting a game by itself.
    app.Online->StartWhenReady = false;
    return true;
}

void AnnounceOwnRating(App& app)
{
    // During an online game this would announce the player as not playing. The rating waits for
    // PeerClosed, which works it out afresh.
    if (app.Online && !Connection(app).IsOnline())
        AnnounceState(app, false);
}

}  // namespace tessary
