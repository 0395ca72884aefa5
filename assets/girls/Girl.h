// A girl drawn in design space (y up), layer by layer, so each layer can be cut out around the
// point where the game places it and the layers compose into one girl again.
//
// Sections: geometry (where her face is), looks and items (what she wears), the layer drawers.
#pragma once

#include "toolkit/Canvas.h"
#include "toolkit/Color.h"
#include "toolkit/Creams.h"

#include <cairo.h>
#include <optional>
#include <span>

namespace art {

// [SECTION] Geometry: where a story puts the girl's face, all in design points.
enum class NoseShape {
    Button,  // a round button with a small gleam
    Curve,   // a small upturned curve
    Dot,     // two tiny nostril dots under a soft shade
};

struct FaceGeometry {
    Pt leftEye, rightEye;  // eye centres, left and right as seen on screen
    double eyeRx = 27, eyeRy = 31;
    Pt headCentre;         // centre of the round cranium
    double headRx = 122, headRy = 124;
    Pt chin;               // lowest point of the face
    Pt nose;
    Pt mouth;
    double browLift = 58;  // brow centre height above the eye centre
    // How much higher than a soft brow her own brows arch over the middle of her eyes, where
    // they are part of her face and never change: eye shadow may rise that much more.
    double browArch = 0;
    // The lowest a full fringe comes over the middle of her forehead (design y). Far down: just
    // above her brows; a girl with marks of her own on her forehead keeps it above them.
    double fringeFloor = -1e9;
    Pt neckBase;           // where the neck meets the shoulders
    double neckHalfWidth = 36;
    double shoulderHalfWidth = 150;
    double bottom = -4;    // the torso leaves the picture here
    double waistDrop = 200;  // how far below the neck base a dress is belted
    // What makes her face her own besides its points.
    NoseShape noseShape = NoseShape::Curve;
    double cheekFullness = 0.5;  // 0 a narrow jaw, 1 round chubby cheeks
    double smileWidth = 1;       // the mouth's width against the default
    double cheekSpread = 1;      // her cheeks' distance from the middle of her face, in half the eyes' distance
    Rgba skin{};                 // her skin, for the hands an outfit lays over its skirt
    // Where the hair pictures of her story end on her left (design x): hair keeps a few points
    // inside it, curving in rather than being cut. Far to the left: no limit.
    double hairLeftLimit = -1e9;
    // Where her cranium keeps inside on her left above the ear (design x), for a story whose hair
    // pictures end inside her head there: the head tucks in under the hair, so no bare temple shows
    // beside any style. Far to the left: a round cranium.
    double skullLeftLimit = -1e9;
    double earOut = 10;             // how far her ears stand out past her head
    double skirtHalfWidth = 1e9;    // the widest a skirt's hem may be, each side of the neck base
    double hemLimit = -1e9;         // the lowest a hem may hang (design y): outfit pictures end below it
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
    Puffs,         // two clouds of curls on top (story buttons)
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

enum class SkirtStyle {
    ALine,   // a plain flared skirt with a scalloped hem
    Tutu,    // layers of net, scalloped
    Tiered,  // three tiers, each a little wider
    Ruffle,  // a flared skirt with a ruffled hem of the trim colour
};

// A full dress: the bodice (a top), a sash at the waist and a skirt down to `length` below it.
struct DressDef {
    TopDef bodice;
    Rgba skirt;
    SkirtStyle style = SkirtStyle::ALine;
    Pattern skirtPattern = Pattern::None;  // drawn in the bodice's trim colour
    Rgba sash;
    double length = 300;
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

enum class BrowShape {
    Soft,       // gently curved, the outer end lower: friendly
    Arched,     // a high arch
    Straight,   // nearly flat
    Round,      // a half-moon
    Angled,     // a sharp peak two thirds along
    Wavy,       // a playful wave
    Tapered,    // thick at the nose, thinning to a fine tail
    Bushy,      // thick all along
    Feathered,  // short hair strokes
    Dotted,     // a row of dots, for fun
};
struct BrowDef {
    Rgba colour;
    BrowShape shape = BrowShape::Soft;
    double thickness = 5;  // the stroke's width in design points (filled shapes scale with it)
};

// The eye border (eyeliner) round the eye; the eyes layer may lie over it, so it sits just outside
// the white of the eye.
enum class BorderStyle {
    Thin,     // a fine upper line
    Bold,     // a thick upper line
    Wing,     // bold, flicked up at the outer corner
    Lower,    // a fine line above and below the eye
    Dotted,   // dots along the upper lid
    Glitter,  // bold with white sparkles in it
};
struct BorderDef {
    Rgba colour;
    BorderStyle style = BorderStyle::Thin;
};

struct EyeShadowDef {
    Rgba colour;
    Rgba accent = {0, 0, 0, 0};  // a second colour at the outer corners; transparent for none
    bool glitter = true;         // white sparkles along the lid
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

// Things worn in the hair, on the crown.
enum class HeadpieceStyle {
    Bow,          // a big bow on the right of the crown
    Tiara,        // a little crown of points with a jewel
    Headband,     // a band over the crown with a small bow
    FlowerCrown,  // a ring of flowers over the crown
    Flower,       // one big flower over her right temple
    StarClips,    // two star clips above the fringe
};
struct HeadpieceDef {
    HeadpieceStyle style;
    Rgba colour;
    Rgba accent;  // jewel, flower hearts, the headband's bow
};

// An outfit with accessories that match it: worn together as one item.
struct SetDef {
    bool withOutfit = false;  // false: the accessories only (a jewellery set)
    DressDef outfit{};
    JewelDef necklace;
    EarringDef earrings;      // on both ears
    bool withHeadpiece = true;
    HeadpieceDef headpiece{};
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
    BrowShape brows = BrowShape::Soft;
    // Her brows' colour where it is not a darker shade of her hair: a near-black shade under
    // dark hair makes low brows look stern.
    std::optional<Rgba> browColour = std::nullopt;
};

// [SECTION] Layer drawers. Each draws only its part, in design space.
// The long hair behind the head and shoulders (nothing for styles without one).
void drawBackHair(cairo_t* cr, const FaceGeometry& g, const HairDef& hair);
bool hasBackHair(HairStyle style);
// Her head, neck, shoulders and chest, and her arms hanging beside her. Without `rightArm` the
// right arm is left out, for a picture that draws it raised over her top with drawArm.
void drawBody(cairo_t* cr, const FaceGeometry& g, Rgba skin, bool rightArm = true);
// An arm on `side` (-1 left, +1 right as seen on screen) with its hand: `raise` 0 hangs down
// beside her, 1 waves beside her face with the fingers spread.
void drawArm(cairo_t* cr, const FaceGeometry& g, Rgba skin, int side, double raise);
// A hand from the wrist, pointing `degrees` (0 = right, 90 = up), `length` from the wrist to the
// finger tips; `thumbSide` 1 puts the thumb on the left of the pointing direction, -1 on the right.
void drawHand(cairo_t* cr, Pt wrist, double degrees, double length, Rgba skin, bool open, int thumbSide);
// The sleeve of `top` on the arm on `side`, raised by `raise` (drawn by drawTop for hanging arms).
void drawSleeve(cairo_t* cr, const FaceGeometry& g, const TopDef& top, int side, double raise);
void drawTop(cairo_t* cr, const FaceGeometry& g, const TopDef& top);
void drawDress(cairo_t* cr, const FaceGeometry& g, const DressDef& dress);
// The hair over the head and beside the face; side locks fall behind the ears. `withBack` adds
// the long back part outside the girl's outline, as if behind her (for a layer that replaces
// both the hair and its back part, or whose back part's own picture ends too soon).
void drawFrontHair(cairo_t* cr, const FaceGeometry& g, const HairDef& hair, bool withBack);
void drawEyes(cairo_t* cr, const FaceGeometry& g, Rgba iris, const Expression& e = {});
void drawLashes(cairo_t* cr, const FaceGeometry& g, const LashDef& lashes, const Expression& e = {});
void drawBrows(cairo_t* cr, const FaceGeometry& g, const BrowDef& brows);
void drawEyeBorder(cairo_t* cr, const FaceGeometry& g, const BorderDef& border);
void drawLips(cairo_t* cr, const FaceGeometry& g, const LipDef& lips, double smile = 0.5);
void drawEyeShadow(cairo_t* cr, const FaceGeometry& g, const EyeShadowDef& shadow);
void drawBlush(cairo_t* cr, const FaceGeometry& g, const BlushDef& blush);
void drawNecklace(cairo_t* cr, const FaceGeometry& g, const JewelDef& jewel);
void drawEarring(cairo_t* cr, Pt lobe, const EarringDef& earring);
void drawHeadpiece(cairo_t* cr, const FaceGeometry& g, const HeadpieceDef& headpiece);
// The set's outfit (if it has one), necklace, earrings on both ears and headpiece, in that order.
void drawSet(cairo_t* cr, const FaceGeometry& g, const SetDef& set);

// [SECTION] Skin troubles the facial stages take away.
// The colour of grime on `skin`: brown mud on light skin, a paler dusty film on deep skin, so it
// shows on every girl.
Rgba grimeOn(Rgba skin);
// A grubby smudge: a soft, uneven patch of grime at `at`, `rx` by `ry` across.
struct Smudge {
    Pt at;
    double rx, ry;
};
void drawSmudges(cairo_t* cr, std::span<const Smudge> smudges, Rgba skin);
// One stray brow hair in a local frame (y down) centred on its point: a short hair of `colour`
// growing up out of the brow, with a pale rim so it shows on any skin, bent by `lean`.
void drawStrayBrowHair(cairo_t* cr, double lean, Rgba colour, double length = 16);

// The face outline (cranium, cheeks and chin): creams and masks are clipped to it.
void faceShape(cairo_t* cr, const FaceGeometry& g);
// The outline of the hair over the face (crown, fringe and side locks), as paths to fill: creams
// laid on the face are cut away under it, so they tuck under the fringe.
void frontHairOutline(cairo_t* cr, const FaceGeometry& g, HairStyle style);
// The point of an earlobe, where earrings hang: `side` -1 is the left ear, +1 the right one, as
// seen on screen.
Pt earlobe(const FaceGeometry& g, int side);
inline Pt rightEarlobe(const FaceGeometry& g) { return earlobe(g, 1); }

// What creams lie on for this girl: her face, with her eyes and mouth kept clear, tucked under
// the fringe of `hair`.
CreamBed creamBedOf(const FaceGeometry& g, HairStyle hair);
// The whole-face cream of this girl, wiped from her hairline down to her chin, with swirls and
// gloss marks placed on her face.
WholeCream wholeCreamOf(const FaceGeometry& g);

// The whole girl in one go (story buttons, home screen), layers in the game's order.
void drawGirl(cairo_t* cr, const FaceGeometry& g, const GirlLook& look, const Expression& e = {});

}  // namespace art
