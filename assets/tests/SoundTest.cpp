// Both sounds decode, with the lengths the game expects; the music loop's seam is smooth.
#include "TestSupport.h"
#include "sound/Music.h"

#include <algorithm>
#include <cmath>
#include <vector>

#ifdef ZV_HAVE_MPG123
#include <mpg123.h>
#endif

namespace {

using namespace assettest;

struct Decoded {
    long rate = 0;
    int channels = 0;
    std::vector<float> samples;  // the first channel
};

#ifdef ZV_HAVE_MPG123
Decoded decode(const std::string& name)
{
    Decoded out;
    mpg123_init();
    int error = 0;
    mpg123_handle* mh = mpg123_new(nullptr, &error);
    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_FORCE_FLOAT | MPG123_GAPLESS, 0.0);
    if (mpg123_open(mh, (kFolder + "/" + name).c_str()) != MPG123_OK) {
        ADD_FAILURE() << name << " cannot be opened as MP3";
        mpg123_delete(mh);
        return out;
    }
    int encoding = 0;
    mpg123_getformat(mh, &out.rate, &out.channels, &encoding);
    std::vector<unsigned char> buffer(65536);
    size_t done = 0;
    for (;;) {
        const int result = mpg123_read(mh, buffer.data(), buffer.size(), &done);
        const float* f = reinterpret_cast<const float*>(buffer.data());
        for (size_t i = 0; i < done / sizeof(float); i += static_cast<size_t>(out.channels)) out.samples.push_back(f[i]);
        if (result != MPG123_OK) break;
    }
    mpg123_close(mh);
    mpg123_delete(mh);
    return out;
}

TEST(Sounds, MusicIsAWholeNumberOfBarsAndLoopsWithoutAClick)
{
    const Decoded music = decode("MAIN.mp3");
    ASSERT_EQ(music.rate, sound::kSampleRate);
    const double seconds = static_cast<double>(music.samples.size()) / music.rate;
    EXPECT_GE(seconds, 30.0);
    EXPECT_LE(seconds, 60.0);
    // Gapless decoding gives back exactly the rendered loop; allow one frame for decoders that pad.
    EXPECT_NEAR(static_cast<double>(music.samples.size()), static_cast<double>(sound::kLoopSamples), 1152.0);
    const double bars = seconds / (4 * 60.0 / sound::kTempoBpm);
    EXPECT_NEAR(bars, std::round(bars), 0.01) << "the loop must end on a bar line";

    // The jump from the last sample to the first is no bigger than the music's own steps.
    std::vector<float> steps;
    for (size_t i = 1; i < music.samples.size(); ++i) steps.push_back(std::abs(music.samples[i] - music.samples[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
    const float loudStep = steps[steps.size() * 999 / 1000];
    EXPECT_LE(std::abs(music.samples.front() - music.samples.back()), loudStep) << "the loop seam clicks";
    // Nobody hears silence at the seam: the loop starts and ends with music playing.
    double edgeEnergy = 0;
    for (size_t i = 0; i < 4410; ++i) edgeEnergy += std::abs(music.samples[i]) + std::abs(music.samples[music.samples.size() - 1 - i]);
    EXPECT_GT(edgeEnergy / 8820, 0.005);
}

TEST(Sounds, ButtonEffectIsAShortPop)
{
    const Decoded pop = decode("other buttons.mp3");
    ASSERT_EQ(pop.rate, sound::kSampleRate);
    const double seconds = static_cast<double>(pop.samples.size()) / pop.rate;
    EXPECT_GT(seconds, 0.05);
    EXPECT_LT(seconds, 0.3);
    float peak = 0;
    for (float s : pop.samples) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.2f) << "the pop is too quiet to hear";
}
#endif

// Without a decoder at hand, at least the files must start like MP3 files.
TEST(Sounds, FilesStartWithAnMp3Frame)
{
    for (const char* name : {"MAIN.mp3", "other buttons.mp3"}) {
        std::ifstream in(kFolder + "/" + name, std::ios::binary);
        unsigned char header[2] = {};
        in.read(reinterpret_cast<char*>(header), 2);
        EXPECT_EQ(header[0], 0xff) << name;
        EXPECT_EQ(header[1] & 0xe0, 0xe0) << name;
    }
}

}  // namespace
