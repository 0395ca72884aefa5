#include "FrameStats.h"

#include "game/app/SceneSupport.h"

#include <engine/Director.h>
#include <engine/Layer.h>
#include <engine/Scene.h>
#include <engine/SceneTextures.h>
#include <engine/Texture.h>
#include <engine/sdl/SdlRenderer.h>

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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

// Only a regular file (or none yet) takes the statistics: a FIFO in its place would
// block the start at its open. The file is first opened without blocking to tell;
// what is wrong with it, or empty.
std::string outputProblem(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return {};
        return errno == ENXIO ? "it is not a regular file" : std::strerror(errno);
    }
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return regular ? std::string() : "it is not a regular file";
}

}  // namespace

bool FrameStats::open(const std::string& path, std::string& error) {
    if (const std::string problem = outputProblem(path); !problem.empty()) {
        error = "cannot write frame statistics to '" + path + "': " + problem;
        return false;
    }
    out_.open(path, std::ios::trunc);
    if (!out_) error = "cannot write frame statistics to '" + path + "'";
    lastCpuSeconds_ = clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
    return static_cast<bool>(out_);
}

void FrameStats::frameStarts() {
    start_ = Clock::now();
    waited_ = {};
}

void FrameStats::beatDone(bool presented, double gameTime, const engine::Director& director,
                          const engine::sdl::SdlRenderer& renderer) {
    if (!out_.is_open()) return;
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
        if (scene && scene != lastScene_) {
            auto& shows = record["shows"] = nlohmann::ordered_json::array();
            for (const auto& texture : engine::SceneTextures::shown(*scene, director.getWinSize()))
                shows.push_back(texture->file());
        }
        lastScene_ = scene;
        lastPresent_ = now;
        presentedOnce_ = true;
    }
    presentedLast_ = presented;
    out_ << record.dump() << '\n';
    out_.flush();
}

}  // namespace desktop
