// Names in the records file are one byte per character in the Windows-1252
// code page, so that files written on Windows read the same here; the wire
// uses it too where a name fits (codepage_text.h).
#pragma once

#include <string>
#include <string_view>

namespace tessary {

struct CodePageText {
    std::string Bytes;
    // False when some character had no Windows-1252 byte and became "?"
    // (or the input was not valid UTF-8): the bytes no longer say the text.
    bool Exact = true;
};

// UTF-8 to Windows-1252. Every character outside the code page is "?".
CodePageText ToWindows1252(std::string_view utf8);

// Windows-1252 to UTF-8. The five bytes the code page leaves undefined map
// to the control characters of the same number, as Windows does, so every
// byte has a character and every such character its byte again.
std::string FromWindows1252(std::string_view bytes);

}  // namespace tessary
