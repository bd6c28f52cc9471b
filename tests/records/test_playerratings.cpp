// The players' ratings: the update after one game on a table of results,
// and the ratings file written and read back, with every kind of damage
// refused whole.
#include <QtTest>

#include <cmath>

#include "records/playerratings.h"

using namespace tessary;

namespace {
// The name is fixed because the rating arithmetic does not need it; rateGame only checks that it
// is carried over.
PlayerRating Player(double rating, double deviation, int games)
{
    PlayerRating p;
    p.Name = "Ann";
    p.Rating = rating;
    p.Deviation = deviation;
    p.Games = games;
    return p;
}

// The expected values are written to three decimals, so an exact comparison would fail on
// rounding. A result that is not a number compares false and fails the test.
bool Near(double a, double b) { return std::abs(a - b) < 0.01; }
}  // namespace

// RateGame is tested alone first: it takes one rating and returns the updated one. The table is
// tested next, where Record finds or creates a name and applies the same update. Last come
// Serialise and Parse, which turn the table into text and back. Everything happens in memory, with
// no file on disk.
class TestPlayerRatings : public QObject {
    Q_OBJECT
private slots:
    // Glicko's update against an opponent known exactly (worked by hand).
    void rateGame_data()
    {
        QTest::addColumn<double>("rating");
        QTest::addColumn<double>("deviation");
        QTest::addColumn<double>("opponent");
        QTest::addColumn<double>("score");
        QTest::addColumn<double>("newRating");
        QTest::addColumn<double>("newDeviation");
        // With q = ln 10 / 400, about 0.0057565, and an expected score of 0.5, the new variance is
        // 1 / (1/350² + q² × 0.25), about 60799. Its root is 246.576, and the gain is q × 60799 ×
        // 0.5 = 174.995.
        QTest::newRow("new name beats an equal") << 1000.0 << 350.0 << 1000.0 << 1.0 << 1174.995 << 246.576;
        // The loss mirrors the win, 1000 - 174.995. The deviation is the same because it depends
        // on the expected score and not on the actual one.
        QTest::newRow("new name loses to an equal") << 1000.0 << 350.0 << 1000.0 << 0.0 << 825.005 << 246.576;
        QTest::newRow("tie with an equal") << 1000.0 << 350.0 << 1000.0 << 0.5 << 1000.0 << 246.576;
        // The expected score is about 0.799, so the win adds only 85.730. A predictable game also
        // tells less, which leaves the deviation wider than the 246.576 after an equal game.
        QTest::newRow("a win over a weaker one moves less") << 1000.0 << 350.0 << 760.0 << 1.0 << 1085.730 << 272.365;
        // The formula alone would give a deviation of about 59.82, but it is held at 60. The
        // rating step uses the value before that floor: 0.0057565 × 3578.5 × 0.9468 = 19.503.
        // Using 60² instead would give 19.620, outside the tolerance.
        QTest::newRow("settled: an upset") << 1500.0 << 60.0 << 2000.0 << 1.0 << 1519.503 << 60.0;
        QTest::newRow("settled: a loss to a weaker one") << 1500.0 << 60.0 << 1000.0 << 0.0 << 1480.497 << 60.0;
    }
    void rateGame()
    {
        QFETCH(double, rating);
        QFETCH(double, deviation);
        QFETCH(double, opponent);
        QFETCH(double, score);
        QFETCH(double, newRating);
        QFETCH(double, newDeviation);
        // Starting from three games lets the check for four below tell a count that went up from
        // one that was set anew.
        const PlayerRating after = RateGame(Player(rating, deviation, 3), opponent, score);
        QVERIFY2(Near(after.Rating, newRating), qPrintable(QString::number(after.Rating, 'f', 3)));
        QVERIFY2(Near(after.Deviation, newDeviation), qPrintable(QString::number(after.Deviation, 'f', 3)));
        QCOMPARE(after.Games, 4);
        QCOMPARE(after.Name, std::string("Ann"));
    }

    // A new name's first games against a ladder: provisional for five
    // games, its deviation shrinking all along, another name untouched.
    void aSeriesOfResults()
    {
        PlayerRatings ratings;
        QVERIFY(!ratings.Find("Ann"));
        // Bob is recorded before Ann so that the last check can tell order of arrival from
        // alphabetical order. His loss also shows where a new name starts: 825.005 is the result
        // of 1000 with deviation 350.
        ratings.Record("Bob", 1000, 0);
        struct Game {
            double Opponent, Score, Rating, Deviation;
            bool Provisional;
        };
        // Each row continues from the state the row before it left, so a slip in one game carries
        // into the later ones. The provisional flag is still set after the fourth game and is gone
        // after the fifth.
        const Game games[] = {{1000, 1, 1174.995, 246.576, true}, {1200, 1, 1299.951, 201.256, true},
                              {1400, 0, 1235.860, 175.893, true}, {1200, 1, 1299.588, 157.098, true},
                              {1400, 1, 1376.178, 144.115, false}, {1600, 0, 1353.037, 136.384, false}};
        for (const Game& g : games) {
            const PlayerRating& p = ratings.Record("Ann", g.Opponent, g.Score);
            QVERIFY2(Near(p.Rating, g.Rating), qPrintable(QString::number(p.Rating, 'f', 3)));
            QVERIFY(Near(p.Deviation, g.Deviation));
            QCOMPARE(p.Provisional(), g.Provisional);
        }
        QCOMPARE(ratings.Find("Ann")->Games, 6);
        QCOMPARE(ratings.Find("Bob")->Games, 1);
        QVERIFY(Near(ratings.Find("Bob")->Rating, 825.005));
        QCOMPARE(ratings.All().size(), std::size_t(2));
        QCOMPARE(ratings.All().front().Name, std::string("Bob"));
    }

    // The rating stays on the scale the file accepts however far it runs.
    void ratingStaysInRange()
    {
        // The opponent is 1010 points stronger, so the first win alone would add about 695 and
        // reach roughly 5685 without a limit. The second half mirrors this at the bottom, 10
        // against -1000.
        PlayerRating p = Player(4990, 350, 0);
        for (int i = 0; i < 50; ++i)
            p = RateGame(p, 6000, 1);
        QVERIFY(p.Rating <= 5000);
        p = Player(10, 350, 0);
        for (int i = 0; i < 50; ++i)
            p = RateGame(p, -1000, 0);
        QVERIFY(p.Rating >= 0);
        PlayerRatings ratings;
        // An opponent's rating may lie outside the file's scale, but the table written after such
        // a game must still be one that Parse accepts.
        ratings.Record("x", 6000, 1);
        QVERIFY(PlayerRatings::Parse(ratings.Serialise()));
    }

    void fileRoundTrip()
    {
        PlayerRatings ratings;
        // These names carry what could break a line of blank-separated fields: a blank, a percent
        // sign, a tab, bytes beyond ASCII, and blanks at both ends.
        for (const char* name : {"Ann", "Bob Smith", "100% sure", "tab\there", "Zo\xc3\xab", " lead and trail "})
            ratings.Record(name, 1200, 1);
        ratings.Record("Ann", 1400, 0);
        const std::string text = ratings.Serialise();
        QVERIFY(text.starts_with("tessary-ratings 1\n"));
        QVERIFY(text.find("Bob%20Smith\n") != std::string::npos);
        // The percent sign has to be escaped too, as %25, or a name that really contains text such
        // as %20 would come back changed.
        QVERIFY(text.find("100%25%20sure\n") != std::string::npos);
        const std::optional<PlayerRatings> back = PlayerRatings::Parse(text);
        QVERIFY(back);
        // The sizes must agree before the loop, which uses one index for both tables.
        QCOMPARE(back->All().size(), ratings.All().size());
        for (std::size_t i = 0; i < ratings.All().size(); ++i) {
            const PlayerRating& a = ratings.All()[i];
            const PlayerRating& b = back->All()[i];
            QCOMPARE(b.Name, a.Name);
            // The numbers may lose digits when written as text, so they are compared within 0.001,
            // while names and game counts must match exactly.
            QVERIFY(std::abs(a.Rating - b.Rating) < 0.001);
            QVERIFY(std::abs(a.Deviation - b.Deviation) < 0.001);
            QCOMPARE(b.Games, a.Games);
        }
        // Writing the table that was read must give the same text, so repeated loading and saving
        // does not let the ratings drift.
        QCOMPARE(back->Serialise(), text);
    }

    void fileAccepted_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("names");
        // The heading alone is a valid table without names, unlike a file of zero bytes, which
        // fileRefused expects to fail.
        QTest::newRow("no names yet") << QByteArray("tessary-ratings 1\n") << 0;
        QTest::newRow("CR LF lines") << QByteArray("tessary-ratings 1\r\n1000.000 350.000 0 Ann\r\n") << 1;
        // Decimals are optional on input, and a name with no games yet is allowed.
        QTest::newRow("whole numbers") << QByteArray("tessary-ratings 1\n1200 80 12 Ann\n900.5 350 0 Bob\n") << 2;
    }
    void fileAccepted()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, names);
        const std::optional<PlayerRatings> r = PlayerRatings::Parse(text.toStdString());
        QVERIFY(r);
        QCOMPARE(int(r->All().size()), names);
    }

    // Any line that does not fit refuses the whole file.
    void fileRefused_data()
    {
        QTest::addColumn<QByteArray>("text");
        const QByteArray head("tessary-ratings 1\n");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("another format") << QByteArray("tessary-ratings 2\n");
        // The length is given because the bytes include zeros; without it the array would end
        // after "Ann".
        QTest::newRow("scores.rec bytes") << QByteArray("Ann\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x01\0", 22);
        // "An" would be a valid name by itself. Only the missing line end shows that the file was
        // cut.
        QTest::newRow("cut short") << head + "1000.000 350.000 3 An";
        QTest::newRow("blank line") << head + "\n";
        QTest::newRow("no name") << head + "1000 350 3 \n";
        QTest::newRow("too few fields") << head + "1000 350 Ann\n";
        QTest::newRow("rating not a number") << head + "abc 350 3 Ann\n";
        // Exponents and "nan" are forms that common number parsers take, so refusing them needs a
        // deliberate check for plain decimals.
        QTest::newRow("exponent") << head + "1e3 350 3 Ann\n";
        QTest::newRow("not finite") << head + "nan 350 3 Ann\n";
        QTest::newRow("comma") << head + "1000,5 350 3 Ann\n";
        QTest::newRow("plus sign") << head + "+1000 350 3 Ann\n";
        QTest::newRow("negative rating") << head + "-5 350 3 Ann\n";
        QTest::newRow("rating off the scale") << head + "5000.5 350 3 Ann\n";
        // 350 is the deviation of a new name and also the widest one accepted.
        QTest::newRow("deviation too wide") << head + "1000 351 3 Ann\n";
        QTest::newRow("negative games") << head + "1000 350 -1 Ann\n";
        QTest::newRow("fractional games") << head + "1000 350 1.5 Ann\n";
        // A blank inside a name must be written as %20, since a bare one separates fields.
        QTest::newRow("bare blank in name") << head + "1000 350 3 Ann Lee\n";
        QTest::newRow("control byte in name") << head + "1000 350 3 A\x01n\n";
        QTest::newRow("bad escape") << head + "1000 350 3 A%G1\n";
        QTest::newRow("escape cut short") << head + "1000 350 3 A%4\n";
        QTest::newRow("double blank") << head + "1000  350 3 Ann\n";
        // Find looks a player up by name, so two lines for one name would leave two ratings for
        // the same player.
        QTest::newRow("same name twice") << head + "1000 350 3 Ann\n1100 300 4 Ann\n";
        QTest::newRow("name too long") << head + "1000 350 3 " + QByteArray(201, 'x') + "\n";
        // The filler alone is as long as the limit, so the heading and the line end carry the
        // total past it.
        QTest::newRow("too big") << head + QByteArray(int(MaxRatingsFileBytes), 'x') + "\n";
    }
    void fileRefused()
    {
        QFETCH(QByteArray, text);
        // Passing the size keeps the zero bytes of the scores.rec row in view; a view made from
        // the pointer alone would stop at the first one.
        QVERIFY(!PlayerRatings::Parse(std::string_view(text.constData(), std::size_t(text.size()))));
    }
};

QTEST_MAIN(TestPlayerRatings)
#include "test_playerratings.moc"
