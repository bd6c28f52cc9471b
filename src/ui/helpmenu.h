// The Help menu: contents, search and the About box.
#pragma once

#include <QString>

namespace tessary {
struct App;

// The help file: the installed copy when it exists, otherwise the one in
// the source tree the program was built from.
QString DefaultHelpFile();

// Open the program's help window (one per main window) at the beginning of
// the help, or with its search field. A missing help file is reported in
// the help window itself; a failure to open the window is reported in a
// message box titled "Tessary".
void ShowHelpContents(App& app, const QString& helpFile = DefaultHelpFile());
void ShowHelpSearch(App& app, const QString& helpFile = DefaultHelpFile());
// The same at the section whose heading has id `anchor` (F1 in a window).
void ShowHelpSection(App& app, const QString& anchor, const QString& helpFile = DefaultHelpFile());

// The About box, modal, owned by the main window, made anew for each showing.
void ShowAboutBox(App& app);
}  // namespace tessary
