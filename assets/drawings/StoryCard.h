// A story's card on story selection: the button that opens the story. The story's own card
// file (drawings/<Story>Card.cpp) says what makes its card its own and registers it; the shell
// draws every registered card in its group (Shell.cpp: the card, the girl from the chin up,
// the ribbon with the title, the corner badge, the play mark) and puts them in its preview.
#pragma once

#include "Catalog.h"
#include "girls/Girl.h"
#include "toolkit/Canvas.h"

#include "game/app/StageSheet.h"

#include <cairo.h>

#include <vector>

namespace art {

struct StoryCard {
    game::ButtonDef button{};             // its name and design point: the facial sheet's kStoryButton
    const GirlLook* look = nullptr;
    const FaceGeometry* face = nullptr;   // her own face, so the cards show different girls
    Rgba colour{};
    const char* title = "";               // on a ribbon across the card, for the parent beside the child
    Rgba sceneColour{};                   // the corner badge's disc, inside its yellow ring, behind the scene
    // What the story is about, drawn as a little scene on that disc, in the corner badge of
    // `radius` at `centre` (the disc's radius is 0.8 of it).
    void (*drawScene)(cairo_t* cr, Pt centre, double radius) = nullptr;
    const char* stamp = "";               // the card file's ART_SOURCE_STAMP: a change there redraws the card
};

// Declared once at namespace scope in the card's file: adds the card to story selection.
class StoryCardRegistrar {
public:
    explicit StoryCardRegistrar(const StoryCard& card);
};

// Every registered card, in the order of their file names.
std::vector<StoryCard> storyCards();

}  // namespace art
