// The players' ratings in the game: updated at the end of every finished
// game against the computer (and no other), shown in the status bar and
// the Ratings window, kept in their own file beside the settings; a
// damaged file set aside with a message; Match My Strength choosing the
// level nearest the player's rating. scores.rec never changes for any of
// it.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTreeWidget>
#include <QtTest>

#include "ai/ladder.h"
#include "game/computer.h"
#include "game/levels.h"
#include "game/lifecycle.h"
#include "game/ratings.h"
#include "game/settings.h"
#include "support/fixture.h"
#include "ui/frmratings.h"

using namespace tessary;

namespace {
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<PlayerRatings> SavedRatings()
{
    const QByteArray bytes = ReadFile(RatingsFilePath());
    return PlayerRatings::Parse(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

QStringList SetAsideFiles()
{
    return QFileInfo(RatingsFilePath()).dir().entryList({QStringLiteral("ratings.txt.damaged-*")}, QDir::Files);
}

// Ann ends a 6 x 6 game against the computer's level with the last line
// of the board, which closes the last box: she wins 13 to 12.
void AnnWinsTheLastBox(AppFixture& f)
{
    f.StartVsComputer();
    LeaveOneLine(f.State());
    f.PressLine(false, 6, 5);
    QCOMPARE(f.Status(), QStringLiteral("Game Over"));
}
}  // namespace

class TestRatings : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QSettings(QStringLiteral("Tessary"), QStringLiteral("Tessary")).clear();
        const QDir dir = QFileInfo(RatingsFilePath()).dir();
        for (const QString& name : dir.entryList({QStringLiteral("ratings.txt*")}, QDir::Files))
            QFile::remove(dir.filePath(name));
    }

    // A win over Standard: the status bar shows the new rating and the
    // change while the winner's box is open, the file keeps it; the
    // winner's box and the status line keep their texts exactly, and no box
    // is added.
    void finishedGameIsRated()
    {
        AppFixture f;
        QVERIFY(f.Main().lblRating->isHidden());
        QStringList besideBoxes;
        f.Sys.WhileBoxOpen = [&f, &besideBoxes](const ShownBox&) {
            besideBoxes << (f.Main().lblRating->isHidden() ? QString() : f.Main().lblRating->text());
        };
        AnnWinsTheLastBox(f);
        QCOMPARE(besideBoxes, QStringList{QStringLiteral("Rating 1175 (+175), provisional")});
        QCOMPARE(f.Sys.Boxes.size(), std::size_t(1));
        QCOMPARE(f.Sys.Boxes[0].Text, QStringLiteral("Ann is the winner!"));
        QCOMPARE(f.Sys.Boxes[0].Title, QStringLiteral("Game Over"));
        QVERIFY(!f.Main().lblRating->isHidden());
        QCOMPARE(f.Main().lblRating->text(), QStringLiteral("Rating 1175 (+175), provisional"));
        const std::optional<PlayerRatings> saved = SavedRatings();
        QVERIFY(saved);
        QCOMPARE(saved->All().size(), std::size_t(1));
        QCOMPARE(saved->Find("Ann")->Games, 1);
        QVERIFY(std::abs(saved->Find("Ann")->Rating - 1174.995) < 0.01);

        // The next game starts by showing the rating, without a change.
        f.StartVsComputer();
        QCOMPARE(f.Main().lblRating->text(), QStringLiteral("Rating 1175, provisional"));
        AbortGame(*f.A, QString());
        // An aborted game is not rated.
        QCOMPARE(SavedRatings()->Find("Ann")->Games, 1);
    }

    // The rating moves by the level played: a win over the Expert moves
    // more than a win over Standard, and a loss lowers it.
    void ratedAgainstTheLevelPlayed()
    {
        AppFixture f;
        f.Main().mnuGameComputerExpert->trigger();
        AnnWinsTheLastBox(f);
        const PlayerRating after = *SavedRatings()->Find("Ann");
        QVERIFY(std::abs(after.Rating - RateGame(PlayerRating{"Ann"}, Levels().back().Rating, 1).Rating) < 0.01);
        QVERIFY(after.Rating > 1175);

        AppFixture g;
        g.StartVsComputer();
        LeaveOneLine(g.State());
        g.State().Scores = {11, 13};
        g.PressLine(false, 6, 5);
        QVERIFY(SavedRatings()->Find("Ann")->Rating < after.Rating);
        QCOMPARE(SavedRatings()->Find("Ann")->Games, 2);
    }

    // Games between two people are not rated, nor games played on from a
    // given position.
    void otherGamesAreNotRated()
    {
        AppFixture f;
        f.State().PlayMode = SharedMouse;
        f.Sys.PromptAnswers = {QStringLiteral("Ann"), QStringLiteral("Bob")};
        NewGame(*f.A);
        QVERIFY(f.Main().lblRating->isHidden());
        LeaveOneLine(f.State());
        f.PressLine(false, 6, 5);
        QCOMPARE(f.Status(), QStringLiteral("Game Over"));
        QVERIFY(!QFile::exists(RatingsFilePath()));
        QVERIFY(f.Main().lblRating->isHidden());

        f.State().PlayMode = VsComputer;
        f.Sys.PromptAnswers = {QStringLiteral("Ann")};
        NewGame(*f.A);
        f.A->Log.Given = 3;  // as Play On From Here starts its log
        LeaveOneLine(f.State());
        f.PressLine(false, 6, 5);
        QCOMPARE(f.Status(), QStringLiteral("Game Over"));
        QVERIFY(!QFile::exists(RatingsFilePath()));
    }

    // A damaged or foreign file is set aside with a message at start-up,
    // keeping its bytes; the game goes on with no ratings, writes a new
    // file at the end of the next game, and scores.rec comes out exactly as
    // in a run that never had a ratings file.
    void damagedFileSetAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("garbage") << QByteArray("\x00\xff garbage", 10);
        QTest::newRow("cut short") << QByteArray("tessary-ratings 1\n1175.000 246.576 1 An");
        QTest::newRow("a number out of range") << QByteArray("tessary-ratings 1\n99999 50 3 Ann\n");
        QTest::newRow("empty") << QByteArray();
    }
    void damagedFileSetAside()
    {
        QFETCH(QByteArray, bytes);
        QByteArray cleanRecords;
        {
            AppFixture clean;
            AnnWinsTheLastBox(clean);
            cleanRecords = ReadFile(clean.Dir.filePath(QStringLiteral("scores.rec")));
            QVERIFY(!cleanRecords.isEmpty());
        }
        init();

        WriteFile(RatingsFilePath(), bytes);
        AppFixture f;
        QCOMPARE(f.Sys.Boxes.size(), std::size_t(1));
        QCOMPARE(f.Sys.Boxes[0].Title, QStringLiteral("Ratings"));
        QVERIFY(f.Sys.Boxes[0].Text.startsWith(QStringLiteral("The ratings file ")));
        QVERIFY(f.Sys.Boxes[0].Text.contains(QStringLiteral("could not be read, so it was set aside as ratings.txt.damaged-")));
        QVERIFY(f.Sys.Boxes[0].Text.contains(QStringLiteral("the Hall of Records is not affected")));
        QVERIFY(!QFile::exists(RatingsFilePath()));
        const QStringList aside = SetAsideFiles();
        QCOMPARE(aside.size(), 1);
        QCOMPARE(ReadFile(QFileInfo(RatingsFilePath()).dir().filePath(aside[0])), bytes);
        QVERIFY(f.A->Ratings.All().empty());
        QVERIFY(!QFile::exists(f.Dir.filePath(QStringLiteral("scores.rec"))));

        AnnWinsTheLastBox(f);
        QCOMPARE(f.Sys.Boxes.size(), std::size_t(2));
        QCOMPARE(SavedRatings()->Find("Ann")->Games, 1);
        QCOMPARE(ReadFile(f.Dir.filePath(QStringLiteral("scores.rec"))), cleanRecords);
    }

    // Damaged while the game runs (another copy, a disk fault): set aside
    // at the end of the game, after the winner's box, and rated afresh.
    void damagedDuringAGame()
    {
        AppFixture f;
        f.StartVsComputer();
        WriteFile(RatingsFilePath(), QByteArray("tessary-ratings 1\nbroken\n"));
        LeaveOneLine(f.State());
        f.PressLine(false, 6, 5);
        QCOMPARE(f.Sys.Boxes.size(), std::size_t(2));
        QCOMPARE(f.Sys.Boxes[0].Text, QStringLiteral("Ann is the winner!"));
        QCOMPARE(f.Sys.Boxes[1].Title, QStringLiteral("Ratings"));
        QCOMPARE(SetAsideFiles().size(), 1);
        QCOMPARE(SavedRatings()->Find("Ann")->Games, 1);
        QCOMPARE(f.Status(), QStringLiteral("Game Over"));
    }

    // Match My Strength plays each game at the level nearest the name's
    // rating and names it on the board; a name never rated starts at the
    // level nearest the starting rating; with it off the menu's level plays.
    void matchMyStrength_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < Levels().size(); ++i)
            QTest::newRow(Levels()[i].Key.data()) << int(i);
    }
    void matchMyStrength()
    {
        QFETCH(int, index);
        const LevelInfo& level = Levels()[std::size_t(index)];
        WriteFile(RatingsFilePath(), QStringLiteral("tessary-ratings 1\n%1.000 80.000 12 Ann\n")
                                         .arg(level.Rating + 20)
                                         .toUtf8());
        AppFixture f;
        QVERIFY(f.Sys.Boxes.empty());
        f.Main().mnuGameComputerMatch->trigger();
        f.StartVsComputer();
        QVERIFY(f.A->GameLevel == level.Level);
        QCOMPARE(f.Main().PlayerNames[1]->text(), Q(level.PlayerName));
        QCOMPARE(f.Main().lblRating->text(), QStringLiteral("Rating %1").arg(level.Rating + 20));
        QCOMPARE(f.Status(), QStringLiteral("Ann's Turn, against ") + LevelMenuText(level));
        AbortGame(*f.A, QString());

        f.State().PlayMode = VsComputer;
        f.Sys.PromptAnswers = {QStringLiteral("Newcomer")};
        NewGame(*f.A);
        QVERIFY(f.A->GameLevel == NearestLevel(InitialRating));
        // The board and so the records keep Standard's "Computer"; the
        // status line says which level Match My Strength chose.
        QCOMPARE(f.Main().PlayerNames[1]->text(), QStringLiteral("Computer"));
        QCOMPARE(f.Status(), QStringLiteral("Newcomer's Turn, against ") + LevelMenuText(InfoOf(f.A->GameLevel)));
        AbortGame(*f.A, QString());

        f.Main().mnuGameComputerMatch->trigger();
        f.Main().mnuGameComputerExpert->trigger();
        f.StartVsComputer();
        QVERIFY(f.A->GameLevel == ComputerLevel::Expert);
        QCOMPARE(f.Main().PlayerNames[1]->text(), QStringLiteral("Expert"));
        QCOMPARE(f.Status(), QStringLiteral("Ann's Turn"));
    }

    // The Ratings window lists every name with its rating, deviation,
    // games and whether it is provisional, and every level's rating.
    // The name a rating is kept under, for a name typed at the prompt.
    void ratedNameInAnySpelling_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("rated");
        QTest::newRow("exact, though another spelling has more games") << "ann" << "ann";
        QTest::newRow("another case: the spelling with the most games") << "ANN" << "Ann";
        QTest::newRow("beyond ASCII") << QStringLiteral("\u00c5SA") << QStringLiteral("\u00e5sa");
        QTest::newRow("no match: the typed name, new") << "Anna" << "Anna";
        QTest::newRow("a blank is not ignored") << "ann " << "ann ";
    }
    void ratedNameInAnySpelling()
    {
        QFETCH(QString, typed);
        QFETCH(QString, rated);
        const std::optional<PlayerRatings> ratings = PlayerRatings::Parse(
            "tessary-ratings 1\n1000.0 300.0 2 ann\n1200.0 90.0 9 Ann\n1100.0 200.0 4 aNN\n1050.0 200.0 3 \xc3\xa5sa\n");
        QVERIFY(ratings);
        QCOMPARE(RatedName(*ratings, typed), rated);
    }

    // A game typed as "ANN" rates "Ann", who has played before: no new name.
    void spellingOfANameRatesTheSamePlayer()
    {
        WriteFile(RatingsFilePath(), QByteArray("tessary-ratings 1\n1412.600 75.000 31 Ann\n"));
        AppFixture f;
        SetGridSize(f.State(), 0);
        f.State().PlayMode = VsComputer;
        f.Sys.PromptAnswers = {QStringLiteral("ANN")};
        NewGame(*f.A);
        QCOMPARE(f.Main().lblRating->text(), QStringLiteral("Rating 1413"));
        LeaveOneLine(f.State());
        f.PressLine(false, 6, 5);
        const std::optional<PlayerRatings> saved = SavedRatings();
        QVERIFY(saved);
        QCOMPARE(saved->All().size(), std::size_t(1));
        QCOMPARE(saved->Find("Ann")->Games, 32);
    }

    // An online account carries the rating of its name in any spelling,
    // linked at first sight and kept: a spelling rated later does not take
    // it over, and a link to a name no longer rated is made again.
    void accountCarriesOneRatedName()
    {
        WriteFile(RatingsFilePath(), QByteArray("tessary-ratings 1\n1000.0 350.0 0 Zed\n"));
        AppFixture f;
        QCOMPARE(AccountRatedName(*f.A, QStringLiteral("ann@example.org")), QString());
        QVERIFY(!Settings().contains(QStringLiteral("Online/RatedAs")));

        WriteFile(RatingsFilePath(), QByteArray("tessary-ratings 1\n1200.0 90.0 3 Ann\n"));
        LoadPlayerRatings(*f.A);
        QCOMPARE(AccountRatedName(*f.A, QStringLiteral("Ann@Example.org")), QStringLiteral("Ann"));
        WriteFile(RatingsFilePath(), QByteArray("tessary-ratings 1\n1200.0 90.0 3 Ann\n1300.0 80.0 40 ANN\n"));
        LoadPlayerRatings(*f.A);
        QCOMPARE(AccountRatedName(*f.A, QStringLiteral("ann@example.org")), QStringLiteral("Ann"));
        // Another account of the same name part has a link of its own.
        QCOMPARE(AccountRatedName(*f.A, QStringLiteral("ann@other.org")), QStringLiteral("ANN"));

        WriteFile(RatingsFilePath(), QByteArray("tessary-ratings 1\n1300.0 80.0 40 ANN\n"));
        LoadPlayerRatings(*f.A);
        QCOMPARE(AccountRatedName(*f.A, QStringLiteral("ann@example.org")), QStringLiteral("ANN"));
    }

    void ratingsWindow()
    {
        WriteFile(RatingsFilePath(), QByteArray("tessary-ratings 1\n1412.600 75.000 31 Ann\n987.000 210.000 2 Bob%20Lee\n"));
        AppFixture f;
        f.Main().mnuGameComputerRatings->trigger();
        auto* window = f.Main().findChild<frmRatings*>();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->RatingList->topLevelItemCount(), 2);
        const QStringList ann{QStringLiteral("Ann"), QStringLiteral("1413"), QStringLiteral("75"), QStringLiteral("31"),
                              QString()};
        const QStringList bob{QStringLiteral("Bob Lee"), QStringLiteral("987"), QStringLiteral("210"),
                              QStringLiteral("2"), QStringLiteral("provisional")};
        for (int column = 0; column < 5; ++column) {
            QCOMPARE(window->RatingList->topLevelItem(0)->text(column), ann[column]);
            QCOMPARE(window->RatingList->topLevelItem(1)->text(column), bob[column]);
        }
        QCOMPARE(window->LevelList->topLevelItemCount(), int(Levels().size()));
        for (int i = 0; i < int(Levels().size()); ++i) {
            QCOMPARE(window->LevelList->topLevelItem(i)->text(0), Q(Levels()[std::size_t(i)].Title));
            QCOMPARE(window->LevelList->topLevelItem(i)->text(2), QString::number(Levels()[std::size_t(i)].Rating));
        }
        QVERIFY(window->FileLabel->text().endsWith(QStringLiteral("ratings.txt")));

        // Refilled when a game ends while it is open; opened again, it is
        // the same window.
        f.Sys.PromptAnswers = {QStringLiteral("Cy")};
        f.State().PlayMode = VsComputer;
        NewGame(*f.A);
        LeaveOneLine(f.State());
        f.PressLine(false, 6, 5);
        QCOMPARE(window->RatingList->topLevelItemCount(), 3);
        QCOMPARE(window->RatingList->topLevelItem(2)->text(0), QStringLiteral("Cy"));
        window->hide();
        f.Main().mnuGameComputerRatings->trigger();
        QCOMPARE(f.Main().findChildren<frmRatings*>().size(), 1);
        QCOMPARE(window->RatingList->topLevelItemCount(), 3);
    }
};

QTEST_MAIN(TestRatings)
#include "test_ratings.moc"
