// The peer's bytes as the pure message texts read them: an arrival split
// into messages, a message into fields, the numbers of NEW and MOVE, the
// code page of names, and the press position written back out.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "invariant.h"
#include "engine/gamestate.h"
#include "text/codepage_text.h"
#include "net/message_text.h"
#include "net/number_text.h"

using namespace tessary;

namespace {

void CheckFields(std::string_view message)
{
    const auto fields = SplitFields(message);
    // Joined again by ":" the fields give the message back.
    std::string joined;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            joined += ':';
        joined += fields[i];
        Check(fields[i].find(':') == std::string_view::npos, "a field holds a separator");
    }
    Check(joined == message, "fields do not join back to the message");

    const MessageKey key = KeyOf(fields[0]);
    if (key != MessageKey::Unknown)
        Check(KeyText(key) == fields[0], "key text differs from the key read");

    if (const auto geometry = ReadNewGeometry(fields))
        Check(IsKnownGeometry(geometry->GridSize, geometry->DotSpacing, geometry->BoxesPerSide, geometry->GridStart,
                              geometry->GridEnd),
              "NEW geometry outside the size table");

    if (const auto point = ReadMovePoint(fields)) {
        const float low = -MovePointMargin;
        const float high = PlayFieldExtent + MovePointMargin;
        Check(std::isfinite(point->X) && std::isfinite(point->Y), "MOVE point not finite");
        Check(point->X >= low && point->X <= high && point->Y >= low && point->Y <= high, "MOVE point far off");
    }

    for (std::string_view field : fields) {
        const double value = ReadWireNumber(field);
        Check(!std::isnan(value), "a number field read as NaN");
        if (const auto n = RoundHalfEvenTo16(value))
            Check(std::fabs(double(*n) - value) <= 0.5, "16-bit rounding off by more than a half");
        if (const auto port = ReadPortText(field))
            Check(*port >= 1, "port 0 accepted");
    }

    // What arrives becomes valid UTF-8 for the labels, whatever the bytes.
    const std::string text = FromWireBytes(message);
    Check(IsValidUtf8(text), "received text is not valid UTF-8");
    // A name we send reads back as itself, unless its Windows-1252 bytes
    // happen to form UTF-8 of something else (then the peer cannot tell).
    if (IsValidUtf8(message)) {
        const std::string wire = ToWireBytes(message);
        if (wire == message || !IsValidUtf8(wire))
            Check(FromWireBytes(wire) == message, "a name does not survive the wire");
    }
}

// A press position goes out and is read back within seven digits.
void CheckMoveRoundTrip(float x, float y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    const std::string message = MoveMessage(x, y);
    const auto fields = SplitFields(message);
    Check(fields.size() == 3 && KeyOf(fields[0]) == MessageKey::Move, "MOVE text malformed");
    for (int i = 0; i < 2; ++i) {
        const double sent = i == 0 ? x : y;
        const double read = ReadWireNumber(fields[std::size_t(i) + 1]);
        Check(std::fabs(read - sent) <= std::fabs(sent) * 1e-6 + 1e-37, "MOVE number does not read back");
    }
    // A point well inside the accepted range is taken, as it was sent
    // (within the seven digits).
    const auto point = ReadMovePoint(fields);
    if (std::fabs(x) < 300 && std::fabs(y) < 300 && x > -9 && y > -9)
        Check(point.has_value(), "a press on the play field is refused");
    if (point)
        Check(std::fabs(point->X - x) <= std::fabs(x) * 1e-6f + 1e-30f
                  && std::fabs(point->Y - y) <= std::fabs(y) * 1e-6f + 1e-30f,
              "MOVE point read differs from the press");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view arrival(reinterpret_cast<const char*>(data), size);

    const auto messages = SplitArrival(arrival);
    std::string rejoined;
    for (std::string_view m : messages) {
        Check(!m.empty(), "an empty message split off");
        rejoined += m;
    }
    Check(rejoined == arrival, "messages do not join back to the arrival");
    for (std::size_t i = 0; i + 1 < messages.size(); ++i) {
        // A message is split off only where a known key and ":" start the next.
        const auto fields = SplitFields(messages[i + 1]);
        Check(fields.size() > 1 && KeyOf(fields[0]) != MessageKey::Unknown, "split before something not a message");
    }
    for (std::string_view m : messages)
        CheckFields(m);
    if (messages.size() != 1)
        CheckFields(arrival);

    if (size >= 8) {
        float x, y;
        std::memcpy(&x, data, 4);
        std::memcpy(&y, data + 4, 4);
        CheckMoveRoundTrip(x, y);
    }
    return 0;
}
