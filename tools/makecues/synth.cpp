/*
 * Renders notes and noise into one buffer of doubles, then turns the finished buffer into 16-bit
 * samples. Both Add overloads convert seconds to sample positions, lengthen the buffer where
 * needed and sum into it, so sounds may overlap. The sums may pass 1.0 on the way, because ToPcm
 * rescales the whole cue at the end; a Gain therefore matters only against the other sounds of its
 * cue.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace makecues {

namespace {

constexpr double kAttack = 0.005;  // seconds: soft enough to avoid a click
constexpr double kRelease = 0.015; // seconds of fade at the end of every sound

std::size_t SampleAt(double seconds)
{
    // A negative time becomes 0 before the cast, which could not hold it. 0.12 s gives 2646
    // samples.
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kSampleRate));
}

double Envelope(double t, double length, double decay)
{
    double level = std::exp(-decay * t);
    if (t < kAttack)
        level *= t / kAttack;
    if (length - t < kRelease)
        level *= std::max(0.0, length - t) / kRelease;
    return level;
}

// Never shortens the buffer, since a sound added later may end before one already mixed in.
void Grow(Samples& out, std::size_t end)
{
    if (out.size() < end)
        out.resize(end, 0.0);
}

// A reproducible generator, so the files come out byte-identical on every
// build and every standard library.
struct Lcg {
    std::uint32_t State;
    double Next()
    {
        // The state wraps modulo 2^32. The low 8 bits, the least random ones in such a generator,
        // are dropped, and the other 24 map to [-1, 1).
        State = State * 1664525u + 1013904223u;
        return static_cast<double>(State >> 8) / static_cast<double>(1u << 23) - 1.0;
    }
};

// A band-pass biquad (the audio-EQ cookbook's constant 0 dB peak form).
class BandPass {
public:
    // Needs 0 < low < high, as q divides by their difference. Cuts of 1500 and 6000 Hz give a
    // centre of 3000 Hz and a q of about 0.67.
    BandPass(double low, double high)
    {
        const double centre = std::sqrt(low * high);
        const double q = centre / (high - low);
        const double w = 2.0 * std::numbers::pi * centre / kSampleRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        b0_ = alpha / a0;
        b2_ = -alpha / a0;
        a1_ = -2.0 * std::cos(w) / a0;
        a2_ = (1.0 - alpha) / a0;
    }
    double operator()(double x)
    {
        const double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace

void Add(Samples& out, const Note& note)
{
    const std::size_t first = SampleAt(note.Start);
    const std::size_t count = SampleAt(note.Length);
    Grow(out, first + count);
    const double h2 = note.Brightness;
    const double h3 = note.Brightness * note.Brightness;
    // Keeps the harmonic weights summing to 1, so Brightness cannot push a note above its Gain:
    // 0.5 gives 1 + 0.5 + 0.25, hence a norm of 0.571.
    const double norm = 1.0 / (1.0 + h2 + h3);
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double bend = std::pow(note.Glide, t / note.Length);
        const double wobble = 1.0 + note.Vibrato * std::sin(2.0 * std::numbers::pi * note.VibratoRate * t);
        // Phase is accumulated step by step because bend and wobble alter the frequency at each
        // sample; computing it from t alone would distort the pitch.
        phase += 2.0 * std::numbers::pi * note.Frequency * bend * wobble / kSampleRate;
        const double wave = std::sin(phase) + h2 * std::sin(2.0 * phase) + h3 * std::sin(3.0 * phase);
        out[first + i] += note.Gain * norm * wave * Envelope(t, note.Length, note.Decay);
    }
}

void Add(Samples& out, const Noise& noise)
{
    const std::size_t first = SampleAt(noise.Start);
    const std::size_t count = SampleAt(noise.Length);
    Grow(out, first + count);
    Lcg random{noise.Seed};
    // Two passes give steep enough skirts that the band is heard, not hiss.
    BandPass once(noise.LowCut, noise.HighCut);
    // Each filter carries its own history, so the second pass needs its own object.
    BandPass twice(noise.LowCut, noise.HighCut);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double band = twice(once(random.Next()));
        out[first + i] += noise.Gain * band * Envelope(t, noise.Length, noise.Decay);
    }
}

std::vector<std::int16_t> ToPcm(const Samples& samples, double peak)
{
    double loudest = 0.0;
    for (const double s : samples)
        loudest = std::max(loudest, std::abs(s));
    // A silent or empty buffer gets scale 0 instead of a division by zero. With peak 0.6 the
    // loudest sample lands on 19660.
    const double scale = loudest > 0.0 ? peak * 32767.0 / loudest : 0.0;
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    for (const double s : samples)
        pcm.push_back(static_cast<std::int16_t>(std::lround(std::clamp(s * scale, -32767.0, 32767.0))));
    return pcm;
}

}  // namespace makecues
