// The Hall of Records on a full file (32,767 records): reading it for the
// list, filling the real list widget, and saving a result (a full scan and
// a whole-file rewrite). Runs on Qt's offscreen platform.
#include <filesystem>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>

#include "game/app.h"
#include "game/records.h"
#include "records/hallofrecords.h"
#include "records/recordsfile.h"
#include "records/scorerecord.h"
#include "ui/frmmain.h"

#include "qtbenchmain.h"

using namespace tessary;

namespace {

// Answers the game without a user or a wait: a name prompt counts as cancelled, Sleep returns at
// once and Random is fixed, so runs are repeatable. Message text lands in Shown, where a benchmark
// can look for it after its loop.
class QuietPlatform : public Platform {
public:
    void MessageBox(QWidget*, const QString& text, const QString&, BoxIcon) override { Shown = text; }
    std::optional<QString> PromptName(QWidget*, int) override { return std::nullopt; }
    void PlaySoundCue(const QString&) override {}
    void Sleep(int) override {}
    double Random() override { return 0.5; }
    void Reseed() override {}
    QString Shown;
};

// Pairs "P<n>" vs "Q", n from 0; the last pair is the one a search meets last.
RecordsBytes FullFileBytes()
{
    // Records lie back to back with no header, record n starting at n * RecordSize, so the buffer
    // is exactly full.
    RecordsBytes bytes(MaxRecords * RecordSize);
    for (std::size_t n = 0; n < MaxRecords; ++n)
        EncodeRecord(NewRecord("P" + std::to_string(n), 1, "Q", 0), bytes.data() + n * RecordSize);
    return bytes;
}

// Numbering starts at 0, so with 32,767 records this is "P32766".
const std::string LastName = "P" + std::to_string(MaxRecords - 1);

// Each benchmark builds its own full file in a fresh temporary directory, so results saved by one
// don't reach another. The directory and the file go when Dir is destroyed.
struct FullFile {
    FullFile()
    {
        Path = std::filesystem::path(Dir.path().toStdString()) / RecordsFileName;
        const RecordsBytes bytes = FullFileBytes();
        std::FILE* f = std::fopen(Path.string().c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    QTemporaryDir Dir;
    std::filesystem::path Path;
};

void ReadRecordsAndLines(benchmark::State& state)
{
    FullFile file;
    for (auto _ : state) {
        // Summing the line lengths gives the formatting a result that is used, so the compiler
        // can't drop the work.
        std::size_t chars = 0;
        for (const ScoreRecord& r : ReadRecords(file.Path))
            chars += RecordLine(r).size();
        benchmark::DoNotOptimize(chars);
    }
}
BENCHMARK(ReadRecordsAndLines)->Unit(benchmark::kMillisecond);

void SaveResultLastPair(benchmark::State& state)
{
    FullFile file;
    for (auto _ : state) {
        // This pair is already in the file, so the save must succeed although there is no room for
        // a new record.
        if (SaveResult(file.Path, LastName, 1, "Q", 0).Status != SaveStatus::Saved) {
            state.SkipWithError("not saved");
            break;
        }
    }
}
BENCHMARK(SaveResultLastPair)->Unit(benchmark::kMillisecond);

void SaveResultNewPairWhenFull(benchmark::State& state)
{
    FullFile file;
    for (auto _ : state) {
        // No record has this pair and none can be added, so Full is the right outcome here and any
        // other status stops the run.
        if (SaveResult(file.Path, "New", 1, "Pair", 0).Status != SaveStatus::Full) {
            state.SkipWithError("expected a full file");
            break;
        }
    }
}
BENCHMARK(SaveResultNewPairWhenFull)->Unit(benchmark::kMillisecond);

void ApplyResultInMemory(benchmark::State& state)
{
    // Built once outside the loop, so encoding the records isn't timed.
    RecordsBytes bytes = FullFileBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(ApplyResult(bytes, LastName, 1, "Q", 0));
}
BENCHMARK(ApplyResultInMemory)->Unit(benchmark::kMillisecond);

// The game's own procedures on a real (offscreen) main window.
struct GameOnFullFile {
    // Members are built in declaration order, and app needs both the file's directory and sys, so
    // it must stay declared last. It is also destroyed first, while both still exist.
    GameOnFullFile() : app(sys, file.Path.parent_path()) { app.CreateMainWindow(); }
    FullFile file;
    QuietPlatform sys;
    App app;
};

void LoadHallOfRecordsFull(benchmark::State& state)
{
    GameOnFullFile game;
    for (auto _ : state)
        LoadHallOfRecords(game.app);
    state.counters["items"] = game.app.MainWindow->GameList->count();
}
BENCHMARK(LoadHallOfRecordsFull)->Unit(benchmark::kMillisecond);

void RecordResultThenReload(benchmark::State& state)
{
    GameOnFullFile game;
    const QString last = QString::fromStdString(LastName);
    for (auto _ : state) {
        RecordResult(game.app, last, 1, QStringLiteral("Q"), 0);
        LoadHallOfRecords(game.app);
    }
    // Checked once after the loop: a message shown in any iteration leaves its text in Shown and
    // turns the result into an error.
    if (!game.sys.Shown.isEmpty())
        state.SkipWithError(game.sys.Shown.toStdString().c_str());
}
BENCHMARK(RecordResultThenReload)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv);
}
