// Names and record lines on the wire. Peers of this protocol send one byte
// per character in the Windows-1252 code page, so every text that code page
// can hold goes out that way; a text it cannot hold (a Greek or Chinese
// name) goes out as UTF-8 rather than with "?" in it, so that both sides
// keep the same names. A received text that is well-formed UTF-8 is read
// as such, any other as Windows-1252.
#pragma once

#include <string>
#include <string_view>

namespace tessary {

// UTF-8 text to the bytes sent.
std::string ToWireBytes(std::string_view utf8);
// Received bytes to UTF-8 text.
std::string FromWireBytes(std::string_view bytes);

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates
// or values beyond Unicode).
bool IsValidUtf8(std::string_view bytes);

}  // namespace tessary
