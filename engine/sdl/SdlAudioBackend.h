#pragma once
// Audio through SDL2_mixer. With no sound card the dummy driver is chosen, so
// everything still runs, silently.

#include "../Audio.h"

#include <map>
#include <memory>

namespace engine::sdl {

class SdlAudioBackend : public AudioBackend {
public:
    // Opens the mixer (dummy driver when no device opens); nullptr if even that fails.
    static std::unique_ptr<SdlAudioBackend> open();
    ~SdlAudioBackend() override;

    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float unit) override;
    bool playEffect(unsigned id, const std::string& path, bool loop) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float unit) override;

    // The SDL audio driver in use ("dummy" without a sound card).
    const char* driverName() const;

private:
    SdlAudioBackend() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
