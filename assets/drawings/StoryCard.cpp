/*
 * Gathers story cards in one shared list and hands out sorted copies.
 */
#include "drawings/StoryCard.h"

#include <algorithm>
#include <string_view>

namespace art {

StoryCardRegistrar::StoryCardRegistrar(const StoryCard& card)
{
    registered<StoryCard>().push_back(card);
}

std::vector<StoryCard> storyCards()
{
    std::vector<StoryCard> cards = registered<StoryCard>();
    // Static initialisation order across files is unspecified, so image names fix the order.
    std::sort(cards.begin(), cards.end(), [](const StoryCard& a, const StoryCard& b) { return std::string_view(a.button.image) < b.button.image; });
    return cards;
}

}  // namespace art
