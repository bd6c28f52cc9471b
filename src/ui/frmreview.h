// The review window: a game's board at any move (slider, move list, Home /
// Left / Right / End), every free line's value for the player to move, the
// plot of the whole game with its mistakes, and play on from the position
// on show. Non-modal, one at a time. The analysis runs on worker threads on
// copies of pure data; stepping elsewhere cancels it.
#pragma once

#include "ui/boardlook.h"

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include <QFutureWatcher>
#include <QWidget>

#include "ai/analysis.h"
#include "records/gamefile.h"
#include "ui/reviewboard.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSlider;

namespace tessary {
struct App;
class ReviewPlot;
}  // namespace tessary

class frmReview : public QWidget {
    Q_OBJECT
public:
    explicit frmReview(tessary::App& app);
    ~frmReview() override;

    // Shows `game` from its last move and starts analysing it.
    void LoadGame(const tessary::GameRecord& game);
    const tessary::GameRecord& Game() const { return game_; }

    // The position on show: lines drawn so far (0 = the start).
    int Move() const { return move_; }
    int MoveCount() const { return static_cast<int>(game_.Lines.size()); }
    void GoTo(int move);

    // Initials in boxes, high contrast (Game > Accessibility).
    void SetLook(const tessary::BoardLook& look);

    // The analysis of the position on show, once it has arrived.
    const std::optional<tessary::PositionAnalysis>& ShownAnalysis() const { return shown_; }
    bool IsThinking() const { return thinking_; }
    // The flag that cancels the analysis now running (tests watch it).
    std::shared_ptr<const std::atomic<bool>> AnalysisCancelFlag() const { return cancel_; }
    // The time one position's analysis may take (ms).
    void SetAnalysisBudgetMs(double ms) { analysisMs_ = ms; }
    // The plot's values so far; complete once every position is valued.
    const std::vector<std::optional<tessary::GamePoint>>& Points() const { return points_; }
    bool PlotComplete() const;

    tessary::ReviewBoard* Board = nullptr;
    tessary::ReviewPlot* Plot = nullptr;
    QListWidget* MoveList = nullptr;
    QSlider* Slider = nullptr;
    QLabel* StatusLabel = nullptr;
    QComboBox* PlayOnMode = nullptr;
    QPushButton* PlayOnButton = nullptr;
    // On a move marked as a mistake: the position before it becomes an
    // exercise in "Learn to Play" (My Mistakes).
    QPushButton* PractiseButton = nullptr;

public slots:
    void PlayOnFromHere();
    void PractiseThisPosition();
    void UpdatePlayOn();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void ShowPosition();
    void StartAnalysis();
    void CancelAnalysis();
    void AnalysisArrived();
    void StartPlot();
    void CancelPlot();
    void PlotValueArrived(int index);
    void UpdateStatus();
    tessary::ReviewPosition PositionAt(int move) const;

    tessary::App& app_;
    tessary::GameRecord game_;
    int move_ = 0;
    std::vector<int> movers_;  // movers_[k]: who drew line k (1-based)
    std::vector<int> taken_;   // taken_[k]: boxes line k closed

    double analysisMs_ = 2000;
    std::shared_ptr<std::atomic<bool>> cancel_;
    QFutureWatcher<std::optional<tessary::PositionAnalysis>> analysis_;
    std::optional<tessary::PositionAnalysis> shown_;
    bool thinking_ = false;

    struct PlotValue {
        int Index = 0;
        tessary::PositionValue Value;
    };
    std::shared_ptr<std::atomic<bool>> plotCancel_;
    QFutureWatcher<PlotValue> plot_;
    std::vector<std::optional<tessary::PositionValue>> values_;
    std::vector<std::optional<tessary::GamePoint>> points_;
};
