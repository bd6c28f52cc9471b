/*
 * Converts between numbers and their text without any shared state. Press positions go out through
 * the float writer and come back through the lenient parser, whose empty result lets a MOVE
 * without a number be refused. NEW's fields take the variant that falls back to 0, then the
 * rounding step, which drops what cannot be a 16-bit value. Port text has its own strict reader,
 * where one stray character rejects the whole text.
 */
#include "net/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tessary {

std::string FormatWireSingle(float value)
{
    // Negative zero also compares equal to 0, so it never goes out as "-0".
    if (value == 0.0f || !std::isfinite(value))
        return " 0";
    // Locale-free: the program runs under the user's locale, whose decimal
    // separator may not be ".".
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    std::string digits(buffer, result.ptr);
    const bool negative = digits.front() == '-';
    if (negative)
        digits.erase(0, 1);
    // The sign is already off, so one test serves both cases: -0.25 arrives here as "0.25" and
    // leaves as "-.25".
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.')
        digits.erase(0, 1);
    for (char& c : digits)
        if (c == 'e')
            c = 'E';
    return (negative ? "-" : " ") + digits;
}

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int DigitValue(char c, int base)
{
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    return v >= 0 && v < base ? v : -1;
}

// Stops at the first character that is no digit of the base, so "1FG" in base 16 gives 31. Summing
// in a double means a long run of digits loses precision instead of wrapping round.
std::optional<double> ReadRadix(std::string_view digits, int base)
{
    double value = 0;
    std::size_t count = 0;
    for (char c : digits) {
        const int d = DigitValue(c, base);
        if (d < 0)
            break;
        value = value * base + d;
        ++count;
    }
    if (count == 0)
        return std::nullopt;
    return value;
}
}  // namespace

double ReadWireNumber(std::string_view field)
{
    return ParseWireNumber(field).value_or(0.0);
}

std::optional<double> ParseWireNumber(std::string_view field)
{
    std::string s;
    s.reserve(field.size());
    for (char c : field)
        if (c != ' ' && c != '\t' && c != '\n')
            s += c;

    // The prefix must come first: "-&H1F" goes on to the decimal scan, finds no digit there and
    // gives nothing.
    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h')
            return ReadRadix(std::string_view(s).substr(2), 16);
        if (s[1] == 'O' || s[1] == 'o')
            return ReadRadix(std::string_view(s).substr(2), 8);
        return std::nullopt;
    }

    // The longest leading number, rebuilt without its sign for from_chars.
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    const std::size_t mantissaStart = i;
    std::size_t digitCount = 0;
    while (i < s.size() && IsDigit(s[i]))
        ++i, ++digitCount;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i]))
            ++i, ++digitCount;
    }
    if (digitCount == 0)
        return std::nullopt;
    // The exponent counts only if it has a digit; otherwise the number ends before the "e", and
    // "12e+" reads as 12.
    std::size_t end = i;
    bool negativeExponent = false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            negativeExponent = s[j++] == '-';
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j]))
                ++j;
            end = j;
        }
    }

    std::string number = s.substr(mantissaStart, end - mantissaStart);
    // from_chars wants a digit on one side of the point at least, which the
    // scan above guarantees, and no "+" in front of the exponent.
    if (const std::size_t plus = number.find("e+"); plus != std::string::npos)
        number.erase(plus + 1, 1);
    else if (const std::size_t plusUpper = number.find("E+"); plusUpper != std::string::npos)
        number.erase(plusUpper + 1, 1);
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars leaves value untouched when out of range, so the exponent's sign picks the
    // result: "1e400" becomes infinity, "1e-400" becomes 0.
    if (result.ec == std::errc::result_out_of_range)
        value = negativeExponent ? 0.0 : std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

std::optional<std::int16_t> RoundHalfEvenTo16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // Because floor rounds down, the fraction is never negative: -2.5 gives -3 and 0.5, and as -3
    // is odd the result is -2. 2.5 stays at 2.
    const double below = std::floor(value);
    const double fraction = value - below;
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        rounded = below + 1;
    // Tested after rounding, as 32767.5 becomes 32768, and before the cast, which is undefined for
    // a value out of range.
    if (rounded < std::numeric_limits<std::int16_t>::min() || rounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::optional<std::uint16_t> ReadPortText(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    unsigned port = 0;
    for (char c : text) {
        if (!IsDigit(c))
            return std::nullopt;
        port = port * 10 + static_cast<unsigned>(c - '0');
        // Checking at every digit keeps the sum from overflowing however long the text is; leading
        // zeros are harmless, so "0080" is 80.
        if (port > 65535)
            return std::nullopt;
    }
    if (port < 1 || port > 65535)
        return std::nullopt;
    return static_cast<std::uint16_t>(port);
}

}  // namespace tessary
