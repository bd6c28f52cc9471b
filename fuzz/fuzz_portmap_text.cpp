// A home router's answers as the port mapper judges them: any bytes as its
// outside address and as the holder of our port. Nothing may crash, and a
// text that is not a usable address is never shown to the user.
#include <cstdint>
#include <string>
#include <string_view>

#include "invariant.h"
#include "net/portmap_text.h"

using namespace tessary;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\n');
    const std::string_view outside = input.substr(0, cut);
    const std::string_view holder = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);

    const auto address = ReadIPv4Text(outside);
    const OutsideAddressKind kind = ClassifyOutsideAddress(outside);
    Check(address || kind == OutsideAddressKind::Unusable, "a text that is no address was classified");
    if (address) {
        Check(kind == ClassifyOutsideAddress(*address), "text and number classify differently");
        Check(outside.size() >= 7 && outside.size() <= 15, "an address text of impossible length");
    }

    const PortMapResult result = MappedResult(9999, outside, "UPnP");
    const std::string line = InternetLine(result);
    Check(!line.empty(), "an outcome with no line");
    if (kind == OutsideAddressKind::Unusable)
        Check(result.ExternalAddress.empty(), "an unusable outside address is kept for display");
    if (kind == OutsideAddressKind::Public)
        Check(line == "Internet: " + std::string(outside) + " port 9999", "the mapped line does not show the address");

    const PortHolder judged = JudgePortHolder(holder, outside);
    Check(holder.empty() == (judged == PortHolder::Nobody), "an empty holder judged as someone");
    if (!holder.empty() && holder == outside)
        Check(judged == PortHolder::ThisComputer, "our own address judged as another computer");
    return 0;
}
