/*
 * Copies the game state into the options dialog and writes the player's choices back. Preparation
 * selects the current choices, then enables the controls by the phase the game is in. From there
 * the click handlers store size, mode and sound in the state at once, while the mode, side and
 * text handlers also decide whether OK can be pressed. Confirming therefore reads the stored state
 * to see if a connection must be opened. Both paths set the same enabled flags, so selecting has
 * to come before disabling.
 */
#include "game/options.h"

#include <QCoreApplication>
#include <initializer_list>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPushButton>
#include <QRadioButton>

#include "game/app.h"
#include "game/connection.h"
#include "ui/frmmain.h"
#include "ui/frmoptions.h"

namespace tessary {

namespace {

constexpr auto Loopback = "127.0.0.1";

// FirstLocalAddress falls back to the loopback address, so that counts as offline just like an
// empty text.
bool Online(const QString& address)
{
    return !address.isEmpty() && address != QLatin1String(Loopback);
}

// The controls' rows of the enabling table, by the state at preparation.
enum class Column { A, B, C, D, E, F };

// A disabled New command decides first, then the mode, then the peer. In Internet mode with a
// connected peer and New enabled, the host gets B and the other side C; with New disabled the same
// state gives E or F. Without a main window, New counts as enabled.
Column PreparationColumn(const App& app)
{
    const GameState& s = app.State;
    // New on: no game running and no connection being set up.
    const bool newOn = !app.MainWindow || app.MainWindow->mnuGameNew->isEnabled();
    if (!newOn)
        return s.IsHost ? Column::E : Column::F;
    if (s.PlayMode != Internet)
        return Column::D;
    if (!s.PeerConnected)
        return Column::A;
    return s.IsHost ? Column::B : Column::C;
}

void SetSizeChoicesEnabled(frmOptions& dialog, bool enabled)
{
    dialog.GameSizeframe->setEnabled(enabled);
    for (auto* option : dialog.GameSizeOption)
        option->setEnabled(enabled);
}

void SetLocalModesEnabled(frmOptions& dialog, bool enabled)
{
    dialog.TwoPlayerMethod[VsComputer]->setEnabled(enabled);
    dialog.TwoPlayerMethod[SharedMouse]->setEnabled(enabled);
}

bool Hosting(const frmOptions& dialog) { return dialog.optConnect[0]->isChecked(); }
bool Joining(const frmOptions& dialog) { return dialog.optConnect[1]->isChecked(); }

}  // namespace

void ShowOptionsDialog(App& app)
{
    frmOptions& dialog = app.Options();
    // The window flags are passed along because setParent without them clears the window type,
    // which would embed the dialog in the main window as a plain child.
    if (app.MainWindow && dialog.parentWidget() != app.MainWindow.get())
        dialog.setParent(app.MainWindow.get(), dialog.windowFlags());
    PrepareOptionsDialog(app);
    dialog.CentreOnScreen();
    dialog.exec();
}

void PrepareOptionsDialog(App& app)
{
    frmOptions& dialog = app.Options();
    const GameState& s = app.State;

    // Selecting from here runs the same handlers as the user's click
    // whenever the selection changes; after Disconnect this is what turns
    // a dialog still showing "Internet" back to "vs Computer".
    dialog.chkSound->setChecked(s.SoundOn != False);
    // A negative index leaves the size buttons as they are; cast to size_t it would reach far
    // outside the array.
    const int size = GridSizeChoice(s.GridSize);
    if (size >= 0)
        dialog.GameSizeOption[static_cast<std::size_t>(size)]->setChecked(true);
    if (s.PlayMode >= SharedMouse && s.PlayMode <= VsComputer)
        dialog.TwoPlayerMethod[static_cast<std::size_t>(s.PlayMode)]->setChecked(true);

    // LocalAddress is an optional callback. When it is unset the address is empty, the label
    // reports offline and column D disables Internet.
    const QString address = dialog.LocalAddress ? dialog.LocalAddress() : QString();
    const bool online = Online(address);
    dialog.lbHostIP->setText(online ? QCoreApplication::translate("Options", "Your IP address is %1").arg(address)
                                    : QCoreApplication::translate("Options", "You are not currently online."));

    // Sound, OK and Cancel are never touched here: sound can change at any
    // time and OK keeps what the last handler gave it.
    auto* internet = dialog.TwoPlayerMethod[Internet];
    const Column column = PreparationColumn(app);
    switch (column) {
    case Column::A:
        // The Internet options stay as the user left them.
        SetSizeChoicesEnabled(dialog, true);
        dialog.lbTwoPlayerMethods->setEnabled(true);
        SetLocalModesEnabled(dialog, true);
        internet->setEnabled(true);
        break;
    case Column::B:
    case Column::C:
        SetSizeChoicesEnabled(dialog, column == Column::B);
        SetLocalModesEnabled(dialog, false);
        // Checked before the disabling below: a changed selection runs ChoosePlayMode, which would
        // switch the Internet controls back on if it came last.
        internet->setChecked(true);
        internet->setEnabled(false);
        DisableInternetOptions(app);
        break;
    case Column::D:
        SetSizeChoicesEnabled(dialog, true);
        dialog.lbTwoPlayerMethods->setEnabled(true);
        SetLocalModesEnabled(dialog, true);
        // Offline, Internet cannot be newly chosen; column A, where it already is the mode, leaves
        // it enabled whatever the address.
        internet->setEnabled(online);
        DisableInternetOptions(app);
        break;
    case Column::E:
    case Column::F:
        // A host that waits for its peer may still change the grid size;
        // a running game has already disabled it.
        if (column == Column::F)
            SetSizeChoicesEnabled(dialog, false);
        dialog.lbTwoPlayerMethods->setEnabled(false);
        SetLocalModesEnabled(dialog, false);
        internet->setEnabled(false);
        DisableInternetOptions(app);
        break;
    }
}

// The selections themselves stay; a later PrepareOptionsDialog enables the choices again when its
// column allows it.
void DisableSizeAndModeChoices(App& app)
{
    frmOptions& dialog = app.Options();
    SetSizeChoicesEnabled(dialog, false);
    for (auto* method : dialog.TwoPlayerMethod)
        method->setEnabled(false);
}

void DisableInternetOptions(App& app)
{
    frmOptions& d = app.Options();
    // In Qt a child that was disabled itself stays disabled when its parent is enabled again.
    // Disabling the controls along with their frame lets ChoosePlayMode turn the frame on and then
    // pick the controls of one side.
    for (QWidget* control : std::initializer_list<QWidget*>{d.frInternetOptions, d.optConnect[0], d.lbHostIP,
                                                            d.optConnect[1], d.lbRemoteIP, d.tbRemoteIP, d.lbPort,
                                                            d.tbPort, d.chkOpenPort})
        control->setEnabled(false);
}

QWidget* OptionsDialogWindow(App& app)
{
    return &app.Options();
}

bool OkOpensConnection(const GameState& state)
{
    return state.EnteredNames[0].empty() && state.PlayMode == Internet && state.PeerConnected == False;
}

QString FirstLocalAddress()
{
    const auto usable = [](const QNetworkInterface& nic) {
        const auto flags = nic.flags();
        return flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning)
            && !flags.testFlag(QNetworkInterface::IsLoopBack);
    };
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    QString global6;
    for (const QNetworkInterface& nic : interfaces) {
        if (!usable(nic))
            continue;
        for (const QNetworkAddressEntry& entry : nic.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (ip.isLoopback())
                continue;
            // An IPv4 address ends the search at once. A global IPv6 address is merely remembered,
            // the first one found, so an IPv4 address on a later interface still wins.
            if (ip.protocol() == QAbstractSocket::IPv4Protocol)
                return ip.toString();
            if (global6.isEmpty() && ip.protocol() == QAbstractSocket::IPv6Protocol && ip.isGlobal())
                global6 = ip.toString();
        }
    }
    return global6.isEmpty() ? QString::fromLatin1(Loopback) : global6;
}

void ChooseSound(App& app)
{
    // A partly checked box counts as on.
    app.State.SoundOn = app.Options().chkSound->checkState() != Qt::Unchecked ? True : False;
}

void ChooseGridSize(App& app, int index)
{
    if (index >= 0 && index < static_cast<int>(GridSizes.size()))
        SetGridSize(app.State, index);
}

void ChoosePlayMode(App& app, int index)
{
    frmOptions& d = app.Options();
    switch (index) {
    case SharedMouse:
    case VsComputer:
        app.State.PlayMode = static_cast<std::int16_t>(index);
        DisableInternetOptions(app);
        d.cmdOK->setEnabled(true);
        break;
    case Internet:
        // Only the label and text box of the chosen side come on.
        d.frInternetOptions->setEnabled(true);
        d.optConnect[0]->setEnabled(true);
        // With a port typed in and no remote address, hosting enables OK and joining disables it.
        // If neither side is selected, OK keeps the state it had.
        if (Hosting(d)) {
            d.lbHostIP->setEnabled(true);
            d.chkOpenPort->setEnabled(true);
            d.cmdOK->setEnabled(!d.tbPort->text().isEmpty());
        }
        d.optConnect[1]->setEnabled(true);
        if (Joining(d)) {
            d.lbRemoteIP->setEnabled(true);
            d.tbRemoteIP->setEnabled(true);
            d.cmdOK->setEnabled(!d.tbRemoteIP->text().isEmpty() && !d.tbPort->text().isEmpty());
        }
        d.lbPort->setEnabled(true);
        d.tbPort->setEnabled(true);
        app.State.PlayMode = Internet;
        break;
    default:
        break;
    }
}

// Swaps the controls of the two sides and recomputes OK. The port box serves both sides, so it is
// left alone, and PlayMode does not change.
void ChooseHostOrJoin(App& app, int index)
{
    frmOptions& d = app.Options();
    if (index == 0) {
        d.lbHostIP->setEnabled(true);
        d.chkOpenPort->setEnabled(true);
        d.lbRemoteIP->setEnabled(false);
        d.tbRemoteIP->setEnabled(false);
        d.cmdOK->setEnabled(!d.tbPort->text().isEmpty());
    } else if (index == 1) {
        d.lbHostIP->setEnabled(false);
        d.chkOpenPort->setEnabled(false);
        d.lbRemoteIP->setEnabled(true);
        d.tbRemoteIP->setEnabled(true);
        d.cmdOK->setEnabled(!d.tbRemoteIP->text().isEmpty() && !d.tbPort->text().isEmpty());
    }
}

void PortTextChanged(App& app)
{
    frmOptions& d = app.Options();
    if (d.tbPort->text().isEmpty())
        d.cmdOK->setEnabled(false);
    else if (Hosting(d) || !d.tbRemoteIP->text().isEmpty())
        d.cmdOK->setEnabled(true);
    // Joining with no address: OK stays as it is, which is disabled.
}

void RemoteAddressChanged(App& app)
{
    frmOptions& d = app.Options();
    d.cmdOK->setEnabled(!d.tbRemoteIP->text().isEmpty() && !d.tbPort->text().isEmpty());
}

void ConfirmOptions(App& app)
{
    // ChoosePlayMode has already stored the mode, so this tests the choice being confirmed. The
    // connection is opened while the dialog is still on show.
    if (OkOpensConnection(app.State))
        OpenConnectionFromOptions(app);
    app.Options().hide();
}

void CancelOptions(App& app)
{
    // Nothing to undo: every choice took effect when it was clicked.
    app.Options().hide();
}

}  // namespace tessary
