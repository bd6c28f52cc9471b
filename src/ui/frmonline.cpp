#include "ui/frmonline.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "game/online.h"
#include "ui/textfit.h"

using namespace tessary;

frmOnline::frmOnline(App& app)
    : QWidget(nullptr, Qt::Window)
    , app_(app)
{
    setWindowTitle(QStringLiteral("Play Online"));
    // Like Learn to Play and the review: closing the main window (Exit)
    // ends the program even while the lobby stays open.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(this);
    Pages = new QStackedWidget(this);
    layout->addWidget(Pages);
    lblStatus = new QLabel(this);
    lblStatus->setTextFormat(Qt::PlainText);
    lblStatus->setWordWrap(true);
    layout->addWidget(lblStatus);

    // Sign in.
    auto* signIn = new QWidget(Pages);
    auto* form = new QFormLayout(signIn);
    tbAddress = new QLineEdit(signIn);
    tbAddress->setPlaceholderText(QStringLiteral("name@server"));
    form->addRow(QStringLiteral("&Address:"), tbAddress);
    tbPassword = new QLineEdit(signIn);
    tbPassword->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("&Password:"), tbPassword);
    chkRemember = new QCheckBox(QStringLiteral("&Remember the password in the keyring"), signIn);
    form->addRow(QString(), chkRemember);
    tbRoom = new QLineEdit(signIn);
    form->addRow(QStringLiteral("&Lobby room:"), tbRoom);
    tbServer = new QLineEdit(signIn);
    tbServer->setPlaceholderText(QStringLiteral("the address's server"));
    form->addRow(QStringLiteral("Connect &to:"), tbServer);
    tbCaFile = new QLineEdit(signIn);
    tbCaFile->setPlaceholderText(QStringLiteral("none"));
    form->addRow(QStringLiteral("Extra trusted &certificates:"), tbCaFile);
    auto* buttons = new QHBoxLayout;
    cmdSignIn = new QPushButton(QStringLiteral("&Sign In"), signIn);
    cmdSignIn->setDefault(true);
    cmdCreateAccount = new QPushButton(QStringLiteral("Create Acc&ount"), signIn);
    buttons->addStretch();
    buttons->addWidget(cmdCreateAccount);
    buttons->addWidget(cmdSignIn);
    form->addRow(buttons);
    Pages->addWidget(signIn);

    // The lobby.
    auto* lobby = new QWidget(Pages);
    auto* lobbyLayout = new QVBoxLayout(lobby);
    auto* top = new QHBoxLayout;
    lblSignedIn = new QLabel(lobby);
    lblSignedIn->setTextFormat(Qt::PlainText);
    cmdSignOut = new QPushButton(QStringLiteral("Sign O&ut"), lobby);
    top->addWidget(lblSignedIn, 1);
    top->addWidget(cmdSignOut);
    lobbyLayout->addLayout(top);
    auto* middle = new QHBoxLayout;
    lstPlayers = new QListWidget(lobby);
    lstPlayers->setMinimumWidth(200);
    txtChat = new QPlainTextEdit(lobby);
    txtChat->setReadOnly(true);
    txtChat->setMinimumWidth(280);
    middle->addWidget(lstPlayers);
    middle->addWidget(txtChat, 1);
    lobbyLayout->addLayout(middle, 1);
    auto* say = new QHBoxLayout;
    tbSay = new QLineEdit(lobby);
    tbSay->setMaxLength(500);
    cmdSay = new QPushButton(QStringLiteral("Sa&y"), lobby);
    say->addWidget(tbSay, 1);
    say->addWidget(cmdSay);
    lobbyLayout->addLayout(say);
    auto* invite = new QHBoxLayout;
    tbInvite = new QLineEdit(lobby);
    tbInvite->setPlaceholderText(QStringLiteral("name@server, or choose a player"));
    cboSize = new QComboBox(lobby);
    for (const char* size : {"6 x 6", "8 x 8", "10 x 10", "12 x 12"})
        cboSize->addItem(QString::fromLatin1(size));
    cmdInvite = new QPushButton(QStringLiteral("&Invite"), lobby);
    cmdCancelInvite = new QPushButton(QStringLiteral("&Cancel Invitation"), lobby);
    cmdCancelInvite->setEnabled(false);
    cmdBlock = new QPushButton(QStringLiteral("&Block"), lobby);
    invite->addWidget(tbInvite, 1);
    invite->addWidget(cboSize);
    invite->addWidget(cmdInvite);
    invite->addWidget(cmdCancelInvite);
    invite->addWidget(cmdBlock);
    lobbyLayout->addLayout(invite);
    auto* answer = new QHBoxLayout;
    lblInvitation = new QLabel(lobby);
    lblInvitation->setTextFormat(Qt::PlainText);
    cmdAccept = new QPushButton(QStringLiteral("&Accept"), lobby);
    cmdDecline = new QPushButton(QStringLiteral("&Decline"), lobby);
    answer->addWidget(lblInvitation, 1);
    answer->addWidget(cmdAccept);
    answer->addWidget(cmdDecline);
    lobbyLayout->addLayout(answer);
    BuildLobbyTabs(lobby);
    lobbyLayout->addWidget(tabLobby, 1);
    Pages->addWidget(lobby);

    cmdAccept->setVisible(false);
    cmdDecline->setVisible(false);
    ShowSignIn();
    ConnectOnlineWindow(app_, *this);
    // A placeholder says what to type; a layout gives a line edit no room
    // for it by itself.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->setMinimumWidth(std::max(box->minimumWidth(), PlaceholderWidthNeeded(box)));
}

void frmOnline::BuildLobbyTabs(QWidget* lobby)
{
    tabLobby = new QTabWidget(lobby);

    auto* challenges = new QWidget(tabLobby);
    auto* cl = new QVBoxLayout(challenges);
    lstChallenges = new QListWidget(challenges);
    cl->addWidget(lstChallenges, 1);
    auto* post = new QHBoxLayout;
    cboChallengeSize = new QComboBox(challenges);
    for (const char* size : {"6 x 6", "8 x 8", "10 x 10", "12 x 12"})
        cboChallengeSize->addItem(QString::fromLatin1(size));
    chkRated = new QCheckBox(QStringLiteral("&Rated"), challenges);
    cmdPostChallenge = new QPushButton(QStringLiteral("&Post Challenge"), challenges);
    cmdWithdrawChallenge = new QPushButton(QStringLiteral("Withdra&w"), challenges);
    cmdWithdrawChallenge->setEnabled(false);
    cmdTakeChallenge = new QPushButton(QStringLiteral("&Take Challenge"), challenges);
    post->addWidget(cboChallengeSize);
    post->addWidget(chkRated);
    post->addWidget(cmdPostChallenge);
    post->addWidget(cmdWithdrawChallenge);
    post->addStretch();
    post->addWidget(cmdTakeChallenge);
    cl->addLayout(post);
    tabLobby->addTab(challenges, QStringLiteral("Challenges"));

    auto* games = new QWidget(tabLobby);
    auto* gl = new QVBoxLayout(games);
    lstGames = new QListWidget(games);
    gl->addWidget(lstGames, 1);
    auto* watch = new QHBoxLayout;
    chkAllowWatchers = new QCheckBox(QStringLiteral("Let &others watch my games"), games);
    chkAllowWatchers->setChecked(true);
    cmdWatch = new QPushButton(QStringLiteral("Watc&h"), games);
    watch->addWidget(chkAllowWatchers);
    watch->addStretch();
    watch->addWidget(cmdWatch);
    gl->addLayout(watch);
    tabLobby->addTab(games, QStringLiteral("Games"));

    auto* friends = new QWidget(tabLobby);
    auto* fl = new QVBoxLayout(friends);
    lstFriends = new QListWidget(friends);
    fl->addWidget(lstFriends, 1);
    auto* add = new QHBoxLayout;
    tbFriend = new QLineEdit(friends);
    tbFriend->setPlaceholderText(QStringLiteral("name@server"));
    cmdAddFriend = new QPushButton(QStringLiteral("Add &Friend"), friends);
    cmdInviteFriend = new QPushButton(QStringLiteral("Invite Frie&nd"), friends);
    cmdRemoveFriend = new QPushButton(QStringLiteral("Re&move"), friends);
    add->addWidget(tbFriend, 1);
    add->addWidget(cmdAddFriend);
    add->addWidget(cmdInviteFriend);
    add->addWidget(cmdRemoveFriend);
    fl->addLayout(add);
    auto* request = new QHBoxLayout;
    lblFriendRequest = new QLabel(friends);
    lblFriendRequest->setTextFormat(Qt::PlainText);
    cmdAcceptFriend = new QPushButton(QStringLiteral("Accept Fri&end"), friends);
    cmdRefuseFriend = new QPushButton(QStringLiteral("Refu&se"), friends);
    cmdAcceptFriend->setVisible(false);
    cmdRefuseFriend->setVisible(false);
    request->addWidget(lblFriendRequest, 1);
    request->addWidget(cmdAcceptFriend);
    request->addWidget(cmdRefuseFriend);
    fl->addLayout(request);
    tabLobby->addTab(friends, QStringLiteral("Friends"));
}

void frmOnline::ShowSignIn()
{
    Pages->setCurrentIndex(0);
}

void frmOnline::ShowLobby()
{
    Pages->setCurrentIndex(1);
}

void frmOnline::AddChatLine(const QString& line)
{
    // appendPlainText: never read as markup.
    txtChat->appendPlainText(line);
}
