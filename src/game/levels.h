// The computer's level: Game > Computer > Standard or Expert, chosen while
// no game runs and remembered between runs.
#pragma once

#include "ai/level.h"

namespace tessary {
struct App;

// The level saved by an earlier run (Standard the first time), shown
// checked in the menu.
void LoadComputerLevel(App& app);

// Takes the level for the next vs-computer game and saves it.
void SetComputerLevel(App& app, ComputerLevel level);

}  // namespace tessary
