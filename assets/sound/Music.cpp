// The song is data: a chord per bar (ukulele strums and bass), a sparse glockenspiel tune, soft
// claps on two and four. Sixteen bars at 100 bpm: 38.4 s.
#include "Music.h"
#include "Catalog.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sound {

namespace {

constexpr double kBeat = 60.0 / kTempoBpm;

struct Chord {
    std::array<int, 4> uke;  // strings G C E A of a re-entrant ukulele, as MIDI notes
    int bass;
};
constexpr Chord kC{.uke = {67, 60, 64, 72}, .bass = 36};
constexpr Chord kAm{.uke = {69, 60, 64, 69}, .bass = 45};
constexpr Chord kF{.uke = {69, 60, 65, 69}, .bass = 41};
constexpr Chord kG{.uke = {67, 62, 67, 71}, .bass = 43};

constexpr std::array<Chord, kLoopBars> kBars{
    kC, kAm, kF, kG, kC, kAm, kF, kG,  // verse
    kF, kG, kC, kAm, kF, kG, kC, kG,   // the turn, ending on G so it falls back into C
};

// Strums of one bar: beat, down (true) or up, loudness. Down-down-up-up-down-up.
struct Strum {
    double beat;
    bool down;
    double gain;
};
constexpr std::array<Strum, 6> kStrums{{
    {.beat = 0.0, .down = true, .gain = 1.0},
    {.beat = 1.0, .down = true, .gain = 0.7},
    {.beat = 1.5, .down = false, .gain = 0.5},
    {.beat = 2.5, .down = false, .gain = 0.55},
    {.beat = 3.0, .down = true, .gain = 0.8},
    {.beat = 3.5, .down = false, .gain = 0.5},
}};

struct Note {
    int bar;
    double beat;
    int midi;
};
// A simple tune on the pentatonic scale, never more than one note a beat.
constexpr std::array<Note, 38> kTune{{
    {0, 0, 76}, {0, 1, 79}, {0, 2, 81}, {0, 3, 79}, {1, 0, 76}, {1, 2, 72},   // "hel-lo there"
    {2, 0, 81}, {2, 1, 79}, {2, 2, 76}, {2, 3, 74}, {3, 0, 74}, {3, 2, 79},
    {4, 0, 76}, {4, 1, 79}, {4, 2, 81}, {4, 3, 84}, {5, 0, 81}, {5, 2, 76},
    {6, 0, 77}, {6, 2, 76}, {7, 0, 74}, {7, 2, 71},
    {8, 0, 81}, {8, 2, 79}, {9, 0, 79}, {9, 2, 74},                           // the turn: slower
    {10, 0, 76}, {10, 2, 79}, {11, 0, 76}, {11, 2, 72},
    {12, 0, 81}, {12, 2, 84}, {13, 0, 83}, {13, 2, 79},
    {14, 0, 76}, {14, 2, 79}, {15, 0, 74}, {15, 3, 71},
}};

constexpr double kTailSeconds = 2.0;

void addStrum(Buffer& out, double start, const Chord& chord, const Strum& strum, std::uint32_t seed)
{
    for (int s = 0; s < 4; ++s) {
        const int string = strum.down ? s : 3 - s;
        addPluck(out, start + s * 0.012, chord.uke[string], 0.16 * strum.gain, 0.4, seed + s * 7);
    }
}

}  // namespace

Buffer renderMainLoop()
{
    Buffer out(static_cast<size_t>(kLoopSamples + kTailSeconds * kSampleRate), 0.0f);
    const double bar = kBeat * kBeatsPerBar;
    std::uint32_t seed = 11;
    for (int b = 0; b < kLoopBars; ++b) {
        const double t0 = b * bar;
        const Chord& chord = kBars[b];
        for (const Strum& s : kStrums) addStrum(out, t0 + s.beat * kBeat, chord, s, seed += 13);
        addBass(out, t0, chord.bass, kBeat * 1.4, 0.32);
        addBass(out, t0 + 2 * kBeat, chord.bass, kBeat * 0.9, 0.26);
        addBass(out, t0 + 3.5 * kBeat, chord.bass + 7, kBeat * 0.4, 0.18);
        for (int beat : {1, 3}) addClap(out, t0 + beat * kBeat, 0.22, seed += 17);
        for (int eighth = 0; eighth < 8; ++eighth) addShaker(out, t0 + eighth * kBeat / 2, eighth % 2 ? 0.05 : 0.03, seed += 5);
    }
    for (const Note& n : kTune) addGlock(out, n.bar * bar + n.beat * kBeat, n.midi, 0.16);
    // Fold what rings past the end back onto the start: the loop's seam is then inaudible.
    for (size_t i = static_cast<size_t>(kLoopSamples); i < out.size(); ++i) out[i - static_cast<size_t>(kLoopSamples)] += out[i];
    out.resize(static_cast<size_t>(kLoopSamples));
    normalise(out, 0.8);
    return out;
}

Buffer renderButtonPop()
{
    // A bubble: a sine gliding up in pitch, fading fast.
    const int length = static_cast<int>(0.14 * kSampleRate);
    Buffer out(static_cast<size_t>(length), 0.0f);
    double phase = 0;
    for (int i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double hz = 380 + 900 * (1 - std::exp(-t * 40));
        phase += 2 * 3.14159265358979323846 * hz / kSampleRate;
        const double env = std::min(1.0, t / 0.004) * std::exp(-t * 38);
        out[static_cast<size_t>(i)] = static_cast<float>(std::sin(phase) * env);
    }
    normalise(out, 0.6);
    return out;
}

}  // namespace sound

const char* const sound::kMusicStamp = ART_SOURCE_STAMP;
