#include "game/records.h"

#include <algorithm>
#include <exception>

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QStringList>

#include "game/app.h"
#include "records/hallofrecords.h"
#include "records/recordsfile.h"
#include "ui/frmmain.h"

namespace tessary {

namespace {

std::filesystem::path RecordsPath(const App& app)
{
    return app.WorkDir / RecordsFileName;
}

std::uint8_t Increment(int wins)
{
    return static_cast<std::uint8_t>(std::clamp(wins, 0, 255));
}

// Rebuilds the list from the records and returns them.
std::vector<ScoreRecord> RefillGameList(App& app)
{
    std::vector<ScoreRecord> records;
    try {
        records = ReadRecords(RecordsPath(app));
    } catch (const std::exception&) {
        // Out of memory or the like: an empty list, as for a missing file.
    }
    if (app.MainWindow) {
        QStringList lines;
        lines.reserve(static_cast<qsizetype>(records.size()));
        for (const ScoreRecord& r : records)
            lines << QString::fromStdString(RecordLine(r));
        QListWidget* list = app.MainWindow->GameList;
        list->clear();
        list->addItems(lines);
    }
    return records;
}

QString PlayerCaption(const App& app, int player)
{
    return app.MainWindow ? app.MainWindow->PlayerNames[static_cast<std::size_t>(player)]->text() : QString();
}

}  // namespace

QString NotSavedText(const SaveReport& report, const QString& fileName)
{
    const char* context = "Records";
    const QString reason = QString::fromStdString(report.Reason);
    switch (report.Status) {
    case SaveStatus::Saved:
        return {};
    case SaveStatus::Full:
        return QCoreApplication::translate(context, "The result of this game was not saved: the records file \"%1\" "
                                                    "already holds %2 records, as many as it can.")
            .arg(fileName)
            .arg(MaxRecords);
    case SaveStatus::Busy:
        return QCoreApplication::translate(context, "The result of this game was not saved: the records file \"%1\" "
                                                    "is being changed by another copy of Tessary.")
            .arg(fileName);
    case SaveStatus::CannotOpen:
        return reason.isEmpty()
            ? QCoreApplication::translate(context, "The result of this game was not saved: the records file \"%1\" "
                                                   "could not be opened.")
                  .arg(fileName)
            : QCoreApplication::translate(context, "The result of this game was not saved: the records file \"%1\" "
                                                   "could not be opened (%2).")
                  .arg(fileName, reason);
    case SaveStatus::CannotRead:
        return reason.isEmpty()
            ? QCoreApplication::translate(context, "The result of this game was not saved: the records file \"%1\" "
                                                   "could not be read.")
                  .arg(fileName)
            : QCoreApplication::translate(context, "The result of this game was not saved: the records file \"%1\" "
                                                   "could not be read (%2).")
                  .arg(fileName, reason);
    case SaveStatus::CannotWrite:
        return reason.isEmpty()
            ? QCoreApplication::translate(context, "The result of this game was not saved: the records file \"%1\" "
                                                   "could not be written.")
                  .arg(fileName)
            : QCoreApplication::translate(context, "The result of this game was not saved: the records file \"%1\" "
                                                   "could not be written (%2).")
                  .arg(fileName, reason);
    }
    return {};
}

void RecordResult(App& app, const QString& name1, int wins1, const QString& name2, int wins2)
{
    SaveReport report;
    try {
        report = SaveResult(RecordsPath(app), name1.toStdString(), Increment(wins1), name2.toStdString(),
                            Increment(wins2));
    } catch (const std::exception& e) {
        report = {SaveStatus::CannotWrite, e.what()};
    }
    if (report.Status == SaveStatus::Saved)
        return;
    app.Sys.MessageBox(app.MainWindow.get(), NotSavedText(report, QString::fromLatin1(RecordsFileName)),
                       QStringLiteral("Tessary"), BoxIcon::Critical);
}

void LoadHallOfRecords(App& app)
{
    RefillGameList(app);
}

QString BuildRecordMessage(App& app)
{
    const std::vector<ScoreRecord> records = RefillGameList(app);
    return QString::fromStdString(
        RecordMessage(records, PlayerCaption(app, 0).toStdString(), PlayerCaption(app, 1).toStdString()));
}

}  // namespace tessary
