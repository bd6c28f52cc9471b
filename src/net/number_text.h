// Numbers as they travel in network messages: the press position of a
// MOVE written like a 32-bit float, the lenient reading of any number
// field, the rounding of NEW's geometry to 16 bits, and the port text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessary {

// One space (a minus for a negative value), then at most seven significant
// digits: no decimal point for a whole value, no trailing zeros, no digit
// before the point below 1, an exponent ("1E+07") only for very large or
// small values. 120 -> " 120", 47.5 -> " 47.5", 0.25 -> " .25", -3 -> "-3".
// The value is finite: a press position always is.
std::string FormatWireSingle(float value);

// Reads a number field leniently: blanks, tabs and line feeds anywhere are
// skipped; then the longest leading number is taken (sign, digits, point,
// digits, exponent), or "&H"/"&O" followed by hexadecimal or octal digits.
// A field with no number reads as 0. Too large an exponent gives infinity.
double ReadWireNumber(std::string_view field);
// The same, but nothing for a field that holds no number at all.
std::optional<double> ParseWireNumber(std::string_view field);

// Rounds to the nearest integer, halves to the even neighbour, and gives
// nothing when the result does not fit in 16 bits or the value is not finite.
std::optional<std::int16_t> RoundHalfEvenTo16(double value);

// The port text of the options dialog: a whole number from 1 to 65535,
// blanks around it allowed; anything else gives nothing.
std::optional<std::uint16_t> ReadPortText(std::string_view text);

}  // namespace tessary
