// The elements of online play as they come from the network: which are
// ours and well formed, the wire texts they carry, addresses, and the
// limits on how often a stranger is heard.
#include <QtTest>

#include "net/online_text.h"

using namespace tessary;

// Feeds literal names, attributes, wire bytes and addresses to the functions of online play and
// compares what they return. A slot ending in _data fills a table that Qt Test hands row by row to
// the slot of the same name without the suffix, whose QFETCH names and types must match the
// columns. Game texts are followed both ways: GameTextFromWire makes the element's text, and
// ReadOnlineElement turns it back into wire bytes. The slots share no state, so each can run
// alone.
class TestOnlineText : public QObject {
    Q_OBJECT
private slots:
    void readElement_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("xmlns");
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QByteArray>("size");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("gridSize");
        const QByteArray ns = QByteArray(OnlineNamespace.data(), OnlineNamespace.size());
        const auto row = [&](const char* what, QByteArray name, QByteArray xmlns, QByteArray id, QByteArray size,
                             bool taken, int gridSize) {
            QTest::newRow(what) << name << xmlns << id << size << taken << gridSize;
        };
        // An invite needs the bare digits of a supported size: 6 and 12 pass, while 7, "+6" and "
        // 6" get the whole element refused. The 0 in a refused row is a filler that readElement
        // does not compare.
        row("invite 6", "invite", ns, "aZ09-_", "6", true, 6);
        row("invite 12", "invite", ns, "x", "12", true, 12);
        row("invite to an odd size", "invite", ns, "x", "7", false, 0);
        row("invite with a sign", "invite", ns, "x", "+6", false, 0);
        row("invite with blanks", "invite", ns, "x", " 6", false, 0);
        row("invite without a size", "invite", ns, "x", "", false, 0);
        row("accepted", "accepted", ns, "abc", "", true, 0);
        row("declined", "declined", ns, "abc", "", true, 0);
        row("cancelled", "cancelled", ns, "abc", "", true, 0);
        row("left", "left", ns, "abc", "", true, 0);
        row("game", "game", ns, "abc", "", true, 0);
        row("another namespace", "game", "urn:other", "abc", "", false, 0);
        row("no namespace", "game", "", "abc", "", false, 0);
        row("unknown name", "resign", ns, "abc", "", false, 0);
        row("name in another case", "Game", ns, "abc", "", false, 0);
        // An id needs 1 to 64 characters. The "aZ09-_" of the first row shows letters, digits and
        // signs that pass; a single foreign byte refuses the element.
        row("no id", "game", ns, "", "", false, 0);
        row("id with a blank", "game", ns, "a b", "", false, 0);
        row("id with markup", "game", ns, "a<b", "", false, 0);
        row("id with a non-ASCII letter", "game", ns, "\xc3\xa9", "", false, 0);
        row("id of 64", "game", ns, QByteArray(64, 'a'), "", true, 0);
        row("id of 65", "game", ns, QByteArray(65, 'a'), "", false, 0);
    }
    void readElement()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, xmlns);
        QFETCH(QByteArray, id);
        QFETCH(QByteArray, size);
        QFETCH(bool, taken);
        QFETCH(int, gridSize);
        const auto element = ReadOnlineElement(name.toStdString(), xmlns.toStdString(), id.toStdString(),
                                               size.toStdString(), "");
        QCOMPARE(element.has_value(), taken);
        if (element) {
            QCOMPARE(element->GridSize, gridSize);
            QCOMPARE(QByteArray::fromStdString(element->Id), id);
            // Maps the parsed kind back to its name, which catches an element read as the wrong
            // kind. The QByteArray is built from data() alone, so the name has to end in a null
            // character.
            QCOMPARE(QByteArray(OnlineElementName(element->Kind).data()), name);
        }
    }

    // Every wire text of the TCP mode travels and comes back byte for byte.
    void gameTextRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("wire");
        QTest::newRow("NEW") << QByteArray("NEW:12:25:11:25:300");
        QTest::newRow("MOVE") << QByteArray("MOVE: 120: 47");
        QTest::newRow("MOVE fraction") << QByteArray("MOVE: 46.5:-.25");
        QTest::newRow("TURN") << QByteArray("TURN:Ann:1");
        QTest::newRow("READY") << QByteArray("READY:");
        QTest::newRow("RECORD none") << QByteArray("RECORD:");
        QTest::newRow("RECORD") << QByteArray("RECORD:Ann (3) vs Bob (2)");
        // E9 opens a three-byte UTF-8 sequence but only 80 follows, so these bytes are not valid
        // UTF-8, and they still have to come back as E9 80.
        QTest::newRow("Windows-1252 name") << QByteArray("NAME:Ren\xe9\x80");
        QTest::newRow("UTF-8 name") << QByteArray("NAME:\xce\xa3\xcf\x89");
        QTest::newRow("markup characters") << QByteArray("NAME:<b>&amp;</b>");
        QTest::newRow("empty") << QByteArray("");
    }
    void gameTextRoundTrip()
    {
        QFETCH(QByteArray, wire);
        const std::string text = GameTextFromWire(wire.toStdString());
        const auto element = ReadOnlineElement("game", OnlineNamespace, "id", "", text);
        // Has to come first: a failed QVERIFY leaves the slot before the element is dereferenced.
        QVERIFY(element);
        QVERIFY(!element->TooLong);
        QCOMPARE(QByteArray::fromStdString(element->WireText), wire);
    }

    void gameTextLimit()
    {
        // The limit is inclusive. One byte more still yields an element, but with TooLong set and
        // WireText empty, so an overlong text can be told from a refused element.
        const auto at = ReadOnlineElement("game", OnlineNamespace, "id", "", std::string(MaxGameTextBytes, 'A'));
        QVERIFY(at && !at->TooLong);
        QCOMPARE(at->WireText.size(), MaxGameTextBytes);
        const auto over = ReadOnlineElement("game", OnlineNamespace, "id", "", std::string(MaxGameTextBytes + 1, 'A'));
        QVERIFY(over && over->TooLong && over->WireText.empty());
    }

    void malformedTextRefused()
    {
        // E9 ends the text without the bytes it announces, so no element comes back. A wire text
        // with such bytes has to go through GameTextFromWire first.
        QVERIFY(!ReadOnlineElement("game", OnlineNamespace, "id", "", "NAME:Ren\xe9"));
    }

    void controlCharactersNeverReachTheXml()
    {
        // The literal is split after \x01 because the B would otherwise be read as another hex
        // digit. Of the six bytes, 01 and 1F are dropped and the tab stays.
        QCOMPARE(GameTextFromWire(std::string("A\x01" "B\tC\x1f", 6)), std::string("AB\tC"));
    }

    void addresses_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<bool>("plausible");
        QTest::newRow("plain") << QByteArray("ann@example.org") << true;
        QTest::newRow("IDN server") << QByteArray("ann@\xc3\xa9xample.org") << true;
        QTest::newRow("no name") << QByteArray("@example.org") << false;
        QTest::newRow("no server") << QByteArray("ann@") << false;
        QTest::newRow("no at") << QByteArray("example.org") << false;
        QTest::newRow("two ats") << QByteArray("a@b@c") << false;
        QTest::newRow("full address") << QByteArray("ann@example.org/home") << false;
        QTest::newRow("blank") << QByteArray("ann smith@example.org") << false;
        QTest::newRow("quote") << QByteArray("ann'@example.org") << false;
        QTest::newRow("server ends in a dot") << QByteArray("ann@example.") << false;
        QTest::newRow("name of 1024") << QByteArray(1024, 'a') + "@x" << false;
    }
    void addresses()
    {
        QFETCH(QByteArray, address);
        QFETCH(bool, plausible);
        QCOMPARE(IsPlausibleBareAddress(address.toStdString()), plausible);
    }

    void addressParts()
    {
        // The cut is made at the first slash, so a resource may hold more of them and "home/x"
        // stays in one piece. A missing part comes back as an empty view.
        QCOMPARE(BareAddress("ann@example.org/home/x"), std::string_view("ann@example.org"));
        QCOMPARE(ResourceOf("ann@example.org/home/x"), std::string_view("home/x"));
        QCOMPARE(ResourceOf("ann@example.org"), std::string_view());
        QCOMPARE(LocalPart("ann@example.org/home"), std::string_view("ann"));
        QCOMPARE(LocalPart("example.org"), std::string_view());
    }

    // A lobby presence's rating: a plain number on the ladder's scale or
    // nothing.
    void ratingText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("rating");  // 0: refused
        QTest::newRow("a rating") << QByteArray("1432") << 1432;
        QTest::newRow("the lowest") << QByteArray("1") << 1;
        QTest::newRow("the highest") << QByteArray("4000") << 4000;
        QTest::newRow("too high") << QByteArray("4001") << 0;
        QTest::newRow("zero") << QByteArray("0") << 0;
        QTest::newRow("five digits") << QByteArray("14320") << 0;
        QTest::newRow("a leading zero") << QByteArray("012") << 0;
        QTest::newRow("a sign") << QByteArray("-5") << 0;
        QTest::newRow("a fraction") << QByteArray("12.5") << 0;
        QTest::newRow("blank") << QByteArray(" 12") << 0;
        QTest::newRow("empty") << QByteArray() << 0;
    }
    void ratingText()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, rating);
        // A refused text gives no value and is folded into 0, which is free for that because the
        // lowest rating taken is 1.
        QCOMPARE(ReadRatingText(std::string_view(text.constData(), static_cast<std::size_t>(text.size()))).value_or(0),
                 rating);
    }

    void invitationText()
    {
        QCOMPARE(InvitationText("Ann", 8), std::string("Ann invites you to a game on 8 x 8 dots"));
    }

    void gameIds()
    {
        // The first arguments of the two ids differ only in their lowest bit (f against e at the
        // end), and the ids still have to differ.
        const std::string a = MakeGameId(0x0123456789abcdefULL, 0xdeadbeefu);
        QCOMPARE(a.size(), std::size_t(16));
        QVERIFY(IsValidGameId(a));
        QVERIFY(a != MakeGameId(0x0123456789abcdeeULL, 0xdeadbeefu));
    }

    void rateWindow()
    {
        // Three calls fit into a window of 1000, and a call leaves it once it is 1000 old. At 1001
        // the calls of 10, 999 and 1000 still stand; at 1010 the one of 10 has just left, so one
        // more fits. The caller passes the time in, so no clock is needed.
        RateWindow window(3, 1000);
        QVERIFY(window.Allow(0));
        QVERIFY(window.Allow(10));
        QVERIFY(window.Allow(999));
        QVERIFY(!window.Allow(999.5));  // a fourth inside the second
        QVERIFY(window.Allow(1000));    // the first has left the window
        QVERIFY(!window.Allow(1001));   // refused ones were not counted, but three stand
        QVERIFY(window.Allow(1010));
    }
};

QTEST_GUILESS_MAIN(TestOnlineText)
#include "test_online_text.moc"
