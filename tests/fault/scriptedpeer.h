// The other side of a network game as a separate process that speaks the
// wire texts itself (plain sockets and the pure core, no Qt) and kills
// itself with SIGKILL at a chosen step, as a program that crashes or is
// killed would: the system closes its socket, nothing more is said.
//
// Its part, as host "Hal" or joiner "Pete": the opening exchange; game 1
// played to its end (both sides draw the first free line of one fixed
// order); game 2, which the peer aborts at its second turn; game 3, which
// the other side aborts; then it ends normally and its socket closes.
//
// It writes one line to its standard output for each step it completes
// ("listening", "connected", "send NAME", "recv MOVE", "game over", ...,
// "done"), so that the test knows how far it got.
#pragma once

namespace faulttest {

// argv: <program> --peer host|join <port> <kill label|none> <occurrence> <half 0|1>
// With half set, the step must be a send: half of that message goes out
// before the kill.
inline constexpr const char* PeerFlag = "--peer";
int RunScriptedPeer(int argc, char** argv);

}  // namespace faulttest
