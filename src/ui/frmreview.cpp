/*
 * Steps through a recorded game and values it with two kinds of background job. LoadGame replays
 * the record, fills the move list, shows the last position and starts the plot job, which values
 * the positions one after another from the last back to the first. The slider, keys, buttons, list
 * and plot all lead to GoTo, which shows a position and starts a separate analysis of it. Each job
 * gets copies and a shared cancel flag, and its results return through a future watcher to the
 * window's thread, where the widgets are updated.
 */
#include "ui/frmreview.h"

#include "game/learning.h"

#include <chrono>

#include <QCoreApplication>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPromise>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QSplitter>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "ai/ladder.h"
#include "game/app.h"
#include "game/language.h"
#include "game/review.h"
#include "ui/artwork.h"
#include "ui/frmmain.h"
#include "ui/reviewplot.h"

using namespace tessary;

namespace {
// Each position of the plot gets this long; the analysis of the position
// on show gets the window's own budget.
constexpr double PlotMsPerPosition = 300;
// A move's list entry already says it was a mistake.
constexpr int MarkedMistake = Qt::UserRole + 1;

// Milliseconds on a clock that never jumps when the system time is changed. Deadlines and the
// budgets' NowMs must both use it, as its starting point means nothing to other clocks.
double SteadyMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Players count from 0 here and from 1 on screen, so an unnamed player 0 becomes "Player 1". The
// mask keeps the index within the two names.
QString PlayerLabel(const GameRecord& game, int player)
{
    const std::string& name = game.Names[static_cast<std::size_t>(player & 1)];
    return name.empty() ? QCoreApplication::translate("frmReview", "Player %1").arg(player + 1) : QString::fromStdString(name);
}
}  // namespace

frmReview::frmReview(App& app)
    : QWidget(nullptr, Qt::Window)
    , app_(app)
{
    setObjectName(QStringLiteral("frmReview"));
    setWindowIcon(ApplicationIcon());
    // Closing the main window still ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    BuildControls();
    connect(&analysis_, &QFutureWatcherBase::finished, this, &frmReview::AnalysisArrived);
    connect(&plot_, &QFutureWatcherBase::resultReadyAt, this, &frmReview::PlotValueArrived);
    // Whether play on is possible depends on the App as well as on the move, so the button is
    // refreshed whenever the main window's abort action is switched on or off.
    if (app_.MainWindow)
        connect(app_.MainWindow->mnuGameAbort, &QAction::enabledChanged, this, &frmReview::UpdatePlayOn);
    resize(760, 520);
}

// Both flags are raised before either wait, so the two jobs wind down together instead of using up
// their time budgets. The waits ensure that no worker outlives the window.
frmReview::~frmReview()
{
    CancelAnalysis();
    CancelPlot();
    analysis_.waitForFinished();
    plot_.waitForFinished();
}

void frmReview::SetLook(const BoardLook& look)
{
    Board->SetLook(look);
}

void frmReview::BuildControls()
{
    Board = new ReviewBoard(this);
    Board->SetLook(app_.Look);
    Slider = new QSlider(Qt::Horizontal, this);
    Slider->setObjectName(QStringLiteral("ReviewSlider"));
    Slider->setAccessibleName(tr("Move"));
    // The window's keys step; the slider is for the mouse.
    Slider->setFocusPolicy(Qt::NoFocus);
    connect(Slider, &QSlider::valueChanged, this, &frmReview::GoTo);

    auto* buttons = new QHBoxLayout;
    const struct {
        const char* text;
        const char* tip;
        Qt::Key key;
    } steps[] = {{"|<", QT_TR_NOOP("First position (Home)"), Qt::Key_Home},
                 {"<", QT_TR_NOOP("Previous move (Left)"), Qt::Key_Left},
                 {">", QT_TR_NOOP("Next move (Right)"), Qt::Key_Right},
                 {">|", QT_TR_NOOP("Last move (End)"), Qt::Key_End}};
    for (const auto& step : steps) {
        auto* button = new QPushButton(QString::fromLatin1(step.text), this);
        button->setToolTip(tr(step.tip));
        button->setAccessibleName(tr(step.tip));
        button->setFocusPolicy(Qt::NoFocus);
        button->setMaximumWidth(44);
        buttons->addWidget(button);
        const Qt::Key key = step.key;
        // One action serves both the button and the shortcut of a step. It reads move_ when
        // triggered, and GoTo clamps the result, so stepping past either end does nothing.
        const auto go = [this, key] {
            switch (key) {
            case Qt::Key_Home:
                GoTo(0);
                break;
            case Qt::Key_Left:
                GoTo(move_ - 1);
                break;
            case Qt::Key_Right:
                GoTo(move_ + 1);
                break;
            default:
                GoTo(MoveCount());
                break;
            }
        };
        connect(button, &QPushButton::clicked, this, go);
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, go);
    }
    StatusLabel = new QLabel(this);
    StatusLabel->setObjectName(QStringLiteral("ReviewStatus"));
    StatusLabel->setTextFormat(Qt::PlainText);
    StatusLabel->setWordWrap(true);
    buttons->addWidget(StatusLabel, 1);

    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(Board, 1);
    leftLayout->addWidget(Slider);
    leftLayout->addLayout(buttons);

    MoveList = new QListWidget(this);
    MoveList->setObjectName(QStringLiteral("ReviewMoves"));
    MoveList->setAccessibleName(tr("Moves"));
    MoveList->setFocusPolicy(Qt::NoFocus);
    // Row numbers equal move numbers because row 0 is the start position. A row of -1 means that
    // nothing is selected and must not be taken for a move.
    connect(MoveList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            GoTo(row);
    });
    Plot = new ReviewPlot(this);
    connect(Plot, &ReviewPlot::MoveClicked, this, &frmReview::GoTo);
    auto* plotCaption = new QLabel(tr("Player 1's final margin with best play from each move "
                                                  "(filled: exact; hollow: estimate; ringed: a mistake, dashed where estimated)"),
                                   this);
    plotCaption->setWordWrap(true);

    PlayOnMode = new QComboBox(this);
    PlayOnMode->setObjectName(QStringLiteral("PlayOnMode"));
    PlayOnMode->setAccessibleName(tr("Play on"));
    PlayOnMode->addItem(tr("Two players sharing the mouse"));
    PlayOnMode->addItem(tr("Against the computer"));
    PlayOnButton = new QPushButton(tr("&Play On From Here"), this);
    PlayOnButton->setObjectName(QStringLiteral("PlayOnButton"));
    connect(PlayOnButton, &QPushButton::clicked, this, &frmReview::PlayOnFromHere);
    PractiseButton = new QPushButton(tr("P&ractise This Position"), this);
    PractiseButton->setObjectName(QStringLiteral("PractiseButton"));
    PractiseButton->setEnabled(false);
    connect(PractiseButton, &QPushButton::clicked, this, &frmReview::PractiseThisPosition);
    auto* playOn = new QHBoxLayout;
    playOn->addWidget(PlayOnMode, 1);
    playOn->addWidget(PlayOnButton);
    auto* practise = new QHBoxLayout;
    practise->addStretch(1);
    practise->addWidget(PractiseButton);

    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(MoveList, 2);
    rightLayout->addWidget(plotCaption);
    rightLayout->addWidget(Plot, 1);
    rightLayout->addLayout(playOn);
    rightLayout->addLayout(practise);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
}

// The old jobs are cancelled before game_ is replaced, and the per-move tables are rebuilt before
// GoTo and StartPlot, which depend on them.
void frmReview::LoadGame(const GameRecord& game)
{
    CancelAnalysis();
    CancelPlot();
    game_ = game;
    // The two-argument form of arg() fills both places in one pass, so a name that contains "%2"
    // is left as it is.
    setWindowTitle(tr("Review: %1 vs %2").arg(PlayerLabel(game_, 0), PlayerLabel(game_, 1)));
    Board->SetNames({PlayerLabel(game_, 0), PlayerLabel(game_, 1)});

    // Who drew each line and what it took, by replaying the game.
    movers_.assign(game_.Lines.size() + 1, 0);
    taken_.assign(game_.Lines.size() + 1, 0);
    GameState s = ReplayBoard(game_.GridSize);
    for (std::size_t k = 1; k <= game_.Lines.size(); ++k) {
        // Read before the line is played, because PlayLine may pass the turn to the other player.
        movers_[k] = s.CurrentPlayer;
        taken_[k] = PlayLine(s, game_.Lines[k - 1]);
    }
    values_.assign(game_.Lines.size() + 1, std::nullopt);
    points_.assign(game_.Lines.size() + 1, std::nullopt);

    const QSignalBlocker blockList(MoveList);
    MoveList->clear();
    MoveList->addItem(game_.Given > 0 ? tr("Start (%n lines given)", nullptr, game_.Given) : tr("Start"));
    for (std::size_t k = 1; k <= game_.Lines.size(); ++k) {
        // "12. Ann: h 3 2, takes 2 boxes"; the line's text is the game file's.
        const QString mover = PlayerLabel(game_, movers_[k]);
        const QString line = QString::fromStdString(LineText(game_.Lines[k - 1]));
        QString text = taken_[k] > 0 ? tr("%1. %2: %3, takes %n box(es)", nullptr, taken_[k]).arg(QString::number(k), mover, line)
                                     : tr("%1. %2: %3").arg(QString::number(k), mover, line);
        if (static_cast<int>(k) <= game_.Given)
            text = tr("%1 (given)", "a move given at the start").arg(text);
        MoveList->addItem(text);
    }
    {
        // Changing the range can move the slider's value, which would call GoTo halfway through
        // loading.
        const QSignalBlocker blockSlider(Slider);
        Slider->setRange(0, MoveCount());
    }
    Plot->SetPoints(points_, movers_);
    // No valid move equals -1, so the GoTo below cannot return early. Without this, a game with no
    // lines opened while move_ is 0 would never be drawn.
    move_ = -1;
    GoTo(MoveCount());
    StartPlot();
}

// Rebuilds the position by replaying the first `move` lines from an empty board, so the cost grows
// with the move number. The caller must keep `move` within 0 and MoveCount(), as the lines are
// indexed unchecked.
ReviewPosition frmReview::PositionAt(int move) const
{
    ReviewPosition p;
    p.Owners.fill(-1);
    p.State = ReplayBoard(game_.GridSize);
    for (int k = 1; k <= move; ++k) {
        GameState& s = p.State;
        const int mover = s.CurrentPlayer;
        PlayLine(s, game_.Lines[static_cast<std::size_t>(k - 1)]);
        for (int c = 1; c < s.GridSize; ++c)
            for (int r = 1; r < s.GridSize; ++r) {
                // Boxes are stored column by column with a stride of MaxGridSize - 1, whatever the
                // size of this game's board: column 2, row 3 is at (MaxGridSize - 1) + 2. A box
                // that became owned with this line and has no owner yet goes to the line's mover;
                // later lines leave it alone.
                auto& owner = p.Owners[static_cast<std::size_t>((c - 1) * (MaxGridSize - 1) + (r - 1))];
                if (s.BoxOwned(c, r) && owner < 0)
                    owner = static_cast<std::int8_t>(mover);
            }
    }
    if (move > 0)
        p.Newest = game_.Lines[static_cast<std::size_t>(move - 1)];
    return p;
}

// The single way to change the move on show. Out-of-range requests are clamped, and asking for the
// current move returns at once, so a running analysis is not restarted for nothing.
void frmReview::GoTo(int move)
{
    move = std::clamp(move, 0, MoveCount());
    if (move == move_)
        return;
    move_ = move;
    {
        // Slider and list would otherwise report their new values back into GoTo.
        const QSignalBlocker blockSlider(Slider);
        const QSignalBlocker blockList(MoveList);
        Slider->setValue(move_);
        MoveList->setCurrentRow(move_);
    }
    MoveList->scrollToItem(MoveList->currentItem());
    Plot->SetCurrent(move_);
    ShowPosition();
}

void frmReview::ShowPosition()
{
    Board->SetPosition(PositionAt(move_));
    StartAnalysis();
    UpdatePlayOn();
}

// Only asks the job to stop and does not wait. Dropping cancel_ is fine while the worker runs,
// because the worker holds its own reference to the flag.
void frmReview::CancelAnalysis()
{
    if (cancel_)
        cancel_->store(true);
    cancel_.reset();
    thinking_ = false;
}

void frmReview::StartAnalysis()
{
    CancelAnalysis();
    // The previous position's values are removed first, so they are never drawn over the new board
    // while the analysis runs.
    shown_.reset();
    Board->SetAnalysis(std::nullopt);
    const ReviewPosition position = PositionAt(move_);
    // With no line left to draw there is nothing to value; thinking_ stays false and only the
    // status changes.
    if (position.State.LinesLeft <= 0) {
        UpdateStatus();
        return;
    }
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    cancel_ = cancel;
    thinking_ = true;
    const GameState state = position.State;
    const double budgetMs = analysisMs_;
    // Copies only: the worker sees no widget and no App.
    analysis_.setFuture(QtConcurrent::run([state, cancel, budgetMs] {
        AnalysisBudget budget;
        budget.NowMs = SteadyMs;
        budget.DeadlineMs = SteadyMs() + budgetMs;
        budget.Cancel = cancel.get();
        return AnalysePosition(state, budget);
    }));
    UpdateStatus();
}

void frmReview::AnalysisArrived()
{
    // setFuture() drops the watch on a cancelled job, so what arrives here
    // belongs to the position on show.
    if (!thinking_ || !cancel_ || cancel_->load())
        return;
    thinking_ = false;
    // The result may be empty, in which case the board shows no values and the status line leaves
    // out whose move it is.
    shown_ = analysis_.future().result();
    Board->SetAnalysis(shown_);
    UpdateStatus();
}

void frmReview::CancelPlot()
{
    if (plotCancel_)
        plotCancel_->store(true);
    plotCancel_.reset();
}

void frmReview::StartPlot()
{
    CancelPlot();
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    plotCancel_ = cancel;
    const GameRecord game = game_;
    // From the end backwards: the last positions are solved at once, so the
    // plot fills in from the right while the opening is still thought over.
    plot_.setFuture(QtConcurrent::run([game, cancel](QPromise<PlotValue>& promise) {
        // The test comes before the decrement, so the unsigned counter ends cleanly at 0. Three
        // lines give positions 3, 2, 1, 0.
        for (std::size_t k = game.Lines.size() + 1; k-- > 0;) {
            if (cancel->load() || promise.isCanceled())
                return;
            AnalysisBudget budget;
            budget.NowMs = SteadyMs;
            budget.DeadlineMs = SteadyMs() + PlotMsPerPosition;
            budget.Cancel = cancel.get();
            // An empty value ends the whole run, leaving the earlier positions unvalued and
            // PlotComplete() false.
            const std::optional<PositionValue> v = ValuePosition(PositionAfter(game, k), budget);
            if (!v)
                return;
            promise.addResult(PlotValue{static_cast<int>(k), *v});
        }
    }));
}

// `index` is the order of arrival, not the move: in a game of three lines, result 0 belongs to
// position 3. The move travels in value.Index. All points are worked out again on each arrival,
// since one new value can also complete the loss of the move after it.
void frmReview::PlotValueArrived(int index)
{
    const PlotValue value = plot_.resultAt(index);
    if (value.Index < 0 || value.Index >= static_cast<int>(values_.size()))
        return;
    values_[static_cast<std::size_t>(value.Index)] = value.Value;
    // Points from the values known so far; a move's loss needs the value
    // before it as well.
    std::vector<PositionValue> all;
    // Unknown positions get a default value just to keep the indices aligned; the points made from
    // them are discarded below.
    for (const auto& v : values_)
        all.push_back(v.value_or(PositionValue{}));
    const std::vector<GamePoint> points = GamePoints(game_.GridSize, game_.Lines, all);
    for (std::size_t k = 0; k < points_.size() && k < points.size(); ++k) {
        if (!values_[k]) {
            points_[k].reset();
            continue;
        }
        GamePoint pt = points[k];
        // If position 10 is valued before position 9, point 10 appears with no loss and no
        // mistake. Its true loss is filled in once value 9 arrives.
        if (k == 0 || !values_[k - 1]) {
            pt.Loss = 0;
            pt.Mistake = false;
        }
        points_[k] = pt;
        // The text is extended, not rebuilt, so the MarkedMistake flag keeps later arrivals from
        // adding the remark again. Reading values_[k - 1] is valid here: a point still counted as
        // a mistake has a known value before it.
        if (QListWidgetItem* item = MoveList->item(static_cast<int>(k));
            item && pt.Mistake && !item->data(MarkedMistake).toBool()) {
            // "−2", or "≈−2" where either value is an estimate.
            const QString loss = (pt.Exact && values_[k - 1]->Exact ? QString() : QStringLiteral("\u2248"))
                + QStringLiteral("\u2212%1").arg(pt.Loss);
            item->setText(tr("%1  \u2014 mistake, %2", "a move, and what it lost").arg(item->text(), loss));
            item->setData(MarkedMistake, true);
        }
    }
    Plot->SetPoints(points_, movers_);
    UpdatePlayOn();
}

// False while any position lacks a value, including after a plot run that was cancelled.
bool frmReview::PlotComplete() const
{
    for (const auto& v : values_)
        if (!v)
            return false;
    return true;
}

void frmReview::UpdateStatus()
{
    const GameState s = PositionAt(move_).State;
    // Facts side by side, each whole: "Move 3 of 60 · Ann 1, Bob 0 · Ann to move · exact values".
    QStringList facts{tr("Move %1 of %2").arg(move_).arg(MoveCount()),
                      QStringLiteral("%1 %2, %3 %4")
                          .arg(PlayerLabel(game_, 0), QString::number(s.Scores[0]), PlayerLabel(game_, 1),
                               QString::number(s.Scores[1]))};
    if (s.LinesLeft <= 0) {
        if (MoveCount() == LineCount(s))
            facts << tr("the game is over");
    } else if (thinking_) {
        facts << tr("%1 to move").arg(PlayerLabel(game_, s.CurrentPlayer)) << tr("thinking\u2026");
    } else if (shown_) {
        facts << tr("%1 to move").arg(PlayerLabel(game_, s.CurrentPlayer))
              << (shown_->Exact ? tr("exact values") : tr("estimates (\u2248)"));
    }
    StatusLabel->setText(facts.join(QStringLiteral(" \u00b7 ")));
}

// Depends on the move, the points and the App's state, so it is called after each step, after each
// plot value and when the main window's abort action changes.
void frmReview::UpdatePlayOn()
{
    const GameState s = ReplayBoard(game_.GridSize);
    const bool playable = GridSizeChoice(game_.GridSize) >= 0 && move_ < LineCount(s);
    PlayOnButton->setEnabled(playable && CanPlayOn(app_));
    // The move on show was a mistake, and the position before it is small
    // enough for the exact judge.
    const std::size_t k = static_cast<std::size_t>(std::max(move_, 0));
    const bool mistake = move_ >= 1 && k < points_.size() && points_[k] && points_[k]->Mistake;
    // Practice starts from the position before the mistake: for a mistake at move 12, that is the
    // position after 11 lines.
    PractiseButton->setEnabled(mistake && CanPractise(game_, static_cast<std::size_t>(move_ - 1)));
    PractiseButton->setToolTip(mistake && !PractiseButton->isEnabled()
                                   ? tr("Too early in the game to judge exactly at once")
                                   : QString());
    const std::string_view level = InfoOf(app_.Level).Title;
    PlayOnMode->setItemText(1, app_.MatchStrength
                                   ? tr("Against the computer (Match My Strength)")
                                   : tr("Against the computer (%1)").arg(CoreText("Ladder", level)));
}

void frmReview::PlayOnFromHere()
{
    // The type needs its namespace here because the combo box member of the same name hides it.
    // Index 1 is the computer entry, matching the order in which BuildControls adds the items.
    const tessary::PlayOnMode mode =
        PlayOnMode->currentIndex() == 1 ? tessary::PlayOnMode::VsComputer : tessary::PlayOnMode::SharedMouse;
    if (app_.MainWindow)
        app_.MainWindow->raise();
    PlayOnFrom(app_, game_, static_cast<std::size_t>(move_), mode);
}

void frmReview::PractiseThisPosition()
{
    if (move_ >= 1)
        PractisePosition(app_, game_, static_cast<std::size_t>(move_ - 1));
}

// Stops the background work when the window closes. Values already found stay in place, and only
// LoadGame starts the plot again.
void frmReview::closeEvent(QCloseEvent* event)
{
    CancelAnalysis();
    CancelPlot();
    QWidget::closeEvent(event);
}
