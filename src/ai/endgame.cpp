/*
 * Solves endgames made only of independent chains and loops exactly. Each entry point packs the
 * component lengths into one sorted byte string, and a recursion opens every distinct component in
 * turn, memoising the value of what remains. The budget and the give-up flag are members shared by
 * the whole recursion, so they are set before it starts.
 */
#include "ai/endgame.h"

#include <algorithm>

namespace tessary {

namespace {
// Chains are encoded by their length and loops by 128 + length, one byte
// each, sorted, so that equal multisets share one memo entry.
constexpr int LoopTag = 128;
}  // namespace

int LoonyEndgame::Value(const ChainsAndLoops& components)
{
    return Value(components.Chains, components.Loops);
}

int LoonyEndgame::Value(std::vector<int> chains, std::vector<int> loops)
{
    budget_ = -1;
    gaveUp_ = false;
    return Solve(Key(chains, loops));
}

std::optional<int> LoonyEndgame::TryValue(const ChainsAndLoops& components, long budget)
{
    budget_ = budget;
    gaveUp_ = false;
    const int value = Solve(Key(components.Chains, components.Loops));
    budget_ = -1;
    if (gaveUp_)
        return std::nullopt;
    return value;
}

std::string LoonyEndgame::Key(const std::vector<int>& chains, const std::vector<int>& loops)
{
    std::string key;
    for (const int n : chains)
        key.push_back(static_cast<char>(std::clamp(n, 1, LoopTag - 1)));
    for (const int n : loops)
        key.push_back(static_cast<char>(LoopTag + std::clamp(n, 4, 127)));
    std::sort(key.begin(), key.end(), [](char a, char b) {
        return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
    });
    return key;
}

int LoonyEndgame::Solve(const std::string& key)
{
    if (key.empty())
        return 0;
    if (const auto it = memo_.find(std::string_view(key)); it != memo_.end())
        return it->second;
    // With the budget spent, unsolved keys return a placeholder 0; the flag makes TryValue discard
    // the result.
    if (gaveUp_ || budget_ == 0) {
        gaveUp_ = true;
        return 0;
    }
    if (budget_ > 0)
        --budget_;
    int best = -1000;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (i > 0 && key[i] == key[i - 1])
            continue;  // the same component again
        const int code = static_cast<unsigned char>(key[i]);
        std::string rest = key.substr(0, i) + key.substr(i + 1);
        const int after = Solve(rest);  // the rest, for whoever moves in it
        // Two chains of 3: after is -3, so the value is -max(3 - 3, 3 - 4 + 3) = -2, and the taker
        // declines.
        int value;
        if (code >= LoopTag) {
            const int n = code - LoopTag;
            value = -std::max(n + after, n - 8 - after);
        } else if (code >= 3) {
            value = -std::max(code + after, code - 4 - after);
        } else {
            value = -(code + after);
        }
        best = std::max(best, value);
    }
    // After giving up, best may rest on placeholder zeros and must not be stored. The map holds
    // only a view, so the bytes are copied into the arena first.
    if (!gaveUp_) {
        char* stored = static_cast<char*>(arena_.allocate(key.size(), 1));
        std::copy(key.begin(), key.end(), stored);
        memo_.emplace(std::string_view(stored, key.size()), best);
    }
    return best;
}

}  // namespace tessary
