// The options dialog: its layout, what each click and keystroke does to the
// game state and to the OK button, and how it is prepared for showing by
// whether a game or a connection is under way.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "engine/board.h"
#include "game/lifecycle.h"
#include "game/options.h"
#include "support/fixture.h"
#include "ui/frmoptions.h"
#include "ui/textfit.h"

using namespace tessary;

namespace {

// The two answers the tests give when the dialog asks for this machine's own address. The loopback
// one makes the preparation report that the user is not online and switch the Internet choice off;
// the other one leaves Internet open to choose.
const QString OnlineAddress = QStringLiteral("192.0.2.7");
const QString OfflineAddress = QStringLiteral("127.0.0.1");

frmOptions& Dialog(AppFixture& f) { return f.A->Options(); }

// Replaces the dialog's address lookup with one that returns a fixed text, so the captions and the
// Internet choice do not depend on the network of the machine running the tests. The lambda keeps
// its own copy because it is called after this function has returned.
void UseAddress(AppFixture& f, const QString& address)
{
    Dialog(f).LocalAddress = [address] { return address; };
}

// Prepares and shows the dialog as the Options command does, without
// blocking in exec().
frmOptions& Open(AppFixture& f, const QString& address = OnlineAddress)
{
    // The address has to be in place before the preparation, which uses it for the caption of
    // lbHostIP and, in a local mode, to decide whether Internet can be chosen.
    UseAddress(f, address);
    PrepareOptionsDialog(*f.A);
    Dialog(f).show();
    return Dialog(f);
}

// Sends a mouse press and release through Qt's event handling, so a disabled button does not
// react. Tests that click must therefore first reach a state in which the button is enabled.
void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Appends to what the box holds, one key at a time, so the dialog sees every text in between:
// typing "8" and then "0" gives "80". To replace a text, call Erase first.
void Type(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->end(false);
    QTest::keyClicks(box, text);
}

// Deletes from the end, one Backspace for each character, so the box passes through every shorter
// text before it is empty. The count is taken once at the start because the text shrinks while the
// loop runs; an empty box gets no key.
void Erase(QLineEdit* box)
{
    box->setFocus();
    box->end(false);
    for (qsizetype left = box->text().size(); left > 0; --left)
        QTest::keyClick(box, Qt::Key_Backspace);
}

// The control's own enabled flag, whatever its frame says.
bool OwnEnabled(const QWidget* w) { return !w->testAttribute(Qt::WA_ForceDisabled); }

// The frame stands in the list with its four buttons because the preparation is expected to give
// all five the same enabled state.
QList<QWidget*> SizeChoices(frmOptions& d)
{
    return {d.GameSizeframe, d.GameSizeOption[0], d.GameSizeOption[1], d.GameSizeOption[2], d.GameSizeOption[3]};
}

QList<QWidget*> LocalModes(frmOptions& d) { return {d.TwoPlayerMethod[VsComputer], d.TwoPlayerMethod[SharedMouse]}; }

// The router check box is not in this list although it too depends on the Internet choice;
// openPortBox() follows it separately.
QList<QWidget*> InternetOptions(frmOptions& d)
{
    return {d.frInternetOptions, d.optConnect[0], d.optConnect[1], d.lbHostIP,
            d.lbRemoteIP,        d.tbRemoteIP,    d.lbPort,        d.tbPort};
}

// Controls that take input at all: buttons and text boxes, judged as the
// user meets them (a disabled frame disables what it holds).
QStringList ControlsTakingInput(frmOptions& d)
{
    QStringList names;
    for (QWidget* w : d.findChildren<QWidget*>())
        if ((qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w)) && w->isEnabled())
            names << w->objectName();
    // findChildren() returns the controls in the order of the object tree. Sorting lets a test
    // compare against a plain alphabetical list that survives a change in the order of
    // construction.
    names.sort();
    return names;
}

// Whether the game is over: New comes back on.
bool NewEnabled(AppFixture& f) { return f.Main().mnuGameNew->isEnabled(); }

// Presses the first free line; false when none is left.
bool PressFirstFreeLine(AppFixture& f)
{
    const GameState& s = f.State();
    const int n = s.GridSize;
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r) {
            // A horizontal line ends at column c + 1, so the last column starts none; a vertical
            // one ends at row r + 1, so the last row starts none. For n = 6 that makes 5 x 6 + 6 x
            // 5 = 60 lines. Without the two limits the scan would ask for lines that are not on
            // the board.
            if (c < n && !s.HorizontalLines(c, r)) {
                f.PressLine(true, c, r);
                return true;
            }
            if (r < n && !s.VerticalLines(c, r)) {
                f.PressLine(false, c, r);
                return true;
            }
        }
    return false;
}

}  // namespace

// Tests of the one options dialog an application owns. Those that need the application build their
// own AppFixture, so a choice made in one test does not reach the game state of the next. A slot
// ending in _data fills a table, and Qt Test runs the slot of the same name once for each row.
// Most tests go through Open(); designState(), layout() and columns() take the dialog without
// showing it, to see it before or apart from a normal opening.
class TestOptions : public QObject {
    Q_OBJECT
private slots:
    // Positions are x, y, width and height relative to the parent widget: GameSizeOption0 at (8,
    // 16) inside a frame at (8, 40) lies at (16, 56) in the dialog. The digit in a name is not the
    // order on screen: the player methods run 2, 0, 1 from top to bottom, at y 104, 128 and 152.
    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::newRow("frSound") << "frSound" << QRect(8, 0, 81, 41) << "";
        QTest::newRow("chkSound") << "chkSound" << QRect(8, 16, 65, 17) << "Sound";
        QTest::newRow("GameSizeframe") << "GameSizeframe" << QRect(8, 40, 249, 41) << "Game Grid Size";
        QTest::newRow("GameSizeOption0") << "GameSizeOption0" << QRect(8, 16, 49, 17) << "6 x 6";
        QTest::newRow("GameSizeOption1") << "GameSizeOption1" << QRect(64, 16, 49, 17) << "8 x 8";
        QTest::newRow("GameSizeOption2") << "GameSizeOption2" << QRect(120, 16, 57, 17) << "10 x 10";
        QTest::newRow("GameSizeOption3") << "GameSizeOption3" << QRect(184, 16, 57, 17) << "12 x 12";
        QTest::newRow("lbTwoPlayerMethods") << "lbTwoPlayerMethods" << QRect(8, 88, 121, 17) << "Two Player Methods:";
        QTest::newRow("TwoPlayerMethod2") << "TwoPlayerMethod2" << QRect(8, 104, 89, 17) << "vs Computer";
        QTest::newRow("TwoPlayerMethod0") << "TwoPlayerMethod0" << QRect(8, 128, 137, 17) << "Share Mouse on this PC";
        QTest::newRow("TwoPlayerMethod1") << "TwoPlayerMethod1" << QRect(8, 152, 89, 17) << "Internet";
        QTest::newRow("frInternetOptions") << "frInternetOptions" << QRect(8, 176, 313, 105) << "Internet Options";
        QTest::newRow("optConnect0") << "optConnect0" << QRect(8, 24, 89, 17) << "Host a Game";
        // This caption is the one the dialog is built with. Preparing replaces it with the real
        // address or with a notice that there is none, so it can be met only before the first
        // opening.
        QTest::newRow("lbHostIP") << "lbHostIP" << QRect(136, 24, 169, 17) << "Your IP Address: 000.000.000.000";
        QTest::newRow("optConnect1") << "optConnect1" << QRect(8, 56, 81, 17) << "Join a Game";
        QTest::newRow("lbRemoteIP") << "lbRemoteIP" << QRect(112, 56, 97, 17) << "Remote IP Address:";
        QTest::newRow("tbRemoteIP") << "tbRemoteIP" << QRect(216, 56, 89, 19) << "";
        QTest::newRow("lbPort") << "lbPort" << QRect(8, 80, 105, 17) << "Enter a TCP/IP Port:";
        QTest::newRow("tbPort") << "tbPort" << QRect(120, 80, 65, 19) << "9999";
        QTest::newRow("cmdOK") << "cmdOK" << QRect(8, 288, 49, 25) << "OK";
        QTest::newRow("cmdCancel") << "cmdCancel" << QRect(64, 288, 49, 25) << "Cancel";
        // The ampersand is part of what text() returns, so it belongs in the expected caption. It
        // makes R the access key that openPortBox() checks.
        QTest::newRow("chkOpenPort") << "chkOpenPort" << QRect(128, 292, 193, 17) << "Open the port on my &router";
    }
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        AppFixture f;
        auto* widget = Dialog(f).findChild<QWidget*>(name);
        QVERIFY(widget);
        // As drawn where the texts fit. A wider font widens a control to
        // what its text needs and moves what stands right of it on its
        // row; rows and heights stay, but for the grid sizes, which go
        // inside their frame's edge where the style draws the title above it.
        if (name.startsWith(QLatin1String("GameSizeOption"))) {
            QVERIFY(widget->y() >= geometry.y());
            QVERIFY(widget->parentWidget()->contentsRect().contains(widget->geometry()));
        } else {
            QCOMPARE(widget->y(), geometry.y());
        }
        QCOMPARE(widget->height(), geometry.height());
        QVERIFY(widget->x() >= geometry.x());
        // A control without children has an exact width: drawn 65 wide with a text that needs 72
        // it must be 72, and with one that needs 50 it stays 65. A container may also have grown
        // to hold wider contents, so for it the drawn width is only a lower limit.
        if (widget->findChildren<QWidget*>().isEmpty())
            QCOMPARE(widget->width(), std::max(geometry.width(), TextWidthNeeded(widget)));
        else
            QVERIFY(widget->width() >= geometry.width());
        // Each kind of widget keeps its text under a different property. One that matches none of
        // these casts leaves the text empty, which agrees with a row whose caption is empty.
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        else if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        else if (auto* box = qobject_cast<QLineEdit*>(widget))
            text = box->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(widget))
            text = frame->title();
        QCOMPARE(text, caption);
    }

    // Looks at the dialog as built, before PrepareOptionsDialog() has run. The checks must come
    // before any Open() in this test, since preparing selects a grid size and rewrites the address
    // label.
    void designState()
    {
        AppFixture f;
        frmOptions& d = Dialog(f);
        QCOMPARE(d.windowTitle(), QStringLiteral("Options"));
        QCOMPARE(d.height(), frmOptions::ClientHeight);
        QVERIFY(d.width() >= frmOptions::ClientWidth);
        // Equal limits mean the user cannot resize the window. The width is only bounded from
        // below above, because a wide font may have enlarged the dialog.
        QCOMPARE(d.minimumSize(), d.maximumSize());
        QCOMPARE(d.windowType(), Qt::Dialog);
        QVERIFY(!(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Owned by the main window: no taskbar entry of its own.
        QCOMPARE(d.parentWidget(), static_cast<QWidget*>(&f.Main()));
        QVERIFY(d.isModal());
        QVERIFY(d.lbTwoPlayerMethods->font().bold());
        // QDialog presses a default or auto-default button when Enter is struck in a text box.
        // Both properties must be off on both buttons, or Enter in the port box would close the
        // dialog.
        QVERIFY(!d.cmdOK->isDefault() && !d.cmdOK->autoDefault());
        QVERIFY(!d.cmdCancel->isDefault() && !d.cmdCancel->autoDefault());
        // No size is chosen until the first preparation.
        for (auto* option : d.GameSizeOption)
            QVERIFY(!option->isChecked());
        QVERIFY(d.TwoPlayerMethod[VsComputer]->isChecked());
        QVERIFY(d.optConnect[0]->isChecked());
        // The own flags are read here because isEnabled() would be false for everything inside a
        // disabled frame, even for a control that was left on by mistake.
        for (QWidget* w : InternetOptions(d))
            QVERIFY2(!OwnEnabled(w), qPrintable(w->objectName()));
    }

    void firstOpening_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("internetEnabled");
        // The address goes into the caption as it stands, in either notation. The loopback address
        // gives the offline notice and closes the Internet choice, while the two local modes and
        // the grid sizes stay open in every row.
        QTest::newRow("IPv4") << OnlineAddress << "Your IP address is 192.0.2.7" << true;
        QTest::newRow("IPv6") << "2001:db8::5" << "Your IP address is 2001:db8::5" << true;
        QTest::newRow("offline") << OfflineAddress << "You are not currently online." << false;
    }
    void firstOpening()
    {
        QFETCH(QString, address);
        QFETCH(QString, caption);
        QFETCH(bool, internetEnabled);
        AppFixture f;
        frmOptions& d = Open(f, address);
        QVERIFY(d.chkSound->isChecked());
        QVERIFY(d.GameSizeOption[0]->isChecked());
        QVERIFY(d.TwoPlayerMethod[VsComputer]->isChecked());
        QCOMPARE(d.lbHostIP->text(), caption);
        QCOMPARE(d.TwoPlayerMethod[Internet]->isEnabled(), internetEnabled);
        for (QWidget* w : SizeChoices(d) + LocalModes(d))
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(d.lbTwoPlayerMethods->isEnabled());
        // Both readings must be off: the control's own flag, so that enabling the frame alone
        // would not open it, and the effective one, which is what the user meets.
        for (QWidget* w : InternetOptions(d))
            QVERIFY2(!OwnEnabled(w) && !w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(d.chkSound->isEnabled());
        QVERIFY(d.cmdOK->isEnabled());
        QVERIFY(d.cmdCancel->isEnabled());
        // Preparing changes nothing in the start-up defaults.
        QCOMPARE(f.State().SoundOn, True);
        QCOMPARE(int(f.State().GridSize), 6);
        QCOMPARE(int(f.State().PlayMode), int(VsComputer));
    }

    void createdOnceAndOnlyHidden()
    {
        AppFixture f;
        // A QPointer turns null when its object is deleted, so the checks after each click tell a
        // dialog that was merely hidden from one that was destroyed. A plain pointer would dangle
        // instead.
        QPointer<frmOptions> first = &Open(f);
        Click(first->cmdOK);
        QVERIFY(first);
        QVERIFY(!first->isVisible());
        // A second opening must hand back the same object. That is why texts and choices left in
        // the dialog are still there next time.
        QCOMPARE(&Open(f), first.data());
        Click(first->cmdCancel);
        QVERIFY(first);
        QVERIFY(!first->isVisible());
        QCOMPARE(OptionsDialogWindow(*f.A), static_cast<QWidget*>(first.data()));
    }

    // Cancelling takes nothing back. The click on 8 x 8 writes GridSize 8 to the state at once,
    // and Escape, like Cancel, only hides the dialog, so the 8 is still there afterwards.
    void escapeActsAsCancel()
    {
        AppFixture f;
        frmOptions& d = Open(f);
        Click(d.GameSizeOption[1]);
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        QCOMPARE(int(f.State().GridSize), 8);
    }

    void enterInATextBoxPressesNothing()
    {
        AppFixture f;
        frmOptions& d = Open(f);
        // The port box is disabled while a local mode is chosen and would ignore the key, which
        // would make the check pass for the wrong reason.
        Click(d.TwoPlayerMethod[Internet]);
        QTest::keyClick(d.tbPort, Qt::Key_Return);
        QVERIFY(d.isVisible());
    }

    void soundBoxFollowsAndSetsState()
    {
        AppFixture f;
        // Set before opening, so that the unticked box can only come from the preparation copying
        // the state. From then on the flow is reversed: each click writes the state directly, and
        // Cancel leaves the last value.
        f.State().SoundOn = False;
        frmOptions& d = Open(f);
        QVERIFY(!d.chkSound->isChecked());
        Click(d.chkSound);
        QCOMPARE(f.State().SoundOn, True);
        Click(d.chkSound);
        QCOMPARE(f.State().SoundOn, False);
        Click(d.cmdCancel);
        QCOMPARE(f.State().SoundOn, False);
    }

    // The dialog has three independent sets of radio buttons: sizes, player methods, and host or
    // join. A click in one must not clear another. Internet is clicked before Join because the
    // connection choices are disabled until then, and Join stays ticked after Share Mouse has
    // disabled them again.
    void eachGroupKeepsOneSelection()
    {
        AppFixture f;
        frmOptions& d = Open(f);
        Click(d.GameSizeOption[3]);
        Click(d.TwoPlayerMethod[Internet]);
        Click(d.optConnect[1]);
        Click(d.TwoPlayerMethod[SharedMouse]);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(d.GameSizeOption[static_cast<std::size_t>(i)]->isChecked(), i == 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(d.TwoPlayerMethod[static_cast<std::size_t>(i)]->isChecked(), i == SharedMouse);
        QVERIFY(!d.optConnect[0]->isChecked());
        QVERIFY(d.optConnect[1]->isChecked());
    }

    // Steps: "port-" erases the port, "port+X" types X into it, "ip-" and
    // "ip+X" the same for the address, "join" and "host" click the choice.
    // ok[i] is OK's state after step i; the first state is right after
    // choosing Internet.
    void okInterlock_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<bool>>("ok");
        QTest::newRow("host with the default port") << QStringList{} << QList<bool>{true};
        QTest::newRow("host: clear the port, type a digit")
            << QStringList{"port-", "port+7"} << QList<bool>{true, false, true};
        QTest::newRow("join: empty address, type one, clear it")
            << QStringList{"join", "ip+10.0.0.2", "ip-"} << QList<bool>{true, false, true, false};
        // The port goes from "9999" to empty to "8" to "80", yet OK stays off throughout because
        // the address is still empty. Editing one box must not enable OK without looking at the
        // other.
        QTest::newRow("join: editing the port with no address")
            << QStringList{"join", "port-", "port+8", "port+0"} << QList<bool>{true, false, false, false, false};
        QTest::newRow("join: port cleared and typed with an address")
            << QStringList{"join", "ip+host.example", "port-", "port+1"}
            << QList<bool>{true, false, true, false, true};
        // Traced step by step: Join without an address turns OK off, the address turns it on, and
        // the empty port turns it off. Going back to Host does not help, as hosting needs a port
        // too. Typing 5 turns it on, and the second Join keeps it on because the address typed
        // earlier is still in its box.
        QTest::newRow("join with no port, back to host")
            << QStringList{"join", "ip+10.0.0.2", "port-", "host", "port+5", "join"}
            << QList<bool>{true, false, true, false, false, true, true};
    }
    void okInterlock()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<bool>, ok);
        // One state more than there are steps, for the moment after choosing Internet. Checking
        // this first keeps ok[i + 1] inside the list and shows up a row with a missing value.
        QCOMPARE(ok.size(), steps.size() + 1);
        AppFixture f;
        frmOptions& d = Open(f);
        Click(d.TwoPlayerMethod[Internet]);
        QCOMPARE(int(f.State().PlayMode), int(Internet));
        QCOMPARE(d.cmdOK->isEnabled(), ok[0]);
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QString& step = steps[i];
            if (step == QLatin1String("join"))
                Click(d.optConnect[1]);
            else if (step == QLatin1String("host"))
                Click(d.optConnect[0]);
            else if (step == QLatin1String("port-"))
                Erase(d.tbPort);
            else if (step == QLatin1String("ip-"))
                Erase(d.tbRemoteIP);
            else if (step.startsWith(QLatin1String("port+")))
                Type(d.tbPort, step.mid(5));
            else if (step.startsWith(QLatin1String("ip+")))
                Type(d.tbRemoteIP, step.mid(3));
            else
                QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
            // OK is checked after every step and not just at the end, since a wrong state in the
            // middle may be put right by the next keystroke.
            QVERIFY2(d.cmdOK->isEnabled() == ok[i + 1], qPrintable(QStringLiteral("after step ") + step));
        }
        // The interlock as one rule, whatever the path to it.
        const bool rule = !d.tbPort->text().isEmpty() && (d.optConnect[0]->isChecked() || !d.tbRemoteIP->text().isEmpty());
        // The comparison with the table shows that OK takes the expected values; this one shows
        // that the table's last value obeys the rule as well.
        QCOMPARE(d.cmdOK->isEnabled(), rule);
        // Only the chosen side's label and text box take input.
        QCOMPARE(d.lbHostIP->isEnabled(), d.optConnect[0]->isChecked());
        QCOMPARE(d.tbRemoteIP->isEnabled(), d.optConnect[1]->isChecked());
        QCOMPARE(d.lbRemoteIP->isEnabled(), d.optConnect[1]->isChecked());
        QVERIFY(d.tbPort->isEnabled());
    }

    void localModeEnablesOkAndClosesInternetOptions_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("vs Computer") << int(VsComputer);
        QTest::newRow("Share Mouse") << int(SharedMouse);
    }
    void localModeEnablesOkAndClosesInternetOptions()
    {
        QFETCH(int, mode);
        AppFixture f;
        frmOptions& d = Open(f);
        Click(d.TwoPlayerMethod[Internet]);
        // The empty port turns OK off first, so its coming back on can only be the work of the
        // local mode. A local game needs neither port nor address, and what the boxes hold no
        // longer counts.
        Erase(d.tbPort);
        QVERIFY(!d.cmdOK->isEnabled());
        Click(d.TwoPlayerMethod[static_cast<std::size_t>(mode)]);
        QCOMPARE(int(f.State().PlayMode), mode);
        QVERIFY(d.cmdOK->isEnabled());
        for (QWidget* w : InternetOptions(d))
            QVERIFY2(!OwnEnabled(w), qPrintable(w->objectName()));
    }

    // The choice is the button's index and gives a size of 6 + 2 x choice. The spacing shrinks as
    // the dots increase, so the last dot falls at 276, 296, 300 and 300. For 6 x 6 the first dot
    // is at 46 and five gaps of 46 lead to 276, which is spacing x size.
    void sizeChoiceThenCancel_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("gridSize");
        QTest::addColumn<int>("spacing");
        QTest::newRow("6 x 6") << 0 << 6 << 46;
        QTest::newRow("8 x 8") << 1 << 8 << 37;
        QTest::newRow("10 x 10") << 2 << 10 << 30;
        QTest::newRow("12 x 12") << 3 << 12 << 25;
    }
    void sizeChoiceThenCancel()
    {
        QFETCH(int, choice);
        QFETCH(int, gridSize);
        QFETCH(int, spacing);
        AppFixture f;
        frmOptions& d = Open(f);
        // Start from another size so that every row is a change.
        Click(d.GameSizeOption[choice == 0 ? 1u : 0u]);
        Click(d.GameSizeOption[static_cast<std::size_t>(choice)]);
        Click(d.cmdCancel);
        QVERIFY(!d.isVisible());
        // The size and the measures derived from it must all be in the state although the dialog
        // was cancelled: the click applies them, not OK.
        const GameState& s = f.State();
        QCOMPARE(int(s.GridSize), gridSize);
        QCOMPARE(int(s.DotSpacing), spacing);
        QCOMPARE(int(s.BoxesPerSide), gridSize - 1);
        QCOMPARE(int(s.GridStart), spacing);
        QCOMPARE(int(s.GridEnd), spacing * gridSize);

        // A new game against the computer asks for one name, and the fixture takes its answers
        // from this list, so it must be filled before NewGame(). The number of lines is 2 x n x (n
        // - 1): 60 for 6 x 6 and 264 for 12 x 12.
        f.Sys.PromptAnswers = {QStringLiteral("Ann")};
        NewGame(*f.A);
        QCOMPARE(int(f.State().LinesLeft), 2 * gridSize * (gridSize - 1));
        QCOMPARE(int(f.State().GridSize), gridSize);
        // The next opening shows the size chosen.
        Open(f);
        QVERIFY(d.GameSizeOption[static_cast<std::size_t>(choice)]->isChecked());
    }

    void internetThenCancelKeepsWhatWasLeft()
    {
        AppFixture f;
        frmOptions& d = Open(f);
        Click(d.TwoPlayerMethod[Internet]);
        Click(d.optConnect[1]);
        Type(d.tbRemoteIP, QStringLiteral("10.1.2.3"));
        // Typing adds to the end of the box, so the default port has to be erased before the new
        // one is typed.
        Erase(d.tbPort);
        Type(d.tbPort, QStringLiteral("4321"));
        Click(d.cmdCancel);
        QCOMPARE(int(f.State().PlayMode), int(Internet));
        // Cancel keeps the Internet choice but does not start a connection, so nobody is asked for
        // a name.
        QCOMPARE(f.Sys.PromptsShown, 0);

        Open(f);
        QVERIFY(d.TwoPlayerMethod[Internet]->isChecked());
        QVERIFY(d.optConnect[1]->isChecked());
        QCOMPARE(d.tbRemoteIP->text(), QStringLiteral("10.1.2.3"));
        QCOMPARE(d.tbPort->text(), QStringLiteral("4321"));
        // The host's address label is missing from this list because Join is chosen; it is checked
        // to be off just below. The casts give the elements one common type, which a braced list
        // in a range-based for needs.
        for (QWidget* w : {static_cast<QWidget*>(d.frInternetOptions), static_cast<QWidget*>(d.optConnect[0]),
                           static_cast<QWidget*>(d.optConnect[1]), static_cast<QWidget*>(d.lbRemoteIP),
                           static_cast<QWidget*>(d.tbRemoteIP), static_cast<QWidget*>(d.lbPort),
                           static_cast<QWidget*>(d.tbPort)})
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(!d.lbHostIP->isEnabled());
        QVERIFY(d.cmdOK->isEnabled());
        for (QWidget* w : SizeChoices(d) + LocalModes(d))
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(d.TwoPlayerMethod[Internet]->isEnabled());
    }

    void runningLocalGame_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("onceHosted");
        QTest::newRow("vs Computer") << int(VsComputer) << QStringList{"Ann"} << false;
        QTest::newRow("Share Mouse") << int(SharedMouse) << QStringList{"Ann", "Bob"} << false;
        // A machine that once hosted keeps IsHost; the game still locks the sizes.
        QTest::newRow("vs Computer, once hosted") << int(VsComputer) << QStringList{"Ann"} << true;
        QTest::newRow("Share Mouse, once hosted") << int(SharedMouse) << QStringList{"Ann", "Bob"} << true;
    }
    void runningLocalGame()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, names);
        QFETCH(bool, onceHosted);
        AppFixture f;
        frmOptions& d = Open(f);
        Click(d.TwoPlayerMethod[static_cast<std::size_t>(mode)]);
        Click(d.cmdOK);
        // The flag is set by hand before the game starts, in place of a real earlier connection. A
        // rule that looked at IsHost alone would leave the sizes open in the rows where it is
        // true.
        f.State().IsHost = onceHosted ? True : False;
        for (const QString& name : names)
            f.Sys.PromptAnswers.push_back(name);
        NewGame(*f.A);
        // Makes sure a game is really running. If NewGame() had not started one, the check of the
        // locked controls would be testing the wrong situation.
        QVERIFY(f.Main().mnuGameAbort->isEnabled());

        Open(f);
        // With a local game under way only the sound and the two closing buttons are left. The
        // router box is absent as well, since Internet is not the chosen mode.
        QCOMPARE(ControlsTakingInput(d), (QStringList{"chkSound", "cmdCancel", "cmdOK"}));
        QVERIFY(d.TwoPlayerMethod[static_cast<std::size_t>(mode)]->isChecked());
    }

    void soundOffSilencesTheRestOfTheGame()
    {
        AppFixture f;
        f.Sys.PromptAnswers = {QStringLiteral("Ann")};
        NewGame(*f.A);
        QVERIFY(PressFirstFreeLine(f));
        // One press with the sound on has to produce a cue first. It proves that the fixture
        // records cues, without which the silence checked at the end would mean nothing.
        QVERIFY(!f.Sys.Cues.isEmpty());

        frmOptions& d = Open(f);
        Click(d.chkSound);
        Click(d.cmdOK);
        QCOMPARE(f.State().SoundOn, False);
        // A copy of the cues so far. The rest of the game is played with the sound off, and the
        // list must be the same at the end, including the moment the game is won or lost.
        const QStringList heard = f.Sys.Cues;
        // New comes back on when the game ends. A 6 x 6 board has 60 lines, so 100 presses are
        // more than enough; the limit stops the test from running on if the game never ended, and
        // the check after the loop tells the two ways out apart.
        for (int presses = 0; !NewEnabled(f) && presses < 100; ++presses)
            QVERIFY(PressFirstFreeLine(f));
        QVERIFY(NewEnabled(f));
        QCOMPARE(int(f.State().LinesLeft), 0);
        QCOMPARE(f.Sys.Boxes.back().Title, QStringLiteral("Game Over"));
        QCOMPARE(f.Sys.Cues, heard);
    }

    // Cells, in order: size choices, "Two Player Methods:" label, the two
    // local modes, "Internet", the Internet options. '1' on, '0' off, '-'
    // as they were before the preparation (prior).
    void columns_data()
    {
        QTest::addColumn<bool>("newOn");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("peer");
        QTest::addColumn<bool>("host");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("prior");
        QTest::addColumn<QString>("cells");
        // Each row runs with the controls on beforehand and again with them off. With one starting
        // state alone, a cell left untouched could not be told from one set to that same value.
        for (const bool prior : {true, false}) {
            const char* was = prior ? ", was on" : ", was off";
            auto row = [&](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(QString::fromLatin1(name) + was));
            };
            // Read "1111-" as sizes, label, local modes and Internet switched on, and the Internet
            // options left alone. The next row shows that the address does not matter while
            // Internet is the mode: offline, the choice stays open all the same. In a local mode
            // it does matter, as the fourth cell of the two D rows shows.
            row("A: Internet, no peer") << true << int(Internet) << false << true << OnlineAddress << prior << "1111-";
            row("A: Internet, no peer, joiner")
                << true << int(Internet) << false << false << OfflineAddress << prior << "1111-";
            // With a peer connected and no game running, the mode can no longer be changed by
            // either side. The size stays open to the host and is closed to the joiner, and the
            // label keeps whatever state it had.
            row("B: host with peer") << true << int(Internet) << true << true << OnlineAddress << prior << "1-000";
            row("C: joiner with peer") << true << int(Internet) << true << false << OnlineAddress << prior << "0-000";
            row("D: vs Computer, online") << true << int(VsComputer) << false << false << OnlineAddress << prior
                                          << "11110";
            row("D: Share Mouse, offline") << true << int(SharedMouse) << false << true << OfflineAddress << prior
                                           << "11100";
            // New switched off stands for a game under way. The host's size choices are then left
            // as they were, while a machine that is not the host has them switched off; everything
            // else is off for both.
            row("E: host, Internet") << false << int(Internet) << true << true << OnlineAddress << prior << "-0000";
            row("E: host, vs Computer") << false << int(VsComputer) << false << true << OnlineAddress << prior
                                        << "-0000";
            row("F: joiner, Internet") << false << int(Internet) << false << false << OnlineAddress << prior
                                       << "00000";
            row("F: joiner, Share Mouse") << false << int(SharedMouse) << false << false << OnlineAddress << prior
                                          << "00000";
        }
    }
    void columns()
    {
        QFETCH(bool, newOn);
        QFETCH(int, mode);
        QFETCH(bool, peer);
        QFETCH(bool, host);
        QFETCH(QString, address);
        QFETCH(bool, prior);
        QFETCH(QString, cells);
        AppFixture f;
        frmOptions& d = Dialog(f);
        UseAddress(f, address);
        // The dialog already shows the mode, so preparing selects nothing new
        // and runs no handler: only the table acts.
        d.TwoPlayerMethod[static_cast<std::size_t>(mode)]->setChecked(true);
        GameState& s = f.State();
        // Choosing a mode in the dialog writes it to the state, which this confirms. For vs
        // Computer the button is ticked from the start and the state begins with the same mode, so
        // nothing has to change.
        QCOMPARE(int(s.PlayMode), mode);
        s.PeerConnected = peer ? True : False;
        s.IsHost = host ? True : False;
        f.Main().mnuGameNew->setEnabled(newOn);
        // The groups stand in the order of the characters in the cells text, because the loop
        // below pairs them by index. Adding or moving a group means changing every row of the
        // table.
        const QList<QList<QWidget*>> groups = {SizeChoices(d), {d.lbTwoPlayerMethods}, LocalModes(d),
                                               {d.TwoPlayerMethod[Internet]}, InternetOptions(d)};
        const QList<QWidget*> untouched = {d.chkSound, d.cmdOK, d.cmdCancel};
        // This has to follow the choice of mode: the mode's handler switches controls on and off
        // itself and would overwrite the starting state set here.
        for (const auto& group : groups + QList<QList<QWidget*>>{untouched})
            for (QWidget* w : group)
                w->setEnabled(prior);

        PrepareOptionsDialog(*f.A);

        for (qsizetype g = 0; g < groups.size(); ++g) {
            const QChar cell = cells[g];
            const bool expected = cell == QLatin1Char('-') ? prior : cell == QLatin1Char('1');
            for (QWidget* w : groups[g])
                QVERIFY2(OwnEnabled(w) == expected, qPrintable(w->objectName()));
        }
        // Sound, OK and Cancel belong to no column. Whatever state they had before the
        // preparation, off included, they must keep.
        for (QWidget* w : untouched)
            QVERIFY2(OwnEnabled(w) == prior, qPrintable(w->objectName()));
        QVERIFY(d.TwoPlayerMethod[static_cast<std::size_t>(mode)]->isChecked());
    }

    // After Disconnect the state says vs Computer while the dialog still
    // shows Internet: preparing runs the vs Computer handler.
    void afterDisconnect_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("internetEnabled");
        QTest::newRow("online") << OnlineAddress << true;
        QTest::newRow("offline") << OfflineAddress << false;
    }
    void afterDisconnect()
    {
        QFETCH(QString, address);
        QFETCH(bool, internetEnabled);
        AppFixture f;
        // Internet can be chosen only while online; the machine may be
        // offline by the time the connection ends.
        frmOptions& d = Open(f, OnlineAddress);
        Click(d.TwoPlayerMethod[Internet]);
        // Leaves OK switched off in the hidden dialog. When it is on again after the next opening,
        // the vs Computer handler must have run, since nothing else in this test would enable it.
        Erase(d.tbPort);
        QVERIFY(!d.cmdOK->isEnabled());
        Click(d.cmdCancel);
        // What Disconnect leaves behind.
        f.State().PlayMode = VsComputer;
        f.State().EnteredNames = {};

        Open(f, address);
        QVERIFY(d.TwoPlayerMethod[VsComputer]->isChecked());
        QVERIFY(!d.TwoPlayerMethod[Internet]->isChecked());
        QCOMPARE(int(f.State().PlayMode), int(VsComputer));
        QVERIFY(d.cmdOK->isEnabled());
        for (QWidget* w : InternetOptions(d))
            QVERIFY2(!OwnEnabled(w), qPrintable(w->objectName()));
        for (QWidget* w : SizeChoices(d) + LocalModes(d))
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        QCOMPARE(d.TwoPlayerMethod[Internet]->isEnabled(), internetEnabled);
    }

    // Three conditions must hold together: no first name entered, Internet as the mode, and no
    // peer yet. The first row meets all three and each of the others breaks just one, so a
    // condition dropped from the guard makes at least one row fail.
    void connectionGuard_data()
    {
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("peer");
        QTest::addColumn<bool>("opens");
        QTest::newRow("no name, Internet, no peer") << "" << int(Internet) << false << true;
        QTest::newRow("a name left by a local game") << "Ann" << int(Internet) << false << false;
        QTest::newRow("peer already connected") << "" << int(Internet) << true << false;
        QTest::newRow("vs Computer") << "" << int(VsComputer) << false << false;
        QTest::newRow("Share Mouse") << "" << int(SharedMouse) << false << false;
    }
    void connectionGuard()
    {
        QFETCH(QString, firstName);
        QFETCH(int, mode);
        QFETCH(bool, peer);
        QFETCH(bool, opens);
        // The guard depends on the game state alone, so a bare GameState is enough and neither
        // application nor dialog is built.
        GameState s;
        s.EnteredNames[0] = firstName.toStdString();
        s.PlayMode = static_cast<std::int16_t>(mode);
        s.PeerConnected = peer ? True : False;
        QCOMPARE(OkOpensConnection(s), opens);
    }

    void okWithANameLeftOpensNoConnection()
    {
        AppFixture f;
        f.Sys.PromptAnswers = {QStringLiteral("Ann")};
        NewGame(*f.A);
        // Aborting ends the game but leaves "Ann" in EnteredNames, as the next line confirms. That
        // leftover name is what keeps OK from opening a connection here.
        AbortGame(*f.A, QString());
        QCOMPARE(f.State().EnteredNames[0], std::string("Ann"));
        // NewGame() has already shown a prompt and may have set the status text, so both are noted
        // now and compared after OK rather than checked against zero or an empty text.
        const int prompts = f.Sys.PromptsShown;
        const QString status = f.Status();

        frmOptions& d = Open(f);
        Click(d.TwoPlayerMethod[Internet]);
        Click(d.cmdOK);
        QVERIFY(!d.isVisible());
        QCOMPARE(int(f.State().PlayMode), int(Internet));
        QCOMPARE(f.Sys.PromptsShown, prompts);
        QCOMPARE(f.Status(), status);
        // Disconnect staying off and New staying on show from the menu that no connection was
        // begun, although the mode is now Internet.
        QVERIFY(!f.Main().mnuGameDisconnect->isEnabled());
        QVERIFY(f.Main().mnuGameNew->isEnabled());
    }

    // With the guard holding OK hands over to the connection, which asks
    // the joiner's name with the dialog still on screen.
    void okWithTheGuardHoldingAsksForAName()
    {
        AppFixture f;
        frmOptions& d = Open(f);
        Click(d.TwoPlayerMethod[Internet]);
        Click(d.optConnect[1]);
        // Joining with an empty address keeps OK disabled, and the click further down would then
        // do nothing.
        Type(d.tbRemoteIP, QStringLiteral("127.0.0.1"));
        // The prompt is answered without a name. The test needs the question to be asked, not a
        // connection to be made.
        f.Sys.PromptAnswers = {std::nullopt};
        Click(d.cmdOK);
        QVERIFY(f.Sys.Events.contains(QStringLiteral("prompt:1")));
        QVERIFY(!d.isVisible());
    }

    // The router box goes with "Host a Game", starts ticked, and keeps the
    // user's choice for the next run.
    void openPortBox()
    {
        {
            // The inner block destroys this application before the next one is built, so the
            // second stands for a later run of the program and can know the choice only from what
            // was stored.
            AppFixture f;
            frmOptions& d = Open(f);
            QVERIFY(d.chkOpenPort->isChecked());
            // Ticked but disabled: the dialog opens in vs Computer, and the box takes input only
            // while Internet and Host a Game are both chosen. Its tick is kept while it is
            // disabled.
            QVERIFY(!d.chkOpenPort->isEnabled());
            Click(d.TwoPlayerMethod[Internet]);
            QVERIFY(d.chkOpenPort->isEnabled());
            Click(d.optConnect[1]);
            QVERIFY(!d.chkOpenPort->isEnabled());
            Click(d.optConnect[0]);
            QVERIFY(d.chkOpenPort->isEnabled());
            Click(d.chkOpenPort);
            QVERIFY(!d.chkOpenPort->isChecked());
            Click(d.TwoPlayerMethod[VsComputer]);
            QVERIFY(!d.chkOpenPort->isEnabled());
            // Its access key is the dialog's only one.
            QCOMPARE(d.chkOpenPort->shortcut(), QKeySequence(Qt::ALT | Qt::Key_R));
            for (auto* button : d.findChildren<QAbstractButton*>())
                if (button != d.chkOpenPort)
                    QVERIFY2(button->shortcut().isEmpty(), qPrintable(button->objectName()));
        }
        AppFixture next;
        // Read without preparing or showing the dialog, so the stored choice must be applied when
        // the dialog is built.
        QVERIFY(!Dialog(next).chkOpenPort->isChecked());
        Dialog(next).chkOpenPort->setChecked(true);
        // Built while the application before it still exists, so the tick must have been stored
        // when it changed and not when that application closed. It also leaves the stored choice
        // ticked, as the test found it.
        AppFixture third;
        QVERIFY(Dialog(third).chkOpenPort->isChecked());
    }

    void realAddressLookup()
    {
        // Uses the real lookup in place of the fixed answers, so the result depends on the
        // machine. A text that parses as an address is required in every case. With no network it
        // must be exactly the loopback text the dialog knows as offline; another loopback address
        // would pass for being online.
        const QString address = FirstLocalAddress();
        QVERIFY(!address.isEmpty());
        const QHostAddress parsed(address);
        QVERIFY2(!parsed.isNull(), qPrintable(address));
        QVERIFY(address == OfflineAddress || !parsed.isLoopback());
    }
};

// Supplies main(), which creates the QApplication that widgets need and runs the private slots as
// tests.
QTEST_MAIN(TestOptions)
#include "test_options.moc"
