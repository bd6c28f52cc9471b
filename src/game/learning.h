// Learn to Play: the learner's progress (puzzles solved and failed, the
// streak, the puzzle rating, the positions saved from their own mistakes),
// kept in its own file in the settings directory, never in scores.rec; and
// the choice of the next puzzle near the learner's rating.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include <QString>

#include "ai/judge.h"
#include "ai/puzzles.h"
#include "records/gamefile.h"

namespace tessary {
struct App;

// A position saved from a kept game: the lines before the mistake.
struct SavedMistake {
    int Size = 0;
    std::vector<LineRef> Played;
    QString From;  // the game's players and move, as the list shows it
    bool Solved = false;
};

struct LearnProgress {
    static constexpr int StartRating = 1200;
    std::map<QString, bool> Puzzles;  // id -> solved (false: failed)
    int Streak = 0;
    int Rating = StartRating;
    std::vector<SavedMistake> Mistakes;
};

// "learning.json" beside the settings file.
QString LearnProgressFile();

// The progress in `path`; a missing file is a fresh start. A file that
// cannot be read as progress is renamed to "<path>.damaged" and `message`
// says so; what it held is lost, nothing else.
LearnProgress LoadLearnProgress(const QString& path, QString& message);
// Written whole to a temporary and renamed; false when it cannot be.
bool SaveLearnProgress(const QString& path, const LearnProgress& progress);

// The puzzle rating after one puzzle (an Elo step of 32 at most).
int RatedAfter(int rating, int puzzleRating, bool solved);
// Records the first try at a puzzle (later tries change nothing).
void RecordPuzzle(LearnProgress& progress, const Puzzle& puzzle, bool solved);

// The unsolved puzzle nearest the learner's rating (never tried before
// failed ones; of `theme` when given). Null when none is left.
const Puzzle* NextPuzzle(const std::vector<Puzzle>& puzzles, const LearnProgress& progress,
                         std::optional<Idea> theme);

// The position a saved mistake starts from (nothing when it does not fit a
// board).
std::optional<GameState> MistakeState(const SavedMistake& mistake);

// Whether the position after `count` lines of `game` is small enough for
// the exact judge to answer at once (the review offers practice there).
bool CanPractise(const GameRecord& game, std::size_t count);

// Opens the window (one at a time), raised.
void ShowLearnToPlay(App& app);
// Saves the position after `count` lines of `game` among My Mistakes and
// opens it in the window as an exercise.
void PractisePosition(App& app, const GameRecord& game, std::size_t count);

}  // namespace tessary
