// The lobby's elements as they come from the network (challenges, games in
// progress, watching), the watched board kept from them, and the lobby as
// its presences tell it.
#include <QtTest>

#include <map>

#include "net/lobby_text.h"
#include "net/online_text.h"

using namespace tessary;

namespace {
// "id=x size=6" as attributes.
AttributeOf Attributes(const QByteArray& text, std::map<std::string, std::string>& store)
{
    // The returned function keeps a reference to the store and hands out views into it, so the
    // store must outlive both. Filling the same store again ends the views given out before.
    store.clear();
    for (const QByteArray& pair : text.split(' ')) {
        const qsizetype eq = pair.indexOf('=');
        // Skips parts without a name, such as the single empty part that splitting an empty text
        // gives. The cut is at the first '=', so a value may contain another one, but not a blank.
        if (eq > 0)
            store[pair.left(eq).toStdString()] = pair.mid(eq + 1).toStdString();
    }
    return [&store](std::string_view name) -> std::string_view {
        const auto it = store.find(std::string(name));
        // A missing attribute and an empty one look the same to the reader.
        return it == store.end() ? std::string_view() : std::string_view(it->second);
    };
}

const std::string Ns(OnlineNamespace);

// Builds a board element directly, without the reader, so the WatchedGame tests can also pass in
// lines that break the rules. Index 0 of the names is the host and 1 the joiner, the numbering
// that First uses too.
LobbyElement Board(int size, int first, std::vector<LineRef> lines)
{
    LobbyElement board;
    board.Kind = LobbyKind::Board;
    board.Id = "g";
    board.GridSize = size;
    board.First = first;
    board.Names = {"Ann", "Bob"};
    board.Lines = std::move(lines);
    return board;
}

// The four sides of box (1, 1), top first.
const std::vector<LineRef> Box11{{true, 1, 1}, {true, 1, 2}, {false, 1, 1}, {false, 2, 1}};
}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table first,
// and the slot without that ending then runs once per row.
class TestLobbyText : public QObject {
    Q_OBJECT
private slots:
    void readElement_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("attributes");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("lines");
        // Rows that are refused can leave out the line count, as readElement looks at it just for
        // elements that were taken.
        const auto row = [](const char* what, const char* name, const char* attributes, QByteArray text, bool taken,
                            int lines = 0) { QTest::newRow(what) << QByteArray(name) << QByteArray(attributes) << text << taken << lines; };
        row("take", "take", "id=abc", "", true);
        row("take without an id", "take", "", "", false);
        row("take with a bad id", "take", "id=a<b", "", false);
        row("start", "start", "id=abc", "", true);
        row("watch", "watch", "id=abc", "", true);
        row("unwatch", "unwatch", "id=abc", "", true);
        row("refused", "refused", "id=abc", "", true);
        row("ended", "ended", "id=abc", "", true);
        row("watchers yes", "watchers", "id=abc allow=yes", "", true);
        row("watchers no", "watchers", "id=abc allow=no", "", true);
        // The permission has to be spelled yes or no; leaving it out is not read as either of
        // them.
        row("watchers without allow", "watchers", "id=abc", "", false);
        row("watchers allow=true", "watchers", "id=abc allow=true", "", false);
        row("board, empty", "board", "id=g size=6 first=0 host=Ann joiner=Bob", "", true, 0);
        row("board, two lines", "board", "id=g size=6 first=1 host=Ann joiner=Bob", "h 1 1;v 2 3", true, 2);
        row("board of an odd size", "board", "id=g size=7 first=0 host=Ann joiner=Bob", "", false);
        row("board, first 2", "board", "id=g size=6 first=2 host=Ann joiner=Bob", "", false);
        row("board without a host", "board", "id=g size=6 first=0 joiner=Bob", "", false);
        row("board, a name with a control character", "board", "id=g size=6 first=0 host=A\x01 joiner=Bob", "", false);
        // The attributes are put together at run time. The temporary array lives until the call
        // returns, and row copies its characters before that, so the pointer stays good.
        row("board, a name of 65 bytes", "board",
            QByteArray("id=g size=6 first=0 joiner=Bob host=" + QByteArray(65, 'a')).constData(), "", false);
        // A semicolon separates lines and doesn't end them, so a trailing one leaves an empty last
        // part, and that refuses the whole element.
        row("board, a trailing ;", "board", "id=g size=6 first=0 host=Ann joiner=Bob", "h 1 1;", false);
        row("board, not a line", "board", "id=g size=6 first=0 host=Ann joiner=Bob", "h 1 1;x 2 2", false);
        // One byte more than 4 x 1024.
        row("board over 4 KiB", "board", "id=g size=6 first=0 host=Ann joiner=Bob", QByteArray(4097, ' '), false);
        row("line 1", "line", "id=g n=1", "h 1 1", true, 1);
        // The largest board has 12 dots a side, so 11 x 12 horizontal and 12 x 11 vertical lines,
        // 264 in all, and v 12 11 is the last vertical one. The element carries no grid size, so
        // whether a line fits a smaller board is left to WatchedGame.
        row("line 264", "line", "id=g n=264", "v 12 11", true, 1);
        row("line 0", "line", "id=g n=0", "h 1 1", false);
        row("line 1000", "line", "id=g n=1000", "h 1 1", false);
        // Numbers here have one spelling. The port text in the options is more lenient and takes
        // leading zeros.
        row("line with a leading zero", "line", "id=g n=01", "h 1 1", false);
        row("line without n", "line", "id=g", "h 1 1", false);
        row("line of two lines", "line", "id=g n=2", "h 1 1;h 1 2", false);
        row("another name", "resign", "id=g", "", false);
        row("an online element's name", "invite", "id=g size=6", "", false);
    }
    void readElement()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, attributes);
        QFETCH(QByteArray, text);
        QFETCH(bool, taken);
        QFETCH(int, lines);
        std::map<std::string, std::string> store;
        const auto element = ReadLobbyElement(name.toStdString(), Ns, Attributes(attributes, store), text.toStdString());
        QCOMPARE(element.has_value(), taken);
        if (element) {
            // Turning the kind back into a name must give the name that was read, which ties the
            // two directions together.
            QCOMPARE(QByteArray(LobbyElementName(element->Kind).data()), name);
            QCOMPARE(static_cast<int>(element->Lines.size()), lines);
        }
        // Every row must be refused under another namespace, including those taken above.
        QVERIFY(!ReadLobbyElement(name.toStdString(), "urn:other", Attributes(attributes, store), text.toStdString()));
    }

    void lineList_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("count");  // -1: refused
        // An empty text is a valid list without lines, while a lone semicolon is two empty parts
        // and is refused.
        QTest::newRow("none") << QByteArray("") << 0;
        QTest::newRow("one") << QByteArray("h 1 1") << 1;
        QTest::newRow("blanks around") << QByteArray(" h 1 1 ; v 2 2 ") << 2;
        QTest::newRow("empty part") << QByteArray("h 1 1;;v 2 2") << -1;
        QTest::newRow("lone ;") << QByteArray(";") << -1;
        QByteArray full;
        for (int i = 0; i < 264; ++i)
            full += i ? ";h 1 1" : "h 1 1";
        QTest::newRow("264, as many as the largest board") << full << 264;
        QTest::newRow("265") << QByteArray(full + ";h 1 1") << -1;
    }
    void lineList()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, count);
        const auto lines = ReadLineList(text.toStdString());
        // Maps a refusal to -1, so that it can't be mistaken for an empty list.
        QCOMPARE(lines ? static_cast<int>(lines->size()) : -1, count);
        if (lines && count > 0)
            QCOMPARE(ReadLineList(LineListText(*lines)).value().size(), lines->size());
    }

    void presenceParts_data()
    {
        QTest::addColumn<QByteArray>("attributes");
        QTest::addColumn<bool>("challenge");
        QTest::addColumn<bool>("game");
        // Both readers get the same attributes in each row, so a row also shows that a challenge
        // isn't taken for a game or the other way round.
        const auto row = [](const char* what, const char* a, bool c, bool g) { QTest::newRow(what) << QByteArray(a) << c << g; };
        row("challenge, rated", "id=c1 size=8 rated=yes", true, false);
        row("challenge, size 5", "id=c1 size=5 rated=yes", false, false);
        row("challenge without rated", "id=c1 size=8", false, false);
        row("game", "id=g1 size=6 host=Ann joiner=Bob score=3-2 watchers=yes", false, true);
        // 6 dots a side enclose 5 x 5 = 25 boxes, so 25-0 is a finished game, and 20-6 in the next
        // row adds up to 26.
        row("game, every box", "id=g1 size=6 host=Ann joiner=Bob score=25-0 watchers=no", false, true);
        row("game, more boxes than the board", "id=g1 size=6 host=Ann joiner=Bob score=20-6 watchers=no", false, false);
        row("game, a negative score", "id=g1 size=6 host=Ann joiner=Bob score=-1-2 watchers=no", false, false);
        // This score breaks two limits at once: it has four digits, and a 12 grid holds just 11 x
        // 11 = 121 boxes.
        row("game, score of four digits", "id=g1 size=12 host=Ann joiner=Bob score=1000-0 watchers=no", false, false);
        row("game without a joiner", "id=g1 size=6 host=Ann score=0-0 watchers=yes", false, false);
    }
    void presenceParts()
    {
        QFETCH(QByteArray, attributes);
        QFETCH(bool, challenge);
        QFETCH(bool, game);
        std::map<std::string, std::string> store;
        const AttributeOf a = Attributes(attributes, store);
        QCOMPARE(ReadChallenge(a).has_value(), challenge);
        QCOMPARE(ReadGameInfo(a).has_value(), game);
    }

    void names()
    {
        QVERIFY(IsValidLobbyName("Ren\xc3\xa9"));
        QVERIFY(!IsValidLobbyName(""));
        // Bytes 64 and 65 hold the two-byte letter. It is dropped whole, and the b after it
        // doesn't move up into the space.
        QVERIFY(!IsValidLobbyName("\xc3"));
        // Cut on a whole character, control characters dropped.
        const std::string cut = FitLobbyName(std::string(63, 'a') + "\xc3\xa9" + "b");
        QCOMPARE(cut, std::string(63, 'a'));
        // The literal is in two pieces because b is a hex digit: written together, \x01b would be
        // one escape. A name with nothing usable left becomes a question mark, so a row in the
        // lobby has some text.
        QCOMPARE(FitLobbyName("A\x01" "b\x7f"), std::string("Ab"));
        QCOMPARE(FitLobbyName("\x01"), std::string("?"));
        QCOMPARE(FitLobbyName("\xff\xfe"), std::string("?"));
    }

    // The watcher's board: a box goes to whoever closed it, the turn passes
    // only when no box closes, and lines come in order or not at all.
    void watchedGame()
    {
        WatchedGame game;
        QCOMPARE(game.Add(1, {true, 1, 1}), WatchedGame::LineResult::OutOfStep);
        QVERIFY(game.Begin(Board(6, 1, {Box11[0], Box11[1], Box11[2]})));
        QCOMPARE(game.Lines().size(), std::size_t(3));
        // The joiner drew first: lines 1 and 3 are the joiner's, 2 the
        // host's, and line 4 is the host's, closing the box.
        QCOMPARE(game.Add(3, Box11[2]), WatchedGame::LineResult::Old);
        QCOMPARE(game.Add(5, {true, 3, 3}), WatchedGame::LineResult::OutOfStep);
        // The number is right but the line is already drawn. A refusal must not use up the number,
        // as the tries after it are numbered 4 again.
        QCOMPARE(game.Add(4, Box11[0]), WatchedGame::LineResult::Refused);
        QCOMPARE(game.Add(4, {true, 6, 1}), WatchedGame::LineResult::Refused);  // off the board
        QCOMPARE(game.Add(4, Box11[3]), WatchedGame::LineResult::Taken);
        QCOMPARE(game.Owner(1, 1), 0);
        QCOMPARE(game.Scores(), (std::array<int, 2>{1, 0}));
        // The host closed a box: the host draws again.
        QCOMPARE(game.Add(5, {true, 3, 3}), WatchedGame::LineResult::Taken);
        QCOMPARE(game.State().CurrentPlayer, std::uint8_t(1));
        QVERIFY(!game.Full());
    }
    void watchedGameRefusesABadBoard()
    {
        WatchedGame game;
        QVERIFY(game.Begin(Board(6, 0, {{true, 2, 2}})));
        // A line twice, or off the board: nothing of the old board changes.
        QVERIFY(!game.Begin(Board(6, 0, {{true, 1, 1}, {true, 1, 1}})));
        // Vertical lines on a 6 grid have rows 1 to 5, so row 6 is just off the board.
        QVERIFY(!game.Begin(Board(6, 0, {{false, 1, 6}})));
        QCOMPARE(game.Lines(), (std::vector<LineRef>{{true, 2, 2}}));
        // A whole board is full; one line more is refused.
        std::vector<LineRef> all;
        for (int c = 1; c <= 5; ++c)
            for (int r = 1; r <= 6; ++r)
                all.push_back({true, c, r});
        for (int c = 1; c <= 6; ++c)
            for (int r = 1; r <= 5; ++r)
                all.push_back({false, c, r});
        // 5 x 6 horizontal and 6 x 5 vertical lines make 60. Who owns which box depends on the
        // order, so the check below adds the two scores up to 25.
        QVERIFY(game.Begin(Board(6, 0, all)));
        QVERIFY(game.Full());
        QCOMPARE(game.Scores()[0] + game.Scores()[1], 25);
        // Number 61 is in step, so the refusal comes from the line and not from its number.
        QCOMPARE(game.Add(61, {true, 1, 1}), WatchedGame::LineResult::Refused);
    }

    // A challenge shows while its poster offers it and goes when it is
    // withdrawn (a presence without it), taken (a game instead) or when the
    // poster leaves; one from an occupant without an address is not kept.
    void lobbyChallenges()
    {
        LobbyModel lobby;
        LobbyPlayer ann{"ann", "ann@x/t", "free", 1500, ChallengeInfo{"c1", 8, true}, std::nullopt};
        LobbyPlayer bob{"Bob", "bob@x/t", "free", 0, ChallengeInfo{"c2", 6, false}, std::nullopt};
        LobbyPlayer ghost{"ghost", "", "free", 0, ChallengeInfo{"c3", 6, false}, std::nullopt};
        // The flag tells whether the occupant is present. All three count as players, but the
        // ghost's empty address keeps its challenge off the list, hence 2 challenges against 3
        // players.
        lobby.Update(ann, true);
        lobby.Update(bob, true);
        lobby.Update(ghost, true);
        QCOMPARE(lobby.Challenges().size(), std::size_t(2));
        QCOMPARE(lobby.Challenges()[0].Poster->Nick, std::string("ann"));
        QCOMPARE(lobby.Players().size(), std::size_t(3));
        // Plain byte order would put Bob before ann, since capital letters have the lower codes.
        QCOMPARE(lobby.Players()[1]->Nick, std::string("Bob"));  // case folded
        QCOMPARE(ChallengeRowText("ann", 1500, lobby.Challenges()[0].Challenge), std::string("ann (1500): 8 x 8, rated"));

        // An update carries the whole presence, so a challenge that is missing from it counts as
        // withdrawn.
        bob.Challenge.reset();
        lobby.Update(bob, true);  // withdrawn
        ann.Challenge.reset();
        ann.State = "playing";
        // The game keeps the id of the challenge it grew from, but the row now comes from the game
        // part of the presence.
        ann.Game = GameInfo{"c1", 8, {"ann", "cy"}, {2, 1}, true};
        lobby.Update(ann, true);  // taken
        QVERIFY(lobby.Challenges().empty());
        QCOMPARE(lobby.Games().size(), std::size_t(1));
        QCOMPARE(GameRowText(lobby.Games()[0].Game), std::string("ann 2 - 1 cy, 8 x 8"));
        lobby.Update(ann, false);  // left
        QVERIFY(lobby.Games().empty());
        QVERIFY(!lobby.Find("ann"));
    }
};

// Runs without an application object, as nothing here needs an event loop.
QTEST_APPLESS_MAIN(TestLobbyText)
#include "test_lobby_text.moc"
