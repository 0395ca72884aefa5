// The shell screens' buttons are apart from each other and on the screen as shown.
#include "TestSupport.h"
#include "drawings/StoryCard.h"
#include "game/screens/HelloWorldSheet.h"
#include "game/screens/LevelScreenSheet.h"

#include <vector>

namespace {

using namespace assettest;

// `at` is the picture's centre in design points with y up, as boxOf takes it. `image` is a
// borrowed pointer, so the name it points to must outlive the entry.
struct Placed {
    const char* image;
    art::Pt at;
};

// The home button and every story's card, where story selection shows them.
std::vector<Placed> storySelectionButtons()
{
    namespace level = game::LevelScreenSheet;
    std::vector<Placed> buttons{{level::kHomeButton.image, {level::kHomeButton.point.x, level::kHomeButton.point.y}}};
    for (const art::StoryCard& card : art::storyCards()) buttons.push_back({card.button.image, {card.button.point.x, card.button.point.y}});
    return buttons;
}

TEST(StorySelection, ButtonsDoNotOverlap)
{
    const std::vector<Placed> buttons = storySelectionButtons();
    const Box screen{0, 0, 1024, 768};
    // Starting j at i + 1 compares a pair once and no button with itself. Boxes that merely share
    // an edge pass: 0..100 and 100..200 do not intersect.
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Box a = boxOf(buttons[i].at, sizeOf(buttons[i].image));
        EXPECT_TRUE(a.inside(screen)) << buttons[i].image;
        for (size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(a.intersects(boxOf(buttons[j].at, sizeOf(buttons[j].image)))) << buttons[i].image << " and " << buttons[j].image;
    }
}

TEST(Home, ButtonsLookRoundAsShownAndThePanelStaysOnScreen)
{
    // Scales from picture pixels to the screen. At 0.8 by 1, a picture 100 wide and 80 high shows
    // as 80 x 80; the play button keeps the same 0.8 ratio, enlarged by 7/6.
    struct Case { const char* file; double scaleX, scaleY; };
    const Case cases[] = {
        {"play_ipad.png", 7.0 / 6 * 0.8, 7.0 / 6},
        {"BTN_Setting.png", 0.8, 1},
        {"BTN_Soundon.png", 0.8, 1},
        {"BTN_Soundoff.png", 0.8, 1},
        {"share.png", 0.8, 1},
        {"Makeover2_btnmenu_ipad.png", 0.8, 1},
    };
    for (const Case& c : cases) {
        const art::Size s = sizeOf(c.file);
        EXPECT_NEAR(s.width * c.scaleX, s.height * c.scaleY, 2.0) << c.file << " is not square on screen";
    }
    // Setting at (80, 140), sound and share slide out beside it, 15 pt apart.
    namespace home = game::HelloWorldSheet;
    const double shown = sizeOf(home::kSettingImage).width * home::kPanelItemScaleX;
    // Share is two steps from Setting, a step being one shown width plus the gap. With a shown
    // width of 80 that is 80 + 2 * (80 + 15) = 270.
    const art::Pt shareAt{home::kSettingOnDesign.x + 2 * (shown + home::kPanelGap), home::kSettingOnDesign.y};
    const Box share = boxOf(shareAt, sizeOf(home::kShareImage), home::kPanelItemScaleX, 1);
    EXPECT_LT(share.right, 1024);
    const art::Pt playAt{home::kPlayOnDesign.x, home::kPlayOnDesign.y};
    const double playScale = home::kDesignMeanScale;
    EXPECT_FALSE(share.intersects(boxOf(playAt, sizeOf(home::kPlay), playScale * home::kPlayScaleX, playScale)))
        << "the open panel covers the play button";
}

TEST(Home, TheSoundAnimationShowsInTheQuarterOnScreen)
{
    // Centred on the screen's corner: only the top-right quarter of each frame is seen.
    for (int f = 1; f <= 13; ++f) {
        const std::string file = "soundon" + std::to_string(f) + "_ipad.png";
        const Image frame(file);
        long seen = 0, hidden = 0;
        // Picture y runs down, so the upper half is y < height / 2. In a 200 x 200 frame, x
        // 100..199 with y 0..99 counts as seen.
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) (x >= frame.width() / 2 && y < frame.height() / 2 ? seen : hidden) += frame.alpha(x, y) > 0;
        EXPECT_GT(seen, 500) << file;
        // Even one pixel of alpha 1 outside the quarter fails the frame.
        EXPECT_EQ(hidden, 0) << file << " draws where the screen does not show it";
    }
}

}  // namespace
