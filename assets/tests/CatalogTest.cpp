// The catalogue the stories' drawing files register themselves into: every story brings both
// its groups and its card, and the groups come in their fixed places whatever the link order.
#include "Catalog.h"
#include "drawings/StoryCard.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The size check must come first: with a shorter text the unsigned subtraction would wrap, and
// compare throws when its start lies past the end.
bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(Catalog, TheShellThenEachStorysFacialAndDressUpGroupsInStoryOrder)
{
    const art::Catalog catalog = art::buildCatalog();
    const std::vector<art::StoryGroup> stories = art::storyGroups();
    // Fatal, like the evenness check below, because the loop indexes both lists by pairs and would
    // read past their ends if either failed.
    ASSERT_EQ(catalog.groups.size(), 1 + stories.size());
    EXPECT_EQ(catalog.groups.front().sheet, "shell");
    ASSERT_EQ(stories.size() % 2, 0u) << "a story registers a facial and a dress-up group";
    for (size_t i = 0; i < stories.size(); i += 2) {
        // Each pass takes one pair, after the shell at index 0: i = 2 is story 2, with its groups
        // at 3 and 4.
        const int story = static_cast<int>(i / 2) + 1;
        EXPECT_EQ(stories[i].story, story) << "story numbers run 1, 2, 3 with none left out";
        EXPECT_EQ(stories[i].screen, art::StoryScreen::Facial);
        EXPECT_EQ(stories[i + 1].story, story) << "story " << story << " has no dress-up group";
        EXPECT_EQ(stories[i + 1].screen, art::StoryScreen::DressUp);
        const std::string facial = catalog.groups[1 + i].sheet, dressUp = catalog.groups[2 + i].sheet;
        EXPECT_TRUE(endsWith(facial, "-facial")) << facial;
        EXPECT_TRUE(endsWith(dressUp, "-dressup")) << dressUp;
        // Cuts off "-facial" (7 characters) and "-dressup" (8), so that only the stories' own
        // prefixes are compared.
        EXPECT_EQ(facial.substr(0, facial.size() - 7), dressUp.substr(0, dressUp.size() - 8)) << "one story's two groups";
    }
    EXPECT_EQ(art::storyCards().size(), stories.size() / 2) << "every story has its card on story selection";
}

}  // namespace
