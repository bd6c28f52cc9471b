/*
 * Checks and converts the strings that an online game exchanges; apart from RateWindow nothing
 * here keeps state. An incoming element goes through ReadOnlineElement, which tests the namespace
 * and id, then the name, and then only the field its kind uses: the size of an invitation or the
 * text of a game. WireFromGameText and GameTextFromWire convert that text in the two directions.
 * The functions that cut up an address return views into their argument, so the caller's string
 * must outlive the result.
 */
#include "net/online_text.h"

#include "text/codepage_text.h"

namespace tessary {

namespace {
struct KindName {
    OnlineKind Kind;
    std::string_view Name;
};
// One table serves both directions, so OnlineElementName writes the names that ReadOnlineElement
// recognises. A kind without a row would have an empty name and could not be read back.
constexpr KindName KindNames[] = {
    {OnlineKind::Game, "game"},         {OnlineKind::Invite, "invite"}, {OnlineKind::Accepted, "accepted"},
    {OnlineKind::Declined, "declined"}, {OnlineKind::Cancelled, "cancelled"}, {OnlineKind::Left, "left"},
};

bool IdCharacter(char ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-' || ch == '_';
}

// Code points XML 1.0 cannot carry in text, for the bytes of UTF-8 text.
bool XmlForbiddenByte(unsigned char ch)
{
    return ch < 0x20 && ch != '\t' && ch != '\n' && ch != '\r';
}
}  // namespace

std::string_view OnlineElementName(OnlineKind kind)
{
    for (const KindName& k : KindNames)
        if (k.Kind == kind)
            return k.Name;
    return {};
}

// A game text over the limit still gives an element, with TooLong set, because the receiver ends
// the game over it; returning nothing would pass it off as an element that is not ours.
std::optional<OnlineElement> ReadOnlineElement(std::string_view name, std::string_view xmlns, std::string_view id,
                                               std::string_view size, std::string_view text)
{
    if (xmlns != OnlineNamespace || !IsValidGameId(id))
        return std::nullopt;
    OnlineElement element;
    bool known = false;
    for (const KindName& k : KindNames)
        if (k.Name == name) {
            element.Kind = k.Kind;
            known = true;
        }
    if (!known)
        return std::nullopt;
    element.Id = std::string(id);
    if (element.Kind == OnlineKind::Invite) {
        const std::optional<int> n = ReadInviteSize(size);
        if (!n)
            return std::nullopt;
        element.GridSize = *n;
    }
    if (element.Kind == OnlineKind::Game) {
        // An XML parser hands over well-formed UTF-8 only.
        if (!IsValidUtf8(text))
            return std::nullopt;
        if (text.size() > MaxGameTextBytes)
            element.TooLong = true;
        else
            element.WireText = WireFromGameText(text);
        // A character may take more bytes on the wire than in UTF-8 only
        // when it is not in the code page; the limit holds for both.
        if (element.WireText.size() > MaxGameTextBytes) {
            element.WireText.clear();
            element.TooLong = true;
        }
    }
    return element;
}

bool IsValidGameId(std::string_view id)
{
    if (id.empty() || id.size() > MaxGameIdBytes)
        return false;
    for (char ch : id)
        if (!IdCharacter(ch))
            return false;
    return true;
}

std::string MakeGameId(std::uint64_t random0, std::uint32_t random1)
{
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string id;
    for (int i = 0; i < 10; ++i) {
        id.push_back(Alphabet[random0 & 63]);
        random0 >>= 6;
    }
    for (int i = 0; i < 6; ++i) {
        // The loop above took 60 bits of random0; these six steps take 30 of random1. Five bits
        // reach only the first 32 entries of the alphabet, A-Z and a-f.
        id.push_back(Alphabet[random1 & 31]);
        random1 >>= 5;
    }
    return id;
}

std::optional<int> ReadInviteSize(std::string_view text)
{
    if (text == "6")
        return 6;
    if (text == "8")
        return 8;
    if (text == "10")
        return 10;
    if (text == "12")
        return 12;
    return std::nullopt;
}

std::string GameTextFromWire(std::string_view wireBytes)
{
    std::string text = FromWireBytes(wireBytes);
    // Testing single bytes is enough: in UTF-8 every byte of a character beyond ASCII is 0x80 or
    // higher, so no such character is cut apart.
    std::erase_if(text, [](char ch) { return XmlForbiddenByte(static_cast<unsigned char>(ch)); });
    return text;
}

std::string WireFromGameText(std::string_view utf8)
{
    std::string text(utf8);
    std::erase_if(text, [](char ch) { return XmlForbiddenByte(static_cast<unsigned char>(ch)); });
    return ToWireBytes(text);
}

bool IsPlausibleBareAddress(std::string_view address)
{
    const std::size_t at = address.find('@');
    // Refuses a missing "@", "@b" (at is 0) and "a@" (at + 1 equals the size, 2), so server is not
    // empty when front() and back() are called below.
    if (at == std::string_view::npos || at == 0 || at + 1 >= address.size())
        return false;
    const std::string_view name = address.substr(0, at);
    const std::string_view server = address.substr(at + 1);
    if (name.size() > 1023 || server.size() > 1023)
        return false;
    for (char ch : address) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and fail the 0x20
        // test.
        const auto u = static_cast<unsigned char>(ch);
        if (u <= 0x20 || u == 0x7F || ch == '/' || ch == '"' || ch == '&' || ch == '\'' || ch == '<' || ch == '>')
            return false;
    }
    return server.find('@') == std::string_view::npos && server.front() != '.' && server.back() != '.';
}

std::string_view BareAddress(std::string_view fullAddress)
{
    return fullAddress.substr(0, fullAddress.find('/'));
}

std::string_view ResourceOf(std::string_view fullAddress)
{
    const std::size_t slash = fullAddress.find('/');
    return slash == std::string_view::npos ? std::string_view() : fullAddress.substr(slash + 1);
}

std::string_view LocalPart(std::string_view address)
{
    // The resource is cut off first, so that an "@" inside it is not taken for the separator:
    // "b/x@y" has no local part.
    const std::string_view bare = BareAddress(address);
    const std::size_t at = bare.find('@');
    return at == std::string_view::npos ? std::string_view() : bare.substr(0, at);
}

std::string InvitationText(std::string_view name, int gridSize)
{
    const std::string n = std::to_string(gridSize);
    return std::string(name) + " invites you to a game on " + n + " x " + n + " dots";
}

bool RateWindow::Allow(double nowMs)
{
    // The front is the oldest event, as long as callers pass times in order. With a limit of 5 in
    // 60000 ms and five events at 0, a sixth is refused at 59999 and allowed at 60000.
    while (!times_.empty() && nowMs - times_.front() >= windowMs_)
        times_.pop_front();
    if (static_cast<int>(times_.size()) >= limit_)
        return false;
    times_.push_back(nowMs);
    return true;
}

std::optional<int> ReadRatingText(std::string_view text)
{
    // Written as we write it: no sign, no blanks, no leading zero.
    if (text.empty() || text.size() > 4 || text.front() == '0')
        return std::nullopt;
    // At most four characters get here, so the value cannot pass 9999 or overflow; "4001" survives
    // the loop and is refused by the range.
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > 4000)
        return std::nullopt;
    return value;
}

}  // namespace tessary
