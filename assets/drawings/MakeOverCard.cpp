// The MakeOver story's card on story selection: its girl, the card's colour, its title and,
// in the corner badge, a vanity mirror with bulbs. The shell draws the card around them.
#include "drawings/StoryCard.h"
#include "drawings/MakeOverGirl.h"
#include "girls/Looks.h"
#include "toolkit/Shapes.h"
#include "game/facial/MakeOver_1Sheet.h"

#include <cmath>
#include <numbers>

namespace art {

namespace {

using namespace palette;
constexpr double kPi = std::numbers::pi;

void drawSalonMirror(cairo_t* cr, Pt c, double r)
{
    paint(cr, roundedRect({c.x, c.y + r * 0.02}, r * 0.84, r * 1.1, r * 0.4), {.fill = hex(0xffb52e), .highlight = false});
    gradientFill(cr, roundedRect({c.x, c.y + r * 0.02}, r * 0.64, r * 0.9, r * 0.3), {0, c.y - r * 0.4}, {0, c.y + r * 0.4}, hex(0xeaf8ff), hex(0xbfe0f6));
    stroke(cr, roundedRect({c.x, c.y + r * 0.02}, r * 0.64, r * 0.9, r * 0.3), kOutline, 2);
    for (int i = 0; i < 5; ++i) {
        const double a = kPi + (i + 0.5) * kPi / 5;
        paint(cr, circle({c.x + std::cos(a) * r * 0.42, c.y - r * 0.12 + std::sin(a) * r * 0.5}, r * 0.08), {.fill = hex(0xfffbe0), .outlineWidth = 1.5, .shade = false, .highlight = false});
    }
}

const StoryCardRegistrar kRegistered{{.button = game::MakeOver_1Sheet::kStoryButton,
    .look = &looks::kMakeOver, .face = &makeover::kGeometry, .colour = hex(0xffc4d8), .title = "Salon",
    .sceneColour = hex(0xffc4d8), .drawScene = drawSalonMirror, .stamp = ART_SOURCE_STAMP}};

}  // namespace

}  // namespace art
