#pragma once
// Background music and sound effects. The facade keeps what the game asked for
// (file, looping, volumes, effects played) where tests and state dumps can read
// it, and forwards to a backend (SDL2_mixer in the SDL build, silent otherwise).
//
// Volumes: the game's scale runs from 0.0 (silent) up; 1.0 and anything above is
// the engine's full volume. The game sets 0.0, 5.0 and 10.0, so 5.0 and 10.0 both
// play at full volume. The value the game set is kept as it was given; the backend
// gets toUnitGain(volume) = clamp(volume, 0, 1) (NaN: 0).
//
// A sound file that is missing logs one line (once per name) and stays silent;
// the request is still recorded. Playing music while music plays restarts it.

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // False when the file is missing or cannot be decoded (the facade logs it).
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float unit) = 0;  // 0..1
    virtual bool playEffect(unsigned id, const std::string& path, bool loop) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float unit) = 0;  // 0..1
};

class FileUtils;
class Log;

class Audio {
public:
    Audio(FileUtils& files, Log& log);
    ~Audio();

    void setBackend(std::unique_ptr<AudioBackend> backend);

    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic();
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }
    // Starts an effect; the id can stop it later. Ids start at 1 and are never reused.
    unsigned playEffect(const std::string& file, bool loop = false);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }

    // What the game asked for, for tests and dumps.
    const std::string& musicFile() const { return musicFile_; }
    bool isMusicPlaying() const { return !musicFile_.empty(); }
    bool musicLooping() const { return musicLooping_; }
    const std::vector<std::string>& effectsPlayed() const { return effectsPlayed_; }
    unsigned lastEffectId() const { return nextId_ - 1; }

    // The engine's 0..1 gain for a game volume.
    static float toUnitGain(float volume);

private:
    FileUtils& files_;
    Log& log_;
    std::unique_ptr<AudioBackend> backend_;
    std::string musicFile_;
    bool musicLooping_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    unsigned nextId_ = 1;
    std::vector<std::string> effectsPlayed_;
    std::set<std::string> reported_;
    std::string pathFor(const std::string& file);
};

}  // namespace engine
