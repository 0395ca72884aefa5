#include "game/facial/FrameRun.h"

#include <cstdio>

namespace game::facial {

std::vector<std::string> frameFiles(std::span<const FrameRun> runs) {
    std::vector<std::string> files;
    for (const FrameRun& run : runs) {
        if (run.first == 0) {
            files.emplace_back(run.file);
            continue;
        }
        for (int i = run.first; i <= run.last; ++i) {
            char name[256];
            std::snprintf(name, sizeof name, run.file, i);
            files.emplace_back(name);
        }
    }
    return files;
}

std::vector<std::string> frameFiles(const FrameRun& run) { return frameFiles(std::span(&run, 1)); }

}  // namespace game::facial
