// Counting pixels of one colour in a picture: what the play field paints
// (its grab) or its board picture.
#pragma once

#include <QColor>
#include <QImage>

namespace tessary {

inline int CountColour(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

}  // namespace tessary
