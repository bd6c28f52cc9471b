#include "ui/soundplayer.h"

namespace tessary {

// Real playback comes with the sound change; until then cues are silent.
bool PlayWaveFile(const QString&) { return false; }

}  // namespace tessary
