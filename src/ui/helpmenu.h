// The Help menu: contents, search and the About box.
#pragma once

namespace tessary {
struct App;

void ShowHelpContents(App& app);
void ShowHelpSearch(App& app);
void ShowAboutBox(App& app);
}  // namespace tessary
