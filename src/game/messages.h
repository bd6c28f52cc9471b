// What this side does with the peer's messages.
#pragma once

#include <string_view>

class QByteArray;

namespace tessary {
struct App;

// One arrival from the peer: the messages it holds are handled in order
// (see SplitArrival); the rest of a batch is dropped once the connection
// it came on has ended.
void HandleArrival(App& app, const QByteArray& arrival);
// One message, as received.
void HandleMessage(App& app, std::string_view message);
}  // namespace tessary
