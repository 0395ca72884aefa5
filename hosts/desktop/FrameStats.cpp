/*
 * Measures each frame beat and appends it to a file as one JSON line. A beat runs from
 * frameStarts(), through any number of waited() calls, to beatDone(), which builds the record and
 * writes it. What is kept between beats is the previous CPU reading, the last present and the last
 * scene presented, from which the differences are taken. Until open() succeeds, beatDone() returns
 * at once.
 */
#include "FrameStats.h"

#include "game/app/SceneSupport.h"

#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/Layer.h>
#include <engine/Scene.h>
#include <engine/SceneTextures.h>
#include <engine/Texture.h>
#include <engine/sdl/SdlRenderer.h>

#include <nlohmann/json.hpp>

#include <time.h>
#include <unistd.h>

namespace desktop {

namespace {

double millis(FrameStats::Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double clockSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

FrameStats::~FrameStats() {
    if (fd_ >= 0) ::close(fd_);
}

// Only a regular file takes the statistics: a FIFO in its place would block the start.
bool FrameStats::open(const std::string& path, std::string& error) {
    std::string problem;
    const int fd = engine::openRegularFileToWrite(path, problem);
    if (fd < 0) {
        error = "cannot write frame statistics to '" + path + "': " + problem;
        return false;
    }
    // The old file is closed once the new one is open, so a failed open() leaves the earlier one
    // in use.
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    good_ = true;
    lastCpuSeconds_ = clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
    return true;
}

void FrameStats::frameStarts() {
    start_ = Clock::now();
    waited_ = {};
}

void FrameStats::beatDone(bool presented, double gameTime, const engine::Director& director,
                          const engine::sdl::SdlRenderer& renderer) {
    if (fd_ < 0) return;
    const Clock::time_point now = Clock::now();
    const double cpu = clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const engine::sdl::SdlRenderer::FrameCounts counts = renderer.frameCounts();
    nlohmann::ordered_json record{{"t", gameTime},
                                  {"presented", presented},
                                  {"ms", millis(now - start_ - waited_)},
                                  {"cpuMs", (cpu - lastCpuSeconds_) * 1000.0},
                                  {"decodes", counts.decodes},
                                  {"waits", counts.waits},
                                  {"uploads", counts.uploads}};
    lastCpuSeconds_ = cpu;
    engine::Scene* scene = director.drawnScene();
    record["scene"] = game::sceneName(scene);
    if (presented) {
        record["presentGapMs"] = presentedOnce_ ? millis(now - lastPresent_) : 0.0;
        record["afterIdle"] = presentedOnce_ && !presentedLast_;
        record["presentedAt"] = clockSeconds(CLOCK_MONOTONIC);
        // Scenes are told apart by address, and the stored one is compared but not dereferenced,
        // so it may be gone by now.
        if (scene && scene != lastScene_) {
            auto& shows = record["shows"] = nlohmann::ordered_json::array();
            for (const auto& texture : engine::SceneTextures::shown(*scene, director.getWinSize()))
                shows.push_back(texture->file());
        }
        // Updated on presented beats alone, so a new scene whose first beat presents nothing still
        // gets its "shows" later.
        lastScene_ = scene;
        lastPresent_ = now;
        presentedOnce_ = true;
    }
    presentedLast_ = presented;
    // Each record goes to the file at once; after a failed one, none goes.
    if (good_) {
        const std::string line = record.dump() + '\n';
        good_ = engine::writeAll(fd_, line) == line.size();
    }
}

}  // namespace desktop
