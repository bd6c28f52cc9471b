// The networked game: start, the tail of a move, and the end.
#pragma once

#include <QString>

namespace tessary {
struct App;

// New in the Internet mode: only a host with a connected peer starts one.
void StartNetGame(App& app);
// What PlayMoveAt does after a drawn line in the Internet mode.
void NetMoveTail(App& app, float x, float y, bool boxClosed);
// A fresh board for a network game on both sides; the game now runs.
void ResetNetBoard(App& app);
// The last line is drawn: announce, and on the host record the result.
void EndNetGame(App& app);
void AnnounceNetWinner(App& app, int winner, int increment0, int increment1, const QString& hostCue,
                       const QString& joinerCue);
// The network game is no longer running (over, aborted or disconnected):
// its moves, turns and ends from the peer are ignored from now on.
void StopNetGame(App& app);
bool NetGameRunning(const App& app);
}  // namespace tessary
