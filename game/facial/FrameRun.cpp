/*
 * Expands frame runs into one flat list of file names in run order; a run whose count is zero adds
 * no name.
 */
#include "game/facial/FrameRun.h"

namespace game::facial {

std::vector<std::string> frameFiles(std::span<const FrameRun> runs) {
    std::vector<std::string> files;
    for (const FrameRun& run : runs) {
        const ItemPattern pattern = run.pattern();
        for (int i = 0; i < run.count(); ++i) files.push_back(pattern.image(i));
    }
    return files;
}

std::vector<std::string> frameFiles(const FrameRun& run) { return frameFiles(std::span(&run, 1)); }

}  // namespace game::facial
