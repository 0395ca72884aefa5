// A girl drawn in design space (y up), layer by layer, so each layer can be cut out around the
// point where the game places it and the layers compose into one girl again.
//
// Sections: geometry (where her face is), looks and items (what she wears), the layer drawers.
#pragma once

#include "toolkit/Canvas.h"
#include "toolkit/Color.h"

#include <cairo.h>

namespace art {

// [SECTION] Geometry: where a story puts the girl's face, all in design points.
struct FaceGeometry {
    Pt leftEye, rightEye;  // eye centres, left and right as seen on screen
    double eyeRx = 27, eyeRy = 31;
    Pt headCentre;         // centre of the round cranium
    double headRx = 122, headRy = 124;
    Pt chin;               // lowest point of the face
    Pt nose;
    Pt mouth;
    double browLift = 58;  // brow centre height above the eye centre
    Pt neckBase;           // where the neck meets the shoulders
    double neckHalfWidth = 36;
    double shoulderHalfWidth = 150;
    double bottom = -4;    // the torso leaves the picture here
};

// [SECTION] Looks and items.
enum class HairStyle {
    LongSwept,     // long hair swept to the right, with a back part behind the shoulders
    SidePonytail,  // pulled back, a ponytail over the right shoulder
    TopBun,        // a bun on the right of the crown
    Wavy,          // long waves over the right shoulder
    SideBraid,     // a braid over the right shoulder
    Pixie,         // short and swept
    CurlyPuff,     // a cloud of curls at the right
    Bob,           // a chin-length bob (story buttons)
    Pigtails,      // two bunches (story buttons)
};

enum class Pattern { None, Dots, Stripes, Hearts, Stars, Flowers };
enum class Neckline { Round, Vee, Square, Collar };

struct TopDef {
    Rgba colour;
    Rgba trim;
    Pattern pattern = Pattern::None;
    Neckline neckline = Neckline::Round;
    bool puffSleeves = true;
};

struct HairDef {
    HairStyle style;
    Rgba colour;
    Rgba accessory;  // bow, clip or band colour
};

struct LashDef {
    Rgba colour;
    int flicks = 3;        // lashes at the outer corner
    double length = 10;
    bool lower = false;    // small lashes under the eye too
};

struct LipDef {
    Rgba colour;
    bool open = false;     // a happy open smile with teeth
    bool heart = false;    // heart-shaped gloss
};

enum class BlushShape { Round, Heart, Star, Freckles, Swirl, Stripes };
struct BlushDef {
    Rgba colour;
    BlushShape shape = BlushShape::Round;
};

enum class JewelStyle { Pearls, Heart, Star, Beads, Flower, Locket };
struct JewelDef {
    JewelStyle style;
    Rgba colour;
};

enum class EarringStyle { Heart, Star, Hoop, Pearl, Flower, Cherry };
struct EarringDef {
    EarringStyle style;
    Rgba colour;
};

// Face expression for the home screen's little animation.
struct Expression {
    double leftEyeOpen = 1, rightEyeOpen = 1;  // 1 open, 0 closed (a wink)
    double smile = 0.5;                        // 0 gentle, 1 big
};

struct GirlLook {
    Rgba skin;
    HairDef hair;
    Rgba iris;
    TopDef top;
    LipDef lips;
    LashDef lashes;
};

// [SECTION] Layer drawers. Each draws only its part, in design space.
void drawBackHair(cairo_t* cr, const FaceGeometry& g, const HairDef& hair);
void drawBody(cairo_t* cr, const FaceGeometry& g, Rgba skin);
void drawTop(cairo_t* cr, const FaceGeometry& g, const TopDef& top);
// The hair over the face; `withBack` adds the long back part outside the body's outline
// (for hair items that replace both the hair and its back part).
void drawFrontHair(cairo_t* cr, const FaceGeometry& g, const HairDef& hair, bool withBack);
void drawEyes(cairo_t* cr, const FaceGeometry& g, Rgba iris, const Expression& e = {});
void drawLashes(cairo_t* cr, const FaceGeometry& g, const LashDef& lashes, const Expression& e = {});
void drawBrows(cairo_t* cr, const FaceGeometry& g, Rgba colour);
void drawLips(cairo_t* cr, const FaceGeometry& g, const LipDef& lips, double smile = 0.5);
void drawEyeShadow(cairo_t* cr, const FaceGeometry& g, Rgba colour);
void drawBlush(cairo_t* cr, const FaceGeometry& g, const BlushDef& blush);
void drawNecklace(cairo_t* cr, const FaceGeometry& g, const JewelDef& jewel);
void drawEarring(cairo_t* cr, Pt lobe, const EarringDef& earring);

// The face outline (cranium, cheeks and chin): creams and masks are clipped to it.
void faceShape(cairo_t* cr, const FaceGeometry& g);
// The outline of the hair over the face (crown, fringe and side locks), as paths to fill: creams
// laid on the face are cut away under it, so they tuck under the fringe.
void frontHairOutline(cairo_t* cr, const FaceGeometry& g, HairStyle style);
// The point of the right earlobe, where earrings hang.
Pt rightEarlobe(const FaceGeometry& g);

// The whole girl in one go (story buttons, home screen), layers in the game's order.
void drawGirl(cairo_t* cr, const FaceGeometry& g, const GirlLook& look, const Expression& e = {});

}  // namespace art
