// The texts of the network messages: building them, splitting a received
// arrival into messages and a message into fields, and reading the fields
// of NEW and MOVE. Bytes in, bytes out (see text/codepage_text.h for names).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessary {

// In the order a received key is compared with them.
enum class MessageKey { Name, Record, Ready, New, Turn, Move, GameOver, Abort, Unknown };

// Exact, case-sensitive.
MessageKey KeyOf(std::string_view field0);
std::string_view KeyText(MessageKey key);

// Splits at every ":"; adjacent separators and one at the end give empty
// fields; a text without ":" is the single field 0.
std::vector<std::string_view> SplitFields(std::string_view message);

// Splits one arrival into the messages it holds, in order. See the rule in
// message_text.cpp; an arrival that cannot be split stays one message.
std::vector<std::string_view> SplitArrival(std::string_view arrival);

std::string NameMessage(std::string_view ownName);
std::string ReadyMessage();
// "NEW:6:46:5:46:276" for the 6 x 6 grid.
std::string NewMessage(int gridSize, int dotSpacing, int boxesPerSide, int gridStart, int gridEnd);
// "TURN:" + name + ":1" answers NEW; ":0" hands the turn back after a box.
std::string TurnMessage(std::string_view name, bool answersNew);
// "MOVE: 120: 47" for a press at (120, 47).
std::string MoveMessage(float x, float y);
std::string GameOverMessage();
std::string AbortMessage(std::string_view receivingPlayersName);

struct NetGeometry {
    std::int16_t GridSize = 0;
    std::int16_t DotSpacing = 0;
    std::int16_t BoxesPerSide = 0;
    std::int16_t GridStart = 0;
    std::int16_t GridEnd = 0;
};

// The five numbers of a NEW message (fields 1 to 5), each read leniently
// and rounded half to even; nothing unless there are five and they are
// exactly one row of the size table.
std::optional<NetGeometry> ReadNewGeometry(const std::vector<std::string_view>& fields);

struct NetPoint {
    float X = 0;
    float Y = 0;
};

// The play field is 329 pixels square; a press lies inside it. A peer's
// point further out than the margin, or not finite, is refused.
inline constexpr float PlayFieldExtent = 329.0f;
inline constexpr float MovePointMargin = 10.0f;

// The press position of a MOVE message (fields 1 and 2), or nothing when a
// field is missing or holds no number, or the point is not near the play
// field.
std::optional<NetPoint> ReadMovePoint(const std::vector<std::string_view>& fields);

}  // namespace tessary
