// The records format on a byte buffer: code page, records, the update
// algorithm, record lines and the RECORD text.
#include <QtTest>

#include "records/hallofrecords.h"
#include "records/scorerecord.h"
#include "text/windows1252.h"
#include "recordbytes.h"

using namespace tessary;
using recordtest::Record;

namespace {
// The two overloads convert between the test tables' QByteArray and the buffer type of the records
// code. This one copies by range, so zero bytes and fragments keep their place and length.
RecordsBytes Bytes(const QByteArray& a)
{
    return RecordsBytes(a.begin(), a.end());
}

// The explicit size matters because records may contain zero bytes, at which a plain C string
// would end.
QByteArray Bytes(const RecordsBytes& v)
{
    return QByteArray(reinterpret_cast<const char*>(v.data()), static_cast<qsizetype>(v.size()));
}

// The records code takes names as UTF-8, while the tables hold them as QString.
std::string Utf8(const QString& s)
{
    return s.toStdString();
}
}  // namespace

// A RecordsBytes buffer stands for the whole content of the records file. ApplyResult changes it
// in place and says what it did, DecodeRecords reads it back, and RecordLine and RecordMessage
// turn records into text. A record has three 20-byte text fields followed by four 16-bit numbers,
// 60 + 8 = 68 bytes, and anything shorter at the end is a fragment.
class TestRecords : public QObject {
    Q_OBJECT
private slots:
    void windows1252RoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ASCII") << QStringLiteral("Player 1") << QByteArray("Player 1");
        QTest::newRow("Latin-1 letter") << QStringLiteral("Zoë") << QByteArray("Zo\xEB");
        QTest::newRow("euro sign") << QStringLiteral("€") << QByteArray("\x80");
        // These are the positions where Windows-1252 differs from Latin-1, so each needs its own
        // mapping. The five bytes missing from this run are in the next row.
        QTest::newRow("0x80 to 0x9F") << QStringLiteral("‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ")
                                      << QByteArray("\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E"
                                                    "\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F");
        // The code page gives these five bytes no character. They are mapped to the control
        // characters with the same numbers, so that no stored byte is lost on the way through.
        QTest::newRow("undefined bytes") << QString::fromUcs4(U"\u0081\u008D\u008F\u0090\u009D")
                                         << QByteArray("\x81\x8D\x8F\x90\x9D");
        // From A0 to FF byte and character number are equal; the row takes both ends of that
        // range.
        QTest::newRow("no-break space to y diaeresis") << QStringLiteral("\u00A0ÿ") << QByteArray("\xA0\xFF");
        QTest::newRow("empty") << QString() << QByteArray();
    }
    void windows1252RoundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        const CodePageText encoded = ToWindows1252(Utf8(text));
        QCOMPARE(QByteArray::fromStdString(encoded.Bytes), bytes);
        // Exact says that no character had to be replaced. Comparing bytes alone could not tell a
        // genuine "?" from a substitute.
        QVERIFY(encoded.Exact);
        QCOMPARE(QString::fromStdString(FromWindows1252(bytes.toStdString())), text);
    }

    void everyByteRoundTrips()
    {
        // The counter is an int because an 8-bit one could never reach 256. Byte 0 is included,
        // and the string made below holds it as a character of its own.
        for (int b = 0; b < 256; ++b) {
            const std::string byte(1, static_cast<char>(b));
            const CodePageText back = ToWindows1252(FromWindows1252(byte));
            QVERIFY2(back.Exact && back.Bytes == byte, qPrintable(QString::number(b, 16)));
        }
    }

    void outsideCodePage_data()
    {
        // The input is raw bytes because a QString could not carry the broken sequences further
        // down unchanged.
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QByteArray>("bytes");
        // One character of three UTF-8 bytes gives one "?", not three.
        QTest::newRow("CJK") << QStringLiteral("李").toUtf8() << QByteArray("?");
        QTest::newRow("Greek among Latin") << QStringLiteral("aΩb").toUtf8() << QByteArray("a?b");
        QTest::newRow("beyond the first plane") << QStringLiteral("x😀").toUtf8() << QByteArray("x?");
        // C2 80 is the character U+0080. Passed through as byte 80 it would read back as the euro
        // sign, so it has to be replaced.
        QTest::newRow("C1 control the code page gives a letter") << QByteArray("\xC2\x80") << QByteArray("?");
        QTest::newRow("cut-short sequence") << QByteArray("a\xC3") << QByteArray("a?");
        QTest::newRow("stray continuation byte") << QByteArray("\x80z") << QByteArray("?z");
        // C0 can never begin a valid sequence and AF is then a stray continuation byte, so each is
        // replaced separately.
        QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << QByteArray("??");
        // After ED only 80 to 9F may follow, so A0 breaks the sequence at once and all three bytes
        // count as errors. Compare the cut-short sequence above, where a valid start at the end of
        // the text gives one mark.
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QByteArray("???");
    }
    void outsideCodePage()
    {
        QFETCH(QByteArray, utf8);
        QFETCH(QByteArray, bytes);
        const CodePageText encoded = ToWindows1252(utf8.toStdString());
        QCOMPARE(QByteArray::fromStdString(encoded.Bytes), bytes);
        QVERIFY(!encoded.Exact);
    }

    void recordCodec()
    {
        // The numbers are chosen to expose mistakes in width, sign and byte order: 300 needs both
        // bytes, -2 and -7 need the sign, and 32767 is the largest 16-bit value. The reserved text
        // contains a zero byte, so treating it as a C string would lose its tail.
        const QByteArray raw =
            Record("Zo\xEB", "Computer", 300, -2, 32767, QByteArray("reserved\0\x01xxxxxxxxxx", 20), -7);
        QCOMPARE(raw.size(), 68);
        const ScoreRecord r = DecodeRecord(reinterpret_cast<const unsigned char*>(raw.constData()));
        QCOMPARE(QByteArray(StoredName(r.Names[0]).data(), 3), QByteArray("Zo\xEB"));
        QCOMPARE(int(r.Wins[0]), 300);
        QCOMPARE(int(r.Wins[1]), -2);
        QCOMPARE(int(r.Wins[2]), -7);
        QCOMPARE(int(r.Games), 32767);
        // EncodeRecord receives only a pointer, so the buffer must already have the size of a full
        // record.
        RecordsBytes again(RecordSize);
        EncodeRecord(r, again.data());
        // Comparing the whole record also covers the reserved text and the third number, which
        // must come through decoding and encoding unchanged.
        QCOMPARE(Bytes(again), raw);
    }

    void storedName_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("space-filled") << recordtest::Name("Bob") << QByteArray("Bob");
        // Only the filling at the end is removed. Spaces in front or in the middle belong to the
        // name.
        QTest::newRow("leading and inner spaces kept") << recordtest::Name(" B o") << QByteArray(" B o");
        QTest::newRow("all spaces") << recordtest::Name("") << QByteArray();
        // A name may use the whole field, so there is no room for an end mark and the reader must
        // stop at 20 bytes.
        QTest::newRow("full width") << QByteArray("ABCDEFGHIJKLMNOPQRST") << QByteArray("ABCDEFGHIJKLMNOPQRST");
        // Zero bytes do not count as filling, so such a field yields a name of 20 zero bytes and
        // not an empty one.
        QTest::newRow("zero bytes are not spaces") << QByteArray(20, '\0') << QByteArray(20, '\0');
    }
    void storedName()
    {
        QFETCH(QByteArray, field);
        QFETCH(QByteArray, name);
        NameField f;
        // The copy has no bounds of its own, so a row's field must not be longer than the 20 bytes
        // of a NameField.
        std::copy(field.begin(), field.end(), f.begin());
        const std::string_view stored = StoredName(f);
        QCOMPARE(QByteArray(stored.data(), static_cast<qsizetype>(stored.size())), name);
    }

    // The bytes after one result is added to the bytes before.
    void applyResult_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("name1");
        QTest::addColumn<int>("wins1");
        QTest::addColumn<QString>("name2");
        QTest::addColumn<int>("wins2");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<int>("outcome");
        const int updated = int(ApplyOutcome::Updated);
        const int appended = int(ApplyOutcome::Appended);
        const QByteArray ab = Record("Alice", "Bob", 2, 3, 5);
        // The 29 bytes hold a full first name field and part of the second, so the fragment begins
        // like a record of the very pair that is added to it below.
        const QByteArray fragment("Carol               Dave      ", 29);
        // One letter more than a name field can hold; the stored form in cut20 lacks the final U.
        const QString name21 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTU");
        const QByteArray cut20 = Record("ABCDEFGHIJKLMNOPQRST", "Bob", 1, 0, 1);

        QTest::newRow("new file, first player wins") << QByteArray() << "Alice" << 1 << "Bob" << 0
                                                     << Record("Alice", "Bob", 1, 0, 1) << appended;
        QTest::newRow("new file, second player wins") << QByteArray() << "Alice" << 0 << "Bob" << 1
                                                      << Record("Alice", "Bob", 0, 1, 1) << appended;
        QTest::newRow("same order") << ab << "Alice" << 1 << "Bob" << 0 << Record("Alice", "Bob", 3, 3, 6)
                                    << updated;
        // The win follows the player and not the position: Bob is given first but is stored
        // second, so 2, 3, 5 becomes 2, 4, 6.
        QTest::newRow("swapped order keeps stored order")
            << ab << "Bob" << 1 << "Alice" << 0 << Record("Alice", "Bob", 2, 4, 6) << updated;
        // With equal names both orders fit. The given order is taken first, so the first player's
        // win goes to the first count, and the next row checks the other side.
        QTest::newRow("both players one name, first wins")
            << Record("Sam", "Sam", 2, 3, 5) << "Sam" << 1 << "Sam" << 0 << Record("Sam", "Sam", 3, 3, 6) << updated;
        QTest::newRow("both players one name, second wins")
            << Record("Sam", "Sam", 2, 3, 5) << "Sam" << 0 << "Sam" << 1 << Record("Sam", "Sam", 2, 4, 6) << updated;
        QTest::newRow("names differing in case are new players")
            << ab << "alice" << 1 << "Bob" << 0 << ab + Record("alice", "Bob", 1, 0, 1) << appended;
        // The given name is compared with its space, but in the file that space becomes part of
        // the filling. The stored name therefore reads "Alice" and cannot equal "Alice " in a
        // later game either.
        QTest::newRow("given trailing space never matches")
            << ab << "Alice " << 1 << "Bob" << 0 << ab + Record("Alice", "Bob", 1, 0, 1) << appended;
        QTest::newRow("given leading space never matches")
            << ab << " Alice" << 1 << "Bob" << 0 << ab + Record(" Alice", "Bob", 1, 0, 1) << appended;
        QTest::newRow("21-character name stored cut") << QByteArray() << name21 << 1 << "Bob" << 0 << cut20
                                                     << appended;
        // The full 21 letters are compared with the stored 20, so they differ and another record
        // is added, even though its bytes will equal the existing ones.
        QTest::newRow("21-character name appends every game")
            << cut20 << name21 << 1 << "Bob" << 0 << cut20 + cut20 << appended;
        QTest::newRow("20-character name matches")
            << cut20 << "ABCDEFGHIJKLMNOPQRST" << 1 << "Bob" << 0 << Record("ABCDEFGHIJKLMNOPQRST", "Bob", 2, 0, 2)
            << updated;
        // The search ends at the first match; the 7, 7, 14 behind it must stay as it is.
        QTest::newRow("only the first of two matching records")
            << ab + Record("Bob", "Alice", 7, 7, 14) << "Bob" << 1 << "Alice" << 0
            << Record("Alice", "Bob", 2, 4, 6) + Record("Bob", "Alice", 7, 7, 14) << updated;
        // Both orders are tried on one record before the next is looked at. Searching the whole
        // file for the given order first would have changed the second record instead.
        QTest::newRow("earlier swapped match wins over later stored match")
            << Record("Bob", "Alice", 7, 7, 14) + ab << "Alice" << 1 << "Bob" << 0
            << Record("Bob", "Alice", 7, 8, 15) + ab << updated;
        QTest::newRow("later record found past others")
            << Record("X", "Y", 1, 0, 1) + ab << "Alice" << 0 << "Bob" << 1
            << Record("X", "Y", 1, 0, 1) + Record("Alice", "Bob", 2, 4, 6) << updated;
        // A new record starts after the last whole one, at byte 68, and not at the end of the 97
        // bytes. Placed after the fragment, it would be out of step with the 68-byte grid and be
        // misread.
        QTest::newRow("trailing fragment overwritten by new record")
            << ab + fragment << "Carol" << 1 << "Dave" << 0 << ab + Record("Carol", "Dave", 1, 0, 1) << appended;
        // An update touches only the matching record, so the bytes after the last whole one
        // remain.
        QTest::newRow("trailing fragment kept by an update")
            << ab + fragment << "Alice" << 1 << "Bob" << 0 << Record("Alice", "Bob", 3, 3, 6) + fragment << updated;
        QTest::newRow("fragment alone") << QByteArray(67, 'x') << "Alice" << 1 << "Bob" << 0
                                        << Record("Alice", "Bob", 1, 0, 1) << appended;
        // One more win would turn 32767 into -32768 in 16 bits, so the count stays where it is.
        // Each number is limited separately: the games still go from 100 to 101.
        QTest::newRow("win count stops at 32767") << Record("Alice", "Bob", 32767, 3, 100) << "Alice" << 1 << "Bob"
                                                  << 0 << Record("Alice", "Bob", 32767, 3, 101) << updated;
        QTest::newRow("game count stops at 32767") << Record("Alice", "Bob", 2, 3, 32767) << "Bob" << 1 << "Alice"
                                                   << 0 << Record("Alice", "Bob", 2, 4, 32767) << updated;
        // Only the upper end is limited. Negative values are counted up as they are, -1 to 0 and
        // -5 to -4.
        QTest::newRow("negative count from elsewhere counts up")
            << Record("Alice", "Bob", -1, 3, -5) << "Alice" << 1 << "Bob" << 0 << Record("Alice", "Bob", 0, 3, -4)
            << updated;
        // The length of 20 keeps the zero bytes at the end of the reserved text, which has to
        // survive an update along with the 99.
        QTest::newRow("reserved fields left as they were")
            << Record("Alice", "Bob", 2, 3, 5, QByteArray("old notes here\0\0\0\0\0\0", 20), 99) << "Alice" << 1
            << "Bob" << 0 << Record("Alice", "Bob", 3, 3, 6, QByteArray("old notes here\0\0\0\0\0\0", 20), 99)
            << updated;
        QTest::newRow("Windows-1252 names") << QByteArray() << QStringLiteral("Zoë") << 1 << QStringLiteral("€uro")
                                            << 0 << Record("Zo\xEB", "\x80uro", 1, 0, 1) << appended;
        // Stored bytes and given UTF-8 must be brought to one encoding before they are compared,
        // here with the names swapped as well.
        QTest::newRow("Windows-1252 name matches its stored bytes")
            << Record("Zo\xEB", "\x80uro", 1, 0, 1) << QStringLiteral("€uro") << 1 << QStringLiteral("Zoë") << 0
            << Record("Zo\xEB", "\x80uro", 1, 1, 2) << updated;
        // The "?" stands for a character that is gone: it is not the name.
        QTest::newRow("name outside the code page stored as ?, never matches")
            << Record("?", "Bob", 1, 0, 1) << QStringLiteral("李") << 1 << "Bob" << 0
            << Record("?", "Bob", 1, 0, 1) + Record("?", "Bob", 1, 0, 1) << appended;
        // This name converts exactly, so it may match, although the stored bytes are the same as
        // in the row before.
        QTest::newRow("a real ? matches") << Record("?", "Bob", 1, 0, 1) << "?" << 1 << "Bob" << 0
                                          << Record("?", "Bob", 2, 0, 2) << updated;
    }
    void applyResult()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, name1);
        QFETCH(int, wins1);
        QFETCH(QString, name2);
        QFETCH(int, wins2);
        QFETCH(QByteArray, after);
        QFETCH(int, outcome);
        // ApplyResult works on this copy in place, so the buffer afterwards is the would-be new
        // file.
        RecordsBytes file = Bytes(before);
        const ApplyOutcome got = ApplyResult(file, Utf8(name1), static_cast<std::uint8_t>(wins1), Utf8(name2),
                                             static_cast<std::uint8_t>(wins2));
        QCOMPARE(Bytes(file), after);
        QCOMPARE(int(got), outcome);
    }

    void fullFile_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("exactly full") << QByteArray();
        QTest::newRow("full with a fragment") << QByteArray(30, 'x');
        // The tail is a record of the pair used below, yet the result is still Full. Records past
        // MaxRecords are therefore not searched.
        QTest::newRow("more records than numbers") << Record("Alice", "Bob", 1, 0, 1);
    }
    void fullFile()
    {
        QFETCH(QByteArray, tail);
        const QByteArray full = recordtest::ManyRecords(int(MaxRecords)) + tail;
        RecordsBytes file = Bytes(full);
        // Full must leave every byte alone, including the tail, so that a caller loses nothing by
        // having tried.
        QCOMPARE(int(ApplyResult(file, "Alice", 1, "Bob", 0)), int(ApplyOutcome::Full));
        QCOMPARE(Bytes(file), full);

        // A pair already in the file is still counted, even the last one.
        const QByteArray last = "P" + QByteArray::number(int(MaxRecords) - 1);
        // ManyRecords numbers its first names from P0 and pairs them with Q, so the last one is
        // MaxRecords - 1. Finding it needs no new record, which is why a full file still accepts
        // the result.
        QCOMPARE(int(ApplyResult(file, last.toStdString(), 1, "Q", 0)), int(ApplyOutcome::Updated));
        // An equal size shows that the tail was neither cut off nor overwritten by the update.
        QCOMPARE(Bytes(file).size(), full.size());
        // Record number n starts at byte n × 68. The win raises the first count and the games from
        // 1 to 2.
        QCOMPARE(Bytes(file).mid((int(MaxRecords) - 1) * 68, 68), Record(last, "Q", 2, 0, 2));
    }

    void newRecordIsExactly68Bytes()
    {
        RecordsBytes file;
        QCOMPARE(int(ApplyResult(file, "Player 1", 1, "Computer", 0)), int(ApplyOutcome::Appended));
        QCOMPARE(file.size(), RecordSize);
        // The third text field of a new record is filled with zero bytes, whereas the two name
        // fields are filled with spaces.
        QCOMPARE(Bytes(file).mid(40, 20), QByteArray(20, '\0'));
        // Bytes 60 to 63 hold the two win counts and 66 to 67 the games; the unused number between
        // them starts at zero.
        QCOMPARE(Bytes(file).mid(64, 2), QByteArray(2, '\0'));
    }

    void recordLine_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("line");
        QTest::newRow("example") << Record("Player 1", "Computer", 2, 5, 7) << "Player 1 (2) vs Computer (5)";
        QTest::newRow("zero and large") << Record("A", "B", 0, 32767, 1) << "A (0) vs B (32767)";
        // The counts are signed 16-bit values, and negative ones are shown as stored, without
        // being raised to zero.
        QTest::newRow("negative") << Record("A", "B", -3, -32768, 1) << "A (-3) vs B (-32768)";
        QTest::newRow("leading spaces kept") << Record("  A", " B", 1, 0, 1) << "  A (1) vs  B (0)";
        QTest::newRow("full-width names") << Record("ABCDEFGHIJKLMNOPQRST", "abcdefghijklmnopqrst", 1, 0, 1)
                                          << "ABCDEFGHIJKLMNOPQRST (1) vs abcdefghijklmnopqrst (0)";
        QTest::newRow("Windows-1252") << Record("Zo\xEB", "\x80", 1, 0, 1) << QStringLiteral("Zoë (1) vs € (0)");
        // The line has a fixed shape: the blank before each bracket stays even when there is no
        // name in front of it.
        QTest::newRow("empty names") << Record("", "", 1, 0, 1) << " (1) vs  (0)";
    }
    void recordLine()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, line);
        // DecodeRecord gets no length, so every row has to supply a complete record.
        const ScoreRecord r = DecodeRecord(reinterpret_cast<const unsigned char*>(record.constData()));
        QCOMPARE(QString::fromStdString(RecordLine(r)), line);
    }

    void decodeRecords_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QByteArray() << QStringList();
        // 67 spaces could pass for a record with empty names, but one byte is missing, so nothing
        // is listed.
        QTest::newRow("fragment only") << QByteArray(67, ' ') << QStringList();
        // Zed stands before Amy because the file has them that way; the ten bytes at the end give
        // no line.
        QTest::newRow("file order, not sorted")
            << Record("Zed", "Amy", 1, 9, 10) + Record("Amy", "Bob", 5, 0, 5) + QByteArray(10, 'x')
            << QStringList{"Zed (1) vs Amy (9)", "Amy (5) vs Bob (0)"};
    }
    void decodeRecords()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, lines);
        QStringList got;
        // Comparing the printed lines checks names, wins and order together without looking into
        // the fields.
        for (const ScoreRecord& r : DecodeRecords(Bytes(file)))
            got << QString::fromStdString(RecordLine(r));
        QCOMPARE(got, lines);
    }

    // The RECORD text for the pair shown in the name labels.
    void recordMessage_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("name0");
        QTest::addColumn<QString>("name1");
        QTest::addColumn<QString>("message");
        const QByteArray others = Record("X", "Y", 1, 0, 1);
        QTest::newRow("empty file") << QByteArray() << "Host" << "Guest" << "RECORD:";
        QTest::newRow("no record of the pair") << others << "Host" << "Guest" << "RECORD:";
        QTest::newRow("stored order") << others + Record("Host", "Guest", 4, 2, 6) << "Host" << "Guest"
                                      << "RECORD:Host (4) vs Guest (2)";
        // Either order of the labels finds the record, but the text follows the record, so each
        // count stays beside its own name.
        QTest::newRow("joiner stored first, named first")
            << Record("Guest", "Host", 4, 2, 6) + others << "Host" << "Guest" << "RECORD:Guest (4) vs Host (2)";
        QTest::newRow("case difference does not match")
            << Record("host", "Guest", 4, 2, 6) << "Host" << "Guest" << "RECORD:";
        // The comparison is as strict as in ApplyResult: a space at the end of the given name is
        // not trimmed away.
        QTest::newRow("given trailing space does not match")
            << Record("Host", "Guest", 4, 2, 6) << "Host " << "Guest" << "RECORD:";
        // Unlike ApplyResult, which stops at the first match, the message collects them all in
        // file order. They are joined without a separator, and the record of another pair between
        // them is skipped.
        QTest::newRow("several matches one after the other")
            << Record("Host", "Guest", 1, 0, 1) + others + Record("Guest", "Host", 0, 2, 2) << "Host" << "Guest"
            << "RECORD:Host (1) vs Guest (0)Guest (0) vs Host (2)";
        // The names and wins are complete in these 67 bytes and only the last byte is missing, yet
        // the record must not be shown.
        QTest::newRow("fragment not read") << Record("Host", "Guest", 1, 0, 1).left(67) << "Host" << "Guest"
                                           << "RECORD:";
        // The labels hold Unicode text and the record holds code page bytes, so the match depends
        // on the conversion, and the result has to come out as UTF-8 again.
        QTest::newRow("Windows-1252 names") << Record("Zo\xEB", "\x80", 3, 1, 4) << QStringLiteral("€")
                                            << QStringLiteral("Zoë") << QStringLiteral("RECORD:Zoë (3) vs € (1)");
    }
    void recordMessage()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, name0);
        QFETCH(QString, name1);
        QFETCH(QString, message);
        const std::string got = RecordMessage(DecodeRecords(Bytes(file)), Utf8(name0), Utf8(name1));
        QCOMPARE(QString::fromStdString(got), message);
    }
};

// These tests need no window or event loop, so this form of main creates no application object.
QTEST_APPLESS_MAIN(TestRecords)
#include "test_records.moc"
