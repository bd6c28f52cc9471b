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
    std::string key;
    for (const int n : chains)
        key.push_back(static_cast<char>(std::clamp(n, 1, LoopTag - 1)));
    for (const int n : loops)
        key.push_back(static_cast<char>(LoopTag + std::clamp(n, 4, 127)));
    std::sort(key.begin(), key.end(), [](char a, char b) {
        return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
    });
    return Solve(key);
}

int LoonyEndgame::Solve(std::string& key)
{
    if (key.empty())
        return 0;
    if (const auto it = memo_.find(key); it != memo_.end())
        return it->second;
    int best = -1000;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (i > 0 && key[i] == key[i - 1])
            continue;  // the same component again
        const int code = static_cast<unsigned char>(key[i]);
        std::string rest = key.substr(0, i) + key.substr(i + 1);
        const int after = Solve(rest);  // the rest, for whoever moves in it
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
    memo_.emplace(key, best);
    return best;
}

}  // namespace tessary
