// Game > Accessibility: initials in the taken boxes and the high-contrast
// scheme, remembered with the other settings and applied at once to every
// board on show.
#pragma once

#include "ui/boardlook.h"

namespace tessary {
struct App;

BoardLook StoredBoardLook();
// Reads the stored look into the App and the menu (start-up).
void LoadBoardLook(App& app);
// Remembers `look` and redraws the play field, the review and the lessons
// with it.
void SetBoardLook(App& app, const BoardLook& look);
}  // namespace tessary
