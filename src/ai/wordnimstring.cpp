#include "ai/wordnimstring.h"

#include <algorithm>

namespace tessary {

namespace {
template <class Word>
constexpr Word Bit(int line)
{
    return Word{1} << line;
}

// The lowest line of a non-empty set.
int Lowest(std::uint64_t w) { return std::countr_zero(w); }
int Lowest(WideWord w)
{
    const auto low = static_cast<std::uint64_t>(w);
    return low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(static_cast<std::uint64_t>(w >> 64));
}

int Count(std::uint64_t w) { return std::popcount(w); }
int Count(WideWord w)
{
    return std::popcount(static_cast<std::uint64_t>(w)) + std::popcount(static_cast<std::uint64_t>(w >> 64));
}

std::uint64_t Mix(std::uint64_t key) { return key * 0x9E3779B97F4A7C15ULL; }
std::uint64_t Mix(WideWord key)
{
    return (static_cast<std::uint64_t>(key) ^ static_cast<std::uint64_t>(key >> 64) * 0xC2B2AE3D27D4EB4FULL)
        * 0x9E3779B97F4A7C15ULL;
}

// The check word's hash of a key (its low byte left for the value). The
// bucket comes from Mix's top bits, so this one is another mix; never zero
// above the low byte, so an empty slot (all zero) matches no key.
std::uint64_t CheckOf(std::uint64_t key)
{
    return (((key ^ (key >> 29)) * 0xBF58476D1CE4E5B9ULL) | 0x100) & ~std::uint64_t{0xFF};
}
std::uint64_t CheckOf(WideWord key)
{
    return CheckOf(static_cast<std::uint64_t>(static_cast<std::uint64_t>(key) ^ static_cast<std::uint64_t>(key >> 64) * 0x94D049BB133111EBULL));
}

template <class Word>
std::uint64_t KeyWord(Word key, int i)
{
    return static_cast<std::uint64_t>(key >> (64 * i));
}
}  // namespace

template <class Word>
BasicWordNimstring<Word>::BasicWordNimstring(const BoxGraph& g, int memoBits)
    : boxCount_(g.BoxCount()), memoBits_(std::max(memoBits, 4))  // at least one whole bucket
{
    sides_.assign(static_cast<std::size_t>(g.BoxCount()), 0);
    for (int b = 0; b < g.BoxCount(); ++b)
        for (const int line : g.Sides(b))
            sides_[static_cast<std::size_t>(b)] |= Bit<Word>(line);
    for (int line = 0; line < g.LineCount(); ++line) {
        boxes_.push_back(g.Line(line).Box);
        Word touching = 0;
        for (const int box : g.Line(line).Box)
            if (box != Ground)
                touching |= sides_[static_cast<std::size_t>(box)];
        touching_.push_back(touching);
    }
}

template <class Word>
BasicWordNimstring<Word> BasicWordNimstring<Word>::Sibling()
{
    if (!memo_)
        memo_ = std::make_shared<Memo>(std::size_t{1} << memoBits_);
    BasicWordNimstring sibling = *this;
    sibling.made_ = 0;
    sibling.budget_ = -1;
    sibling.stop_ = nullptr;
    return sibling;
}

template <class Word>
Word BasicWordNimstring<Word>::FreeOf(const Position& p)
{
    Word free = 0;
    for (std::size_t w = 0; w < p.Free.W.size() && 64 * w < 8 * sizeof(Word); ++w)
        free |= static_cast<Word>(p.Free.W[w]) << (64 * w);
    return free;
}

template <class Word>
int BasicWordNimstring<Word>::Across(int line, int box) const
{
    const std::array<int, 2>& b = boxes_[static_cast<std::size_t>(line)];
    return b[0] == box ? b[1] : b[0];
}

template <class Word>
int BasicWordNimstring<Word>::MoverWins(Word free, long budget, const std::function<bool()>& stop)
{
    if (!memo_)
        memo_ = std::make_shared<Memo>(std::size_t{1} << memoBits_);
    budget_ = budget;
    stop_ = stop ? &stop : nullptr;
    // Boxes already on offer are the mover's to take first.
    const int w = TakeOffers(free, -1) ? Wins(free, 0) : 1;
    stop_ = nullptr;
    return w;
}

template <class Word>
bool BasicWordNimstring<Word>::TakeOffers(Word& free, int drawn) const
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
            const int line = Lowest(free & sides_[static_cast<std::size_t>(b)]);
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
        free &= ~Bit<Word>(take);
        watchBoxesOf(take);
    }
}

template <class Word>
bool BasicWordNimstring<Word>::Declinable(Word free, int box, int take) const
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
        const int line = Lowest(free & sides_[static_cast<std::size_t>(cur)] & ~Bit<Word>(prev));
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

template <class Word>
int BasicWordNimstring<Word>::Split(Word lines, Word* parts) const
{
    int count = 0;
    while (lines) {
        Word part = lines & (~lines + 1);
        Word frontier = part;
        while (frontier) {
            const int line = Lowest(frontier);
            frontier &= frontier - 1;
            const Word added = touching_[static_cast<std::size_t>(line)] & lines & ~part;
            part |= added;
            frontier |= added;
        }
        parts[count++] = part;
        lines &= ~part;
    }
    return count;
}

template <class Word>
int BasicWordNimstring<Word>::Wins(Word free, int heap)
{
    // Whoever draws the last line completes a box and cannot move again;
    // a heap left is one more move for the mover.
    if (free == 0)
        return heap != 0 ? 1 : 0;
    const Word key = free | static_cast<Word>(heap) << HeapShift;
    if (const std::uint8_t known = Probe(key); known != Empty)
        return known != 0 ? 1 : 0;
    if (OutOfWork())
        return GaveUp;
    Word parts[MaxLines];
    if (const int count = Split(free, parts); count > 1) {
        // The smaller parts are worked out exactly and join the heap; the
        // largest is searched for a win only, which one good move settles.
        int largest = 0;
        for (int i = 1; i < count; ++i)
            if (Count(parts[i]) > Count(parts[largest]))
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
    Word unsafe = 0;
    for (int b = 0; b < boxCount_; ++b)
        if (FreeSides(free, b) == 2)
            unsafe |= free & sides_[static_cast<std::size_t>(b)];
    Word children[MaxLines];
    int count = 0;
    for (const Word group : {free & ~unsafe, unsafe}) {
        const int first = count;
        for (Word rest = group; rest; rest &= rest - 1) {
            const int line = Lowest(rest);
            Word child = free & ~Bit<Word>(line);
            if (TakeOffers(child, line))  // else loony: the taker wins
                children[count++] = child;
        }
        if (reversed_)
            std::reverse(children + first, children + count);
    }
    // A child already known lost wins at once, before any is searched.
    for (int i = 0; i < count; ++i) {
        if (Probe(children[i] | static_cast<Word>(heap) << HeapShift) == 0 && children[i] != 0) {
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

template <class Word>
int BasicWordNimstring<Word>::ValueOfSum(Word lines)
{
    if (lines == 0)
        return 0;
    if (const std::uint8_t known = Probe(lines); known != Empty && known != WinOnly)
        return known;
    Word parts[MaxLines];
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

template <class Word>
int BasicWordNimstring<Word>::Grundy(Word part)
{
    if (const std::uint8_t known = Probe(part); known != Empty && known != WinOnly)
        return known;
    if (OutOfWork())
        return GaveUp;
    // The mex over every move that is not loony; a handout counts as the
    // position after the taker has taken it (the taker then moves).
    std::uint64_t seen = 0;
    int lines[MaxLines];
    int count = 0;
    for (Word rest = part; rest; rest &= rest - 1)
        lines[count++] = Lowest(rest);
    if (reversed_)
        std::reverse(lines, lines + count);
    for (int i = 0; i < count; ++i) {
        const int line = lines[i];
        Word child = part & ~Bit<Word>(line);
        if (!TakeOffers(child, line))
            continue;
        const int v = ValueOfSum(child);
        if (v == GaveUp)
            return GaveUp;
        if (v < 64)
            seen |= Bit<std::uint64_t>(v);
    }
    const int mex = std::countr_one(seen);
    Store(part, static_cast<std::uint8_t>(mex));
    return mex;
}

template <class Word>
bool BasicWordNimstring<Word>::OutOfWork()
{
    return (budget_ >= 0 && budget_-- == 0) || ((made_ & 15) == 15 && stop_ && (*stop_)());
}

template <class Word>
std::size_t BasicWordNimstring<Word>::BucketOf(Word key) const
{
    return (Mix(key) >> (64 - memoBits_)) & ~std::size_t{BucketSize - 1};
}

template <class Word>
std::uint8_t BasicWordNimstring<Word>::Probe(Word key) const
{
    const std::size_t bucket = BucketOf(key);
    const std::uint64_t check = CheckOf(key);
    for (std::size_t i = bucket; i < bucket + BucketSize; ++i) {
        const Slot& s = memo_->Slots[i];
        bool same = true;
        for (int k = 0; k < KeyWords; ++k)
            same = same && s.Key[static_cast<std::size_t>(k)].load(std::memory_order_relaxed) == KeyWord(key, k);
        if (!same)
            continue;
        // Read after the key: a slot another thread rewrote meanwhile
        // fails the check.
        const std::uint64_t c = s.Check.load(std::memory_order_relaxed);
        if ((c & ~std::uint64_t{0xFF}) == check)
            return static_cast<std::uint8_t>(c);
    }
    return Empty;
}

template <class Word>
void BasicWordNimstring<Word>::Store(Word key, std::uint8_t value)
{
    // A full bucket gives up one of its entries, so a solve bigger than
    // the memo goes on with what it can keep (clearing it all threw away
    // the work of every call before).
    const std::size_t bucket = BucketOf(key);
    const std::uint64_t check = CheckOf(key);
    std::size_t slot = bucket + (made_ & (BucketSize - 1));
    for (std::size_t i = bucket; i < bucket + BucketSize; ++i) {
        const Slot& s = memo_->Slots[i];
        const std::uint64_t c = s.Check.load(std::memory_order_relaxed);
        if (c == 0 || ((c & ~std::uint64_t{0xFF}) == check && s.Key[0].load(std::memory_order_relaxed) == KeyWord(key, 0))) {
            slot = i;
            break;
        }
    }
    // A reader that meets the new key with the old check word (or the
    // other way round) finds no match: a miss, never a wrong value.
    Slot& s = memo_->Slots[slot];
    for (int k = 0; k < KeyWords; ++k)
        s.Key[static_cast<std::size_t>(k)].store(KeyWord(key, k), std::memory_order_relaxed);
    s.Check.store(check | value, std::memory_order_relaxed);
    ++made_;
}

template class BasicWordNimstring<std::uint64_t>;
template class BasicWordNimstring<WideWord>;

}  // namespace tessary
