// An independent solver for the Expert's tests: plain memoised minimax over
// the free lines, knowing nothing about chains, loops or control. Dense memo
// indexed by the subset of the free lines still free, so keep positions to
// about 24 free lines.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/board.h"

namespace tessary::test {

class BruteForce {
public:
    explicit BruteForce(const GameState& s)
    {
        const int n = s.GridSize;
        for (int c = 1; c <= n - 1; ++c)
            for (int r = 1; r <= n; ++r)
                if (!s.HorizontalLines(c, r))
                    lines_.push_back({true, c, r});
        for (int c = 1; c <= n; ++c)
            for (int r = 1; r <= n - 1; ++r)
                if (!s.VerticalLines(c, r))
                    lines_.push_back({false, c, r});
        if (lines_.size() > 26)
            throw std::invalid_argument("too many free lines for brute force");
        boxesOf_.resize(lines_.size());
        // Each box's free sides, as a mask over the free lines.
        for (int c = 1; c <= n - 1; ++c)
            for (int r = 1; r <= n - 1; ++r) {
                const LineRef sides[4] = {{true, c, r}, {true, c, r + 1}, {false, c, r}, {false, c + 1, r}};
                std::uint32_t mask = 0;
                for (const LineRef& side : sides)
                    for (std::size_t i = 0; i < lines_.size(); ++i)
                        if (lines_[i] == side)
                            mask |= 1U << i;
                for (std::size_t i = 0; i < lines_.size(); ++i)
                    if (mask & (1U << i))
                        boxesOf_[i][boxesOf_[i][0] ? 1 : 0] = mask;
            }
        memo_.assign(std::size_t{1} << lines_.size(), Unknown);
    }

    int FreeCount() const { return static_cast<int>(lines_.size()); }
    std::uint32_t All() const { return static_cast<std::uint32_t>((std::uint64_t{1} << lines_.size()) - 1); }

    // Net boxes from here for the player to move.
    int Value() { return Solve(All()); }

    // Net boxes for the player to move if they draw `line` now.
    int ValueAfter(const LineRef& line)
    {
        for (std::size_t i = 0; i < lines_.size(); ++i)
            if (lines_[i] == line)
                return Move(All(), static_cast<int>(i));
        throw std::invalid_argument("line is not free");
    }

private:
    static constexpr std::int8_t Unknown = 127;

    int Move(std::uint32_t free, int i)
    {
        const std::uint32_t bit = 1U << i;
        int closed = 0;
        for (const std::uint32_t box : boxesOf_[static_cast<std::size_t>(i)])
            if (box && (box & free) == bit)
                ++closed;
        const int rest = Solve(free & ~bit);
        return closed > 0 ? closed + rest : -rest;
    }

    int Solve(std::uint32_t free)
    {
        if (free == 0)
            return 0;
        std::int8_t& memo = memo_[free];
        if (memo != Unknown)
            return memo;
        int best = -1000;
        for (std::uint32_t rest = free; rest; rest &= rest - 1)
            best = std::max(best, Move(free, __builtin_ctz(rest)));
        memo = static_cast<std::int8_t>(best);
        return best;
    }

    std::vector<LineRef> lines_;
    std::vector<std::array<std::uint32_t, 2>> boxesOf_;  // per free line: its boxes' free sides (0: none)
    std::vector<std::int8_t> memo_;
};

}  // namespace tessary::test
