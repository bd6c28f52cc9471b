#include "ai/nimstring.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <system_error>
#include <thread>

#include "ai/chains.h"

namespace tessary {

namespace {
constexpr int Border = 0;
constexpr int MaxJunctions = 250;
// Cleared when it grows past this (a game on 12 x 12 meets many networks).
// At 2^20 entries the clearing, inside a move, showed as 12 x 12 moves of up
// to 368 ms; at 2^16 the slowest was 352 ms.
constexpr std::size_t MaxMemo = std::size_t{1} << 16;
// The same for whole positions.
constexpr std::size_t MaxWinsMemo = std::size_t{1} << 18;

int Degree(const std::vector<Nimstring::Arm>& arms, int node)
{
    int d = 0;
    for (const Nimstring::Arm& a : arms)
        d += (a.A == node) + (a.B == node);
    return d;
}
}  // namespace

std::optional<int> Nimstring::Value(const BoxGraph& g, const Position& p, long budget)
{
    std::array<std::uint8_t, MaxBoxes> node{};
    int junctions = 0;
    for (int b = 0; b < g.BoxCount(); ++b) {
        const int free = p.FreeSides[static_cast<std::size_t>(b)];
        if (free == 1)
            return std::nullopt;  // a box on offer: not a loony position
        if (free >= 3) {
            if (++junctions > MaxJunctions)
                return std::nullopt;
            node[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(junctions);
        }
    }
    // Every arm is walked from both ends and kept from the end whose first
    // line has the smaller index; strings from border to border are plain
    // chains, worth 1 when short (a handout) and 0 when long.
    int value = 0;
    std::vector<Arm> arms;
    bool loony = true;
    const auto walk = [&](int fromNode, int fromBox, int line) {
        int box = g.Across(line, fromBox);
        int last = line;
        int length = 0;
        while (box != Ground && p.FreeSides[static_cast<std::size_t>(box)] == 2) {
            ++length;
            int out = -1;
            for (const int side : g.Sides(box))
                if (side != last && p.Free.Has(side))
                    out = side;
            last = out;
            box = g.Across(out, box);
        }
        if (length == 0) {
            loony = false;  // a line between two ends is safe
            return;
        }
        if (line > last)
            return;
        const int toNode = box == Ground ? Border : node[static_cast<std::size_t>(box)];
        if (fromNode == Border && toNode == Border) {
            value ^= length <= 2 ? 1 : 0;
            return;
        }
        arms.push_back(Arm{static_cast<std::uint8_t>(fromNode), static_cast<std::uint8_t>(toNode), length >= 3});
    };
    for (int b = 0; b < g.BoxCount() && loony; ++b) {
        const int free = p.FreeSides[static_cast<std::size_t>(b)];
        if (free == 0)
            continue;
        for (const int side : g.Sides(b)) {
            if (!p.Free.Has(side))
                continue;
            if (free >= 3)
                walk(node[static_cast<std::size_t>(b)], b, side);
            else if (g.Across(side, b) == Ground)
                walk(Border, Ground, side);
        }
    }
    if (!loony)
        return std::nullopt;
    const std::optional<int> network = ValueOfArms(std::move(arms), budget);
    if (!network)
        return std::nullopt;
    return value ^ *network;
}

std::optional<int> Nimstring::ValueOfArms(std::vector<Arm> arms, long budget)
{
    if (memo_.size() > MaxMemo)
        memo_.clear();
    budget_ = budget;
    gaveUp_ = false;
    const int v = Solve(arms);
    if (gaveUp_)
        return std::nullopt;
    return v;
}

void Nimstring::Normalise(std::vector<Arm>& arms)
{
    // Junctions numbered in order of first appearance after sorting, so
    // that the same network met again mostly gets the same key.
    for (Arm& a : arms)
        if (a.A > a.B)
            std::swap(a.A, a.B);
    const auto less = [](const Arm& x, const Arm& y) {
        return std::tie(x.A, x.B, x.Long) < std::tie(y.A, y.B, y.Long);
    };
    std::sort(arms.begin(), arms.end(), less);
    std::array<std::uint8_t, 256> renumber{};
    int next = 1;
    for (Arm& a : arms) {
        for (std::uint8_t* n : {&a.A, &a.B}) {
            if (*n == Border)
                continue;
            if (renumber[*n] == 0)
                renumber[*n] = static_cast<std::uint8_t>(next++);
            *n = renumber[*n];
        }
        if (a.A > a.B)
            std::swap(a.A, a.B);
    }
    std::sort(arms.begin(), arms.end(), less);
}

std::vector<std::vector<Nimstring::Arm>> Nimstring::Groups(const std::vector<Arm>& arms)
{
    std::array<std::uint8_t, 256> root{};
    for (int i = 0; i < 256; ++i)
        root[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    const auto find = [&root](int n) {
        while (root[static_cast<std::size_t>(n)] != n)
            n = root[static_cast<std::size_t>(n)] = root[root[static_cast<std::size_t>(n)]];
        return n;
    };
    // The border joins nothing: an arm to it belongs to its junction's group.
    for (const Arm& a : arms)
        if (a.A != Border)
            root[static_cast<std::size_t>(find(a.A))] = static_cast<std::uint8_t>(find(a.B));
    std::vector<std::vector<Arm>> groups;
    std::array<int, 256> groupOf;
    groupOf.fill(-1);
    for (const Arm& a : arms) {
        const int r = find(a.B);  // B is a junction whenever A is, and the larger
        int& g = groupOf[static_cast<std::size_t>(r)];
        if (g < 0) {
            g = static_cast<int>(groups.size());
            groups.emplace_back();
        }
        groups[static_cast<std::size_t>(g)].push_back(a);
    }
    return groups;
}

std::string Nimstring::Key(const std::vector<Arm>& arms)
{
    std::string key;
    key.reserve(arms.size() * 2);
    for (const Arm& a : arms) {
        key.push_back(static_cast<char>(a.A));
        key.push_back(static_cast<char>(a.B | (a.Long ? 0x80 : 0)));
    }
    return key;
}

int Nimstring::Solve(std::vector<Arm>& arms)
{
    // Arms from the border to the border and loops carry no move that is
    // not loony: they are dropped where they arise.
    Normalise(arms);
    // Groups of junctions joined by no arm are separate games: their values
    // add up by XOR, and each is met again far more often than the whole.
    std::vector<std::vector<Arm>> groups = Groups(arms);
    if (groups.size() > 1) {
        int sum = 0;
        for (std::vector<Arm>& group : groups)
            sum ^= Solve(group);
        return sum;
    }
    const std::string key = Key(arms);
    if (const auto it = memo_.find(key); it != memo_.end())
        return it->second;
    if (gaveUp_ || (budget_ >= 0 && budget_-- == 0) || ((made_ & 15) == 15 && stop_ && stop_())) {
        gaveUp_ = true;
        return 0;
    }
    std::uint64_t seen = 0;
    for (std::size_t i = 0; i < arms.size() && !gaveUp_; ++i) {
        const Arm taken = arms[i];
        if (taken.Long || taken.A == taken.B)
            continue;
        std::vector<Arm> rest = arms;
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
        for (const int end : {taken.A, taken.B}) {
            if (end == Border || Degree(rest, end) != 2)
                continue;
            // The junction box is left with two free sides: its two arms
            // and the box become one long arm (or a loop, worth nothing).
            std::array<int, 2> ends{-1, -1};
            std::array<int, 2> far{};
            int found = 0;
            for (std::size_t k = 0; k < rest.size() && found < 2; ++k) {
                if (rest[k].A == end && rest[k].B == end) {
                    ends = {static_cast<int>(k), static_cast<int>(k)};
                    found = 2;
                } else if (rest[k].A == end || rest[k].B == end) {
                    ends[static_cast<std::size_t>(found)] = static_cast<int>(k);
                    far[static_cast<std::size_t>(found)] = rest[k].A == end ? rest[k].B : rest[k].A;
                    ++found;
                }
            }
            if (ends[0] == ends[1]) {
                rest.erase(rest.begin() + ends[0]);
                continue;
            }
            Arm merged{static_cast<std::uint8_t>(far[0]), static_cast<std::uint8_t>(far[1]), true};
            rest.erase(rest.begin() + std::max(ends[0], ends[1]));
            rest.erase(rest.begin() + std::min(ends[0], ends[1]));
            if (merged.A != Border || merged.B != Border)
                rest.push_back(merged);
        }
        const int v = Solve(rest);
        if (v < 64)
            seen |= std::uint64_t{1} << v;
    }
    int mex = 0;
    while ((seen >> mex) & 1)
        ++mex;
    if (!gaveUp_) {
        memo_.emplace(key, mex);
        ++made_;
    }
    return mex;
}

bool Nimstring::FitsWord(int lineCount)
{
    return lineCount <= WideWordNimstring::MaxLines;
}

std::optional<bool> Nimstring::MoverWins(const BoxGraph& g, const Position& p, long budget)
{
    if (!FitsWord(g.LineCount()))
        return MoverWinsGeneral(g, p, budget);
    if (wordGrid_ != g.GridSize()) {
        word_.reset();
        wide_.reset();
        if (g.LineCount() <= WordNimstring::MaxLines)
            word_ = std::make_unique<WordNimstring>(g, wordMemoBits_);
        else
            wide_ = std::make_unique<WideWordNimstring>(g, wordMemoBits_);
        wordGrid_ = g.GridSize();
    }
    const int w = word_ ? word_->MoverWins(WordNimstring::FreeOf(p), budget, stop_)
                        : wide_->MoverWins(WideWordNimstring::FreeOf(p), budget, stop_);
    if (w < 0)
        return std::nullopt;
    return w == 1;
}

std::optional<std::vector<int>> Nimstring::WinningLines(const BoxGraph& g, const Position& p,
                                                        const std::vector<int>& lines, long budget, int threads)
{
    if (threads > 1 && lines.size() > 1 && FitsWord(g.LineCount())) {
        MoverWins(g, p, 0);  // makes the word solver for this board
        return word_ ? WinningLinesOnThreads(*word_, g, p, lines, budget, threads)
                     : WinningLinesOnThreads(*wide_, g, p, lines, budget, threads);
    }
    const std::optional<bool> wins = MoverWins(g, p, budget);
    if (!wins || !*wins)
        return std::nullopt;
    std::vector<int> winning;
    for (const int line : lines) {
        Position q = p;
        const bool again = q.Draw(g, line) > 0;
        // Once out of time, every line left gives up at once and is kept.
        const std::optional<bool> next = MoverWins(g, q, budget);
        if (!next || *next == again)
            winning.push_back(line);
    }
    return winning;
}

template <class Solver>
std::optional<std::vector<int>> Nimstring::WinningLinesOnThreads(Solver& solver, const BoxGraph& g,
                                                                 const Position& p, const std::vector<int>& lines,
                                                                 long budget, int threads)
{
    // Every line's value is solved, the lines shared out one at a time
    // among the threads, all on the one memo. The mover wins exactly when
    // one of the lines does, so the root needs no solve of its own. A
    // thread with no line left to start helps on the unfinished line with
    // the fewest threads, trying its lines in the other order (what either
    // finds is in the memo for both; the first answer ends the other's).
    // Only this thread reads the caller's stop function (a clock need not
    // be read from several threads); it tells the others through `halt`.
    const std::size_t n = lines.size();
    std::atomic<std::size_t> next{0};
    std::atomic<bool> halt{false};
    std::atomic<int> running{0};
    std::vector<std::atomic<int>> result(n);   // 1 wins, 0 loses, -1 not known
    std::vector<std::atomic<int>> onLine(n);  // threads solving the line
    for (std::size_t i = 0; i < n; ++i)
        result[i].store(-1);
    const auto work = [&](Solver& s, const std::function<bool()>& stop) {
        while (!halt.load(std::memory_order_relaxed)) {
            std::size_t i = next.fetch_add(1);
            bool helping = false;
            if (i >= n) {
                int fewest = threads + 1;
                for (std::size_t j = 0; j < n; ++j) {
                    const int on = onLine[j].load();
                    if (result[j].load() < 0 && on > 0 && on < fewest) {
                        fewest = on;
                        i = j;
                    }
                }
                if (i >= n)
                    return;
                helping = true;
            }
            onLine[i].fetch_add(1);
            s.SetReversed(helping);
            Position q = p;
            const bool again = q.Draw(g, lines[i]) > 0;
            const int w = s.MoverWins(Solver::FreeOf(q), budget,
                                      [&stop, &r = result[i]] { return stop() || r.load(std::memory_order_relaxed) >= 0; });
            onLine[i].fetch_sub(1);
            if (w >= 0)
                result[i].store((w == 1) == again ? 1 : 0);
        }
    };
    const std::function<bool()> haltOnly = [&halt] { return halt.load(std::memory_order_relaxed); };
    const std::function<bool()> mainStop = [this, &halt] {
        if (halt.load(std::memory_order_relaxed))
            return true;
        if (stop_ && stop_()) {
            halt.store(true, std::memory_order_relaxed);
            return true;
        }
        return false;
    };
    std::vector<Solver> siblings;
    siblings.reserve(static_cast<std::size_t>(threads - 1));
    for (int i = 1; i < threads; ++i)
        siblings.push_back(solver.Sibling());
    std::vector<std::thread> pool;
    for (Solver& s : siblings) {
        try {
            running.fetch_add(1);
            pool.emplace_back([&work, &s, &haltOnly, &running] {
                work(s, haltOnly);
                running.fetch_sub(1);
            });
        } catch (const std::system_error&) {
            running.fetch_sub(1);
            break;  // no thread to be had: solve with those already running
        }
    }
    work(solver, mainStop);
    solver.SetReversed(false);
    // The others may still be on their last lines: keep reading the clock
    // for them.
    while (running.load() > 0) {
        if (!halt.load(std::memory_order_relaxed) && stop_ && stop_())
            halt.store(true, std::memory_order_relaxed);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    for (std::thread& t : pool)
        t.join();
    for (const Solver& s : siblings)
        made_ += s.EntriesMade();
    bool anyWins = false;
    std::vector<int> winning;
    for (std::size_t i = 0; i < n; ++i) {
        const int r = result[i].load();
        anyWins = anyWins || r == 1;
        if (r != 0)
            winning.push_back(lines[i]);
    }
    if (!anyWins)
        return std::nullopt;
    return winning;
}

std::optional<bool> Nimstring::MoverWinsGeneral(const BoxGraph& g, const Position& p, long budget)
{
    if (zobrist_.size() != static_cast<std::size_t>(g.LineCount())) {
        // Keys for the free-line sets (the board size changed, or first use).
        zobrist_ = ZobristKeys(g.LineCount(), 0x5EED5A1ULL);
        wins_.clear();
        grundy_.clear();
    }
    if (wins_.size() > MaxWinsMemo)
        wins_.clear();
    if (grundy_.size() > MaxWinsMemo)
        grundy_.clear();
    Position q = p;
    std::uint64_t hash = 0;
    q.Free.ForEach([&](int line) { hash ^= zobrist_[static_cast<std::size_t>(line)]; });
    winBudget_ = budget;
    const int w = Wins(g, q, hash);
    if (w < 0)
        return std::nullopt;
    return w == 1;
}

int Nimstring::Wins(const BoxGraph& g, Position& p, std::uint64_t hash)
{
    // Whoever draws the last line completes a box and cannot move again.
    if (p.FreeCount == 0)
        return 0;
    if (p.Offered > 0) {
        // What can be taken is taken (the taker moves on); a chain that can
        // be declined is a win (take it all and move, or decline it and make
        // the other player move: one of the two wins).
        std::vector<int> drawn;
        int w = 1;
        if (TakeOffers(g, p, drawn)) {
            std::uint64_t after = hash;
            for (const int line : drawn)
                after ^= zobrist_[static_cast<std::size_t>(line)];
            w = Wins(g, p, after);
        }
        UndrawAll(g, p, drawn);
        return w;
    }
    if (const auto it = wins_.find(hash); it != wins_.end())
        return it->second ? 1 : 0;
    if (OutOfWork())
        return -1;

    // Parts of the board that share no box are played apart: their values
    // add up, and each is met again far more often than the whole.
    const std::vector<Region> regions = Split(g, p.Free);
    bool win = false;
    if (regions.size() > 1) {
        const int sum = SumOf(g, p, regions);
        if (sum < 0)
            return -1;
        win = sum != 0;
    } else {
        // Safe lines first: a win is usually among them, and finding one
        // ends the search here.
        std::array<int, MaxLines> lines;
        int count = 0;
        p.Free.ForEach([&](int line) {
            if (!p.IsUnsafe(g, line))
                lines[static_cast<std::size_t>(count++)] = line;
        });
        p.Free.ForEach([&](int line) {
            if (p.IsUnsafe(g, line))
                lines[static_cast<std::size_t>(count++)] = line;
        });
        for (int i = 0; i < count && !win; ++i) {
            const int line = lines[static_cast<std::size_t>(i)];
            p.Draw(g, line);
            const int w = Wins(g, p, hash ^ zobrist_[static_cast<std::size_t>(line)]);
            p.Undraw(g, line);
            if (w < 0)
                return -1;
            win = w == 0;
        }
    }
    wins_.emplace(hash, win);
    ++made_;
    return win ? 1 : 0;
}

std::vector<Nimstring::Region> Nimstring::Split(const BoxGraph& g, const LineSet& lines) const
{
    std::array<std::int16_t, MaxBoxes> root;
    for (int b = 0; b < g.BoxCount(); ++b)
        root[static_cast<std::size_t>(b)] = static_cast<std::int16_t>(b);
    const auto find = [&root](int b) {
        while (root[static_cast<std::size_t>(b)] != b)
            b = root[static_cast<std::size_t>(b)] = root[static_cast<std::size_t>(root[static_cast<std::size_t>(b)])];
        return b;
    };
    lines.ForEach([&](int line) {
        const GraphLine& l = g.Line(line);
        if (l.Box[0] != Ground && l.Box[1] != Ground)
            root[static_cast<std::size_t>(find(l.Box[0]))] = static_cast<std::int16_t>(find(l.Box[1]));
    });
    std::vector<Region> regions;
    std::array<std::int16_t, MaxBoxes> regionOf;
    regionOf.fill(-1);
    lines.ForEach([&](int line) {
        const GraphLine& l = g.Line(line);
        const int r = find(l.Box[0] != Ground ? l.Box[0] : l.Box[1]);
        std::int16_t& index = regionOf[static_cast<std::size_t>(r)];
        if (index < 0) {
            index = static_cast<std::int16_t>(regions.size());
            regions.emplace_back();
        }
        Region& region = regions[static_cast<std::size_t>(index)];
        region.Lines.Set(line);
        region.Hash ^= zobrist_[static_cast<std::size_t>(line)];
    });
    return regions;
}

bool Nimstring::OutOfWork()
{
    return (winBudget_ >= 0 && winBudget_-- == 0) || ((made_ & 15) == 15 && stop_ && stop_());
}

void Nimstring::UndrawAll(const BoxGraph& g, Position& p, const std::vector<int>& drawn)
{
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        p.Undraw(g, *it);
}

int Nimstring::SumOf(const BoxGraph& g, Position& p, const std::vector<Region>& regions)
{
    int sum = 0;
    for (const Region& r : regions) {
        const int v = Grundy(g, p, r);
        if (v < 0)
            return -1;
        sum ^= v;
    }
    return sum;
}

bool Nimstring::TakeOffers(const BoxGraph& g, Position& p, std::vector<int>& drawn) const
{
    while (p.Offered > 0) {
        int take = -1;
        for (int b = 0; b < g.BoxCount(); ++b) {
            if (p.FreeSides[static_cast<std::size_t>(b)] != 1)
                continue;
            const Offer offer = ReadOffer(g, p, b);
            if (offer.FreeTake) {
                take = offer.Take;
                break;
            }
            if (offer.Decline >= 0)
                return false;
            if (take < 0)
                take = offer.Take;
        }
        p.Draw(g, take);
        drawn.push_back(take);
    }
    return true;
}

int Nimstring::Grundy(const BoxGraph& g, Position& p, const Region& region)
{
    if (const auto it = grundy_.find(region.Hash); it != grundy_.end())
        return it->second;
    if (OutOfWork())
        return -1;
    // The mex over every move that is not loony; a handout counts as the
    // position after the taker has taken it (the taker then moves).
    std::uint64_t seen = 0;
    std::vector<int> drawn;
    bool gaveUp = false;
    region.Lines.ForEach([&](int line) {
        if (gaveUp)
            return;
        drawn.clear();
        p.Draw(g, line);
        drawn.push_back(line);
        if (TakeOffers(g, p, drawn)) {
            LineSet rest = region.Lines;
            for (const int d : drawn)
                rest.Clear(d);
            const int v = SumOf(g, p, Split(g, rest));
            if (v < 0)
                gaveUp = true;
            else if (v < 64)
                seen |= std::uint64_t{1} << v;
        }
        UndrawAll(g, p, drawn);
    });
    if (gaveUp)
        return -1;
    int mex = 0;
    while ((seen >> mex) & 1)
        ++mex;
    grundy_.emplace(region.Hash, static_cast<std::int8_t>(mex));
    ++made_;
    return mex;
}

}  // namespace tessary
