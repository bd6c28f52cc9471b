/*
 * Shows a game being watched. Each call of ShowGame turns the WatchedGame into a fresh position
 * for the board and rewrites the names and scores, keeping no reference to the game. The stop
 * button and closing the window both end in StopWatching.
 */
#include "ui/frmwatch.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/app.h"
#include "game/lobbytabs.h"
#include "net/lobby_text.h"
#include "ui/reviewboard.h"

using namespace tessary;

frmWatch::frmWatch(App& app)
    : QWidget(nullptr, Qt::Window)
    , app_(app)
{
    setWindowTitle(QStringLiteral("Watching"));
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(this);
    lblPlayers = new QLabel(this);
    // Names come from other players, so any markup in them is shown as typed.
    lblPlayers->setTextFormat(Qt::PlainText);
    layout->addWidget(lblPlayers);
    Board = new ReviewBoard(this);
    Board->SetLook(app_.Look);
    layout->addWidget(Board, 1);
    auto* bottom = new QHBoxLayout;
    lblStatus = new QLabel(this);
    lblStatus->setTextFormat(Qt::PlainText);
    lblStatus->setWordWrap(true);
    cmdStop = new QPushButton(QStringLiteral("&Stop Watching"), this);
    bottom->addWidget(lblStatus, 1);
    bottom->addWidget(cmdStop);
    layout->addLayout(bottom);
    connect(cmdStop, &QPushButton::clicked, this, [this] { StopWatching(app_); });
}

void frmWatch::ShowGame(const WatchedGame& game)
{
    ReviewPosition position;
    position.State = game.State();
    const int n = game.State().GridSize;
    // Boxes run from 1 to GridSize - 1 each way, but the stride is fixed by MaxGridSize: column 2,
    // row 1 is at index MaxGridSize - 1.
    for (int c = 1; c < n; ++c)
        for (int r = 1; r < n; ++r)
            position.Owners[static_cast<std::size_t>((c - 1) * (MaxGridSize - 1) + (r - 1))]
                = static_cast<std::int8_t>(game.Owner(c, r));
    // Before the first line there is no last one to read, so Newest keeps its default.
    if (!game.Lines().empty())
        position.Newest = game.Lines().back();
    const QString host = QString::fromStdString(game.Names()[0]);
    const QString joiner = QString::fromStdString(game.Names()[1]);
    Board->SetNames({host, joiner});
    Board->SetPosition(position);
    const std::array<int, 2> scores = game.Scores();
    lblPlayers->setText(QStringLiteral("%1 %2 - %3 %4").arg(host).arg(scores[0]).arg(scores[1]).arg(joiner));
}

void frmWatch::closeEvent(QCloseEvent* event)
{
    StopWatching(app_);
    event->accept();
}
