#pragma once
// The file names of animation frames written as data (FrameRun, in FacialSheet.h).

#include "game/facial/FacialSheet.h"

#include <span>
#include <string>
#include <vector>

namespace game::facial {

// The file names of the runs, in order.
std::vector<std::string> frameFiles(std::span<const FrameRun> runs);
std::vector<std::string> frameFiles(const FrameRun& run);

}  // namespace game::facial
