// Every facial stage, read from its sheet: each tool's tip rides on the working end its picture
// draws, each cream region's last frame shows the cream it has been given, and a whole-cream
// layer covers the dots and stray hairs on the face under it.
#include "TestSupport.h"

#include "game/facial/BabySitterFacial_1Sheet.h"
#include "game/facial/FunMakeup_2Sheet.h"
#include "game/facial/LastMinute_1Sheet.h"
#include "game/facial/MakeOver_1Sheet.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace assettest;
using game::facial::CreamRow;
using game::facial::RemovalRow;
using game::facial::SpriteRow;
using game::facial::ToolRow;

constexpr double kPi = 3.14159265358979323846;

struct Stage {
    const char* name;
    std::span<const SpriteRow> sprites;
    std::vector<ToolRow> tools;
    std::span<const CreamRow> creams;
    std::vector<RemovalRow> targets;
};

const std::vector<Stage>& stages()
{
    namespace mo = game::MakeOver_1Sheet;
    namespace lm = game::LastMinute_1Sheet;
    namespace bs = game::BabySitterFacial_1Sheet;
    namespace fm = game::FunMakeup_2Sheet;
    static const std::vector<Stage> all{
        {"MakeOver", mo::kSprites, {mo::kBrushTool, mo::kTowelTool, mo::kDotCutterTool, mo::kTweezersTool}, mo::kCreams,
            {mo::kSpots, mo::kBrowHairs}},
        {"LastMinute", lm::kSprites,
            {lm::kPurpleBrushTool, lm::kSprayTool, lm::kRedBrushTool, lm::kDotRemoverTool, lm::kCutterTool, lm::kWhiteBrushTool,
                lm::kYellowBrushTool},
            lm::kCreams, {lm::kGoldenDots, lm::kBrowHairs, lm::kRedDots}},
        {"BabySitter", bs::kSprites, {bs::kBrushTool, bs::kSprayTool, bs::kDotRemoverTool, bs::kBrowRemoverTool}, bs::kCreams,
            {bs::kDotTargets, bs::kBrowTargets}},
        {"FunMakeup", fm::kSprites, {fm::kBrushTool, fm::kTowelTool, fm::kDotCutterTool, fm::kEyebrowCutterTool}, fm::kCreams,
            {fm::kSpotRemovals, fm::kBrowRemovals}},
    };
    return all;
}

art::Pt pt(engine::Vec2 v) { return {v.x, v.y}; }

// Every picture a tool shows while it is out: its own, and the frames it loops through.
std::vector<std::string> picturesOf(const Stage& stage, const ToolRow& tool)
{
    std::vector<std::string> out{stage.sprites[tool.sprite].file};
    for (const game::facial::FrameRun& run : tool.loop)
        for (int i = 0; i < run.count(); ++i) out.push_back(run.pattern().image(i));
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// The tip offset (design points, y up) as a vector in the tool's unturned picture (y down): the
// game turns the picture clockwise by the sprite's rotation, so turn the offset back.
art::Pt offsetInPicture(engine::Vec2 offset, float rotationDegrees)
{
    const double a = rotationDegrees * kPi / 180, x = offset.x, y = -offset.y;
    return {x * std::cos(a) + y * std::sin(a), -x * std::sin(a) + y * std::cos(a)};
}

// How far the drawing reaches from the centre along `direction` (a unit vector), counting only
// pixels within `halfWidth` of that line.
double reachAlong(const Image& image, art::Pt direction, double halfWidth)
{
    double reach = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.alpha(x, y) <= 128) continue;
            const double dx = x + 0.5 - image.width() / 2.0, dy = y + 0.5 - image.height() / 2.0;
            const double along = dx * direction.x + dy * direction.y;
            const double across = std::abs(-dx * direction.y + dy * direction.x);
            if (across <= halfWidth) reach = std::max(reach, along);
        }
    return reach;
}

// The tip (finger plus offset) lies on the tool as drawn, and at its far end: the ring of a dot
// cutter, the points of tweezers, the head of a brush. A tool without an offset treats what lies
// under the finger, so its picture is drawn at its centre.
TEST(FacialTools, EveryTipRidesOnItsToolsWorkingEnd)
{
    constexpr int kOnTheTool = 6;        // points from the tip to the nearest drawn pixel
    constexpr double kPastTheTip = 16;   // how far the tool may reach beyond its tip
    for (const Stage& stage : stages())
        for (const ToolRow& tool : stage.tools) {
            const SpriteRow& sprite = stage.sprites[tool.sprite];
            const art::Pt tip = offsetInPicture(tool.tipOffset, sprite.rotation);
            const double distance = std::hypot(tip.x, tip.y);
            for (const std::string& file : picturesOf(stage, tool)) {
                const Image picture(file);
                ASSERT_TRUE(picture.ok()) << file;
                const int x = static_cast<int>(std::lround(picture.width() / 2.0 + tip.x));
                const int y = static_cast<int>(std::lround(picture.height() / 2.0 + tip.y));
                const std::string where = std::string(stage.name) + " " + file + ": tip at (" + std::to_string(x) + ", " +
                                          std::to_string(y) + ") of " + std::to_string(picture.width()) + " x " +
                                          std::to_string(picture.height());
                const art::Pt direction{tip.x / std::max(distance, 1.0), tip.y / std::max(distance, 1.0)};
                EXPECT_TRUE(picture.visibleNear(x, y, kOnTheTool)) << where << " finds nothing drawn";
                if (distance < 1) continue;
                const double reach = reachAlong(picture, direction, 12);
                EXPECT_LE(reach - distance, kPastTheTip) << where << ": the tool goes on " << reach - distance << " points past its tip";
            }
        }
}

// A region's last frame stays on the face until the cream is done (and, where the region has a
// final image of its own, until a later touch swaps it in): it shows the region covered.
TEST(FacialCreams, EveryRegionsLastFrameShowsTheCreamItWasGiven)
{
    constexpr double kCovered = 0.8;  // of the final image's drawn area
    for (const Stage& stage : stages())
        for (const CreamRow& cream : stage.creams)
            for (int k = 0; k < game::facial::kRegions; ++k) {
                const game::facial::FrameRun& run = cream.frames[k];
                if (run.count() <= 0) continue;  // a region that shows its final image at once
                const std::string last = run.pattern().image(run.count() - 1);
                const std::string final = cream.finalImages[k] ? cream.finalImages[k] : last;
                const Image frame(last), done(final);
                ASSERT_EQ(frame.width(), done.width()) << last << " and " << final;
                ASSERT_EQ(frame.height(), done.height()) << last << " and " << final;
                long drawn = 0, shown = 0;
                for (int y = 0; y < done.height(); ++y)
                    for (int x = 0; x < done.width(); ++x)
                        if (done.alpha(x, y) > 64) {
                            ++drawn;
                            shown += frame.alpha(x, y) > 64;
                        }
                ASSERT_GT(drawn, 0) << final << " shows no cream";
                EXPECT_GE(double(shown) / drawn, kCovered)
                    << stage.name << " region " << k + 1 << ": " << last << " covers " << 100.0 * shown / drawn << " % of " << final;
            }
}

// A whole-cream layer lies over the face's dots and stray hairs: none of them peeks out of its
// eye or mouth holes, or anywhere else on the face.
TEST(FacialCreams, WholeCreamLayersCoverEveryDotAndHairOnTheFace)
{
    constexpr int kRadius = 3;  // the middle of a dot or a hair, in points
    for (const Stage& stage : stages())
        for (const CreamRow& cream : stage.creams) {
            const std::string file = stage.sprites[cream.layer].file;
            const Image layer(file);
            ASSERT_TRUE(layer.ok()) << file;
            for (const RemovalRow& targets : stage.targets)
                for (int i = 0; i < targets.count; ++i) {
                    const SpriteRow& target = stage.sprites[targets.firstTarget + i];
                    int bare = 0;
                    for (int dy = -kRadius; dy <= kRadius; ++dy)
                        for (int dx = -kRadius; dx <= kRadius; ++dx)
                            bare += layer.alphaAtDesign(pt(cream.layerPoint), {target.at.x + dx, target.at.y + dy}) <= 128;
                    EXPECT_EQ(bare, 0) << stage.name << " " << file << " leaves " << target.file << " at (" << target.at.x << ", "
                                       << target.at.y << ") in sight";
                }
        }
}

}  // namespace
