// The "Learn to Play" window: the lessons (text, positions drawn on small
// boards, exercises), puzzles served near the learner's rating or by theme,
// and My Mistakes, the positions saved from the learner's own games. Every
// line the learner draws is judged by the exact solver; "Try Again" resets
// the exercise and "Show Me" plays a best line move by move. Non-modal, one
// at a time.
#pragma once

#include <array>
#include <optional>

#include <QTimer>
#include <QWidget>

#include "ai/judge.h"
#include "ai/puzzles.h"
#include "game/learning.h"
#include "ui/learnboard.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTextBrowser;

namespace tessary {
struct App;
}  // namespace tessary

class frmLearn : public QWidget {
    Q_OBJECT
public:
    // Reads the progress file (a damaged one is set aside; LoadMessage()
    // then says so).
    explicit frmLearn(tessary::App& app, const QString& progressFile = tessary::LearnProgressFile());
    ~frmLearn() override;

    const QString& LoadMessage() const { return loadMessage_; }
    const tessary::LearnProgress& Progress() const { return progress_; }
    const std::vector<tessary::Puzzle>& Puzzles() const { return puzzles_.Puzzles; }

    // The topics list's rows: the lessons, then puzzles, then My Mistakes.
    int PuzzlesRow() const;
    int MistakesRow() const { return PuzzlesRow() + 1; }
    void OpenTopic(int row);
    // The exercise on show: its position now, and whether it is over.
    const tessary::GameState& Position() const { return position_.State; }
    bool Finished() const { return finished_; }
    bool Solved() const { return finished_ && !failed_; }
    const tessary::Puzzle* CurrentPuzzle() const { return puzzle_; }

    // The learner draws `line` (what a click on the board does).
    void DrawLine(const tessary::LineRef& line);
    void TryAgain();
    void ShowMe();
    // Every step of Show Me at once (tests).
    void FinishShowMe();
    void Next();
    // Initials in boxes, high contrast (Game > Accessibility).
    void SetLook(const tessary::BoardLook& look);
    // Saves `mistake` among My Mistakes (the same position once) and opens it.
    void AddMistake(const tessary::SavedMistake& mistake);

    QListWidget* Topics = nullptr;
    QTextBrowser* Text = nullptr;
    tessary::LearnBoard* Board = nullptr;
    QLabel* Prompt = nullptr;
    QLabel* Verdict = nullptr;
    QLabel* Stats = nullptr;
    QComboBox* ThemeBox = nullptr;
    QListWidget* MistakeList = nullptr;
    QPushButton* TryAgainButton = nullptr;
    QPushButton* ShowMeButton = nullptr;
    QPushButton* NextButton = nullptr;

private:
    enum class Source { None, Lesson, Puzzle, Mistake };
    void BuildControls();
    void ShowLesson(int lesson);
    void StartLessonExercise(int lesson, int exercise);
    void StartPuzzle();
    void StartMistake(int index);
    void FillMistakeList();
    void Start(const tessary::GameState& state, const std::array<std::int8_t, 121>& owners, int moves);
    void Play(const tessary::LineRef& line);
    void ReplyAsComputer();
    void Finish(bool solved);
    void ShowMeStep();
    void UpdateStats();
    void SaveProgress();

    tessary::App& app_;
    QString progressFile_;
    QString loadMessage_;
    tessary::LearnProgress progress_;
    tessary::PuzzleSet puzzles_;

    Source source_ = Source::None;
    int lesson_ = -1;
    int exercise_ = 0;
    const tessary::Puzzle* puzzle_ = nullptr;
    int mistake_ = -1;

    tessary::GameState start_;
    std::array<std::int8_t, 121> startOwners_{};
    tessary::ReviewPosition position_;
    int learner_ = 0;
    int needed_ = 1;
    int done_ = 0;
    bool failed_ = false;
    bool finished_ = false;
    bool showing_ = false;
    std::optional<tessary::Judgement> judgement_;
    QTimer showTimer_;
};
