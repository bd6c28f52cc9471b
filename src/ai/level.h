// The computer's two levels: Standard (close a box, else a random safe
// line, else any line) and Expert (the game's theory, searched).
#pragma once

namespace tessary {

enum class ComputerLevel { Standard, Expert };

}  // namespace tessary
