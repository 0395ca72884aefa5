// The BabySitter facial stage with these pictures: in every step, the boxes that decide what a
// touch does lie apart, so a touch never answers for something the player did not touch.
#include "TestSupport.h"

#include "game/facial/BabySitterFacial_1Sheet.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace assettest;
namespace sheet = game::BabySitterFacial_1Sheet;

art::Pt pt(engine::Vec2 v) { return {v.x, v.y}; }

// A touch test that looks at where the touch lands, with the steps it answers in. The stage's
// other tests look at where a tool lies, not at the touch: the tips over the regions, dots and
// hairs, the spray over a cream, the brush over the eyes.
struct TouchBox {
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
std::vector<TouchBox> touchBoxes()
{
    std::vector<TouchBox> out;
    for (const game::facial::StepRow& s : sheet::kSteps)
        out.push_back({sheet::kSprites[s.tray].file, boxOfRow(s.tray, sheet::kSprites[s.tray].at), {s.step}});
    out.push_back({"menu", boxOfRow(sheet::kMenu, sheet::kSprites[sheet::kMenu].at), allSteps()});
    out.push_back({"next button", boxOfRow(sheet::kNext, sheet::kNextTo), {sheet::kBrowStep}});
    return out;
}

bool answersIn(const TouchBox& t, int step) { return std::find(t.steps.begin(), t.steps.end(), step) != t.steps.end(); }

// The dot remover is long (its ring rides 85 pt from the finger) and lies in the tray next to the
// spray bottle, whose box it meets: the two answer in different steps, so a touch there picks up
// the spray in step 2 and the dot remover in step 3, as before.
TEST(BabySitterTray, TheBoxesATouchCanMeetInOneStepLieApart)
{
    const std::vector<TouchBox> boxes = touchBoxes();
    for (int step : allSteps())
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                if (!answersIn(boxes[i], step) || !answersIn(boxes[j], step)) continue;
                EXPECT_FALSE(boxes[i].box.intersects(boxes[j].box))
                    << "step " << step << ": " << boxes[i].name << " " << boxes[i].box << " overlaps " << boxes[j].name << " "
                    << boxes[j].box;
            }
}

}  // namespace
