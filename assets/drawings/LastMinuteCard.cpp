// The LastMinute story's card on story selection: its girl, the card's colour, its title and,
// in the corner badge, a party clock nearly at seven (she is always in a hurry). The shell
// draws the card around them.
#include "drawings/StoryCard.h"
#include "drawings/LastMinuteGirl.h"
#include "girls/Looks.h"
#include "toolkit/Shapes.h"
#include "game/facial/LastMinute_1Sheet.h"

#include <cmath>
#include <numbers>

namespace art {

namespace {

using namespace palette;
constexpr double kPi = std::numbers::pi;

void drawPartyClock(cairo_t* cr, Pt c, double r)
{
    for (int h = 0; h < 12; ++h) {
        const double a = h * kPi / 6;
        fill(cr, circle({c.x + std::sin(a) * r * 0.64, c.y - std::cos(a) * r * 0.64}, h % 3 ? 1.8 : 3), kOutline);
    }
    stroke(cr, curve({c, {c.x - r * 0.3, c.y + r * 0.22}}), kOutline, 5);
    stroke(cr, curve({c, {c.x - r * 0.16, c.y - r * 0.56}}), hex(0xff5a8a), 4);
    fill(cr, circle(c, 4), kOutline);
}

const StoryCardRegistrar kRegistered{{.button = game::LastMinute_1Sheet::kStoryButton,
    .look = &looks::kLastMinute, .face = &lastminute::kGeometry, .colour = hex(0xffd98a), .title = "Party Rush",
    .sceneColour = hex(0xffffff), .drawScene = drawPartyClock, .stamp = ART_SOURCE_STAMP}};

}  // namespace

}  // namespace art
