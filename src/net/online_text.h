// Online play through an XMPP server, judged without a socket: the elements
// of our namespace that carry invitations and the wire texts of a game, the
// addresses they come from, and the limits that keep a stranger from
// flooding us. Everything read here came from the network: every function
// takes any text.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace tessary {

inline constexpr std::string_view OnlineNamespace = "https://example.org/tessary/game";
// A game element longer than this ends the game as if the peer had left.
inline constexpr std::size_t MaxGameTextBytes = 1024;
inline constexpr int MaxGameElementsPerSecond = 50;
inline constexpr int MaxInvitationsPerMinute = 5;
inline constexpr int InvitationTimeoutMs = 60000;
// Ids we make are 16 characters; a peer's may be up to this long.
inline constexpr std::size_t MaxGameIdBytes = 64;

enum class OnlineKind { Game, Invite, Accepted, Declined, Cancelled, Left };

struct OnlineElement {
    OnlineKind Kind = OnlineKind::Game;
    std::string Id;
    int GridSize = 0;      // Invite: 6, 8, 10 or 12
    std::string WireText;  // Game: the wire bytes, as sent over TCP
    bool TooLong = false;  // Game: longer than MaxGameTextBytes (WireText empty)
};

// One child element of a message: its name, its namespace, its id and size
// attributes (empty when absent) and its text (UTF-8, as the XML parser
// gave it). Nothing when it is not one of ours or is malformed (a bad id, an
// invitation to a size we do not play).
std::optional<OnlineElement> ReadOnlineElement(std::string_view name, std::string_view xmlns, std::string_view id,
                                               std::string_view size, std::string_view text);
// The element name for a kind ("game", "invite", ...).
std::string_view OnlineElementName(OnlineKind kind);

// 1 to MaxGameIdBytes of A-Z, a-z, 0-9, "-" and "_".
bool IsValidGameId(std::string_view id);
// A fresh id of 16 such characters from 96 random bits.
std::string MakeGameId(std::uint64_t random0, std::uint32_t random1);

// "6", "8", "10" or "12" exactly: the dots a side; nothing otherwise.
std::optional<int> ReadInviteSize(std::string_view text);

// The text of a game element for wire bytes, and back. XML carries Unicode
// only, so the bytes travel as the characters they stand for (see
// codepage_text.h) and are made again on arrival. Characters XML cannot hold
// (control characters other than tab, line feed and carriage return) never
// occur in our texts; they are dropped.
std::string GameTextFromWire(std::string_view wireBytes);
std::string WireFromGameText(std::string_view utf8);

// Addresses: "name@server/resource" is a full address, "name@server" a bare
// one. A plausible bare address for an invitation or a sign-in has a
// non-empty name and server, no blanks, no "/" and at most 1023 bytes a
// part (the address standard's limit).
bool IsPlausibleBareAddress(std::string_view address);
std::string_view BareAddress(std::string_view fullAddress);
std::string_view ResourceOf(std::string_view fullAddress);
std::string_view LocalPart(std::string_view address);

// A player's rating on the computer ladder's scale, as a presence in the
// lobby carries it: 1 to 4000 in plain digits (no sign, blank or leading
// zero); nothing otherwise.
std::optional<int> ReadRatingText(std::string_view text);

// "NAME invites you to a game on N x N dots"
std::string InvitationText(std::string_view name, int gridSize);

// At most `limit` events in any `windowMs`: Allow records an event and says
// whether it stays within the limit (refused events are not recorded).
class RateWindow {
public:
    RateWindow(int limit, double windowMs) : limit_(limit), windowMs_(windowMs) {}
    bool Allow(double nowMs);
    void Clear() { times_.clear(); }

private:
    int limit_;
    double windowMs_;
    std::deque<double> times_;
};

}  // namespace tessary
