// The Hall of Records through the real main window: the list, the RECORD
// text for the pair in the name labels, and results that cannot be saved.
#include <filesystem>

#include <QLabel>
#include <QListWidget>
#include <QtTest>

#include "game/lifecycle.h"
#include "game/records.h"
#include "recordbytes.h"
#include "records/recordsfile.h"
#include "support/fixture.h"

using namespace tessary;
using recordtest::FileBytes;
using recordtest::Record;
using recordtest::WriteFileBytes;

namespace fs = std::filesystem;

namespace {
// The path lies inside the fixture's own directory, so tests that build separate fixtures do not
// see each other's records.
QString RecordsFile(AppFixture& f)
{
    return f.Dir.filePath(QStringLiteral("scores.rec"));
}

// Rows are read from top to bottom, so comparing the result checks order as well as text. An empty
// list widget gives an empty QStringList.
QStringList ListLines(AppFixture& f)
{
    QStringList lines;
    for (int i = 0; i < f.Main().GameList->count(); ++i)
        lines << f.Main().GameList->item(i)->text();
    return lines;
}

// BuildRecordMessage and AnnounceWinner are given no names here and take the pair from these two
// labels, so the captions must be set before either is called.
void SetCaptions(AppFixture& f, const QString& name0, const QString& name1)
{
    f.Main().PlayerNames[0]->setText(name0);
    f.Main().PlayerNames[1]->setText(name1);
}

// An empty QByteArray with this text stands for "no such file".
const QByteArray Missing("<missing>");
}  // namespace

// Each test builds a fresh AppFixture, prepares the bytes of scores.rec, calls the program through
// f.A, and then looks at what came out: the file's bytes, the rows of GameList, the RECORD text or
// the recorded message boxes. A row that needs an absent file uses Missing, because QByteArray()
// already means a file of zero bytes.
class TestHall : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this function first to fill the table, then calls loadHallOfRecords once for
    // each row. QFETCH finds a column by its name and type, so both must agree with the ones given
    // here.
    void loadHallOfRecords_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("no file") << Missing << QStringList();
        QTest::newRow("empty file") << QByteArray() << QStringList();
        // 68 + 68 + 67 bytes make 203, which is two whole records and a rest one byte short of a
        // third, the longest fragment there can be.
        QTest::newRow("file order, fragment not listed")
            << Record("Zed", "Amy", 1, 9, 10) + Record("Player 1", "Computer", 2, 5, 7) + QByteArray(67, 'x')
            << QStringList{"Zed (1) vs Amy (9)", "Player 1 (2) vs Computer (5)"};
        // In Windows-1252 the byte EB is ë and 80 is the euro sign, so the list must show
        // converted text and not the raw bytes.
        QTest::newRow("Windows-1252 names") << Record("Zo\xEB", "\x80", 1, 0, 1)
                                            << QStringList{QStringLiteral("Zoë (1) vs € (0)")};
    }
    void loadHallOfRecords()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, lines);
        AppFixture f;
        // With a row already present, a load that only appended would fail, and the rows expecting
        // no lines prove that the list was really cleared.
        f.Main().GameList->addItem(QStringLiteral("stale line"));
        if (file != Missing)
            QVERIFY(WriteFileBytes(RecordsFile(f), file));
        LoadHallOfRecords(*f.A);
        QCOMPARE(ListLines(f), lines);
        QVERIFY(f.Sys.Boxes.empty());
    }

    // A directory named scores.rec makes the path exist without being readable as a file. That
    // must look the same as having no records, with no message box.
    void unreadableFileGivesEmptyList()
    {
        AppFixture f;
        QVERIFY(QDir(f.Dir.path()).mkdir(QStringLiteral("scores.rec")));
        f.Main().GameList->addItem(QStringLiteral("stale line"));
        LoadHallOfRecords(*f.A);
        QCOMPARE(ListLines(f), QStringList());
        SetCaptions(f, QStringLiteral("Host"), QStringLiteral("Guest"));
        QCOMPARE(BuildRecordMessage(*f.A), QStringLiteral("RECORD:"));
        QVERIFY(f.Sys.Boxes.empty());
    }

    void buildRecordMessage_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("joiner");
        QTest::addColumn<QString>("message");
        const QByteArray others = Record("X", "Y", 1, 0, 1);
        QTest::newRow("no file") << Missing << "Host" << "Guest" << "RECORD:";
        QTest::newRow("empty file") << QByteArray() << "Host" << "Guest" << "RECORD:";
        QTest::newRow("pair in stored order") << others + Record("Host", "Guest", 4, 2, 6) << "Host" << "Guest"
                                              << "RECORD:Host (4) vs Guest (2)";
        QTest::newRow("joiner stored first is named first")
            << Record("Guest", "Host", 4, 2, 6) + others << "Host" << "Guest" << "RECORD:Guest (4) vs Host (2)";
        QTest::newRow("case difference does not match")
            << others + Record("Host", "guest", 4, 2, 6) << "Host" << "Guest" << "RECORD:";
    }
    void buildRecordMessage()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, host);
        QFETCH(QString, joiner);
        QFETCH(QString, message);
        AppFixture f;
        if (file != Missing)
            QVERIFY(WriteFileBytes(RecordsFile(f), file));
        SetCaptions(f, host, joiner);
        // This call fills GameList as well as returning the text, which is why the list can be
        // inspected without an earlier load.
        QCOMPARE(BuildRecordMessage(*f.A), message);
        // The list shows every record, exactly as a plain reload would.
        const QStringList afterMessage = ListLines(f);
        // The lines were copied before this reload because it refills the same widget; read
        // afterwards, both sides of the comparison would be the reload's own.
        LoadHallOfRecords(*f.A);
        QCOMPARE(afterMessage, ListLines(f));
        // Whole records only are counted: two records are 136 bytes, and 136 / 68 = 2.
        QCOMPARE(afterMessage.size(), int(file == Missing ? 0 : file.size() / 68));
    }

    void resultsSavedAndListed()
    {
        AppFixture f;
        RecordResult(*f.A, QStringLiteral("Zoë"), 1, QStringLiteral("€"), 0);
        QCOMPARE(FileBytes(RecordsFile(f)), Record("Zo\xEB", "\x80", 1, 0, 1));
        // The same pair in the other order must find the existing record. The euro player's win
        // goes to the second count, turning 1, 0, 1 into 1, 1, 2.
        RecordResult(*f.A, QStringLiteral("€"), 1, QStringLiteral("Zoë"), 0);
        // Sharing one name with a stored record is not enough for a match, so this result adds a
        // second record.
        RecordResult(*f.A, QStringLiteral("Zoë"), 0, QStringLiteral("Bob"), 1);
        QCOMPARE(FileBytes(RecordsFile(f)), Record("Zo\xEB", "\x80", 1, 1, 2) + Record("Zo\xEB", "Bob", 0, 1, 1));
        LoadHallOfRecords(*f.A);
        // The extra parentheses keep the commas inside the braces from being taken as separate
        // arguments of the QCOMPARE macro.
        QCOMPARE(ListLines(f), (QStringList{QStringLiteral("Zoë (1) vs € (1)"), QStringLiteral("Zoë (0) vs Bob (1)")}));
        // The labels are in the opposite order to the record, and the text still follows the
        // record.
        SetCaptions(f, QStringLiteral("Bob"), QStringLiteral("Zoë"));
        QCOMPARE(BuildRecordMessage(*f.A), QStringLiteral("RECORD:Zoë (0) vs Bob (1)"));
        QVERIFY(f.Sys.Boxes.empty());
    }

    // The end of a local game goes through to the file.
    void announcedWinnerIsRecorded()
    {
        AppFixture f;
        SetCaptions(f, QStringLiteral("Player 1"), QStringLiteral("Computer"));
        AnnounceWinner(*f.A, 1, 0, 1, QStringLiteral("cackle.wav"));
        QCOMPARE(FileBytes(RecordsFile(f)), Record("Player 1", "Computer", 0, 1, 1));
    }

    // A result that cannot be saved costs the result, not the program: the
    // call returns, the file is as it was and the user is told why.
    void unsavedResultReported_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("text");
        // The words in parentheses in the first two rows are the system's own text for the error,
        // as POSIX systems give it, so these rows depend on the platform.
        const QString head = QStringLiteral("The result of this game was not saved: the records file \"scores.rec\"");
        QTest::newRow("records file is a directory") << "directory" << head + " could not be opened (Is a directory).";
        QTest::newRow("new file cannot be written") << "temp" << head + " could not be written (Is a directory).";
        QTest::newRow("lock held") << "lock" << head + " is being changed by another copy of Tessary.";
        QTest::newRow("file full") << "full" << head + " already holds 32767 records, as many as it can.";
    }
    void unsavedResultReported()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, text);
        AppFixture f;
        const fs::path dir = f.Dir.path().toStdString();
        QByteArray before = Record("Ann", "Ben", 4, 5, 9);
        if (obstacle == "full")
            before = recordtest::ManyRecords(32767);
        // Normally the witness is scores.rec itself. When a directory has taken that name, a file
        // inside it is compared instead, so the directory must be created before the witness is
        // written.
        QString kept = RecordsFile(f);
        if (obstacle == "directory") {
            fs::create_directory(dir / "scores.rec");
            kept = f.Dir.filePath(QStringLiteral("scores.rec/inside"));
        }
        QVERIFY(WriteFileBytes(kept, before));
        // A directory under the name scores.rec.new blocks the writing of the new file, while
        // scores.rec stays readable and must keep its old bytes.
        if (obstacle == "temp")
            fs::create_directory(dir / "scores.rec.new");
        if (obstacle == "lock")
            QVERIFY(WriteFileBytes(f.Dir.filePath(QStringLiteral("scores.rec.lock")), QByteArray()));

        RecordResult(*f.A, QStringLiteral("New"), 1, QStringLiteral("Pair"), 0);

        QCOMPARE(FileBytes(kept), before);
        // The count is checked before the first box is read, since a failed QCOMPARE leaves the
        // function and the index below would have nothing to refer to.
        QCOMPARE(int(f.Sys.Boxes.size()), 1);
        QCOMPARE(f.Sys.Boxes[0].Text, text);
        QCOMPARE(f.Sys.Boxes[0].Title, QStringLiteral("Tessary"));
        QCOMPARE(int(f.Sys.Boxes[0].Icon), int(BoxIcon::Critical));
        // A lock file put there by someone else must survive the call, and the other three
        // failures must leave no lock file behind.
        QCOMPARE(fs::exists(dir / "scores.rec.lock"), obstacle == "lock");
    }
};

QTEST_MAIN(TestHall)
#include "test_hall.moc"
