// The Help menu: contents, search and the About box.
#pragma once

#include <QString>

namespace tessary {
struct App;

// The help file: the installed copy when it exists, otherwise the one in
// the source tree the program was built from.
QString DefaultHelpFile();
// The help in `language` ("de"): "tessary.de.html" beside the English
// `englishFile` when it exists, otherwise the English file itself.
QString HelpFileFor(const QString& englishFile, const QString& language);
// The help in the language the program speaks.
QString SpokenHelpFile();

// Open the program's help window (one per main window) at the beginning of
// the help, or with its search field. A missing help file is reported in
// the help window itself; a failure to open the window is reported in a
// message box titled "Tessary".
void ShowHelpContents(App& app, const QString& helpFile = SpokenHelpFile());
void ShowHelpSearch(App& app, const QString& helpFile = SpokenHelpFile());
// The same at the section whose heading has id `anchor` (F1 in a window).
void ShowHelpSection(App& app, const QString& anchor, const QString& helpFile = SpokenHelpFile());

// The About box, modal, owned by the main window, made anew for each showing.
void ShowAboutBox(App& app);
}  // namespace tessary
