/*
 * Builds and reads service discovery messages to find where the lobby room lives, and words a
 * room's refusal. An items answer is reduced to a short list of plain domains, an info answer
 * shows whether one of them offers group chat, and the lobby's address is then formed from that
 * domain. Answers of the wrong type or without the expected query give an empty list or false, so
 * callers need no separate error path.
 */
#include "net/disco_text.h"

#include "text/codepage_text.h"
#include "text/translatable.h"

#include <algorithm>

namespace tessary {

XmlNode DiscoQuery(std::string_view xmlns)
{
    return MakeNode("query", std::string(xmlns));
}

bool IsPlausibleDomain(std::string_view domain)
{
    // Bytes past ASCII are an internationalised name's, so they must be
    // well-formed UTF-8, as every address read from the server is.
    if (domain.empty() || domain.size() > 1023 || !IsValidUtf8(domain))
        return false;
    // Counts the bytes of the label being read. A dot at zero means an empty label, so ".a" and
    // "a..b" are refused.
    std::size_t label = 0;
    for (const char ch : domain) {
        const auto u = static_cast<unsigned char>(ch);
        if (ch == '.') {
            if (label == 0)
                return false;
            label = 0;
            continue;
        }
        const bool ascii = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-';
        // Refuses the remaining ASCII characters, among them "@", "/", "_" and blanks, which also
        // keeps full addresses with a user or resource part out.
        if (!ascii && u < 0x80)
            return false;
        if (++label > 63)
            return false;
    }
    // A trailing dot leaves the count at zero, so "example." is refused too.
    return label > 0;
}

std::vector<std::string> ReadDiscoItems(const XmlNode& iq)
{
    std::vector<std::string> services;
    // An error reply may repeat the query it answers, so the type is checked as well as the
    // element.
    const XmlNode* query = iq.Child("query", DiscoItemsNamespace);
    if (!query || iq.Attribute("type") != "result")
        return services;
    for (const XmlNode& item : query->Children) {
        // An item with a node names something inside a service rather than the service itself, so
        // it is passed over.
        if (item.Name != "item" || !item.Attribute("node").empty())
            continue;
        const std::string jid = item.Attribute("jid");
        if (!IsPlausibleDomain(jid) || std::find(services.begin(), services.end(), jid) != services.end())
            continue;
        services.push_back(jid);
        // Only accepted items count towards the limit; skipped ones and repeats use up none of it.
        if (services.size() == MaxDiscoItems)
            break;
    }
    return services;
}

bool IsGroupChatService(const XmlNode& iq)
{
    const XmlNode* query = iq.Child("query", DiscoInfoNamespace);
    if (!query || iq.Attribute("type") != "result")
        return false;
    // Identity and feature are separate children and may come in either order, so both are
    // collected before deciding.
    bool conference = false;
    bool muc = false;
    for (const XmlNode& child : query->Children) {
        if (child.Name == "identity" && child.Attribute("category") == "conference")
            conference = true;
        if (child.Name == "feature" && child.Attribute("var") == MucFeature)
            muc = true;
    }
    return conference && muc;
}

std::string LobbyRoomAt(std::string_view service)
{
    return std::string(LobbyRoomName) + "@" + std::string(service);
}

// Looks up the error's condition and falls back to a general phrase. QT_TRANSLATE_NOOP only marks
// the phrases for translation, so the result is the untranslated source text.
std::string RoomRefusalWords(const StanzaError& error)
{
    struct Reason {
        std::string_view Condition;
        std::string_view Words;
    };
    static constexpr Reason Reasons[] = {
        {"item-not-found", QT_TRANSLATE_NOOP("RoomRefusal", "the room does not exist and this server lets no player make it")},
        {"not-allowed", QT_TRANSLATE_NOOP("RoomRefusal", "this server lets no player make the room")},
        {"registration-required", QT_TRANSLATE_NOOP("RoomRefusal", "the room is for its members only")},
        {"forbidden", QT_TRANSLATE_NOOP("RoomRefusal", "the room has banned this account")},
        {"not-authorized", QT_TRANSLATE_NOOP("RoomRefusal", "the room asks for a password")},
        {"service-unavailable", QT_TRANSLATE_NOOP("RoomRefusal", "the room is full")},
        {"conflict", QT_TRANSLATE_NOOP("RoomRefusal", "someone in the room already uses this name")},
        {"remote-server-not-found", QT_TRANSLATE_NOOP("RoomRefusal", "the room's server cannot be reached")},
        {"remote-server-timeout", QT_TRANSLATE_NOOP("RoomRefusal", "the room's server cannot be reached")},
        {"jid-malformed", QT_TRANSLATE_NOOP("RoomRefusal", "the room's address is not valid")},
    };
    std::string words = QT_TRANSLATE_NOOP("RoomRefusal", "the room refused us");
    for (const Reason& r : Reasons)
        if (r.Condition == error.Condition)
            words = std::string(r.Words);
    return words;
}

std::string RoomRefusalText(const StanzaError& error)
{
    std::string words = RoomRefusalWords(error);
    // The server's words are added as they came, in quotes, so a player can tell them from ours.
    if (!error.Text.empty())
        words += " (the server says: \"" + error.Text + "\")";
    return words;
}

}  // namespace tessary
