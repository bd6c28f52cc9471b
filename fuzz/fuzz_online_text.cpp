// Elements of online play from anyone on the network: any bytes as the
// element's name, id, size and text, and as an address; any tree of
// elements as a server's answer to service discovery or registration, or
// as its error, and any text as a lobby's address; and the lobby's own
// elements (challenges, games in progress, watching) with the same bytes
// as their attributes, fed to a watched board. Nothing may crash; what is
// taken must be well formed, a game text that is taken goes back out as
// the same text, and a watched board stays one the game could reach.
#include <cstdint>
#include <string>
#include <string_view>

#include "invariant.h"
#include "text/codepage_text.h"
#include "net/disco_text.h"
#include "net/lobby_text.h"
#include "net/online_text.h"
#include "net/register_text.h"
#include "net/xmppuri_text.h"

using namespace tessary;

namespace {
// The names and namespaces the readers look for, so that a few bytes reach
// deep: each byte of the tree's description picks one or takes raw bytes.
constexpr std::string_view Names[] = {"iq", "query", "item", "identity", "feature", "x", "field", "value",
                                      "option", "required", "title", "instructions", "username", "password",
                                      "email", "key", "registered", "error", "text", "conflict", "desc"};
constexpr std::string_view Spaces[] = {"", "http://jabber.org/protocol/disco#items",
                                       "http://jabber.org/protocol/disco#info", "jabber:iq:register", "jabber:x:data",
                                       "urn:ietf:params:xml:ns:xmpp-stanzas"};
constexpr std::string_view Keys[] = {"type", "jid", "node", "category", "var", "label", "id"};
constexpr std::string_view Values[] = {"result", "error", "form", "submit", "conference", "hidden", "fixed",
                                       "text-private", "boolean", "list-single", "text-multi",
                                       "http://jabber.org/protocol/muc", "rooms.example.org", "username", "password"};

// Turns a flat run of bytes into an XmlNode tree. Each name, count and flag uses up bytes from the
// front, so the order of the reads in Node() is the input format: changing it gives saved inputs
// another meaning. The bytes are only viewed, so the caller's buffer must outlive the reader,
// while the tree holds copies.
class TreeReader {
public:
    explicit TreeReader(std::string_view bytes) : bytes_(bytes) {}
    // Reads name, namespace, up to three attributes, an optional text and up to five children, in
    // that order. Nothing is refused here: a key may come twice and a child may stand under any
    // parent, so the readers under test have to cope with both.
    XmlNode Node(int depth)
    {
        XmlNode node;
        node.Name = Pick(Names);
        node.Namespace = Pick(Spaces);
        for (int n = Byte() % 4; n > 0; --n)
            node.Attributes.emplace_back(Pick(Keys), Byte() % 2 ? Pick(Values) : Raw());
        if (Byte() % 2)
            node.Text = Raw();
        // The root is depth 0, so the deepest nodes made are at MaxXmlDepth. The test for bytes
        // left stops a large count at the very end from adding children made of nothing: a last
        // byte of 5 asks for five and gives none.
        if (depth < MaxXmlDepth)
            for (int n = Byte() % 6; n > 0 && !bytes_.empty(); --n)
                node.Children.push_back(Node(depth + 1));
        return node;
    }

private:
    // Past the end it gives 0, which makes each later count and flag zero, so a tree cut short
    // still closes properly.
    unsigned Byte()
    {
        if (bytes_.empty())
            return 0;
        const auto b = static_cast<unsigned char>(bytes_.front());
        bytes_.remove_prefix(1);
        return b;
    }
    // Low bytes pick from the table by remainder, the rest give raw text. Names has 21 entries, so
    // 0 to 167 pick a name (30 gives entry 9, "required") and 168 to 255 read raw bytes. A table
    // of 32 entries or more would leave no byte value for raw text.
    template <std::size_t N>
    std::string Pick(const std::string_view (&table)[N])
    {
        const unsigned b = Byte();
        return b < N * 8 ? std::string(table[b % N]) : Raw();
    }
    // The length byte is taken modulo 24, so 30 asks for 6 bytes. A length of 0 gives an empty
    // string, which is a case worth feeding to the readers too.
    std::string Raw()
    {
        const std::size_t n = std::min<std::size_t>(Byte() % 24, bytes_.size());
        std::string text(bytes_.substr(0, n));
        bytes_.remove_prefix(n);
        return text;
    }
    std::string_view bytes_;
};

// Tab and newline count as control characters here. The cast matters where char is signed: the
// bytes of non-ASCII UTF-8 would be negative and pass for control characters.
bool HasControl(std::string_view text)
{
    for (const char ch : text)
        if (static_cast<unsigned char>(ch) < 0x20)
            return true;
    return false;
}

// Puts one tree through every reader of server answers, whatever its root is called, so each
// reader also meets answers meant for another.
void CheckServerAnswers(std::string_view bytes)
{
    TreeReader reader(bytes);
    const XmlNode iq = reader.Node(0);
    const std::vector<std::string> services = ReadDiscoItems(iq);
    Check(services.size() <= MaxDiscoItems, "more services than the limit");
    for (const std::string& service : services) {
        Check(IsPlausibleDomain(service), "a service that is no host name");
        // The address built for a found service must be taken by the lobby address reader and come
        // back unchanged.
        const LobbyAddress lobby = ReadLobbyAddress(LobbyRoomAt(service));
        Check(lobby.Room == LobbyRoomAt(service), "a found lobby that is no lobby's address");
    }
    (void)IsGroupChatService(iq);
    const StanzaError error = ReadStanzaError(iq);
    Check(error.Text.size() <= MaxErrorTextBytes + 3 && !HasControl(error.Text), "an error text not cleaned");
    // Both texts are asked for even when the tree held no error at all, so they need words for an
    // empty error too.
    Check(!RegisterRefusalText(error).empty() && !RoomRefusalText(error).empty(), "a refusal without words");
    if (std::optional<RegisterForm> form = ReadRegisterForm(iq)) {
        Check(form->Fields.size() <= MaxRegisterFields, "a form over the limit");
        // Taken by reference because the loop fills the form in: MissingField and
        // RegisterSubmission below read these values.
        for (RegisterField& field : form->Fields) {
            Check(field.Kind == FieldKind::Fixed || !field.Var.empty(), "a field to fill in without a name");
            Check(field.Label.size() <= MaxFieldTextBytes, "a label over the limit");
            // These three kinds keep the value they arrived with. MissingField must therefore not
            // report them, even when they are empty.
            if (field.Kind != FieldKind::Fixed && field.Kind != FieldKind::Hidden && field.Kind != FieldKind::Boolean)
                field.Value = "filled";
        }
        Check(MissingField(*form) == nullptr, "a filled form still missing a field");
        const XmlNode query = RegisterSubmission(*form);
        Check(query.Namespace == RegisterNamespace, "a submission outside the register namespace");
        Check(!form->DataForm || query.Child("x", DataFormNamespace), "a data form sent back as plain fields");
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    // name \n id \n size \n text
    std::string_view parts[4];
    // Cuts at the first three newlines only; later ones stay in the last part. With fewer newlines
    // the remaining parts are empty: "a\nb" gives "a", "b" and two empty parts.
    for (int i = 0; i < 3; ++i) {
        const std::size_t cut = input.find('\n');
        parts[i] = input.substr(0, cut);
        input = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);
    }
    parts[3] = input;

    const auto element = ReadOnlineElement(parts[0], OnlineNamespace, parts[1], parts[2], parts[3]);
    if (element) {
        Check(IsValidGameId(element->Id) && element->Id == parts[1], "an id taken that is not one");
        Check(OnlineElementName(element->Kind) == parts[0], "an element taken under another name");
        if (element->Kind == OnlineKind::Invite)
            Check(element->GridSize == 6 || element->GridSize == 8 || element->GridSize == 10 || element->GridSize == 12,
                  "an invitation to a board we do not play");
        if (element->Kind == OnlineKind::Game) {
            Check(element->WireText.size() <= MaxGameTextBytes, "a game text over the limit");
            // A game element that is too long is still taken, but marked and without its text, so
            // the round trip below is skipped for it.
            Check(!element->TooLong || element->WireText.empty(), "a text kept from a game element that was too long");
            if (!element->TooLong) {
                // The text goes out as XML text and is read in again as a new element. The id "x"
                // and the empty size have to be acceptable for a game element, or the check fails
                // for the wrong reason.
                const std::string again = GameTextFromWire(element->WireText);
                const auto back = ReadOnlineElement("game", OnlineNamespace, "x", "", again);
                // The same text arrives (a Windows-1252 run that is also UTF-8
                // is read as UTF-8 on arrival, as over TCP).
                Check(back && FromWireBytes(back->WireText) == FromWireBytes(element->WireText),
                      "a game text that does not travel unchanged");
            }
        }
    }
    // The same four parts with only the namespace changed, so the namespace alone must be enough
    // to refuse them.
    Check(!ReadOnlineElement(parts[0], "urn:other", parts[1], parts[2], parts[3]), "another namespace taken");

    const std::string xml = GameTextFromWire(parts[3]);
    for (char ch : xml) {
        const auto u = static_cast<unsigned char>(ch);
        Check(u >= 0x20 || u == '\t' || u == '\n' || u == '\r', "a character XML cannot carry");
    }

    // Comparing with to_string allows one spelling per number: "012" would read as 12 and fail, as
    // would a sign or a space.
    if (const std::optional<int> rating = ReadRatingText(parts[2]))
        Check(*rating >= 1 && *rating <= 4000 && std::to_string(*rating) == parts[2], "a rating that is not a plain number");

    // Built from data again because the splitting above has shortened input to its last part.
    CheckServerAnswers(std::string_view(reinterpret_cast<const char*>(data), size));
    const LobbyAddress lobby = ReadLobbyAddress(parts[3]);
    // Comparing the two as booleans is an exclusive or: exactly one of room and error must be
    // filled.
    Check(lobby.Room.empty() != lobby.Error.empty(), "a lobby both taken and refused");
    if (!lobby.Room.empty()) {
        Check(lobby.Room.find('/') == std::string::npos && lobby.Room.find('@') != std::string::npos,
              "a lobby that is no room's address");
        Check(IsValidUtf8(lobby.Room) && !HasControl(lobby.Room), "a lobby with bytes no address has");
        Check(ReadLobbyAddress(lobby.Room).Room == lobby.Room, "a lobby that reads otherwise the second time");
    }
    // The lobby's elements: the first part names it, the second is its id,
    // the third its other attributes as "name=value,name=value", the last
    // its text.
    const AttributeOf attribute = [&](std::string_view name) -> std::string_view {
        // The id comes from the second part alone; an "id=" in the third part is not looked at.
        if (name == "id")
            return parts[1];
        std::string_view rest = parts[2];
        while (!rest.empty()) {
            // The first pair with the name wins, and a pair without "=" is passed over. Only the
            // first "=" divides, so "a=b=c" gives "b=c" for a. A value cannot hold a comma, and a
            // missing name looks the same as an empty value.
            const std::size_t comma = rest.find(',');
            const std::string_view pair = rest.substr(0, comma);
            const std::size_t eq = pair.find('=');
            if (eq != std::string_view::npos && pair.substr(0, eq) == name)
                return pair.substr(eq + 1);
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        }
        return {};
    };
    if (const std::optional<LobbyElement> own = ReadLobbyElement(parts[0], OnlineNamespace, attribute, parts[3])) {
        Check(LobbyElementName(own->Kind) == parts[0] && IsValidGameId(own->Id), "a lobby element misread");
        // A grid of n dots a side has n * (n - 1) lines each way: 2 * 12 * 11 = 264 for 12 dots.
        Check(own->Lines.size() <= 2u * MaxGridSize * (MaxGridSize - 1), "more lines than a board has");
        if (own->Kind == LobbyKind::Board) {
            Check(IsValidLobbyName(own->Names[0]) && IsValidLobbyName(own->Names[1]), "a bad name on a board");
            WatchedGame game;
            if (game.Begin(*own)) {
                const GameState& s = game.State();
                // A line played twice would be listed twice but drawn once, so the two counts
                // would differ.
                Check(DrawnLineCount(s) == static_cast<int>(game.Lines().size()), "a board that lost a line");
                Check(s.Scores[0] + s.Scores[1] == OwnedBoxCount(s), "a score that is not the boxes");
                // Every line again is old; the next one out of step or judged.
                Check(game.Add(1, LineRef{}) == WatchedGame::LineResult::Old || game.Lines().empty(),
                      "a line taken twice");
            }
        }
        if (own->Kind == LobbyKind::Line) {
            // A fresh game that never had Begin() called must turn down a line, whatever its
            // number. front() relies on a Line element holding at least one line.
            WatchedGame game;
            Check(game.Add(own->Number, own->Lines.front()) == WatchedGame::LineResult::OutOfStep,
                  "a line taken before any board");
        }
    }
    if (const std::optional<ChallengeInfo> c = ReadChallenge(attribute))
        Check(IsValidGameId(c->Id) && ReadInviteSize(std::to_string(c->GridSize)), "a challenge misread");
    // A grid of n dots a side encloses (n - 1) squared boxes, so two players on a 6-dot grid share
    // at most 25 points.
    if (const std::optional<GameInfo> g = ReadGameInfo(attribute))
        Check(g->Scores[0] + g->Scores[1] <= (g->GridSize - 1) * (g->GridSize - 1), "a score over the board");
    // Fitting has to produce a usable name from anything, including empty text and bytes that are
    // not UTF-8.
    const std::string fitted = FitLobbyName(parts[3]);
    Check(IsValidLobbyName(fitted), "a fitted name that is not a name");

    const std::string_view address = parts[3];
    if (IsPlausibleBareAddress(address)) {
        // A plausible bare address must already be in its shortest form, so stripping the resource
        // changes nothing.
        Check(BareAddress(address) == address, "a bare address with a resource");
        Check(!LocalPart(address).empty(), "a bare address without a name");
        Check(address.find_first_of(" <>&'\"") == std::string_view::npos, "markup in an address");
    }
    return 0;
}
