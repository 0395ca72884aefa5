/*
 * Turns the game's sound requests into calls on a backend that may be absent. Each request is
 * recorded first, then the file name is resolved to a path, and only then is the backend asked to
 * play. Because the record outlives the backend, a backend set later takes over the current
 * volumes and music; effects started earlier are not replayed.
 */
#include "Audio.h"

#include "FileUtils.h"
#include "Log.h"

#include <cmath>
#include <filesystem>
#include <system_error>

namespace engine {

Audio::Audio(FileUtils& files, Log& log) : files_(files), log_(log) {}

Audio::~Audio() = default;

float Audio::toUnitGain(float volume) {
    // NaN fails both comparisons, so without its own test it would come out of the next line
    // unchanged.
    if (std::isnan(volume) || volume <= 0.0f) return 0.0f;
    return volume >= 1.0f ? 1.0f : volume;
}

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
    if (!backend_) return;
    backend_->setMusicVolume(toUnitGain(musicVolume_));
    backend_->setEffectsVolume(toUnitGain(effectsVolume_));
    if (!musicFile_.empty()) {
        const std::string path = pathFor(musicFile_);
        if (!path.empty()) backend_->playMusic(path, musicLooping_);
    }
}

// The full path of an existing sound file; empty (logged once per name) when missing.
std::string Audio::pathFor(const std::string& file) {
    const std::string path = files_.fullPathForFilename(file);
    std::error_code ec;
    if (!path.empty() && std::filesystem::is_regular_file(path, ec)) return path;
    // The set is shared with the playback failures below, so a name gets one line in total,
    // whichever problem comes first.
    if (reported_.insert(file).second)
        log_.write("audio", "sound '" + file + "' not found in " + files_.resourceRoot() + ": run the asset build");
    return {};
}

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
    musicFile_ = file;
    musicLooping_ = loop;
    const std::string path = pathFor(file);
    if (!backend_) return;
    // Stopping comes before the path test, so a missing file leaves silence instead of the
    // previous track.
    backend_->stopMusic();
    if (path.empty()) return;
    if (!backend_->playMusic(path, loop) && reported_.insert(file).second)
        log_.write("audio", "sound '" + file + "' could not be played");
}

void Audio::stopBackgroundMusic() {
    musicFile_.clear();
    if (backend_) backend_->stopMusic();
}

void Audio::setBackgroundMusicVolume(float volume) {
    musicVolume_ = volume;
    if (backend_) backend_->setMusicVolume(toUnitGain(volume));
}

unsigned Audio::playEffect(const std::string& file, bool loop) {
    const unsigned id = nextId_++;
    // Recorded and numbered before the lookup: even an effect that cannot play has an id and an
    // entry.
    effectsPlayed_.push_back(file);
    const std::string path = pathFor(file);
    if (backend_ && !path.empty() && !backend_->playEffect(id, path, loop) && reported_.insert(file).second)
        log_.write("audio", "sound '" + file + "' could not be played");
    return id;
}

void Audio::stopEffect(unsigned id) {
    if (backend_ && id != 0) backend_->stopEffect(id);
}

void Audio::stopAllEffects() {
    if (backend_) backend_->stopAllEffects();
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    if (backend_) backend_->setEffectsVolume(toUnitGain(volume));
}

}  // namespace engine
