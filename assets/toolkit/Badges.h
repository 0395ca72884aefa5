// Round badge buttons with an icon, readable at half size. Icons are white with the warm outline,
// drawn in local space (y down) inside a badge of radius r.
#pragma once

#include "Canvas.h"
#include "Color.h"

#include <cairo.h>

namespace art {

enum class Icon {
    Play,
    Settings,
    SoundOn,
    SoundOff,
    Share,
    Home,
    Menu,
    Next,
    Dress,
    Earring,
    Eye,
    EyeBorder,
    Eyelash,
    EyeShadow,
    Blush,
    Hair,
    Lipstick,
    Necklace,
};

struct BadgeDef {
    Pt centre;
    double radius = 40;
    Rgba colour = palette::kBadge;
    Rgba rim = palette::kBadgeRim;
    Icon icon = Icon::Play;
};

void drawBadge(cairo_t* cr, const BadgeDef& badge);
void drawIcon(cairo_t* cr, Icon icon, Pt centre, double r);

}  // namespace art
