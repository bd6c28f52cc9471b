#include "net/message_text.h"

#include <array>
#include <cmath>

#include "engine/gamestate.h"
#include "net/number_text.h"

namespace tessary {

namespace {
struct KeyInfo {
    MessageKey Key;
    std::string_view Text;
    // How many ":" the sender's text of this kind holds: READY and GAMEOVER
    // end in one, NAME, RECORD and ABORT have one field, TURN and MOVE two,
    // NEW five.
    int Separators;
};

constexpr std::array<KeyInfo, 8> Keys{{
    {MessageKey::Name, "NAME", 1},
    {MessageKey::Record, "RECORD", 1},
    {MessageKey::Ready, "READY", 1},
    {MessageKey::New, "NEW", 5},
    {MessageKey::Turn, "TURN", 2},
    {MessageKey::Move, "MOVE", 2},
    {MessageKey::GameOver, "GAMEOVER", 1},
    {MessageKey::Abort, "ABORT", 1},
}};

const KeyInfo* LeadingKey(std::string_view text)
{
    for (const KeyInfo& k : Keys)
        if (text.size() > k.Text.size() && text.substr(0, k.Text.size()) == k.Text && text[k.Text.size()] == ':')
            return &k;
    return nullptr;
}

// No key is a suffix of another, so at most one matches.
const KeyInfo* TrailingKey(std::string_view text)
{
    for (const KeyInfo& k : Keys)
        if (text.size() >= k.Text.size() && text.substr(text.size() - k.Text.size()) == k.Text)
            return &k;
    return nullptr;
}
}  // namespace

MessageKey KeyOf(std::string_view field0)
{
    for (const KeyInfo& k : Keys)
        if (field0 == k.Text)
            return k.Key;
    return MessageKey::Unknown;
}

std::string_view KeyText(MessageKey key)
{
    for (const KeyInfo& k : Keys)
        if (k.Key == key)
            return k.Text;
    return {};
}

std::vector<std::string_view> SplitFields(std::string_view message)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t colon = message.find(':', start);
        if (colon == std::string_view::npos) {
            fields.push_back(message.substr(start));
            return fields;
        }
        fields.push_back(message.substr(start, colon - start));
        start = colon + 1;
    }
}

// The split rule. Each message goes out in one write, so an arrival is one
// message or several whole messages back to back (a side that was busy
// with a cue or the computer's pause reads two at once: GAMEOVER then
// RECORD, a MOVE then an ABORT). Fields never hold ":" (names cannot), so
// the key of a message tells where it ends: after its known number of
// separators comes its last field, which runs up to the next ":". That
// ":" can only belong to the key of the next message, so the text before
// it must end in a known key, which starts the next message. If it does
// not, or the arrival does not start with a known key and ":", nothing is
// split there and the rest stays one message, as the protocol reads an
// arrival: an odd text is then handled, or ignored, as a whole.
std::vector<std::string_view> SplitArrival(std::string_view arrival)
{
    std::vector<std::string_view> messages;
    while (!arrival.empty()) {
        const KeyInfo* key = LeadingKey(arrival);
        std::size_t lastField = 0;
        for (int i = 0; key && i < key->Separators; ++i) {
            const std::size_t colon = arrival.find(':', lastField);
            if (colon == std::string_view::npos)
                key = nullptr;
            else
                lastField = colon + 1;
        }
        const std::size_t nextColon = key ? arrival.find(':', lastField) : std::string_view::npos;
        const KeyInfo* next = nextColon == std::string_view::npos
            ? nullptr
            : TrailingKey(arrival.substr(lastField, nextColon - lastField));
        if (!next) {
            messages.push_back(arrival);
            break;
        }
        const std::size_t end = nextColon - next->Text.size();
        messages.push_back(arrival.substr(0, end));
        arrival.remove_prefix(end);
    }
    return messages;
}

std::string NameMessage(std::string_view ownName)
{
    return "NAME:" + std::string(ownName);
}

std::string ReadyMessage()
{
    return "READY:";
}

std::string NewMessage(int gridSize, int dotSpacing, int boxesPerSide, int gridStart, int gridEnd)
{
    return "NEW:" + std::to_string(gridSize) + ":" + std::to_string(dotSpacing) + ":" + std::to_string(boxesPerSide)
        + ":" + std::to_string(gridStart) + ":" + std::to_string(gridEnd);
}

std::string TurnMessage(std::string_view name, bool answersNew)
{
    return "TURN:" + std::string(name) + (answersNew ? ":1" : ":0");
}

std::string MoveMessage(float x, float y)
{
    return "MOVE:" + FormatWireSingle(x) + ":" + FormatWireSingle(y);
}

std::string GameOverMessage()
{
    return "GAMEOVER:";
}

std::string AbortMessage(std::string_view receivingPlayersName)
{
    return "ABORT:" + std::string(receivingPlayersName);
}

std::optional<NetGeometry> ReadNewGeometry(const std::vector<std::string_view>& fields)
{
    if (fields.size() < 6)
        return std::nullopt;
    std::array<std::int16_t, 5> v{};
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::optional<std::int16_t> n = RoundHalfEvenTo16(ReadWireNumber(fields[i + 1]));
        if (!n)
            return std::nullopt;
        v[i] = *n;
    }
    if (!IsKnownGeometry(v[0], v[1], v[2], v[3], v[4]))
        return std::nullopt;
    return NetGeometry{v[0], v[1], v[2], v[3], v[4]};
}

std::optional<NetPoint> ReadMovePoint(const std::vector<std::string_view>& fields)
{
    if (fields.size() < 3)
        return std::nullopt;
    // A field without any number would read as 0, a corner of the field
    // where a real press could draw a line: such a MOVE is refused instead.
    const std::optional<double> x = ParseWireNumber(fields[1]);
    const std::optional<double> y = ParseWireNumber(fields[2]);
    const auto near = [](const std::optional<double>& v) {
        return v && std::isfinite(*v) && *v >= -MovePointMargin && *v <= PlayFieldExtent + MovePointMargin;
    };
    if (!near(x) || !near(y))
        return std::nullopt;
    return NetPoint{static_cast<float>(*x), static_cast<float>(*y)};
}

}  // namespace tessary
