// The records file on disk: read for display, updated under a lock file.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "records/scorerecord.h"

namespace tessary {

inline constexpr const char* RecordsFileName = "scores.rec";

// The file's records, at most MaxRecords; none when it is missing or
// cannot be read. Needs no lock: updates replace the file whole.
std::vector<ScoreRecord> ReadRecords(const std::filesystem::path& file);

// How long an update waits for another copy's lock, and the age at which a
// lock counts as left behind by a copy that died holding it.
struct LockPolicy {
    std::chrono::milliseconds Patience{2000};
    std::chrono::milliseconds Retry{10};
    std::chrono::milliseconds Stale{10000};
};

enum class SaveStatus { Saved, Full, Busy, CannotOpen, CannotRead, CannotWrite };

struct SaveReport {
    SaveStatus Status = SaveStatus::Saved;
    // The system's description of what went wrong, when it gave one.
    std::string Reason;
};

// "scores.rec.lock": created exclusively, held while an update reads,
// changes and writes the file.
std::filesystem::path LockPathFor(const std::filesystem::path& file);
// "scores.rec.new": the whole new file, renamed over the old one.
std::filesystem::path TempPathFor(const std::filesystem::path& file);

// Adds one game's result (see ApplyResult) to the file, creating it when
// absent. Whatever fails, the previous file stays as it was and the lock
// is released; file errors are reported, not thrown.
SaveReport SaveResult(const std::filesystem::path& file, std::string_view name1, std::uint8_t wins1,
                      std::string_view name2, std::uint8_t wins2, const LockPolicy& policy = {});

// What the user is told when a result was not saved.
std::string NotSavedMessage(const SaveReport& report, std::string_view fileName);

}  // namespace tessary
