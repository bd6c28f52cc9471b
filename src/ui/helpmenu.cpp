#include "ui/helpmenu.h"

namespace tessary {

// Help and the About box come with their own change.
void ShowHelpContents(App&) {}
void ShowHelpSearch(App&) {}
void ShowAboutBox(App&) {}

}  // namespace tessary
