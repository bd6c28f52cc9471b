// The records file: a flat run of 68-byte records, no header.
//
//   offset  size  field
//        0    20  Names[0]  first player of the pair, as first stored
//       20    20  Names[1]  second player
//       40    20  Names[2]  reserved: zero bytes when new, never changed
//       60     2  Wins[0]   16-bit signed, little-endian
//       62     2  Wins[1]
//       64     2  Wins[2]   reserved: 0 when new, never changed
//       66     2  Games
//
// Names are Windows-1252 bytes, space-filled or cut to 20 bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/windows1252.h"

namespace tessary {

inline constexpr std::size_t RecordSize = 68;
inline constexpr std::size_t NameSize = 20;
// Record numbers and counts are 16-bit signed.
inline constexpr std::size_t MaxRecords = 32767;
inline constexpr std::int16_t MaxCount = 32767;

using NameField = std::array<char, NameSize>;
using RecordsBytes = std::vector<unsigned char>;

struct ScoreRecord {
    std::array<NameField, 3> Names{};
    std::array<std::int16_t, 3> Wins{};
    std::int16_t Games = 0;
};

// Code-page bytes space-filled or cut to 20.
NameField MakeNameField(std::string_view bytes);
// A stored name without its trailing spaces (and nothing else removed).
std::string_view StoredName(const NameField& field);

// A new record of a pair's first game: UTF-8 names, reserved fields zero.
ScoreRecord NewRecord(std::string_view name1, std::uint8_t wins1, std::string_view name2, std::uint8_t wins2);

ScoreRecord DecodeRecord(const unsigned char* bytes);
void EncodeRecord(const ScoreRecord& record, unsigned char* bytes);

// The complete records of a file's bytes, at most MaxRecords; a trailing
// fragment shorter than a record is not one.
std::size_t CompleteRecords(const RecordsBytes& file);
std::vector<ScoreRecord> DecodeRecords(const RecordsBytes& file);

// A stored name equals a given UTF-8 name: exact and case-sensitive, with
// trailing spaces removed from the stored name only. A given name with a
// character the code page lacks equals no stored name.
bool NameMatches(const NameField& stored, const CodePageText& given);

enum class ApplyOutcome { Updated, Appended, Full };

// Adds one game's result to the file's bytes. The first record that holds
// the pair, stored order tested before swapped order, gets the increments
// in its own order and one more game; counts stop at 32767 rather than wrap.
// With no such record, a new one replaces any trailing fragment, unless the
// file already holds MaxRecords records: then nothing changes (Full).
// Bytes beyond the changed counts are left exactly as they were.
ApplyOutcome ApplyResult(RecordsBytes& file, std::string_view name1, std::uint8_t wins1, std::string_view name2,
                         std::uint8_t wins2);

}  // namespace tessary
