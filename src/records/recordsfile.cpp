/*
 * Reads the records file for display and updates it by replacing it whole. SaveResult takes the
 * lock, reads the file into memory, lets ApplyResult change the bytes, writes them to a temporary
 * file and renames that over the original. The lock must be held before the read, or two copies
 * could start from the same bytes and one result would be lost. LockFile's destructor releases the
 * lock on each return path, and file failures travel back as a SaveReport that NotSavedMessage
 * puts into words.
 */
#include "records/recordsfile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <system_error>
#include <thread>

namespace tessary {

namespace fs = std::filesystem;

namespace {

std::string SystemReason(int error)
{
    return error == 0 ? std::string() : std::generic_category().message(error);
}

fs::path WithSuffix(const fs::path& file, const char* suffix)
{
    fs::path p = file;
    p += suffix;
    return p;
}

// Reads the rest of an open file, at most limit bytes. False on a read error.
bool ReadUpTo(std::FILE* f, RecordsBytes& out, std::size_t limit)
{
    unsigned char chunk[1 << 16];
    while (out.size() < limit) {
        // A short read can only mean the end of the file or an error, because no more is asked for
        // than fits; ferror tells the two apart.
        const std::size_t want = std::min(sizeof chunk, limit - out.size());
        const std::size_t got = std::fread(chunk, 1, want, f);
        out.insert(out.end(), chunk, chunk + got);
        if (got < want)
            break;
    }
    return std::ferror(f) == 0;
}

// Used only to reserve memory, so an error gives 0 and a huge file is capped at 32768 records'
// worth, 2228224 bytes.
std::size_t SizeHint(const fs::path& file)
{
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    return ec ? 0 : static_cast<std::size_t>(std::min<std::uintmax_t>(size, MaxRecords * RecordSize + RecordSize));
}

class LockFile {
public:
    explicit LockFile(fs::path path) : path_(std::move(path)) {}
    ~LockFile()
    {
        // held_ is set only after this object created the file, so giving up on a busy lock does
        // not delete the other copy's.
        if (held_) {
            std::error_code ec;
            fs::remove(path_, ec);
        }
    }
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // Creates the lock file exclusively, waiting while another copy holds
    // it and clearing one old enough to have been abandoned.
    SaveReport Acquire(const LockPolicy& policy)
    {
        const auto deadline = std::chrono::steady_clock::now() + policy.Patience;
        for (;;) {
            errno = 0;
            // The "x" makes fopen fail if the file exists, so testing and creating are one step.
            // Nothing is written to it: its existence is the lock.
            if (std::FILE* f = std::fopen(path_.string().c_str(), "wx")) {
                std::fclose(f);
                held_ = true;
                return {};
            }
            const int error = errno;
            std::error_code ec;
            const bool present = fs::exists(fs::symlink_status(path_, ec));
            // A lock that vanished since is simply tried again.
            if (error != EEXIST && !present)
                return {SaveStatus::CannotWrite, SystemReason(error)};
            if (present && IsStale(policy) && fs::remove(path_, ec))
                continue;
            if (std::chrono::steady_clock::now() >= deadline)
                return {SaveStatus::Busy, {}};
            std::this_thread::sleep_for(policy.Retry);
        }
    }

private:
    // With the default of 10 seconds, a stamp 12 seconds old or 12 seconds ahead is stale. One
    // that cannot be read is not, so the lock is left alone.
    bool IsStale(const LockPolicy& policy) const
    {
        std::error_code ec;
        const auto stamp = fs::last_write_time(path_, ec);
        if (ec)
            return false;
        const auto age = fs::file_time_type::clock::now() - stamp;
        // A stamp far in the future (the clock was set back) is as suspect
        // as one far in the past.
        return age > policy.Stale || -age > policy.Stale;
    }

    fs::path path_;
    bool held_ = false;
};

SaveReport WriteWhole(const fs::path& temp, const RecordsBytes& bytes)
{
    errno = 0;
    std::FILE* out = std::fopen(temp.string().c_str(), "wb");
    if (!out)
        return {SaveStatus::CannotWrite, SystemReason(errno)};
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0;
    // errno is saved before fclose, which can overwrite it. fclose can itself report a failed
    // write, but its error is taken only when all went well until then.
    int error = errno;
    if (std::fclose(out) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok)
        return {};
    std::error_code ec;
    fs::remove(temp, ec);
    return {SaveStatus::CannotWrite, SystemReason(error)};
}

}  // namespace

fs::path LockPathFor(const fs::path& file)
{
    return WithSuffix(file, ".lock");
}

// The suffix keeps the temporary file in the same directory, so the rename does not cross file
// systems. One fixed name is enough because SaveResult writes it under the lock.
fs::path TempPathFor(const fs::path& file)
{
    return WithSuffix(file, ".new");
}

std::vector<ScoreRecord> ReadRecords(const fs::path& file)
{
    std::FILE* in = std::fopen(file.string().c_str(), "rb");
    if (!in)
        return {};
    std::vector<ScoreRecord> records;
    records.reserve(SizeHint(file) / RecordSize);
    // Whole records at a time through a small buffer: the file's bytes are
    // never held twice, which matters for a full file.
    unsigned char chunk[RecordSize * 512];
    while (records.size() < MaxRecords) {
        // The chunk is a whole number of records, so none straddles two full reads. A fragment at
        // the end of the file is dropped: 100 bytes give one record.
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, in);
        for (std::size_t at = 0; at + RecordSize <= got && records.size() < MaxRecords; at += RecordSize)
            records.push_back(DecodeRecord(chunk + at));
        if (got < sizeof chunk)
            break;
    }
    const bool ok = std::ferror(in) == 0;
    std::fclose(in);
    return ok ? records : std::vector<ScoreRecord>{};
}

SaveReport SaveResult(const fs::path& file, std::string_view name1, std::uint8_t wins1, std::string_view name2,
                      std::uint8_t wins2, const LockPolicy& policy)
{
    LockFile lock(LockPathFor(file));
    if (SaveReport locked = lock.Acquire(policy); locked.Status != SaveStatus::Saved)
        return locked;

    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    // Only a definite not_found starts a new file. A status that could not be determined counts as
    // existing, so the open below decides and old records are not replaced by a fresh file.
    const bool existed = status.type() != fs::file_type::not_found;
    RecordsBytes bytes;
    if (existed) {
        // Opened for writing as well, so that a file we may not change is
        // refused before anything is done.
        errno = 0;
        std::FILE* in = std::fopen(file.string().c_str(), "r+b");
        if (!in)
            return {SaveStatus::CannotOpen, SystemReason(errno)};
        bytes.reserve(SizeHint(file) + RecordSize);
        const bool ok = ReadUpTo(in, bytes, SIZE_MAX);
        const int error = errno;
        std::fclose(in);
        if (!ok)
            return {SaveStatus::CannotRead, SystemReason(error)};
    }

    if (ApplyResult(bytes, name1, wins1, name2, wins2) == ApplyOutcome::Full)
        return {SaveStatus::Full, {}};

    const fs::path temp = TempPathFor(file);
    if (SaveReport written = WriteWhole(temp, bytes); written.Status != SaveStatus::Saved)
        return written;
    // The rename puts a new file in place, so the old one's permissions are copied first. A
    // failure here does not stop the save: rename sets ec anew.
    if (existed)
        fs::permissions(temp, status.permissions(), ec);
    fs::rename(temp, file, ec);
    if (ec) {
        // A separate code, so that ec still holds the rename's error for the report.
        std::error_code ignored;
        fs::remove(temp, ignored);
        return {SaveStatus::CannotWrite, ec.message()};
    }
    return {};
}

std::string NotSavedMessage(const SaveReport& report, std::string_view fileName)
{
    std::string text = "The result of this game was not saved: the records file \"";
    text += fileName;
    text += '"';
    switch (report.Status) {
    case SaveStatus::Saved:
        return {};
    case SaveStatus::Full:
        text += " already holds " + std::to_string(MaxRecords) + " records, as many as it can.";
        return text;
    case SaveStatus::Busy:
        text += " is being changed by another copy of Tessary.";
        return text;
    // These cases leave the sentence open for the reason, as in "could not be opened (Permission
    // denied)."
    case SaveStatus::CannotOpen:
        text += " could not be opened";
        break;
    case SaveStatus::CannotRead:
        text += " could not be read";
        break;
    case SaveStatus::CannotWrite:
        text += " could not be written";
        break;
    }
    if (!report.Reason.empty())
        text += " (" + report.Reason + ")";
    text += '.';
    return text;
}

}  // namespace tessary
