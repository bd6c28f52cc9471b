// The records file on arbitrary bytes: listed, searched for a pair, and
// updated with one game's result, in memory and through the real file
// update (lock, temporary, rename). An update changes exactly what it
// should: one record's counts, or one new record in place of any trailing
// fragment; no earlier record is touched, and a file of whole records
// stays a file of whole records.
//
// Input: a control byte, two names and their wins, then the file's bytes.
// (A file at its 32,767-record limit is 2.2 MB, too slow to fuzz; the
// records and fault tests cover it.)
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "invariant.h"
#include "text/codepage_text.h"
#include "records/hallofrecords.h"
#include "records/recordsfile.h"
#include "records/scorerecord.h"

using namespace tessary;
namespace fs = std::filesystem;

namespace {

// The records file of this process, in memory where the machine has it:
// a rename on disk waits for the data and would slow the target a hundredfold.
// Removed after each use, so nothing is left behind when fuzzing stops.
const fs::path& ScratchFile()
{
    static const fs::path file = [] {
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0
            ? fs::path("/dev/shm")
            : fs::temp_directory_path();
        return base / ("tessary-fuzz-" + std::to_string(getpid()) + "-" + RecordsFileName);
    }();
    return file;
}

bool WriteFile(const fs::path& path, const RecordsBytes& bytes)
{
    std::FILE* f = std::fopen(path.string().c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

RecordsBytes ReadFile(const fs::path& path)
{
    RecordsBytes bytes;
    if (std::FILE* f = std::fopen(path.string().c_str(), "rb")) {
        unsigned char chunk[1 << 16];
        for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, f)) > 0;)
            bytes.insert(bytes.end(), chunk, chunk + got);
        std::fclose(f);
    }
    return bytes;
}

std::int16_t Saturated(std::int16_t count, int increment)
{
    return static_cast<std::int16_t>(std::min<int>(count + increment, MaxCount));
}

// A name that the file keeps as it is: it has its code-page bytes, fits in
// 20 of them and does not end in a space.
bool Storable(const std::string& name)
{
    const CodePageText t = ToWindows1252(name);
    return t.Exact && t.Bytes.size() <= NameSize && (t.Bytes.empty() || t.Bytes.back() != ' ');
}

void CheckUpdate(const RecordsBytes& before, const RecordsBytes& after, ApplyOutcome outcome,
                 const std::string& name1, std::uint8_t wins1, const std::string& name2, std::uint8_t wins2)
{
    const std::size_t whole = CompleteRecords(before);
    const bool wellFormed = before.size() % RecordSize == 0;
    switch (outcome) {
    case ApplyOutcome::Full:
        Check(whole == MaxRecords, "full reported for a file with room");
        Check(after == before, "a full file was changed");
        break;
    case ApplyOutcome::Appended: {
        Check(whole < MaxRecords, "a record appended past the limit");
        Check(after.size() == (whole + 1) * RecordSize, "appended file has the wrong length");
        Check(std::equal(before.begin(), before.begin() + std::ptrdiff_t(whole * RecordSize), after.begin()),
              "an earlier record changed on append");
        const ScoreRecord added = DecodeRecord(after.data() + whole * RecordSize);
        const ScoreRecord expected = NewRecord(name1, wins1, name2, wins2);
        RecordsBytes want(RecordSize);
        EncodeRecord(expected, want.data());
        Check(std::equal(want.begin(), want.end(), after.begin() + std::ptrdiff_t(whole * RecordSize)),
              "the new record is not the pair's first game");
        Check(added.Games == 1 && added.Wins[2] == 0, "new record counts wrong");
        break;
    }
    case ApplyOutcome::Updated: {
        Check(after.size() == before.size(), "an update changed the file's length");
        std::size_t changed = whole;
        for (std::size_t n = 0; n < whole && changed == whole; ++n)
            if (!std::equal(before.begin() + std::ptrdiff_t(n * RecordSize),
                            before.begin() + std::ptrdiff_t((n + 1) * RecordSize),
                            after.begin() + std::ptrdiff_t(n * RecordSize)))
                changed = n;
        // The counts may already stand at their limit: then nothing changes.
        if (changed == whole)
            break;
        for (std::size_t i = 0; i < before.size(); ++i) {
            const std::size_t offset = i % RecordSize;
            const bool isCount = (offset >= 60 && offset < 64) || offset >= 66;
            if (i / RecordSize != changed || !isCount)
                Check(before[i] == after[i], "an update changed more than one record's counts");
        }
        const ScoreRecord was = DecodeRecord(before.data() + changed * RecordSize);
        const ScoreRecord now = DecodeRecord(after.data() + changed * RecordSize);
        Check(now.Games == Saturated(was.Games, 1), "games not counted once");
        const bool stored = now.Wins[0] == Saturated(was.Wins[0], wins1) && now.Wins[1] == Saturated(was.Wins[1], wins2);
        const bool swapped =
            now.Wins[0] == Saturated(was.Wins[0], wins2) && now.Wins[1] == Saturated(was.Wins[1], wins1);
        Check(stored || swapped, "wins added to the wrong player");
        break;
    }
    }
    if (wellFormed && outcome != ApplyOutcome::Full)
        Check(after.size() % RecordSize == 0, "a file of whole records gained a fragment");

    // The pair is found afterwards, unless the file cannot keep its names.
    if (outcome != ApplyOutcome::Full && Storable(name1) && Storable(name2)) {
        const std::string message = RecordMessage(DecodeRecords(after), name1, name2);
        Check(message.size() > 7, "the updated pair is not in its RECORD text");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::uint8_t control = input.ConsumeIntegral<std::uint8_t>();
    const std::string name1 = input.ConsumeRandomLengthString(40);
    const std::string name2 = input.ConsumeRandomLengthString(40);
    const auto wins1 = input.ConsumeIntegral<std::uint8_t>();
    const auto wins2 = input.ConsumeIntegral<std::uint8_t>();
    const std::vector<std::uint8_t> rest = input.ConsumeRemainingBytes<std::uint8_t>();

    const RecordsBytes before(rest.begin(), rest.end());

    // Listing: every whole record, each line valid UTF-8.
    const std::vector<ScoreRecord> records = DecodeRecords(before);
    Check(records.size() == CompleteRecords(before), "listed records miscounted");
    for (const ScoreRecord& r : records)
        Check(IsValidUtf8(RecordLine(r)), "record line is not valid UTF-8");
    const std::string message = RecordMessage(records, name1, name2);
    Check(message.rfind("RECORD:", 0) == 0, "RECORD text without its key");

    RecordsBytes after = before;
    const ApplyOutcome outcome = ApplyResult(after, name1, wins1, name2, wins2);
    CheckUpdate(before, after, outcome, name1, wins1, name2, wins2);

    // The same through the file on disk (every 16th input: it is slower).
    if (control % 16 == 0) {
        const fs::path& file = ScratchFile();
        Check(WriteFile(file, before), "cannot write the test file");
        const SaveReport report = SaveResult(file, name1, wins1, name2, wins2);
        const RecordsBytes onDisk = ReadFile(file);
        if (outcome == ApplyOutcome::Full)
            Check(report.Status == SaveStatus::Full, "full file not reported full");
        else
            Check(report.Status == SaveStatus::Saved, "a result was not saved");
        Check(onDisk == after, "file on disk differs from the update in memory");
        Check(!fs::exists(LockPathFor(file)) && !fs::exists(TempPathFor(file)), "lock or temporary left behind");
        Check(ReadRecords(file).size() == CompleteRecords(after), "file reads back miscounted");
        fs::remove(file);
    }
    return 0;
}
