// Every item a girl can wear in the four dress-up stages (each category's thumbnails and the
// pictures a choice applies) is drawn whole: nothing visible touches its canvas edge, so no
// item is shown sliced where its picture ends.
#include "SheetFiles.h"
#include "TestSupport.h"

#include "game/dressup/BabySitterFacial_2Sheet.h"
#include "game/dressup/FunMakeup_3Sheet.h"
#include "game/dressup/LastMinute_2Sheet.h"
#include "game/dressup/MakeOver_2Sheet.h"

#include <set>
#include <string>
#include <vector>

namespace {

using namespace assettest;

std::set<std::string> wornItems()
{
    std::vector<std::string> names;
    addDressUpSheet(names, {}, game::MakeOver_2Sheet::kWardrobe);
    addDressUpSheet(names, {}, game::BabySitterFacial_2Sheet::kWardrobe);
    addDressUpSheet(names, {}, game::LastMinute_2Sheet::kWardrobe);
    addDressUpSheet(names, {}, game::FunMakeup_3Sheet::kWardrobe);
    return {names.begin(), names.end()};
}

// The longest run of clearly visible pixels along the picture's outermost row or column.
struct EdgeRun {
    const char* edge;
    int length;
};
EdgeRun longestEdgeRun(const Image& image)
{
    const int w = image.width(), h = image.height();
    EdgeRun worst{"none", 0};
    auto scan = [&](const char* edge, int count, auto alphaAt) {
        int run = 0;
        for (int i = 0; i < count; ++i) {
            run = alphaAt(i) > 64 ? run + 1 : 0;
            if (run > worst.length) worst = {edge, run};
        }
    };
    scan("top", w, [&](int i) { return image.alpha(i, 0); });
    scan("bottom", w, [&](int i) { return image.alpha(i, h - 1); });
    scan("left", h, [&](int i) { return image.alpha(0, i); });
    scan("right", h, [&](int i) { return image.alpha(w - 1, i); });
    return worst;
}

TEST(WornItems, NoItemIsCutByItsCanvas)
{
    const std::set<std::string> items = wornItems();
    ASSERT_GT(items.size(), 300u) << "the four wardrobes list fewer items than they hold";
    for (const std::string& name : items) {
        const Image image(name);
        ASSERT_TRUE(image.ok()) << name;
        const EdgeRun run = longestEdgeRun(image);
        // A stray antialiased pixel is no cut; a run of visible pixels is.
        EXPECT_LT(run.length, 3) << name << " is cut along its " << run.edge << " edge (" << run.length << " visible pixels in a row)";
    }
}

}  // namespace
