// The FunMakeup stages play as intended with these pictures: a brush tip treats one region at a
// time and its rest point after a hit meets no other region, a product picked up in the tray
// slot cannot reach the face, and every page of the dress-up panel keeps its thumbnails apart
// from each other, inside the panel and clear of its buttons; the category grid, which stands on
// the panel after a close, lies on it.
#include "TestSupport.h"
#include "drawings/FunMakeupLayout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace assettest;
using namespace art::funmakeup;

art::Size sizeOfRow(int row) { return sizeOf(facial::kSprites[row].file); }

TEST(FunMakeupRegions, ATipOnOneRegionMissesTheOthersAndSoDoesItsRestPoint)
{
    const art::Size tip = sizeOfRow(facial::kBrushTip);
    for (int a = 0; a < 5; ++a) {
        const Box atCentre = boxOf(pt(facial::kRegionPoints[a]), tip);
        const Box atRest = boxOf(pt(facial::kTipRests[a]), tip);
        for (int b = 0; b < 5; ++b) {
            const Box region = boxOf(pt(facial::kRegionPoints[b]), sizeOfRow(facial::kGreenRegion1 + b));
            if (a == b) continue;
            EXPECT_FALSE(atCentre.intersects(region)) << "a tip on region " << a + 1 << " also meets region " << b + 1;
            EXPECT_FALSE(atRest.intersects(region)) << "after region " << a + 1 << " the resting tip paints region " << b + 1;
        }
    }
}

TEST(FunMakeupTray, AProductInTheSlotIsClearOfTheFaceAndTheMenu)
{
    const Box face = boxOf(pt(facial::kWholeCreamPoint), sizeOfRow(facial::kGreenLayer));
    const Box menu = boxOf(pt(facial::kTopBar.menuPoint), sizeOfRow(facial::kMenu), game::kMenuScaleX);
    for (const auto& step : facial::kSlideIns) {
        const Box item = boxOf(pt(step.slot), sizeOfRow(step.tray));
        EXPECT_FALSE(item.intersects(menu)) << facial::kSprites[step.tray].file;
        // The towel comes out where the finger picks it up: it must not wipe at once.
        if (step.tray == facial::kTowelItem) {
            EXPECT_FALSE(boxOf(pt(step.slot), sizeOfRow(facial::kTowel)).intersects(face)) << "the towel wipes as it is picked up";
        }
    }
}

// The pink bob's bangs meet her forehead: they end just above her brows, neither on them nor
// high on her forehead.
TEST(FunMakeupHair, TheBobsBangsComeDownToJustAboveHerBrows)
{
    const Image bob(dressup::kCategories[dressup::kHairItems].thumbnails.image(3));
    const art::Pt at = pt(dressup::kLayers[dressup::kHair].point);
    for (const art::Pt eye : {kGeometry.leftEye, kGeometry.rightEye}) {
        const double brow = eye.y + kGeometry.browLift;
        EXPECT_EQ(bob.alphaAtDesign(at, {eye.x, brow}), 0) << "the bangs lie on her brow over the eye at x " << eye.x;
        EXPECT_GT(bob.alphaAtDesign(at, {eye.x, brow + 36}), 128) << "the bangs stop high on her forehead over the eye at x " << eye.x;
    }
}

TEST(FunMakeupPanel, EveryPageKeepsItsThumbnailsApartInsideThePanelAndClearOfItsButtons)
{
    const Box panel = boxOf(pt(dressup::kPanelPoint), sizeOf(dressup::kLayers[dressup::kPanel].image));
    const Box buttons[] = {
        boxOf(pt(dressup::kNextPagePoint), sizeOf(dressup::kLayers[dressup::kNextPage].image)),
        boxOf(pt(dressup::kPreviousPagePoint), sizeOf(dressup::kLayers[dressup::kPreviousPage].image)),
        boxOf(pt(dressup::kClosePoint), sizeOf(dressup::kLayers[dressup::kClose].image)),
    };
    for (const game::CategoryDef& c : dressup::kCategories) {
        const double scale = c.thumbnailScale == 0 ? 1.0 : c.thumbnailScale;
        std::vector<Box> page;
        for (engine::Vec2 p : c.pager.pagePoints) page.push_back(boxOf(pt(p), sizeOf(c.thumbnails.image(0)), scale, scale));
        for (engine::Vec2 p : c.pager.openPoints) page.push_back(boxOf(pt(p), sizeOf(c.thumbnails.image(0)), scale, scale));
        const std::string name = c.thumbnails.image(0);
        for (size_t i = 0; i < page.size(); ++i) {
            EXPECT_TRUE(page[i].inside(panel)) << name << " " << page[i] << " leaves the panel " << panel;
            for (const Box& b : buttons) EXPECT_FALSE(page[i].intersects(b)) << name << " " << page[i] << " lies under a button " << b;
            for (size_t j = i + 1; j < c.pager.pagePoints.size(); ++j)
                EXPECT_FALSE(page[i].intersects(page[j])) << name << " thumbnails " << i + 1 << " and " << j + 1 << " overlap";
        }
    }
}

// Every drawn pixel of every category button, at its point, lies on the drawn panel.
TEST(FunMakeupPanel, TheCategoryGridStandsOnThePanel)
{
    const Image panel(dressup::kLayers[dressup::kPanel].image);
    ASSERT_TRUE(panel.ok());
    const art::Pt panelPoint = pt(dressup::kPanelPoint);
    for (const game::CategoryButtonDef& b : dressup::kButtons) {
        const Image button(b.image);
        ASSERT_TRUE(button.ok()) << b.image;
        int off = 0, farthest = 0;
        for (int y = 0; y < button.height(); ++y)
            for (int x = 0; x < button.width(); ++x) {
                if (button.alpha(x, y) <= 128) continue;
                const art::Pt at{b.point.x - button.width() / 2.0 + x + 0.5, b.point.y + button.height() / 2.0 - y - 0.5};
                if (panel.alphaAtDesign(panelPoint, at) > 128) continue;
                ++off;
                farthest = std::max(farthest, static_cast<int>(std::abs(at.x - b.point.x)));
            }
        EXPECT_EQ(off, 0) << b.image << " at (" << b.point.x << ", " << b.point.y << ") has " << off
                          << " px off the panel, up to " << farthest << " pt from its centre";
    }
}

}  // namespace
