// Soak: a million monkey events through the C entries, across every screen the
// monkey reaches, with every invariant checked. Prints events per second, the
// peak memory and the resident memory every 100 000 events, and whether memory
// stayed flat: the resident size at the end within 10 % + 8 MB of the size after
// the first 100 000 events. Exit code 1 when an invariant broke or memory grew.
//
//   SoakBench [--events N] [--seed S] [--replay FILE] [--check-every-event] [--no-draw]

#include "support/GameHarness.h"
#include "support/Monkey.h"

#include <engine/Context.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

using testing_support::GameHarness;
using testing_support::HarnessOptions;
using testing_support::Monkey;
using testing_support::MonkeyConfig;

namespace {

constexpr long kSampleEvery = 100000;

struct Options {
    long events = 1000000;
    std::uint64_t seed = 1;
    std::string replay;
    bool checkEveryFrame = true;
    bool draw = true;
};

bool parseOptions(int argc, char** argv, Options& options) {
    bool ok = true;
    for (int i = 1; i < argc && ok; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--events" && hasValue) options.events = std::strtol(argv[++i], nullptr, 10);
        else if (arg == "--seed" && hasValue) options.seed = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--replay" && hasValue) options.replay = argv[++i];
        else if (arg == "--check-every-event") options.checkEveryFrame = false;
        else if (arg == "--no-draw") options.draw = false;
        else ok = false;
    }
    if (ok && options.events > 0) return true;
    std::fprintf(stderr, "usage: SoakBench [--events N>0] [--seed S] [--replay FILE] [--check-every-event] [--no-draw]\n");
    return false;
}

// Resident memory now, in MB, from /proc/self/statm (its second field, in pages).
double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Peak resident memory of the process, in MB (ru_maxrss is in KB on Linux).
double peakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void printSample(const Monkey& monkey, GameHarness& harness, double seconds) {
    engine::Context& engine = harness.engine();
    std::printf("%9ld events %10ld frames %8.1f s  RSS %7.1f MB  timers %4zu  actions %4zu  textures %4zu  scene %s\n",
                monkey.events(), monkey.frames(), seconds, residentMb(), engine.scheduler().timerCount(),
                engine.actions().totalActions(), engine.textures().size(), harness.sceneName().c_str());
    std::fflush(stdout);
}

void printCoverage(const Monkey& monkey) {
    std::printf("frames per scene:");
    for (const std::string& scene : monkey.scenesSeen()) {
        std::printf(" %s %ld", scene.c_str(), monkey.sceneFrames().at(scene));
    }
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) return 2;
    std::printf("soak: seed %llu, %ld events%s\n", static_cast<unsigned long long>(options.seed), options.events,
                options.checkEveryFrame ? ", invariants after every frame" : ", invariants after every event");

    GameHarness harness(HarnessOptions{.renderer = options.draw});
    Monkey monkey(harness, MonkeyConfig{.seed = options.seed,
                                        .replayPath = options.replay,
                                        .checkEveryFrame = options.checkEveryFrame});
    const auto start = std::chrono::steady_clock::now();
    double baseline = -1.0;
    std::optional<testing_support::MonkeyFailure> failure;
    while (monkey.events() < options.events && !failure) {
        failure = monkey.play(std::min(kSampleEvery, options.events - monkey.events()));
        printSample(monkey, harness, secondsSince(start));
        if (baseline < 0) baseline = residentMb();
    }
    const double seconds = secondsSince(start);
    const double end = residentMb();
    const bool flat = end <= baseline * 1.10 + 8.0;

    printCoverage(monkey);
    std::printf("events per second: %.0f (%ld events, %ld frames, %.1f s)\n",
                static_cast<double>(monkey.events()) / seconds, monkey.events(), monkey.frames(), seconds);
    std::printf("peak memory (ru_maxrss): %.1f MB; RSS after the first %ld events %.1f MB, at the end %.1f MB: %s\n",
                peakMb(), std::min(kSampleEvery, monkey.events()), baseline, end,
                flat ? "flat" : "GREW");
    if (failure) {
        std::printf("FAILED: seed %llu, event %ld, game time %.3f s, in %s: %s\n",
                    static_cast<unsigned long long>(failure->seed), failure->event, failure->gameTime,
                    failure->scene.c_str(), failure->message.c_str());
    }
    return failure || !flat ? 1 : 0;
}

