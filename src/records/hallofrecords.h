// The texts the Hall of Records shows and the RECORD message carries.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/scorerecord.h"

namespace tessary {

// "name (wins) vs name (wins)" in UTF-8, names without trailing spaces.
std::string RecordLine(const ScoreRecord& record);

// "RECORD:" followed by the line of every record that holds the pair in
// either order, in file order; each line keeps its stored order.
std::string RecordMessage(const std::vector<ScoreRecord>& records, std::string_view name0, std::string_view name1);

}  // namespace tessary
