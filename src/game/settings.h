// The one place the program's remembered choices live (the computer's
// level, the router box, keeping finished games): QSettings under
// "Tessary"/"Tessary", i.e. ~/.config/Tessary/Tessary.conf.
#pragma once

#include <QSettings>

namespace tessary {
QSettings Settings();
}  // namespace tessary
