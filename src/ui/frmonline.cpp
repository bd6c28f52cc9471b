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
#include <QVBoxLayout>

#include "game/online.h"
#include "ui/textfit.h"

using namespace tessary;

frmOnline::frmOnline(App& app)
    : QWidget(nullptr, Qt::Window)
    , app_(app)
{
    setWindowTitle(tr("Play Online"));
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
    tbAddress->setPlaceholderText(tr("name@server"));
    form->addRow(tr("&Address:"), tbAddress);
    tbPassword = new QLineEdit(signIn);
    tbPassword->setEchoMode(QLineEdit::Password);
    form->addRow(tr("&Password:"), tbPassword);
    chkRemember = new QCheckBox(tr("&Remember the password in the keyring"), signIn);
    form->addRow(QString(), chkRemember);
    tbRoom = new QLineEdit(signIn);
    form->addRow(tr("&Lobby room:"), tbRoom);
    tbServer = new QLineEdit(signIn);
    tbServer->setPlaceholderText(tr("the address's server"));
    form->addRow(tr("Connect &to:"), tbServer);
    tbCaFile = new QLineEdit(signIn);
    tbCaFile->setPlaceholderText(tr("none"));
    form->addRow(tr("Extra trusted &certificates:"), tbCaFile);
    auto* buttons = new QHBoxLayout;
    cmdSignIn = new QPushButton(tr("&Sign In"), signIn);
    cmdSignIn->setDefault(true);
    cmdCreateAccount = new QPushButton(tr("Create Acc&ount"), signIn);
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
    cmdSignOut = new QPushButton(tr("Sign O&ut"), lobby);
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
    cmdSay = new QPushButton(tr("Sa&y"), lobby);
    say->addWidget(tbSay, 1);
    say->addWidget(cmdSay);
    lobbyLayout->addLayout(say);
    auto* invite = new QHBoxLayout;
    tbInvite = new QLineEdit(lobby);
    tbInvite->setPlaceholderText(tr("name@server, or choose a player"));
    cboSize = new QComboBox(lobby);
    for (const char* size : {"6 x 6", "8 x 8", "10 x 10", "12 x 12"})
        cboSize->addItem(QString::fromLatin1(size));
    cmdInvite = new QPushButton(tr("&Invite"), lobby);
    cmdCancelInvite = new QPushButton(tr("&Cancel Invitation"), lobby);
    cmdCancelInvite->setEnabled(false);
    cmdBlock = new QPushButton(tr("&Block"), lobby);
    invite->addWidget(tbInvite, 1);
    invite->addWidget(cboSize);
    invite->addWidget(cmdInvite);
    invite->addWidget(cmdCancelInvite);
    invite->addWidget(cmdBlock);
    lobbyLayout->addLayout(invite);
    auto* answer = new QHBoxLayout;
    lblInvitation = new QLabel(lobby);
    lblInvitation->setTextFormat(Qt::PlainText);
    cmdAccept = new QPushButton(tr("&Accept"), lobby);
    cmdDecline = new QPushButton(tr("&Decline"), lobby);
    answer->addWidget(lblInvitation, 1);
    answer->addWidget(cmdAccept);
    answer->addWidget(cmdDecline);
    lobbyLayout->addLayout(answer);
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
