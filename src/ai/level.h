// The computer's levels, weakest first. Standard is the game's own rule
// (close a box, else a random safe line, else any line) and Expert the
// game's theory, searched; the levels between each know a part of the
// theory more than the one below (ai/ladder.h lists what each knows).
#pragma once

namespace tessary {

enum class ComputerLevel {
    Beginner,
    Standard,
    Novice,
    Careful,
    Tactician,
    Strategist,
    Thinker,
    Planner,
    Master,
    Challenger,
    Expert,
};

}  // namespace tessary
