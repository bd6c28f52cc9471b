#include "game/records.h"

#include "game/app.h"

namespace tessary {

// The records file comes with its own change; until then results are not kept.
void RecordResult(App&, const QString&, int, const QString&, int) {}
void LoadHallOfRecords(App&) {}
QString BuildRecordMessage(App&) { return QStringLiteral("RECORD:"); }

}  // namespace tessary
