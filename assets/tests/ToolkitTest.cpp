// The asset toolkit as a story uses it: creams with their own region points, strokes and frame
// counts, wipes in the direction a story's tool moves, and every style of the girl's parts drawn
// where it belongs. Pictures are drawn in memory around a small fixture girl.
#include "drawings/RoundTheEyes.h"
#include "girls/Girl.h"
#include "toolkit/Creams.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace art;

// A girl whose face is somewhere else than MakeOver's, so nothing can lean on MakeOver's points.
constexpr FaceGeometry kFixture{
    .leftEye = {300, 462}, .rightEye = {410, 460}, .headCentre = {355, 470}, .headRx = 110, .headRy = 112,
    .chin = {356, 310}, .nose = {355, 410}, .mouth = {355, 360}, .browLift = 60, .neckBase = {355, 258}};

// A picture drawn in memory around a design point, read back pixel by pixel.
class Drawn {
public:
    // The design cut is set before `draw` runs, so the callback can draw in design points. It runs
    // to the end inside the constructor, which is why callers may capture locals by reference. The
    // flush finishes pending drawing before the pixels are read directly from memory.
    Drawn(Pt centre, Size size, const std::function<void(cairo_t*)>& draw) : centre_(centre), canvas_(size)
    {
        useDesignCut(canvas_.context(), centre, size);
        draw(canvas_.context());
        cairo_surface_flush(canvas_.surface());
    }
    // Alpha 0..255 at a design point, or 0 off the canvas. A test that expects 0 therefore needs a
    // point that lies on the canvas to prove anything.
    int alphaAt(Pt p)
    {
        // Design y runs up and pixel y runs down, hence the swapped subtraction. With centre (355,
        // 470) and a 300 x 340 canvas, the left eye at (300, 462) becomes pixel (95, 178).
        const int x = int(p.x - centre_.x + canvas_.size().width / 2.0), y = int(centre_.y - p.y + canvas_.size().height / 2.0);
        if (x < 0 || y < 0 || x >= canvas_.size().width || y >= canvas_.size().height) return 0;
        const unsigned char* row = cairo_image_surface_get_data(canvas_.surface()) + y * cairo_image_surface_get_stride(canvas_.surface());
        // The stride counts bytes, so the row is found on a byte pointer before it is read as
        // 32-bit pixels, whose top byte is alpha.
        return (reinterpret_cast<const std::uint32_t*>(row)[x] >> 24) & 0xff;
    }
    long visiblePixels()
    {
        long n = 0;
        // The shift binds tighter than the comparison: this adds 1 where alpha is over 64, about a
        // quarter, so faint soft edges are not counted.
        for (int y = 0; y < canvas_.size().height; ++y)
            for (int x = 0; x < canvas_.size().width; ++x) n += pixel(x, y) >> 24 > 64;
        return n;
    }
    // Whether anything shows on the outermost ring of pixels: a part cut off by its canvas.
    bool touchesEdge()
    {
        // Unlike visiblePixels, this counts an alpha of 1, so a part needs a fully clear ring
        // around it, soft edges included.
        const int w = canvas_.size().width, h = canvas_.size().height;
        for (int x = 0; x < w; ++x)
            if (pixel(x, 0) >> 24 || pixel(x, h - 1) >> 24) return true;
        for (int y = 0; y < h; ++y)
            if (pixel(0, y) >> 24 || pixel(w - 1, y) >> 24) return true;
        return false;
    }
    // Copies row by row without the padding a stride may add, so two pictures of the same size
    // compare equal exactly when their drawn pixels do.
    std::vector<std::uint32_t> pixels()
    {
        std::vector<std::uint32_t> out;
        for (int y = 0; y < canvas_.size().height; ++y)
            for (int x = 0; x < canvas_.size().width; ++x) out.push_back(pixel(x, y));
        return out;
    }

private:
    // Unchecked: x and y must lie on the canvas, as the loops above ensure. The value is a whole
    // premultiplied pixel with alpha in the top byte.
    std::uint32_t pixel(int x, int y)
    {
        const unsigned char* row = cairo_image_surface_get_data(canvas_.surface()) + y * cairo_image_surface_get_stride(canvas_.surface());
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    }
    Pt centre_;
    Canvas canvas_;
};

// Shared by the cream tests, which look at alpha and not at the colour itself.
const Rgba kCream = hex(0x8f9dff);

// [SECTION] creams

TEST(CreamRegions, EachRunSpreadsOverItsOwnFrameCountAndEndsCovered)
{
    const CreamBed bed = creamBedOf(kFixture, HairStyle::Bob);
    struct Case {
        CreamRegion region;
        int frames;
    };
    // Runs of 3 to 7 frames with strokes of 1 to 6 points, so a frame count or stroke length fixed
    // in the drawing code would show up here.
    const Case cases[] = {
        {{.point = {361, 520}, .rx = 90, .ry = 26, .stroke = {{300, 516}, {334, 537}, {351, 506}, {383, 522}, {407, 528}, {435, 505}}}, 7},
        {{.point = {356, 430}, .rx = 20, .ry = 50, .stroke = {{361, 491}, {359, 473}, {355, 443}, {353, 430}}}, 5},
        {{.point = {300, 395}, .rx = 40, .ry = 32, .stroke = {{260, 433}, {306, 422}, {281, 391}, {292, 355}}}, 6},
        {{.point = {410, 392}, .rx = 40, .ry = 32, .stroke = {{451, 398}, {410, 402}, {428, 376}, {404, 341}}}, 6},
        {{.point = {352, 328}, .rx = 40, .ry = 18, .stroke = {{375, 333}, {333, 317}, {304, 342}}}, 5},
        {{.point = {330, 400}, .rx = 30, .ry = 30, .stroke = {{330, 400}}}, 3},  // a single dab
    };
    for (const Case& c : cases) {
        // Half of this is 110 x 70, which leaves room around the largest radii in the table, 90
        // and 50.
        const Size size{220, 140};
        long previous = 0;
        for (int frame = 1; frame <= c.frames; ++frame) {
            // Each frame is drawn on a fresh canvas, so its pixel count comes from its own
            // progress and not from cream left by the frame before.
            Drawn picture(c.region.point, size, [&](cairo_t* cr) { drawCreamRegion(cr, bed, c.region, kCream, spreadProgress(frame, c.frames)); });
            const long shown = picture.visiblePixels();
            // Equal counts pass, so a step may add nothing visible, but cream must not shrink from
            // one frame to the next.
            EXPECT_GE(shown, previous) << "region at " << c.region.point.x << "," << c.region.point.y << " frame " << frame << " of " << c.frames;
            previous = shown;
            if (frame == c.frames) {
                EXPECT_GT(picture.alphaAt(c.region.point), 128) << "the last frame leaves the region's centre bare";
            }
        }
        // After the loop `previous` holds the last frame's count, so this rejects a run that
        // stayed empty throughout.
        EXPECT_GT(previous, 0);
        Drawn untreated(c.region.point, size, [&](cairo_t* cr) { drawCreamRegion(cr, bed, c.region, kCream, 0); });
        EXPECT_EQ(untreated.visiblePixels(), 0) << "progress 0 is the untreated, empty picture";
    }
}

TEST(CreamRegions, KeepEyesAndMouthClearAndTuckUnderTheFringe)
{
    const CreamBed bed = creamBedOf(kFixture, HairStyle::Bob);
    // Radii of 200 reach well past the head's 110 x 112, so bare spots in this picture come from
    // the limits the bed sets and not from the region's own edge.
    const CreamRegion everywhere{.point = kFixture.headCentre, .rx = 200, .ry = 200, .stroke = {kFixture.headCentre}};
    Drawn picture(kFixture.headCentre, {300, 340}, [&](cairo_t* cr) { drawCreamRegion(cr, bed, everywhere, kCream, 1); });
    EXPECT_EQ(picture.alphaAt(kFixture.leftEye), 0);
    EXPECT_EQ(picture.alphaAt(kFixture.rightEye), 0);
    EXPECT_EQ(picture.alphaAt({kFixture.mouth.x, kFixture.mouth.y - 2}), 0);
    // Four points below the top of the head, at y = 470 + 112 - 4 = 578, where the bob's fringe
    // lies.
    EXPECT_EQ(picture.alphaAt({kFixture.headCentre.x, kFixture.headCentre.y + kFixture.headRy - 4}), 0) << "cream on top of the fringe";
    // The counterpart to the zeros above: without it, a picture with no cream at all would pass
    // them.
    EXPECT_GT(picture.alphaAt({kFixture.leftEye.x - 10, kFixture.mouth.y + 20}), 128) << "no cream on the cheek";
}

TEST(WholeCream, WipesAwayInTheDirectionTheToolMoves)
{
    const CreamBed bed = creamBedOf(kFixture, HairStyle::Bob);
    WholeCream down = wholeCreamOf(kFixture);
    // A copy that differs in its two end points alone, so a different result can come from nothing
    // but the direction. It runs from x = 245 to x = 465 at the height of the head's centre.
    WholeCream sideways = down;
    sideways.from = {kFixture.headCentre.x - kFixture.headRx, kFixture.headCentre.y};
    sideways.to = {kFixture.headCentre.x + kFixture.headRx, kFixture.headCentre.y};
    // The first pair is far apart in y and the second in x, matching the two directions. The
    // cheeks share one height, so a downward wipe could not tell them apart.
    const Pt forehead{355, 530}, chin{356, 322}, leftCheek{270, 400}, rightCheek{440, 400};
    struct Case {
        const char* name;
        // A reference, so the creams must outlive the table; both are locals declared before it.
        const WholeCream& cream;
        Pt goesFirst, staysLonger;
    };
    const Case cases[] = {{"downwards", down, forehead, chin}, {"left to right", sideways, leftCheek, rightCheek}};
    for (const Case& c : cases) {
        const int frames = 10;
        // Checking both points on frame 1 proves that cream was there, so the clean start side
        // found half-way was really wiped.
        Drawn full(kFixture.headCentre, {300, 340}, [&](cairo_t* cr) { drawWholeCream(cr, bed, c.cream, kCream, wipeProgress(1, frames)); });
        EXPECT_GT(full.alphaAt(c.goesFirst), 128) << c.name << ": frame 1 is the full cream";
        EXPECT_GT(full.alphaAt(c.staysLonger), 128) << c.name;
        // With 10 frames this is frame 6, the first one past the middle of the run.
        Drawn half(kFixture.headCentre, {300, 340}, [&](cairo_t* cr) { drawWholeCream(cr, bed, c.cream, kCream, wipeProgress(frames / 2 + 1, frames)); });
        EXPECT_EQ(half.alphaAt(c.goesFirst), 0) << c.name << ": half-way the start side is clean";
        EXPECT_GT(half.alphaAt(c.staysLonger), 128) << c.name << ": half-way the far side still has cream";
        // The full cream is the starting count, so frame 2 is compared with frame 1. Equal counts
        // pass here too.
        long previous = full.visiblePixels();
        for (int frame = 2; frame <= frames; ++frame) {
            Drawn picture(kFixture.headCentre, {300, 340}, [&](cairo_t* cr) { drawWholeCream(cr, bed, c.cream, kCream, wipeProgress(frame, frames)); });
            EXPECT_LE(picture.visiblePixels(), previous) << c.name << " frame " << frame << " shows more cream than the one before";
            previous = picture.visiblePixels();
        }
    }
}

// [SECTION] the girl's parts

// Every style of a part draws a picture of its own, and the part fits the canvas it is cut from.
template <typename Def>
void expectDistinctAndInside(const char* part, const std::vector<Def>& defs, Pt point, Size size,
    const std::function<void(cairo_t*, const Def&)>& draw)
{
    // The pictures of earlier styles. Each new one is compared with them before it is added, so
    // ten brow styles make 45 comparisons and none with itself.
    std::vector<std::vector<std::uint32_t>> seen;
    for (size_t i = 0; i < defs.size(); ++i) {
        // One centre and size serve a whole list of styles, which keeps the pixel lists equally
        // long and comparable position by position.
        Drawn picture(point, size, [&](cairo_t* cr) { draw(cr, defs[i]); });
        EXPECT_GT(picture.visiblePixels(), 40) << part << " style " << i << " draws nothing";
        EXPECT_FALSE(picture.touchesEdge()) << part << " style " << i << " is cut off by its canvas";
        const std::vector<std::uint32_t> pixels = picture.pixels();
        for (size_t j = 0; j < seen.size(); ++j) EXPECT_NE(seen[j], pixels) << part << " styles " << j << " and " << i << " look the same";
        seen.push_back(pixels);
    }
}

TEST(GirlParts, EveryStyleDrawsItsOwnPictureInsideItsLayer)
{
    const Rgba c = hex(0x6a3a22);
    // The type is spelled out here and in the calls below because it cannot be deduced from a
    // braced list or from a lambda passed as a std::function.
    expectDistinctAndInside<BrowDef>("brows",
        {{c, BrowShape::Soft}, {c, BrowShape::Arched}, {c, BrowShape::Straight}, {c, BrowShape::Round}, {c, BrowShape::Angled},
            {c, BrowShape::Wavy}, {c, BrowShape::Tapered}, {c, BrowShape::Bushy}, {c, BrowShape::Feathered}, {c, BrowShape::Dotted}},
        {355, 520}, {220, 70}, [](cairo_t* cr, const BrowDef& d) { drawBrows(cr, kFixture, d); });
    expectDistinctAndInside<BorderDef>("eye border",
        {{c, BorderStyle::Thin}, {c, BorderStyle::Bold}, {c, BorderStyle::Wing}, {c, BorderStyle::Lower}, {c, BorderStyle::Dotted},
            {c, BorderStyle::Glitter}},
        {355, 462}, {220, 100}, [](cairo_t* cr, const BorderDef& d) { drawEyeBorder(cr, kFixture, d); });
    // The second and third differ from the first in one setting each, the accent and the glitter,
    // so each setting must change the picture by itself.
    expectDistinctAndInside<EyeShadowDef>("eye shadow",
        {{.colour = hex(0xc59bff)}, {.colour = hex(0xc59bff), .accent = hex(0xff6f9a)}, {.colour = hex(0xc59bff), .glitter = false}},
        {355, 470}, {220, 100}, [](cairo_t* cr, const EyeShadowDef& d) { drawEyeShadow(cr, kFixture, d); });
    const Rgba pink = hex(0xff9cc2), gold = hex(0xffd34f);
    expectDistinctAndInside<HeadpieceDef>("headpiece",
        {{HeadpieceStyle::Bow, pink, gold}, {HeadpieceStyle::Tiara, gold, pink}, {HeadpieceStyle::Headband, pink, gold},
            {HeadpieceStyle::FlowerCrown, pink, gold}, {HeadpieceStyle::Flower, pink, gold}, {HeadpieceStyle::StarClips, gold, pink}},
        {355, 600}, {340, 200}, [](cairo_t* cr, const HeadpieceDef& d) { drawHeadpiece(cr, kFixture, d); });
    // Shared by the four dresses, so what tells them apart has to come from the skirt.
    const TopDef bodice{.colour = pink, .trim = hex(0xffffff), .pattern = Pattern::Dots};
    expectDistinctAndInside<DressDef>("dress",
        {{.bodice = bodice, .skirt = pink, .style = SkirtStyle::ALine, .sash = gold}, {.bodice = bodice, .skirt = pink, .style = SkirtStyle::Tutu, .sash = gold},
            {.bodice = bodice, .skirt = pink, .style = SkirtStyle::Tiered, .sash = gold},
            {.bodice = bodice, .skirt = pink, .style = SkirtStyle::Ruffle, .skirtPattern = Pattern::Stars, .sash = gold}},
        {355, 0}, {600, 580}, [](cairo_t* cr, const DressDef& d) { drawDress(cr, kFixture, d); });
}

// A shadow or a border drawn round her eyes carries eyes for its thumbnail; once the eyes she
// wears (here of another colour) lie over it, she looks exactly as with the plain item.
TEST(GirlParts, AnItemDrawnRoundTheEyesLooksTheSameOnceHerEyesAreWornOverIt)
{
    // Two different colours, so any trace of the eyes underneath that still showed past the worn
    // ones would break the exact comparison below.
    const Rgba worn = hex(0x6fb6ff), underneath = hex(0x8a4a22);
    const std::vector<std::pair<const char*, std::function<void(cairo_t*)>>> items{
        {"eye shadow", [](cairo_t* cr) { drawEyeShadow(cr, kFixture, {.colour = hex(0xc59bff), .accent = hex(0xff6f9a)}); }},
        {"eye border", [](cairo_t* cr) { drawEyeBorder(cr, kFixture, {hex(0x2a1810), BorderStyle::Wing}); }},
    };
    for (const auto& [name, item] : items) {
        // The reference picture: the item goes down first and the worn eyes over it, the same
        // order as in the second picture.
        Drawn plain({355, 470}, {220, 100}, [&](cairo_t* cr) { item(cr), drawEyes(cr, kFixture, worn); });
        Drawn roundTheEyes({355, 470}, {220, 100}, [&](cairo_t* cr) {
            drawRoundTheEyes(cr, kFixture, underneath, [&] { item(cr); });
            drawEyes(cr, kFixture, worn);
        });
        EXPECT_EQ(plain.pixels(), roundTheEyes.pixels()) << name;
        Drawn alone({355, 470}, {220, 100}, item);
        Drawn thumbnail({355, 470}, {220, 100}, [&](cairo_t* cr) { drawRoundTheEyes(cr, kFixture, underneath, [&] { item(cr); }); });
        // An item that covers 1000 pixels by itself must show more than 2000 here, a margin that
        // small differences along its edges would not reach.
        EXPECT_GT(thumbnail.visiblePixels(), 2 * alone.visiblePixels()) << name << " shows no eyes in its thumbnail";
    }
}

TEST(GirlParts, ASetWearsItsEarringsOnBothEarsAndItsOutfitOnlyWhenItHasOne)
{
    const SetDef jewellery{.necklace = {JewelStyle::Heart, hex(0xff4f7b)}, .earrings = {EarringStyle::Star, hex(0xffd34f)},
        .headpiece = {HeadpieceStyle::Tiara, hex(0xffd34f), hex(0xff4f7b)}};
    // Copied from the jewellery and changed in its outfit alone, so a difference at the waist must
    // come from the outfit.
    SetDef outfit = jewellery;
    outfit.withOutfit = true;
    outfit.outfit = {.bodice = {.colour = hex(0x7fdcc0), .trim = hex(0xffffff)}, .skirt = hex(0x7fdcc0), .sash = hex(0xffffff)};
    // At (295, 138): left of the middle and well below the neck, inside the 500 x 600 canvas, so
    // the 0 expected without an outfit is a real reading.
    const Pt waistFront{kFixture.neckBase.x - 60, kFixture.neckBase.y - 120};
    Drawn accessories({355, 300}, {500, 600}, [&](cairo_t* cr) { drawSet(cr, kFixture, jewellery); });
    Drawn dressed({355, 300}, {500, 600}, [&](cairo_t* cr) { drawSet(cr, kFixture, outfit); });
    for (int side : {-1, 1}) {
        const Pt lobe = earlobe(kFixture, side);
        // Read 28 points below the lobe, where the earring hangs.
        EXPECT_GT(accessories.alphaAt({lobe.x, lobe.y - 28}), 128) << "no earring on side " << side;
    }
    EXPECT_EQ(accessories.alphaAt(waistFront), 0);
    EXPECT_GT(dressed.alphaAt(waistFront), 128);
}

TEST(Hair, EveryStyleCrownsTheHeadAndLeavesEyesAndEarsInSight)
{
    const Pt c = kFixture.headCentre;
    struct Case {
        HairStyle style;
        // True skips the ear check for that style; it does not require the ears to be hidden.
        bool coversEars;
    };
    const Case cases[] = {{HairStyle::LongSwept, false}, {HairStyle::SidePonytail, false}, {HairStyle::TopBun, false}, {HairStyle::Wavy, false},
        {HairStyle::SideBraid, false}, {HairStyle::Pixie, false}, {HairStyle::CurlyPuff, false}, {HairStyle::Bob, true}, {HairStyle::Pigtails, false},
        {HairStyle::Puffs, false}};
    for (const Case& k : cases) {
        const HairDef hair{.style = k.style, .colour = hex(0x6a3a22), .accessory = hex(0xff6f9a)};
        Drawn picture(c, {520, 520}, [&](cairo_t* cr) { drawFrontHair(cr, kFixture, hair, false); });
        const int style = static_cast<int>(k.style);
        // The point is 12 above the top of the head, at y = 594, so hair has to rise over the
        // skull and not just lie on it.
        EXPECT_GT(picture.alphaAt({c.x, c.y + kFixture.headRy + 12}), 128) << "style " << style << ": no hair over the top of the head";
        EXPECT_EQ(picture.alphaAt(kFixture.leftEye), 0) << "style " << style << " covers the left eye";
        EXPECT_EQ(picture.alphaAt(kFixture.rightEye), 0) << "style " << style << " covers the right eye";
        if (!k.coversEars)
            for (int side : {-1, 1}) {
                const Pt lobe = earlobe(kFixture, side);
                // Multiplying by `side` mirrors the offset, so the two ears are read at matching
                // places, 22 points above the lobe.
                EXPECT_EQ(picture.alphaAt({lobe.x - side * 7, lobe.y + 22}), 0) << "style " << style << " hides the ear on side " << side;
            }
    }
}

TEST(Arms, HangBesideHerOrComeUpToWaveBesideHerFace)
{
    const Rgba skin = hex(0xeab58b);
    // The hanging hand rests by her hip, ending well above where the picture does.
    const Pt hip{kFixture.neckBase.x + kFixture.shoulderHalfWidth + 4, kFixture.neckBase.y - 195};
    // Level with the middle of the head and 42 points out past the shoulder, on the same side as
    // the hip point.
    const Pt besideFace{kFixture.neckBase.x + kFixture.shoulderHalfWidth + 42, kFixture.headCentre.y};
    // Both pictures draw the same single arm on the same canvas; the last argument, 0 or 1, is the
    // one thing that changes between them.
    Drawn hanging({355, 200}, {600, 700}, [&](cairo_t* cr) { drawArm(cr, kFixture, skin, 1, 0); });
    Drawn waving({355, 200}, {600, 700}, [&](cairo_t* cr) { drawArm(cr, kFixture, skin, 1, 1); });
    // Both points are read in both poses, so the arm has to leave one place as well as reach the
    // other. An arm drawn in both places would fail.
    EXPECT_GT(hanging.alphaAt(hip), 128);
    EXPECT_EQ(hanging.alphaAt(besideFace), 0);
    EXPECT_GT(waving.alphaAt(besideFace), 128) << "the waving hand is not beside her face";
    EXPECT_EQ(waving.alphaAt(hip), 0);
}

}  // namespace
