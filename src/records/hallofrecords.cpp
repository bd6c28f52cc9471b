/*
 * Formats score records for display and for the RECORD message. RecordMessage converts both given
 * names to Windows-1252 once, compares those bytes with each record's stored fields, and hands the
 * matches to RecordLine, which converts back to UTF-8.
 */
#include "records/hallofrecords.h"

#include "text/windows1252.h"

namespace tessary {

std::string RecordLine(const ScoreRecord& record)
{
    std::string line = FromWindows1252(StoredName(record.Names[0]));
    line += " (";
    line += std::to_string(record.Wins[0]);
    line += ") vs ";
    line += FromWindows1252(StoredName(record.Names[1]));
    line += " (";
    line += std::to_string(record.Wins[1]);
    line += ')';
    return line;
}

std::string RecordMessage(const std::vector<ScoreRecord>& records, std::string_view name0, std::string_view name1)
{
    const CodePageText given0 = ToWindows1252(name0);
    const CodePageText given1 = ToWindows1252(name1);
    std::string message = "RECORD:";
    for (const ScoreRecord& r : records) {
        const bool stored = NameMatches(r.Names[0], given0) && NameMatches(r.Names[1], given1);
        const bool swapped = NameMatches(r.Names[0], given1) && NameMatches(r.Names[1], given0);
        // One test for both orders adds a record once even when the two names are equal.
        if (stored || swapped)
            message += RecordLine(r);
    }
    return message;
}

}  // namespace tessary
