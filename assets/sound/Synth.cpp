/*
 * Each instrument computes its note sample by sample and hands it to addSample, which adds it to
 * what the buffer already holds, so notes can overlap. Seconds become sample counts through
 * sampleAt, and note numbers become hertz through noteHz. The instruments never resize the buffer.
 * normalise works on the finished mix, so it belongs after the last note.
 */
#include "Synth.h"
#include "Catalog.h"

#include <algorithm>
#include <cmath>

namespace sound {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A small deterministic noise source, so every build renders the same sound.
struct Noise {
    std::uint32_t state;
    float next()
    {
        // Unsigned arithmetic wraps at 2^32, and the generator relies on that. Bits 8 to 23 give 0
        // to 65535, hence a value from -1 to just under 1.
        state = state * 1664525u + 1013904223u;
        return static_cast<float>((state >> 8) & 0xffff) / 32768.0f - 1.0f;
    }
};

void addSample(Buffer& out, long index, double value)
{
    // Samples before the start or past the end are dropped, so a note may ring out of the buffer.
    if (index >= 0 && index < static_cast<long>(out.size())) out[static_cast<size_t>(index)] += static_cast<float>(value);
}

long sampleAt(double seconds) { return std::lround(seconds * kSampleRate); }

}  // namespace

double noteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

void addPluck(Buffer& out, double start, int midi, double gain, double brightness, std::uint32_t seed)
{
    const double hz = noteHz(midi);
    // The delay line holds a whole number of samples, so the pitch is rounded: A4 needs 100.2 and
    // gets 100.
    const int period = std::max(2, static_cast<int>(std::lround(kSampleRate / hz)));
    std::vector<float> line(static_cast<size_t>(period));
    Noise noise{seed};
    // A softened noise burst: a nylon string, not a steel one.
    float previous = 0;
    for (float& s : line) {
        const float n = noise.next();
        s = previous * 0.5f + n * 0.5f;
        previous = s;
    }
    // Brightness 0.4 gives 0.995. The factor must stay below 1, or the string would never fully
    // die away.
    const double damping = 0.993 + 0.005 * brightness;
    const long begin = sampleAt(start);
    const long length = sampleAt(1.6);
    size_t pos = 0;
    for (long i = 0; i < length; ++i) {
        const size_t next = (pos + 1) % line.size();
        const float value = line[pos];
        line[pos] = static_cast<float>((line[pos] + line[next]) * 0.5 * damping);
        const double attack = std::min(1.0, i / 40.0);
        // The last 2000 samples ramp down, since cutting off a ringing string would click.
        const double fadeOut = i > length - 2000 ? (length - i) / 2000.0 : 1.0;
        addSample(out, begin + i, value * gain * attack * fadeOut);
        pos = next;
    }
}

void addGlock(Buffer& out, double start, int midi, double gain)
{
    const double hz = noteHz(midi);
    struct Partial { double ratio, level, decay; };
    // Higher partials start weaker and die sooner. The levels add up to 1.49, so a peak may exceed
    // the gain.
    constexpr Partial partials[] = {{1.0, 1.0, 2.2}, {2.76, 0.32, 5.0}, {5.40, 0.12, 9.0}, {8.93, 0.05, 14.0}};
    const long begin = sampleAt(start);
    const long length = sampleAt(1.4);
    for (long i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double v = 0;
        for (const Partial& p : partials) v += p.level * std::exp(-t * p.decay) * std::sin(2 * kPi * hz * p.ratio * t);
        const double attack = std::min(1.0, i / 30.0);
        const double fadeOut = i > length - 2000 ? (length - i) / 2000.0 : 1.0;
        addSample(out, begin + i, v * gain * attack * fadeOut);
    }
}

void addBass(Buffer& out, double start, int midi, double lengthSeconds, double gain)
{
    const double hz = noteHz(midi);
    const long begin = sampleAt(start);
    const long hold = sampleAt(lengthSeconds);
    const long release = sampleAt(0.12);
    for (long i = 0; i < hold + release; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double attack = std::min(1.0, t / 0.015);
        const double body = std::exp(-t * 1.6);
        // The release comes on top of the given length: 0.12 s is 5292 samples, halfway down after
        // 2646.
        const double tail = i > hold ? 1.0 - static_cast<double>(i - hold) / release : 1.0;
        const double v = std::sin(2 * kPi * hz * t) + 0.25 * std::sin(4 * kPi * hz * t);
        addSample(out, begin + i, v * gain * attack * (0.45 + 0.55 * body) * tail);
    }
}

void addClap(Buffer& out, double start, double gain, std::uint32_t seed)
{
    Noise noise{seed};
    const long begin = sampleAt(start);
    const long length = sampleAt(0.16);
    double low = 0, band = 0;
    // Band-pass around 1.4 kHz (state-variable filter), three quick bursts then a short tail.
    const double f = 2 * std::sin(kPi * 1400.0 / kSampleRate), q = 0.5;
    for (long i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double burst = std::fmod(t, 0.011) < 0.004 && t < 0.033 ? 1.0 : 0.0;
        // Bursts of 4 ms start at 0, 11 and 22 ms. The tail also begins at 22 ms, at full level,
        // so the third burst runs into it without a gap.
        const double env = std::max(burst, t >= 0.022 ? std::exp(-(t - 0.022) * 32) : 0.0);
        const double in = noise.next();
        low += f * band;
        const double high = in - low - q * band;
        band += f * high;
        addSample(out, begin + i, band * env * gain);
    }
}

void addShaker(Buffer& out, double start, double gain, std::uint32_t seed)
{
    Noise noise{seed};
    const long begin = sampleAt(start);
    const long length = sampleAt(0.06);
    float previous = 0;
    for (long i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const float n = noise.next();
        const float high = n - previous;  // a simple high-pass: only the hiss
        previous = n;
        const double env = std::min(1.0, t / 0.008) * std::exp(-t * 60);
        addSample(out, begin + i, high * env * gain);
    }
}

void normalise(Buffer& buffer, double peak)
{
    // Clipping comes before measuring, so that the final peak is the one asked for. Quiet samples
    // hardly change, loud ones flatten: 2.0 becomes about 0.89.
    for (float& s : buffer) s = static_cast<float>(std::tanh(s * 1.1) / 1.1);
    float loudest = 0;
    for (float s : buffer) loudest = std::max(loudest, std::abs(s));
    // A silent or empty buffer has no peak, and going on would divide by zero.
    if (loudest <= 0) return;
    const float k = static_cast<float>(peak / loudest);
    for (float& s : buffer) s *= k;
}

}  // namespace sound

const char* const sound::kSynthStamp = ART_SOURCE_STAMP;
