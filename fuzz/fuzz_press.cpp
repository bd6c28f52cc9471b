// A press resolved on any grid size at any 32-bit float point, NaN and
// infinities included (only a peer can send those). A resolved press names
// two neighbouring dots of the grid, the nearest and the next nearest, and
// the line between them lies on the board.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "invariant.h"
#include "engine/board.h"

using namespace tessary;

namespace {

// The distance the search compares: double precision, rounded to float.
float Distance(float x, float y, float px, float py)
{
    const double dx = double(x) - px;
    const double dy = double(y) - py;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

bool IsDot(const GameState& s, const DotPoint& p)
{
    const float sp = s.DotSpacing;
    const auto onAxis = [&](float v) {
        return v >= s.GridStart && v <= s.GridEnd && std::fmod(v, sp) == 0.0f;
    };
    return onAxis(p.X) && onAxis(p.Y);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 9)
        return 0;
    GameState s;
    SetGridSize(s, data[0] % 4);
    ClearBoard(s);
    float x, y;
    std::memcpy(&x, data + 1, 4);
    std::memcpy(&y, data + 5, 4);

    const auto press = ResolvePress(s, x, y);

    // Every point of the play field and a margin around it resolves.
    if (std::isfinite(x) && std::isfinite(y) && x > -50 && x < 380 && y > -50 && y < 380)
        Check(press.has_value(), "a point near the play field resolves to no line");
    if (!press)
        return 0;

    const DotPoint n = press->Nearest;
    const DotPoint sec = press->Second;
    const float sp = s.DotSpacing;
    Check(IsOnBoard(s, press->Line), "line off the board");
    Check(IsDot(s, n) && IsDot(s, sec), "an end is not a dot of the grid");
    const bool sameRow = n.Y == sec.Y && std::fabs(n.X - sec.X) == sp;
    const bool sameColumn = n.X == sec.X && std::fabs(n.Y - sec.Y) == sp;
    Check(sameRow != sameColumn, "the two dots are not neighbours");

    // The line is the one between the two dots, indexed by its top or left dot.
    const LineRef& line = press->Line;
    Check(line.Horizontal == sameRow, "line direction differs from its dots");
    Check(float(line.C) * sp == std::fmin(n.X, sec.X) && float(line.R) * sp == std::fmin(n.Y, sec.Y),
          "line index differs from its dots");
    float x1, y1, x2, y2;
    LineEnds(s, line, x1, y1, x2, y2);
    Check(x1 == std::fmin(n.X, sec.X) && y1 == std::fmin(n.Y, sec.Y) && x2 == std::fmax(n.X, sec.X)
              && y2 == std::fmax(n.Y, sec.Y),
          "line ends differ from its dots");
    // Its flag can be read and written.
    LineFlag(s, line) = True;

    // Nearest first: no dot is nearer than the nearest, and none but the
    // nearest is nearer than the second.
    const float dn = Distance(x, y, n.X, n.Y);
    const float ds = Distance(x, y, sec.X, sec.Y);
    Check(dn <= ds, "second dot nearer than the nearest");
    for (int r = 1; r <= s.GridSize; ++r) {
        for (int c = 1; c <= s.GridSize; ++c) {
            const float px = float(c) * sp, py = float(r) * sp;
            const float d = Distance(x, y, px, py);
            Check(d >= dn, "a dot is nearer than the nearest");
            if (!(px == n.X && py == n.Y))
                Check(d >= ds, "a dot other than the nearest is nearer than the second");
        }
    }
    return 0;
}
