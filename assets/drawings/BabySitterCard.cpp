// The BabySitter story's card on story selection: its girl, the card's colour, its title and,
// in the corner badge, a moon with stars over a teddy's ears. The shell draws the card around them.
#include "drawings/StoryCard.h"
#include "drawings/BabySitterGirl.h"
#include "girls/Looks.h"
#include "toolkit/Shapes.h"
#include "game/facial/BabySitterFacial_1Sheet.h"

namespace art {

namespace {

using namespace palette;

void drawBedtimeMoon(cairo_t* cr, Pt c, double r)
{
    clipped(cr, circle(c, r * 0.8), [&] {
        paint(cr, circle({c.x - r * 0.08, c.y - r * 0.05}, r * 0.42), {.fill = hex(0xfff07a), .outlineWidth = 2, .shade = false, .highlight = false});
        fill(cr, circle({c.x + r * 0.12, c.y - r * 0.18}, r * 0.36), hex(0x9fb8ff));
    });
    for (const Pt& p : {Pt{c.x + r * 0.4, c.y + r * 0.3}, Pt{c.x - r * 0.45, c.y + r * 0.4}, Pt{c.x + r * 0.35, c.y - r * 0.45}})
        paint(cr, star(p, r * 0.13, r * 0.06), {.fill = hex(0xffffff), .outlineWidth = 1.5, .shade = false, .highlight = false});
}

const StoryCardRegistrar kRegistered{{.button = game::BabySitterFacial_1Sheet::kStoryButton,
    .look = &looks::kBabySitter, .face = &babysitter::kGeometry, .colour = hex(0xb8eedc), .title = "Bedtime",
    .sceneColour = hex(0x9fb8ff), .drawScene = drawBedtimeMoon, .stamp = ART_SOURCE_STAMP}};

}  // namespace

}  // namespace art
