#include "game/ratings.h"

#include <cmath>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLockFile>
#include <QSaveFile>

#include "ai/ladder.h"
#include "game/app.h"
#include "game/moves.h"
#include "game/online.h"
#include "game/settings.h"
#include "ui/frmmain.h"

namespace tessary {

namespace {
const QString Title = QStringLiteral("Ratings");

enum class ReadResult { Read, Missing, Damaged };

ReadResult ReadRatings(const QString& path, PlayerRatings& into)
{
    QFile file(path);
    if (!file.exists())
        return ReadResult::Missing;
    if (!file.open(QIODevice::ReadOnly) || file.size() > static_cast<qint64>(MaxRatingsFileBytes))
        return ReadResult::Damaged;
    const QByteArray bytes = file.read(static_cast<qint64>(MaxRatingsFileBytes) + 1);
    if (file.error() != QFileDevice::NoError)
        return ReadResult::Damaged;
    std::optional<PlayerRatings> parsed = PlayerRatings::Parse(std::string_view(bytes.constData(), bytes.size()));
    if (!parsed)
        return ReadResult::Damaged;
    into = std::move(*parsed);
    return ReadResult::Read;
}

// Renames a damaged file out of the way and says so (in `notices` when
// given, else at once); the ratings start afresh. When it cannot even be
// renamed, it is left alone and not written over.
void SetAside(App& app, const QString& path, std::vector<RatingNotice>* notices)
{
    app.Ratings = PlayerRatings();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(aside) && n < 100; ++n)
        aside = path + QStringLiteral(".damaged-") + stamp + QStringLiteral("-%1").arg(n);
    RatingNotice notice;
    if (QFile::rename(path, aside)) {
        app.RatingsWritable = true;
        notice = {QStringLiteral("The ratings file %1 could not be read, so it was set aside as %2. "
                                 "Ratings start afresh; the Hall of Records is not affected.")
                      .arg(QDir::toNativeSeparators(path), QFileInfo(aside).fileName()),
                  BoxIcon::Information};
    } else {
        app.RatingsWritable = false;
        notice = {QStringLiteral("The ratings file %1 could not be read or set aside. Ratings are not "
                                 "kept until it is moved away; the Hall of Records is not affected.")
                      .arg(QDir::toNativeSeparators(path)),
                  BoxIcon::Critical};
    }
    if (notices)
        notices->push_back(notice);
    else
        TellRatingNotices(app, {notice});
}

// Reads the file again (another copy of the game may have written it).
void Refresh(App& app, std::vector<RatingNotice>* notices)
{
    const QString path = RatingsFilePath();
    PlayerRatings read;
    switch (ReadRatings(path, read)) {
    case ReadResult::Read:
        app.Ratings = std::move(read);
        app.RatingsWritable = true;
        break;
    case ReadResult::Missing:
        // Nothing kept yet (or it was set aside): what this run has rated
        // stays.
        app.RatingsWritable = true;
        break;
    case ReadResult::Damaged:
        SetAside(app, path, notices);
        break;
    }
}

bool Save(const PlayerRatings& ratings, const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const std::string text = ratings.Serialise();
    file.write(text.data(), static_cast<qint64>(text.size()));
    return file.commit();
}

void Show(App& app, const QString& text, const QString& tip)
{
    QLabel* label = app.MainWindow->lblRating;
    label->setText(text);
    label->setToolTip(tip);
    label->show();
}

QString Tip(const QString& name)
{
    return QStringLiteral("%1's rating against the computer's levels (Standard is 1000); "
                          "Game > Computer > Ratings lists every player's")
        .arg(name);
}
}  // namespace

QString RatingsFilePath()
{
    return QFileInfo(Settings().fileName()).absolutePath() + QStringLiteral("/ratings.txt");
}

void LoadPlayerRatings(App& app)
{
    app.Ratings = PlayerRatings();
    Refresh(app, nullptr);
}

QString RatingText(const PlayerRating& rating, double change, bool showChange)
{
    QString text = QStringLiteral("Rating %1").arg(std::lround(rating.Rating));
    const long shift = std::lround(change);
    if (showChange)
        text += shift >= 0 ? QStringLiteral(" (+%1)").arg(shift) : QStringLiteral(" (%1)").arg(shift);
    if (rating.Provisional())
        text += QStringLiteral(", provisional");
    return text;
}

QString RatedName(const PlayerRatings& ratings, const QString& typed)
{
    if (ratings.Find(typed.toStdString()))
        return typed;
    const PlayerRating* best = nullptr;
    for (const PlayerRating& rating : ratings.All())
        if (QString::fromStdString(rating.Name).compare(typed, Qt::CaseInsensitive) == 0
            && (!best || rating.Games > best->Games))
            best = &rating;
    return best ? QString::fromStdString(best->Name) : typed;
}

QString AccountRatedName(App& app, const QString& bareAddress)
{
    const QString account = bareAddress.toLower();
    QSettings stored = Settings();
    QVariantMap links = stored.value(QStringLiteral("Online/RatedAs")).toMap();
    const QString linked = links.value(account).toString();
    if (!linked.isEmpty() && app.Ratings.Find(linked.toStdString()))
        return linked;
    const QString name = RatedName(app.Ratings, OnlinePlayerName(account));
    if (!app.Ratings.Find(name.toStdString()))
        return {};
    links.insert(account, name);
    stored.setValue(QStringLiteral("Online/RatedAs"), links);
    return name;
}

void ShowRatingForGame(App& app)
{
    const QString name = RatedName(app.Ratings, PlayerName(app, 0));
    const PlayerRating* rated = app.Ratings.Find(name.toStdString());
    PlayerRating shown;
    if (rated)
        shown = *rated;
    Show(app, RatingText(shown, 0, false), Tip(name));
}

void HideRating(App& app)
{
    app.MainWindow->lblRating->hide();
}

std::vector<RatingNotice> RateFinishedGame(App& app)
{
    const GameState& s = app.State;
    std::vector<RatingNotice> notices;
    // A game played on from a given position measures that position, not
    // the player.
    if (s.PlayMode != VsComputer || !app.Log.Started || app.Log.Given > 0)
        return notices;
    const QString path = RatingsFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QLockFile lock(path + QStringLiteral(".lock"));
    const bool locked = lock.tryLock(2000);
    Refresh(app, &notices);

    const QString name = RatedName(app.Ratings, PlayerName(app, 0));
    const std::string key = name.toStdString();
    const PlayerRating* old = app.Ratings.Find(key);
    const double before = old ? old->Rating : InitialRating;
    const double score = s.Scores[0] > s.Scores[1] ? 1.0 : s.Scores[0] < s.Scores[1] ? 0.0 : 0.5;
    const PlayerRating after = app.Ratings.Record(key, InfoOf(app.GameLevel).Rating, score);
    Show(app, RatingText(after, after.Rating - before, true), Tip(name));
    app.MainWindow->RatingsChanged();
    // Signed in, the lobby shows the new rating at once.
    AnnounceOwnRating(app);

    if (app.RatingsWritable && (!locked || !Save(app.Ratings, path)))
        notices.push_back(
            {QStringLiteral("Your rating could not be saved in %1.").arg(QDir::toNativeSeparators(path)),
             BoxIcon::Critical});
    return notices;
}

void TellRatingNotices(App& app, const std::vector<RatingNotice>& notices)
{
    for (const RatingNotice& notice : notices)
        app.Sys.MessageBox(app.MainWindow.get(), notice.Text, Title, notice.Icon);
}

}  // namespace tessary
