#include "ai/expert.h"

#include "ai/computerplayer.h"

namespace tessary {

// Placeholder until the searching Expert lands: the Standard level's rule.
std::optional<LineRef> ChooseExpertLine(const GameState& state, const ExpertBudget& /*budget*/,
                                        const UniformSource& random)
{
    if (const std::optional<ThreeSidedBox> box = FindThreeSidedBox(state))
        return box->MissingSide;
    CandidateLists lists;
    BuildCandidateLists(state, lists);
    return ChooseLine(lists, random ? random() : 0.0);
}

}  // namespace tessary
