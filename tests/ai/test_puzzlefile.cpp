// The puzzle file's lines: a damaged file loses only its bad lines, each
// refused with its number, and a puzzle reads back as written. Outside
// text, so this runs under the sanitizers too.
#include <QtTest>

#include "ai/puzzles.h"

using namespace tessary;

class TestPuzzleFile : public QObject {
    Q_OBJECT
private slots:
    // A damaged file: each bad line is refused with its number, the rest
    // loads.
    void MalformedLinesAreRefused_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("no fields") << "p1 rules 1000 4";
        QTest::newRow("unknown theme") << "p1 jokes 1000 4 | h 1 1 | h 2 1";
        QTest::newRow("rating not a number") << "p1 rules 1x00 4 | h 1 1 | h 2 1";
        QTest::newRow("size too big") << "p1 rules 1000 13 | h 1 1 | h 2 1";
        QTest::newRow("line off the board") << "p1 rules 1000 4 | h 4 1 | h 2 1";
        QTest::newRow("line drawn twice") << "p1 rules 1000 4 | h 1 1; h 1 1 | h 2 1";
        QTest::newRow("solution already drawn") << "p1 rules 1000 4 | h 1 1 | h 1 1";
        QTest::newRow("no solution") << "p1 rules 1000 4 | h 1 1 | ";
        QTest::newRow("garbled line") << "p1 rules 1000 4 | h 1 1; x 2 2 | h 2 1";
        QTest::newRow("bad id") << "p/1 rules 1000 4 | h 1 1 | h 2 1";
        QTest::newRow("repeated id") << "good rules 1000 4 | | h 1 1";
    }
    void MalformedLinesAreRefused()
    {
        QFETCH(QString, line);
        const std::string text = "# a comment\ngood rules 1000 4 | h 1 1 | h 2 1\n\n" + line.toStdString()
            + "\nlast chains 1200 3 | v 1 1; h 2 3 | h 1 1\n";
        const PuzzleSet set = LoadPuzzles(text);
        QCOMPARE(set.Puzzles.size(), std::size_t{2});
        QCOMPARE(set.Puzzles[0].Id, std::string("good"));
        QCOMPARE(set.Puzzles[1].Id, std::string("last"));
        QCOMPARE(set.Puzzles[1].Played.size(), std::size_t{2});
        QCOMPARE(set.Errors.size(), std::size_t{1});
        QVERIFY2(set.Errors[0].rfind("line 4: ", 0) == 0, set.Errors[0].c_str());
    }

    void FormatReadsBack()
    {
        const Puzzle p{"p0001", Idea::Decline, 1350, 5, {{true, 1, 1}, {false, 5, 4}}, {{true, 2, 2}, {false, 1, 1}}};
        std::string error;
        const std::optional<Puzzle> q = ParsePuzzle(FormatPuzzle(p), error);
        QVERIFY2(q, error.c_str());
        QCOMPARE(FormatPuzzle(*q), std::string("p0001 decline 1350 5 | h 1 1; v 5 4 | h 2 2; v 1 1"));
    }
};

QTEST_APPLESS_MAIN(TestPuzzleFile)
#include "test_puzzlefile.moc"
