// makecues DIR: writes the game's ten sound cues into DIR (made if missing).
// Every cue is synthesized here, so the build needs no recorded audio.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <system_error>

#include "synth.h"
#include "wavfile.h"

using namespace makecues;

namespace {

// Equal-tempered pitches used below, in Hz.
constexpr double E4 = 329.63, F4 = 349.23, Fs4 = 369.99, G4 = 392.00;
constexpr double C5 = 523.25, E5 = 659.25, G5 = 783.99;
constexpr double C6 = 1046.50, E6 = 1318.51, B6 = 1975.53;

// A welcome: a C major chord rolled upwards and left to ring.
Samples Splash()
{
    Samples s;
    const double pitches[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) {
        const double start = 0.12 * i;
        Add(s, Note{.Start = start, .Length = 1.3 - start, .Frequency = pitches[i], .Decay = 2.2, .Brightness = 0.25});
    }
    Add(s, Note{.Start = 0.36, .Length = 0.94, .Frequency = C5 / 2, .Gain = 0.5, .Decay = 1.5, .Brightness = 0.1});
    return s;
}

// Heard on every line, so it is short and soft: a pen stroke of noise.
Samples Scratch()
{
    Samples s;
    Add(s, Noise{.Length = 0.12, .Decay = 18.0, .LowCut = 1500.0, .HighCut = 6000.0, .Seed = 7});
    return s;
}

// A box is won: two bright chime notes.
Samples Square()
{
    Samples s;
    Add(s, Note{.Length = 0.3, .Frequency = E6, .Decay = 9.0, .Brightness = 0.45});
    Add(s, Note{.Start = 0.09, .Length = 0.26, .Frequency = B6, .Decay = 9.0, .Brightness = 0.45});
    return s;
}

// Half the board drawn and nobody has a box: a low, wobbling drone.
Samples Snore()
{
    Samples s;
    Add(s, Note{.Length = 0.48, .Frequency = 98.0, .Decay = 1.0, .Brightness = 0.7, .Glide = 0.85,
                .Vibrato = 0.05, .VibratoRate = 7.0});
    Add(s, Noise{.Start = 0.05, .Length = 0.4, .Gain = 0.8, .Decay = 2.0, .LowCut = 150.0, .HighCut = 700.0, .Seed = 3});
    return s;
}

// A game is called off: three falling tones.
Samples Abort()
{
    Samples s;
    Add(s, Note{.Start = 0.0, .Length = 0.12, .Frequency = G5, .Decay = 6.0});
    Add(s, Note{.Start = 0.11, .Length = 0.12, .Frequency = E5, .Decay = 6.0});
    Add(s, Note{.Start = 0.22, .Length = 0.16, .Frequency = C5, .Decay = 6.0});
    return s;
}

// The person beat the computer: a quick, happy rising arpeggio.
Samples Scream()
{
    Samples s;
    const double pitches[] = {C5, E5, G5, C6, E6};
    for (int i = 0; i < 5; ++i) {
        const bool last = i == 4;
        Add(s, Note{.Start = 0.06 * i, .Length = last ? 0.2 : 0.08, .Frequency = pitches[i], .Decay = last ? 5.0 : 10.0,
                    .Brightness = 0.35});
    }
    return s;
}

// The computer won: a staccato "ha-ha-ha" falling in pitch.
Samples Cackle()
{
    Samples s;
    for (int i = 0; i < 6; ++i)
        Add(s, Note{.Start = 0.07 * i, .Length = 0.045, .Frequency = 700.0 - 45.0 * i, .Decay = 12.0, .Brightness = 0.8,
                    .Glide = 0.85});
    return s;
}

// This side won a network game: a short fanfare ending on a full chord.
Samples Winner()
{
    Samples s;
    const double run[] = {G4, C5, E5};
    for (int i = 0; i < 3; ++i)
        Add(s, Note{.Start = 0.11 * i, .Length = 0.1, .Frequency = run[i], .Decay = 4.0, .Brightness = 0.5});
    for (const double pitch : {G5, E5, C5})
        Add(s, Note{.Start = 0.33, .Length = 0.42, .Frequency = pitch, .Gain = 0.7, .Decay = 3.0, .Brightness = 0.5});
    return s;
}

// This side lost a network game: a sad, slow slide downwards.
Samples Loser()
{
    Samples s;
    const double pitches[] = {G4, Fs4, F4, E4};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        Add(s, Note{.Start = 0.16 * i, .Length = last ? 0.4 : 0.15, .Frequency = pitches[i], .Decay = 2.0,
                    .Brightness = 0.4, .Vibrato = last ? 0.012 : 0.0, .VibratoRate = 5.0});
    }
    return s;
}

// The connection ended: two falling beeps.
Samples Disconnect()
{
    Samples s;
    for (const double start : {0.0, 0.17})
        Add(s, Note{.Start = start, .Length = 0.12, .Frequency = 880.0, .Decay = 3.0, .Brightness = 0.2, .Glide = 0.75});
    return s;
}

struct Cue {
    const char* FileName;
    std::function<Samples()> Make;
    double Peak;  // fraction of full scale
};

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makecues DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "makecues: cannot make %s: %s\n", dir.c_str(), error.message().c_str());
        return 1;
    }

    const Cue cues[] = {
        {"splash.wav", Splash, 0.6},   {"scratch.wav", Scratch, 0.35}, {"square.wav", Square, 0.5},
        {"snore.wav", Snore, 0.6},     {"abort.wav", Abort, 0.6},      {"scream.wav", Scream, 0.6},
        {"cackle.wav", Cackle, 0.6},   {"winner.wav", Winner, 0.6},    {"loser.wav", Loser, 0.6},
        {"disconnect.wav", Disconnect, 0.6},
    };
    for (const Cue& cue : cues) {
        const std::filesystem::path path = dir / cue.FileName;
        if (!WriteWave(path, ToPcm(cue.Make(), cue.Peak), kSampleRate)) {
            std::fprintf(stderr, "makecues: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
