// How the boards are drawn for players who cannot rely on colour or on
// thin lines: each taken box with its owner's initial, and a high-contrast
// scheme (black ground, white dots and lines, a yellow newest line, light
// box fills). Both off is the game's own look, pixel for pixel.
#pragma once

#include <cstdint>

#include <QColor>
#include <QString>

namespace tessary {

struct BoardLook {
    bool Initials = false;
    bool HighContrast = false;
    friend bool operator==(const BoardLook&, const BoardLook&) = default;
};

// The ground, the dots and a colour value (red + 256 * green + 65536 *
// blue: black lines, the green newest line, the players' fills) as `look`
// draws them.
QColor LookGround(const BoardLook& look);
QColor LookDot(const BoardLook& look);
QColor LookColour(const BoardLook& look, std::int32_t value);
// The letter drawn on a box filled with `fill`: dark on a light fill,
// white on a dark one.
QColor LetterColour(const QColor& fill);
// A player's initial: the first letter or digit of the name, upper case;
// "1" or "2" when the name has none.
QString PlayerInitial(const QString& name, int player);

}  // namespace tessary
