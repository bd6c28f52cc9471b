// The Play Online window: signing in to an XMPP server with an address and
// a password (the rest under Advanced), the server's own registration form,
// the lobby room's players and chat, invitations to and from any address,
// and blocking.
// Non-modal, one at a time; what it does is in game/online.cpp. Every text
// from the network is shown as plain text.
#pragma once

#include <QWidget>

#include "net/register_text.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class QFormLayout;

namespace tessary {
struct App;
// A registration field's label as the player reads it: the words we give
// the old plain fields in the player's language, a data form's as the
// server wrote them.
QString RegisterFieldLabel(const RegisterForm& form, const RegisterField& field);
}

class frmOnline : public QWidget {
    Q_OBJECT
public:
    explicit frmOnline(tessary::App& app);

    // Sign-in page.
    QLineEdit* tbAddress = nullptr;
    QLineEdit* tbPassword = nullptr;
    QCheckBox* chkRemember = nullptr;
    // Advanced, folded away at first: another lobby, where to connect, and
    // certificates to trust beside the system's.
    QToolButton* cmdAdvanced = nullptr;
    QWidget* fraAdvanced = nullptr;
    QLineEdit* tbRoom = nullptr;
    QLineEdit* tbServer = nullptr;
    QLineEdit* tbCaFile = nullptr;
    QPushButton* cmdChooseCaFile = nullptr;
    QPushButton* cmdSignIn = nullptr;
    QPushButton* cmdCreateAccount = nullptr;
    // Registration page: the server's form. Each field's control is named
    // "field:VAR" after the name the server knows it by.
    QLabel* lblRegisterTitle = nullptr;
    QLabel* lblRegisterInstructions = nullptr;
    QWidget* fraRegisterFields = nullptr;
    QPushButton* cmdRegister = nullptr;
    QPushButton* cmdRegisterCancel = nullptr;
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
    void ShowAdvanced(bool shown);
    // The registration page with the server's form (its texts as plain text;
    // the name field read-only, since it is the address's name).
    void ShowRegistration(const tessary::RegisterForm& form);
    // What the player filled in, into form's values.
    void ReadRegistration(tessary::RegisterForm& form) const;
    // One line in the chat pane, as plain text.
    void AddChatLine(const QString& line);

private:
    void BuildLobbyTabs(QWidget* lobby);

    tessary::App& app_;
};
