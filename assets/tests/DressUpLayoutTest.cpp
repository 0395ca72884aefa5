// The MakeOver dress-up box: every category's thumbnails, at their scale, lie inside the box,
// clear of each other and of the nine category buttons, and every item still reads when small.
#include "TestSupport.h"
#include "drawings/MakeOverGirl.h"
#include "drawings/MakeOverLayout.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

using namespace assettest;
using namespace art::makeover;

const char* boxImage() { return dressUpSheet::kLayers[dressUpSheet::kBox].image; }
std::string itemFile(size_t set, int index) { return kThumbnails[set].file(index); }

// Where a thumbnail lies on the screen: the item's full picture size, shrunk by its category's one
// scale on both axes, at the slot's point. The two thumbnail tests below share it, so both judge
// the same geometry.
Box thumbnailBox(size_t set, int index)
{
    const ThumbnailSet& t = kThumbnails[set];
    return boxOf(t.slot(index), sizeOf(itemFile(set, index)), t.scale(), t.scale());
}

TEST(DressUpBox, ThumbnailsLieInsideTheBoxAndApartFromEachOther)
{
    const Box box = boxOf(kBoxPoint, sizeOf(boxImage()));
    for (size_t set = 0; set < kThumbnails.size(); ++set) {
        const ThumbnailSet& t = kThumbnails[set];
        for (int i = 0; i < t.count(); ++i) {
            EXPECT_TRUE(thumbnailBox(set, i).inside(box)) << t.category << " thumbnail " << i + 1 << " " << thumbnailBox(set, i) << " leaves the box " << box;
            // Starting at i + 1 takes each pair once: four thumbnails make six comparisons. Only
            // thumbnails of the same category are compared.
            for (int j = i + 1; j < t.count(); ++j)
                EXPECT_FALSE(thumbnailBox(set, i).intersects(thumbnailBox(set, j))) << t.category << " thumbnails " << i + 1 << " and " << j + 1 << " overlap";
        }
    }
}

TEST(DressUpBox, ThumbnailsKeepClearOfTheCategoryButtons)
{
    for (size_t set = 0; set < kThumbnails.size(); ++set)
        for (int i = 0; i < kThumbnails[set].count(); ++i)
            for (size_t b = 0; b < kCategoryButtonPoints.size(); ++b) {
                // The first button's picture gives the size for every button, so the check holds
                // for the others only while they share that size.
                const Box button = boxOf(kCategoryButtonPoints[b], sizeOf(dressUpSheet::kButtons[0].image));
                EXPECT_FALSE(thumbnailBox(set, i).intersects(button))
                    << kThumbnails[set].category << " thumbnail " << i + 1 << " " << thumbnailBox(set, i) << " covers category button " << b + 1 << " " << button;
            }
}

TEST(DressUpBox, CategoryButtonsAndMenuDoNotOverlap)
{
    std::vector<Box> buttons;
    for (art::Pt p : kCategoryButtonPoints) buttons.push_back(boxOf(p, sizeOf(dressUpSheet::kButtons[0].image)));
    // The menu goes in last, because the code below fetches it again with back(). Its scale
    // stretches the width only.
    buttons.push_back(boxOf(kMenuPoint, sizeOf(facialSheet::kTopBar.menu), kMenuScaleX, 1));
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t j = i + 1; j < buttons.size(); ++j) EXPECT_FALSE(buttons[i].intersects(buttons[j])) << "buttons " << i + 1 << " and " << j + 1;
    // The box is drawn over the menu button, so where they meet the box must be transparent.
    const Image box(boxImage());
    const Box menu = buttons.back();
    // Samples every second design unit in both directions, from the bottom up as y grows upwards
    // here. Even a faint pixel fails, since alpha must be exactly 0.
    for (double x = menu.left; x <= menu.right; x += 2)
        for (double y = menu.bottom; y <= menu.top; y += 2) EXPECT_EQ(box.alphaAtDesign(kBoxPoint, {x, y}), 0) << "the box hides the menu button at " << x << "," << y;
}

// The six places that tops, earrings, lashes, shadows and blushes share each stand at the centre
// of a tile of the box: from the place, the tile's outline is as far to the left as to the right,
// and as far up as down.
TEST(DressUpBox, TheSharedPlacesEachStandAtTheCentreOfATile)
{
    const Image box(boxImage());
    auto toOutline = [&](art::Pt from, art::Pt step) {
        for (int d = 1; d < 120; ++d) {
            const art::Pt p{from.x + step.x * d, from.y + step.y * d};
            if (box.alphaAtDesign(kBoxPoint, p) > 200 && box.luminanceAtDesign(kBoxPoint, p) <= 110) return d;
        }
        return 1000;
    };
    for (const engine::Vec2 place : dressUpSheet::kCategories[dressUpSheet::kEarringItems].points) {
        const art::Pt at{place.x, place.y};
        const int left = toOutline(at, {-1, 0}), right = toOutline(at, {1, 0}), down = toOutline(at, {0, -1}), up = toOutline(at, {0, 1});
        EXPECT_LT(std::max({left, right, down, up}), 120) << "no tile round (" << at.x << ", " << at.y << ")";
        EXPECT_LE(std::abs(left - right), 2) << "the tile round (" << at.x << ", " << at.y << ") reaches " << left << " left, " << right << " right";
        EXPECT_LE(std::abs(down - up), 2) << "the tile round (" << at.x << ", " << at.y << ") reaches " << down << " down, " << up << " up";
    }
}

TEST(DressUpItems, EveryItemIsBoldEnoughToReadAsAThumbnail)
{
    for (size_t set = 0; set < kThumbnails.size(); ++set)
        for (int i = 0; i < kThumbnails[set].count(); ++i) {
            const Image item(itemFile(set, i));
            // Coverage is measured on the item's full-size picture; the thumbnail scale appears
            // only in the message.
            EXPECT_GT(item.coverage(), 0.03) << itemFile(set, i) << " is too faint for a thumbnail at " << kThumbnails[set].scale();
        }
}

// A chosen style's picture ends inside her head on the left, so her cranium tucks in under it:
// above her brows no skin of her head shows beside the hair (her temple would look bald).
TEST(DressUpHair, NoBareScalpShowsBesideAChosenStyle)
{
    const Image body(facialFile(facialSheet::kBody));
    const art::FaceGeometry& g = kGeometry;
    const double browTop = g.leftEye.y + g.browLift - 2, head = g.headCentre.x - g.headRx;
    for (int n = 1; n <= dressUpSheet::kCategories[dressUpSheet::kHairItems].thumbnails.count(); ++n) {
        const std::string file = game::ItemPattern{dressUpSheet::kCategories[dressUpSheet::kHairItems].thumbnails.pattern, n, n}.image(0);
        const Image hair(file);
        int bare = 0;
        for (double y = browTop; y <= g.headCentre.y + g.headRy; y += 1)
            for (double x = head - 4; x <= head + 20; x += 1)
                if (body.alphaAtDesign(kBodyPoint, {x, y}) > 128 && body.luminanceAtDesign(kBodyPoint, {x, y}) > 150 && hair.alphaAtDesign(kHairItemPoint, {x, y}) < 128) ++bare;
        EXPECT_LE(bare, 12) << file << " leaves " << bare << " square points of her head bare at the left temple";
    }
}

}  // namespace
