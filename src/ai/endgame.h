// Loony endgames: every free line lies in an independent chain or loop and
// whoever moves must open one. Their exact value follows from a recurrence
// over the components, memoised on the sorted component lengths.
#pragma once

#include <optional>
#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tessary {

struct ChainsAndLoops {
    std::vector<int> Chains;  // boxes per chain, 1 or more
    std::vector<int> Loops;   // boxes per loop, 4 or more
};

class LoonyEndgame {
public:
    // Net boxes for the player who must open a component, with best play on
    // both sides: a chain of n >= 3 is worth -max(n + V', n - 4 - V') to its
    // opener (the taker may keep control by declining the last 2), a loop
    // -max(n + V', n - 8 - V') (declining the last 4), a chain of 1 or 2,
    // handed out so that it cannot be declined, -(n + V'); V' is the value of
    // the rest for the opener, who moves again there unless the taker kept
    // control. The best component to open wins.
    int Value(const ChainsAndLoops& components);
    int Value(std::vector<int> chains, std::vector<int> loops);

    // The same, giving up (nothing) once `budget` new memo entries have been
    // made in this call: with many components of many lengths the memo grows
    // as the product of (count + 1) over the distinct lengths. Entries made
    // before giving up are kept, so a later call goes on from them.
    std::optional<int> TryValue(const ChainsAndLoops& components, long budget);

private:
    static std::string Key(const std::vector<int>& chains, const std::vector<int>& loops);
    int Solve(const std::string& key);
    long budget_ = -1;  // new entries still allowed; negative: no limit
    bool gaveUp_ = false;
    // The keys live in an arena released at once: a search on a big board
    // makes many entries, and freeing them one by one took tens of ms.
    std::pmr::monotonic_buffer_resource arena_;
    std::pmr::unordered_map<std::string_view, int> memo_{&arena_};
};

}  // namespace tessary
