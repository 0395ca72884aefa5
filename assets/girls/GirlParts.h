// Small helpers the girl's drawing files share: points on her head and her torso's outline.
// Not for the stories: they use Girl.h.
#pragma once

#include "Girl.h"
#include "toolkit/Shapes.h"

#include <cmath>
#include <functional>
#include <vector>

namespace art::parts {

inline constexpr double kPi = 3.14159265358979323846;

inline Pt onEllipse(Pt c, double rx, double ry, double degrees)
{
    const double a = degrees * kPi / 180;
    return {c.x + rx * std::cos(a), c.y + ry * std::sin(a)};
}

// `x` kept right of `limit` without a corner: it stays as it is from `limit + soft` on and eases in
// below that, so an outline pressed against a story's picture edge curves along it.
inline double softFloor(double x, double limit, double soft)
{
    if (x >= limit + soft) return x;
    return limit + soft * std::exp((x - limit - soft) / soft);
}

// The ear's centre on `side` (-1 left, +1 right as seen on screen).
inline Pt earCentre(const FaceGeometry& g, int side)
{
    return {g.headCentre.x + side * (g.headRx + g.earOut), g.headCentre.y - 42};
}

// Shoulders and chest down to where the picture ends.
Shape torsoShape(const FaceGeometry& g);
Shape neckShape(const FaceGeometry& g);
Shape earShape(const FaceGeometry& g, int side);
// Runs `draw` as if behind the girl: what it draws shows only outside her outline (body, neck,
// face, ears), for hair that hangs behind her but lives in a layer above her.
void drawBehindGirl(cairo_t* cr, const FaceGeometry& g, const std::function<void()>& draw);

// An arm's shoulder, elbow and wrist; `raise` 0 hangs down, 1 waves beside the face.
std::vector<Pt> armSpine(const FaceGeometry& g, int side, double raise);

// The middle of her cheek on `side`: blush and her natural rosiness sit here, mirrored about
// the middle of her face.
inline Pt cheekOf(const FaceGeometry& g, int side)
{
    const Pt eye = side < 0 ? g.leftEye : g.rightEye;
    const double middle = (g.leftEye.x + g.rightEye.x) / 2;
    const double spread = (g.rightEye.x - g.leftEye.x) / 2;
    return {middle + side * spread * g.cheekSpread, (eye.y + g.mouth.y) / 2 - (eye.y - g.mouth.y) * 0.02};
}

// The eye on `side` (-1 left, +1 right as seen on screen).
inline Pt eyeOn(const FaceGeometry& g, int side) { return side < 0 ? g.leftEye : g.rightEye; }

}  // namespace art::parts
