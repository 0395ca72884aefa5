// The files a stage's sheet names: its sprites, frame runs, top bar, layers, buttons and every
// category's items, so the manifest test checks what the game loads without a list of its own.
#pragma once

#include "game/dressup/DressupSheet.h"
#include "game/facial/FacialSheet.h"

#include <span>
#include <string>
#include <vector>

namespace assettest {

inline void addRun(std::vector<std::string>& to, const game::facial::FrameRun& run)
{
    for (int i = 0; i < run.count(); ++i) to.push_back(run.pattern().image(i));
}

inline void addTopBar(std::vector<std::string>& to, const game::TopBarDef& bar)
{
    for (const char* file : {bar.menu, bar.home, bar.soundOn, bar.soundOff, bar.share})
        if (*file) to.push_back(file);
}

// Every sprite row of a facial sheet, every region frame of its creams and every wipe frame.
inline void addFacialSheet(std::vector<std::string>& to, std::span<const game::facial::SpriteRow> sprites,
    std::span<const game::facial::CreamRow> creams, std::span<const game::facial::WipeRow> wipes)
{
    for (const auto& row : sprites) to.push_back(row.file);
    for (const auto& cream : creams) {
        for (const auto& run : cream.frames) addRun(to, run);
        for (const char* file : cream.finalImages)
            if (file) to.push_back(file);
    }
    for (const auto& wipe : wipes)
        for (const auto& run : wipe.frames) addRun(to, run);
}

// Every layer, category button, thumbnail and applied image of a dress-up sheet.
inline void addDressUpSheet(std::vector<std::string>& to, std::span<const game::LayerDef> layers,
    const game::WardrobeDef& wardrobe)
{
    for (const auto& layer : layers) to.push_back(layer.image);
    for (const auto& button : wardrobe.buttons) to.push_back(button.image);
    for (const auto& category : wardrobe.categories) {
        const game::ItemPattern& items = category.thumbnails;
        for (int i = 0; i < items.count(); ++i) {
            to.push_back(items.image(i));
            if (!category.appliedPattern.empty())
                to.push_back(game::ItemPattern{category.appliedPattern, items.first, items.last}.image(i));
        }
        for (const char* file : category.appliedImages) to.push_back(file);
    }
}

using Family = std::vector<std::string>;

// Pictures a facial sheet shows on one sprite in turn: each region's untreated picture and
// frames, each wipe's frames, each tool's loop; and the targets of each removal set.
inline void addFacialFamilies(std::vector<Family>& to, std::span<const game::facial::SpriteRow> sprites,
    std::span<const game::facial::CreamRow> creams, std::span<const game::facial::WipeRow> wipes,
    std::span<const game::facial::ToolRow> tools, std::span<const game::facial::RemovalRow> removals)
{
    for (const auto& cream : creams)
        for (int k = 0; k < game::facial::kRegions; ++k) {
            Family family{sprites[cream.firstRegion + k].file};
            addRun(family, cream.frames[k]);
            to.push_back(family);
        }
    for (const auto& wipe : wipes) {
        Family family;
        for (const auto& run : wipe.frames.first(wipe.frames.size() - 1)) addRun(family, run);  // the last is the clean face
        to.push_back(family);
    }
    for (const auto& tool : tools) {
        Family family;
        for (const auto& run : tool.loop) addRun(family, run);
        if (!family.empty()) to.push_back(family);
    }
    for (const auto& set : removals) {
        Family family;
        for (int i = 0; i < set.count; ++i) family.push_back(sprites[set.firstTarget + i].file);
        to.push_back(family);
    }
}

// Each dress-up category: its layer's first picture and every item it applies.
inline void addDressUpFamilies(std::vector<Family>& to, std::span<const game::LayerDef> layers,
    const game::WardrobeDef& wardrobe)
{
    for (const auto& category : wardrobe.categories) {
        Family family{layers[category.target].image};
        std::vector<std::string> all;
        addDressUpSheet(all, {}, {.categories = std::span(&category, 1)});
        family.insert(family.end(), all.begin(), all.end());
        to.push_back(family);
    }
}

}  // namespace assettest
