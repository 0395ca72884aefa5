#pragma once
// A numbered image name such as "Makeover2_top<N>_ipad.png" with N running first..last:
// how a stage names the frames of an animation or the items of one category.
// Header-only, so the asset generator (built without the game) names files the same way.

#include <string>
#include <string_view>

namespace game {

struct ItemPattern {
    std::string_view pattern;  // holds "<N>" where the item number goes
    int first = 1;
    int last = 1;

    // Items in the range.
    constexpr int count() const { return last - first + 1; }
    // The file name of the item at `index` (0-based, so its number is first + index).
    std::string image(int index) const {
        constexpr std::string_view kNumber = "<N>";
        std::string name(pattern);
        if (const auto at = name.find(kNumber); at != std::string::npos)
            name.replace(at, kNumber.size(), std::to_string(first + index));
        return name;
    }
};

}  // namespace game
