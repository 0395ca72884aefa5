/*
 * Builds an item's file name: with first = 3, index 2 puts 5 in place of <N>.
 */
#include "game/app/ItemPattern.h"

namespace game {

std::string ItemPattern::image(int index) const {
    static constexpr std::string_view kNumber = "<N>";
    std::string name(pattern);
    if (const auto at = name.find(kNumber); at != std::string::npos)
        name.replace(at, kNumber.size(), std::to_string(first + index));
    return name;
}

}  // namespace game
