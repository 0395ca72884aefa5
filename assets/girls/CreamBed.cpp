// Where creams lie on a girl: her face with the eyes and mouth kept clear, under her fringe.
#include "Girl.h"
#include "Catalog.h"
#include "toolkit/Stamps.h"

namespace art {

CreamBed creamBedOf(const FaceGeometry& g, HairStyle hair)
{
    return {.face = [g](cairo_t* cr) { faceShape(cr, g); },
        .holes = {ellipse(g.leftEye, g.eyeRx + 7, g.eyeRy + 7), ellipse(g.rightEye, g.eyeRx + 7, g.eyeRy + 7),
            ellipse({g.mouth.x, g.mouth.y - 2}, 34, 14)},
        .cover = [g, hair](cairo_t* cr) { frontHairOutline(cr, g, hair); }};
}

WholeCream wholeCreamOf(const FaceGeometry& g)
{
    const Pt l = g.leftEye, r = g.rightEye, m = g.mouth;
    return {.from = {g.nose.x, g.headCentre.y + g.headRy + 8},
        .to = {g.nose.x, g.chin.y - 4},
        .reach = 260,
        // Forehead, cheeks, chin and the bridge of the nose.
        .swirls = {{l.x + 2, l.y + 71}, {r.x, r.y + 79}, {l.x - 8, l.y - 79}, {r.x + 20, r.y - 66}, {m.x + 1, m.y - 37}, {g.nose.x + 1, g.nose.y + 37}},
        .glosses = {{l.x - 18, l.y + 61}, {g.nose.x - 11, l.y + 91}, {l.x - 28, l.y - 57}, {r.x, r.y - 46}, {m.x - 21, m.y - 25}}};
}

}  // namespace art

const char* const art::stamps::kCreamBed = ART_SOURCE_STAMP;
