/*
 * Converts between the records file's bytes and ScoreRecord values and applies a game's result to
 * those bytes in memory. ApplyResult decodes records in file order until one holds the pair, then
 * writes that record back over its own 68 bytes; otherwise, if there is room, it appends what
 * NewRecord builds. Reserved fields pass through decoding and encoding unchanged. The pointers
 * given to DecodeRecord and EncodeRecord must have 68 bytes behind them, as neither checks.
 */
#include "records/scorerecord.h"

#include <algorithm>
#include <cstring>

#include "text/windows1252.h"

namespace tessary {

namespace {

constexpr std::size_t WinsOffset = 3 * NameSize;
constexpr std::size_t GamesOffset = WinsOffset + 3 * 2;
// 60 bytes of names, 6 of wins and 2 of games make 68; a field size changed alone stops the build
// here.
static_assert(GamesOffset + 2 == RecordSize);

std::int16_t ReadInt16(const unsigned char* at)
{
    // Built byte by byte so that the host's byte order does not matter: 2C 01 gives 300 and FF FF
    // gives -1.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(at[0] | (at[1] << 8)));
}

void WriteInt16(unsigned char* at, std::int16_t value)
{
    const auto u = static_cast<std::uint16_t>(value);
    at[0] = static_cast<unsigned char>(u & 0xFF);
    at[1] = static_cast<unsigned char>(u >> 8);
}

std::int16_t SaturatingAdd(std::int16_t count, int increment)
{
    // The sum is made in int, so 32700 + 255 = 32955 is cut to 32767 instead of wrapping.
    return static_cast<std::int16_t>(std::min<int>(count + increment, MaxCount));
}

}  // namespace

NameField MakeNameField(std::string_view bytes)
{
    NameField field;
    field.fill(' ');
    std::copy_n(bytes.begin(), std::min(bytes.size(), NameSize), field.begin());
    return field;
}

// The view points into field and must not outlive it. A field of spaces gives an empty name.
std::string_view StoredName(const NameField& field)
{
    std::size_t length = NameSize;
    while (length > 0 && field[length - 1] == ' ')
        --length;
    return {field.data(), length};
}

ScoreRecord NewRecord(std::string_view name1, std::uint8_t wins1, std::string_view name2, std::uint8_t wins2)
{
    ScoreRecord r;
    r.Names[0] = MakeNameField(ToWindows1252(name1).Bytes);
    r.Names[1] = MakeNameField(ToWindows1252(name2).Bytes);
    r.Names[2].fill('\0');
    r.Wins = {wins1, wins2, 0};
    r.Games = 1;
    return r;
}

ScoreRecord DecodeRecord(const unsigned char* bytes)
{
    ScoreRecord r;
    for (std::size_t i = 0; i < 3; ++i) {
        std::memcpy(r.Names[i].data(), bytes + i * NameSize, NameSize);
        r.Wins[i] = ReadInt16(bytes + WinsOffset + 2 * i);
    }
    r.Games = ReadInt16(bytes + GamesOffset);
    return r;
}

void EncodeRecord(const ScoreRecord& record, unsigned char* bytes)
{
    for (std::size_t i = 0; i < 3; ++i) {
        std::memcpy(bytes + i * NameSize, record.Names[i].data(), NameSize);
        WriteInt16(bytes + WinsOffset + 2 * i, record.Wins[i]);
    }
    WriteInt16(bytes + GamesOffset, record.Games);
}

std::size_t CompleteRecords(const RecordsBytes& file)
{
    return std::min(file.size() / RecordSize, MaxRecords);
}

std::vector<ScoreRecord> DecodeRecords(const RecordsBytes& file)
{
    const std::size_t count = CompleteRecords(file);
    std::vector<ScoreRecord> records;
    records.reserve(count);
    for (std::size_t n = 0; n < count; ++n)
        records.push_back(DecodeRecord(file.data() + n * RecordSize));
    return records;
}

bool NameMatches(const NameField& stored, const CodePageText& given)
{
    // Every byte decodes to its own character, so comparing bytes is
    // comparing the texts; a "?" that stands for a lost character is not
    // the name it replaced.
    return given.Exact && StoredName(stored) == given.Bytes;
}

ApplyOutcome ApplyResult(RecordsBytes& file, std::string_view name1, std::uint8_t wins1, std::string_view name2,
                         std::uint8_t wins2)
{
    const CodePageText given1 = ToWindows1252(name1);
    const CodePageText given2 = ToWindows1252(name2);
    const std::size_t count = CompleteRecords(file);
    for (std::size_t n = 0; n < count; ++n) {
        unsigned char* at = file.data() + n * RecordSize;
        ScoreRecord r = DecodeRecord(at);
        int add0 = 0;
        int add1 = 0;
        if (NameMatches(r.Names[0], given1) && NameMatches(r.Names[1], given2)) {
            add0 = wins1;
            add1 = wins2;
        } else if (NameMatches(r.Names[1], given1) && NameMatches(r.Names[0], given2)) {
            // Swapped order: for a stored Ann 3, Bob 1, a result of Bob 2, Ann 0 adds wins2 = 0 to
            // Ann and wins1 = 2 to Bob, giving 3 and 3.
            add0 = wins2;
            add1 = wins1;
        } else {
            continue;
        }
        r.Wins[0] = SaturatingAdd(r.Wins[0], add0);
        r.Wins[1] = SaturatingAdd(r.Wins[1], add1);
        r.Games = SaturatingAdd(r.Games, 1);
        EncodeRecord(r, at);
        return ApplyOutcome::Updated;
    }
    // Tested after the search, so a full file still takes results for pairs it already holds.
    if (count >= MaxRecords)
        return ApplyOutcome::Full;
    // A file of 150 bytes has count 2 and grows to 204; the 14 stray bytes are overwritten by the
    // new record.
    file.resize((count + 1) * RecordSize);
    EncodeRecord(NewRecord(name1, wins1, name2, wins2), file.data() + count * RecordSize);
    return ApplyOutcome::Appended;
}

}  // namespace tessary
