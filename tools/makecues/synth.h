// Small additive synthesis for the game's sound cues: notes with a few
// harmonics under an envelope, and band-limited noise, mixed into one
// mono buffer of samples in [-1, 1].
#pragma once

#include <cstdint>
#include <vector>

namespace makecues {

constexpr int kSampleRate = 22050;

using Samples = std::vector<double>;

struct Note {
    double Start = 0.0;       // seconds from the start of the cue
    double Length = 0.1;      // seconds
    double Frequency = 440.0; // Hz at the start of the note
    double Gain = 1.0;
    double Decay = 0.0;       // exponential fall per second; 0 holds the level
    double Brightness = 0.3;  // weight of the 2nd harmonic; the 3rd gets its square
    double Glide = 1.0;       // frequency ratio reached at the end of the note
    double Vibrato = 0.0;     // depth as a fraction of the frequency
    double VibratoRate = 0.0; // Hz
};

struct Noise {
    double Start = 0.0;
    double Length = 0.1;
    double Gain = 1.0;
    double Decay = 0.0;
    double LowCut = 200.0;   // Hz
    double HighCut = 4000.0; // Hz
    std::uint32_t Seed = 1;
};

void Add(Samples& out, const Note& note);
void Add(Samples& out, const Noise& noise);

// Scales the loudest sample to `peak` (a fraction of full scale) and
// converts to 16-bit PCM.
std::vector<std::int16_t> ToPcm(const Samples& samples, double peak);

}  // namespace makecues
