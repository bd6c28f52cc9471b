/*
 * Reads what the player typed or pasted as a lobby and yields either a checked room@service or the
 * reason for refusing it. A plain address goes straight to the room check. A link is first split
 * at its raw delimiters, then its path is unescaped, and the result goes through that same check,
 * so an escape cannot bring in a character that a plain address may not have.
 */
#include "net/xmppuri_text.h"

#include <optional>

#include "net/disco_text.h"
#include "text/codepage_text.h"

namespace tessary {

namespace {
LobbyAddress Refused(std::string error)
{
    return {{}, std::move(error)};
}

// Gives 0 to 15 for a hex digit in either case and -1 for anything else, which Unescape takes as a
// broken escape.
int HexValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// Undoes %XX escapes; nothing for a broken escape or bytes that are not
// UTF-8 once undone.
std::optional<std::string> Unescape(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        // Both digits must lie inside the text: "%4" is refused, while "%40" gives 4 * 16 + 0 =
        // 64, the "@". The text is decoded once, so "%2540" becomes "%40" and stays that way.
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = HexValue(text[i + 1]);
        const int low = HexValue(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    if (!IsValidUtf8(out))
        return std::nullopt;
    return out;
}

// The characters a room's name may never hold (the address standard's
// forbidden ones for the part before "@"), spaces and controls.
bool ForbiddenInName(unsigned char u)
{
    // Bytes from 0x80 up pass, as they belong to UTF-8 sequences, which CheckRoom tests as a
    // whole.
    return u <= 0x20 || u == 0x7F || u == '"' || u == '&' || u == '\'' || u == '/' || u == ':' || u == '<'
        || u == '>' || u == '@';
}

// room@service, checked.
LobbyAddress CheckRoom(std::string_view address)
{
    // The first "@" divides name and service. A further one would land in the service part and is
    // left to IsPlausibleDomain.
    const std::size_t at = address.find('@');
    if (address.find('/') != std::string_view::npos)
        return Refused("a lobby's address has no \"/\" (that names a person in the room)");
    if (at == std::string_view::npos || at == 0)
        return Refused("a lobby's address is room@service, for example lobby@rooms.example.org");
    const std::string_view name = address.substr(0, at);
    const std::string_view service = address.substr(at + 1);
    if (name.size() > 1023)
        return Refused("the room's name is too long");
    if (!IsValidUtf8(address))
        return Refused("the address holds bytes that are no text");
    for (const char ch : name)
        if (ForbiddenInName(static_cast<unsigned char>(ch)))
            return Refused("the room's name holds a character an address cannot have");
    if (!IsPlausibleDomain(service))
        return Refused("the part after \"@\" is not a server's name");
    return {std::string(address), {}};
}
}  // namespace

// Blanks around the text and line ends after it are dropped first, since pasted text often carries
// them.
LobbyAddress ReadLobbyAddress(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    if (text.empty())
        return Refused("no lobby was given");
    if (text.size() > 3072)
        return Refused("the address is too long");
    const std::size_t colon = text.find(':');
    const bool link = colon != std::string_view::npos && text.find('@') > colon;
    if (!link)
        return CheckRoom(text);
    std::string scheme(text.substr(0, colon));
    // Schemes are compared without regard to case, so "XMPP:" works too.
    for (char& ch : scheme)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    if (scheme != "xmpp")
        return Refused("only xmpp: links name a lobby");
    std::string_view rest = text.substr(colon + 1);
    // The fragment names a part of the target: nothing a room needs.
    rest = rest.substr(0, rest.find('#'));
    // "//account@server/" names the account to act from: ours is signed in.
    if (rest.substr(0, 2) == "//") {
        const std::size_t end = rest.find('/', 2);
        if (end == std::string_view::npos)
            return Refused("the link names an account but no room");
        rest = rest.substr(end + 1);
    }
    // The split comes before unescaping, so a "%3F" in the path stays part of the room's name and
    // does not start a query. A link with no "?" at all is accepted.
    const std::size_t question = rest.find('?');
    const std::string_view path = rest.substr(0, question);
    if (question != std::string_view::npos) {
        const std::string_view query = rest.substr(question + 1);
        const std::string_view action = query.substr(0, query.find(';'));
        if (action != "join")
            return Refused("the link is not one to join a group chat (it has no \"?join\")");
        // Its keys (a room's password) are of no use to a lobby; they must
        // still be well formed.
        std::string_view keys = query.substr(action.size());
        // At the top of each round keys starts with the ";" that is removed first. For
        // "join;password=x" the pair is "password=x". A trailing ";" leaves an empty pair and is
        // refused, as is a pair without a key or without "=".
        while (!keys.empty()) {
            keys.remove_prefix(1);
            const std::string_view pair = keys.substr(0, keys.find(';'));
            const std::size_t eq = pair.find('=');
            if (pair.empty() || eq == 0 || eq == std::string_view::npos || !Unescape(pair.substr(eq + 1)))
                return Refused("the link's \"?join\" part is malformed");
            keys.remove_prefix(pair.size());
        }
    }
    // This looks at the path as written, before unescaping. An escaped "%20" passes here and is
    // then refused by CheckRoom if it stands in the room's name.
    for (const char ch : path) {
        const auto u = static_cast<unsigned char>(ch);
        // Seen raw in a link only when escaped.
        if (u <= 0x20 || u == 0x7F || ch == '"' || ch == '<' || ch == '>' || ch == '\\' || ch == '^' || ch == '`'
            || ch == '{' || ch == '|' || ch == '}')
            return Refused("the link holds a character that must be escaped");
    }
    const std::optional<std::string> address = Unescape(path);
    if (!address)
        return Refused("the link holds a broken %-escape");
    return CheckRoom(*address);
}

}  // namespace tessary
