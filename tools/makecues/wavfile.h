// Writes mono 16-bit PCM samples as a RIFF/WAVE file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace makecues {

// Returns false when the file cannot be written in full.
bool WriteWave(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace makecues
