// The records file on disk: creation, whole-file replacement, the lock
// file, failures that leave the previous file intact, concurrent writers.
#include <atomic>
#include <filesystem>
#include <thread>

#include <QtTest>

#include "records/hallofrecords.h"
#include "records/recordsfile.h"
#include "recordbytes.h"

using namespace tessary;
using recordtest::FileBytes;
using recordtest::Record;
using recordtest::WriteFileBytes;

namespace fs = std::filesystem;

namespace {
// Quick to give up, so a held lock costs the test little time.
constexpr LockPolicy Impatient{std::chrono::milliseconds(50), std::chrono::milliseconds(5),
                               std::chrono::milliseconds(10000)};

QString Q(const fs::path& p)
{
    return QString::fromStdString(p.string());
}
}  // namespace

// The slots share one temporary directory for the life of the object, so a case starts clean only
// because init() empties the three paths that the cases use. Cases that need an obstacle, such as
// a held lock or a directory in the wrong place, build it themselves before saving.
class TestRecordsFile : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    fs::path file_;

    QByteArray Bytes() const { return FileBytes(Q(file_)); }
    // True when either the lock file or the temp file is still there; a finished save is expected
    // to have neither beside the records.
    bool Leftovers() const { return fs::exists(LockPathFor(file_)) || fs::exists(TempPathFor(file_)); }

private slots:
    // QtTest calls this before each test function and again before each data row, so rows cannot
    // see one another's files.
    void init()
    {
        QVERIFY(dir_.isValid());
        file_ = fs::path(dir_.path().toStdString()) / RecordsFileName;
        std::error_code ec;
        // remove_all rather than remove, because some cases put a directory at the records path or
        // the temp path, one of them with a file inside. With the error code, a failed removal
        // does not throw.
        for (const fs::path& p : {file_, LockPathFor(file_), TempPathFor(file_)})
            fs::remove_all(p, ec);
    }

    void pathsBesideTheFile()
    {
        QCOMPARE(Q(LockPathFor(file_)), Q(file_) + ".lock");
        QCOMPARE(LockPathFor(file_).filename().string(), std::string("scores.rec.lock"));
        // A rename can replace a file in one step only within one file system, which a shared
        // parent directory normally ensures.
        QCOMPARE(TempPathFor(file_).parent_path(), file_.parent_path());
    }

    void firstResultCreatesTheFile()
    {
        // SaveResult takes name, wins, name, wins, while Record takes both names, then both wins,
        // then the number of games.
        const SaveReport report = SaveResult(file_, "Player 1", 1, "Computer", 0);
        QCOMPARE(int(report.Status), int(SaveStatus::Saved));
        QCOMPARE(Bytes(), Record("Player 1", "Computer", 1, 0, 1));
        QVERIFY(!Leftovers());
    }

    void resultsAccumulate()
    {
        // The same two players in either order share one record, and a win goes to the player's
        // place in it. Ann and Ben stand at 1:0 after the first call, 1:1 after the second and 2:1
        // in 3 games after the last. Cy against Ann is a new pair, so it is appended as 0:1.
        QCOMPARE(int(SaveResult(file_, "Ann", 1, "Ben", 0).Status), int(SaveStatus::Saved));
        QCOMPARE(int(SaveResult(file_, "Ben", 1, "Ann", 0).Status), int(SaveStatus::Saved));
        QCOMPARE(int(SaveResult(file_, "Cy", 0, "Ann", 1).Status), int(SaveStatus::Saved));
        QCOMPARE(int(SaveResult(file_, "Ann", 1, "Ben", 0).Status), int(SaveStatus::Saved));
        QCOMPARE(Bytes(), Record("Ann", "Ben", 2, 1, 3) + Record("Cy", "Ann", 0, 1, 1));
        QVERIFY(!Leftovers());
    }

    void readRecords()
    {
        QCOMPARE(ReadRecords(file_).size(), std::size_t(0));  // missing
        // The four bytes at the end are too few for a record and must be ignored, leaving two. B
        // stands before A on purpose: records come back in file order with their names unswapped.
        QVERIFY(WriteFileBytes(Q(file_), Record("B", "A", 1, 2, 3) + Record("A", "C", 0, 1, 1) + "frag"));
        const std::vector<ScoreRecord> records = ReadRecords(file_);
        QCOMPARE(records.size(), std::size_t(2));
        QCOMPARE(QString::fromStdString(RecordLine(records[0])), QStringLiteral("B (1) vs A (2)"));
        QCOMPARE(QString::fromStdString(RecordLine(records[1])), QStringLiteral("A (0) vs C (1)"));
        // The file has to go first, since a directory cannot be created over it. Reading a
        // directory then gives the same empty list as a missing file.
        fs::remove(file_);
        fs::create_directory(file_);
        QCOMPARE(ReadRecords(file_).size(), std::size_t(0));
    }

    void fullFileGetsNoNewRecord()
    {
        const QByteArray full = recordtest::ManyRecords(int(MaxRecords));
        QVERIFY(WriteFileBytes(Q(file_), full));
        QCOMPARE(int(SaveResult(file_, "New", 1, "Pair", 0).Status), int(SaveStatus::Full));
        QCOMPARE(Bytes(), full);
        QVERIFY(!Leftovers());
    }

    void filePermissionsKept()
    {
        QVERIFY(WriteFileBytes(Q(file_), Record("A", "B", 1, 0, 1)));
        // This is mode 0640. A new file made under the common umask 022 would get 0644, so a save
        // that replaces the file has to carry the old mode over.
        const auto perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
        fs::permissions(file_, perms);
        QCOMPARE(int(SaveResult(file_, "A", 1, "B", 0).Status), int(SaveStatus::Saved));
        QCOMPARE(fs::status(file_).permissions(), perms);
    }

    // Each failure is reported, keeps the previous file byte for byte and
    // leaves no lock or half-written file behind it.
    void failureKeepsPreviousFile_data()
    {
        // The status travels as an int, which QtTest can store and print without knowing the enum.
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<int>("status");
        QTest::newRow("records file is a directory") << "file" << int(SaveStatus::CannotOpen);
        QTest::newRow("new file cannot be written") << "temp" << int(SaveStatus::CannotWrite);
        QTest::newRow("lock held by another copy") << "lock" << int(SaveStatus::Busy);
    }
    void failureKeepsPreviousFile()
    {
        QFETCH(QString, obstacle);
        QFETCH(int, status);
        // The trailing fragment makes the comparison strict: even bytes that form no record must
        // survive a failed save.
        const QByteArray before = Record("Ann", "Ben", 4, 5, 9) + "frag";
        // The file whose bytes must survive. In the "file" row the records path is itself a
        // directory, so the bytes are kept in a file inside it.
        fs::path blocked = file_;
        if (obstacle == "file") {
            fs::create_directory(file_);
            QVERIFY(WriteFileBytes(Q(file_ / "inside"), before));
            blocked = file_ / "inside";
        } else {
            QVERIFY(WriteFileBytes(Q(file_), before));
            // A directory at the temp path stops a file from being opened there for writing. This
            // relies on TempPathFor giving the same path here and inside SaveResult.
            if (obstacle == "temp")
                fs::create_directory(TempPathFor(file_));
            else
                QVERIFY(WriteFileBytes(Q(LockPathFor(file_)), QByteArray()));
        }

        // In the "lock" row the lock file is only moments old, so it counts as held and the save
        // gives up with Busy. Compare staleLockCleared, where the same policy meets an old lock.
        const SaveReport report = SaveResult(file_, "Ann", 1, "Ben", 0, Impatient);
        QCOMPARE(int(report.Status), status);
        QCOMPARE(FileBytes(Q(blocked)), before);
        if (obstacle == "lock") {
            QVERIFY2(fs::exists(LockPathFor(file_)), "another copy's lock is not ours to remove");
        } else {
            // Only the lock path is checked, not Leftovers(), because in the "temp" row the test
            // itself put a directory at the temp path.
            QVERIFY(!fs::exists(LockPathFor(file_)));
            QVERIFY(!report.Reason.empty());
        }
    }

    void readOnlyFileRefused()
    {
        const QByteArray before = Record("Ann", "Ben", 4, 5, 9);
        QVERIFY(WriteFileBytes(Q(file_), before));
        fs::permissions(file_, fs::perms::owner_read);
        // Opening with "r+b" needs write permission but does not truncate. If it succeeds, the
        // mode has no effect on this user and the refusal cannot be tested.
        if (std::FILE* f = std::fopen(file_.string().c_str(), "r+b")) {
            std::fclose(f);
            QSKIP("permissions do not bind this user (root)");
        }
        // Renaming a new file over this one would need write permission on the directory only, so
        // the file's own mode has to be respected separately.
        QCOMPARE(int(SaveResult(file_, "Ann", 1, "Ben", 0).Status), int(SaveStatus::CannotOpen));
        QCOMPARE(Bytes(), before);
        QVERIFY(!Leftovers());
    }

    void staleLockCleared()
    {
        QVERIFY(WriteFileBytes(Q(LockPathFor(file_)), QByteArray()));
        // An hour is far beyond any duration in Impatient, so the lock counts as abandoned and the
        // save goes ahead.
        fs::last_write_time(LockPathFor(file_), fs::file_time_type::clock::now() - std::chrono::hours(1));
        QCOMPARE(int(SaveResult(file_, "Ann", 1, "Ben", 0, Impatient).Status), int(SaveStatus::Saved));
        QCOMPARE(Bytes(), Record("Ann", "Ben", 1, 0, 1));
        QVERIFY(!Leftovers());
    }

    void lockReleasedByItsHolder()
    {
        QVERIFY(WriteFileBytes(Q(LockPathFor(file_)), QByteArray()));
        // Plays the other copy: it drops the lock after 100 ms, while SaveResult is already
        // waiting or about to start on the main thread.
        std::thread holder([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            fs::remove(LockPathFor(file_));
        });
        const LockPolicy patient{std::chrono::milliseconds(30000), std::chrono::milliseconds(5),
                                 std::chrono::milliseconds(60000)};
        const SaveReport report = SaveResult(file_, "Ann", 1, "Ben", 0, patient);
        // Joined before the checks, because a failing QCOMPARE returns at once and destroying a
        // thread that is still joinable ends the program.
        holder.join();
        QCOMPARE(int(report.Status), int(SaveStatus::Saved));
        QCOMPARE(Bytes(), Record("Ann", "Ben", 1, 0, 1));
    }

    // Writers share the file through the lock; a reader meanwhile only
    // ever sees whole files.
    void concurrentWritersLoseNothing()
    {
        constexpr int Writers = 3;
        constexpr int Rounds = 60;
        const LockPolicy patient{std::chrono::milliseconds(60000), std::chrono::milliseconds(1),
                                 std::chrono::milliseconds(60000)};
        // The threads only count problems; the checks run on the main thread after the joins,
        // since a failing QCOMPARE in a thread would merely leave its lambda.
        std::atomic<int> failures{0};
        std::atomic<bool> writing{true};
        std::atomic<int> tornReads{0};
        std::vector<std::thread> threads;
        for (int w = 0; w < Writers; ++w) {
            // w is captured by value because the loop goes on changing it; the rest is captured by
            // reference and outlives the threads, which are joined below.
            threads.emplace_back([&, w] {
                const std::string own = "Solo" + std::to_string(w);
                for (int i = 0; i < Rounds; ++i) {
                    // Writer w plays "Ann" against "Ben" in its own order, and its own pair.
                    const bool annFirst = (w + i) % 2 == 0;
                    // The player named first wins, so the wins alternate: writer 0 gives round 0
                    // to Ann and round 1 to Ben.
                    if (SaveResult(file_, annFirst ? "Ann" : "Ben", 1, annFirst ? "Ben" : "Ann", 0, patient).Status
                        != SaveStatus::Saved)
                        ++failures;
                    if (SaveResult(file_, own, 0, "Rival", 1, patient).Status != SaveStatus::Saved)
                        ++failures;
                }
            });
        }
        std::thread reader([&] {
            while (writing) {
                std::error_code ec;
                // The error code form is needed because the file may not exist yet, and an
                // exception escaping the thread would end the program.
                const auto size = fs::file_size(file_, ec);
                if (!ec && size % RecordSize != 0)
                    ++tornReads;
                // Until the first writer has made it, there is no file to
                // read; that is not a torn read.
                const QByteArray bytes = FileBytes(Q(file_));
                if (bytes != "<unreadable>" && bytes.size() % int(RecordSize) != 0)
                    ++tornReads;
            }
        });
        for (std::thread& t : threads)
            t.join();
        // Cleared only after the writers are done, so the reader overlaps all their saves, and
        // before its join, which would otherwise never return.
        writing = false;
        reader.join();

        QCOMPARE(failures.load(), 0);
        QCOMPARE(tornReads.load(), 0);
        const std::vector<ScoreRecord> records = ReadRecords(file_);
        QCOMPARE(records.size(), std::size_t(1 + Writers));
        // The shared pair comes first because each writer saves it before its own pair, so the
        // first save into the missing file is Ann against Ben.
        const ScoreRecord& pair = records[0];
        QCOMPARE(int(pair.Games), Writers * Rounds);
        // 3 writers times 60 rounds make 180 games with one win each. The sum holds whichever of
        // the two names was stored first.
        QCOMPARE(int(pair.Wins[0]) + int(pair.Wins[1]), Writers * Rounds);
        // The writers' own records may come in any order, but all expect the same numbers: 60
        // games, all won by Rival in second place.
        for (std::size_t n = 1; n < records.size(); ++n) {
            QCOMPARE(int(records[n].Games), Rounds);
            QCOMPARE(int(records[n].Wins[1]), Rounds);
        }
        QVERIFY(!Leftovers());
    }

    void notSavedMessage_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("text");
        const QString head = QStringLiteral("The result of this game was not saved: the records file \"scores.rec\"");
        QTest::newRow("saved") << int(SaveStatus::Saved) << "" << "";
        QTest::newRow("full") << int(SaveStatus::Full) << ""
                              << head + " already holds 32767 records, as many as it can.";
        QTest::newRow("busy") << int(SaveStatus::Busy) << ""
                              << head + " is being changed by another copy of Tessary.";
        QTest::newRow("cannot open") << int(SaveStatus::CannotOpen) << "Is a directory"
                                     << head + " could not be opened (Is a directory).";
        QTest::newRow("cannot read") << int(SaveStatus::CannotRead) << "Input/output error"
                                     << head + " could not be read (Input/output error).";
        QTest::newRow("cannot write") << int(SaveStatus::CannotWrite) << "No space left on device"
                                      << head + " could not be written (No space left on device).";
        // An empty reason drops the brackets as well, leaving a plain sentence.
        QTest::newRow("no reason given") << int(SaveStatus::CannotWrite) << "" << head + " could not be written.";
    }
    void notSavedMessage()
    {
        QFETCH(int, status);
        QFETCH(QString, reason);
        QFETCH(QString, text);
        // Built by hand, so messages for failures that are hard to provoke, such as a full disk,
        // can be checked without touching a file.
        const SaveReport report{static_cast<SaveStatus>(status), reason.toStdString()};
        QCOMPARE(QString::fromStdString(NotSavedMessage(report, RecordsFileName)), text);
    }
};

// No window is needed, so this main makes only a QCoreApplication and the test runs without a
// display.
QTEST_GUILESS_MAIN(TestRecordsFile)
#include "test_records_file.moc"
