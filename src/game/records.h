// The records file and the Hall of Records list, as the game uses them.
#pragma once

#include <QString>

#include "records/recordsfile.h"

namespace tessary {
struct App;

// Why a result was not saved, in the player's language; empty when it was.
QString NotSavedText(const SaveReport& report, const QString& fileName);

// Adds one finished game's result to "scores.rec". Never throws; a result
// that cannot be saved is reported to the user.
void RecordResult(App& app, const QString& name1, int wins1, const QString& name2, int wins2);
// Refills the Hall of Records list from "scores.rec".
void LoadHallOfRecords(App& app);
// Refills the list and returns "RECORD:" + the current pair's record lines.
QString BuildRecordMessage(App& app);
}  // namespace tessary
