// The FunMakeup story's card on story selection: its girl, the card's colour, its title and,
// in the corner badge, spa candles by a rolled towel. The shell draws the card around them.
#include "drawings/StoryCard.h"
#include "drawings/FunMakeupLayout.h"
#include "girls/Looks.h"
#include "toolkit/Shapes.h"
#include "game/facial/FunMakeup_2Sheet.h"

namespace art {

namespace {

using namespace palette;

void drawSpaCandles(cairo_t* cr, Pt c, double r)
{
    for (int side : {-1, 1}) {
        const Pt candle{c.x + side * r * 0.3, c.y + r * 0.2};
        paint(cr, roundedRect(candle, r * 0.34, r * 0.56, 5), {.fill = hex(0xfff6e8), .highlight = false});
        softFill(cr, {candle.x, candle.y - r * 0.46}, r * 0.16, r * 0.2, hex(0xffe08a, 0.7));
        paint(cr, ellipse({candle.x, candle.y - r * 0.42}, r * 0.08, r * 0.13), {.fill = hex(0xffc34f), .outlineWidth = 1.5, .shade = false});
    }
    paint(cr, roundedRect({c.x, c.y + r * 0.52}, r * 1.1, r * 0.14, 4), {.fill = kWood, .outlineWidth = 2, .highlight = false});
}

const StoryCardRegistrar kRegistered{{.button = game::FunMakeup_2Sheet::kStoryButton,
    .look = &looks::kFunMakeup, .face = &funmakeup::kGeometry, .colour = hex(0xd9c4ff), .title = "Spa Day",
    .sceneColour = hex(0xd8f1ee), .drawScene = drawSpaCandles, .stamp = ART_SOURCE_STAMP}};

}  // namespace

}  // namespace art
