// The BabySitter facial stage with these pictures: in every step, the boxes that decide what a
// touch does lie apart, so a touch never answers for something the player did not touch; and the
// hint arrow never stands or swings over the nursery's window, where it would read as part of it.
#include "TestSupport.h"

#include "game/facial/ArrowHint.h"
#include "game/facial/BabySitterFacial_1Sheet.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace assettest;
namespace sheet = game::BabySitterFacial_1Sheet;

art::Pt pt(engine::Vec2 v) { return {v.x, v.y}; }

// A box and the steps it is live in: a touch test that looks at where the touch lands, or a place
// the arrow goes. The stage's other touch tests look at where a tool lies, not at the touch: the
// tips over the regions, dots and hairs, the spray over a cream, the brush over the eyes.
struct StepBox {
    std::string name;
    Box box;
    std::vector<int> steps;
};

std::vector<int> allSteps()
{
    std::vector<int> steps;
    for (const game::facial::StepRow& s : sheet::kSteps)
        if (std::find(steps.begin(), steps.end(), s.step) == steps.end()) steps.push_back(s.step);
    return steps;
}

Box boxOfRow(int row, engine::Vec2 at)
{
    const game::facial::SpriteRow& r = sheet::kSprites[row];
    return boxOf(pt(at), sizeOf(r.file), r.xScale, r.yScale, r.rotation);
}

// Each tray item answers in its own step only; the menu in every step; the next button once it
// has slid in, in the last step.
std::vector<StepBox> touchBoxes()
{
    std::vector<StepBox> out;
    for (const game::facial::StepRow& s : sheet::kSteps)
        out.push_back({sheet::kSprites[s.tray].file, boxOfRow(s.tray, sheet::kSprites[s.tray].at), {s.step}});
    out.push_back({"menu", boxOfRow(sheet::kMenu, sheet::kSprites[sheet::kMenu].at), allSteps()});
    out.push_back({"next button", boxOfRow(sheet::kNext, sheet::kNextTo), {sheet::kBrowStep}});
    return out;
}

bool answersIn(const StepBox& t, int step) { return std::find(t.steps.begin(), t.steps.end(), step) != t.steps.end(); }

// The dot remover is long (its ring rides 85 pt from the finger) and lies in the tray next to the
// spray bottle, whose box it meets: the two answer in different steps, so a touch there picks up
// the spray in step 2 and the dot remover in step 3, as before.
TEST(BabySitterTray, TheBoxesATouchCanMeetInOneStepLieApart)
{
    const std::vector<StepBox> boxes = touchBoxes();
    for (int step : allSteps())
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                if (!answersIn(boxes[i], step) || !answersIn(boxes[j], step)) continue;
                EXPECT_FALSE(boxes[i].box.intersects(boxes[j].box))
                    << "step " << step << ": " << boxes[i].name << " " << boxes[i].box << " overlaps " << boxes[j].name << " "
                    << boxes[j].box;
            }
}

// Where the arrow goes, in design points: over each step's tray item, hopping up to the jump's
// height, and along the swing towards the face at every pick-up and wash.
std::vector<StepBox> arrowBoxes()
{
    const game::facial::SpriteRow& arrow = sheet::kSprites[sheet::kArrow];
    const art::Size size = sizeOf(arrow.file);
    std::vector<StepBox> out;
    for (const game::facial::StepRow& s : sheet::kSteps) {
        Box b = boxOf(pt(s.arrowAt), size, arrow.xScale, arrow.yScale, sheet::kHintRotation);
        b.top += game::facial::ArrowHint::kJumpHeight;
        out.push_back({"the hint jump of step " + std::to_string(s.step), b, {s.step}});
    }
    const Box a = boxOf(pt(sheet::kSwing.a), size, arrow.xScale, arrow.yScale, sheet::kSwing.rotation);
    const Box b = boxOf(pt(sheet::kSwing.b), size, arrow.xScale, arrow.yScale, sheet::kSwing.rotation);
    out.push_back({"the hint swing", {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right),
                                      std::max(a.top, b.top)}, allSteps()});
    return out;
}

// The window's night sky is the background's only clearly blue paint (the toy cup on the shelf
// aside); its frame is a 10 px ring round the sky, so the arrow keeps that far and a little more.
bool skyBlue(const std::array<int, 3>& rgb) { return rgb[2] >= 200 && rgb[2] - rgb[0] >= 45; }

TEST(BabySitterHint, TheArrowNeverStandsOrSwingsOverTheWindow)
{
    constexpr int kFrameAndRoom = 14;
    const Image background(sheet::kSprites[sheet::kBackground].file);
    ASSERT_TRUE(background.ok());
    long sky = 0;
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < background.width(); ++x) sky += skyBlue(background.colour(x, y));
    ASSERT_GT(sky, 3000) << "no window found on the background: the test looks for its sky";
    for (const StepBox& arrow : arrowBoxes()) {
        // Design points (y up) to the picture's pixels (y down), grown by the frame.
        const int left = int(std::floor(arrow.box.left)) - kFrameAndRoom, right = int(std::ceil(arrow.box.right)) + kFrameAndRoom;
        const int top = background.height() - int(std::ceil(arrow.box.top)) - kFrameAndRoom;
        const int bottom = background.height() - int(std::floor(arrow.box.bottom)) + kFrameAndRoom;
        long onWindow = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) onWindow += skyBlue(background.colour(x, y));
        EXPECT_EQ(onWindow, 0) << arrow.name << " " << arrow.box << " lies over the window (" << onWindow << " px of its sky)";
    }
}

}  // namespace
