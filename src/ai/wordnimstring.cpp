#include "ai/wordnimstring.h"

#include <algorithm>

namespace tessary {

namespace {
constexpr std::uint64_t Bit(int line) { return std::uint64_t{1} << line; }
}  // namespace

WordNimstring::WordNimstring(const BoxGraph& g, int memoBits)
    : boxCount_(g.BoxCount()), memoBits_(std::max(memoBits, 4))  // at least one whole bucket
{
    sides_.assign(static_cast<std::size_t>(g.BoxCount()), 0);
    for (int b = 0; b < g.BoxCount(); ++b)
        for (const int line : g.Sides(b))
            sides_[static_cast<std::size_t>(b)] |= Bit(line);
    for (int line = 0; line < g.LineCount(); ++line) {
        boxes_.push_back(g.Line(line).Box);
        std::uint64_t touching = 0;
        for (const int box : g.Line(line).Box)
            if (box != Ground)
                touching |= sides_[static_cast<std::size_t>(box)];
        touching_.push_back(touching);
    }
}

int WordNimstring::Across(int line, int box) const
{
    const std::array<int, 2>& b = boxes_[static_cast<std::size_t>(line)];
    return b[0] == box ? b[1] : b[0];
}

int WordNimstring::MoverWins(std::uint64_t free, long budget, const std::function<bool()>& stop)
{
    if (keys_.empty()) {
        keys_.assign(std::size_t{1} << memoBits_, 0);
        values_.assign(std::size_t{1} << memoBits_, Empty);
    }
    budget_ = budget;
    stop_ = stop ? &stop : nullptr;
    // Boxes already on offer are the mover's to take first.
    const int w = TakeOffers(free, -1) ? Wins(free, 0) : 1;
    stop_ = nullptr;
    return w;
}

bool WordNimstring::TakeOffers(std::uint64_t& free, int drawn) const
{
    // Only the boxes of the line just drawn, and then of each line taken,
    // can come on offer (the whole board when none was drawn: the root).
    std::array<int, 2 * MaxLines + 2> watch;
    int watched = 0;
    if (drawn < 0) {
        for (int b = 0; b < boxCount_; ++b)
            watch[static_cast<std::size_t>(watched++)] = b;
    }
    const auto watchBoxesOf = [&](int line) {
        for (const int box : boxes_[static_cast<std::size_t>(line)])
            if (box != Ground)
                watch[static_cast<std::size_t>(watched++)] = box;
    };
    if (drawn >= 0)
        watchBoxesOf(drawn);
    for (;;) {
        int take = -1;
        bool freeTake = false;
        int kept = 0;
        for (int i = 0; i < watched; ++i) {
            const int b = watch[static_cast<std::size_t>(i)];
            if (FreeSides(free, b) != 1)
                continue;
            watch[static_cast<std::size_t>(kept++)] = b;
            const int line = std::countr_zero(free & sides_[static_cast<std::size_t>(b)]);
            const int next = Across(line, b);
            if (next == Ground || FreeSides(free, next) != 2) {
                // Taking it hands nothing back.
                if (!freeTake)
                    take = line;
                freeTake = true;
                continue;
            }
            // A chain the taker may decline: whatever comes of taking it,
            // declining gives the other player the same position to move
            // in, so the taker wins.
            if (Declinable(free, b, line))
                return false;
            if (take < 0)
                take = line;
        }
        if (take < 0)
            return true;
        watched = kept;
        free &= ~Bit(take);
        watchBoxesOf(take);
    }
}

bool WordNimstring::Declinable(std::uint64_t free, int box, int take) const
{
    // Walk the string of two-sided boxes behind the offered one. Taken box
    // by box, it comes down to the last two of a chain, or the last four
    // between two boxes on offer, which the taker may decline; its end (the
    // border, a junction, or a box on offer) stays what it is meanwhile. So
    // the offer is declinable unless it is three boxes between two offered
    // ends, which are simply taken.
    int prev = take;
    int cur = Across(take, box);
    int boxes = 2;
    for (;;) {
        const int line = std::countr_zero(free & sides_[static_cast<std::size_t>(cur)] & ~Bit(prev));
        const int after = Across(line, cur);
        if (after == Ground || FreeSides(free, after) >= 3)
            return true;
        if (FreeSides(free, after) == 1)
            return boxes + 1 >= 4;
        ++boxes;
        prev = line;
        cur = after;
    }
}

int WordNimstring::Split(std::uint64_t lines, std::uint64_t* parts) const
{
    int count = 0;
    while (lines) {
        std::uint64_t part = lines & (~lines + 1);
        std::uint64_t frontier = part;
        while (frontier) {
            const int line = std::countr_zero(frontier);
            frontier &= frontier - 1;
            const std::uint64_t added = touching_[static_cast<std::size_t>(line)] & lines & ~part;
            part |= added;
            frontier |= added;
        }
        parts[count++] = part;
        lines &= ~part;
    }
    return count;
}

int WordNimstring::Wins(std::uint64_t free, int heap)
{
    // Whoever draws the last line completes a box and cannot move again;
    // a heap left is one more move for the mover.
    if (free == 0)
        return heap != 0 ? 1 : 0;
    const std::uint64_t key = free | static_cast<std::uint64_t>(heap) << HeapShift;
    if (const std::uint8_t known = Probe(key); known != Empty)
        return known != 0 ? 1 : 0;
    if (OutOfWork())
        return GaveUp;
    std::uint64_t parts[MaxLines];
    if (const int count = Split(free, parts); count > 1) {
        // The smaller parts are worked out exactly and join the heap; the
        // largest is searched for a win only, which one good move settles.
        int largest = 0;
        for (int i = 1; i < count; ++i)
            if (std::popcount(parts[i]) > std::popcount(parts[largest]))
                largest = i;
        for (int i = 0; i < count; ++i) {
            if (i == largest)
                continue;
            const int v = Grundy(parts[i]);
            if (v == GaveUp)
                return GaveUp;
            heap ^= v;
        }
        int w = 0;
        if (heap < MaxHeap) {
            w = Wins(parts[largest], heap);
        } else {
            const int v = Grundy(parts[largest]);
            w = v == GaveUp ? GaveUp : (v ^ heap) != 0 ? 1 : 0;
        }
        if (w != GaveUp)
            Store(key, w == 1 ? WinOnly : 0);
        return w;
    }
    // One part: a boolean search, safe lines first (a win is usually among
    // them, and one ends the search), then the heap's moves.
    std::uint64_t unsafe = 0;
    for (int b = 0; b < boxCount_; ++b)
        if (FreeSides(free, b) == 2)
            unsafe |= free & sides_[static_cast<std::size_t>(b)];
    std::uint64_t children[MaxLines];
    int count = 0;
    for (const std::uint64_t group : {free & ~unsafe, unsafe}) {
        for (std::uint64_t rest = group; rest; rest &= rest - 1) {
            const int line = std::countr_zero(rest);
            std::uint64_t child = free & ~Bit(line);
            if (TakeOffers(child, line))  // else loony: the taker wins
                children[count++] = child;
        }
    }
    // A child already known lost wins at once, before any is searched.
    for (int i = 0; i < count; ++i) {
        if (Probe(children[i] | static_cast<std::uint64_t>(heap) << HeapShift) == 0 && children[i] != 0) {
            Store(key, WinOnly);
            return 1;
        }
    }
    for (int i = 0; i < count; ++i) {
        const int w = Wins(children[i], heap);
        if (w == GaveUp)
            return GaveUp;
        if (w == 0) {
            Store(key, WinOnly);
            return 1;
        }
    }
    for (int smaller = 0; smaller < heap; ++smaller) {
        const int w = Wins(free, smaller);
        if (w == GaveUp)
            return GaveUp;
        if (w == 0) {
            Store(key, WinOnly);
            return 1;
        }
    }
    Store(key, 0);
    return 0;
}

int WordNimstring::ValueOfSum(std::uint64_t lines)
{
    if (lines == 0)
        return 0;
    if (const std::uint8_t known = Probe(lines); known != Empty && known != WinOnly)
        return known;
    std::uint64_t parts[MaxLines];
    const int count = Split(lines, parts);
    if (count == 1)
        return Grundy(lines);
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        const int v = Grundy(parts[i]);
        if (v == GaveUp)
            return GaveUp;
        sum ^= v;
    }
    // The sum's value is kept too: the same set is met again as a whole.
    Store(lines, static_cast<std::uint8_t>(sum));
    return sum;
}

int WordNimstring::Grundy(std::uint64_t part)
{
    if (const std::uint8_t known = Probe(part); known != Empty && known != WinOnly)
        return known;
    if (OutOfWork())
        return GaveUp;
    // The mex over every move that is not loony; a handout counts as the
    // position after the taker has taken it (the taker then moves).
    std::uint64_t seen = 0;
    for (std::uint64_t rest = part; rest; rest &= rest - 1) {
        const int line = std::countr_zero(rest);
        std::uint64_t child = part & ~Bit(line);
        if (!TakeOffers(child, line))
            continue;
        const int v = ValueOfSum(child);
        if (v == GaveUp)
            return GaveUp;
        if (v < 64)
            seen |= Bit(v);
    }
    const int mex = std::countr_one(seen);
    Store(part, static_cast<std::uint8_t>(mex));
    return mex;
}

bool WordNimstring::OutOfWork()
{
    return (budget_ >= 0 && budget_-- == 0) || ((made_ & 15) == 15 && stop_ && (*stop_)());
}

std::size_t WordNimstring::BucketOf(std::uint64_t key) const
{
    return ((key * 0x9E3779B97F4A7C15ULL) >> (64 - memoBits_)) & ~std::size_t{BucketSize - 1};
}

std::uint8_t WordNimstring::Probe(std::uint64_t key) const
{
    const std::size_t bucket = BucketOf(key);
    for (std::size_t i = bucket; i < bucket + BucketSize; ++i)
        if (keys_[i] == key)
            return values_[i];
    return Empty;
}

void WordNimstring::Store(std::uint64_t key, std::uint8_t value)
{
    // A full bucket gives up one of its entries, so a solve bigger than
    // the memo goes on with what it can keep (clearing it all threw away
    // the work of every call before).
    const std::size_t bucket = BucketOf(key);
    std::size_t slot = bucket + (made_ & (BucketSize - 1));
    for (std::size_t i = bucket; i < bucket + BucketSize; ++i) {
        if (keys_[i] == key || values_[i] == Empty) {
            slot = i;
            break;
        }
    }
    keys_[slot] = key;
    values_[slot] = value;
    ++made_;
}

}  // namespace tessary
