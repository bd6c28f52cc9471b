/*
 * Builds a window whose stacked pages are sign-in, lobby and registration, with one status line
 * below them, and gives its user calls to switch pages, build a registration form and read it
 * back. The constructor creates the fixed controls first and passes the window to
 * ConnectOnlineWindow near its end. Registration makes a round trip: ShowRegistration turns each
 * visible field of a form into a control named after the field's Var, and ReadRegistration finds
 * the controls by those names and writes their contents into a form. The page numbers and the
 * "field:" names are the contracts that hold the methods together.
 */
#include "ui/frmonline.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "game/online.h"
#include "ui/textfit.h"

using namespace tessary;

// The widget has a null parent, so it is a window of its own and no Qt parent deletes it. The
// controls are children of the window or of its pages and go with it.
frmOnline::frmOnline(App& app)
    : QWidget(nullptr, Qt::Window)
    , app_(app)
{
    setWindowTitle(tr("Play Online"));
    // Like Learn to Play and the review: closing the main window (Exit)
    // ends the program even while the lobby stays open.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(this);
    // The order of the addWidget calls on Pages fixes the numbers the Show methods use: sign-in is
    // 0, lobby 1, registration 2. A page inserted between them would shift the later numbers.
    Pages = new QStackedWidget(this);
    layout->addWidget(Pages);
    // Sits outside Pages, so a message stays readable whichever page is showing. Wrapping keeps a
    // long message from demanding a very wide window.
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
    cmdAdvanced = new QToolButton(signIn);
    cmdAdvanced->setText(tr("Ad&vanced"));
    cmdAdvanced->setCheckable(true);
    cmdAdvanced->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    cmdAdvanced->setAutoRaise(true);
    form->addRow(cmdAdvanced);
    // One container for the advanced rows, so that ShowAdvanced can fold them all with a single
    // setVisible.
    fraAdvanced = new QWidget(signIn);
    auto* advanced = new QFormLayout(fraAdvanced);
    advanced->setContentsMargins(0, 0, 0, 0);
    tbRoom = new QLineEdit(fraAdvanced);
    tbRoom->setPlaceholderText(tr("found on the server"));
    tbRoom->setToolTip(tr("Another lobby: a room's address (room@service) or an xmpp: link to it"));
    advanced->addRow(tr("&Lobby:"), tbRoom);
    tbServer = new QLineEdit(fraAdvanced);
    tbServer->setPlaceholderText(tr("the address's server"));
    advanced->addRow(tr("Connect &to:"), tbServer);
    auto* caRow = new QHBoxLayout;
    tbCaFile = new QLineEdit(fraAdvanced);
    tbCaFile->setPlaceholderText(tr("none"));
    cmdChooseCaFile = new QPushButton(tr("Bro&wse..."), fraAdvanced);
    caRow->addWidget(tbCaFile, 1);
    caRow->addWidget(cmdChooseCaFile);
    // A row of a layout gets no buddy by itself: without one the label would
    // show its "&" instead of underlining the access key.
    auto* caLabel = new QLabel(tr("Extra trusted &certificates:"), fraAdvanced);
    caLabel->setBuddy(tbCaFile);
    advanced->addRow(caLabel, caRow);
    form->addRow(fraAdvanced);
    connect(cmdAdvanced, &QToolButton::toggled, this, &frmOnline::ShowAdvanced);
    // The button starts unchecked, so this emits no toggled signal. The direct call is what sets
    // the first arrow and hides the rows.
    ShowAdvanced(false);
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
    // Counts UTF-16 units, so a character outside the basic plane, such as many emoji, uses two of
    // the 500.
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
    // Must come before the next line: tabLobby is null until this call creates it.
    BuildLobbyTabs(lobby);
    lobbyLayout->addWidget(tabLobby, 1);
    Pages->addWidget(lobby);

    // The server's registration form, filled in by ShowRegistration.
    auto* registration = new QWidget(Pages);
    auto* registrationLayout = new QVBoxLayout(registration);
    lblRegisterTitle = new QLabel(registration);
    lblRegisterTitle->setTextFormat(Qt::PlainText);
    QFont bold = lblRegisterTitle->font();
    bold.setBold(true);
    lblRegisterTitle->setFont(bold);
    registrationLayout->addWidget(lblRegisterTitle);
    lblRegisterInstructions = new QLabel(registration);
    lblRegisterInstructions->setTextFormat(Qt::PlainText);
    lblRegisterInstructions->setWordWrap(true);
    registrationLayout->addWidget(lblRegisterInstructions);
    fraRegisterFields = new QWidget(registration);
    // A layout constructed with a widget installs itself on that widget, so the pointer need not
    // be kept; ShowRegistration fetches it through layout() and replaces it.
    new QFormLayout(fraRegisterFields);
    registrationLayout->addWidget(fraRegisterFields);
    registrationLayout->addStretch();
    auto* registerButtons = new QHBoxLayout;
    cmdRegisterCancel = new QPushButton(tr("Cance&l"), registration);
    cmdRegister = new QPushButton(tr("Create Acc&ount"), registration);
    registerButtons->addStretch();
    registerButtons->addWidget(cmdRegisterCancel);
    registerButtons->addWidget(cmdRegister);
    registrationLayout->addLayout(registerButtons);
    Pages->addWidget(registration);

    // An explicit hide outlasts the showing of the page: switching to the lobby does not reveal
    // these two buttons until something calls setVisible(true) on them.
    cmdAccept->setVisible(false);
    cmdDecline->setVisible(false);
    ShowSignIn();
    // Comes after all the building because the control pointers start as null, and the code that
    // receives the window can rely on them only once every page exists.
    ConnectOnlineWindow(app_, *this);
    // A placeholder says what to type; a layout gives a line edit no room
    // for it by itself.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->setMinimumWidth(std::max(box->minimumWidth(), PlaceholderWidthNeeded(box)));
}

// Fills tabLobby with its three tabs, but leaves placing it in the lobby's layout to the
// constructor. The tabs share the window with the lobby's own buttons, so the access keys in these
// captions are chosen to differ from those too: "Accept Fri&end" uses E because "&Accept" already
// has A.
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
    tabLobby->addTab(challenges, QStringLiteral("Cha&llenges"));

    auto* games = new QWidget(tabLobby);
    auto* gl = new QVBoxLayout(games);
    lstGames = new QListWidget(games);
    gl->addWidget(lstGames, 1);
    auto* watch = new QHBoxLayout;
    chkAllowWatchers = new QCheckBox(QStringLiteral("Let &others watch my games"), games);
    // Set while the constructor is still building, before ConnectOnlineWindow runs, so this
    // starting value is not seen there as a change by the player.
    chkAllowWatchers->setChecked(true);
    cmdWatch = new QPushButton(QStringLiteral("Watc&h"), games);
    watch->addWidget(chkAllowWatchers);
    watch->addStretch();
    watch->addWidget(cmdWatch);
    gl->addLayout(watch);
    tabLobby->addTab(games, QStringLiteral("&Games"));

    auto* friends = new QWidget(tabLobby);
    auto* fl = new QVBoxLayout(friends);
    lstFriends = new QListWidget(friends);
    fl->addWidget(lstFriends, 1);
    auto* add = new QHBoxLayout;
    tbFriend = new QLineEdit(friends);
    tbFriend->setPlaceholderText(QStringLiteral("name@server"));
    cmdAddFriend = new QPushButton(QStringLiteral("Add &Friend"), friends);
    cmdInviteFriend = new QPushButton(QStringLiteral("In&vite Friend"), friends);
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
    tabLobby->addTab(friends, QStringLiteral("Frie&nds"));
}

// Only changes the visible page. Text typed on any page stays in its controls.
void frmOnline::ShowSignIn()
{
    Pages->setCurrentIndex(0);
}

void frmOnline::ShowLobby()
{
    Pages->setCurrentIndex(1);
}

// Works for a click and for a call from code. When a call changes the state, setChecked emits
// toggled, which enters this method again with the same value; there setChecked has nothing to
// change, so the nesting stops after one level.
void frmOnline::ShowAdvanced(bool shown)
{
    cmdAdvanced->setChecked(shown);
    cmdAdvanced->setArrowType(shown ? Qt::DownArrow : Qt::RightArrow);
    fraAdvanced->setVisible(shown);
}

// For a form that is not a data form, the label itself is the lookup key in the "RegisterField"
// translation context, and translate returns it unchanged when there is no translation. A data
// form's label skips the lookup.
QString tessary::RegisterFieldLabel(const RegisterForm& form, const RegisterField& field)
{
    const QString label = QString::fromStdString(field.Label);
    return form.DataForm ? label : QCoreApplication::translate("RegisterField", field.Label.c_str());
}

namespace {
// A server's words beside a control: plain text, never markup, no shortcut.
QLabel* ServerLabel(const QString& text, QWidget* parent)
{
    // No buddy is set here, and addRow sets none when it is given a finished label widget, so an
    // "&" in the text is drawn as it stands. Passing addRow a string instead would make it an
    // access key.
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}
}  // namespace

// Rebuilds the field area from form and then shows the page. The old controls are deleted at once,
// so a handler of one of those controls must not call this directly.
void frmOnline::ShowRegistration(const RegisterForm& form)
{
    // A fresh form each time: the old controls go.
    delete fraRegisterFields->layout();
    // Direct children only: deleting a combo box or text edit also deletes the widgets inside it,
    // and a recursive list would still hold pointers to those. Deleting now rather than later also
    // keeps old "field:" names from being found by ReadRegistration.
    for (QWidget* old : fraRegisterFields->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete old;
    // This can be installed only because the old layout was deleted above; a widget refuses a
    // second one.
    auto* fields = new QFormLayout(fraRegisterFields);
    fields->setContentsMargins(0, 0, 0, 0);
    lblRegisterTitle->setText(form.Title.empty() ? tr("Create an account")
                                                 : QString::fromStdString(form.Title));
    lblRegisterInstructions->setText(QString::fromStdString(form.Instructions));
    lblRegisterInstructions->setVisible(!form.Instructions.empty());
    // The first line edit the player can type in; it gets the focus at the end.
    QWidget* first = nullptr;
    for (const RegisterField& field : form.Fields) {
        const QString var = QString::fromStdString(field.Var);
        const QString value = QString::fromStdString(field.Value);
        QString label = RegisterFieldLabel(form, field);
        if (field.Required)
            label += QStringLiteral(" *");
        QWidget* control = nullptr;
        switch (field.Kind) {
        // Here continue moves on to the next field, skipping the naming after the switch. A hidden
        // field thus gets no control and keeps the value it came with.
        case FieldKind::Hidden:
            continue;
        case FieldKind::Fixed: {
            // Shows the value as text across the whole row, or the label when the value is empty.
            // It is not named either, since there is nothing to read back.
            fields->addRow(ServerLabel(value.isEmpty() ? label : value, fraRegisterFields));
            continue;
        }
        case FieldKind::Boolean: {
            // A check box reads "&" as an access key, so it is doubled: "Terms & Rules" is passed
            // as "Terms && Rules" and drawn with one "&".
            auto* box = new QCheckBox(QString(label).replace(u'&', QStringLiteral("&&")), fraRegisterFields);
            // Only the exact text "1" ticks the box; ReadRegistration writes back "1" or "0".
            box->setChecked(field.Value == "1");
            control = box;
            fields->addRow(QString(), box);
            break;
        }
        case FieldKind::Choice: {
            auto* list = new QComboBox(fraRegisterFields);
            // The player sees the option's label, while its value is kept as item data, which is
            // what ReadRegistration takes.
            for (const auto& [optionLabel, optionValue] : field.Options)
                list->addItem(QString::fromStdString(optionLabel), QString::fromStdString(optionValue));
            // findData returns -1 when the form's value matches no option, and max turns that into
            // 0, the first option. With no options the list stays without a selection.
            list->setCurrentIndex(std::max(0, list->findData(value)));
            control = list;
            fields->addRow(ServerLabel(label + u':', fraRegisterFields), list);
            break;
        }
        case FieldKind::Multiline: {
            auto* text = new QPlainTextEdit(value, fraRegisterFields);
            text->setMaximumHeight(80);
            control = text;
            fields->addRow(ServerLabel(label + u':', fraRegisterFields), text);
            break;
        }
        case FieldKind::Text:
        case FieldKind::Private: {
            auto* line = new QLineEdit(value, fraRegisterFields);
            line->setMaxLength(int(MaxFieldTextBytes));
            if (field.Kind == FieldKind::Private)
                line->setEchoMode(QLineEdit::Password);
            // The name can be read but not changed, so it is passed over for the focus: with
            // username, password and email in that order, the cursor starts in password.
            if (field.Var == "username")
                line->setReadOnly(true);
            else if (!first)
                first = line;
            control = line;
            fields->addRow(ServerLabel(label + u':', fraRegisterFields), line);
            break;
        }
        }
        // Reached only by kinds that made a control, so control is not null for them.
        // ReadRegistration builds the same name from Var, so the two must change together.
        control->setObjectName(QStringLiteral("field:") + var);
        if (!field.Description.empty())
            control->setToolTip(QString::fromStdString(field.Description));
    }
    // The page comes up before the focus is set, so the choice of first has the last word over any
    // focus change made by the switch.
    Pages->setCurrentIndex(2);
    if (first)
        first->setFocus();
}

// Expects the form last given to ShowRegistration or one with the same Vars. A field without a
// control keeps its value. The const covers the window only; form is changed.
void frmOnline::ReadRegistration(RegisterForm& form) const
{
    for (RegisterField& field : form.Fields) {
        // The search matches by name alone, so shown fields need distinct Vars: two with the same
        // Var would both be filled from one control.
        QWidget* control = fraRegisterFields->findChild<QWidget*>(QStringLiteral("field:") + QString::fromStdString(field.Var));
        // The test on Kind matters even though these kinds have no control: if one shares its Var
        // with a visible field, the search finds that field's control, and its text must not
        // replace the fixed or hidden value.
        if (!control || field.Kind == FieldKind::Fixed || field.Kind == FieldKind::Hidden)
            continue;
        QString value;
        // Spaces can be part of a password, so a private field is taken exactly as typed, while "
        // ann " in a plain text field becomes "ann".
        if (auto* line = qobject_cast<QLineEdit*>(control))
            value = field.Kind == FieldKind::Private ? line->text() : line->text().trimmed();
        else if (auto* box = qobject_cast<QCheckBox*>(control))
            value = box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        else if (auto* list = qobject_cast<QComboBox*>(control))
            value = list->currentData().toString();
        else if (auto* text = qobject_cast<QPlainTextEdit*>(control))
            value = text->toPlainText().trimmed();
        // Stored as UTF-8, the encoding fromStdString assumed when ShowRegistration filled the
        // controls.
        field.Value = value.toStdString();
    }
}

// Adds a new paragraph at the end of txtChat. The pane being read-only stops typing by the player,
// not this call.
void frmOnline::AddChatLine(const QString& line)
{
    // appendPlainText: never read as markup.
    txtChat->appendPlainText(line);
}
