// Game files: round trips, a table of broken files each with its error,
// the reader's leniency where later versions may add things, names made
// safe for file names, and reading from disk (regular files only).
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>

#include "records/gamefile.h"

using namespace tessary;

namespace {
// Builds a finished game on a board of 3 by 3 dots, anew on each call, so a test can change its
// copy freely. Given is not set here and keeps its default, which writtenText expects to come out
// as 0.
GameRecord SampleGame()
{
    GameRecord g;
    g.GridSize = 3;
    g.Mode = "computer";
    g.Level = "expert";
    g.Names = {"Ann Lee", "Expert"};
    g.Started = "2026-12-16 14:05:09";
    // An entry holds the direction (true is written as h, false as v), the column and the row.
    // With 3 dots a side there are 2 * 3 horizontal and 3 * 2 vertical lines, and all 12 appear
    // once. The first eight draw the outline and close no box, the tenth and eleventh close one
    // each and the last closes two, which gives the 4 points that positionAfter expects.
    g.Lines = {{true, 1, 1}, {true, 2, 1}, {false, 1, 1}, {false, 3, 1}, {true, 1, 3}, {true, 2, 3},
               {false, 1, 2}, {false, 3, 2}, {true, 1, 2}, {false, 2, 1}, {true, 2, 2}, {false, 2, 2}};
    return g;
}

// A failing check returns from this helper only, so the calling test is marked as failed but still
// runs its remaining checks.
void CompareGames(const GameRecord& a, const GameRecord& b)
{
    QCOMPARE(a.GridSize, b.GridSize);
    QCOMPARE(a.Mode, b.Mode);
    QCOMPARE(a.Level, b.Level);
    QCOMPARE(a.Names[0], b.Names[0]);
    QCOMPARE(a.Names[1], b.Names[1]);
    QCOMPARE(a.Started, b.Started);
    QCOMPARE(a.Given, b.Given);
    QVERIFY(a.Lines == b.Lines);
}

const std::string Header = "tessary-game 1\nsize 3\n";
}  // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data first, to fill the
// table for the test of the same name. That test then runs once for each row.
class TestGameFile : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("given");
        QTest::newRow("vs computer, finished") << "computer" << 12 << 0;
        QTest::newRow("shared mouse, finished") << "shared" << 12 << 0;
        QTest::newRow("network, finished") << "network" << 12 << 0;
        QTest::newRow("running game") << "shared" << 5 << 0;
        QTest::newRow("no line yet") << "shared" << 0 << 0;
        QTest::newRow("played on from move 4") << "computer" << 12 << 4;
    }
    // Cuts the sample down to the row's line count, then writes, reads and writes it again.
    void roundTrip()
    {
        QFETCH(QString, mode);
        QFETCH(int, lines);
        QFETCH(int, given);
        GameRecord g = SampleGame();
        g.Mode = mode.toStdString();
        // The level goes with computer games only, so the other modes have to bring it back empty.
        g.Level = mode == QLatin1String("computer") ? "expert" : "";
        g.Lines.resize(static_cast<std::size_t>(lines));
        g.Given = given;
        const std::string text = WriteGameFile(g);
        const GameFileResult r = ReadGameFile(text);
        // On failure this shows the reader's own message and leaves the test, so Game is not
        // dereferenced below when it is empty.
        QVERIFY2(r.Game, r.Error.Text().c_str());
        CompareGames(*r.Game, g);
        // A result header may appear only when all 12 lines are drawn; the rows with 5 and 0 lines
        // must not have one.
        QCOMPARE(text.find("result") != std::string::npos, lines == 12);
        // Writing what was read must give the same bytes, which also covers text that CompareGames
        // does not look at.
        QCOMPARE(WriteGameFile(*r.Game), text);
    }

    void writtenText()
    {
        const std::string text = WriteGameFile(SampleGame());
        // rfind with position 0 matches only at the start of the text, so this fixes the order of
        // the headers. What follows "result " is left open.
        QVERIFY(text.rfind("tessary-game 1\nsize 3\nmode computer\nlevel expert\nplayer1 Ann Lee\nplayer2 Expert\n"
                           "started 2026-12-16 14:05:09\ngiven 0\nresult ",
                           0)
                == 0);
        // Lines are written in playing order, each as direction, column and row.
        QVERIFY(text.find("\nh 1 1\nh 2 1\nv 1 1\n") != std::string::npos);
    }

    // Names that would break the file's lines lose their control bytes.
    void namesStayOnOneLine()
    {
        GameRecord g = SampleGame();
        // Without the stripping, the first name would put a second size header on a line of its
        // own. The two bytes of the accented letter are not control bytes and must survive.
        g.Names = {"Ann\nsize 9", "B\r\x01ob\xC3\xA9"};
        const GameFileResult r = ReadGameFile(WriteGameFile(g));
        QVERIFY(r.Game);
        QCOMPARE(r.Game->Names[0], std::string("Annsize 9"));
        QCOMPARE(r.Game->Names[1], std::string("Bob\xC3\xA9"));
        QCOMPARE(r.Game->GridSize, 3);
    }

    void lenientReading()
    {
        // Unknown headers, blank and comment lines, CRLF, a byte-order mark,
        // headers in any order before the lines.
        const std::string text =
            "\xEF\xBB\xBFtessary-game 1\r\nclock 5 min\r\n\r\n# a comment\r\nplayer2 Bo\r\nsize 3\r\nh 1 1\r\nfuture-header x\r\nv 2 2\r\n";
        const GameFileResult r = ReadGameFile(text);
        QVERIFY2(r.Game, r.Error.Text().c_str());
        QCOMPARE(r.Game->Names[1], std::string("Bo"));
        QCOMPARE(r.Game->Lines.size(), std::size_t{2});
        // The unknown header stands between the two drawn lines, so this also shows that reading
        // goes on after it.
        QVERIFY(r.Game->Lines[1] == (LineRef{false, 2, 2}));
    }

    void brokenFiles_data()
    {
        // The column is QByteArray because some rows hold NUL or invalid UTF-8. The inputs must
        // have that type too, as Qt Test stores a bare literal as a QString.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        const QByteArray h = QByteArray::fromStdString(Header);
        QTest::newRow("empty") << QByteArray() << "line 1: this is not a Tessary game file";
        QTest::newRow("wrong first line") << QByteArray("hello\nsize 3\n") << "line 1: this is not a Tessary game file";
        // 68 bytes is the length of one record in a records file: three names of 20 bytes and four
        // 2-byte numbers.
        QTest::newRow("records file") << QByteArray(68, 'A') << "line 1: this is not a Tessary game file";
        QTest::newRow("unknown version") << QByteArray("tessary-game 2\nsize 3\n") << "line 1: this game file's version is not known";
        QTest::newRow("size 1") << QByteArray("tessary-game 1\nsize 1\n") << "line 2: the board must be 2 to 12 dots a side";
        QTest::newRow("size 13") << QByteArray("tessary-game 1\nsize 13\n") << "line 2: the board must be 2 to 12 dots a side";
        QTest::newRow("size -6") << QByteArray("tessary-game 1\nsize -6\n") << "line 2: the board must be 2 to 12 dots a side";
        // The number does not fit in 32 bits, yet it must be reported as out of range and not wrap
        // round to some valid size.
        QTest::newRow("size huge") << QByteArray("tessary-game 1\nsize 99999999999\n") << "line 2: the board must be 2 to 12 dots a side";
        QTest::newRow("size twice") << QByteArray("tessary-game 1\nsize 3\nsize 4\n") << "line 3: the board size is given twice";
        // Errors about the file as a whole, such as this one, carry no line number.
        QTest::newRow("no size") << QByteArray("tessary-game 1\nplayer1 A\n") << "the file gives no board size";
        QTest::newRow("line before size") << QByteArray("tessary-game 1\nh 1 1\nsize 3\n") << "line 2: a line comes before the board size";
        // A horizontal line runs to the next dot on its right, so with 3 dots a side its last
        // column is 2. In the same way, the last row of a vertical line is 2.
        QTest::newRow("off the board h") << h + "h 3 1\n" << "line 3: the line is off the board";
        QTest::newRow("off the board v") << h + "h 1 1\nv 1 3\n" << "line 4: the line is off the board";
        QTest::newRow("column 0") << h + "v 0 1\n" << "line 3: the line is off the board";
        QTest::newRow("huge column") << h + "v 4000000 1\n" << "line 3: the column and row must be whole numbers";
        QTest::newRow("negative row") << h + "v 1 -1\n" << "line 3: the column and row must be whole numbers";
        QTest::newRow("drawn twice") << h + "h 1 1\nv 1 1\nh 1 1\n" << "line 5: the line is drawn twice";
        QTest::newRow("short line") << h + "h 1\n" << "line 3: a line is h or v, a column and a row";
        QTest::newRow("bad given") << h + "given x\n" << "line 3: the number of given lines must be a whole number";
        // The count comes before the lines it refers to, so it can be checked only once all of
        // them are read: here 2 are given and 1 is held.
        QTest::newRow("given too many") << h + "given 2\nh 1 1\n" << "more lines are given than the file holds";
        // The length of 12 is passed because the constructor would otherwise stop at the NUL.
        QTest::newRow("NUL byte") << h + QByteArray("player1 A\0B\n", 12) << "line 3: the line holds a NUL byte";
        // 0xC3 opens a two-byte character, but 0x28 cannot continue one.
        QTest::newRow("bad UTF-8") << h + "h 1 1\nplayer1 \xC3\x28\n" << "line 4: the line is not valid UTF-8";
        QTest::newRow("overlong UTF-8") << h + "player2 \xC0\xAF\n" << "line 3: the line is not valid UTF-8";
        QTest::newRow("over 1 MiB") << h + QByteArray(int(MaxGameFileBytes), '#') << "the file is larger than 1 MiB";
    }
    void brokenFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        // The view takes its length from the array, so bytes after a NUL reach the reader too.
        const GameFileResult r = ReadGameFile(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        QVERIFY(!r.Game);
        QCOMPARE(QString::fromStdString(r.Error.Text()), error);
    }

    // Exactly 1 MiB is still read.
    void oneMebibyteIsRead()
    {
        std::string text = Header;
        // Pads with one long comment line, leaving a byte for the newline, so that the size lands
        // exactly on the limit.
        text += std::string(MaxGameFileBytes - text.size() - 1, '#') + "\n";
        QCOMPARE(text.size(), MaxGameFileBytes);
        QVERIFY(ReadGameFile(text).Game);
    }

    void positionAfter()
    {
        const GameRecord g = SampleGame();
        // Playing all 12 lines leaves none and fills the 4 boxes, whoever scored them.
        const GameState s = PositionAfter(g, g.Lines.size());
        QCOMPARE(s.LinesLeft, 0);
        QCOMPARE(s.Scores[0] + s.Scores[1], 4);
        const GameState six = PositionAfter(g, 6);
        QCOMPARE(int(six.LinesLeft), 6);
        QCOMPARE(DrawnLineCount(six), 6);
        // The size table's geometry where the size is one of its rows.
        GameRecord big = g;
        big.GridSize = 6;
        big.Lines.clear();
        QCOMPARE(int(PositionAfter(big, 0).DotSpacing), 46);
    }

    void fileNameParts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("part");
        QTest::newRow("plain") << "Ann" << "Ann";
        QTest::newRow("blanks and dots") << "Ann Lee." << "Ann_Lee_";
        // Dots and slashes each become an underscore, so the name cannot lead out of its folder.
        QTest::newRow("path") << "../../etc/passwd" << "______etc_passwd";
        QTest::newRow("empty") << "" << "player";
        QTest::newRow("accents kept") << "Zoë" << "Zoë";
        QTest::newRow("long") << QString(60, QLatin1Char('x')) << QString(40, QLatin1Char('x'));
        // The limit is 40 bytes of UTF-8, not 40 characters. The last letter takes two bytes and
        // would end at 41, so it is dropped whole instead of being split.
        QTest::newRow("cut before a character") << QString(39, QLatin1Char('x')) + QStringLiteral("é") << QString(39, QLatin1Char('x'));
    }
    void fileNameParts()
    {
        QFETCH(QString, name);
        QFETCH(QString, part);
        QCOMPARE(QString::fromStdString(FileNamePart(name.toStdString())), part);
    }

    void loadFromDisk()
    {
        QTemporaryDir dir;
        const std::string path = dir.filePath(QStringLiteral("g.tessary")).toStdString();
        QVERIFY(SaveGameFile(path, WriteGameFile(SampleGame())));
        // Saving must leave no file with the added ending .new beside the finished one.
        QVERIFY(!QFile::exists(QString::fromStdString(path + ".new")));
        const GameFileResult r = LoadGameFile(path);
        QVERIFY(r.Game);
        CompareGames(*r.Game, SampleGame());
        QCOMPARE(LoadGameFile(dir.filePath(QStringLiteral("missing")).toStdString()).Error.Text(),
                 std::string("the file does not exist"));
        QCOMPARE(LoadGameFile(dir.path().toStdString()).Error.Text(), std::string("this is not a file"));
        // The device never comes to an end, so it has to be refused before its contents are read.
        QCOMPARE(LoadGameFile("/dev/zero").Error.Text(), std::string("this is not a file"));
        // A big file is not read whole.
        {
            // The inner block closes the stream, so all the bytes are on disk before the file is
            // loaded.
            std::ofstream big(path, std::ios::binary | std::ios::trunc);
            big << Header << std::string(3 * MaxGameFileBytes, '#');
        }
        QCOMPARE(LoadGameFile(path).Error.Text(), std::string("the file is larger than 1 MiB"));
        // Saving does not create missing folders; it reports failure.
        QVERIFY(!SaveGameFile(dir.filePath(QStringLiteral("no/such/dir/g.tessary")).toStdString(), "x"));
    }
};

// No application object is created, as the tests need no event loop. The moc file is included
// below because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestGameFile)
#include "test_gamefile.moc"
