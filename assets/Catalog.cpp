/*
 * Registrars append their groups before main; buildCatalog then runs each group's add in sorted
 * order, between the shell pictures and the sounds.
 */
#include "Catalog.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace art {

PictureGroup& Catalog::beginGroup(std::string sheet, std::string stamp)
{
    groups.push_back({.sheet = std::move(sheet), .stamp = std::move(stamp), .pictures = {}, .previews = {}});
    // The reference points into the vector, so a later beginGroup may reallocate and leave it
    // dangling: fill one group before starting the next.
    return groups.back();
}

StoryGroupRegistrar::StoryGroupRegistrar(StoryGroup group)
{
    registered<StoryGroup>().push_back(group);
}

std::vector<StoryGroup> storyGroups()
{
    std::vector<StoryGroup> groups = registered<StoryGroup>();
    // Facial is declared before DressUp, so it compares smaller: (1, DressUp) < (2, Facial) < (2,
    // DressUp).
    const auto place = [](const StoryGroup& g) { return std::tuple(g.story, g.screen); };
    std::sort(groups.begin(), groups.end(), [&](const StoryGroup& a, const StoryGroup& b) { return place(a) < place(b); });
    // Sorting has put equal places side by side, so comparing neighbours finds every clash.
    const auto twice = std::adjacent_find(groups.begin(), groups.end(), [&](const StoryGroup& a, const StoryGroup& b) { return place(a) == place(b); });
    if (twice != groups.end())
        throw std::logic_error("two drawing files register the " + std::string(twice->screen == StoryScreen::Facial ? "facial" : "dress-up") +
                               " group of story " + std::to_string(twice->story));
    return groups;
}

Catalog buildCatalog()
{
    Catalog catalog;
    addShellPictures(catalog);
    for (const StoryGroup& group : storyGroups()) group.add(catalog);
    addSounds(catalog);
    return catalog;
}

}  // namespace art
