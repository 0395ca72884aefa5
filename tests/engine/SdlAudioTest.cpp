// The SDL2_mixer backend with no sound card: it opens on the dummy driver,
// refuses missing and broken files cleanly, stops effects by id and maps volumes.

#include "engine/Context.h"
#include "support/TempFolder.h"
#include "engine/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using engine::sdl::SdlAudioBackend;

// Gives each test a temporary folder of its own for sound files. GoogleTest builds a new fixture
// object per test, so a file written by one test is not there in the next.
class SdlAudioTest : public ::testing::Test {
protected:
    SdlAudioTest() {
        folder_ = testing_support::makeTempFolder("sdl-audio").string();
    }
    // Runs after the test body has returned, so a backend or context held in a local variable is
    // already gone when its files are deleted.
    ~SdlAudioTest() override { std::filesystem::remove_all(folder_); }

    std::string path(const std::string& file) const { return folder_ + "/" + file; }

    // A mono 16-bit tone of `seconds`.
    std::string writeWav(const std::string& file, double seconds) {
        constexpr int kRate = 22050;
        // One second gives 22050 samples, so 44100 bytes of data.
        const auto samples = static_cast<std::uint32_t>(kRate * seconds);
        std::ofstream out(path(file), std::ios::binary);
        // Both lambdas write the value's bytes in memory order. WAV fields are little-endian, so
        // this fits a little-endian host.
        auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        // The RIFF size counts what follows it: 36 header bytes plus the data, 44136 for one
        // second.
        out.write("RIFF", 4), u32(36 + samples * 2), out.write("WAVEfmt ", 8);
        // The format chunk in order: its 16 bytes of length, PCM, one channel, sample rate, bytes
        // per second (44100), bytes per frame, bits per sample.
        u32(16), u16(1), u16(1), u32(kRate), u32(kRate * 2), u16(2), u16(16);
        out.write("data", 4), u32(samples * 2);
        // A step of 0.06 radians per sample is a tone of about 210 Hz, at roughly a quarter of
        // full scale. The cast goes through the signed type because converting a negative double
        // straight to an unsigned one is undefined.
        for (std::uint32_t i = 0; i < samples; ++i)
            u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.06))));
        return path(file);
    }

    std::string folder_;
};

TEST_F(SdlAudioTest, OpensOnTheDummyDriverWhenNoDeviceOpens) {
    // The override priority makes this hint win even over an SDL_AUDIODRIVER set in the
    // environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    auto backend = SdlAudioBackend::open();
    ASSERT_NE(backend, nullptr);
    EXPECT_STREQ(backend->driverName(), "dummy");
    backend.reset();
    // Hints are global to the process, so the bogus driver name would otherwise reach the tests
    // that run later.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

// On a machine without a sound card ALSA printed a page of its own errors before
// the one line the engine logs; the program's stderr holds none of them now.
TEST_F(SdlAudioTest, ALSAWithoutASoundCardPrintsNothingOfItsOwn) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "alsa", SDL_HINT_OVERRIDE);
    testing::internal::CaptureStderr();
    auto backend = SdlAudioBackend::open();
    // Ends the capture before the assertions, so their own messages reach the real stderr.
    const std::string printed = testing::internal::GetCapturedStderr();
    ASSERT_NE(backend, nullptr);
    // alsa-lib starts its messages with this text, so the search ignores whatever else was
    // printed.
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
    backend.reset();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

enum class BadSound { Missing, Text, Empty };

struct BadSoundCase {
    const char* file;
    BadSound kind;
};

const BadSoundCase kBadSounds[] = {
    {"missing.wav", BadSound::Missing},
    {"missing.mp3", BadSound::Missing},
    {"text.wav",    BadSound::Text},
    {"text.mp3",    BadSound::Text},
    {"empty.mp3",   BadSound::Empty},
};

TEST_F(SdlAudioTest, MissingOrBrokenFilesFailCleanly) {
    auto backend = SdlAudioBackend::open();
    ASSERT_NE(backend, nullptr);
    const std::string good = writeWav("tone.wav", 1.0);
    for (const BadSoundCase& c : kBadSounds) {
        SCOPED_TRACE(c.file);
        // The temporary stream closes at the end of the statement, so the words are on disk before
        // the backend opens the file.
        if (c.kind == BadSound::Text) std::ofstream(path(c.file)) << "this is not a sound, just some words";
        if (c.kind == BadSound::Empty) std::ofstream(path(c.file)).flush();
        // Started afresh in each round: without a track already playing, the silence checked below
        // would prove nothing about the failed load.
        ASSERT_TRUE(backend->playMusic(good, true));
        EXPECT_FALSE(backend->playMusic(path(c.file), true));
        EXPECT_FALSE(backend->isMusicPlaying()) << "a track that does not load leaves silence";
        EXPECT_FALSE(backend->playEffect(1, path(c.file), false));
        EXPECT_FALSE(backend->isEffectPlaying(1));
    }
}

TEST_F(SdlAudioTest, MusicPlaysUntilStopped) {
    auto backend = SdlAudioBackend::open();
    ASSERT_NE(backend, nullptr);
    EXPECT_TRUE(backend->playMusic(writeWav("tone.wav", 1.0), true));
    EXPECT_TRUE(backend->isMusicPlaying());
    backend->stopMusic();
    EXPECT_FALSE(backend->isMusicPlaying());
    backend->stopMusic();  // stopping twice is harmless
}

TEST_F(SdlAudioTest, EffectsStopByIdEvenAfterTheirChannelMovedOn) {
    auto backend = SdlAudioBackend::open();
    ASSERT_NE(backend, nullptr);
    const std::string tone = writeWav("tone.wav", 1.0);
    ASSERT_TRUE(backend->playEffect(1, tone, true));
    ASSERT_TRUE(backend->playEffect(2, tone, true));
    EXPECT_TRUE(backend->isEffectPlaying(1));
    EXPECT_TRUE(backend->isEffectPlaying(2));

    backend->stopEffect(1);
    EXPECT_FALSE(backend->isEffectPlaying(1));
    EXPECT_TRUE(backend->isEffectPlaying(2));

    ASSERT_TRUE(backend->playEffect(3, tone, true));  // may take effect 1's channel
    // Effect 1 has already stopped. If the backend remembered only a channel number for it, this
    // call would silence effect 3 there.
    backend->stopEffect(1);
    EXPECT_TRUE(backend->isEffectPlaying(3)) << "stopping a finished id stopped its channel's new effect";
    backend->stopEffect(99);  // never played

    backend->stopAllEffects();
    EXPECT_FALSE(backend->isEffectPlaying(2));
    EXPECT_FALSE(backend->isEffectPlaying(3));
}

TEST_F(SdlAudioTest, WhenEveryChannelIsBusyTheOldestEffectGivesWay) {
    auto backend = SdlAudioBackend::open();
    ASSERT_NE(backend, nullptr);
    const std::string tone = writeWav("tone.wav", 1.0);
    // Ids count up from 1, so id 1 is the oldest. With 8 channels, say, ids 1 to 8 would fill them
    // and id 9 would push out id 1.
    for (unsigned id = 1; id <= SdlAudioBackend::kChannels; ++id) ASSERT_TRUE(backend->playEffect(id, tone, true));
    const unsigned extra = SdlAudioBackend::kChannels + 1;
    EXPECT_TRUE(backend->playEffect(extra, tone, true));
    EXPECT_TRUE(backend->isEffectPlaying(extra));
    EXPECT_FALSE(backend->isEffectPlaying(1));
    // The second oldest still plays, so the newcomer did not cost it its channel.
    EXPECT_TRUE(backend->isEffectPlaying(2));
}

struct VolumeCase {
    float unit;
    int mixer;
};

// MIX_MAX_VOLUME is 128, so 0.5 becomes 64, while 2.0 and -1.0 are clamped to 128 and 0.
const VolumeCase kVolumes[] = {
    {0.0f,  0},
    {0.5f,  MIX_MAX_VOLUME / 2},
    {1.0f,  MIX_MAX_VOLUME},
    {2.0f,  MIX_MAX_VOLUME},  // beyond full stays full
    {-1.0f, 0},
};

TEST_F(SdlAudioTest, VolumesScaleTheMixerRange) {
    auto backend = SdlAudioBackend::open();
    ASSERT_NE(backend, nullptr);
    for (const VolumeCase& c : kVolumes) {
        SCOPED_TRACE(c.unit);
        backend->setMusicVolume(c.unit);
        // A volume of -1 asks SDL_mixer for the current value without changing it.
        EXPECT_EQ(Mix_VolumeMusic(-1), c.mixer);
        backend->setEffectsVolume(c.unit);
        // The first and the last channel stand for the whole range, so a setter that reached only
        // channel 0 would fail here.
        EXPECT_EQ(Mix_Volume(0, -1), c.mixer);
        EXPECT_EQ(Mix_Volume(SdlAudioBackend::kChannels - 1, -1), c.mixer);
    }
}

TEST_F(SdlAudioTest, FacadeLogsAMissingSoundAndGoesOn) {
    std::filesystem::create_directories(path("assets"));
    std::filesystem::copy_file(writeWav("tone.wav", 1.0), path("assets/tone.wav"));
    engine::Context context({.resourceRoot = path("assets"), .writablePath = path("data"), .logToStderr = false});
    auto backend = SdlAudioBackend::open();
    ASSERT_NE(backend, nullptr);
    // The facade takes ownership on the next line. This plain pointer stays usable for asking the
    // backend directly, as long as the facade keeps it.
    SdlAudioBackend* sdl = backend.get();
    context.audio().setBackend(std::move(backend));

    context.audio().playEffect("nothere.wav");
    context.audio().playBackgroundMusic("nothere.mp3", true);
    bool named = false;
    // Both missing names contain the searched word, so one log line about either is enough.
    for (const engine::LogLine& line : context.log().lines()) named |= line.text.find("nothere") != std::string::npos;
    EXPECT_TRUE(named);

    // The facade hands out the id here, and the checks below pass it to the backend, so both must
    // mean the same effect by it.
    const unsigned id = context.audio().playEffect("tone.wav", true);
    EXPECT_TRUE(sdl->isEffectPlaying(id));
    context.audio().stopEffect(id);
    EXPECT_FALSE(sdl->isEffectPlaying(id));
}

}  // namespace
