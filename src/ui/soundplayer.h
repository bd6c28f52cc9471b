// Blocking playback of one wave file.
#pragma once

#include <QString>

namespace tessary {
// Plays the file to its end and returns; returns false at once, having
// played nothing, when the file is missing or unplayable or there is no
// sound server.
bool PlayWaveFile(const QString& path);
}  // namespace tessary
