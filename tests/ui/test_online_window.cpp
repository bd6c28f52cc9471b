// The Play Online window's sign-in page without a server: only an address
// and a password in sight, Advanced folded away with its file chooser, a
// lobby's link pasted where the address goes, a lobby that is no address
// refused before anything is sent, and a server's registration form shown
// as plain text and read back as filled in.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include "game/online.h"
#include "game/settings.h"
#include "support/fixture.h"
#include "ui/frmonline.h"

using namespace tessary;

// Runs the Play Online window through the real widgets while no server is involved. Before every
// test, and every data row, init() clears the stored Online settings, builds a fresh fixture and
// opens the window; cleanup() takes both away again. The tests then fill fields, click buttons and
// read the status line, or hand the window a registration form and read it back. f_ owns
// everything and w_ is a shortcut into it, so w_ is good only as long as the fixture made by
// init() is in place.
class TestOnlineWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<AppFixture> f_;
    // Borrowed from the Window pointer inside f_ and never deleted here; replacing or resetting f_
    // leaves it dangling.
    frmOnline* w_ = nullptr;

private slots:
    void init()
    {
        // Settings outlive the fixture, and the window takes its starting state from them, so they
        // must be cleared before it is built. Removing the group name removes the keys under it.
        Settings().remove(QStringLiteral("Online"));
        f_ = std::make_unique<AppFixture>();
        ShowOnlineWindow(*f_->A);
        w_ = f_->A->Online->Window.get();
    }
    void cleanup()
    {
        // The fixture goes first, so that anything saved while it is torn down is cleared as well.
        f_.reset();
        Settings().remove(QStringLiteral("Online"));
    }

    void advancedIsFoldedAwayWithItsChooser()
    {
        // isHidden() reports the widget's own state, whereas isVisible() also needs every parent
        // to be shown, so the next line proves that the window itself is open.
        QVERIFY(w_->fraAdvanced->isHidden());
        QVERIFY(w_->tbAddress->isVisible() && w_->tbPassword->isVisible());
        w_->cmdAdvanced->click();
        QVERIFY(w_->tbRoom->isVisible() && w_->tbServer->isVisible() && w_->tbCaFile->isVisible());
        // One answer for each of the two clicks: a path, then none, as when the chooser is
        // cancelled. The second click must leave the first path in the field.
        f_->Sys.FileAnswers = {QStringLiteral("/etc/ssl/private-ca.pem"), std::nullopt};
        w_->cmdChooseCaFile->click();
        QCOMPARE(w_->tbCaFile->text(), QStringLiteral("/etc/ssl/private-ca.pem"));
        w_->cmdChooseCaFile->click();
        QCOMPARE(w_->tbCaFile->text(), QStringLiteral("/etc/ssl/private-ca.pem"));
        w_->cmdAdvanced->click();
        QVERIFY(w_->fraAdvanced->isHidden());
    }

    // A label's access key must lead to its field: a label without a buddy
    // would show the "&" itself.
    void everyAccessKeyHasItsField()
    {
        for (const QLabel* label : w_->findChildren<QLabel*>()) {
            const QString text = label->text();
            // The pattern finds an "&" followed by some other character, as in "&Name". Rich text
            // is left out because "&" starts an entity there.
            if (text.contains(QRegularExpression(QStringLiteral("&[^&]"))) && label->textFormat() != Qt::RichText)
                QVERIFY2(label->buddy() != nullptr, qPrintable(text));
        }
    }

    // What was set under Advanced stays in sight the next time.
    void advancedOpensWhenSomethingIsSet()
    {
        Settings().setValue(QStringLiteral("Online/Server"), QStringLiteral("192.0.2.1"));
        // The window opened by init() was built before the setting existed, so a new one is
        // needed. The assignment destroys the old fixture, and with it the window w_ points to;
        // from here on the window is reached through f_.
        f_ = std::make_unique<AppFixture>();
        ShowOnlineWindow(*f_->A);
        QVERIFY(!f_->A->Online->Window->fraAdvanced->isHidden());
    }

    void pastedLobbyLinks_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("lobby");
        QTest::addColumn<QString>("status");
        QTest::newRow("a join link") << "xmpp:lobby@rooms.example.org?join" << "lobby@rooms.example.org"
                                     << "The lobby lobby@rooms.example.org is entered after signing in.";
        QTest::newRow("blanks around, capitals") << " XMPP:lobby@rooms.example.org?join " << "lobby@rooms.example.org"
                                                 << "The lobby lobby@rooms.example.org is entered after signing in.";
        // A refused link still goes out of the address field and opens Advanced, but puts nothing
        // in the lobby field; the reason appears in the status line.
        QTest::newRow("a link to a person")
            << "xmpp:ann@example.org?message" << ""
            << "That lobby cannot be entered: the link is not one to join a group chat (it has no \"?join\").";
    }
    void pastedLobbyLinks()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, lobby);
        QFETCH(QString, status);
        w_->tbAddress->setText(QStringLiteral("ann@example.org"));
        w_->tbAddress->selectAll();
        // insert() replaces the selection in a single change, as a paste does, without touching
        // the clipboard. At that moment the old address is gone from the field, so the check below
        // shows that the window puts it back.
        w_->tbAddress->insert(pasted);
        QCOMPARE(w_->tbAddress->text(), QStringLiteral("ann@example.org"));
        QCOMPARE(w_->tbRoom->text(), lobby);
        QCOMPARE(w_->lblStatus->text(), status);
        QVERIFY(!w_->fraAdvanced->isHidden());
        // And again: a second paste is seen as the first was.
        w_->tbRoom->clear();
        // The lobby field was emptied above so that a value left from the first paste cannot pass
        // for the second.
        w_->tbAddress->selectAll();
        w_->tbAddress->insert(pasted);
        QCOMPARE(w_->tbAddress->text(), QStringLiteral("ann@example.org"));
        QCOMPARE(w_->tbRoom->text(), lobby);
    }

    // An address typed a character at a time is never taken for a link.
    void typedTextStaysWhereItIs()
    {
        w_->tbAddress->clear();
        // The finished text looks like a link, but it arrives by ten changes of one character
        // each, and that is what sets it apart from a paste.
        QTest::keyClicks(w_->tbAddress, QStringLiteral("xmpp:a@b.c"));
        QCOMPARE(w_->tbAddress->text(), QStringLiteral("xmpp:a@b.c"));
        QVERIFY(w_->tbRoom->text().isEmpty());
    }

    void aLobbyThatIsNoAddressIsRefusedBeforeSigningIn()
    {
        w_->tbAddress->setText(QStringLiteral("ann@example.org"));
        w_->tbPassword->setText(QStringLiteral("pw"));
        // Address and password are well formed, so the "/ann" at the end is all that can stop the
        // sign-in. The button staying enabled shows that no attempt is under way, and Advanced
        // opens to bring the faulty field into sight.
        w_->tbRoom->setText(QStringLiteral("lobby@rooms.example.org/ann"));
        w_->cmdSignIn->click();
        QCOMPARE(w_->lblStatus->text(), QStringLiteral("That lobby cannot be entered: a lobby's address has no \"/\" "
                                                       "(that names a person in the room)."));
        QVERIFY(w_->cmdSignIn->isEnabled());
        QVERIFY(!w_->fraAdvanced->isHidden());
        // A link is kept as the room it names.
        w_->tbRoom->setText(QStringLiteral("xmpp:lobby@rooms.example.org?join"));
        w_->tbAddress->setText(QStringLiteral("not an address"));
        w_->cmdSignIn->click();
        QCOMPARE(w_->lblStatus->text(), QStringLiteral("The address must be name@server."));
    }

    // The server's texts are plain text (no markup, no shortcut); the name
    // is the address's and cannot be changed; every kind reads back.
    void registrationFormShownAndRead()
    {
        RegisterForm form;
        form.Title = "<b>New</b> account";
        form.Instructions = "Pick & choose";
        form.DataForm = true;
        // Later checks go by position: 0 is the hidden FORM_TYPE, 4 the email, 5 the checkbox and
        // 6 the language. A field inserted in between shifts them all.
        form.Fields = {
            {"FORM_TYPE", "", "", FieldKind::Hidden, false, "jabber:iq:register", {}},
            {"", "", "", FieldKind::Fixed, false, "Rules & <i>terms</i>", {}},
            {"username", "Username", "", FieldKind::Text, true, "ann", {}},
            {"password", "Password", "", FieldKind::Private, true, "pw", {}},
            {"email", "E&mail", "Where we write", FieldKind::Text, true, "", {}},
            {"tos", "I agree & accept", "", FieldKind::Boolean, true, "0", {}},
            {"lang", "Language", "", FieldKind::Choice, false, "fr", {{"English", "en"}, {"French", "fr"}}},
            {"about", "About", "", FieldKind::Multiline, false, "", {}},
        };
        w_->ShowRegistration(form);
        QCOMPARE(w_->Pages->currentIndex(), 2);
        QCOMPARE(w_->lblRegisterTitle->text(), QStringLiteral("<b>New</b> account"));
        QCOMPARE(w_->lblRegisterTitle->textFormat(), Qt::PlainText);
        QCOMPARE(w_->lblRegisterInstructions->text(), QStringLiteral("Pick & choose"));
        QStringList labels;
        for (QLabel* label : w_->fraRegisterFields->findChildren<QLabel*>()) {
            QCOMPARE(label->textFormat(), Qt::PlainText);
            labels << label->text();
        }
        // Eight fields give six labels: the hidden one has no widget, and the checkbox carries its
        // own caption. Required fields get " *" before the colon, and the fixed text stands as it
        // came. The order is that in which the labels were added to the frame.
        QCOMPARE(labels, (QStringList{"Rules & <i>terms</i>", "Username *:", "Password *:", "E&mail *:",
                                      "Language:", "About:"}));
        // Input widgets are found by object name, "field:" followed by the field's name in the
        // form.
        auto* name = w_->fraRegisterFields->findChild<QLineEdit*>(QStringLiteral("field:username"));
        QVERIFY(name && name->isReadOnly());
        QVERIFY(!w_->fraRegisterFields->findChild<QWidget*>(QStringLiteral("field:FORM_TYPE")));
        auto* box = w_->fraRegisterFields->findChild<QCheckBox*>(QStringLiteral("field:tos"));
        // A checkbox takes a single "&" as the mark of a shortcut, so it is doubled to be shown;
        // the labels have no buddy and show theirs as it is.
        QCOMPARE(box->text(), QStringLiteral("I agree && accept *"));
        QCOMPARE(w_->fraRegisterFields->findChild<QLineEdit*>(QStringLiteral("field:email"))->toolTip(),
                 QStringLiteral("Where we write"));
        // The form holds the value "fr" while the box shows its label "French"; choosing index 0
        // below must read back as "en", not "English".
        QCOMPARE(w_->fraRegisterFields->findChild<QComboBox*>(QStringLiteral("field:lang"))->currentText(),
                 QStringLiteral("French"));
        w_->fraRegisterFields->findChild<QLineEdit*>(QStringLiteral("field:email"))->setText(QStringLiteral(" a@b.c "));
        box->setChecked(true);
        w_->fraRegisterFields->findChild<QComboBox*>(QStringLiteral("field:lang"))->setCurrentIndex(0);
        // Values are written back into the same form: the email loses the blanks around it, the
        // ticked box turns "0" into "1", and the hidden value comes through unchanged.
        w_->ReadRegistration(form);
        QCOMPARE(form.Fields[0].Value, std::string("jabber:iq:register"));
        QCOMPARE(form.Fields[4].Value, std::string("a@b.c"));
        QCOMPARE(form.Fields[5].Value, std::string("1"));
        QCOMPARE(form.Fields[6].Value, std::string("en"));
        // A second form replaces the first.
        form.Fields.resize(4);
        // Only the first four fields remain, so the email widget must go. No event loop runs
        // before the check, so a widget still in the frame and merely waiting for deletion would
        // be found.
        w_->ShowRegistration(form);
        QVERIFY(!w_->fraRegisterFields->findChild<QWidget*>(QStringLiteral("field:email")));
    }
};

QTEST_MAIN(TestOnlineWindow)
#include "test_online_window.moc"
