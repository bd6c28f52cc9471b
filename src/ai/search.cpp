#include "ai/search.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <thread>
#include <utility>

namespace tessary {

namespace {
constexpr int Infinity = 1000;
// The table is allocated afresh for every move, and fresh pages are slow to
// fault in on these machines (about 4 ms per MiB, spent inside the budget):
// on a clock it has at most 2^18 entries of 16 bytes; without one (exact
// answers) up to 2^20.
constexpr int MinTableBits = 10;
constexpr int MaxTableBitsOnClock = 18;
constexpr int MaxTableBits = 20;
constexpr std::uint64_t ClockEvery = 16;  // nodes between two looks at the clock
constexpr long EndgameBudget = 512;       // new recurrence entries per leaf on a clock
// New Nimstring memo entries per leaf: a network with many short arms falls
// back to the long-chain rule.
constexpr long NimstringBudget = 256;
constexpr std::uint64_t NimstringClockAfter = 32;  // entries after which a leaf looks at the clock
// Positions with at most this many free lines first get an unlimited search
// with this share of the time left.
constexpr int ExactFirstLines = 40;
constexpr double ExactFirstShare = 0.5;
// With 36 free lines or fewer the unlimited search finishes often enough
// that it gets more of the time: on the 6 x 6 reference positions at 36
// free lines the move kept the exact value in 76-86% of them with 0.8
// against 71-75% with 0.5 (six paired runs at 350 ms; the loss over all
// positions about the same, 0.9 against 1.0 boxes).
constexpr int ExactFirstLinesLong = 36;
constexpr double ExactFirstShareLong = 0.8;
// The root's Nimstring filter: tried with this many free lines, with this
// share of the time. In 6 x 6 games it finished in nearly every position up
// to 39 free lines and in none from 42 (a memo kept from move to move); on
// the reference positions at 40 free lines it kept the exact value in 52-57%
// against 40-44% without, at 36 in 95-96% against 91-93% (0.7 of the time:
// 51-56%; 0.9: 51%). On bigger boards the structure forms earlier: with 2 s
// a position it finished in almost every one up to 64 free lines on 8 x 8
// (none from 72), up to 52 on 7 x 7.
std::pair<int, int> NimstringRootLines(int gridSize)
{
    switch (gridSize) {
    case 8:
        return {36, 64};
    case 7:
        return {36, 52};
    default:
        return {36, 40};
    }
}
constexpr double NimstringRootShare = 0.8;

}  // namespace

SearchTable::SearchTable(int bits)
    : bits_(bits)
    , mask_((std::uint64_t{1} << bits) - 1)
    , slots_(std::make_unique<Slot[]>(std::size_t{1} << bits))
{
}

void SearchTable::UseFor(int gridSize)
{
    if (gridSize_ != gridSize && gridSize_ != 0)
        Clear();
    gridSize_ = gridSize;
}

void SearchTable::Clear()
{
    for (std::uint64_t i = 0; i <= mask_; ++i) {
        slots_[i].Data.store(0, std::memory_order_relaxed);
        slots_[i].Check.store(0, std::memory_order_relaxed);
    }
}

namespace {
constexpr std::uint64_t UsedBit = std::uint64_t{1} << 48;  // tells a stored entry from an empty slot
}

std::uint64_t SearchTable::Pack(const Entry& e)
{
    return static_cast<std::uint64_t>(static_cast<std::uint8_t>(e.Lower))
        | static_cast<std::uint64_t>(static_cast<std::uint8_t>(e.Upper)) << 8
        | static_cast<std::uint64_t>(e.Depth) << 16 | static_cast<std::uint64_t>(e.Generation) << 24
        | static_cast<std::uint64_t>(static_cast<std::uint16_t>(e.Move)) << 32 | UsedBit;
}

bool SearchTable::Unpack(const Slot& slot, Entry& out)
{
    const std::uint64_t data = slot.Data.load(std::memory_order_relaxed);
    const std::uint64_t check = slot.Check.load(std::memory_order_relaxed);
    out.Lower = static_cast<std::int8_t>(data & 0xFF);
    out.Upper = static_cast<std::int8_t>((data >> 8) & 0xFF);
    out.Depth = static_cast<std::uint8_t>((data >> 16) & 0xFF);
    out.Generation = static_cast<std::uint8_t>((data >> 24) & 0xFF);
    out.Move = static_cast<std::int16_t>(static_cast<std::uint16_t>((data >> 32) & 0xFFFF));
    out.Key = check ^ data;
    return (data & UsedBit) != 0;
}

void SearchTable::Store(const Entry& e)
{
    Entry merged = e;
    Entry old;
    // Another thread may write the slot between this read and the write
    // below: one of the two entries is then lost, never mixed.
    if (Probe(e.Key, old) && old.Depth == e.Depth && (e.Depth != UnlimitedDepth || old.Generation == e.Generation)) {
        merged.Lower = std::max(e.Lower, old.Lower);
        merged.Upper = std::min(e.Upper, old.Upper);
        // Bounds from guesses below may disagree: the new ones win.
        if (merged.Lower > merged.Upper) {
            merged.Lower = e.Lower;
            merged.Upper = e.Upper;
        }
        if (merged.Move < 0)
            merged.Move = old.Move;
    }
    Slot& slot = slots_[merged.Key & mask_];
    const std::uint64_t data = Pack(merged);
    slot.Data.store(data, std::memory_order_relaxed);
    slot.Check.store(merged.Key ^ data, std::memory_order_relaxed);
}

int Searcher::DefaultTableBits(int freeLines, bool onClock)
{
    return std::clamp(freeLines, MinTableBits, onClock ? MaxTableBitsOnClock : MaxTableBits);
}

Searcher::Searcher(const BoxGraph& graph, const Position& root, std::function<double()> nowMs, double deadlineMs)
    : g_(graph), p_(root), now_(std::move(nowMs)), deadline_(deadlineMs), clocked_(static_cast<bool>(now_))
{
    ownTable_ = std::make_unique<SearchTable>(DefaultTableBits(p_.FreeCount, static_cast<bool>(now_)));
    table_ = ownTable_.get();
    Prepare(true);
}

Searcher::Searcher(const BoxGraph& graph, const Position& root, std::function<double()> nowMs, double deadlineMs,
                   SearchTable& table)
    : g_(graph), p_(root), table_(&table), now_(std::move(nowMs)), deadline_(deadlineMs),
      clocked_(static_cast<bool>(now_))
{
    table.UseFor(g_.GridSize());
    Prepare(true);
}

Searcher::Searcher(const BoxGraph& graph, const Position& root, const std::atomic<bool>& stop, SearchTable& table,
                   std::uint8_t generation)
    : g_(graph), p_(root), table_(&table), deadline_(0), clocked_(true), stop_(&stop)
{
    Prepare(false);
    generation_ = generation;
}

void Searcher::Prepare(bool newGeneration)
{
    const int lines = g_.LineCount();
    // One key per line, then two per corner box (one or both of its border
    // lines free).
    const std::vector<std::uint64_t> zobrist = ZobristKeys(lines + 8, 0x7E55A27ULL);
    keyAlone_.assign(zobrist.begin(), zobrist.begin() + lines);
    keyPaired_ = keyAlone_;
    partner_.assign(static_cast<std::size_t>(lines), -1);
    int corners = 0;
    for (int b = 0; b < g_.BoxCount(); ++b) {
        std::vector<int> border;
        for (const int side : g_.Sides(b))
            if (g_.Line(side).Box[0] == Ground || g_.Line(side).Box[1] == Ground)
                border.push_back(side);
        if (border.size() != 2)
            continue;  // (the one box of a 2 x 2 board has four)
        const std::uint64_t one = zobrist[static_cast<std::size_t>(lines + 2 * corners)];
        const std::uint64_t both = zobrist[static_cast<std::size_t>(lines + 2 * corners + 1)];
        for (int i = 0; i < 2; ++i) {
            const std::size_t line = static_cast<std::size_t>(border[static_cast<std::size_t>(i)]);
            partner_[line] = border[static_cast<std::size_t>(1 - i)];
            keyAlone_[line] = one;
            keyPaired_[line] = one ^ both;
        }
        ++corners;
    }
    // Built up line by line from no free line (a corner line's key change
    // depends on whether its partner is free already).
    const LineSet free = p_.Free;
    p_.Free = LineSet{};
    free.ForEach([this](int line) {
        ToggleKeys(line);
        p_.Free.Set(line);
    });
    for (int i = 0; i < g_.LineCount(); ++i)
        byCentre_.push_back(i);
    std::stable_sort(byCentre_.begin(), byCentre_.end(),
                     [this](int a, int b) { return g_.Line(a).Centrality > g_.Line(b).Centrality; });
    // One move list per ply, allocated once: a node's list must stay put
    // while its children run.
    moveStack_.resize(static_cast<std::size_t>(2 * g_.LineCount() + 4));
    if (newGeneration)
        generation_ = table_->NextGeneration();
    nimstring_.SetStop([this] { return clocked_ && TimeUp(); });
}

bool Searcher::TimeUp()
{
    return (stop_ && stop_->load(std::memory_order_relaxed)) || (now_ && now_() >= deadline_);
}

std::uint64_t Searcher::KeyChange(int line) const
{
    const int partner = partner_[static_cast<std::size_t>(line)];
    return (partner >= 0 && p_.Free.Has(partner) ? keyPaired_ : keyAlone_)[static_cast<std::size_t>(line)];
}

void Searcher::ToggleKeys(int line)
{
    hash_ ^= KeyChange(line);
}

int Searcher::DrawLine(int line)
{
    ToggleKeys(line);
    return p_.Draw(g_, line);
}

void Searcher::UndrawLine(int line)
{
    ToggleKeys(line);
    p_.Undraw(g_, line);
}

int Searcher::Representative(int line) const
{
    // (The entry may come from the position with the other line free.)
    const int partner = partner_[static_cast<std::size_t>(line)];
    if (partner < 0 || !p_.Free.Has(partner))
        return line;
    return p_.Free.Has(line) ? std::min(line, partner) : partner;
}

void Searcher::GenerateMoves(std::vector<int>& moves, int ttMove, bool& anySafe)
{
    anySafe = false;
    FindComponents(g_, p_, components_, &owner_);
    for (const int line : byCentre_) {
        if (!p_.Free.Has(line) || p_.IsUnsafe(g_, line))
            continue;
        anySafe = true;
        if (Representative(line) != line)
            continue;
        moves.push_back(line);
    }
    // Sacrifices as a player weighs them: the fewest boxes handed out first
    // (plain chains and loops by their length, a line into a group with a
    // junction by the strings it opens).
    const std::size_t safeCount = moves.size();
    std::array<int, MaxLines> keys;
    for (const int line : byCentre_) {
        if (!p_.Free.Has(line) || !p_.IsUnsafe(g_, line))
            continue;
        // A plain chain or loop is opened best at one line; a group with a
        // junction box is tried everywhere.
        const GraphLine& l = g_.Line(line);
        const int box = l.Box[0] != Ground ? l.Box[0] : l.Box[1];
        const Component& comp = components_[static_cast<std::size_t>(owner_[static_cast<std::size_t>(box)])];
        if (comp.Type != Component::Other ? comp.Opening != line : (Representative(line) != line))
            continue;
        const int key = comp.Type == Component::Other ? 2 * HandoutSize(line)
                                                      : 2 * comp.Boxes + (comp.Type == Component::Loop ? 1 : 0);
        // Insertion keeps equal keys in the middle-first order.
        std::size_t at = moves.size();
        moves.push_back(line);
        while (at > safeCount && keys[at - 1 - safeCount] > key) {
            moves[at] = moves[at - 1];
            keys[at - safeCount] = keys[at - 1 - safeCount];
            --at;
        }
        moves[at] = line;
        keys[at - safeCount] = key;
    }
    if (ttMove >= 0) {
        const auto it = std::find(moves.begin(), moves.end(), ttMove);
        if (it != moves.end())
            std::rotate(moves.begin(), it, it + 1);
    }
}

int Searcher::HandoutSize(int line) const
{
    // Drawing an unsafe line offers the string of two-sided boxes on each
    // side of it: count them.
    int boxes = 0;
    const GraphLine& l = g_.Line(line);
    for (const int start : l.Box) {
        if (start == Ground || p_.FreeSides[static_cast<std::size_t>(start)] != 2)
            continue;
        int prev = line;
        int cur = start;
        for (int steps = 0; steps < g_.BoxCount(); ++steps) {
            ++boxes;
            int out = -1;
            for (const int side : g_.Sides(cur))
                if (side != prev && p_.Free.Has(side))
                    out = side;
            const int next = g_.Across(out, cur);
            if (out == line || next == Ground || p_.FreeSides[static_cast<std::size_t>(next)] != 2)
                break;
            prev = out;
            cur = next;
        }
    }
    return boxes;
}

int Searcher::Child(int line, int depth, int alpha, int beta, bool& exact, int ply)
{
    const int c = DrawLine(line);
    const int v = c > 0 ? c + Node(depth, alpha - c, beta - c, exact, ply + 1)
                        : -Node(depth - 1, -beta, -alpha, exact, ply + 1);
    UndrawLine(line);
    return v;
}

int Searcher::Evaluate()
{
    // Who will have to open the first long chain, and what control is then
    // worth: safe lines are drawn in the search's order until none is left,
    // as if both players avoided giving anything away, and the loony endgame
    // reached is valued by its controlled value (the mover there is the
    // frontier's mover when an even number of safe lines was drawn). When
    // that endgame still has a junction, its Nimstring value decides.
    // The exact recurrence is not used here: over thousands of different
    // frontiers its memo would grow without bound.
    Position q = p_;
    int drawn = 0;
    for (bool more = true; more;) {
        more = false;
        for (const int line : byCentre_) {
            if (q.Free.Has(line) && !q.IsUnsafe(g_, line)) {
                q.Draw(g_, line);
                ++drawn;
                more = true;
            }
        }
    }
    std::swap(p_, q);
    FindComponents(g_, p_, components_);
    int value = 0;
    if (SimpleComponents(components_, simple_))
        value = ControlledValue(simple_);
    else
        value = JunctionEstimate();
    std::swap(p_, q);
    if (drawn % 2 == 1)
        value = -value;
    // The structure reached is one guess among many: count it at half.
    return value / 2;
}

int Searcher::JunctionEstimate()
{
    // A loony position with a junction (components_ found for it): the
    // Nimstring value says who gets control, and the controller takes
    // nearly everything. The long-chain rule on the strings already formed
    // guessed the side no better than a coin on 6 x 6 (91 of 182 loony
    // positions reached by random safe lines, against their exact values);
    // the Nimstring value got 172 of them.
    const std::uint64_t before = nimstring_.EntriesMade();
    const std::optional<int> n = nimstring_.Value(g_, p_, NimstringBudget);
    // A big network can take milliseconds: look at the clock after one.
    if (nimstring_.EntriesMade() - before > NimstringClockAfter && clocked_ && TimeUp())
        aborted_ = true;
    const bool control = n ? *n != 0 : RuleOfLongChains() > 0;
    return control ? JunctionControlledValue() : -JunctionControlledValue();
}

int Searcher::ControlledValue(const ChainsAndLoops& parts)
{
    // Short chains are handed out first, each passing the turn; whoever then
    // faces the long chains and loops opens them all, and the other keeps
    // control: all of their boxes less 4 per chain and 8 per loop declined,
    // the last one taken whole. Control is worth at least 2 when there is
    // more than one to open (giving it up early is then better).
    int shortChains = 0;
    int longChains = 0;
    int controlled = 0;
    for (const int n : parts.Chains) {
        if (n <= 2) {
            ++shortChains;
        } else {
            ++longChains;
            controlled += n - 4;
        }
    }
    for (const int n : parts.Loops)
        controlled += n - 8;
    const int components = longChains + static_cast<int>(parts.Loops.size());
    if (components == 0)
        return shortChains % 2 == 1 ? 1 : 0;  // the last short chain goes to the other side
    controlled += longChains > 0 ? 4 : 8;
    if (components > 1)
        controlled = std::max(controlled, 2);
    return shortChains % 2 == 0 ? -controlled : controlled;
}

int Searcher::JunctionControlledValue() const
{
    // With junctions the controller still takes nearly everything: all the
    // boxes less 4 for each chain it declines (8 a loop). A group with
    // junctions splits into about one chain per junction box, plus one.
    int boxes = 0;
    int chains = 0;
    int loops = 0;
    for (const Component& c : components_) {
        boxes += c.Boxes;
        if (c.Type == Component::Loop)
            ++loops;
        else if (c.Type == Component::Chain)
            chains += c.Boxes >= 3 ? 1 : 0;
        else
            ++chains;
    }
    for (int b = 0; b < g_.BoxCount(); ++b)
        chains += p_.FreeSides[static_cast<std::size_t>(b)] >= 3 ? 1 : 0;
    const int controlled = boxes - 4 * chains - 8 * loops + (chains > 0 ? 4 : 8);
    return std::max(controlled, p_.BoxesLeft / 6 + 1);
}

int Searcher::RuleOfLongChains()
{
    // The long-chain rule seen from the player to move: with F free lines,
    // B boxes left and k long chains at the end, the mover takes the last
    // chain (keeps control) when F + B + k is odd. k is guessed from the
    // strings of three or more two-sided boxes already formed. What control
    // is worth is kept modest (a sixth of the boxes left): the guess can be
    // wrong, and a sacrifice made on it is real.
    std::array<bool, MaxBoxes> seen{};
    int longChains = 0;
    for (int start = 0; start < g_.BoxCount(); ++start) {
        if (seen[static_cast<std::size_t>(start)] || p_.FreeSides[static_cast<std::size_t>(start)] != 2)
            continue;
        seen[static_cast<std::size_t>(start)] = true;
        int length = 1;
        bool loop = false;
        for (const int first : g_.Sides(start)) {
            if (loop || !p_.Free.Has(first))
                continue;
            int line = first;
            int box = start;
            for (;;) {
                const int next = g_.Across(line, box);
                if (next == Ground || p_.FreeSides[static_cast<std::size_t>(next)] != 2)
                    break;
                if (next == start) {
                    loop = true;
                    break;
                }
                seen[static_cast<std::size_t>(next)] = true;
                ++length;
                int out = -1;
                for (const int side : g_.Sides(next))
                    if (side != line && p_.Free.Has(side))
                        out = side;
                line = out;
                box = next;
            }
        }
        if (!loop && length >= 3)
            ++longChains;
    }
    const int worth = p_.BoxesLeft / 6 + 1;
    return ((p_.FreeCount + p_.BoxesLeft + longChains) & 1) ? worth : -worth;
}

int Searcher::Node(int depth, int alpha, int beta, bool& exact, int ply)
{
    exact = true;
    if (p_.FreeCount == 0)
        return 0;
    if ((++nodes_ % ClockEvery) == 0 && TimeUp())
        aborted_ = true;
    if (aborted_) {
        exact = false;
        return 0;
    }
    std::vector<int>& moves = moveStack_[static_cast<std::size_t>(ply)];
    moves.clear();

    if (p_.Offered > 0) {
        for (int b = 0; b < g_.BoxCount(); ++b) {
            if (p_.FreeSides[static_cast<std::size_t>(b)] != 1)
                continue;
            const Offer offer = ReadOffer(g_, p_, b);
            if (offer.FreeTake) {
                const int line = offer.Take;
                const int c = DrawLine(line);
                const int v = c + Node(depth, alpha - c, beta - c, exact, ply + 1);
                UndrawLine(line);
                return v;
            }
            if (std::find(moves.begin(), moves.end(), offer.Take) == moves.end())
                moves.push_back(offer.Take);
            if (offer.Decline >= 0 && std::find(moves.begin(), moves.end(), offer.Decline) == moves.end())
                moves.push_back(offer.Decline);
        }
    }

    int ttMove = -1;
    const std::uint64_t key = hash_;
    {
        Entry e;
        if (table_->Probe(key, e)) {
            ttMove = e.Move >= 0 && e.Move < g_.LineCount() ? Representative(e.Move) : -1;
            const bool deepEnough = e.Depth >= depth && (e.Depth != UnlimitedDepth || e.Generation == generation_);
            if (e.Depth == ExactDepth || deepEnough) {
                const bool fromExact = e.Depth == ExactDepth;
                if (e.Lower == e.Upper || e.Lower >= beta || e.Upper <= alpha) {
                    exact = fromExact;
                    return e.Lower >= beta || e.Lower == e.Upper ? e.Lower : e.Upper;
                }
            }
        }
    }

    if (moves.empty()) {
        bool anySafe = false;
        GenerateMoves(moves, ttMove, anySafe);
        if (!anySafe && SimpleComponents(components_, simple_)) {
            if (!clocked_)
                return endgame_.Value(simple_);
            // On a clock the recurrence gets a bounded share of the time.
            if (const std::optional<int> value = endgame_.TryValue(simple_, EndgameBudget))
                return *value;
            exact = false;
            return RuleOfLongChains();
        }
        if (depth <= 0) {
            exact = false;
            return Evaluate();
        }
    } else if (ttMove >= 0) {
        const auto it = std::find(moves.begin(), moves.end(), ttMove);
        if (it != moves.end())
            std::rotate(moves.begin(), it, it + 1);
    }

    for (const int line : moves)
        table_->Prefetch(hash_ ^ KeyChange(line));

    const int alphaOrig = alpha;
    int best = -Infinity;
    int bestMove = -1;
    bool allExact = true;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const int line = moves[i];
        bool childExact = true;
        int v = 0;
        if (i == 0) {
            v = Child(line, depth, alpha, beta, childExact, ply);
        } else {
            // The first line is expected to be best: the others only have
            // to be shown no better, which a null window does cheaply.
            v = Child(line, depth, alpha, alpha + 1, childExact, ply);
            if (!aborted_ && v > alpha && v < beta)
                v = Child(line, depth, alpha, beta, childExact, ply);
        }
        if (aborted_) {
            exact = false;
            return 0;
        }
        allExact = allExact && childExact;
        if (v > best) {
            best = v;
            bestMove = line;
        }
        alpha = std::max(alpha, best);
        if (alpha >= beta)
            break;
    }
    exact = allExact;

    Entry slot;
    slot.Key = key;
    if (best > alphaOrig)
        slot.Lower = static_cast<std::int8_t>(best);
    if (best < beta)
        slot.Upper = static_cast<std::int8_t>(best);
    slot.Depth = exact ? ExactDepth : static_cast<std::uint8_t>(std::clamp(depth, 0, int{UnlimitedDepth}));
    slot.Generation = generation_;
    slot.Move = static_cast<std::int16_t>(bestMove);
    table_->Store(slot);
    return best;
}

std::vector<int> Searcher::RootMoves()
{
    std::vector<int> moves;
    if (p_.Offered > 0) {
        for (int b = 0; b < g_.BoxCount(); ++b) {
            if (p_.FreeSides[static_cast<std::size_t>(b)] != 1)
                continue;
            const Offer offer = ReadOffer(g_, p_, b);
            if (offer.FreeTake)
                return {offer.Take};
            if (std::find(moves.begin(), moves.end(), offer.Take) == moves.end())
                moves.push_back(offer.Take);
            if (offer.Decline >= 0 && std::find(moves.begin(), moves.end(), offer.Decline) == moves.end())
                moves.push_back(offer.Decline);
        }
        return moves;
    }
    bool anySafe = false;
    GenerateMoves(moves, -1, anySafe);
    return moves;
}

void Searcher::DropSymmetricMoves(std::vector<int>& moves) const
{
    // When a reflection or rotation of the board maps the free lines onto
    // themselves, a move and its image are worth the same: keep the first.
    for (const std::vector<int>& perm : g_.Symmetries()) {
        bool invariant = true;
        bool identity = true;
        p_.Free.ForEach([&](int line) {
            invariant = invariant && p_.Free.Has(perm[static_cast<std::size_t>(line)]);
            identity = identity && perm[static_cast<std::size_t>(line)] == line;
        });
        if (!invariant || identity)
            continue;
        std::vector<int> kept;
        for (const int m : moves)
            if (std::find(kept.begin(), kept.end(), perm[static_cast<std::size_t>(m)]) == kept.end())
                kept.push_back(m);
        moves = std::move(kept);
    }
}

int Searcher::ExactValueOf(int line)
{
    bool exact = true;
    return ValueAtDepth(line, Infinity, exact);
}

int Searcher::ExactValueOf(int line, int alpha, int beta)
{
    bool exact = true;
    return ChildWithoutClock(line, Infinity, alpha, beta, exact);
}

int Searcher::ValueAtDepth(int line, int depth, bool& exact)
{
    return ChildWithoutClock(line, depth, -Infinity, Infinity, exact);
}

int Searcher::ChildWithoutClock(int line, int depth, int alpha, int beta, bool& exact)
{
    // Analysis, tests and the referee want answers that no clock cuts short.
    std::function<double()> now = std::exchange(now_, nullptr);
    const bool clocked = std::exchange(clocked_, false);
    const int v = Child(line, depth, alpha, beta, exact, 0);
    now_ = std::move(now);
    clocked_ = clocked;
    return v;
}

int Searcher::ProveResult()
{
    // The least net boxes that win, and the draw (only when the boxes left
    // can split evenly with the lead).
    const int win = 1 - lead_;
    const int draw = -lead_;
    const std::function<double()> now = std::exchange(now_, nullptr);
    const bool clocked = std::exchange(clocked_, false);
    bool exact = true;
    int result = -1;
    if (win <= p_.BoxesLeft && Node(Infinity, win - 1, win, exact, 0) >= win)
        result = 1;
    else if (((p_.BoxesLeft - draw) & 1) == 0 && std::abs(draw) <= p_.BoxesLeft
             && Node(Infinity, draw - 1, draw, exact, 0) >= draw)
        result = 0;
    now_ = now;
    clocked_ = clocked;
    return result;
}

int Searcher::SolveExactly()
{
    // Null windows converging on the value (MTD(f)) visit fewer nodes than
    // one full window: on the 6 x 6 reference positions at 36 free lines,
    // 1.07 million on average against 1.23 million. The value has the
    // parity of the boxes left, so every bound can be rounded to it.
    bool exact = true;
    const int parity = p_.BoxesLeft & 1;
    int lower = -p_.BoxesLeft;
    int upper = p_.BoxesLeft;
    int guess = parity;
    while (lower < upper) {
        const int beta = std::max(guess, lower + 1);
        const int v = Node(Infinity, beta - 1, beta, exact, 0);
        if (v < beta)
            upper = v;
        else
            lower = v;
        // Round the bounds to the values that can occur.
        if (((upper - parity) & 1) != 0)
            --upper;
        if (((lower - parity) & 1) != 0)
            ++lower;
        guess = v < beta ? upper : lower + 1;
        if (guess > upper)
            guess = upper;
    }
    return lower;
}

bool Searcher::SearchRoot(int depth, const std::vector<int>& moves, SearchOutcome& out)
{
    int alpha = -Infinity;
    int best = -1;
    bool allExact = true;
    for (const int line : moves) {
        bool childExact = true;
        int v = 0;
        if (best < 0) {
            v = Child(line, depth, -Infinity, Infinity, childExact, 0);
        } else {
            // Later lines need only be shown no better; one that is gets
            // its value with the full window.
            v = Child(line, depth, alpha, alpha + 1, childExact, 0);
            if (!aborted_ && v > alpha)
                v = Child(line, depth, alpha, Infinity, childExact, 0);
        }
        if (aborted_)
            return false;
        allExact = allExact && childExact;
        if (best < 0 || v > alpha) {
            alpha = v;
            best = line;
        }
    }
    out.Line = best;
    out.Value = alpha;
    out.Depth = std::min(depth, p_.FreeCount);
    out.Exact = allExact;
    return true;
}

bool Searcher::SearchRootExactly(const std::vector<int>& moves, SearchOutcome& out)
{
    // Null windows converging on the value, as in SolveExactly, over the
    // root's lines in their order: the line that lifted the lower bound
    // last is worth the value. (The table keeps both bounds of every
    // position, so each pass builds on what the others proved.)
    const int parity = p_.BoxesLeft & 1;
    int lower = -p_.BoxesLeft;
    int upper = p_.BoxesLeft;
    int guess = parity;
    int bestLine = moves.front();
    bool allExact = true;
    while (lower < upper) {
        const int beta = std::max(guess, lower + 1);
        int best = -Infinity;
        int line = -1;
        for (const int m : moves) {
            bool childExact = true;
            const int v = Child(m, Infinity, beta - 1, beta, childExact, 0);
            if (aborted_)
                return false;
            allExact = allExact && childExact;
            if (v > best) {
                best = v;
                line = m;
            }
            if (v >= beta)
                break;
        }
        if (best >= beta) {
            lower = best;
            bestLine = line;
        } else {
            upper = best;
        }
        if (((upper - parity) & 1) != 0)
            --upper;
        if (((lower - parity) & 1) != 0)
            ++lower;
        guess = best < beta ? upper : lower + 1;
        guess = std::min(guess, upper);
    }
    out.Line = bestLine;
    out.Value = lower;
    out.Depth = p_.FreeCount;
    out.Exact = allExact;
    return true;
}

SearchOutcome Searcher::Choose(const std::function<double()>& uniform)
{
    SearchOutcome out;
    std::vector<int> moves = RootMoves();
    if (moves.empty())
        return out;
    if (uniform && moves.size() > 1) {
        // Shuffle, then keep the cheap ordering's classes: takes before
        // declines, safe lines before sacrifices.
        for (std::size_t i = moves.size() - 1; i > 0; --i) {
            const double u = uniform();
            std::size_t j = static_cast<std::size_t>(std::floor(std::clamp(u, 0.0, 1.0) * static_cast<double>(i + 1)));
            j = std::min(j, i);
            std::swap(moves[i], moves[j]);
        }
        std::stable_sort(moves.begin(), moves.end(), [this](int a, int b) {
            const int ka = p_.Completes(g_, a) > 0 ? 0 : p_.IsUnsafe(g_, a) ? 2 : 1;
            const int kb = p_.Completes(g_, b) > 0 ? 0 : p_.IsUnsafe(g_, b) ? 2 : 1;
            return ka < kb;
        });
    }
    DropSymmetricMoves(moves);
    out.Line = moves.front();
    if (moves.size() == 1 && p_.Offered > 0) {
        out.Depth = 0;
        return out;
    }
    // The filter runs first, on every thread the search may use (the
    // helpers start after it): where it has work, it is what decides most.
    std::vector<int> all;
    const auto [filterFrom, filterTo] = NimstringRootLines(g_.GridSize());
    if (rootNimstring_ && now_ && p_.FreeCount >= filterFrom && p_.FreeCount <= filterTo) {
        // Where the exact search rarely finishes, who gets control decides
        // most: a line that gives it away is not searched (the exact search
        // still tries every line).
        all = moves;
        moves = NimstringWinning(moves, now_() + (deadline_ - now_()) * NimstringRootShare);
        out.Line = moves.front();
        // A single line kept, where no exact search would look at the
        // others: the deepening could only confirm it, so it is played now.
        // (With fewer free lines the exact search may still find a line
        // worth more that gives control away.)
        if (moves.size() == 1 && all.size() > 1 && p_.FreeCount > ExactFirstLines) {
            out.Depth = 0;
            return out;
        }
    }
    if (helpers_ <= 0 || !now_)
        return ChooseAlone(moves, all);

    std::atomic<bool> stop{false};
    std::vector<SearchOutcome> helped(static_cast<std::size_t>(helpers_));
    std::vector<std::thread> threads;
    const Position root = p_;
    const std::vector<int> helperMoves = all.empty() ? moves : all;
    for (int i = 0; i < helpers_; ++i) {
        try {
            threads.emplace_back([this, i, &root, &stop, &helped, &helperMoves] {
                Searcher helper(g_, root, stop, *table_, generation_);
                helper.RunHelper(i, helperMoves, helped[static_cast<std::size_t>(i)]);
            });
        } catch (const std::system_error&) {
            break;  // no thread to be had: search with those already running
        }
    }
    out = ChooseAlone(moves, all);
    stop.store(true, std::memory_order_relaxed);
    for (std::thread& t : threads)
        t.join();
    // A helper that proved the value, or finished a deeper iteration, knows
    // better than the main search.
    // (A deeper iteration's line counts only if the main search kept it:
    // the helpers search every line, the main one may have dropped those
    // that give control away.)
    for (const SearchOutcome& h : helped) {
        out.Nodes += h.Nodes;
        if (h.Line < 0 || out.Exact)
            continue;
        const bool kept = std::find(moves.begin(), moves.end(), h.Line) != moves.end();
        if (h.Exact || (h.Depth > out.Depth && kept)) {
            out.Line = h.Line;
            out.Value = h.Value;
            out.Exact = h.Exact;
            out.Depth = h.Depth;
        }
    }
    return out;
}

std::vector<int> Searcher::NimstringWinning(const std::vector<int>& moves, double deadline)
{
    if (!rootNimstring_ || !Nimstring::FitsWord(g_.LineCount()) || p_.Offered > 0 || moves.size() < 2)
        return moves;
    rootNimstring_->SetStop([this, deadline] {
        return (stop_ && stop_->load(std::memory_order_relaxed)) || (now_ && now_() >= deadline);
    });
    const int threads = now_ && !stop_ ? 1 + std::max(helpers_, 0) : 1;
    const std::optional<std::vector<int>> winning = rootNimstring_->WinningLines(g_, p_, moves, -1, threads);
    rootNimstring_->SetStop({});
    // (Never an empty list: the lines given may leave out the winning one
    // when an equal line stands for it.)
    return winning && !winning->empty() ? *winning : moves;
}

SearchOutcome Searcher::ChooseAlone(std::vector<int>& moves, const std::vector<int>& all)
{
    SearchOutcome out;
    out.Line = moves.front();
    if (p_.FreeCount <= ExactFirstLines) {
        // Near the end an unlimited search often finishes sooner than the
        // deepening would: try it with part of the time. What it leaves in
        // the table is exact and serves the deepening after it.
        const double deadline = deadline_;
        if (now_)
            deadline_ = now_() + (deadline_ - now_())
                    * (p_.FreeCount <= ExactFirstLinesLong ? ExactFirstShareLong : ExactFirstShare);
        // Every line: a value proved here is the position's own.
        const bool done = SearchRootExactly(all.empty() ? moves : all, out);
        deadline_ = deadline;
        if (done) {
            out.Nodes = nodes_;
            return out;
        }
        aborted_ = false;
    }
    const int limit = p_.FreeCount + 2;
    for (int depth = 1; depth <= limit; ++depth) {
        const int before = out.Value;
        const bool deepened = SearchRoot(depth, moves, out);
        if (deepened && depth > 1) {
            out.PreviousDepth = depth - 1;
            out.PreviousValue = before;
        }
        if (!deepened || out.Exact)
            break;
        const auto it = std::find(moves.begin(), moves.end(), out.Line);
        std::rotate(moves.begin(), it, it + 1);
    }
    out.Nodes = nodes_;
    return out;
}

void Searcher::RunHelper(int index, std::vector<int> moves, SearchOutcome& out)
{
    // The helper takes the root's lines from the other end, so that the two
    // threads prove different lines first and each finds the other's work
    // in the table; near the end it runs the unlimited search throughout,
    // earlier it deepens one step ahead of the main search.
    std::reverse(moves.begin(), moves.end());
    if (p_.FreeCount <= ExactFirstLines) {
        SearchRootExactly(moves, out);
    } else {
        const int limit = p_.FreeCount + 2;
        for (int depth = 2 + index; depth <= limit; ++depth) {
            SearchOutcome iteration;
            if (!SearchRoot(depth, moves, iteration))
                break;
            out = iteration;
            if (out.Exact)
                break;
            const auto it = std::find(moves.begin(), moves.end(), out.Line);
            std::rotate(moves.begin(), it, it + 1);
        }
    }
    out.Nodes = nodes_;
}

}  // namespace tessary
