/*
 * Reads the structure of a position from its free-side counts by following free lines from box to
 * box. FindComponents flood-fills the groups and sorts them into chains, loops and the rest, and
 * SimpleComponents reduces that list to bare lengths. ReadOffer instead starts at one offered box
 * and walks the string behind it to see whether the last boxes can be handed back. All of them
 * rely on FreeSides agreeing with the set of free lines.
 */
#include "ai/chains.h"

#include <array>

namespace tessary {

namespace {
// Passing -1 as `except` excludes nothing. For a box with two free sides, passing one of them
// yields the other, which is how a string is followed.
int FreeSideOf(const BoxGraph& g, const Position& p, int box, int except)
{
    for (const int side : g.Sides(box))
        if (side != except && p.Free.Has(side))
            return side;
    return -1;
}
}  // namespace

// Entries of `owner` for boxes without free sides are left as they were.
void FindComponents(const BoxGraph& g, const Position& p, std::vector<Component>& out,
                    std::array<std::int8_t, MaxBoxes>* owner)
{
    out.clear();
    std::array<bool, MaxBoxes> seen{};
    std::array<int, MaxBoxes> stack{};
    for (int start = 0; start < g.BoxCount(); ++start) {
        if (seen[static_cast<std::size_t>(start)] || p.FreeSides[static_cast<std::size_t>(start)] == 0)
            continue;
        Component comp;
        bool allTwo = true;
        int groundLines = 0;
        int groundLine = -1;
        int top = 0;
        stack[static_cast<std::size_t>(top++)] = start;
        seen[static_cast<std::size_t>(start)] = true;
        while (top > 0) {
            const int box = stack[static_cast<std::size_t>(--top)];
            ++comp.Boxes;
            if (owner)
                (*owner)[static_cast<std::size_t>(box)] = static_cast<std::int8_t>(out.size());
            if (p.FreeSides[static_cast<std::size_t>(box)] != 2)
                allTwo = false;
            for (const int side : g.Sides(box)) {
                if (!p.Free.Has(side))
                    continue;
                const int next = g.Across(side, box);
                if (next == Ground) {
                    ++groundLines;
                    groundLine = side;
                } else if (!seen[static_cast<std::size_t>(next)]) {
                    // Marked when pushed, not when popped, so a box reached from two sides enters
                    // the stack once and MaxBoxes slots are enough.
                    seen[static_cast<std::size_t>(next)] = true;
                    stack[static_cast<std::size_t>(top++)] = next;
                }
            }
        }
        // When every box has two free sides the group is a ring or a path. A path can end only at
        // the border, because a free line shared with another box would join that box to the
        // group; hence no border lines or exactly two.
        if (allTwo && groundLines == 0) {
            comp.Type = Component::Loop;
            comp.Opening = FreeSideOf(g, p, start, -1);
        } else if (allTwo && groundLines == 2) {
            comp.Type = Component::Chain;
            comp.Opening = groundLine;
            if (comp.Boxes == 2) {
                // The line between the two boxes: a handout that cannot be declined.
                const int end = g.Line(groundLine).Box[0] == Ground ? g.Line(groundLine).Box[1]
                                                                     : g.Line(groundLine).Box[0];
                comp.Opening = FreeSideOf(g, p, end, groundLine);
            }
        }
        out.push_back(comp);
    }
}

// When the result is false, `out` holds just the chains and loops listed before the first Other.
bool SimpleComponents(const std::vector<Component>& components, ChainsAndLoops& out)
{
    out.Chains.clear();
    out.Loops.clear();
    for (const Component& c : components) {
        if (c.Type == Component::Chain)
            out.Chains.push_back(c.Boxes);
        else if (c.Type == Component::Loop)
            out.Loops.push_back(c.Boxes);
        else
            return false;
    }
    return true;
}

// `box` must have exactly one free side; its line is then the only way on, and the walk cannot
// come back to it.
Offer ReadOffer(const BoxGraph& g, const Position& p, int box)
{
    Offer offer;
    offer.Take = FreeSideOf(g, p, box, -1);
    offer.Boxes = 1;
    const int next = g.Across(offer.Take, box);
    // If the box behind also has one free side, the shared line is the last side of both, so
    // taking it completes two boxes.
    if (next == Ground || p.FreeSides[static_cast<std::size_t>(next)] != 2) {
        offer.FreeTake = true;
        offer.Boxes += next != Ground && p.FreeSides[static_cast<std::size_t>(next)] == 1 ? 1 : 0;
        return offer;
    }
    // Walk the string of two-sided boxes behind the offered one.
    const int second = FreeSideOf(g, p, next, offer.Take);
    int prevLine = offer.Take;
    int cur = next;
    offer.Boxes = 2;
    bool bothEnds = false;
    for (;;) {
        const int line = FreeSideOf(g, p, cur, prevLine);
        const int after = g.Across(line, cur);
        if (after == Ground || p.FreeSides[static_cast<std::size_t>(after)] >= 3)
            break;
        if (p.FreeSides[static_cast<std::size_t>(after)] == 1) {
            bothEnds = true;
            ++offer.Boxes;
            break;
        }
        ++offer.Boxes;
        prevLine = line;
        cur = after;
    }
    // In a two-box end, `second` closes off the far side and leaves both boxes to be completed by
    // `Take`. In a string of four offered at both ends, `second` is the middle line and leaves two
    // such pairs. Any other length has no Decline.
    if ((!bothEnds && offer.Boxes == 2) || (bothEnds && offer.Boxes == 4))
        offer.Decline = second;
    return offer;
}

}  // namespace tessary
