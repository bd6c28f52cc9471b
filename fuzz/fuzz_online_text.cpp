// Elements of online play from anyone on the network: any bytes as the
// element's name, id, size and text, and as an address. Nothing may crash;
// what is taken must be well formed, and a game text that is taken goes
// back out as the same text.
#include <cstdint>
#include <string>
#include <string_view>

#include "invariant.h"
#include "text/codepage_text.h"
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

    const std::string_view address = parts[3];
    if (IsPlausibleBareAddress(address)) {
        Check(BareAddress(address) == address, "a bare address with a resource");
        Check(!LocalPart(address).empty(), "a bare address without a name");
        Check(address.find_first_of(" <>&'\"") == std::string_view::npos, "markup in an address");
    }
    return 0;
}
