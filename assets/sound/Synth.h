// A tiny synthesiser: instruments that add notes into a mono float buffer at 44.1 kHz.
// Notes may ring past the buffer's end; the song folds that tail back onto its start.
#pragma once

#include <cstdint>
#include <vector>

namespace sound {

inline constexpr int kSampleRate = 44100;

using Buffer = std::vector<float>;

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double noteHz(int midi);

// A plucked string (Karplus-Strong): the ukulele. `brightness` 0..1 sets how long the string sparkles.
void addPluck(Buffer& out, double startSeconds, int midi, double gain, double brightness = 0.5, std::uint32_t seed = 1);
// A bell-like bar: the glockenspiel. A few inharmonic sine partials with a quick decay.
void addGlock(Buffer& out, double startSeconds, int midi, double gain);
// A round soft bass: sine plus a little second harmonic, gentle attack and release.
void addBass(Buffer& out, double startSeconds, int midi, double lengthSeconds, double gain);
// A soft hand clap: a few quick bursts of band-passed noise.
void addClap(Buffer& out, double startSeconds, double gain, std::uint32_t seed);
// A quiet shaker tick.
void addShaker(Buffer& out, double startSeconds, double gain, std::uint32_t seed);

// Scales the buffer so its loudest sample reaches `peak`, after a gentle soft clip.
void normalise(Buffer& buffer, double peak);

}  // namespace sound

namespace sound {
// Compile stamps of the sound sources (see ART_SOURCE_STAMP): a change re-renders the sounds.
extern const char* const kSynthStamp;
extern const char* const kMusicStamp;
extern const char* const kEncoderStamp;
}  // namespace sound
