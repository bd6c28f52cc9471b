// Signing in with an address and a password alone, as read from a server's
// answers: which service is the group chat, the lobby a player names (a
// room or an xmpp: link), the server's registration form and what goes
// back, and the words for a refusal. The answers are written as XML here
// and turned into the tree the client hands over.
#include <QXmlStreamReader>
#include <QtTest>

#include "net/disco_text.h"
#include "net/register_text.h"
#include "net/xmppuri_text.h"

using namespace tessary;

namespace {
// The tree the client builds: a namespace only where the element declares one.
XmlNode ReadElement(QXmlStreamReader& xml)
{
    // The reader has to stand on a start element. Name, declarations and attributes are copied
    // before reading on, because the next token replaces them.
    XmlNode node;
    node.Name = xml.name().toString().toStdString();
    // A prefixed declaration is skipped and nothing is inherited: a username element inside a
    // query that declares jabber:iq:register gets an empty Namespace. Lookups by namespace
    // therefore work only on elements with a declaration of their own, such as the data form's x.
    for (const QXmlStreamNamespaceDeclaration& d : xml.namespaceDeclarations())
        if (d.prefix().isEmpty())
            node.Namespace = d.namespaceUri().toString().toStdString();
    for (const QXmlStreamAttribute& a : xml.attributes())
        node.Attributes.emplace_back(a.qualifiedName().toString().toStdString(), a.value().toString().toStdString());
    // A recursive call also consumes its child's end element, so an end element seen here closes
    // this node. Text before, between and after the children is joined in Text. On malformed input
    // atEnd() turns true, and the part read so far is returned with no error reported.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement())
            node.Children.push_back(ReadElement(xml));
        else if (xml.isCharacters())
            node.Text += xml.text().toString().toStdString();
        else if (xml.isEndElement())
            break;
    }
    return node;
}

XmlNode Parse(const QString& text)
{
    QXmlStreamReader xml(text);
    // Steps over the document start and anything else before the root, since ReadElement expects
    // to stand on a start element.
    while (!xml.atEnd() && !xml.isStartElement())
        xml.readNext();
    return ReadElement(xml);
}

QString Items(const QString& inner)
{
    return QStringLiteral("<iq type='result' from='lobby.test'><query xmlns='http://jabber.org/protocol/disco#items'>")
        + inner + QStringLiteral("</query></iq>");
}

QString Info(const QString& inner, const QString& type = QStringLiteral("result"))
{
    // arg() fills in the type before inner is appended, so a percent sign in inner cannot be taken
    // for a place marker.
    return QStringLiteral("<iq type='%1'><query xmlns='http://jabber.org/protocol/disco#info'>").arg(type) + inner
        + QStringLiteral("</query></iq>");
}

const QString MucFeatureXml = QStringLiteral("<feature var='http://jabber.org/protocol/muc'/>");

// Prosody 0.12's answer with an e-mail address asked for beside the name
// and password: plain fields and the same as a data form.
const QString ProsodyForm = QStringLiteral(
    "<iq type='result' id='r1'><query xmlns='jabber:iq:register'>"
    "<instructions>Choose a username and password for use with this service.</instructions>"
    "<username/><password/><email/>"
    "<x xmlns='jabber:x:data' type='form'><title>Creating a new account</title>"
    "<instructions>Choose a username and password for use with this service.</instructions>"
    "<field var='FORM_TYPE' type='hidden'><value>jabber:iq:register</value></field>"
    "<field var='username' type='text-single' label='Username'><required/></field>"
    "<field var='password' type='text-private' label='Password'><required/></field>"
    "<field var='email' type='text-single' label='Email'><required/></field>"
    "</x></query></iq>");

QStringList Strings(const std::vector<std::string>& list)
{
    QStringList out;
    for (const std::string& s : list)
        out << QString::fromStdString(s);
    return out;
}
}  // namespace

// Server answers are written as XML and turned into nodes by Parse, so their readers see a tree
// and no XML text; domains and lobby addresses are passed as plain text. The registration slots go
// a full circle: ReadRegisterForm reads the form, values are written through UsernameField and
// PasswordField, and RegisterSubmission makes a tree again. A slot ending in _data supplies the
// rows for the slot named like it.
class TestSigninText : public QObject {
    Q_OBJECT
private slots:
    void discoItems_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("services");
        QTest::newRow("Prosody's") << Items(QStringLiteral("<item jid='rooms.lobby.test' name='Chatrooms'/>"
                                                         "<item jid='upload.lobby.test'/>"))
                                   << QStringList{"rooms.lobby.test", "upload.lobby.test"};
        QTest::newRow("none") << Items({}) << QStringList{};
        // Of nine elements one service is left. A node points below a service, an @ or a slash
        // shows an account or a resource, "a..b" has an empty label, "-a b" holds a blank, one
        // item has no jid, and the last element is not an item.
        QTest::newRow("a node, an account, a resource, repeats and nonsense skipped")
            << Items(QStringLiteral("<item jid='lobby.test' node='x'/><item jid='ann@lobby.test'/>"
                                    "<item jid='rooms.lobby.test/x'/><item jid='rooms.lobby.test'/>"
                                    "<item jid='rooms.lobby.test'/><item jid='a..b'/><item jid='-a b'/>"
                                    "<item/><other jid='x.test'/>"))
            << QStringList{"rooms.lobby.test"};
        // The item itself is good, so the stanza's type alone makes the answer count for nothing.
        QTest::newRow("an error answer")
            << QStringLiteral("<iq type='error'><query xmlns='http://jabber.org/protocol/disco#items'>"
                              "<item jid='rooms.lobby.test'/></query></iq>")
            << QStringList{};
        QTest::newRow("another namespace")
            << QStringLiteral("<iq type='result'><query xmlns='urn:x'><item jid='a.test'/></query></iq>")
            << QStringList{};
        // Thirty distinct services are offered and the first MaxDiscoItems are expected in their
        // order; the rest are dropped without refusing the answer. The row holds only while the
        // limit is at most 30, because the expected list is built from the limit.
        QString many;
        for (int i = 0; i < 30; ++i)
            many += QStringLiteral("<item jid='s%1.test'/>").arg(i);
        QStringList first;
        for (int i = 0; i < int(MaxDiscoItems); ++i)
            first << QStringLiteral("s%1.test").arg(i);
        QTest::newRow("at most the limit") << Items(many) << first;
    }
    // A service's name from the server: a host name, an internationalised
    // one only in well-formed UTF-8 (the lobby's address is built from it).
    void plausibleDomains_data()
    {
        // The column is a QByteArray because a QString would replace malformed bytes, and the rows
        // would then test something else.
        QTest::addColumn<QByteArray>("domain");
        QTest::addColumn<bool>("plausible");
        QTest::newRow("plain") << QByteArray("rooms.lobby.test") << true;
        QTest::newRow("internationalised") << QByteArray("r\xc3\xa4ume.test") << true;
        // E4 announces a three-byte sequence, but a plain u follows. The next row ends right after
        // C3, which needs one more byte.
        QTest::newRow("a stray byte") << QByteArray("r\xe4ume.test") << false;
        QTest::newRow("a cut sequence") << QByteArray("rooms.\xc3") << false;
        QTest::newRow("empty label") << QByteArray("rooms..test") << false;
        QTest::newRow("a space") << QByteArray("rooms test") << false;
    }
    void plausibleDomains()
    {
        QFETCH(QByteArray, domain);
        QFETCH(bool, plausible);
        const std::string_view text(domain.constData(), std::size_t(domain.size()));
        QCOMPARE(IsPlausibleDomain(text), plausible);
        // LobbyRoomAt builds the room on this domain, and ReadLobbyAddress has to give the same
        // room back. The two functions therefore have to agree with IsPlausibleDomain on what a
        // host name is.
        if (plausible)
            QCOMPARE(ReadLobbyAddress(LobbyRoomAt(text)).Room, LobbyRoomAt(text));
    }

    void discoItems()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, services);
        QCOMPARE(Strings(ReadDiscoItems(Parse(answer))), services);
    }

    void groupChatService_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("groupChat");
        // It takes a conference identity and the muc feature, both in a result. The rows below
        // lack at least one of these three.
        QTest::newRow("Prosody's rooms")
            << Info(QStringLiteral("<identity category='conference' type='text' name='Chatrooms'/>") + MucFeatureXml)
            << true;
        QTest::newRow("upload service")
            << Info(QStringLiteral("<identity category='store' type='file'/><feature var='urn:xmpp:http:upload:0'/>"))
            << false;
        QTest::newRow("conference without the group-chat feature (an IRC gateway's kind)")
            << Info(QStringLiteral("<identity category='conference' type='irc'/>")) << false;
        QTest::newRow("the feature without the identity") << Info(MucFeatureXml) << false;
        QTest::newRow("an error") << Info(QStringLiteral("<identity category='conference'/>") + MucFeatureXml,
                                          QStringLiteral("error"))
                                  << false;
    }
    void groupChatService()
    {
        QFETCH(QString, answer);
        QFETCH(bool, groupChat);
        QCOMPARE(IsGroupChatService(Parse(answer)), groupChat);
    }

    void lobbyAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("error");  // a word of the reason
        QTest::newRow("a room") << "lobby@rooms.example.org" << "lobby@rooms.example.org" << "";
        QTest::newRow("blanks around") << "  lobby@rooms.example.org \n" << "lobby@rooms.example.org" << "";
        QTest::newRow("a join link") << "xmpp:lobby@rooms.example.org?join" << "lobby@rooms.example.org" << "";
        QTest::newRow("the scheme in capitals") << "XMPP:lobby@rooms.example.org?join" << "lobby@rooms.example.org"
                                                << "";
        QTest::newRow("a link without an action") << "xmpp:lobby@rooms.example.org" << "lobby@rooms.example.org" << "";
        QTest::newRow("a password key") << "xmpp:lobby@rooms.example.org?join;password=s%20cret"
                                        << "lobby@rooms.example.org" << "";
        // The account after the two slashes ends at the next slash. It is skipped, and the room is
        // what follows.
        QTest::newRow("an account to act from") << "xmpp://ann@example.org/lobby@rooms.example.org?join"
                                                << "lobby@rooms.example.org" << "";
        QTest::newRow("a fragment") << "xmpp:lobby@rooms.example.org?join#x" << "lobby@rooms.example.org" << "";
        QTest::newRow("escapes") << "xmpp:caf%C3%A9@rooms.example.org?join" << "café@rooms.example.org" << "";
        QTest::newRow("a non-ASCII server") << "xmpp:lobby@räume.example.org?join" << "lobby@räume.example.org" << "";
        // A link has to ask for join or for no action at all; another action is an error even when
        // the address is good.
        QTest::newRow("a message link") << "xmpp:lobby@rooms.example.org?message" << "" << "join";
        QTest::newRow("a subscribe link") << "xmpp:ann@example.org?subscribe" << "" << "join";
        QTest::newRow("a nickname") << "xmpp:lobby@rooms.example.org/ann?join" << "" << "/";
        // Escapes are decoded before the address is checked, so %2F counts as a slash and the
        // nickname is noticed.
        QTest::newRow("an escaped slash is still one") << "xmpp:lobby@rooms.example.org%2Fann?join" << "" << "/";
        // A percent sign needs two hex digits, and here an @ follows the 2. In the next row the
        // digits are good, but the byte FF occurs nowhere in UTF-8.
        QTest::newRow("a broken escape") << "xmpp:lob%2@rooms.example.org?join" << "" << "escape";
        QTest::newRow("an escape of no UTF-8") << "xmpp:lob%FF@rooms.example.org?join" << "" << "escape";
        // A raw blank is an error of the link, which asks for escaping. In the next row %20 is
        // proper syntax but decodes to a blank, which a room's name may not hold, hence the
        // different word.
        QTest::newRow("a raw blank") << "xmpp:lob by@rooms.example.org?join" << "" << "escaped";
        QTest::newRow("an escaped blank") << "xmpp:lob%20by@rooms.example.org?join" << "" << "character";
        QTest::newRow("an escaped @ in the name") << "xmpp:a%40b@rooms.example.org?join" << "" << "server";
        QTest::newRow("markup") << "lo<b>@rooms.example.org" << "" << "character";
        QTest::newRow("another scheme") << "https://rooms.example.org/lobby@x" << "" << "xmpp:";
        QTest::newRow("no name") << "@rooms.example.org" << "" << "room@service";
        QTest::newRow("no server") << "lobby@" << "" << "server";
        QTest::newRow("a port") << "lobby@rooms.example.org:5222" << "" << "server";
        QTest::newRow("an empty label") << "lobby@rooms..example.org" << "" << "server";
        // The password key has no equals sign and no value, which refuses the link although join
        // itself is there.
        QTest::newRow("a malformed key") << "xmpp:lobby@rooms.example.org?join;password" << "" << "malformed";
        QTest::newRow("an account and no room") << "xmpp://ann@example.org" << "" << "no room";
        QTest::newRow("nothing") << "  " << "" << "no lobby";
    }
    void lobbyAddress()
    {
        QFETCH(QString, text);
        QFETCH(QString, room);
        QFETCH(QString, error);
        const LobbyAddress read = ReadLobbyAddress(text.toStdString());
        QCOMPARE(QString::fromStdString(read.Room), room);
        // Either Room or Error is set, not both. For a refusal only a telling word is looked for,
        // so the wording around it may change.
        if (room.isEmpty())
            QVERIFY2(QString::fromStdString(read.Error).contains(error), read.Error.c_str());
        else
            QVERIFY(read.Error.empty());
    }

    // Prosody asking for an e-mail too: the data form is the one shown, with
    // its labels and required marks; the hidden field goes back unchanged.
    void prosodyFormIsReadAndFilled()
    {
        std::optional<RegisterForm> form = ReadRegisterForm(Parse(ProsodyForm));
        QVERIFY(form);
        QVERIFY(form->DataForm);
        QCOMPARE(form->Title, std::string("Creating a new account"));
        QCOMPARE(form->Instructions, std::string("Choose a username and password for use with this service."));
        // Four and not seven: the plain username, password and email beside the data form are not
        // added to its own fields.
        QCOMPARE(form->Fields.size(), std::size_t(4));
        QCOMPARE(form->Fields[0].Kind, FieldKind::Hidden);
        QCOMPARE(form->Fields[3].Label, std::string("Email"));
        QVERIFY(form->Fields[3].Required);
        QCOMPARE(PasswordField(*form)->Kind, FieldKind::Private);
        // The returned pointer leads into form, so this assignment fills in the very field that
        // MissingField and RegisterSubmission look at later.
        UsernameField(*form)->Value = "ann";
        PasswordField(*form)->Value = "pw";
        // With name and password filled in, the e-mail is the required field still empty; once it
        // has a value, nothing is missing.
        QCOMPARE(MissingField(*form)->Var, std::string("email"));
        form->Fields[3].Value = "ann@example.org";
        QVERIFY(!MissingField(*form));
        const XmlNode query = RegisterSubmission(*form);
        QCOMPARE(query.Namespace, std::string(RegisterNamespace));
        const XmlNode* x = query.Child("x", DataFormNamespace);
        QVERIFY(x);
        QCOMPARE(x->Attribute("type"), std::string("submit"));
        // The fields are sent in the order they were read, so the indexes match those of Fields: 0
        // is FORM_TYPE and 3 the e-mail.
        QCOMPARE(x->Children.size(), std::size_t(4));
        QCOMPARE(x->Children[0].Attribute("var"), std::string("FORM_TYPE"));
        QCOMPARE(x->Children[0].ChildText("value"), std::string("jabber:iq:register"));
        QCOMPARE(x->Children[3].ChildText("value"), std::string("ann@example.org"));
    }

    // An old server's plain fields: every one listed is needed; the key goes back.
    void plainFormIsReadAndFilled()
    {
        std::optional<RegisterForm> form = ReadRegisterForm(Parse(QStringLiteral(
            "<iq type='result'><query xmlns='jabber:iq:register'><instructions>Pick a name.</instructions>"
            "<username/><password/><email/><key>abc</key><bogus/></query></iq>")));
        QVERIFY(form);
        QVERIFY(!form->DataForm);
        QCOMPARE(form->Instructions, std::string("Pick a name."));
        // Username, password, email and key count. The instructions go to their own member, and
        // the unknown bogus element is passed over without refusing the form.
        QCOMPARE(form->Fields.size(), std::size_t(4));
        QCOMPARE(form->Fields[2].Label, std::string("E-mail"));
        QVERIFY(form->Fields[2].Required);
        QCOMPARE(form->Fields[3].Kind, FieldKind::Hidden);
        UsernameField(*form)->Value = "ann";
        PasswordField(*form)->Value = "pw";
        form->Fields[2].Value = "a@b.c";
        const XmlNode query = RegisterSubmission(*form);
        // The answers go back as children of the query, each named after its field, with no data
        // form around them.
        QCOMPARE(query.ChildText("username"), std::string("ann"));
        QCOMPARE(query.ChildText("key"), std::string("abc"));
        QVERIFY(!query.Child("x"));
    }

    void formKinds_data()
    {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("kind");  // of the last field
        QTest::addColumn<QString>("value");
        const auto row = [](const char* what, const char* fields, bool taken, FieldKind kind, const char* value) {
            QTest::newRow(what) << QString::fromUtf8(fields) << taken << int(kind) << QString::fromUtf8(value);
        };
        row("no type is a line of text", "<field var='username'/>", true, FieldKind::Text, "");
        // Booleans are brought to one spelling: "true" becomes "1", and a missing value becomes
        // "0".
        row("a boolean's true", "<field var='username'/><field var='tos' type='boolean'><value>true</value></field>",
            true, FieldKind::Boolean, "1");
        row("a boolean's default", "<field var='username'/><field var='tos' type='boolean'/>", true, FieldKind::Boolean,
            "0");
        // The value is the option's "en", not its label "English".
        row("a choice", "<field var='username'/><field var='lang' type='list-single'><option label='English'>"
                        "<value>en</value></option><value>en</value></field>",
            true, FieldKind::Choice, "en");
        // Several values are joined with line breaks, so a and b make two lines. The row also
        // shows that a form is taken without a username field.
        row("several values", "<field var='about' type='text-multi'><value>a</value><value>b</value></field>", true,
            FieldKind::Multiline, "a\nb");
        row("fixed text only asks nothing", "<field type='fixed'><value>Hello</value></field>", false, FieldKind::Fixed,
            "");
        // One field of an unknown type refuses the whole form, although the username beside it is
        // good.
        row("an unknown type cannot be filled in truly",
            "<field var='username'/><field var='x' type='secret-handshake'/>", false, FieldKind::Text, "");
        row("a field without a name", "<field type='text-single'/>", false, FieldKind::Text, "");
    }
    void formKinds()
    {
        QFETCH(QString, fields);
        QFETCH(bool, taken);
        QFETCH(int, kind);
        QFETCH(QString, value);
        // A form we cannot read falls back to the plain fields: none here.
        const std::optional<RegisterForm> form = ReadRegisterForm(Parse(
            QStringLiteral("<iq type='result'><query xmlns='jabber:iq:register'><x xmlns='jabber:x:data' type='form'>")
            + fields + QStringLiteral("</x></query></iq>")));
        QCOMPARE(bool(form), taken);
        // A refused form has no fields to look at, so the kind and value of such rows are fillers.
        if (!form)
            return;
        QCOMPARE(int(form->Fields.back().Kind), kind);
        QCOMPARE(QString::fromStdString(form->Fields.back().Value), value);
    }

    void tooManyFieldsAreRefused()
    {
        QString fields;
        // Counting up to and including the limit makes one field too many. Each field is readable
        // alone, as a missing type means a line of text, so the number is what refuses the form.
        // It is not cut short the way the list of services is.
        for (int i = 0; i <= int(MaxRegisterFields); ++i)
            fields += QStringLiteral("<field var='f%1'/>").arg(i);
        QVERIFY(!ReadRegisterForm(Parse(QStringLiteral("<iq type='result'><query xmlns='jabber:iq:register'>"
                                                       "<x xmlns='jabber:x:data' type='form'>")
                                        + fields + QStringLiteral("</x></query></iq>"))));
    }

    void refusals_data()
    {
        // One error is put into words twice. For a registration the server's own text, if it sent
        // one, takes the place of the general reason; for a room it is added in brackets after the
        // reason.
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("registration");
        QTest::addColumn<QString>("room");
        const auto row = [](const char* what, const char* error, const char* registration, const char* room) {
            QTest::newRow(what) << QString::fromUtf8(error) << QString::fromUtf8(registration) << QString::fromUtf8(room);
        };
        row("Prosody's name taken",
            "<error type='cancel'><conflict xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/><text "
            "xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'>The requested username already exists.</text></error>",
            "the server says: \"The requested username already exists.\"",
            "someone in the room already uses this name (the server says: \"The requested username already exists.\")");
        // Without a text the condition picks the words, and they depend on the use:
        // service-unavailable means no new accounts for a registration and a full room for a
        // lobby.
        row("a condition alone", "<error type='cancel'><service-unavailable xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></error>",
            "the server does not allow new accounts here", "the room is full");
        row("members only", "<error type='auth'><registration-required xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></error>",
            "the server refused to make the account", "the room is for its members only");
        row("no room, no making one", "<error type='cancel'><item-not-found xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></error>",
            "the server refused to make the account",
            "the room does not exist and this server lets no player make it");
        // The line break and the control character are gone from the quoted text, so it fits into
        // one line.
        row("a text of several lines and controls",
            "<error type='modify'><not-acceptable xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/><text "
            "xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'>Email: Required value missing\n\x01</text></error>",
            "the server says: \"Email: Required value missing\"",
            "the room refused us (the server says: \"Email: Required value missing\")");
        row("no error element", "<x/>", "the server refused to make the account", "the room refused us");
        // A conflict outside the stanza error namespace is ignored; otherwise the room's line
        // would say that the name is in use.
        row("a condition of another namespace", "<error><conflict xmlns='urn:x'/></error>",
            "the server refused to make the account", "the room refused us");
    }
    void refusals()
    {
        QFETCH(QString, error);
        QFETCH(QString, registration);
        QFETCH(QString, room);
        const StanzaError read = ReadStanzaError(Parse(QStringLiteral("<iq type='error'>") + error + QStringLiteral("</iq>")));
        QCOMPARE(QString::fromStdString(RegisterRefusalText(read)), registration);
        QCOMPARE(QString::fromStdString(RoomRefusalText(read)), room);
    }

    void longErrorTextIsCutWhole()
    {
        // The character E9 takes two bytes in UTF-8, so the text has 800 bytes, which must lie
        // above the limit for a cut to happen at all.
        const QString text = QString(400, QChar(0xE9));
        const StanzaError read = ReadStanzaError(Parse(
            QStringLiteral("<iq><error><text xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'>%1</text></error></iq>").arg(text)));
        QVERIFY(read.Text.size() <= MaxErrorTextBytes + 1);
        // Half the byte count is the number of whole characters. A cut inside a pair would leave
        // an odd size and a stray byte, and the two strings would differ.
        QVERIFY(QString::fromStdString(read.Text) == QString(int(read.Text.size() / 2), QChar(0xE9)));
    }
};

QTEST_GUILESS_MAIN(TestSigninText)
#include "test_signin_text.moc"
