/*
 * Judges what a router said and puts the verdict into words, working only on its arguments, with
 * no I/O and no stored state. Address text passes through one strict parser, ReadIPv4Text, before
 * it is classified or compared, so text that does not parse gets a defined verdict instead of an
 * error. MappedResult turns the reported address into a status, and InternetLine turns that status
 * into the line shown. The refusal texts are clauses without a capital or full stop, because
 * InternetLine appends them to "the router refused: ".
 */
#include "net/portmap_text.h"

namespace tessary {

std::optional<std::array<std::uint8_t, 4>> ReadIPv4Text(std::string_view text)
{
    std::array<std::uint8_t, 4> address{};
    std::size_t at = 0;
    for (std::size_t part = 0; part < 4; ++part) {
        if (part > 0) {
            if (at >= text.size() || text[at] != '.')
                return std::nullopt;
            ++at;
        }
        unsigned value = 0;
        std::size_t digits = 0;
        // Up to four digits are taken so that a fourth one is seen and rejected below: "0001"
        // fails although its value is 1. The bound also keeps value at 9999 or less, so it cannot
        // overflow on a long run of digits.
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 4) {
            value = value * 10 + static_cast<unsigned>(text[at] - '0');
            ++at;
            ++digits;
        }
        if (digits == 0 || digits > 3 || value > 255)
            return std::nullopt;
        address[part] = static_cast<std::uint8_t>(value);
    }
    if (at != text.size())
        return std::nullopt;
    return address;
}

OutsideAddressKind ClassifyOutsideAddress(const std::array<std::uint8_t, 4>& a)
{
    // The mask keeps the upper four bits of the second byte, so 172.16 to 172.31 match: 31 & 0xF0
    // is 16, while 32 & 0xF0 is 32.
    if (a[0] == 10 || (a[0] == 172 && (a[1] & 0xF0) == 16) || (a[0] == 192 && a[1] == 168))
        return OutsideAddressKind::Private;
    // The upper two bits decide here, giving 100.64 to 100.127: 127 & 0xC0 is 64, but 128 & 0xC0
    // is 128.
    if (a[0] == 100 && (a[1] & 0xC0) == 64)
        return OutsideAddressKind::Shared;
    // "This network", loopback, link-local, multicast and reserved: a router
    // that reports one has no usable outside address.
    if (a[0] == 0 || a[0] == 127 || (a[0] == 169 && a[1] == 254) || a[0] >= 224)
        return OutsideAddressKind::Unusable;
    return OutsideAddressKind::Public;
}

OutsideAddressKind ClassifyOutsideAddress(std::string_view text)
{
    const auto address = ReadIPv4Text(text);
    return address ? ClassifyOutsideAddress(*address) : OutsideAddressKind::Unusable;
}

PortHolder JudgePortHolder(std::string_view holderText, std::string_view ourAddress)
{
    // This must come before the comparisons: if both texts were empty, the last line would find
    // them equal and answer ThisComputer.
    if (holderText.empty())
        return PortHolder::Nobody;
    // Compare addresses, not spellings: "192.168.077.002" is ours too.
    const auto holder = ReadIPv4Text(holderText);
    const auto ours = ReadIPv4Text(ourAddress);
    if (holder && ours)
        return *holder == *ours ? PortHolder::ThisComputer : PortHolder::AnotherComputer;
    // At least one side is not a dotted quad, a host name for instance, so only the identical
    // spelling counts as ours.
    return holderText == ourAddress ? PortHolder::ThisComputer : PortHolder::AnotherComputer;
}

std::string UpnpRefusalText(int code)
{
    switch (code) {
    case 718:  // ConflictInMappingEntry
        return "the port is mapped to another computer";
    case 606:  // Action not authorized
    case 729:  // ConflictWithOtherMechanisms
        return "it does not let programs open ports";
    case 725:  // OnlyPermanentLeasesSupported
        return "it only takes mappings that never expire";
    case 728:  // NoPortMapsAvailable
        return "it has no room for another mapping";
    case 402:  // Invalid Args
    case 716:  // WildCardNotPermittedInExtPort
    case 724:  // SamePortValuesRequired
        return "it does not take this port";
    case 501:  // Action Failed
        return "the request failed";
    default:
        break;
    }
    // Codes not named above: a negative one did not come from the router, any other is shown as
    // its number, so 501 has words but 600 gives "error 600".
    if (code < 0)
        return "it did not answer the request";
    return "error " + std::to_string(code);
}

std::string NatPmpRefusalText(int resultCode)
{
    switch (resultCode) {
    case 2:
        return "it does not let programs open ports";
    case 3:
        return "it has no outside connection";
    case 4:
        return "it has no room for another mapping";
    case 1:
    case 5:
        return "it does not take this request";
    default:
        return "error " + std::to_string(resultCode);
    }
}

std::string InternetLine(const PortMapResult& r)
{
    const std::string port = std::to_string(r.Port);
    switch (r.Status) {
    case PortMapStatus::Off:
        return {};
    case PortMapStatus::Pending:
        return "Internet: opening port " + port + " on the router...";
    case PortMapStatus::Mapped:
        return "Internet: " + r.ExternalAddress + " port " + port;
    case PortMapStatus::NoRouter:
        return "Internet: no router answered; forward port " + port + " by hand";
    case PortMapStatus::Refused:
        return "Internet: the router refused: " + r.Reason;
    case PortMapStatus::BehindAnotherNat:
        if (r.ExternalAddress.empty())
            return "Internet: unreachable, the router has no public address of its own";
        return "Internet: unreachable, the router is behind another network (" + r.ExternalAddress + ")";
    }
    return {};
}

PortMapResult MappedResult(std::uint16_t port, std::string_view externalAddress, std::string_view method)
{
    PortMapResult r;
    r.Port = port;
    r.ExternalAddress = std::string(externalAddress);
    r.Method = std::string(method);
    switch (ClassifyOutsideAddress(externalAddress)) {
    case OutsideAddressKind::Public:
        r.Status = PortMapStatus::Mapped;
        break;
    case OutsideAddressKind::Private:
    case OutsideAddressKind::Shared:
        r.Status = PortMapStatus::BehindAnotherNat;
        break;
    case OutsideAddressKind::Unusable:
        // The text came from the router: never show it unchecked.
        r.Status = PortMapStatus::Refused;
        r.Reason = "it reported no usable outside address";
        r.ExternalAddress.clear();
        break;
    }
    return r;
}

}  // namespace tessary
