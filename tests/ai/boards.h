// Boards for the Expert's tests: drawn as text, or sampled from games of
// simple bots with a fixed seed.
#pragma once

#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ai/boardgraph.h"
#include "ai/computerplayer.h"
#include "ai/search.h"
#include "engine/board.h"

namespace tessary::test {

// Rows alternate between dots ("+-+ +": '-' a drawn horizontal line) and
// boxes ("| |  ": '|' a drawn vertical line at the even columns).
inline GameState BoardFromText(const std::vector<std::string>& rows)
{
    GameState s;
    const int n = static_cast<int>(rows.size() + 1) / 2;
    s.GridSize = static_cast<std::int16_t>(n);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string& row = rows[i];
        if (row.size() != static_cast<std::size_t>(2 * n - 1))
            throw std::invalid_argument("row " + std::to_string(i) + " has the wrong width");
        const int r = static_cast<int>(i / 2) + 1;
        for (int c = 1; c <= n; ++c) {
            if (i % 2 == 0 && c < n && row[static_cast<std::size_t>(2 * c - 1)] == '-')
                s.HorizontalLines(c, r) = True;
            if (i % 2 == 1 && row[static_cast<std::size_t>(2 * c - 2)] == '|')
                s.VerticalLines(c, r) = True;
        }
    }
    return s;
}

inline int FreeLines(const GameState& s) { return LineCount(s) - DrawnLineCount(s); }

// A game between the Standard rule and a player of random lines (a coin
// decides who draws each line), stopped when `freeLines` are left.
inline GameState SampledPosition(int gridSize, unsigned seed, int freeLines)
{
    GameState s;
    s.GridSize = static_cast<std::int16_t>(gridSize);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> uniform(0, 1);
    while (FreeLines(s) > freeLines) {
        CandidateLists lists;
        BuildCandidateLists(s, lists);
        std::optional<LineRef> line;
        if (uniform(rng) < 0.5)
            line = lists.Free[static_cast<std::size_t>(std::uniform_int_distribution<int>(0, lists.FreeCount - 1)(rng))];
        else if (const std::optional<ThreeSidedBox> box = FindThreeSidedBox(s))
            line = box->MissingSide;
        else
            line = ChooseLine(lists, uniform(rng));
        LineFlag(s, *line) = True;
    }
    return s;
}

// Safe lines at random until none is left (a loony position, or one that
// still offers boxes when the last safe line was taken by a capture).
inline GameState SafeLinesUntilNone(int gridSize, unsigned seed)
{
    GameState s;
    s.GridSize = static_cast<std::int16_t>(gridSize);
    std::mt19937 rng(seed);
    for (;;) {
        CandidateLists lists;
        BuildCandidateLists(s, lists);
        if (lists.SafeCount == 0)
            return s;
        LineFlag(s, *ChooseLine(lists, std::uniform_real_distribution<double>(0, 1)(rng))) = True;
    }
}

// The free lines (indices on the board's graph) worth the most, by the
// exact solver.
inline std::set<int> OptimalLines(const GameState& s)
{
    const BoxGraph g(s.GridSize);
    const Position p = PositionOf(g, s);
    Searcher searcher(g, p, {}, 0);
    std::vector<std::pair<int, int>> values;
    int best = -1000;
    p.Free.ForEach([&](int line) {
        values.emplace_back(line, searcher.ExactValueOf(line));
        best = std::max(best, values.back().second);
    });
    std::set<int> optimal;
    for (const auto& [line, value] : values)
        if (value == best)
            optimal.insert(line);
    return optimal;
}

}  // namespace tessary::test
