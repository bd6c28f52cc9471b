/*
 * Converts text between UTF-8 and the single-byte code page used on the wire. Outgoing text is
 * decoded character by character and mapped to code page bytes, or goes out unchanged as UTF-8 if
 * one character has no byte. Incoming text is kept when it is well-formed UTF-8 and is otherwise
 * read byte by byte as code page text. Both directions share the table of high characters and the
 * strict decoder.
 */
#include "net/codepage_text.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tessary {

namespace {
// Characters of bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
// The five bytes the code page leaves undefined stand for themselves.
constexpr std::array<char32_t, 32> HighCharacters = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Searches the table backwards: U+2019 stands at index 18, so it becomes byte 0x92. A character
// found in neither range nor table has no byte.
std::optional<char> CodePageByte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < HighCharacters.size(); ++i)
        if (HighCharacters[i] == c)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

// Handles one to three bytes, which is enough for the code page: U+00E9 becomes C3 A9 and U+20AC
// becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Every character of the code page lies in the first plane.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes the well-formed UTF-8 sequence at text[i] and advances i; nothing
// for a malformed one.
std::optional<char32_t> NextCharacter(std::string_view text, std::size_t& i)
{
    // The caller must keep i below text.size(), as this byte is read unchecked. On failure i stays
    // where it was.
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
        c = (c << 6) | (b & 0x3Fu);
    }
    // Refuses overlong forms (E0 80 80 would decode to 0), values past U+10FFFF and the
    // surrogates. Overlong two-byte forms are already out, since leads C0 and C1 are not accepted.
    if ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    i += length;
    return c;
}
}  // namespace

bool IsValidUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();)
        if (!NextCharacter(bytes, i))
            return false;
    return true;
}

std::string ToWireBytes(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::optional<char32_t> c = NextCharacter(utf8, i);
        const std::optional<char> b = c ? CodePageByte(*c) : std::nullopt;
        // One malformed or unmappable character sends the whole text as it came, so the two
        // encodings are not mixed in one message.
        if (!b)
            return std::string(utf8);
        out += *b;
    }
    return out;
}

std::string FromWireBytes(std::string_view bytes)
{
    // Plain ASCII and empty text also leave here, being the same in both encodings.
    if (IsValidUtf8(bytes))
        return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        AppendUtf8(out, byte >= 0x80 && byte <= 0x9F ? HighCharacters[byte - 0x80u] : char32_t(byte));
    }
    return out;
}

}  // namespace tessary
