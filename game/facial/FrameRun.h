#pragma once
// Animation frames written as data: a run of numbered files named like the
// dress-up items ("Makeover2_part1_red<N>_ipad.png", 1 to 6), or one plain file.

#include <span>
#include <string>
#include <vector>

namespace game::facial {

struct FrameRun {
    const char* file = nullptr;  // a pattern with one "<N>", or a plain file name when first == 0
    int first = 0;               // first number of the run; 0 for a plain file
    int last = 0;                // last number, included
};

// The file names of the runs, in order.
std::vector<std::string> frameFiles(std::span<const FrameRun> runs);
std::vector<std::string> frameFiles(const FrameRun& run);

}  // namespace game::facial
