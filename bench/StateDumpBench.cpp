// The state dump of a game whose settings store holds many keys: the time to build
// the dump and to turn it into text, per key, at 10 000 to 1 000 000 keys. The time
// per key stays flat when both are linear (100 000 keys once took 19 s to build).
//
//   StateDumpBench [--largest N]

#include "StateDump.h"

#include <engine/Context.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One store of `keys` keys, half floats, half bools; the time to build and to print it.
void measure(long keys, const std::string& folder) {
    engine::Context context({.resourceRoot = folder, .writablePath = folder + "/data", .logToStderr = false});
    engine::Settings& store = context.settings();
    for (long i = 0; i < keys; ++i) {
        const std::string key = "key_" + std::to_string(i);
        if (i % 2 == 0) store.setFloatForKey(key, static_cast<float>(i) / 7.0f);
        else store.setBoolForKey(key, i % 3 == 0);
    }
    auto start = std::chrono::steady_clock::now();
    const nlohmann::ordered_json state = desktop::StateDump::capture(context, {}, 0, 0.0);
    const double build = secondsSince(start);
    start = std::chrono::steady_clock::now();
    const std::string text = state.dump(2);
    const double print = secondsSince(start);
    std::printf("%9ld keys: build %8.3f s (%6.2f us a key), text %8.3f s (%6.2f us a key), %zu bytes\n", keys, build,
                build / static_cast<double>(keys) * 1e6, print, print / static_cast<double>(keys) * 1e6, text.size());
}

}  // namespace

int main(int argc, char** argv) {
    long largest = 1000000;
    if (argc == 3 && std::string(argv[1]) == "--largest") largest = std::strtol(argv[2], nullptr, 10);
    else if (argc != 1) {
        std::fprintf(stderr, "usage: StateDumpBench [--largest N]\n");
        return 2;
    }
    const std::string folder = (std::filesystem::temp_directory_path() / ("zv-dump-bench-" + std::to_string(getpid()))).string();
    for (long keys = 10000; keys <= largest; keys *= 10) measure(keys, folder);
    std::filesystem::remove_all(folder);
    return 0;
}
