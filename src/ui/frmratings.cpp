/*
 * Builds the ratings dialog: one list for the players, one for the computer's levels, and a label
 * naming the file the ratings are kept in. The constructor only lays out empty widgets, so Fill
 * must run before there is anything to read. Fill takes the players from the App and the levels
 * from Levels(), and clears both lists first, so it can be called again after ratings change.
 */
#include "ui/frmratings.h"

#include <cmath>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ai/ladder.h"
#include "game/app.h"
#include "game/language.h"
#include "game/ratings.h"

using namespace tessary;

namespace {
// The length is passed along because a string_view need not end in a null character.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QTreeWidget* List(QWidget* owner, const QString& name, const QStringList& headings)
{
    auto* list = new QTreeWidget(owner);
    list->setObjectName(name);
    // The object name also picks the name a screen reader speaks: whatever is not "RatingList" is
    // announced as the levels, so a third list would need its own case here.
    list->setAccessibleName(name == QLatin1String("RatingList") ? QCoreApplication::translate("frmRatings", "Players' ratings")
                                                                : QCoreApplication::translate("frmRatings", "The computer's levels"));
    list->setHeaderLabels(headings);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return list;
}
}  // namespace

frmRatings::frmRatings(App& app, QWidget* owner)
    : QDialog(owner)
    , app_(app)
{
    setObjectName(QStringLiteral("frmRatings"));
    setWindowTitle(tr("Ratings"));
    auto* layout = new QVBoxLayout(this);
    auto* players = new QLabel(tr("Each player's rating from their games against the computer. "
                                              "A name is provisional until it has played %1 games.")
                                   .arg(ProvisionalGames),
                               this);
    players->setWordWrap(true);
    layout->addWidget(players);
    RatingList = List(this, QStringLiteral("RatingList"),
                      {tr("Player"), tr("Rating"), QStringLiteral("\u00b1"),
                       tr("Games"), QString()});
    // With stretch 2 against 0, extra height goes to the players, while the levels keep the fixed
    // height that Fill gives them.
    layout->addWidget(RatingList, 2);
    auto* levels = new QLabel(tr("The computer's levels on the same scale:"), this);
    layout->addWidget(levels);
    LevelList = List(this, QStringLiteral("LevelList"),
                     {tr("Level"), tr("Plays as"), tr("Rating")});
    layout->addWidget(LevelList, 0);
    FileLabel = new QLabel(this);
    FileLabel->setObjectName(QStringLiteral("FileLabel"));
    FileLabel->setWordWrap(true);
    FileLabel->setTextFormat(Qt::PlainText);
    FileLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(FileLabel);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(440, 460);
}

void frmRatings::Fill()
{
    RatingList->clear();
    for (const PlayerRating& p : app_.Ratings.All()) {
        // Constructing the item with the list as parent appends it and hands over ownership;
        // clear() deletes it on the next Fill.
        auto* row = new QTreeWidgetItem(RatingList);
        row->setText(0, Text(p.Name));
        // Rounded to the nearest whole number, halves away from zero: 1499.5 shows as 1500.
        row->setText(1, QString::number(std::lround(p.Rating)));
        row->setText(2, QString::number(std::lround(p.Deviation)));
        row->setText(3, QString::number(p.Games));
        row->setText(4, p.Provisional() ? tr("provisional") : QString());
        for (int column : {1, 2, 3})
            row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    LevelList->clear();
    for (const LevelInfo& level : Levels()) {
        auto* row = new QTreeWidgetItem(LevelList);
        row->setText(0, CoreText("Ladder", level.Title));
        row->setText(1, Text(level.PlayerName));
        row->setText(2, QString::number(level.Rating));
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Every level in view at once.
    const int rows = LevelList->topLevelItemCount();
    // Header, rows, the frame above and below, and two spare pixels. A 24 pixel header, 5 rows of
    // 18 and a frame of 1 give 24 + 90 + 2 + 2 = 118. This has to follow the filling of the list,
    // since both the row count and the row height are read from it.
    LevelList->setFixedHeight(LevelList->header()->sizeHint().height() + rows * LevelList->sizeHintForRow(0)
                              + 2 * LevelList->frameWidth() + 2);
    FileLabel->setText(tr("Kept in %1").arg(QDir::toNativeSeparators(RatingsFilePath())));
}
