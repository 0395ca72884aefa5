// Plays every scenario replay and a few seeded monkey sessions headless and writes,
// for each, one line per frame (frame, game time, scene, a hash of the whole state
// dump) and the final dump in full. Two runs of the same game write the same files:
// a change that should not alter what the game does is checked by comparing the
// folders before and after it (tools/state-trace does both).
//
//   state_trace OUTPUT-FOLDER [RUN...]     (a run: a replay's name or monkey-SEED; none: all)
//   state_trace --list                      the names of every run
// ZV_TRACE_EVENTS sets the monkey's events per seed.

#include "ReplayParser.h"
#include "ReplayRunner.h"
#include "StateDump.h"

#include <engine/sdl/SdlRenderer.h>
#include <engine/sdl/SdlVideo.h>

#include "support/GameHarness.h"
#include "support/Monkey.h"
#include "support/ScenarioReplays.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kMonkeySeeds[] = {9, 16, 21, 31};
constexpr long kMonkeyEvents = 6000;

std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// Writes a line per frame once the frame is done.
class TracingOutput : public desktop::ReplayOutput {
public:
    explicit TracingOutput(const std::string& tracePath)
        : renderer_(engine::sdl::createSurfaceRenderer(1024, 768)), trace_(tracePath) {}
    engine::sdl::SdlRenderer* renderer() override { return renderer_.get(); }
    bool drawsOnDemand() const override { return true; }
    void started(desktop::HostSession& session) override { session_ = &session; }
    bool frameDone() override {
        const nlohmann::ordered_json state = session_->dump();
        char line[160];
        std::snprintf(line, sizeof line, "%ld %.4f %s %016llx\n", frame_++, session_->time(),
                      state.value("scene", std::string()).c_str(),
                      static_cast<unsigned long long>(fnv1a(state.dump())));
        trace_ << line;
        return false;
    }

private:
    std::unique_ptr<engine::sdl::SdlRenderer> renderer_;
    std::ofstream trace_;
    desktop::HostSession* session_ = nullptr;
    long frame_ = 0;
};

bool trace(const fs::path& replay, const fs::path& out, const std::string& name) {
    desktop::ReplayError error;
    const auto script = desktop::ReplayParser::load(replay.string(), error);
    if (!script) {
        std::cerr << replay << ":" << error.line << ": " << error.message << "\n";
        return false;
    }
    const fs::path work = out / (name + ".work");
    fs::remove_all(work);
    fs::create_directories(work / "data");
    desktop::ReplayRunConfig config = testing_support::quietReplayConfig(work / "data", work);
    config.finalDump = (out / (name + ".final.json")).string();
    TracingOutput output((out / (name + ".frames")).string());
    const desktop::ReplayResult result = desktop::ReplayRunner::run(*script, config, output);
    fs::remove_all(work);
    std::cout << name << ": " << result.frames << " frames\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: state_trace OUTPUT-FOLDER [RUN...] | --list\n";
        return 2;
    }
    const char* events = std::getenv("ZV_TRACE_EVENTS");
    const long monkeyEvents = events && *events ? std::strtol(events, nullptr, 10) : kMonkeyEvents;

    const std::vector<std::string> files = testing_support::scenarioReplayFiles();
    const std::vector<fs::path> replays(files.begin(), files.end());
    std::vector<std::string> all;
    for (const fs::path& replay : replays) all.push_back(replay.stem().string());
    for (const std::uint64_t seed : kMonkeySeeds) all.push_back("monkey-" + std::to_string(seed));
    if (std::string(argv[1]) == "--list") {
        for (const std::string& name : all) std::cout << name << "\n";
        return 0;
    }

    const fs::path out = argv[1];
    fs::create_directories(out);
    const std::vector<std::string> chosen = argc > 2 ? std::vector<std::string>(argv + 2, argv + argc) : all;
    bool fine = true;
    for (const fs::path& replay : replays)
        if (std::find(chosen.begin(), chosen.end(), replay.stem().string()) != chosen.end())
            fine = trace(replay, out, replay.stem().string()) && fine;

    // The monkey's own session (what it chose from what it saw) is compared as its
    // replay text, and that replay is traced frame by frame like the others.
    for (const std::uint64_t seed : kMonkeySeeds) {
        const std::string name = "monkey-" + std::to_string(seed);
        if (std::find(chosen.begin(), chosen.end(), name) == chosen.end()) continue;
        const fs::path replay = out / (name + ".replay");
        {
            testing_support::GameHarness harness;
            testing_support::Monkey monkey(harness,
                                           testing_support::MonkeyConfig{.seed = seed, .replayPath = replay.string()});
            if (const auto failure = monkey.play(monkeyEvents))
                std::cout << name << ": invariant broken at event " << failure->event << ": " << failure->message << "\n";
        }
        fine = trace(replay, out, name) && fine;
    }
    return fine ? 0 : 1;
}
