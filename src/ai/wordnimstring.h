// The whole position's Nimstring game with every set of lines one word: 64
// bits for boards of at most 60 lines (6 x 6 and smaller), 128 bits for
// boards of at most 124 (8 x 8 and smaller). Drawing a line, counting a
// box's free sides, splitting the board into parts and the memo key are
// each a few instructions, where the general solver (nimstring.h) copies
// line sets and walks the board graph.
//
// The game is the one Nimstring::MoverWins describes: the moves are safe
// lines and handouts, the taker takes what may be taken and moves on, and a
// chain the taker could decline is a win for the taker (so a loony move is
// never counted). Parts of the board that share no box are separate games
// whose values add up by XOR.
#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <vector>

#include "ai/boardgraph.h"

namespace tessary {

__extension__ typedef unsigned __int128 WideWord;  // GCC's 128-bit integer

template <class Word>
class BasicWordNimstring {
public:
    // The top four bits of a memo key hold a Nim heap.
    static constexpr int MaxLines = static_cast<int>(8 * sizeof(Word)) - 4;

    // `g` must have at most MaxLines lines. The memo holds up to
    // 2^memoBits entries (16 bytes each, 24 with 128-bit words), is made on
    // first use and kept from call to call; when a bucket of it is full, a
    // new entry replaces an old one.
    explicit BasicWordNimstring(const BoxGraph& g, int memoBits = 18);

    // A solver for the same board on the same memo, for another thread:
    // the memo's slots are atomic words checked against their key, so two
    // solvers may read and write it at once (a slot torn by two writers
    // reads as a miss). Its own counts and budget start from nothing.
    BasicWordNimstring Sibling();

    // The free lines of `p` as a word.
    static Word FreeOf(const Position& p);

    // Whether the player to move wins from the free lines `free` (bit i:
    // line i), boxes on offer included: 1 wins, 0 loses, -1 gave up after
    // `budget` new memo entries (negative: no limit) or when `stop` (may be
    // empty; asked every 16 new entries) says so.
    int MoverWins(Word free, long budget, const std::function<bool()>& stop = {});

    std::uint64_t EntriesMade() const { return made_; }

    // Tries the lines in the other order (a solver helping another on the
    // same position and memo then works on other parts of it first). The
    // answers are the same either way.
    void SetReversed(bool reversed) { reversed_ = reversed; }

private:
    static constexpr std::uint8_t Empty = 0xFF;
    // A position known to be a win whose exact value was not worked out.
    static constexpr std::uint8_t WinOnly = 0xFE;
    static constexpr int GaveUp = -1;
    // Memo keys: the free lines below bit MaxLines, the heap above.
    static constexpr int HeapShift = MaxLines;
    static constexpr int MaxHeap = 16;

    // Without a popcount instruction in the baseline x86-64, a loop over at
    // most four bits is faster than the library's popcount.
    int FreeSides(Word free, int box) const
    {
        int n = 0;
        for (Word s = free & sides_[static_cast<std::size_t>(box)]; s; s &= s - 1)
            ++n;
        return n;
    }
    int Across(int line, int box) const;
    // Takes what may be taken from `free` after `drawn` was drawn (-1: look
    // at every box); false when the taker could decline a chain (the move
    // that made the offer was loony).
    bool TakeOffers(Word& free, int drawn) const;
    bool Declinable(Word free, int box, int take) const;
    // The parts of `lines` that share no box; returns how many.
    int Split(Word lines, Word* parts) const;

    // Whether the mover wins the position `free` plus a Nim heap of size
    // `heap` (the value of parts set aside): 1, 0, or GaveUp.
    int Wins(Word free, int heap);
    int Grundy(Word part);       // one part (no box on offer)
    int ValueOfSum(Word lines);  // any set, split into parts
    bool OutOfWork();

    static constexpr std::size_t BucketSize = 4;
    std::size_t BucketOf(Word key) const;
    std::uint8_t Probe(Word key) const;
    void Store(Word key, std::uint8_t value);

    int boxCount_ = 0;
    std::vector<Word> sides_;                // per box, its four lines
    std::vector<std::array<int, 2>> boxes_;  // per line, its boxes (Ground at the border)
    std::vector<Word> touching_;             // per line, the lines that share a box with it

    int memoBits_;
    // A slot: the key's words, then a check word (the value in its low
    // byte, a hash of the key above), all written and read one at a time.
    static constexpr int KeyWords = sizeof(Word) / sizeof(std::uint64_t);
    struct Slot {
        std::array<std::atomic<std::uint64_t>, KeyWords> Key;
        std::atomic<std::uint64_t> Check;
    };
    // On cache lines: a bucket of four 64-bit slots is exactly one.
    struct Memo {
        static constexpr std::align_val_t Alignment{64};
        explicit Memo(std::size_t size)
            : Slots(static_cast<Slot*>(::operator new[](size * sizeof(Slot), Alignment))), Size(size)
        {
            for (std::size_t i = 0; i < size; ++i)
                new (&Slots[i]) Slot{};  // all zero: empty, and the pages faulted in now
        }
        ~Memo()
        {
            for (std::size_t i = 0; i < Size; ++i)
                Slots[i].~Slot();
            ::operator delete[](Slots, Alignment);
        }
        Memo(const Memo&) = delete;
        Memo& operator=(const Memo&) = delete;
        Slot* Slots;
        std::size_t Size;
    };
    std::shared_ptr<Memo> memo_;

    long budget_ = -1;
    bool reversed_ = false;
    std::uint64_t made_ = 0;
    const std::function<bool()>* stop_ = nullptr;  // the running call's
};

using WordNimstring = BasicWordNimstring<std::uint64_t>;
using WideWordNimstring = BasicWordNimstring<WideWord>;
extern template class BasicWordNimstring<std::uint64_t>;
extern template class BasicWordNimstring<WideWord>;

}  // namespace tessary
