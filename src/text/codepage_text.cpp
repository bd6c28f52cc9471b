/*
 * Chooses between Windows-1252 and UTF-8 for text sent or received: ToWireBytes uses the code page
 * when it can hold the text exactly, and FromWireBytes takes bytes as UTF-8 when NextCharacter can
 * decode them to the end.
 */
#include "text/codepage_text.h"

#include "text/windows1252.h"

#include <cstdint>
#include <optional>

namespace tessary {

namespace {
// Decodes the well-formed UTF-8 sequence at text[i] and advances i; nothing
// for a malformed one.
std::optional<char32_t> NextCharacter(std::string_view text, std::size_t& i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t c = 0;
    if (lead < 0x80)
        length = 1, c = lead;
    else if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, c = lead & 0x1Fu;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, c = lead & 0x0Fu;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, c = lead & 0x07u;
    else
        return std::nullopt;
    if (i + length > text.size())
        return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0u) != 0x80u)
            return std::nullopt;
        // Each following byte adds six bits: C3 A9 starts at 3 and gives 0xE9.
        c = (c << 6) | (b & 0x3Fu);
    }
    // Refuses values written longer than needed, such as E0 80 80 for 0, as well as values beyond
    // 0x10FFFF and surrogates.
    if ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    i += length;
    return c;
}
}  // namespace

bool IsValidUtf8(std::string_view bytes)
{
    // NextCharacter moves i itself; empty input is valid.
    for (std::size_t i = 0; i < bytes.size();)
        if (!NextCharacter(bytes, i))
            return false;
    return true;
}

std::string ToWireBytes(std::string_view utf8)
{
    const CodePageText text = ToWindows1252(utf8);
    return text.Exact ? text.Bytes : std::string(utf8);
}

std::string FromWireBytes(std::string_view bytes)
{
    return IsValidUtf8(bytes) ? std::string(bytes) : FromWindows1252(bytes);
}

}  // namespace tessary
