// The MakeOver facial stage plays as intended with these pictures: tray items apart, tips that
// treat one region at a time, creams that spread and wipe, tools whose tips are where the game
// puts their hit boxes.
#include "TestSupport.h"
#include "drawings/MakeOverLayout.h"

#include <string>

namespace {

using namespace assettest;
using namespace art::makeover;

namespace sheet = art::makeover::facialSheet;

const char* const kCreamWords[] = {"red", "green", "purple"};

// Frame `frame` (1-based) of region `region` of a cream, as the stage names it.
std::string regionFile(int cream, int region, int frame) { return regionFrames(cream, region).pattern().image(frame - 1); }
int regionFrameCount(int cream, int region) { return regionFrames(cream, region).count(); }

TEST(Tray, ItemsSizedToTheirTableAndApartFromEachOther)
{
    for (size_t i = 0; i < kTray.size(); ++i) {
        const art::Size onDisk = sizeOf(kTray[i].file);
        EXPECT_EQ(onDisk.width, kTray[i].size.width) << kTray[i].file;
        EXPECT_EQ(onDisk.height, kTray[i].size.height) << kTray[i].file;
        const Box a = boxOf(kTray[i].point, onDisk, 1, 1, kTray[i].rotation);
        EXPECT_GE(a.bottom, -20) << kTray[i].file << " hangs off the screen " << a;
        for (size_t j = i + 1; j < kTray.size(); ++j) {
            const Box b = boxOf(kTray[j].point, sizeOf(kTray[j].file), 1, 1, kTray[j].rotation);
            EXPECT_FALSE(a.intersects(b)) << kTray[i].file << " " << a << " overlaps " << kTray[j].file << " " << b;
        }
    }
}

TEST(Regions, ATipOnOneRegionsCentreMissesEveryOtherRegion)
{
    const art::Size tip = sizeOf(sheet::kSpotImage);
    for (int cream = 0; cream < kCreamCount; ++cream)
        for (int a = 0; a < 5; ++a) {
            const Box tipBox = boxOf(kRegionPoints[cream][a], tip);
            for (int b = 0; b < 5; ++b) {
                if (a == b) continue;
                const Box region = boxOf(kRegionPoints[cream][b], sizeOf(regionFile(cream, b, regionFrameCount(cream, b))));
                EXPECT_FALSE(tipBox.intersects(region)) << kCreamWords[cream] << " tip at region " << a + 1 << " also meets region " << b + 1;
            }
        }
}

TEST(Regions, CreamSpreadsFrameByFrameAndCoversTheRegionsCentre)
{
    for (int cream = 0; cream < kCreamCount; ++cream)
        for (int region = 0; region < 5; ++region) {
            double previous = 0;
            const int last = regionFrameCount(cream, region);
            for (int frame = 1; frame <= last; ++frame) {
                const double coverage = Image(regionFile(cream, region, frame)).coverage();
                EXPECT_GE(coverage + 1e-9, previous) << regionFile(cream, region, frame) << " shows less cream than the frame before";
                previous = coverage;
            }
            const Image done(regionFile(cream, region, last));
            EXPECT_GT(done.alphaAtDesign(kRegionPoints[cream][region], kRegionPoints[cream][region]), 128)
                << regionFile(cream, region, last) << " leaves the region's centre bare";
            EXPECT_GT(done.coverage(), 0.3) << regionFile(cream, region, last) << " hardly covers its region";
        }
}

TEST(WholeCream, CoversEveryRegionThenWipesAwayTopToBottom)
{
    for (int cream : {kRed, kGreen, kBlue}) {
        const game::facial::FrameRun& run = wipeFrames(cream);
        auto file = [&](int frame) { return run.pattern().image(frame - 1); };
        const art::Pt layer = kWholeCreamPoints[cream];
        const Image full(file(1));
        for (art::Pt region : kRegionPoints[cream])
            EXPECT_GT(full.alphaAtDesign(layer, region), 128) << file(1) << " leaves a region bare at " << region.x << "," << region.y;
        double previous = full.coverage();
        for (int frame = 2; frame <= run.count(); ++frame) {
            const double coverage = Image(file(frame)).coverage();
            EXPECT_LT(coverage, previous) << file(frame) << " is not wiped further than the frame before";
            previous = coverage;
        }
        EXPECT_LT(previous, full.coverage() * 0.15) << file(run.count()) << " should be almost clean";
        // The towel starts at the forehead: by frame 4 the forehead is clean and the chin is not.
        const Image half(file(4));
        EXPECT_EQ(half.alphaAtDesign(layer, kRegionPoints[cream][0]), 0) << file(4) << " forehead";
        EXPECT_GT(half.alphaAtDesign(layer, kRegionPoints[cream][4]), 128) << file(4) << " chin";
    }
}

TEST(Targets, SpotsAndTipsAreTipSizedAndSpotsSitApart)
{
    for (const char* tip : {sheet::kSpotImage, facialFile(sheet::kTweezersTip)}) {
        EXPECT_GE(sizeOf(tip).width, 20) << tip;
        EXPECT_LE(sizeOf(tip).width, 30) << tip;
        EXPECT_GE(sizeOf(tip).height, 20) << tip;
        EXPECT_LE(sizeOf(tip).height, 30) << tip;
    }
    const art::Size spot = sizeOf(sheet::kSpotImage);
    for (size_t i = 0; i < kSpotPoints.size(); ++i)
        for (size_t j = i + 1; j < kSpotPoints.size(); ++j)
            EXPECT_FALSE(boxOf(kSpotPoints[i], spot).intersects(boxOf(kSpotPoints[j], spot))) << "spots " << i + 1 << " and " << j + 1;
    for (const StrayHair& h : kStrayHairs) {
        const std::string file = h.file;
        EXPECT_LE(sizeOf(file).width, 24) << file;
        EXPECT_GT(Image(file).alpha(sizeOf(file).width / 2, sizeOf(file).height / 2), 128) << file << " shows no hair on its point";
    }
}

// Where each tool's working end must be in its unrotated picture (pixels from the centre, y down).
TEST(Tools, WorkingEndsSitWhereTheGamePutsTheirHitBoxes)
{
    struct Case { const char* file; int dx, dy; const char* why; };
    const Case cases[] = {
        {sheet::kBrushImage, -6, 0, "the brush's bristle tip is at the centre, under the finger"},
        {sheet::kDotCutterImage, 0, 58, "the cutter's ring points down: at -135 degrees it lands at (+43, +40)"},
        {facialFile(sheet::kTweezers), 0, -54, "the open tweezers' tips point up: at 45 degrees they land at (+43, +40)"},
        {sheet::kTweezersShut, 0, -54, "the shut tweezers' tips point up, as the open ones"},
    };
    for (const Case& c : cases) {
        const Image tool(c.file);
        // Within half a tip's width of the point: the tip's hit box then holds the working end.
        EXPECT_TRUE(tool.visibleNear(tool.width() / 2 + c.dx, tool.height() / 2 + c.dy, 12)) << c.file << ": " << c.why;
    }
    // The brush handle lies to the left only, so at rotation 90 it points up, away from the face.
    const Image brush(sheet::kBrushImage);
    for (int x = brush.width() / 2 + 4; x < brush.width(); ++x) EXPECT_EQ(brush.alpha(x, brush.height() / 2), 0) << "brush pixel at x " << x;
    // The arrow points right: its tip is at the right end, its tail at the left.
    const Image arrow(facialFile(sheet::kArrow));
    EXPECT_GT(arrow.alpha(arrow.width() - 8, arrow.height() / 2), 128);
    EXPECT_EQ(arrow.alpha(arrow.width() - 8, 3), 0);
}

TEST(Overlays, EachSkinProblemSitsOnTheFace)
{
    struct Case { const char* file; art::Pt point; art::Pt onFace; };
    const Case cases[] = {
        {facialFile(sheet::kRedOverlay), kDirtOverlayPoint, {640, 382}},    // dirt on the left cheek
        {facialFile(sheet::kGreenOverlay), kShineOverlayPoint, {716, 424}},   // shine down the nose
        {facialFile(sheet::kBlueOverlay), kShadowOverlayPoint, {648, 433}},  // shadow under the left eye
    };
    for (const Case& c : cases) EXPECT_GT(Image(c.file).alphaAtDesign(c.point, c.onFace), 40) << c.file;
}

}  // namespace
