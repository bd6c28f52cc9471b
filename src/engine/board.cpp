/*
 * Turns presses into lines, draws lines and awards boxes, and converts lines to and from text.
 * Dots count from 1 and dot n lies n spacings from the origin, so LineEnds multiplies an index by
 * DotSpacing and ResolvePress divides a position by it. LineFlag and PlayLine check no range
 * themselves; a line from outside has to pass IsOnBoard first.
 */
#include "engine/board.h"

#include <cmath>

namespace tessary {

std::optional<PressResolution> ResolvePress(const GameState& state, float x, float y)
{
    const float s = state.DotSpacing;
    // A spacing of zero or less would keep the loops below from ever moving on.
    if (s <= 0 || state.GridSize < 2)
        return std::nullopt;

    // If no dot comes within 10000, or the distance is NaN, these values stay as they are. The
    // first dot and (0, 0) share neither row nor column, so the press is then refused.
    float nearestX = state.GridStart, nearestY = state.GridStart, nearestD = 10000.0f;
    float secondX = 0, secondY = 0, secondD = 10000.0f;

    const float gridStart = state.GridStart;
    const float gridEnd = state.GridEnd;
    for (float py = gridStart; py <= gridEnd; py += s) {
        for (float px = gridStart; px <= gridEnd; px += s) {
            const double dx = static_cast<double>(x) - px;
            const double dy = static_cast<double>(y) - py;
            const float d = static_cast<float>(std::sqrt(dx * dx + dy * dy));
            // On a tie the later dot becomes the nearest and the earlier one moves to second. With
            // a spacing of 50, a press at (75, 75) is equally far from four dots; the scan ends
            // with (100, 100) and (50, 100), which is line "h 1 2".
            if (d <= nearestD) {
                secondX = nearestX;
                secondY = nearestY;
                secondD = nearestD;
                nearestX = px;
                nearestY = py;
                nearestD = d;
            }
            // The second test keeps the dot just taken as nearest, or one equally far, from also
            // becoming second.
            if (d < secondD && d != nearestD) {
                secondX = px;
                secondY = py;
                secondD = d;
            }
        }
    }

    // Only two dots one spacing apart in one row or column make a line.
    const bool sameRow = nearestY == secondY && std::fabs(nearestX - secondX) == s;
    const bool sameColumn = nearestX == secondX && std::fabs(nearestY - secondY) == s;
    if (!sameRow && !sameColumn)
        return std::nullopt;
    if (secondX < gridStart || secondY < gridStart || secondX > gridEnd || secondY > gridEnd)
        return std::nullopt;

    PressResolution result;
    result.Nearest = {nearestX, nearestY};
    result.Second = {secondX, secondY};
    // The line takes the index of its left or top dot, hence the smaller coordinate: 150 at a
    // spacing of 50 is column 3.
    if (nearestX != secondX) {
        result.Line = {true, static_cast<int>(std::fmin(nearestX, secondX) / s), static_cast<int>(nearestY / s)};
    } else {
        result.Line = {false, static_cast<int>(nearestX / s), static_cast<int>(std::fmin(nearestY, secondY) / s)};
    }
    if (!IsOnBoard(state, result.Line))
        return std::nullopt;
    return result;
}

bool IsOnBoard(const GameState& state, const LineRef& line)
{
    const int n = state.GridSize;
    if (n < 2 || n > MaxGridSize)
        return false;
    if (line.Horizontal)
        return line.C >= 1 && line.C <= n - 1 && line.R >= 1 && line.R <= n;
    return line.C >= 1 && line.C <= n && line.R >= 1 && line.R <= n - 1;
}

Flag& LineFlag(GameState& state, const LineRef& line)
{
    return line.Horizontal ? state.HorizontalLines(line.C, line.R) : state.VerticalLines(line.C, line.R);
}

Flag LineFlag(const GameState& state, const LineRef& line)
{
    return line.Horizontal ? state.HorizontalLines(line.C, line.R) : state.VerticalLines(line.C, line.R);
}

void LineEnds(const GameState& state, const LineRef& line, float& x1, float& y1, float& x2, float& y2)
{
    const int s = state.DotSpacing;
    x1 = static_cast<float>(line.C * s);
    y1 = static_cast<float>(line.R * s);
    x2 = static_cast<float>((line.Horizontal ? line.C + 1 : line.C) * s);
    y2 = static_cast<float>((line.Horizontal ? line.R : line.R + 1) * s);
}

int DrawnSides(const GameState& state, int c, int r)
{
    // A box shares the index of its top left dot, so its bottom line is one row on and its right
    // line one column on.
    return (state.HorizontalLines(c, r) != 0) + (state.HorizontalLines(c, r + 1) != 0)
        + (state.VerticalLines(c, r) != 0) + (state.VerticalLines(c + 1, r) != 0);
}

// The line must be free, or LinesLeft would drop twice for it. Its flag is set before the scan,
// which finds a closed box by its four drawn sides, and marking the box owned keeps later scans
// from scoring it again.
int PlayLine(GameState& state, const LineRef& line)
{
    LineFlag(state, line) = True;
    --state.LinesLeft;
    int closed = 0;
    ForEachNewlyCompletedBox(state, [&](int c, int r) {
        state.BoxOwned(c, r) = True;
        ++state.Scores[state.CurrentPlayer & 1];
        ++closed;
    });
    if (closed == 0)
        state.CurrentPlayer = state.CurrentPlayer == 0 ? 1 : 0;
    return closed;
}

std::string LineText(const LineRef& line)
{
    return std::string(line.Horizontal ? "h " : "v ") + std::to_string(line.C) + " " + std::to_string(line.R);
}

std::optional<LineRef> ParseLineText(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.size() < 5 || (text[0] != 'h' && text[0] != 'v') || text[1] != ' ')
        return std::nullopt;
    LineRef ref{text[0] == 'h', 0, 0};
    std::size_t i = 2;
    auto number = [&](int& out) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9')
            return false;
        int n = 0;
        // Stopping at 100 prevents overflow on long digit runs: "100" fails, 99 is the highest
        // number read.
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && n < 100)
            n = n * 10 + (text[i++] - '0');
        out = n;
        return n < 100;
    };
    // Exactly one blank separates the numbers, and nothing may follow the second.
    if (!number(ref.C) || i >= text.size() || text[i++] != ' ' || !number(ref.R) || i != text.size())
        return std::nullopt;
    return ref;
}

}  // namespace tessary
