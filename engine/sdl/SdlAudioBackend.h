#pragma once
// Audio through SDL2_mixer. With no sound card the dummy driver is chosen, so
// everything still runs, silently. Effects play on 16 mixer channels; when all are
// busy the oldest effect gives way to the new one.

#include "../Audio.h"

#include <future>
#include <memory>

namespace engine::sdl {

class SdlAudioBackend : public AudioBackend {
public:
    // Opens the mixer (dummy driver when no device opens); nullptr if even that fails.
    // One backend at a time: closing one closes the mixer.
    static std::unique_ptr<SdlAudioBackend> open();
    // open() on a thread of its own: without a sound card the failed device and the
    // fallback take a tenth of a second, which must not hold up the first frame.
    // Take the backend on the game thread, and make no other SDL audio call until then.
    static std::future<std::unique_ptr<SdlAudioBackend>> openInBackground();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // Replaces the music; a file that does not load leaves the music stopped.
    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float unit) override;
    // Effects are decoded once per path and kept until the backend closes.
    bool playEffect(unsigned id, const std::string& path, bool loop) override;
    // Halts the effect if it still plays; its channel may have moved on to another id.
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float unit) override;

    // The SDL audio driver in use ("dummy" without a sound card).
    const char* driverName() const;
    bool isMusicPlaying() const;
    // True while the effect started with `id` is still sounding.
    bool isEffectPlaying(unsigned id) const;

    static constexpr int kChannels = 16;

private:
    SdlAudioBackend();
    int channelOf(unsigned id) const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
