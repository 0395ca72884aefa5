#include "drawings/StoryCard.h"

#include <algorithm>
#include <string_view>

namespace art {

namespace {

// Filled while the card files' registrars run, before main.
std::vector<StoryCard>& registeredCards()
{
    static std::vector<StoryCard> cards;
    return cards;
}

}  // namespace

StoryCardRegistrar::StoryCardRegistrar(const StoryCard& card)
{
    registeredCards().push_back(card);
}

std::vector<StoryCard> storyCards()
{
    std::vector<StoryCard> cards = registeredCards();
    std::sort(cards.begin(), cards.end(), [](const StoryCard& a, const StoryCard& b) { return std::string_view(a.file) < b.file; });
    return cards;
}

}  // namespace art
