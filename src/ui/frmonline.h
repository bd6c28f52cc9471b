// The Play Online window: signing in to an XMPP server, the lobby room's
// players and chat, invitations to and from any address, and blocking.
// Non-modal, one at a time; what it does is in game/online.cpp. Every text
// from the network is shown as plain text.
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;

namespace tessary {
struct App;
}

class frmOnline : public QWidget {
    Q_OBJECT
public:
    explicit frmOnline(tessary::App& app);

    // Sign-in page.
    QLineEdit* tbAddress = nullptr;
    QLineEdit* tbPassword = nullptr;
    QCheckBox* chkRemember = nullptr;
    QLineEdit* tbRoom = nullptr;
    QLineEdit* tbServer = nullptr;
    QLineEdit* tbCaFile = nullptr;
    QPushButton* cmdSignIn = nullptr;
    QPushButton* cmdCreateAccount = nullptr;
    // Lobby page.
    QLabel* lblSignedIn = nullptr;
    QListWidget* lstPlayers = nullptr;
    QPlainTextEdit* txtChat = nullptr;
    QLineEdit* tbSay = nullptr;
    QPushButton* cmdSay = nullptr;
    QLineEdit* tbInvite = nullptr;
    QComboBox* cboSize = nullptr;
    QPushButton* cmdInvite = nullptr;
    QPushButton* cmdCancelInvite = nullptr;
    QPushButton* cmdBlock = nullptr;
    QPushButton* cmdSignOut = nullptr;
    QLabel* lblInvitation = nullptr;
    QPushButton* cmdAccept = nullptr;
    QPushButton* cmdDecline = nullptr;
    // The lobby's tabs: open challenges, games in progress, friends.
    QTabWidget* tabLobby = nullptr;
    QListWidget* lstChallenges = nullptr;
    QComboBox* cboChallengeSize = nullptr;
    QCheckBox* chkRated = nullptr;
    QPushButton* cmdPostChallenge = nullptr;
    QPushButton* cmdWithdrawChallenge = nullptr;
    QPushButton* cmdTakeChallenge = nullptr;
    QListWidget* lstGames = nullptr;
    QPushButton* cmdWatch = nullptr;
    QCheckBox* chkAllowWatchers = nullptr;
    QListWidget* lstFriends = nullptr;
    QLineEdit* tbFriend = nullptr;
    QPushButton* cmdAddFriend = nullptr;
    QPushButton* cmdInviteFriend = nullptr;
    QPushButton* cmdRemoveFriend = nullptr;
    QLabel* lblFriendRequest = nullptr;
    QPushButton* cmdAcceptFriend = nullptr;
    QPushButton* cmdRefuseFriend = nullptr;
    // Both pages.
    QLabel* lblStatus = nullptr;
    QStackedWidget* Pages = nullptr;

    void ShowSignIn();
    void ShowLobby();
    // One line in the chat pane, as plain text.
    void AddChatLine(const QString& line);

private:
    void BuildLobbyTabs(QWidget* lobby);

    tessary::App& app_;
};
