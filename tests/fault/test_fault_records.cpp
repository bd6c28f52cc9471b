// Whole games that end while the records file is in trouble: read-only, in
// a read-only directory, locked by another copy, cut off in the middle of a
// record, or holding as many records as it can. The game always ends
// normally, the user is told when its result was not saved, no earlier
// record is lost, and the next game's result is saved once the trouble is
// gone. Two copies of the game sharing one "scores.rec" lose no update.
#include <sys/syscall.h>
#include <unistd.h>

#include <linux/capability.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include <QLabel>
#include <QListWidget>
#include <QtTest>

#include "engine/board.h"
#include "game/lifecycle.h"
#include "game/moves.h"
#include "game/records.h"
#include "records/recordbytes.h"
#include "records/recordsfile.h"
#include "support/boardlines.h"
#include "support/fixture.h"
#include "ui/playfield.h"

using namespace tessary;
using recordtest::FileBytes;
using recordtest::Record;
using recordtest::WriteFileBytes;

namespace fs = std::filesystem;

namespace {

// Root ignores permission bits. While this lives, the calling thread gives
// up the capabilities that let it, so a read-only file is read-only here as
// well; the game does all its file work on this thread.
class PermissionsBind {
public:
    PermissionsBind()
    {
        if (geteuid() != 0)
            return;
        header_ = {_LINUX_CAPABILITY_VERSION_3, 0};
        if (syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        dropped_ = syscall(SYS_capset, &header_, reduced) == 0;
    }
    ~PermissionsBind()
    {
        if (dropped_)
            syscall(SYS_capset, &header_, saved_);
    }
    PermissionsBind(const PermissionsBind&) = delete;
    PermissionsBind& operator=(const PermissionsBind&) = delete;

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool dropped_ = false;
};

bool CanOpenForWriting(const fs::path& file)
{
    if (std::FILE* f = std::fopen(file.string().c_str(), "r+b")) {
        std::fclose(f);
        return true;
    }
    return false;
}

bool CanCreateIn(const fs::path& dir)
{
    const fs::path probe = dir / "probe";
    if (std::FILE* f = std::fopen(probe.string().c_str(), "wb")) {
        std::fclose(f);
        fs::remove(probe);
        return true;
    }
    return false;
}

// One copy of the game working in `dir`.
struct Copy {
    explicit Copy(const QString& dir)
        : A(std::make_unique<App>(Sys, fs::path(dir.toStdString())))
    {
        A->CreateMainWindow();
    }
    TestPlatform Sys;
    std::unique_ptr<App> A;

    void Start(const QString& name0, const QString& name1)
    {
        A->State.PlayMode = SharedMouse;
        SetGridSize(A->State, 0);
        Sys.PromptAnswers = {name0, name1};
        NewGame(*A);
    }
    // Presses free lines until `leave` are left.
    void PlayUntil(int leave)
    {
        const float s = A->State.DotSpacing;
        while (A->State.LinesLeft > leave) {
            const auto line = FirstFreeLine(A->State);
            if (!line)
                return;
            A->State.MoveFromPeer = False;
            if (line->Horizontal)
                PlayMoveAt(*A, 1, 0, float(line->C) * s + s / 2 - 1, float(line->R) * s);
            else
                PlayMoveAt(*A, 1, 0, float(line->C) * s, float(line->R) * s + s / 2 - 1);
        }
    }
    // The winner's index once the game is over.
    int Winner() const { return A->State.Scores[0] > A->State.Scores[1] ? 0 : 1; }
    QString Status() const { return A->MainWindow->StatusText(); }
    QStringList ListLines() const
    {
        QStringList lines;
        for (int i = 0; i < A->MainWindow->GameList->count(); ++i)
            lines << A->MainWindow->GameList->item(i)->text();
        return lines;
    }
};

const QString NotSavedHead =
    QStringLiteral("The result of this game was not saved: the records file \"scores.rec\"");

// Ann and Ben's first game is record 1 of every file here.
const QByteArray AnnBen = Record("Ann", "Ben", 4, 5, 9);

}  // namespace

class TestFaultRecords : public QObject {
    Q_OBJECT
private slots:
    void resultNotSavedGameGoesOn_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("told");
        const QByteArray some = AnnBen + Record("Cy", "Dee", 1, 0, 1);
        QTest::newRow("file read-only") << "read-only file" << some
                                        << NotSavedHead + " could not be opened (Permission denied).";
        QTest::newRow("directory read-only") << "read-only directory" << some
                                             << NotSavedHead + " could not be written (Permission denied).";
        QTest::newRow("locked by another copy") << "lock" << some
                                                << NotSavedHead + " is being changed by another copy of Tessary.";
        QTest::newRow("32,767 records") << "full" << AnnBen + recordtest::ManyRecords(32766)
                                        << NotSavedHead + " already holds 32767 records, as many as it can.";
    }
    void resultNotSavedGameGoesOn()
    {
        QFETCH(QString, trouble);
        QFETCH(QByteArray, before);
        QFETCH(QString, told);
        AppFixture f;
        const fs::path dir = f.Dir.path().toStdString();
        const fs::path file = dir / RecordsFileName;
        const QString filePath = QString::fromStdString(file.string());
        QVERIFY(WriteFileBytes(filePath, before));
        Copy game(f.Dir.path());

        {
            PermissionsBind bind;
            if (trouble == "read-only file") {
                fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
                if (CanOpenForWriting(file))
                    QSKIP("permission bits do not bind here");
            } else if (trouble == "read-only directory") {
                fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
                if (CanCreateIn(dir))
                    QSKIP("permission bits do not bind here");
            } else if (trouble == "lock") {
                QVERIFY(WriteFileBytes(QString::fromStdString(LockPathFor(file).string()), QByteArray()));
            }

            game.Start(QStringLiteral("Eve"), QStringLiteral("Fay"));
            game.PlayUntil(0);
            if (trouble == "read-only directory")
                fs::permissions(dir, fs::perms::owner_all);
        }

        // The game ended as always, and then the user was told.
        QCOMPARE(game.Status(), QStringLiteral("Game Over"));
        QCOMPARE(int(game.Sys.Boxes.size()), 2);
        QCOMPARE(game.Sys.Boxes[0].Title, QStringLiteral("Game Over"));
        QCOMPARE(game.Sys.Boxes[1].Text, told);
        QCOMPARE(int(game.Sys.Boxes[1].Icon), int(BoxIcon::Critical));
        QVERIFY(game.A->MainWindow->mnuGameNew->isEnabled());
        QVERIFY(!game.A->MainWindow->PlayField->InputEnabled());
        // Nothing earlier is lost, and the list still shows it all.
        QCOMPARE(FileBytes(filePath), before);
        QCOMPARE(game.ListLines().size(), before.size() / 68);
        QCOMPARE(game.ListLines().first(), QStringLiteral("Ann (4) vs Ben (5)"));
        QVERIFY(!fs::exists(TempPathFor(file)));
        QCOMPARE(fs::exists(LockPathFor(file)), trouble == "lock");

        // The trouble is over: the next game's result is saved in place.
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        fs::remove(LockPathFor(file));
        game.Sys.Boxes.clear();
        game.Start(QStringLiteral("Ben"), QStringLiteral("Ann"));
        game.PlayUntil(0);
        QCOMPARE(int(game.Sys.Boxes.size()), 1);
        const int benWins = game.Winner() == 0 ? 1 : 0;
        QByteArray after = before;
        after.replace(0, 68, Record("Ann", "Ben", 4 + 1 - benWins, 5 + benWins, 10));
        QCOMPARE(FileBytes(filePath), after);
        QCOMPARE(game.ListLines().first(),
                 QStringLiteral("Ann (%1) vs Ben (%2)").arg(5 - benWins).arg(5 + benWins));
    }

    // A cut-off last record is not a record: the game's result takes its
    // place, every whole record before it stays, and nothing is reported.
    void truncatedMidRecord_data()
    {
        QTest::addColumn<QByteArray>("fragment");
        const QByteArray evesRecord = Record("Eve", "Fay", 7, 3, 10);
        QTest::newRow("cut in the first name") << evesRecord.left(9);
        QTest::newRow("cut in the counts") << evesRecord.left(62);
        QTest::newRow("one byte short") << evesRecord.left(67);
        QTest::newRow("another pair's record cut") << Record("Gil", "Hal", 1, 2, 3).left(40);
    }
    void truncatedMidRecord()
    {
        QFETCH(QByteArray, fragment);
        AppFixture f;
        const QString filePath = f.Dir.filePath(QStringLiteral("scores.rec"));
        const QByteArray whole = AnnBen + Record("Cy", "Dee", 1, 0, 1);
        QVERIFY(WriteFileBytes(filePath, whole + fragment));
        Copy game(f.Dir.path());

        game.Start(QStringLiteral("Eve"), QStringLiteral("Fay"));
        QCOMPARE(game.ListLines().size(), 2);
        game.PlayUntil(0);

        QCOMPARE(game.Status(), QStringLiteral("Game Over"));
        QCOMPARE(int(game.Sys.Boxes.size()), 1);
        const int eveWins = game.Winner() == 0 ? 1 : 0;
        QCOMPARE(FileBytes(filePath), whole + Record("Eve", "Fay", eveWins, 1 - eveWins, 1));
        QCOMPARE(game.ListLines().size(), 3);
    }

    // Two copies in one working directory, each starting its game before
    // the other's result is written: every result is counted.
    void twoCopiesTakeTurns()
    {
        QTemporaryDir dir;
        const QString filePath = dir.filePath(QStringLiteral("scores.rec"));
        QVERIFY(WriteFileBytes(filePath, AnnBen));
        Copy first(dir.path());
        Copy second(dir.path());
        std::map<QString, int> wins{{"Ann", 4}, {"Ben", 5}, {"Cy", 0}, {"Dee", 0}};
        int annBenGames = 9;
        int cyDeeGames = 0;
        const auto tally = [&](const Copy& c) {
            ++wins[c.A->MainWindow->PlayerNames[std::size_t(c.Winner())]->text()];
        };

        for (int round = 0; round < 4; ++round) {
            first.Start(QStringLiteral("Ann"), QStringLiteral("Ben"));
            first.PlayUntil(1);
            second.Start(round % 2 ? QStringLiteral("Ben") : QStringLiteral("Cy"),
                         round % 2 ? QStringLiteral("Ann") : QStringLiteral("Dee"));
            second.PlayUntil(0);
            tally(second);
            (round % 2 ? annBenGames : cyDeeGames) += 1;
            // The second copy's list shows its own result at once.
            QCOMPARE(second.ListLines().size(), cyDeeGames > 0 ? 2 : 1);
            first.PlayUntil(0);
            tally(first);
            ++annBenGames;
            // The first copy's list, reloaded at its game's end, shows both results.
            QCOMPARE(first.ListLines().first(),
                     QStringLiteral("Ann (%1) vs Ben (%2)").arg(wins["Ann"]).arg(wins["Ben"]));
        }

        QByteArray expected = Record("Ann", "Ben", wins["Ann"], wins["Ben"], annBenGames);
        expected += Record("Cy", "Dee", wins["Cy"], wins["Dee"], cyDeeGames);
        QCOMPARE(FileBytes(filePath), expected);
        QCOMPARE(annBenGames, 9 + 6);
        QCOMPARE(first.Sys.Boxes.size() + second.Sys.Boxes.size(), std::size_t(8));
        // Each list, reloaded at the end of its copy's game, shows the file.
        LoadHallOfRecords(*second.A);
        QCOMPARE(first.ListLines(), second.ListLines());
        QVERIFY(!fs::exists(LockPathFor(filePath.toStdString())));
    }
};

QTEST_MAIN(TestFaultRecords)
#include "test_fault_records.moc"
