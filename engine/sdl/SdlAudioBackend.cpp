#include "SdlAudioBackend.h"

#include "SdlLog.h"

#include <SDL.h>
#include <SDL_mixer.h>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <system_error>

namespace engine::sdl {

struct SdlAudioBackend::Impl {
    std::map<std::string, Mix_Chunk*> chunks;  // decoded effects by path
    Mix_Music* music = nullptr;
    std::array<unsigned, kChannels> effectOnChannel{};  // id last started on each channel, 0: none
    std::array<unsigned long, kChannels> startOrder{};  // when each channel last started, in starts
    unsigned long starts = 0;

    // The channel whose effect started first; SDL_mixer's own choice goes by
    // milliseconds, which ties within one frame.
    int oldestChannel() const {
        int oldest = -1;
        for (int c = 0; c < kChannels; ++c)
            if (Mix_Playing(c) && (oldest < 0 || startOrder[c] < startOrder[oldest])) oldest = c;
        return oldest;
    }
};

namespace {

#ifdef __EMSCRIPTEN__
// A browser has no ALSA, and loading libraries at run time aborts a web build.
void quietAlsa() {}
#else
extern "C" void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA prints a page of its own errors on stderr before SDL
// reports the one failure we log. SDL loads ALSA at run time; loading the same
// library here reaches the same error handler, which is then told to keep quiet.
void quietAlsa() {
    static const bool done = [] {
        using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!alsa) return false;  // no ALSA: nothing to quieten
        auto setHandler = reinterpret_cast<int (*)(ErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"));
        if (setHandler) setHandler(&ignoreAlsaError);
        return true;  // kept loaded: SDL uses it, and the handler must stay set
    }();
    (void)done;
}
#endif

// False with SDL's error kept in `error` (quitting the subsystem clears it).
bool openMixer(std::string& error) {
    quietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0) return true;
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

int toMixerVolume(float unit) { return static_cast<int>(std::lround(std::clamp(unit, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudioBackend::SdlAudioBackend() : impl_(std::make_unique<Impl>()) {}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open() {
    std::string error;
    if (!openMixer(error)) {
        sdlLog("no sound device (%s): playing silently on the dummy driver", error.c_str());
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!openMixer(error)) {
            sdlLog("the dummy audio driver could not start either: %s", error.c_str());
            return nullptr;
        }
    }
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend);
}

std::future<std::unique_ptr<SdlAudioBackend>> SdlAudioBackend::openInBackground() {
    try {
        return std::async(std::launch::async, [] {
            std::unique_ptr<SdlAudioBackend> backend = open();
            // Not one of SDL's own threads: free what SDL keeps per thread (its error text) before it ends.
            SDL_TLSCleanup();
            return backend;
        });
    } catch (const std::system_error&) {
        // No thread to spare: the audio opens on the thread that waits for it.
        return std::async(std::launch::deferred, [] { return open(); });
    }
}

SdlAudioBackend::~SdlAudioBackend() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, chunk] : impl_->chunks) Mix_FreeChunk(chunk);
    if (impl_->music) Mix_FreeMusic(impl_->music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::playMusic(const std::string& path, bool loop) {
    stopMusic();
    impl_->music = Mix_LoadMUS(path.c_str());
    if (!impl_->music) return false;
    if (Mix_PlayMusic(impl_->music, loop ? -1 : 0) == 0) return true;
    stopMusic();
    return false;
}

void SdlAudioBackend::stopMusic() {
    Mix_HaltMusic();
    if (impl_->music) Mix_FreeMusic(impl_->music);
    impl_->music = nullptr;
}

void SdlAudioBackend::setMusicVolume(float unit) { Mix_VolumeMusic(toMixerVolume(unit)); }

bool SdlAudioBackend::playEffect(unsigned id, const std::string& path, bool loop) {
    Mix_Chunk*& chunk = impl_->chunks[path];
    if (!chunk) chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        impl_->chunks.erase(path);  // the file may turn up later
        return false;
    }
    const int loops = loop ? -1 : 0;
    int channel = Mix_PlayChannel(-1, chunk, loops);
    if (channel < 0) {
        const int oldest = impl_->oldestChannel();
        if (oldest >= 0) {
            Mix_HaltChannel(oldest);
            channel = Mix_PlayChannel(oldest, chunk, loops);
        }
    }
    if (channel < 0 || channel >= kChannels) return false;
    impl_->effectOnChannel[channel] = id;
    impl_->startOrder[channel] = ++impl_->starts;
    return true;
}

void SdlAudioBackend::stopEffect(unsigned id) {
    const int channel = channelOf(id);
    if (channel < 0) return;
    if (Mix_Playing(channel)) Mix_HaltChannel(channel);
    impl_->effectOnChannel[channel] = 0;
}

void SdlAudioBackend::stopAllEffects() {
    Mix_HaltChannel(-1);
    impl_->effectOnChannel.fill(0);
}

void SdlAudioBackend::setEffectsVolume(float unit) { Mix_Volume(-1, toMixerVolume(unit)); }

const char* SdlAudioBackend::driverName() const {
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver ? driver : "";
}

bool SdlAudioBackend::isMusicPlaying() const { return impl_->music && Mix_PlayingMusic(); }

bool SdlAudioBackend::isEffectPlaying(unsigned id) const {
    const int channel = channelOf(id);
    return channel >= 0 && Mix_Playing(channel);
}

int SdlAudioBackend::channelOf(unsigned id) const {
    if (id == 0) return -1;
    const auto& slots = impl_->effectOnChannel;
    const auto it = std::find(slots.begin(), slots.end(), id);
    return it == slots.end() ? -1 : static_cast<int>(it - slots.begin());
}

}  // namespace engine::sdl
