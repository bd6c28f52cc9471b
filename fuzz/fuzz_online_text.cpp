// Elements of online play from anyone on the network: any bytes as the
// element's name, id, size and text, and as an address; and the lobby's
// elements (challenges, games in progress, watching) with the same bytes
// as every attribute, fed to a watched board. Nothing may crash; what is
// taken must be well formed, a game text that is taken goes back out as
// the same text, and a watched board stays one the game could reach.
#include <cstdint>
#include <string>
#include <string_view>

#include "invariant.h"
#include "text/codepage_text.h"
#include "net/lobby_text.h"
#include "net/online_text.h"

using namespace tessary;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    // name \n id \n size \n text
    std::string_view parts[4];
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
            Check(!element->TooLong || element->WireText.empty(), "a text kept from a game element that was too long");
            if (!element->TooLong) {
                const std::string again = GameTextFromWire(element->WireText);
                const auto back = ReadOnlineElement("game", OnlineNamespace, "x", "", again);
                // The same text arrives (a Windows-1252 run that is also UTF-8
                // is read as UTF-8 on arrival, as over TCP).
                Check(back && FromWireBytes(back->WireText) == FromWireBytes(element->WireText),
                      "a game text that does not travel unchanged");
            }
        }
    }
    Check(!ReadOnlineElement(parts[0], "urn:other", parts[1], parts[2], parts[3]), "another namespace taken");

    const std::string xml = GameTextFromWire(parts[3]);
    for (char ch : xml) {
        const auto u = static_cast<unsigned char>(ch);
        Check(u >= 0x20 || u == '\t' || u == '\n' || u == '\r', "a character XML cannot carry");
    }

    if (const std::optional<int> rating = ReadRatingText(parts[2]))
        Check(*rating >= 1 && *rating <= 4000 && std::to_string(*rating) == parts[2], "a rating that is not a plain number");

    // The lobby's elements: the first part names it, the second is its id,
    // the third its other attributes as "name=value,name=value", the last
    // its text.
    const AttributeOf attribute = [&](std::string_view name) -> std::string_view {
        if (name == "id")
            return parts[1];
        std::string_view rest = parts[2];
        while (!rest.empty()) {
            const std::size_t comma = rest.find(',');
            const std::string_view pair = rest.substr(0, comma);
            const std::size_t eq = pair.find('=');
            if (eq != std::string_view::npos && pair.substr(0, eq) == name)
                return pair.substr(eq + 1);
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        }
        return {};
    };
    if (const std::optional<LobbyElement> lobby = ReadLobbyElement(parts[0], OnlineNamespace, attribute, parts[3])) {
        Check(LobbyElementName(lobby->Kind) == parts[0] && IsValidGameId(lobby->Id), "a lobby element misread");
        Check(lobby->Lines.size() <= 2u * MaxGridSize * (MaxGridSize - 1), "more lines than a board has");
        if (lobby->Kind == LobbyKind::Board) {
            Check(IsValidLobbyName(lobby->Names[0]) && IsValidLobbyName(lobby->Names[1]), "a bad name on a board");
            WatchedGame game;
            if (game.Begin(*lobby)) {
                const GameState& s = game.State();
                Check(DrawnLineCount(s) == static_cast<int>(game.Lines().size()), "a board that lost a line");
                Check(s.Scores[0] + s.Scores[1] == OwnedBoxCount(s), "a score that is not the boxes");
                // Every line again is old; the next one out of step or judged.
                Check(game.Add(1, LineRef{}) == WatchedGame::LineResult::Old || game.Lines().empty(),
                      "a line taken twice");
            }
        }
        if (lobby->Kind == LobbyKind::Line) {
            WatchedGame game;
            Check(game.Add(lobby->Number, lobby->Lines.front()) == WatchedGame::LineResult::OutOfStep,
                  "a line taken before any board");
        }
    }
    if (const std::optional<ChallengeInfo> c = ReadChallenge(attribute))
        Check(IsValidGameId(c->Id) && ReadInviteSize(std::to_string(c->GridSize)), "a challenge misread");
    if (const std::optional<GameInfo> g = ReadGameInfo(attribute))
        Check(g->Scores[0] + g->Scores[1] <= (g->GridSize - 1) * (g->GridSize - 1), "a score over the board");
    const std::string fitted = FitLobbyName(parts[3]);
    Check(IsValidLobbyName(fitted), "a fitted name that is not a name");

    const std::string_view address = parts[3];
    if (IsPlausibleBareAddress(address)) {
        Check(BareAddress(address) == address, "a bare address with a resource");
        Check(!LocalPart(address).empty(), "a bare address without a name");
        Check(address.find_first_of(" <>&'\"") == std::string_view::npos, "markup in an address");
    }
    return 0;
}
