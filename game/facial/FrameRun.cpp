#include "game/facial/FrameRun.h"

#include "game/app/ItemPattern.h"

namespace game::facial {

std::vector<std::string> frameFiles(std::span<const FrameRun> runs) {
    std::vector<std::string> files;
    for (const FrameRun& run : runs) {
        if (run.first == 0) {
            files.emplace_back(run.file);
            continue;
        }
        const ItemPattern pattern{run.file, run.first, run.last};
        for (int i = 0; i < pattern.count(); ++i) files.push_back(pattern.image(i));
    }
    return files;
}

std::vector<std::string> frameFiles(const FrameRun& run) { return frameFiles(std::span(&run, 1)); }

}  // namespace game::facial
