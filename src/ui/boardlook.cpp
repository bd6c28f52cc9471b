#include "ui/boardlook.h"

#include "engine/gamestate.h"

namespace tessary {

namespace {
QColor FromValue(std::int32_t value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}
}  // namespace

QColor LookGround(const BoardLook& look)
{
    return look.HighContrast ? QColor(Qt::black) : QColor(Qt::white);
}

QColor LookDot(const BoardLook& look)
{
    return look.HighContrast ? QColor(Qt::white) : QColor(Qt::black);
}

QColor LookColour(const BoardLook& look, std::int32_t value)
{
    if (!look.HighContrast)
        return FromValue(value);
    // Every colour stands well apart from the black ground and from each
    // other; blue on black in particular would all but vanish.
    switch (value) {
    case ColourBlack:
        return Qt::white;
    case ColourGreen:
        return QColor(255, 255, 0);
    case ColourRed:
        return QColor(255, 110, 110);
    case ColourBlue:
        return QColor(100, 190, 255);
    default:
        return FromValue(value);
    }
}

QColor LetterColour(const QColor& fill)
{
    return fill.lightness() > 140 ? QColor(Qt::black) : QColor(Qt::white);
}

QString PlayerInitial(const QString& name, int player)
{
    for (const QChar c : name)
        if (c.isLetterOrNumber())
            return c.toUpper();
    return QString::number((player & 1) + 1);
}

}  // namespace tessary
