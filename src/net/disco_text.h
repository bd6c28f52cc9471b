// Finding the lobby by service discovery: the server's items, which of
// them is a group-chat service, the lobby room of our fixed name there,
// and why a room could not be entered, in words a player understands.
// Everything read here came from a server: every function takes any tree.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/xmlnode_text.h"

namespace tessary {

inline constexpr std::string_view DiscoItemsNamespace = "http://jabber.org/protocol/disco#items";
inline constexpr std::string_view DiscoInfoNamespace = "http://jabber.org/protocol/disco#info";
inline constexpr std::string_view MucFeature = "http://jabber.org/protocol/muc";
// The lobby's room name on any server's group-chat service: tessary@SERVICE.
inline constexpr std::string_view LobbyRoomName = "tessary";
// More items than this are not asked about (a server lists its few services).
inline constexpr std::size_t MaxDiscoItems = 20;

// The query element of a disco#items or disco#info request.
XmlNode DiscoQuery(std::string_view xmlns);

// The service addresses a disco#items answer (the iq) lists, in its order:
// items that name a plain domain (no "@", no "/", no node), without
// repeats, at most MaxDiscoItems.
std::vector<std::string> ReadDiscoItems(const XmlNode& iq);
// True when a disco#info answer (the iq) describes a group-chat service:
// an identity of category "conference" and the group-chat feature.
bool IsGroupChatService(const XmlNode& iq);

// A host name as XMPP addresses carry it: labels of letters, digits, "-"
// or non-ASCII characters, 1 to 63 bytes each, at most 1023 in all.
bool IsPlausibleDomain(std::string_view domain);

// "tessary@SERVICE"
std::string LobbyRoomAt(std::string_view service);

// Why a room refused us (the error presence it sent), as the end of a
// sentence: "the room is for members only", with the server's own text
// added where it gave one.
std::string RoomRefusalText(const StanzaError& error);

}  // namespace tessary
