// What a home router answers to a port-mapping request, judged without a
// socket: its outside address, whose mapping a port already is, its error
// codes, and the one line the main window shows for the outcome. Router
// answers are outside input: every function takes any text or number.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessary {

// A dotted-quad IPv4 text exactly: four decimal numbers 0..255 of one to
// three digits, nothing around them. Anything else gives nothing.
std::optional<std::array<std::uint8_t, 4>> ReadIPv4Text(std::string_view text);

enum class OutsideAddressKind {
    Public,    // friends on the Internet can reach it
    Private,   // 10/8, 172.16/12, 192.168/16: a second router in front
    Shared,    // 100.64/10: a carrier-grade NAT in front
    Unusable,  // not an address, or one nobody can reach (0/8, loopback, ...)
};
OutsideAddressKind ClassifyOutsideAddress(std::string_view text);
OutsideAddressKind ClassifyOutsideAddress(const std::array<std::uint8_t, 4>& address);

// Whose the router's existing mapping of our port is. holderText is the
// internal client the router names for it (empty when it holds none).
enum class PortHolder { Nobody, ThisComputer, AnotherComputer };
PortHolder JudgePortHolder(std::string_view holderText, std::string_view ourAddress);

// Why a UPnP router refused, from its error code (miniupnpc passes the
// router's UPnP error codes through; negative codes are its own).
std::string UpnpRefusalText(int code);
// The same for a NAT-PMP result code (RFC 6886: 1..5).
std::string NatPmpRefusalText(int resultCode);

enum class PortMapStatus {
    Off,               // not hosting, or the box is unticked: nothing shown
    Pending,           // looking for the router
    Mapped,            // the port is open; ExternalAddress is what friends type
    NoRouter,          // nobody answered UPnP or NAT-PMP
    Refused,           // the router said no; Reason names why
    BehindAnotherNat,  // the router's outside address is private or shared,
                       // or it has none (ExternalAddress empty)
};

struct PortMapResult {
    PortMapStatus Status = PortMapStatus::Off;
    std::uint16_t Port = 0;
    std::string ExternalAddress;  // when the router told it
    std::string Method;           // "UPnP" or "NAT-PMP" once one answered
    std::string Reason;           // for Refused: "the port is mapped to another computer"
};

// The line beside the status line: "Internet: 203.0.113.7 port 9999", or
// the short reason the port could not be opened. Empty for Off.
std::string InternetLine(const PortMapResult& result);

// The outcome once a router told its outside address and the mapping held.
PortMapResult MappedResult(std::uint16_t port, std::string_view externalAddress, std::string_view method);

}  // namespace tessary
