// The LastMinute stages play as intended with these pictures: frames and items that replace each
// other share one canvas, a brush tip on one region's centre treats only that region, the
// products fit the tray slot, and the dress-up thumbnails lie on the panel apart from each other
// and from the panel's buttons. Points and files come from the stages' sheets.
#include "TestSupport.h"

#include "game/dressup/LastMinute_2Sheet.h"
#include "game/facial/LastMinute_1Sheet.h"

#include <string>
#include <vector>

namespace {

using namespace assettest;
namespace facial = game::LastMinute_1Sheet;
namespace dressup = game::LastMinute_2Sheet;

// Carries an engine point over to the art library's type with both coordinates unchanged. There is
// no axis flip, so y still grows upwards, which the bangs test relies on when it adds to y to
// reach a dot's upper edge.
art::Pt pt(engine::Vec2 v) { return {v.x, v.y}; }

// Measures each name against the first one, so the family must hold at least one name: front() is
// read before the loop. The checks are EXPECT, not ASSERT, so one run reports each picture that
// differs instead of stopping at the first.
void expectSameSize(const std::vector<std::string>& family)
{
    const art::Size first = sizeOf(family.front());
    for (const std::string& name : family) {
        EXPECT_EQ(sizeOf(name).width, first.width) << name << " differs from " << family.front();
        EXPECT_EQ(sizeOf(name).height, first.height) << name << " differs from " << family.front();
    }
}

// Spells a pattern out as file names, asking for images 0 to count() - 1 whatever numbers the
// names themselves carry. A pattern with a count of 0 gives an empty list, which expectSameSize
// cannot take by itself.
std::vector<std::string> names(const game::ItemPattern& pattern)
{
    std::vector<std::string> out;
    for (int i = 0; i < pattern.count(); ++i) out.push_back(pattern.image(i));
    return out;
}

TEST(LastMinuteFacial, RegionFramesAndWipeFramesShareTheirSpritesCanvas)
{
    for (const game::facial::CreamRow& cream : facial::kCreams) {
        for (int k = 0; k < 5; ++k) {
            // The five regions of a cream stand in consecutive sprite rows, so row firstRegion + k
            // belongs to frames[k]. The sprite's own picture goes to the front of the list and
            // thereby becomes the size the frames are held to.
            std::vector<std::string> family = names(cream.frames[k].pattern());
            family.insert(family.begin(), facial::kSprites[cream.firstRegion + k].file);
            expectSameSize(family);
        }
    }
    for (const game::facial::WipeRow& wipe : facial::kWipes) {
        std::vector<std::string> family = names(wipe.frames[0].pattern());
        expectSameSize(family);
    }
    // These pairs and runs belong to no cream or wipe row, so the loops above do not reach them
    // and each is named here.
    expectSameSize({facial::kSprites[facial::kYellowLayer].file, "lastminute_yellowcreamani1_ipad.png"});
    expectSameSize(names(facial::kHitFrames.pattern()));
    expectSameSize({facial::kSprayFrames[0].file, facial::kSprayFrames[1].file});
    expectSameSize({facial::kCutterFrames[0].file, facial::kCutterFrames[1].file});
    expectSameSize({facial::kRedDotImage, facial::kRedDots.swapImage});
}

TEST(LastMinuteFacial, ABrushTipOnOneRegionsCentreMissesEveryOtherRegion)
{
    const art::Size tip = sizeOf(facial::kSprites[facial::kSharedTip].file);
    for (const game::facial::CreamRow& cream : facial::kCreams)
        for (int a = 0; a < 5; ++a) {
            // The tip's box stands on region a's centre and is tested against the whole box of
            // region b, so transparent margins count as well. Both orders of a pair are needed,
            // because a tip on region 1 meeting region 2 is a different check from a tip on region
            // 2 meeting region 1.
            const int rowA = cream.firstRegion + a;
            const Box onA = boxOf(pt(facial::kSprites[rowA].at), tip);
            for (int b = 0; b < 5; ++b) {
                if (a == b) continue;
                const int rowB = cream.firstRegion + b;
                const Box region = boxOf(pt(facial::kSprites[rowB].at), sizeOf(facial::kSprites[rowB].file));
                EXPECT_FALSE(onA.intersects(region)) << "a tip on region " << a + 1 << " also paints region " << b + 1
                                                     << " of the cream laid from row " << cream.firstRegion;
            }
        }
}

TEST(LastMinuteFacial, EveryProductFitsTheTraySlotAndTipsAreSmall)
{
    for (const game::facial::SlideInRow& step : facial::kSlideIns) {
        const art::Size size = sizeOf(facial::kSprites[step.tray].file);
        // The width has a lower bound too, so a product cannot shrink below 60 points in the tray;
        // the height is only capped.
        EXPECT_GE(size.width, 60) << facial::kSprites[step.tray].file;
        EXPECT_LE(size.width, 110) << facial::kSprites[step.tray].file;
        EXPECT_LE(size.height, 110) << facial::kSprites[step.tray].file;
    }
    // A tip's size decides how much it touches at once, so a larger picture here would also make
    // the one-region-at-a-time test above harder to meet.
    for (int row : {facial::kSharedTip, facial::kDotRemoverTip, facial::kCutterTip, facial::kWhiteBrushTip}) {
        const art::Size size = sizeOf(facial::kSprites[row].file);
        EXPECT_LE(size.width, 30) << facial::kSprites[row].file;
        EXPECT_LE(size.height, 30) << facial::kSprites[row].file;
    }
}

// The dots on her forehead lie just under her bob's bangs: her hair leaves every dot whole.
TEST(LastMinuteFacial, HerBangsLeaveEveryDotInSight)
{
    const Image hair(facial::kSprites[facial::kHair].file);
    const art::Pt at = pt(facial::kSprites[facial::kHair].at);
    // Half the width of the red dot picture, used for the golden dots as well.
    const double reach = sizeOf(facial::kRedDotImage).width / 2.0;
    // Each kind of dot fills 15 consecutive rows from its first one, so inserting a row among them
    // would make this loop test some other sprite.
    for (const int first : {int(facial::kRedDot1), int(facial::kGoldenDot1)})
        for (int row = first; row < first + 15; ++row) {
            const art::Pt dot = pt(facial::kSprites[row].at);
            // Four points stand for a dot: its centre, top, left and right. The bottom is left out
            // because the bangs hang down from above. The alpha must be exactly 0, so even a faint
            // edge of hair fails.
            for (const art::Pt p : {dot, art::Pt{dot.x, dot.y + reach}, art::Pt{dot.x - reach, dot.y}, art::Pt{dot.x + reach, dot.y}})
                EXPECT_EQ(hair.alphaAtDesign(at, p), 0) << "her hair covers the dot at (" << dot.x << ", " << dot.y << ")";
        }
}

TEST(LastMinuteDressUp, ItemsOfACategoryShareOneCanvas)
{
    for (const game::CategoryDef& row : dressup::kCategories) {
        std::vector<std::string> family = names(row.thumbnails);
        // The target layer's picture joins the thumbnails because a chosen item is shown on that
        // same layer; with another canvas size it would sit differently on her.
        family.push_back(dressup::kLayers[row.target].image);  // the layer's first picture, which they replace
        expectSameSize(family);
    }
}

double scaleOf(const game::CategoryDef& row) { return row.thumbnailScale == 0 ? 1.0 : row.thumbnailScale; }

TEST(LastMinuteDressUp, ThumbnailsLieOnThePanelApartFromEachOtherAndFromItsButtons)
{
    // The panel and its buttons stand at the same points for each category, so their boxes are
    // built once, at full size.
    const Box panel = boxOf(pt(dressup::kPanelDef.panelPoint), sizeOf(dressup::kLayers[dressup::kPanel].image));
    const Box close = boxOf(pt(dressup::kPanelDef.closePoint), sizeOf(dressup::kLayers[dressup::kClose].image));
    const Box next = boxOf(pt(dressup::kNextPagePoint), sizeOf(dressup::kNextPage));
    const Box previous = boxOf(pt(dressup::kPreviousPagePoint), sizeOf(dressup::kPreviousPage));
    for (const game::CategoryDef& row : dressup::kCategories) {
        const double s = scaleOf(row);
        const bool pager = row.mode == game::Presentation::Pager;
        // A pager category keeps its thumbnail points in its pager, the other modes in the row
        // itself.
        const std::span<const engine::Vec2> points = pager ? row.pager.pagePoints : row.points;
        std::vector<Box> boxes;
        // There are as many boxes as points, so only a category's first thumbnails are measured,
        // image i on point i. The shared canvas checked by the test above lets these sizes stand
        // for the rest of its items.
        for (std::size_t i = 0; i < points.size(); ++i)
            boxes.push_back(boxOf(pt(points[i]), sizeOf(row.thumbnails.image(static_cast<int>(i))), s, s));
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const std::string name = row.thumbnails.image(static_cast<int>(i));
            EXPECT_TRUE(boxes[i].inside(panel)) << name << " " << boxes[i] << " leaves the panel " << panel;
            EXPECT_FALSE(boxes[i].intersects(close)) << name << " lies under the close button";
            // The page buttons are checked only for pager categories; thumbnails of other modes
            // may lie where those buttons would be.
            if (pager) {
                EXPECT_FALSE(boxes[i].intersects(next)) << name << " lies under the next-page button";
                EXPECT_FALSE(boxes[i].intersects(previous)) << name << " lies under the previous-page button";
            }
            // Starting at i + 1 takes each pair once and keeps a box from being compared with
            // itself: four thumbnails give six checks.
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].intersects(boxes[j])) << name << " overlaps " << row.thumbnails.image(static_cast<int>(j));
        }
    }
}

TEST(LastMinuteDressUp, CategoryButtonsKeepApartAndClearOfTheCloseButton)
{
    // Closing the panel brings the buttons back: a second tap on close must not open a category.
    const Box close = boxOf(pt(dressup::kPanelDef.closePoint), sizeOf(dressup::kLayers[dressup::kClose].image));
    for (const game::CategoryButtonDef& button : dressup::kButtons)
        EXPECT_FALSE(boxOf(pt(button.point), sizeOf(button.image)).intersects(close)) << button.image << " meets the close button";
    // Pairs are compared by index, so two rows with the same picture still count as two buttons
    // and must not overlap.
    for (std::size_t i = 0; i < std::size(dressup::kButtons); ++i)
        for (std::size_t j = i + 1; j < std::size(dressup::kButtons); ++j) {
            const Box a = boxOf(pt(dressup::kButtons[i].point), sizeOf(dressup::kButtons[i].image));
            const Box b = boxOf(pt(dressup::kButtons[j].point), sizeOf(dressup::kButtons[j].image));
            EXPECT_FALSE(a.intersects(b)) << dressup::kButtons[i].image << " overlaps " << dressup::kButtons[j].image;
        }
}

}  // namespace
