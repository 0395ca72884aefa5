#include "FrameStats.h"

#include "game/app/SceneSupport.h"

#include <engine/Director.h>
#include <engine/Layer.h>
#include <engine/Scene.h>
#include <engine/SceneTextures.h>
#include <engine/Texture.h>
#include <engine/sdl/SdlRenderer.h>

#include <nlohmann/json.hpp>

#include <time.h>

namespace desktop {

namespace {

double millis(FrameStats::Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double monotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

bool FrameStats::open(const std::string& path, std::string& error) {
    out_.open(path, std::ios::trunc);
    if (!out_) error = "cannot write frame statistics to '" + path + "'";
    return static_cast<bool>(out_);
}

void FrameStats::frameStarts() {
    start_ = Clock::now();
    waited_ = {};
}

void FrameStats::presented(double gameTime, const engine::Director& director,
                           const engine::sdl::SdlRenderer& renderer) {
    if (!out_.is_open()) return;
    const Clock::time_point now = Clock::now();
    const engine::sdl::SdlRenderer::FrameCounts counts = renderer.frameCounts();
    nlohmann::ordered_json record{{"t", gameTime},
                                  {"ms", millis(now - start_ - waited_)},
                                  {"presentGapMs", presentedOnce_ ? millis(now - lastPresent_) : 0.0},
                                  {"decodes", counts.decodes},
                                  {"waits", counts.waits},
                                  {"uploads", counts.uploads}};
    engine::Scene* scene = director.drawnScene();
    record["scene"] = game::sceneName(scene);
    record["presentedAt"] = monotonicSeconds();
    if (scene && scene != lastScene_) {
        auto& shows = record["shows"] = nlohmann::ordered_json::array();
        for (const auto& texture :
             engine::SceneTextures::shown(*scene, director.getWinSize()))
            shows.push_back(texture->file());
    }
    lastScene_ = scene;
    lastPresent_ = now;
    presentedOnce_ = true;
    out_ << record.dump() << '\n';
    out_.flush();
}

}  // namespace desktop
