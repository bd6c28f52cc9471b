// A lobby the player names: a room's address ("lobby@rooms.example.org")
// or an XMPP link to it ("xmpp:lobby@rooms.example.org?join", RFC 5122),
// read strictly: anything else, a link to a person, a room with a
// nickname, a bad escape, is refused with the reason.
#pragma once

#include <string>
#include <string_view>

namespace tessary {

struct LobbyAddress {
    std::string Room;   // room@service, or empty when refused
    std::string Error;  // why it was refused, as the end of a sentence
};

LobbyAddress ReadLobbyAddress(std::string_view text);

}  // namespace tessary
