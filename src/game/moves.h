// A move from press to line, the boxes it closes, and whose turn is next.
#pragma once

#include <QString>

namespace tessary {
struct App;

void PlayMoveAt(App& app, int button, int shift, float x, float y);
bool ScoreCompletedBoxes(App& app);
void NextTurn(App& app);
void FinishLocalMove(App& app, bool lineDrawn, bool boxClosed);

// The game-state resets that touch the window.
void ResetScore(App& app, int player);
void StartFirstTurn(App& app);

void SetStatus(App& app, const QString& text);
QString PlayerName(const App& app, int player);

// Plays a cue when sound is on.
void PlayCue(App& app, const QString& fileName);

// The half-way cue: exactly half of the lines drawn and nobody has a box.
bool IsHalfWaySnore(const App& app);
}  // namespace tessary
