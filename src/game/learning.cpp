/*
 * Keeps the player's learning progress as a JSON file, rates puzzle results, picks the next puzzle
 * and turns positions from games into practice. LoadLearnProgress accepts a file only if
 * ReadProgress finds every checked part valid, and otherwise moves it aside and starts from
 * defaults. RecordPuzzle updates the LearnProgress in memory, and NextPuzzle reads the same
 * ratings and results; neither writes the file, so SaveLearnProgress has to be called for a change
 * to last. PractisePosition passes a game's position to the learning window, which ShowLearnToPlay
 * creates on first use.
 */
#include "game/learning.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

#include "game/app.h"
#include "game/settings.h"
#include "ui/frmlearn.h"

namespace tessary {

namespace {
// Enough for every shipped puzzle and many saved positions; a bigger file
// is not ours.
constexpr qint64 MaxProgressBytes = 4 * 1024 * 1024;
// ReadProgress refuses the whole file, not just the surplus, when it lists more than this.
constexpr int MaxMistakes = 500;
// Free lines the exact judge settles at once on the game's boards.
constexpr int MaxPractiseFreeLines = 22;

QString LinesText(const std::vector<LineRef>& lines)
{
    QStringList parts;
    for (const LineRef& l : lines)
        parts << QString::fromStdString(LineText(l));
    return parts.join(QStringLiteral("; "));
}

// Reads what LinesText writes; trimming each part removes the space after the semicolon. Empty
// text gives an empty list, which is a valid empty board, while one unreadable part makes the
// whole result nullopt.
std::optional<std::vector<LineRef>> ParseLines(const QString& text)
{
    std::vector<LineRef> lines;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const std::optional<LineRef> line = ParseLineText(part.trimmed().toStdString());
        if (!line)
            return std::nullopt;
        lines.push_back(*line);
    }
    return lines;
}

// All or nothing: one bad entry returns nullopt, and the caller then treats the file as damaged. A
// missing "puzzles" or "mistakes" counts as empty, but "rating" and "streak" must be numbers. The
// limits of 100 and 3000 match the clamp in RatedAfter; change them together, or a saved rating
// could fail to load.
std::optional<LearnProgress> ReadProgress(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    if (o.value(QStringLiteral("format")).toInt() != 1)
        return std::nullopt;
    LearnProgress p;
    const QJsonValue rating = o.value(QStringLiteral("rating"));
    const QJsonValue streak = o.value(QStringLiteral("streak"));
    if (!rating.isDouble() || !streak.isDouble())
        return std::nullopt;
    p.Rating = static_cast<int>(rating.toDouble());
    p.Streak = static_cast<int>(streak.toDouble());
    if (p.Rating < 100 || p.Rating > 3000 || p.Streak < 0 || p.Streak > 100000)
        return std::nullopt;
    const QJsonObject puzzles = o.value(QStringLiteral("puzzles")).toObject();
    for (auto it = puzzles.begin(); it != puzzles.end(); ++it) {
        const QString result = it.value().toString();
        if (it.key().size() > 32 || (result != QLatin1String("solved") && result != QLatin1String("failed")))
            return std::nullopt;
        p.Puzzles[it.key()] = result == QLatin1String("solved");
    }
    const QJsonArray mistakes = o.value(QStringLiteral("mistakes")).toArray();
    if (mistakes.size() > MaxMistakes)
        return std::nullopt;
    for (const QJsonValue& v : mistakes) {
        const QJsonObject m = v.toObject();
        SavedMistake s;
        s.Size = m.value(QStringLiteral("size")).toInt();
        const std::optional<std::vector<LineRef>> lines = ParseLines(m.value(QStringLiteral("lines")).toString());
        if (!lines)
            return std::nullopt;
        s.Played = *lines;
        // An overlong label is cut to 200 characters instead of making the file invalid.
        s.From = m.value(QStringLiteral("from")).toString().left(200);
        s.Solved = m.value(QStringLiteral("solved")).toBool();
        // The position must fit its board and leave a line to draw.
        const std::optional<GameState> state = MistakeState(s);
        if (!state || DrawnLineCount(*state) >= LineCount(*state))
            return std::nullopt;
        p.Mistakes.push_back(std::move(s));
    }
    return p;
}
}  // namespace

QString LearnProgressFile()
{
    return QFileInfo(Settings().fileName()).absolutePath() + QStringLiteral("/learning.json");
}

LearnProgress LoadLearnProgress(const QString& path, QString& message)
{
    message.clear();
    QFile file(path);
    // No file yet is the normal first start, so the defaults come back with an empty message.
    if (!file.exists())
        return {};
    std::optional<LearnProgress> progress;
    if (file.open(QIODevice::ReadOnly) && file.size() <= MaxProgressBytes)
        progress = ReadProgress(file.read(MaxProgressBytes + 1));
    // Closed before the rename below, because Windows doesn't rename a file that is still open.
    file.close();
    if (progress)
        return *progress;
    const QString aside = path + QStringLiteral(".damaged");
    // QFile::rename doesn't overwrite, so an earlier set-aside file has to go first. Only the
    // latest damaged file is kept.
    QFile::remove(aside);
    const bool moved = QFile::rename(path, aside);
    message = moved ? QCoreApplication::translate("Learning", "Your learning progress could not be read. The file was set aside as "
                                                "\"%1\"; progress starts afresh.")
                          .arg(QDir::toNativeSeparators(aside))
                    : QCoreApplication::translate("Learning", "Your learning progress could not be read (\"%1\"); progress starts afresh.")
                          .arg(QDir::toNativeSeparators(path));
    return {};
}

bool SaveLearnProgress(const QString& path, const LearnProgress& p)
{
    QJsonObject puzzles;
    for (const auto& [id, solved] : p.Puzzles)
        puzzles.insert(id, solved ? QStringLiteral("solved") : QStringLiteral("failed"));
    QJsonArray mistakes;
    for (const SavedMistake& m : p.Mistakes)
        mistakes.append(QJsonObject{{QStringLiteral("size"), m.Size},
                                    {QStringLiteral("lines"), LinesText(m.Played)},
                                    {QStringLiteral("from"), m.From},
                                    {QStringLiteral("solved"), m.Solved}});
    const QJsonObject o{{QStringLiteral("format"), 1},      {QStringLiteral("rating"), p.Rating},
                        {QStringLiteral("streak"), p.Streak}, {QStringLiteral("puzzles"), puzzles},
                        {QStringLiteral("mistakes"), mistakes}};
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(o).toJson(QJsonDocument::Indented));
    // QSaveFile writes to a temporary file and replaces the real one only here. If a write failed,
    // commit returns false and the earlier progress stays as it was.
    return file.commit();
}

int RatedAfter(int rating, int puzzleRating, bool solved)
{
    // The Elo formula with a step of 32. Against an equal puzzle expected is 0.5, so the rating
    // moves 16 up or down. At 1200 against 1600 it is about 0.09: solving gives 29 points, failing
    // costs 3.
    const double expected = 1.0 / (1.0 + std::pow(10.0, (puzzleRating - rating) / 400.0));
    const int next = rating + static_cast<int>(std::lround(32.0 * ((solved ? 1.0 : 0.0) - expected)));
    return std::clamp(next, 100, 3000);
}

void RecordPuzzle(LearnProgress& progress, const Puzzle& puzzle, bool solved)
{
    const QString id = QString::fromStdString(puzzle.Id);
    if (progress.Puzzles.count(id) && progress.Puzzles[id])
        return;
    // Read before the assignment below, which inserts the id. Only the first attempt changes the
    // rating; solving a puzzle that failed before marks it solved and lengthens the streak, but
    // earns no points.
    const bool first = !progress.Puzzles.count(id);
    progress.Puzzles[id] = solved;
    progress.Streak = solved ? progress.Streak + 1 : 0;
    if (first)
        progress.Rating = RatedAfter(progress.Rating, puzzle.Rating, solved);
}

// Returns a pointer into `puzzles`, valid only while that vector is unchanged, or null when no
// unsolved puzzle of the theme is left.
const Puzzle* NextPuzzle(const std::vector<Puzzle>& puzzles, const LearnProgress& progress,
                         std::optional<Idea> theme)
{
    const Puzzle* best = nullptr;
    auto rank = [&progress](const Puzzle& p) {
        const auto it = progress.Puzzles.find(QString::fromStdString(p.Id));
        const bool failed = it != progress.Puzzles.end();
        // Pairs compare by their first part, so an untried puzzle goes before a failed one
        // whatever its rating. At 1200, an untried 1500 ranks (0, 300) and beats a failed 1210 at
        // (1, 10). On a tie the earlier puzzle stays.
        return std::make_pair(failed ? 1 : 0, std::abs(p.Rating - progress.Rating));
    };
    for (const Puzzle& p : puzzles) {
        const auto it = progress.Puzzles.find(QString::fromStdString(p.Id));
        if ((it != progress.Puzzles.end() && it->second) || (theme && p.Theme != *theme))
            continue;
        if (!best || rank(p) < rank(*best))
            best = &p;
    }
    return best;
}

// The size is checked before PuzzleState builds a board from it, as it may come straight from the
// progress file.
std::optional<GameState> MistakeState(const SavedMistake& mistake)
{
    if (mistake.Size < 3 || mistake.Size > MaxGridSize)
        return std::nullopt;
    return PuzzleState(mistake.Size, mistake.Played);
}

bool CanPractise(const GameRecord& game, std::size_t count)
{
    if (count > game.Lines.size())
        return false;
    const std::vector<LineRef> lines(game.Lines.begin(), game.Lines.begin() + static_cast<std::ptrdiff_t>(count));
    const std::optional<GameState> s = PuzzleState(game.GridSize, lines);
    // At least one line must be free, and at most 22. On a board of 60 lines that means from 38 to
    // 59 drawn.
    return s && DrawnLineCount(*s) < LineCount(*s) && LineCount(*s) - DrawnLineCount(*s) <= MaxPractiseFreeLines;
}

void ShowLearnToPlay(App& app)
{
    // Remembered before the window is made, so a message from loading the progress is shown once
    // and not at each later opening.
    const bool fresh = !app.Learn;
    if (fresh)
        app.Learn = std::make_unique<frmLearn>(app);
    app.Learn->show();
    app.Learn->raise();
    app.Learn->activateWindow();
    if (fresh && !app.Learn->LoadMessage().isEmpty())
        app.Sys.MessageBox(app.Learn.get(), app.Learn->LoadMessage(), QCoreApplication::translate("Learning", "Learn to Play"),
                           BoxIcon::Information);
}

void PractisePosition(App& app, const GameRecord& game, std::size_t count)
{
    if (!CanPractise(game, count))
        return;
    SavedMistake m;
    m.Size = game.GridSize;
    m.Played.assign(game.Lines.begin(), game.Lines.begin() + static_cast<std::ptrdiff_t>(count));
    // The three-argument arg() fills all places in one pass, so a player's name containing "%2" is
    // left alone. `count` lines are already drawn, so 12 gives "before move 13".
    m.From = QCoreApplication::translate("Learning", "%1 v %2, before move %3")
                 .arg(QString::fromStdString(game.Names[0]), QString::fromStdString(game.Names[1]),
                      QString::number(count + 1));
    // Has to come before AddMistake, since it creates app.Learn if the window doesn't exist yet.
    ShowLearnToPlay(app);
    app.Learn->AddMistake(m);
}

}  // namespace tessary
