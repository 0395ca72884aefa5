#include "game/dressup/BabySitterFacial_2.h"

#include "game/dressup/BabySitterFacial_2Sheet.h"

#include <engine/Actions.h>

#include <string>
#include <vector>

namespace game {

using namespace BabySitterFacial_2Sheet;

BabySitterFacial_2::BabySitterFacial_2() : DressupStage(kStage) {}

std::unique_ptr<engine::Scene> BabySitterFacial_2::scene() { return sceneWith<BabySitterFacial_2>(); }

std::unique_ptr<BabySitterFacial_2> BabySitterFacial_2::create() { return createLayer<BabySitterFacial_2>(); }

bool BabySitterFacial_2::init() {
    if (!DressupStage::init()) return false;
    wardrobe()[kDressItems].setEffect([this](int) { sparkleAt(kDressSparklePoint); });
    wardrobe()[kSetItems].setEffect([this](int) { sparkleAt(kSetSparklePoint); });
    return true;
}

// A reopened dress pager shows dress 1 while its counter stays on the page last seen (the
// next page touch goes on from the counter); a reopened set pager goes on to its counter's page.
void BabySitterFacial_2::openCategory(std::size_t c) {
    wardrobe().open(c);
    if (c == kSetItems) wardrobe().showPage(kSetItems);
}

void BabySitterFacial_2::sparkleAt(engine::Vec2 p) {
    layer(kEffect)->setPosition(factors().at(p.x, p.y));
    const ItemPattern frames{kSparkleFrames, 1, kSparkleFrameCount};
    std::vector<std::string> files;
    for (int i = 0; i < frames.count(); ++i) files.push_back(frames.image(i));
    layer(kEffect)->runAction(engine::Animate::create({std::move(files), kSparkleFrameDelay}));
}

}  // namespace game
